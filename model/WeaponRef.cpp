/*
 * Holds a weapon mount's own data together with the weapon it carries, which several mounts can
 * share. Init fills the code, arc, rounds, reload flag, traits and accuracy from an attribute map,
 * and leaves the weapon to SetWeapon. The weapon pointer and madeWeapon together decide whether
 * MutableWeapon may change the object in place or must copy it first. GetWeapon returns a static
 * default weapon when the pointer is null.
 */
#include "model/WeaponRef.h"

#include "model/VHText.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kReloadTrait = "R";

// Code 32 and below counts as blank, the same rule Trim follows.
bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// A missing key reads as empty, which StrToIntDef turns into its default and "reloads" into false.
std::string Attribute(const std::map<std::string, std::string>& attributes, const std::string& key)
{
    auto found = attributes.find(key);
    return found != attributes.end() ? found->second : std::string();
}

// Calls add with each item of a comma text, trimmed, empty ones left out. Blanks separate items
// as commas do; double quotes group an item and a doubled quote stands for one.
template <typename Add> void ForEachTraitCode(const std::string& text, Add add)
{
    std::string item;
    size_t pos = 0;
    // The text `a, "b c",,d` gives "a", "b c" and "d"; the empty item between the two commas is
    // left out.
    auto skipBlanks = [&] {
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
    };
    skipBlanks();
    while (pos < text.size()) {
        if (text[pos] == '"') {
            item.clear();
            ++pos;
            while (pos < text.size()) {
                if (text[pos] == '"') {
                    // A doubled quote inside quotes is taken as one literal quote and does not end
                    // the item.
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        item += '"';
                        pos += 2;
                        continue;
                    }
                    // A closing quote ends the item; a quote that is never closed takes the rest
                    // of the text.
                    ++pos;
                    break;
                }
                item += text[pos++];
            }
            // A quoted item may hold blanks at its ends; a trait code never does.
            item = Trim(item);
        } else {
            size_t start = pos;
            // A blank ends an item just as a comma does, so "Blast 2" gives two items.
            while (pos < text.size() && text[pos] != ',' && !IsBlank(text[pos]))
                ++pos;
            item.assign(text, start, pos - start);
        }
        if (!item.empty())
            add(item);
        skipBlanks();
        // One comma is consumed per item, so a second comma straight after starts an empty item,
        // which is skipped.
        if (pos < text.size() && text[pos] == ',') {
            ++pos;
            skipBlanks();
        }
    }
}

bool HasTrait(const VHWeaponTraitVector& traits, std::string_view code)
{
    return std::any_of(traits.begin(), traits.end(), [&](const WeaponTrait& t) { return t.code == code; });
}

void RemoveTraits(VHWeaponTraitVector& traits, std::string_view code)
{
    std::erase_if(traits, [&](const WeaponTrait& trait) { return trait.code == code; });
}

} // namespace

void WeaponRef::Init(const std::map<std::string, std::string>& attributes)
{
    code = Attribute(attributes, "code");
    arc = Attribute(attributes, "arc");
    rounds = StrToIntDef(Attribute(attributes, "ammo"), 0);
    // SetReloads runs before the trait text, so an "R" in "traits" is not added a second time; a
    // repeat inside the text is skipped as well. Init adds to any traits already held and does not
    // clear them.
    SetReloads(Attribute(attributes, "reloads") == "true");
    ForEachTraitCode(Attribute(attributes, "traits"), [this](const std::string& traitCode) {
        if (!HasTrait(traits, traitCode))
            traits.emplace_back(traitCode);
    });
    // The override changes only when "acc" is present, and a value that cannot be read sets
    // kNoAccuracyOverride.
    auto acc = attributes.find("acc");
    if (acc != attributes.end())
        accuracyOverride = StrToIntDef(acc->second, kNoAccuracyOverride);
}

void WeaponRef::AddTraits(const std::string& text)
{
    // Unlike Init, this keeps duplicate traits.
    ForEachTraitCode(text, [this](const std::string& traitCode) { traits.emplace_back(traitCode); });
}

void WeaponRef::SetReloads(bool reloads)
{
    if (!reloads) {
        if (!traits.empty())
            RemoveTraits(traits, kReloadTrait);
        return;
    }
    if (!HasTrait(traits, kReloadTrait))
        traits.emplace_back().code = kReloadTrait;
}

void WeaponRef::RemoveTrait(const std::string& traitCode)
{
    RemoveTraits(traits, traitCode);
}

std::string WeaponRef::GetTraitsText() const
{
    std::string text;
    WeaponTrait::AppendTexts(text, traits);
    return text;
}

std::string WeaponRef::GetAccuracyText() const
{
    return (accuracyOverride > 0 ? "+" : "") + std::to_string(accuracyOverride);
}

std::string WeaponRef::AsString() const
{
    return GetWeapon().AsString(this);
}

const Weapon& WeaponRef::GetWeapon() const
{
    static const Weapon kNoWeapon;
    // A null pointer yields one shared static default, so callers always get a reference.
    return weapon ? *weapon : kNoWeapon;
}

Weapon& WeaponRef::MutableWeapon()
{
    // A weapon held by any other mount or catalogue is copied first, so the change stays here.
    if (!madeWeapon || weapon.use_count() > 1) {
        weapon = std::make_shared<Weapon>(GetWeapon());
        madeWeapon = true;
    }
    // This mount made the object as a changeable Weapon and is its only holder.
    return const_cast<Weapon&>(*weapon);
}

void WeaponRef::SetWeapon(Weapon value)
{
    // The new object is fresh and not yet shared, so MutableWeapon can change it in place until
    // the mount is copied.
    weapon = std::make_shared<Weapon>(std::move(value));
    madeWeapon = true;
}

void WeaponRef::SetWeapon(std::shared_ptr<const Weapon> shared)
{
    weapon = std::move(shared);
    madeWeapon = false;
}

bool WeaponRef::operator==(const WeaponRef& other) const
{
    // The same pointer settles it at once; otherwise the weapons are compared by value, and
    // madeWeapon plays no part.
    return code == other.code && arc == other.arc && traits == other.traits && rounds == other.rounds &&
           accuracyOverride == other.accuracyOverride &&
           (weapon == other.weapon || GetWeapon() == other.GetWeapon());
}
