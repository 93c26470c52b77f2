/*
 * Unit tests for Datacard, built either from bare stat maps through CardWithStats or with the
 * CardWithWeapons, MakePerk, PerkCodes and WeaponCodes helpers. Most tests are tables of cases run
 * in a loop, with SCOPED_TRACE naming the case that fails. They fix how values derived from stats
 * are computed: overkill, the damage track, movement lines and the image file. They also fix how
 * perks, variant types and countsAs names are matched, that reading a card leaves its stats
 * unchanged, and that a copied card shares nothing with its original.
 */
#include "model/Datacard.h"

#include "DatacardBuilders.h"

#include <gtest/gtest.h>

namespace {

using Stats = VHStatMap;

// Returns a default card whose only set member is the stat map, so each case controls exactly
// which stats exist; leaving a key out is how a case tests absence.
Datacard CardWithStats(const Stats& stats)
{
    Datacard card;
    card.stats = stats;
    return card;
}

// Damage boxes 1 to 4, with a leading blank, lower case and an empty third box, and no fifth box;
// the track test expects 3 boxes and the track SLH from it.
const Stats kDamageSLH = {{"damage1", " s"}, {"damage2", "l"}, {"damage3", ""}, {"damage4", "h"}};

} // namespace

// A default card has no code, stats, names, weapons, perks, variants or picture file, so later
// tests can rely on a card holding only what they set.
TEST(DatacardTest, NewCardIsEmpty)
{
    Datacard card;
    EXPECT_EQ(card.code, "");
    EXPECT_TRUE(card.stats.empty());
    EXPECT_EQ(card.cardName, "");
    EXPECT_EQ(card.aliasName, "");
    EXPECT_TRUE(card.weapons.empty());
    EXPECT_TRUE(card.perks.empty());
    EXPECT_TRUE(card.variantNames.empty());
    EXPECT_EQ(card.picture.GetFileName(), "");
}

// SetName writes the same text to both the code member and the name stat, so GetName returns it
// whichever one it reads.
TEST(DatacardTest, SetNameSetsCodeAndNameStat)
{
    Datacard card;
    card.SetName("Vanguard Mk2");
    EXPECT_EQ(card.code, "Vanguard Mk2");
    EXPECT_EQ(card.GetStat("name"), "Vanguard Mk2");
    EXPECT_EQ(card.GetName(), "Vanguard Mk2");
}

TEST(DatacardTest, GetNamePrefersThePresentNameStatEvenWhenEmpty)
{
    struct Case {
        const char* what;
        Stats stats;
        std::string expected;
    };
    // The middle case shows that GetName falls back to code only when the name key is missing; an
    // empty value is still returned.
    const Case cases[] = {
        {"a name stat wins over the code", {{"name", "Stat name"}}, "Stat name"},
        {"an empty name stat still wins", {{"name", ""}}, ""},
        {"without a name stat the code", {{"armor", "6"}}, "CODE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card = CardWithStats(c.stats);
        card.code = "CODE";
        EXPECT_EQ(card.GetName(), c.expected);
    }
}

TEST(DatacardTest, OverkillIsArmourTimesDamageBoxes)
{
    struct Case {
        const char* what;
        Stats stats;
        std::string expected;
    };
    // Overkill is the armor stat times the number of non-empty damage boxes, returned as text: 6 ×
    // 3 gives 18. Armor that is missing or not a whole number counts 0, and negative armor stays
    // negative: -2 × 2 gives -4. With armor 2147483647 and five boxes, the product 10737418235
    // does not fit in a 32-bit int, so it has to be computed in a wider type.
    const Case cases[] = {
        {"armour 6 with three boxes",
         {{"armor", "6"}, {"damage1", "S"}, {"damage2", "L"}, {"damage3", "H"}},
         "18"},
        {"armour that is not a number counts 0", {{"armor", "6+"}, {"damage1", "S"}}, "0"},
        {"no armour counts 0", {{"damage1", "S"}}, "0"},
        {"no damage boxes", {{"armor", "6"}}, "0"},
        {"empty boxes do not count", {{"armor", "4"}, {"damage1", ""}, {"damage2", "S"}}, "4"},
        {"a huge armour does not overflow",
         {{"armor", "2147483647"},
          {"damage1", "S"},
          {"damage2", "S"},
          {"damage3", "L"},
          {"damage4", "H"},
          {"damage5", "C"}},
         "10737418235"},
        {"negative armour", {{"armor", "-2"}, {"damage1", "S"}, {"damage2", "S"}}, "-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CardWithStats(c.stats).GetOverkill(), c.expected);
    }
}

TEST(DatacardTest, GetStatComputesOverkillInAnyCaseOnlyWhenAbsent)
{
    // There is no stored overkill here, so it is computed: armor 5 × 2 boxes = 10. The computed
    // key matches in any letter case, yet HasStat stays false because nothing is stored.
    Datacard computed = CardWithStats({{"armor", "5"}, {"damage1", "S"}, {"damage2", "S"}});
    EXPECT_EQ(computed.GetStat("OVERKILL"), "10");
    EXPECT_EQ(computed.GetStatValue("Overkill"), "10");
    EXPECT_FALSE(computed.HasStat("OVERKILL"));
    EXPECT_FALSE(computed.HasStat("overkill"));

    // With a stored lower-case overkill, only the exact key returns 99. OVERKILL misses the stored
    // stat and is computed instead, 5 × 1 box = 5, and an unknown key gives the empty string.
    Datacard own = CardWithStats({{"armor", "5"}, {"damage1", "S"}, {"overkill", "99"}});
    EXPECT_EQ(own.GetStat("overkill"), "99");
    EXPECT_EQ(own.GetStat("OVERKILL"), "5") << "only the exact key is the card's own stat";
    EXPECT_EQ(own.GetStat("sensors"), "");
}

TEST(DatacardTest, ReadingNeverAddsStats)
{
    Datacard card = CardWithStats({{"armor", "6"}, {"damage1", "S"}});
    // A snapshot of the stat map, compared after every reader below has run, so any getter that
    // wrote a derived value into stats would break the equality.
    const Stats before = card.stats;

    card.GetArmor();
    card.GetOverkill();
    card.GetDamageBoxCount();
    card.GetDamageTrack();
    card.GetMovementLine(0);
    card.GetMovementLine(1);
    card.GetMovementLine(2);
    card.GetImageFile();
    card.GetStat("sensors");
    card.GetName();
    card.HasDamageBoxes("S", 1);
    card.HasMovementType("W");
    card.MatchesPerk({{"code", "X"}});
    card.MatchesWeapons({{"count", "0"}});
    card.CountsAs("Other", false);

    EXPECT_EQ(card.stats, before);
    const std::map<std::string, std::string> all = card.GetAllStats();
    EXPECT_EQ(card.GetAllStats(), all) << "a second listing sees the same stats";
    // The listing holds the computed overkill (6 × 1 box) while stats itself does not.
    EXPECT_EQ(all, (std::map<std::string, std::string>{{"armor", "6"}, {"damage1", "S"}, {"overkill", "6"}}));
}

TEST(DatacardTest, GetAllStatsAddsOverkillToTheListingOnly)
{
    Datacard computed = CardWithStats({{"armor", "3"}, {"damage1", "S"}, {"damage2", "S"}});
    EXPECT_EQ(computed.GetAllStats(),
              (std::map<std::string, std::string>{
                  {"armor", "3"}, {"damage1", "S"}, {"damage2", "S"}, {"overkill", "6"}}));
    // Adding overkill to the listing must not write it into stats.
    EXPECT_FALSE(computed.HasStat("overkill"));

    Datacard own = CardWithStats({{"armor", "3"}, {"overkill", "7"}});
    // A stored overkill of 7 is listed as it is, although armor 3 with no boxes would compute 0.
    EXPECT_EQ(own.GetAllStats().at("overkill"), "7");
}

TEST(DatacardTest, DamageBoxesAndTrack)
{
    struct Case {
        const char* what;
        Stats stats;
        int boxes;
        std::string track;
    };
    // Only damage1 to damage5 are read. Empty or missing boxes are not counted and add nothing to
    // the track, and letters are upper-cased. In the first case the blank before s is dropped,
    // while the inner-blanks case expects a blank between S and L.
    const Case cases[] = {
        {"a blank and s, l, nothing, h and no fifth box", kDamageSLH, 3, "SLH"},
        {"no boxes", {}, 0, ""},
        {"all five boxes",
         {{"damage1", "S"}, {"damage2", "S"}, {"damage3", "L"}, {"damage4", "H"}, {"damage5", "C"}},
         5,
         "SSLHC"},
        {"inner blanks stay", {{"damage1", "s "}, {"damage3", "l"}}, 2, "S L"},
        {"Latin-1 letters are upper-cased too", {{"damage1", "\xC3\xA9"}}, 1, "\xC3\x89"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The getters are called through a const card, so both must be const members.
        const Datacard card = CardWithStats(c.stats);
        EXPECT_EQ(card.GetDamageBoxCount(), c.boxes);
        EXPECT_EQ(card.GetDamageTrack(), c.track);
    }
}

TEST(DatacardTest, MovementAndAttackLines)
{
    // Each movement mode n has Type, Min, Max, Stop, Cbt and Top stats; the attack line uses only
    // attackStop, attackCbt and attackTop.
    const Stats full = {{"movement1Type", "X"}, {"movement1Min", "4"}, {"movement1Max", "7"},
                        {"movement1Stop", "0"}, {"movement1Cbt", "2"}, {"movement1Top", "4"},
                        {"movement2Type", "W"}, {"movement2Min", "1"}, {"movement2Max", "3"},
                        {"movement2Stop", "0"}, {"movement2Cbt", "1"}, {"movement2Top", "2"},
                        {"attackStop", "1"},    {"attackCbt", "2"},    {"attackTop", "3"}};
    struct Case {
        const char* what;
        Stats stats;
        int line;
        std::string expected;
    };
    const Case cases[] = {
        {"first mode", full, 0, "X 4/7 0 2 4"},
        {"second mode", full, 1, "W 1/3 0 1 2"},
        {"line 2 is the attack line", full, 2, "attack 1 2 3"},
        {"a negative line is the attack line", full, -1, "attack 1 2 3"},
        {"a mode without type is empty", {{"movement1Min", "4"}}, 0, ""},
        {"second mode missing", {{"movement1Type", "X"}}, 1, ""},
        {"first mode with only its type", {{"movement1Type", "X"}}, 0, "X /   "},
        {"attack line without stats", {}, 2, "attack   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CardWithStats(c.stats).GetMovementLine(c.line), c.expected);
    }
}

TEST(DatacardTest, ImageFileFallsBackToCardName)
{
    struct Case {
        const char* what;
        Stats stats;
        std::string expected;
    };
    // The image stat is used only when it is non-empty; otherwise the file name is cardName with
    // .png appended.
    const Case cases[] = {
        {"the image stat", {{"image", "raider.png"}}, "raider.png"},
        {"an empty image stat", {{"image", ""}}, "Vanguard Mk2.png"},
        {"no image stat", {}, "Vanguard Mk2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card = CardWithStats(c.stats);
        card.cardName = "Vanguard Mk2";
        EXPECT_EQ(card.GetImageFile(), c.expected);
    }
}

TEST(DatacardTest, WeaponsTextListsTheFirstCodes)
{
    struct Case {
        int count;
        std::string expected;
    };
    // GetWeaponsText joins the codes of the first count weapons with a comma and a blank. A count
    // beyond the three weapons is capped, and zero or a negative count gives the empty string.
    const Case cases[] = {{2, "A, B"}, {3, "A, B, C"}, {9, "A, B, C"}, {1, "A"}, {0, ""}, {-1, ""}};
    const Datacard card = CardWithWeapons({"A", "B", "C"});
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        EXPECT_EQ(card.GetWeaponsText(c.count), c.expected);
    }
    EXPECT_EQ(CardWithWeapons({"", "B"}).GetWeaponsText(2), "B") << "no separator after an empty first code";
}

TEST(DatacardTest, GetPerksByKind)
{
    Datacard card;
    card.perks = {MakePerk("p1", "P1", "", Perk::kPerk), MakePerk("f1", "F1", "", Perk::kFlaw),
                  MakePerk("a1", "A1", "", Perk::kAux), MakePerk("p2", "P2", "", Perk::kPerk),
                  MakePerk("r1", "R1", "", Perk::kArmor)};
    struct Case {
        int type;
        std::vector<std::string> expected;
    };
    // Types 0 to 3 select the perks of kind kPerk, kFlaw, kAux and kArmor; 4 returns every perk in
    // card order, and any other number returns none.
    const Case cases[] = {
        {0, {"p1", "p2"}}, {1, {"f1"}}, {2, {"a1"}}, {3, {"r1"}}, {4, {"p1", "f1", "a1", "p2", "r1"}},
        {5, {}},           {-1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        EXPECT_EQ(PerkCodes(card.GetPerks(c.type)), c.expected);
    }
}

TEST(DatacardTest, FindPerkAndHasPerkMatchNameShortNameOrCodeIgnoringCase)
{
    Datacard card;
    // The first perk has an empty code and empty names, to check that empty text matches no empty
    // field. IN1 and IN2 share a name and short name but differ in kind.
    card.perks = {MakePerk("", "", "", Perk::kPerk), MakePerk("IN1", "Iron Nerve", "IN", Perk::kPerk),
                  MakePerk("SLOW", "Sluggish", "Slg", Perk::kFlaw),
                  MakePerk("IN2", "Iron Nerve", "IN", Perk::kAux)};
    struct Case {
        const char* what;
        std::string text;
        int type;
        std::string foundCode;
        bool hasPerkOfType;
    };
    // FindPerk returns the first perk in card order whose name, short name or code equals the text
    // ignoring case, whatever its kind, and a default Perk when none does. HasPerk also requires
    // the kind given by type, with 4 accepting any kind, so Iron Nerve with type 2 is true through
    // IN2, the kAux perk.
    const Case cases[] = {
        {"name ignoring case", "iron nerve", 0, "IN1", true},
        {"short name", "IN", 0, "IN1", true},
        {"code ignoring case", "slow", 1, "SLOW", true},
        {"the first in card order, of another type than asked", "Iron Nerve", 2, "IN1", true},
        {"a kind the perk is not", "Sluggish", 0, "SLOW", false},
        {"any kind", "sluggish", 4, "SLOW", true},
        {"a word of the name is not enough", "Iron", 4, "", false},
        {"the empty text finds nothing despite the nameless perk", "", 4, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Perk found = card.FindPerk(c.text);
        EXPECT_EQ(found.code, c.foundCode);
        if (c.foundCode.empty()) {
            EXPECT_EQ(found, Perk());
        }
        EXPECT_EQ(card.HasPerk(c.type, c.text), c.hasPerkOfType);
    }
}

TEST(DatacardTest, FindTypeMatchesWholeNameThenWordThenSubstring)
{
    Datacard card;
    // The shared-word case expects the variants to be visited in byte order, so the Raider entry
    // comes before the Scout entry.
    card.variantNames = {"Vanguard Mk2 Raider", "Vanguard Mk2 Scout", "Vanguard"};
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // Every step compares with case. A one-word text must equal an entry or one of its
    // blank-separated words, and an entry equal to the whole text wins over word matches. A text
    // containing a blank may also match as a substring, which is why Mk2 Sc finds the Scout entry
    // while Scou finds nothing.
    const Case cases[] = {
        {"a one-word name equal to an entry", "Vanguard", "Vanguard"},
        {"one word of an entry", "Scout", "Vanguard Mk2 Scout"},
        {"a shared word gives the first in byte order", "Mk2", "Vanguard Mk2 Raider"},
        {"text with a blank as a substring", "Mk2 Sc", "Vanguard Mk2 Scout"},
        {"words are compared with case", "scout", ""},
        {"part of a word is not a word", "Scou", ""},
        {"a substring that is no entry's", "Mk3 Scout", ""},
        {"the whole entry", "Vanguard Mk2 Raider", "Vanguard Mk2 Raider"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(card.FindType(c.text), c.expected);
        // MatchType gives the matching iterator, or end() when nothing matches; HasType must agree
        // with FindType returning a non-empty name.
        EXPECT_EQ(card.MatchType(c.text) != card.variantNames.end(), !c.expected.empty());
        EXPECT_EQ(card.HasType(c.text), !c.expected.empty());
    }
}

TEST(DatacardTest, CountsAsNameAliasOrCountAsItem)
{
    struct Case {
        const char* what;
        std::string cardName, aliasName, countAs;
        std::string text;
        bool nameOnly;
        bool expected;
    };
    // cardName and aliasName compare ignoring case. countAs is split at commas without trimming
    // and compared with case, and double quotes are ordinary characters. nameOnly restricts the
    // check to cardName and skips both alias and countAs.
    const Case cases[] = {
        {"own name ignoring case", "Vanguard Mk2", "", "", "vanguard MK2", true, true},
        {"own name, not name-only", "Vanguard Mk2", "", "", "Vanguard Mk2", false, true},
        {"alias ignoring case", "Raider", "Vanguard", "", "VANGUARD", false, true},
        {"alias is not the name", "Raider", "Vanguard", "", "Vanguard", true, false},
        {"a countAs item", "Raider", "", "Vanguard Mk2, Vanguard", "Vanguard Mk2", false, true},
        {"a countAs item keeps its blank", "Raider", "", "Vanguard Mk2, Vanguard", "Vanguard", false, false},
        {"the blank-led item itself", "Raider", "", "Vanguard Mk2, Vanguard", " Vanguard", false, true},
        {"countAs items compare with case", "Raider", "", "Vanguard Mk2, Vanguard", "vanguard mk2", false,
         false},
        {"countAs is not looked at name-only", "Raider", "", "Vanguard Mk2", "Vanguard Mk2", true, false},
        {"another name", "Raider", "", "Vanguard Mk2", "Scout", false, false},
        {"the last item", "Raider", "", "A,B,Scout", "Scout", false, true},
        {"double quotes are plain characters", "Raider", "", "\"A,B\"", "\"A", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card;
        card.cardName = c.cardName;
        card.aliasName = c.aliasName;
        // countAs is set only when a case gives one, so the other cases have no such stat at all.
        if (!c.countAs.empty())
            card.SetStat("countAs", c.countAs);
        EXPECT_EQ(card.CountsAs(c.text, c.nameOnly), c.expected);
    }
}

// An empty name stands for no card at all: a rule without a name must not match every card
// (empty alias) or a card that lacks a name, nor an empty item of a countAs list.
TEST(DatacardTest, EmptyNameNeverCounts)
{
    struct Case {
        const char* what;
        std::string cardName, countAs;
        bool nameOnly;
    };
    const Case cases[] = {
        {"an ordinary card, alias empty", "Raider", "", false},
        {"a card without a name, name-only", "", "", true},
        {"a card without a name", "", "", false},
        {"a countAs list with an empty item", "Raider", "A,,B,", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card;
        card.cardName = c.cardName;
        if (!c.countAs.empty())
            card.SetStat("countAs", c.countAs);
        EXPECT_FALSE(card.CountsAs("", c.nameOnly));
    }
}

TEST(DatacardTest, CopiesAreDeep)
{
    Datacard original = CardWithWeapons({"A"});
    original.SetName("Raider");
    original.perks.push_back(MakePerk("IN", "Iron Nerve", "IN"));
    original.variantNames.insert("Raider Scout");
    original.picture.SetFileName("raider.png");

    // The copy is changed in every kind of member, including a trait added through MutableWeapon,
    // and the original must keep each of its values.
    Datacard copy = original;
    copy.SetStat("name", "Changed");
    copy.weapons[0].code = "B";
    copy.weapons[0].MutableWeapon().traits.emplace_back("SNP");
    copy.perks[0].value = "3";
    copy.variantNames.clear();
    copy.picture.SetFileName("other.png");

    EXPECT_EQ(original.GetName(), "Raider");
    EXPECT_EQ(original.weapons[0].code, "A");
    EXPECT_TRUE(original.weapons[0].GetWeapon().traits.empty());
    EXPECT_EQ(original.perks[0].value, "");
    EXPECT_EQ(original.variantNames.size(), 1u);
    EXPECT_EQ(original.picture.GetFileName(), "raider.png");

    // Copy assignment into an existing card must carry over the name, weapons and picture, just as
    // the copy constructor does.
    Datacard assigned;
    assigned = original;
    EXPECT_EQ(assigned.GetName(), "Raider");
    EXPECT_EQ(WeaponCodes(assigned), std::vector<std::string>{"A"});
    EXPECT_EQ(assigned.picture.GetFileName(), "raider.png");
}
