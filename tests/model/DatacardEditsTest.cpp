/*
 * Table-driven tests for Datacard's queries and edits: matching perks and weapons against
 * attribute maps, counting damage boxes and movement types, and adding, removing, replacing or
 * changing perks, weapons, traits, armour boxes and movement modes. Each case builds a fresh card,
 * makes one call and compares codes through small readers, so cases cannot affect one another. The
 * attribute values are strings, and the cases fix how numbers that do not parse, zero or negative
 * counts, empty codes and case differences are treated. The last test checks that edits on a
 * copied card leave the source card unchanged.
 */
#include "DatacardBuilders.h"
#include "model/Datacard.h"

#include <gtest/gtest.h>

namespace {

using Attributes = Datacard::AttributeMap;
using Codes = std::vector<std::string>;

// Keeps order and duplicates, so a result such as {"AP", "SNP", "SNP"} tells repeated additions
// apart from single ones.
std::vector<std::string> TraitCodes(const VHWeaponTraitVector& traits)
{
    std::vector<std::string> codes;
    for (const WeaponTrait& trait : traits)
        codes.push_back(trait.code);
    return codes;
}

} // namespace

TEST(DatacardEditsTest, MatchesPerkByCodeOrNameAndValue)
{
    Datacard card;
    // As the cases below show, the third argument acts as the short name and the fifth as the
    // value compared by "value" and "minvalue".
    card.perks = {MakePerk("", "", "Nameless"), MakePerk("IN", "Iron Nerve", "INv", Perk::kPerk, "3"),
                  MakePerk("SLOW", "Sluggish", "Slg", Perk::kFlaw, "1"),
                  MakePerk("ECM", "Jammer", "J", Perk::kAux, "heavy")};
    struct Case {
        const char* what;
        Attributes attributes;
        bool expected;
    };
    // The code is matched against code and short name ignoring case ("in" finds IN), and the name
    // is consulted only when the code is empty. "value" compares text exactly, so "03" fails
    // against "3", and it takes precedence over "minvalue": value 2 fails for IN even though
    // minvalue 1 would pass. "minvalue" reads the perk's value as a number, so "heavy" fails.
    const Case cases[] = {
        {"by code", {{"code", "in"}}, true},
        {"by name when the code is empty", {{"code", ""}, {"name", "sluggish"}}, true},
        {"the code wins over the name", {{"code", "nothing"}, {"name", "Sluggish"}}, false},
        {"by short name", {{"code", "J"}}, true},
        {"an aux entry counts like a perk", {{"name", "Jammer"}}, true},
        {"value equal", {{"code", "IN"}, {"value", "3"}}, true},
        {"value differs", {{"code", "IN"}, {"value", "03"}}, false},
        {"value wins over minvalue", {{"code", "IN"}, {"value", "2"}, {"minvalue", "1"}}, false},
        {"minvalue 2 accepts 3", {{"code", "IN"}, {"minvalue", "2"}}, true},
        {"minvalue 2 rejects 1", {{"code", "SLOW"}, {"minvalue", "2"}}, false},
        {"minvalue 2 rejects a value that is no number", {{"code", "ECM"}, {"minvalue", "2"}}, false},
        {"a perk without a name counts as not found", {{"code", "Nameless"}}, false},
        {"no attributes", {}, false},
        {"an unknown perk", {{"code", "Fearless"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(card.MatchesPerk(c.attributes), c.expected);
    }
}

TEST(DatacardEditsTest, MatchesWeaponsCountsWeaponsPassingEveryTest)
{
    Datacard card;
    // Per the tests further down, the arguments are code, rounds, rate of fire, the weapon's
    // traits and the mount's own traits.
    card.weapons = {MakeMount("Lance", 3, 1, {"AP"}, {"R"}), MakeMount("Lance", 0, 2),
                    MakeMount("Rocket", 2, 12, {"Blast"})};
    struct Case {
        const char* what;
        Attributes attributes;
        bool expected;
    };
    // count defaults to 1 and is a minimum: the two Lances meet 2 but not 3. "N+" needs a rate of
    // fire of at least N, so "2+" with count 2 fails because only the second Lance has 2, and a
    // rof without the plus is skipped. trait is a case-sensitive substring of the traits text,
    // which holds the weapon's AP and the mount's R, so "AP, R" finds the first Lance.
    const Case cases[] = {
        {"one weapon by code ignoring case", {{"code", "LANCE"}}, true},
        {"two of that code", {{"code", "lance"}, {"count", "2"}}, true},
        {"three of that code", {{"code", "lance"}, {"count", "3"}}, false},
        {"an unknown code", {{"code", "Sword"}}, false},
        {"ammo equals rounds", {{"code", "Lance"}, {"ammo", "3"}}, true},
        {"ammo differs", {{"code", "Rocket"}, {"ammo", "3"}}, false},
        {"rof 2+ rejects a rate of fire of 1", {{"code", "Lance"}, {"rof", "2+"}, {"count", "2"}}, false},
        {"rof 2+ accepts 2", {{"code", "Lance"}, {"rof", "2+"}}, true},
        {"rof without a plus tests nothing", {{"code", "Lance"}, {"rof", "9"}, {"count", "2"}}, true},
        {"rof 12+ needs 12", {{"rof", "12+"}}, true},
        {"rof 12+ rejects 2", {{"code", "Lance"}, {"rof", "12+"}}, false},
        {"rof 13+ rejects 12", {{"rof", "13+"}}, false},
        {"trait of the weapon", {{"trait", "Blast"}}, true},
        {"trait of the mount", {{"trait", "R"}, {"code", "lance"}}, true},
        {"trait as a substring of the traits text", {{"trait", "AP, R"}}, true},
        {"trait compares with case", {{"trait", "blast"}}, false},
        {"all tests together", {{"code", "Lance"}, {"ammo", "3"}, {"rof", "1+"}, {"trait", "AP"}}, true},
        {"no attributes need one weapon", {}, true},
        {"count 0 is always met", {{"code", "Sword"}, {"count", "0"}}, true},
        {"a count that is no number means 1", {{"code", "Rocket"}, {"count", "many"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(card.MatchesWeapons(c.attributes), c.expected);
    }

    // With no weapons, count 0 is still met, but the empty map fails because the default count of
    // 1 needs one weapon.
    const Datacard unarmed;
    EXPECT_TRUE(unarmed.MatchesWeapons({{"count", "0"}}));
    EXPECT_FALSE(unarmed.MatchesWeapons({}));
}

TEST(DatacardEditsTest, HasDamageBoxesAndMovementType)
{
    Datacard card;
    // damage4, damage5 and movement1Type are unset and read as empty, which is why the empty code
    // finds two absent boxes and matches the first mode.
    card.stats = {{"damage1", "S"}, {"damage2", "S"}, {"damage3", "L"}, {"movement2Type", "W"}};
    struct Case {
        const char* what;
        std::string code;
        int count;
        bool expected;
    };
    // A count of 0 or less is met without looking at the boxes, and codes compare exactly, so "s"
    // finds no S box.
    const Case boxes[] = {
        {"two S boxes", "S", 2, true},
        {"not three", "S", 3, false},
        {"one L", "L", 1, true},
        {"no C box", "C", 1, false},
        {"count 0 always", "C", 0, true},
        {"negative count", "X", -1, true},
        {"codes are exact", "s", 1, false},
        {"empty code counts absent boxes", "", 2, true},
    };
    for (const Case& c : boxes) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(card.HasDamageBoxes(c.code, c.count), c.expected);
    }

    struct MovementCase {
        const char* what;
        std::string code;
        bool expected;
    };
    const MovementCase movements[] = {
        {"the second mode", "W", true},
        {"another type", "G", false},
        {"types are exact", "w", false},
        {"an empty code matches the missing first mode", "", true},
    };
    for (const MovementCase& c : movements) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(card.HasMovementType(c.code), c.expected);
    }
}

TEST(DatacardEditsTest, AddPerkAppendsWithoutDuplicateCheck)
{
    Datacard card;
    card.AddPerk(MakePerk("IN", "Iron Nerve", "IN"));
    card.AddPerk(MakePerk("IN", "Iron Nerve", "IN"));
    EXPECT_EQ(PerkCodes(card.perks), (Codes{"IN", "IN"}));
}

TEST(DatacardEditsTest, RemovePerkMatchesAsFindingDoes)
{
    struct Case {
        const char* what;
        std::string text;
        bool removed;
        Codes remaining;
    };
    // The text is matched against code, name or short name, ignoring case. "IN" matches the short
    // name of both IN1 and IN2, but only IN1, the first in the list, is removed. "iron nerve"
    // likewise removes only IN1. The blank perk at the front must survive the empty text.
    const Case cases[] = {
        {"by name ignoring case", "iron nerve", true, {"", "SLOW", "IN2"}},
        {"by code ignoring case", "slow", true, {"", "IN1", "IN2"}},
        {"by short name", "Slg", true, {"", "IN1", "IN2"}},
        {"only the first match", "IN", true, {"", "SLOW", "IN2"}},
        {"no match", "Fearless", false, {"", "IN1", "SLOW", "IN2"}},
        {"the empty text removes nothing, not even the nameless perk", "", false, {"", "IN1", "SLOW", "IN2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card;
        // Rebuilt for each case because RemovePerk changes the list.
        card.perks = {MakePerk("", "", ""), MakePerk("IN1", "Iron Nerve", "IN"),
                      MakePerk("SLOW", "Sluggish", "Slg", Perk::kFlaw), MakePerk("IN2", "Iron Nerve", "IN")};
        EXPECT_EQ(card.RemovePerk(c.text), c.removed);
        EXPECT_EQ(PerkCodes(card.perks), c.remaining);
    }
}

TEST(DatacardEditsTest, RemovePerkRemovesWhatFindPerkFound)
{
    // FindPerk and RemovePerk must agree on the same lower-case short name "slg".
    Datacard card;
    card.perks = {MakePerk("SLOW", "Sluggish", "Slg", Perk::kFlaw)};
    ASSERT_EQ(card.FindPerk("slg").code, "SLOW");
    EXPECT_TRUE(card.RemovePerk("slg"));
    EXPECT_TRUE(card.perks.empty());
}

TEST(DatacardEditsTest, ReplacePerkPutsThePerkLast)
{
    struct Case {
        const char* what;
        Perk replacement;
        Codes expected;
    };
    // The result equals removing the matching perk and appending the replacement, so IN moves
    // behind SLOW; when nothing matches, the replacement is only appended.
    const Case cases[] = {
        {"an existing perk moves to the end",
         MakePerk("IN", "Iron Nerve", "IN", Perk::kPerk, "3"),
         {"SLOW", "IN"}},
        {"an unknown perk is still appended", MakePerk("NEW", "Fearless", "F"), {"IN", "SLOW", "NEW"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card;
        card.perks = {MakePerk("IN", "Iron Nerve", "IN", Perk::kPerk, "2"),
                      MakePerk("SLOW", "Sluggish", "Slg")};
        card.ReplacePerk(c.replacement);
        EXPECT_EQ(PerkCodes(card.perks), c.expected);
        // The last perk equals the replacement in full, so IN's old value 2 is gone.
        EXPECT_EQ(card.perks.back(), c.replacement);
    }
}

TEST(DatacardEditsTest, ModifyWeaponsChangesMatchingWeapons)
{
    struct Expected {
        int rounds;
        int rateOfFire;
        Codes traits;
    };
    struct Case {
        const char* what;
        Attributes attributes;
        std::vector<Expected> weapons; // A (3 rounds, RoF 1), B (0 rounds, RoF 2), A (0 rounds, RoF 1)
    };
    // Codes match ignoring case ("a" finds both A). ammo adds: 3+2=5 and 0+2=2. rof adds, so -1
    // takes B from 2 to 1. count limits the changes to the first matches in weapon order: count 2
    // with no code changes the first two weapons, while 0 or a negative count changes every match.
    // Ammo that does not parse adds 0.
    const Case cases[] = {
        {"ammo adds to rounds, or sets them when 0", {{"ammo", "2"}}, {{5, 1, {}}, {2, 2, {}}, {2, 1, {}}}},
        {"rof adds to the rate of fire", {{"code", "a"}, {"rof", "1"}}, {{3, 2, {}}, {0, 2, {}}, {0, 2, {}}}},
        {"a negative rof", {{"code", "B"}, {"rof", "-1"}}, {{3, 1, {}}, {0, 1, {}}, {0, 1, {}}}},
        {"the trait's own text is added",
         {{"code", "A"}, {"trait", "AP"}},
         {{3, 1, {"AP"}}, {0, 2, {}}, {0, 1, {"AP"}}}},
        {"count 1 changes the first match only",
         {{"code", "A"}, {"ammo", "1"}, {"count", "1"}},
         {{4, 1, {}}, {0, 2, {}}, {0, 1, {}}}},
        {"count 2 over all weapons", {{"ammo", "1"}, {"count", "2"}}, {{4, 1, {}}, {1, 2, {}}, {0, 1, {}}}},
        {"count 0 changes every match",
         {{"code", "A"}, {"ammo", "1"}, {"count", "0"}},
         {{4, 1, {}}, {0, 2, {}}, {1, 1, {}}}},
        {"a negative count changes every match",
         {{"code", "A"}, {"ammo", "1"}, {"count", "-1"}},
         {{4, 1, {}}, {0, 2, {}}, {1, 1, {}}}},
        {"an unknown code changes nothing",
         {{"code", "C"}, {"ammo", "1"}},
         {{3, 1, {}}, {0, 2, {}}, {0, 1, {}}}},
        {"ammo that is no number adds 0", {{"ammo", "lots"}}, {{3, 1, {}}, {0, 2, {}}, {0, 1, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card;
        card.weapons = {MakeMount("A", 3, 1), MakeMount("B", 0, 2), MakeMount("A", 0, 1)};
        card.ModifyWeapons(c.attributes);
        ASSERT_EQ(card.weapons.size(), c.weapons.size());
        for (std::size_t index = 0; index < c.weapons.size(); ++index) {
            SCOPED_TRACE("weapon " + std::to_string(index));
            EXPECT_EQ(card.weapons[index].rounds, c.weapons[index].rounds);
            // The rate of fire and the traits are read through GetWeapon(), while the mount's own
            // trait list must stay empty.
            EXPECT_EQ(card.weapons[index].GetWeapon().rateOfFire, c.weapons[index].rateOfFire);
            EXPECT_EQ(TraitCodes(card.weapons[index].GetWeapon().traits), c.weapons[index].traits);
            EXPECT_TRUE(card.weapons[index].traits.empty()) << "the mount's own traits stay";
        }
    }
}

// Without a count, a first weapon of another code must not stop the walk.
TEST(DatacardEditsTest, ModifyWeaponsWithoutCountIgnoresWeaponOrder)
{
    Datacard card;
    card.weapons = {MakeMount("B", 1), MakeMount("A", 1), MakeMount("A", 1)};
    card.ModifyWeapons({{"code", "A"}, {"ammo", "2"}});
    // The leading B mount keeps its single round, while both A mounts go from 1 to 3.
    EXPECT_EQ(card.weapons[0].rounds, 1);
    EXPECT_EQ(card.weapons[1].rounds, 3);
    EXPECT_EQ(card.weapons[2].rounds, 3);
}

// The trait comes from the attribute, whatever it names.
TEST(DatacardEditsTest, ModifyWeaponsAddsTheNamedTraitOncePerCall)
{
    Datacard card;
    card.weapons = {MakeMount("A", 0, 0, {"AP"})};
    // The spaces around " Blast " are trimmed to the code Blast, and the second "SNP" is added
    // again rather than skipped; GetTraitsText then joins the codes with ", ".
    card.ModifyWeapons({{"trait", " Blast "}});
    card.ModifyWeapons({{"trait", "SNP"}});
    card.ModifyWeapons({{"trait", "SNP"}});
    EXPECT_EQ(TraitCodes(card.weapons[0].GetWeapon().traits), (Codes{"AP", "Blast", "SNP", "SNP"}));
    EXPECT_EQ(card.weapons[0].GetWeapon().GetTraitsText(&card.weapons[0]), "AP, Blast, SNP, SNP");
}

TEST(DatacardEditsTest, ModifyWeaponsDoesNotOverflow)
{
    Datacard card;
    // 2147483647 is the largest int; adding 10 to the rounds and the rate of fire must leave both
    // at that value, not wrap them.
    card.weapons = {MakeMount("A", 2147483647, 2147483647)};
    card.ModifyWeapons({{"ammo", "10"}, {"rof", "10"}});
    EXPECT_EQ(card.weapons[0].rounds, 2147483647);
    EXPECT_EQ(card.weapons[0].GetWeapon().rateOfFire, 2147483647);
}

TEST(DatacardEditsTest, RemoveWeaponsRemovesTheFirstCountByCode)
{
    struct Case {
        const char* what;
        Attributes attributes;
        Codes remaining;
    };
    // Codes match ignoring case, and the first count matches from the front are removed: count 2
    // on A,B,A,A leaves B,A. A missing, zero or negative count removes one, and a count past the
    // matches removes all of them. With no code given, only weapons whose code is empty match.
    const Case cases[] = {
        {"count 2", {{"code", "A"}, {"count", "2"}}, {"B", "A"}},
        {"count 0 removes one", {{"code", "A"}, {"count", "0"}}, {"B", "A", "A"}},
        {"without count one", {{"code", "a"}}, {"B", "A", "A"}},
        {"a count beyond the matches", {{"code", "A"}, {"count", "9"}}, {"B"}},
        {"a negative count removes one", {{"code", "A"}, {"count", "-3"}}, {"B", "A", "A"}},
        {"the other code", {{"code", "b"}, {"count", "5"}}, {"A", "A", "A"}},
        {"an unknown code", {{"code", "C"}}, {"A", "B", "A", "A"}},
        {"an empty code removes only codeless weapons", {}, {"A", "B", "A", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card = CardWithWeapons({"A", "B", "A", "A"});
        card.RemoveWeapons(c.attributes);
        EXPECT_EQ(WeaponCodes(card), c.remaining);
    }

    // Here the empty map removes the codeless mount and keeps A and B.
    Datacard withCodeless = CardWithWeapons({"A", "", "B"});
    withCodeless.RemoveWeapons({});
    EXPECT_EQ(WeaponCodes(withCodeless), (Codes{"A", "B"}));
}

TEST(DatacardEditsTest, RemoveWeaponTraitFromMatchingMounts)
{
    struct Case {
        const char* what;
        Attributes attributes;
        std::vector<Codes> mountTraits; // mounts "lance", "Rocket", "LANCE"
    };
    // weaponCode matches mount codes ignoring case, so "LANCE" changes both lance mounts, and
    // every R on a matching mount's own list goes while AP stays. With no weaponCode every mount
    // changes. traitName compares with case, so "r" removes nothing.
    const Case cases[] = {
        {"weapon code in capitals",
         {{"weaponCode", "LANCE"}, {"traitName", "R"}},
         {{"AP"}, {"R", "AP"}, {"AP"}}},
        {"weapon code in lower case",
         {{"weaponCode", "rocket"}, {"traitName", "R"}},
         {{"R", "AP", "R"}, {"AP"}, {"R", "AP"}}},
        {"every weapon without a code", {{"traitName", "AP"}}, {{"R", "R"}, {"R"}, {"R"}}},
        {"trait names compare with case", {{"traitName", "r"}}, {{"R", "AP", "R"}, {"R", "AP"}, {"R", "AP"}}},
        {"an unknown weapon",
         {{"weaponCode", "Sword"}, {"traitName", "R"}},
         {{"R", "AP", "R"}, {"R", "AP"}, {"R", "AP"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card;
        card.weapons = {MakeMount("lance", 0, 0, {"R"}, {"R", "AP", "R"}),
                        MakeMount("Rocket", 0, 0, {}, {"R", "AP"}),
                        MakeMount("LANCE", 0, 0, {}, {"R", "AP"})};
        card.RemoveWeaponTrait(c.attributes);
        ASSERT_EQ(card.weapons.size(), 3u);
        for (std::size_t index = 0; index < 3; ++index)
            EXPECT_EQ(TraitCodes(card.weapons[index].traits), c.mountTraits[index]) << "mount " << index;
        // Only mount traits are touched; the first weapon's own R survives even when every R is
        // removed from its mount.
        EXPECT_EQ(TraitCodes(card.weapons[0].GetWeapon().traits), Codes{"R"})
            << "the weapon's own traits stay";
    }
}

TEST(DatacardEditsTest, InsertWeaponAtPositionOrAppends)
{
    struct Case {
        const char* what;
        Codes before;
        int position;
        Codes expected;
    };
    // Positions from 0 to size - 1 insert before the weapon there; a position equal to the size,
    // past the end or negative appends.
    const Case cases[] = {
        {"position 0 puts it first", {"A", "B"}, 0, {"N", "A", "B"}},
        {"position 1", {"A", "B"}, 1, {"A", "N", "B"}},
        {"the number of weapons appends", {"A", "B"}, 2, {"A", "B", "N"}},
        {"past the end appends", {"A", "B"}, 7, {"A", "B", "N"}},
        {"a negative position appends", {"A", "B"}, -1, {"A", "B", "N"}},
        {"a card without weapons", {}, 0, {"N"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card = CardWithWeapons(c.before);
        card.InsertWeapon(MakeMount("N"), c.position);
        EXPECT_EQ(WeaponCodes(card), c.expected);
    }
}

TEST(DatacardEditsTest, AddArmorFillsTheFirstBoxesThenListsArmour)
{
    using Boxes = std::vector<std::string>;
    Datacard card;
    // The first S fills damage2 and the second fills damage1. Once both are taken, each further
    // code is appended to the "perks" stat as ",armor(X)" with a leading comma, which creates the
    // stat on first use.
    card.AddArmor("S");
    EXPECT_EQ(Damage(card), (Boxes{"", "S", "", "", ""}));
    card.AddArmor("S");
    EXPECT_EQ(Damage(card), (Boxes{"S", "S", "", "", ""}));
    EXPECT_FALSE(card.HasStat("perks"));
    card.AddArmor("S");
    EXPECT_EQ(card.GetStat("perks"), ",armor(S)");
    card.AddArmor("L");
    EXPECT_EQ(card.GetStat("perks"), ",armor(S),armor(L)");

    struct Case {
        const char* what;
        VHStatMap stats;
        std::string code;
        Boxes expected;
    };
    // Any code other than S goes to damage1, and so does S when damage2 is already taken; "s"
    // counts as another code.
    const Case cases[] = {
        {"another code fills the first box", {}, "L", {"L", "", "", "", ""}},
        {"S with the second box taken fills the first", {{"damage2", "L"}}, "S", {"S", "L", "", "", ""}},
        {"codes compare with case", {}, "s", {"s", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard fresh;
        fresh.stats = c.stats;
        fresh.AddArmor(c.code);
        EXPECT_EQ(Damage(fresh), c.expected);
    }
}

TEST(DatacardEditsTest, RemoveArmorClearsBoxesPerCode)
{
    using Boxes = std::vector<std::string>;
    struct Case {
        const char* what;
        std::string codes;
        Boxes expected;
    };
    // Each character clears the first box holding exactly that code, so "SSS" clears the two S
    // boxes and the third S does nothing. Characters with no matching box, including lower case,
    // change nothing, and a cleared box keeps its key with an empty value.
    const Case cases[] = {
        {"SS clears the first and then the second", "SS", {"", "", "L", "H", "C"}},
        {"S clears the first", "S", {"", "S", "L", "H", "C"}},
        {"C, H and L", "CHL", {"S", "S", "", "", ""}},
        {"lower case clears nothing", "s", {"S", "S", "L", "H", "C"}},
        {"a third S finds nothing left", "SSS", {"", "", "L", "H", "C"}},
        {"other characters", "X1 ", {"S", "S", "L", "H", "C"}},
        {"the empty text", "", {"S", "S", "L", "H", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card;
        card.stats = {
            {"damage1", "S"}, {"damage2", "S"}, {"damage3", "L"}, {"damage4", "H"}, {"damage5", "C"}};
        card.RemoveArmor(c.codes);
        EXPECT_EQ(Damage(card), c.expected);
        EXPECT_TRUE(card.HasStat("damage1")) << "the keys stay";
    }
}

TEST(DatacardEditsTest, RemoveMovementTypeEmptiesTheMode)
{
    struct Case {
        const char* what;
        std::string code;
        std::string line0, line1;
    };
    // A mode reads as "Type Min/Max Stop Cbt Top". Removing a type empties the whole line of the
    // mode whose type matches exactly; an unknown type or one differing in case leaves both modes
    // as they were.
    const Case cases[] = {
        {"the first mode", "X", "", "W 1/3 0 1 2"},
        {"the second mode", "W", "X 4/7 0 2 4", ""},
        {"types are exact", "x", "X 4/7 0 2 4", "W 1/3 0 1 2"},
        {"an unknown type", "G", "X 4/7 0 2 4", "W 1/3 0 1 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Datacard card;
        card.stats = {{"movement1Type", "X"}, {"movement1Min", "4"}, {"movement1Max", "7"},
                      {"movement1Stop", "0"}, {"movement1Cbt", "2"}, {"movement1Top", "4"},
                      {"movement2Type", "W"}, {"movement2Min", "1"}, {"movement2Max", "3"},
                      {"movement2Stop", "0"}, {"movement2Cbt", "1"}, {"movement2Top", "2"}};
        card.RemoveMovementType(c.code);
        EXPECT_EQ(card.GetMovementLine(0), c.line0);
        EXPECT_EQ(card.GetMovementLine(1), c.line1);
    }

    // When both modes have type W, both are cleared, and W is no longer found afterwards.
    Datacard both;
    both.stats = {
        {"movement1Type", "W"}, {"movement1Min", "1"}, {"movement2Type", "W"}, {"movement2Top", "5"}};
    both.RemoveMovementType("W");
    EXPECT_EQ(both.GetStat("movement1Min"), "");
    EXPECT_EQ(both.GetStat("movement2Top"), "");
    EXPECT_FALSE(both.HasMovementType("W"));
}

TEST(DatacardEditsTest, EditsChangeOnlyTheCardTheyAreCalledOn)
{
    Datacard catalogue;
    catalogue.weapons = {MakeMount("A", 1)};
    catalogue.perks = {MakePerk("IN", "Iron Nerve", "IN")};
    // The copy is edited through ModifyWeapons, RemovePerk and AddArmor. The source must keep its
    // rounds, its empty weapon traits, its perk and its empty stats, so these edits must not reach
    // data shared with the copy.
    Datacard unitCard = catalogue;
    unitCard.ModifyWeapons({{"ammo", "2"}, {"trait", "SNP"}});
    unitCard.RemovePerk("IN");
    unitCard.AddArmor("S");
    EXPECT_EQ(catalogue.weapons[0].rounds, 1);
    EXPECT_TRUE(catalogue.weapons[0].GetWeapon().traits.empty());
    EXPECT_EQ(catalogue.perks.size(), 1u);
    EXPECT_TRUE(catalogue.stats.empty());
}
