/*
 * Reads a card's weapon mounts from the children of a weapons element. Each `weapon` child becomes
 * one WeaponRef appended to the card, with its attributes copied and its code looked up in the
 * catalogue's weapon index; any other child is reported and skipped.
 */
#include "data/CardCatalog.h"
#include "data/CardCatalogCardReader.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"

#include <cstring>

void CardCatalog::CardReader::ReadWeaponRefs(Datacard& card, pugi::xml_node weapons)
{
    // The elements are listed first, so that the mounts go into a vector made large enough once.
    ChildElements(weapons, weaponRefNodes);
    // Adds to the mounts the card already holds rather than replacing them.
    card.weapons.reserve(card.weapons.size() + weaponRefNodes.size());
    for (const pugi::xml_node child : weaponRefNodes) {
        const char* name = child.name();
        if (std::strcmp(name, "weapon") != 0) {
            if (debug)
                Debug(std::string("  Invalid weapon node name: ") + name);
            Report(name, "not a weapon element; skipped");
            continue;
        }
        // The mount is made in place and then filled, so a mount whose weapon is not found is
        // still kept.
        ReadWeaponRef(child, card.weapons.emplace_back());
    }
}

void CardCatalog::CardReader::ReadWeaponRef(pugi::xml_node weapon, WeaponRef& mount)
{
    static const char* const kAttributes[] = {"name", "arc", "rounds", "reloads", "acc", "trait", "traits"};
    const char* attributes[std::size(kAttributes)];
    AttributeValues(weapon, kAttributes, attributes);
    mount.code.assign(attributes[0]);
    mount.arc.assign(attributes[1]);
    mount.rounds = StrToIntDef(attributes[2], 0);
    mount.SetReloads(std::strcmp(attributes[3], "true") == 0);
    // A missing or non-numeric acc leaves the kNoAccuracyOverride sentinel, not 0.
    mount.accuracyOverride = StrToIntDef(attributes[4], WeaponRef::kNoAccuracyOverride);
    for (const char* traits : {attributes[5], attributes[6]}) {
        if (*traits != '\0')
            mount.AddTraits(traits);
    }
    if (const std::shared_ptr<const Weapon>* found = catalog.FindWeapon(mount.code)) {
        mount.SetWeapon(*found);
    } else {
        if (debug)
            Debug("  CANNOT FIND Weapon " + LowerCase(mount.code));
        Report("weapon " + mount.code, "no such weapon in weapons.xml");
    }
}
