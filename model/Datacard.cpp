/*
 * Reads a data card's stats, kept as text under string keys, and derives values from them. Missing
 * keys read as empty text. Overkill is worked out from the armour and the filled damage boxes
 * unless a stored stat gives it, and several lookups fall back to the card name. Variant, perk and
 * count-as matching each follow their own rules, described at each method.
 */
#include "model/Datacard.h"

#include "model/VHHelpers.h"
#include "model/VHText.h"

namespace {

// StatText returns a reference, so a missing key needs a static empty string that outlives the
// call.
const std::string kEmpty;

const char* const kDamageKeys[] = {"damage1", "damage2", "damage3", "damage4", "damage5"};

} // namespace

const std::string& Datacard::StatText(const std::string& key) const
{
    const auto found = stats.find(key);
    return found == stats.end() ? kEmpty : found->second;
}

void Datacard::SetName(const std::string& name)
{
    code = name;
    stats["name"] = name;
}

// SetName writes both code and the "name" stat; a card whose stats lack "name" still answers its
// code.
std::string Datacard::GetName() const
{
    const auto found = stats.find("name");
    return found == stats.end() ? code : found->second;
}

bool Datacard::HasStat(const std::string& key) const
{
    return stats.contains(key);
}

void Datacard::SetStat(const std::string& key, const std::string& value)
{
    stats[key] = value;
}

// A stored "overkill" stat wins. Only when no such key exists is overkill computed, and the key is
// matched in any case, so "Overkill" is also computed.
std::string Datacard::GetStat(const std::string& key) const
{
    const auto found = stats.find(key);
    if (found != stats.end())
        return found->second;
    if (LowerCase(key) == "overkill")
        return GetOverkill();
    return std::string();
}

std::string Datacard::GetStatValue(const std::string& key) const
{
    return GetStat(key);
}

std::string Datacard::GetArmor() const
{
    return StatText("armor");
}

// Armour text that does not parse reads as 0; armour "4" with damage1 to damage3 set gives "12".
std::string Datacard::GetOverkill() const
{
    // A product of two whole numbers, kept wide so that a huge armour text cannot overflow.
    const long long overkill =
        static_cast<long long>(StrToIntDef(StatText("armor"), 0)) * GetDamageBoxCount();
    return std::to_string(overkill);
}

// Counts the damage keys whose text is not empty, so the result is between 0 and 5.
int Datacard::GetDamageBoxCount() const
{
    int boxes = 0;
    for (const char* key : kDamageKeys) {
        if (!StatText(key).empty())
            ++boxes;
    }
    return boxes;
}

// Joins the five damage texts with no separator, then trims and upper-cases the whole track.
std::string Datacard::GetDamageTrack() const
{
    std::string track;
    for (const char* key : kDamageKeys)
        track += StatText(key);
    return UpperCase(Trim(track));
}

std::string Datacard::GetMovementLine(int line) const
{
    if (line == 0 || line == 1) {
        const std::string prefix = line == 0 ? "movement1" : "movement2";
        const std::string& movementType = StatText(prefix + "Type");
        if (movementType.empty())
            return std::string();
        return movementType + " " + StatText(prefix + "Min") + "/" + StatText(prefix + "Max") + " " +
               StatText(prefix + "Stop") + " " + StatText(prefix + "Cbt") + " " + StatText(prefix + "Top");
    }
    return "attack " + StatText("attackStop") + " " + StatText("attackCbt") + " " + StatText("attackTop");
}

// Unlike GetStat, this always adds an "overkill" entry, whether stored or computed.
std::map<std::string, std::string> Datacard::GetAllStats() const
{
    std::map<std::string, std::string> all(stats.begin(), stats.end());
    all["overkill"] = GetStat("overkill");
    return all;
}

// Without an "image" stat, a card named "Scout" gives "Scout.png".
std::string Datacard::GetImageFile() const
{
    const std::string& image = StatText("image");
    return image.empty() ? cardName + ".png" : image;
}

// Takes at most count weapon codes, joined by ", "; a count of 0 or less gives "".
std::string Datacard::GetWeaponsText(int count) const
{
    std::string text;
    for (std::size_t index = 0;
         count > 0 && index < weapons.size() && index < static_cast<std::size_t>(count); ++index) {
        if (!text.empty())
            text += ", ";
        text += weapons[index].code;
    }
    return text;
}

// A perkType of 4 takes perks of every type; any other value takes only perks of exactly that
// type.
std::vector<Perk> Datacard::GetPerks(int perkType) const
{
    std::vector<Perk> found;
    for (const Perk& perk : perks) {
        if (perkType == 4 || perk.type == perkType)
            found.push_back(perk);
    }
    return found;
}

Perk Datacard::FindPerk(const std::string& text) const
{
    if (text.empty())
        return Perk();
    for (const Perk& perk : perks) {
        if (perk.Matches(text))
            return perk;
    }
    return Perk();
}

bool Datacard::HasPerk(int perkType, const std::string& text) const
{
    if (text.empty())
        return false;
    for (const Perk& perk : perks) {
        if ((perkType == 4 || perk.type == perkType) && perk.Matches(text))
            return true;
    }
    return false;
}

// An exact name wins. Otherwise the first entry in sorted order decides: a one-word text must
// equal a whole word of the entry, so "Heavy" finds "Heavy Gunner" but "Gun" finds nothing. A text
// with a blank need only appear inside the entry.
std::set<std::string>::const_iterator Datacard::MatchType(const std::string& text) const
{
    const auto exact = variantNames.find(text);
    if (exact != variantNames.end())
        return exact;
    const bool oneWord = text.find(' ') == std::string::npos;
    for (auto entry = variantNames.begin(); entry != variantNames.end(); ++entry) {
        if (oneWord) {
            for (const std::string& word : SplitString(*entry, " ")) {
                if (word == text)
                    return entry;
            }
        } else if (entry->find(text) != std::string::npos) {
            return entry;
        }
    }
    return variantNames.end();
}

std::string Datacard::FindType(const std::string& text) const
{
    const auto entry = MatchType(text);
    return entry == variantNames.end() ? std::string() : *entry;
}

// The card name and the alias match in any case, but countAs items must match exactly, case
// included.
bool Datacard::CountsAs(const std::string& text, bool nameOnly) const
{
    // A card with an empty name (or an empty alias, which every card has until an exchange sets one)
    // would otherwise count as the empty name, and so as whatever an incomplete rule asks for.
    if (text.empty())
        return false;
    if (SameTextIgnoringCase(cardName, text))
        return true;
    if (nameOnly)
        return false;
    if (SameTextIgnoringCase(aliasName, text))
        return true;
    const auto countAs = stats.find("countAs");
    if (countAs == stats.end())
        return false;
    // Items keep their blanks and double quotes: the data writes plain names separated by commas.
    const std::string& list = countAs->second;
    // Walks the comma-separated items. In "A, B" the second item is " B", so "B" does not match it
    // while " B" does.
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::size_t end = comma == std::string::npos ? list.size() : comma;
        if (list.compare(start, end - start, text) == 0)
            return true;
        if (comma == std::string::npos)
            return false;
        start = comma + 1;
    }
}
