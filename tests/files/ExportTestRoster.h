/*
 * Builds one fixed roster and weapon catalogue in memory for the export tests, so PDF and forum
 * output can be checked without game data on disk. The static helpers each make one model object
 * (weapon, mount, option, card swap, datacard, unit), and the forum tests also use them alone. The
 * constructor calls Build, which fills the catalogue first and then assembles the two combat
 * groups from cards that mount those same weapons.
 */
#pragma once

#include "GameDataBuilders.h"
#include "MemoryCatalog.h"
#include "model/CombatGroup.h"
#include "model/Option.h"
#include "model/Roster.h"
#include "model/Unit.h"
#include "model/Weapon.h"
#include "model/WeaponRef.h"

#include <string>
#include <vector>

// A small roster built in memory for the export tests: two combat groups, a leader in the army command
// group, a unit with a card swap, options with positive, zero and negative TVs, and the weapons of the
// cards in a catalogue.
class ExportTestWorld {
public:
    MemoryCatalog catalog;
    Roster roster;

    ExportTestWorld() { Build(); }

    // Every weapon gets the same three range bands, 6, 12 and 24, so only accuracy, damage,
    // strength use and rate of fire tell weapons apart.
    static Weapon MakeWeapon(const std::string& code, const std::string& longName, int accuracy, int damage,
                             bool strengthBased, int rateOfFire)
    {
        Weapon weapon;
        weapon.name = code;
        weapon.longName = longName;
        weapon.accuracy = accuracy;
        weapon.ranges = {{"Optimal", "6"}, {"SubOptimal", "12"}, {"Extreme", "24"}};
        weapon.damage = damage;
        weapon.strengthBased = strengthBased;
        weapon.rateOfFire = rateOfFire;
        return weapon;
    }

    // The mount's code is the weapon's name, and SetWeapon attaches the weapon itself as well, so
    // a mount carries both its code and its weapon.
    static WeaponRef Mount(const Weapon& weapon, const std::string& arc, int rounds)
    {
        WeaponRef mount;
        mount.code = weapon.name;
        mount.arc = arc;
        mount.rounds = rounds;
        mount.SetWeapon(weapon);
        return mount;
    }

    static Option MakeOption(const std::string& text, int tv)
    {
        Option option;
        option.text = text;
        option.tv = tv;
        return option;
    }

    // An option that swaps the unit's card for the named one.
    static Option MakeSwap(const std::string& text, const std::string& card, int tv)
    {
        Option option = MakeOption(text, tv);
        // The swap is a single "add" operation aimed at a datacard target whose name attribute is
        // the new card.
        option.operations.push_back(MakeOperation("add", {MakeTarget("datacard", {{"name", card}})}));
        return option;
    }

    // Each character of track becomes one damage stat, and at most five are used. For example,
    // "SLH" sets damage1 "S", damage2 "L" and damage3 "H", leaving damage4 and damage5 unset. The
    // other stats are the same on every card.
    static Datacard MakeCard(const std::string& name, const std::string& armor, const std::string& track)
    {
        Datacard card;
        card.SetName(name);
        card.cardName = name;
        card.SetStat("armor", armor);
        const std::string keys[] = {"damage1", "damage2", "damage3", "damage4", "damage5"};
        // Characters past the fifth are ignored, since only five damage keys exist.
        for (std::size_t index = 0; index < track.size() && index < 5; ++index)
            card.SetStat(keys[index], std::string(1, track[index]));
        card.SetStat("detect", "8");
        card.SetStat("sensors", "12");
        card.SetStat("comm", "2");
        card.SetStat("autoComm", "1");
        card.SetStat("actions", "2");
        card.SetStat("movement1Type", "W");
        card.SetStat("movement1Top", "6");
        return card;
    }

    // Both the shown and the defined card name start as the card's own name; Build changes the
    // shown one for the swapped rider.
    static Unit MakeUnit(const Datacard& card, int tv, int att, int def, int ew, int ld)
    {
        Unit unit;
        unit.datacardName = card.cardName;
        unit.definedDatacardName = card.cardName;
        unit.datacard = card;
        unit.tv = tv;
        unit.skills = {{"att", att}, {"def", def}, {"ew", ew}, {"ld", ld}};
        return unit;
    }

private:
    // The weapons go into the catalogue first; the cards below copy them into their mounts, so the
    // two match.
    void Build()
    {
        const Weapon rifle = MakeWeapon("LR", "Long Rifle", 1, 4, false, 2);
        const Weapon lance = MakeWeapon("Lance", "Shock Lance", -1, 3, true, 0);
        const Weapon mortar = MakeWeapon("HM", "Heavy Mortar", 0, 8, false, 1);
        const Weapon physical = MakeWeapon("Physical", "Physical attack", 0, 0, true, 0);
        // Catalogue keys are lower-cased names, for example "lr" for the rifle and "hm" for the
        // mortar.
        for (const Weapon& weapon : {rifle, lance, mortar, physical})
            catalog.weapons[LowerCase(weapon.name)] = weapon;

        roster.name = "Iron Vanguard";
        roster.fieldGuide.name = "Concord Field Guide";
        roster.fieldGuide.code = "AC";
        roster.fieldGuide.faction = "Ashen Concord";
        roster.fieldGuide.ruleset = "Standard";
        roster.tags = {"Mercenary"};
        roster.extensions = {"Night Ops"};
        roster.description = "Hold the ridge.";
        roster.pl = 2;
        roster.tvLimit = 750;

        // The army command group: a leader with a rifle and a better accuracy on its mount, and a rider that
        // swapped its card and took three more options.
        CombatGroup command;
        command.currentDef.name = "Strike Cadre";
        command.currentDef.tv = 10;
        command.type = "Core";
        command.armyCommandGroup = true;
        command.veteran = true;
        command.groupOptions.push_back(MakeOption("Forward Observer", 5));

        Datacard captainCard = MakeCard("Reeve Captain", "6", "SLH");
        captainCard.SetStat("image", "Reeve Captain.jpg");
        WeaponRef captainRifle = Mount(rifle, "F", 0);
        // The leader's rifle mount overrides the weapon's accuracy of 1 with 2.
        captainRifle.accuracyOverride = 2;
        // The physical mount comes first, so weapons[1] is the rifle; the forum test that renames
        // the rifle relies on that index.
        captainCard.weapons = {Mount(physical, "", 0), captainRifle};
        captainCard.perks = {MakePerk("CMD", "Commander", "CMD", Perk::kPerk),
                             MakePerk("SLW", "Slow", "SLW", Perk::kFlaw)};
        Unit captain = MakeUnit(captainCard, 40, 5, 4, 3, 7);
        captain.leader = true;
        captain.number = "1";
        captain.options.push_back(MakeOption("Rocket Pack", 10));
        command.units.push_back(captain);

        Datacard riderCard = MakeCard("Hedge Rider Lancer", "4", "SL");
        riderCard.SetStat("image", "Hedge Rider.jpg");
        riderCard.weapons = {Mount(lance, "F", 0), Mount(rifle, "T", 3)};
        riderCard.perks = {MakePerk("FST", "Fast", "FST", Perk::kPerk)};
        Unit rider = MakeUnit(riderCard, 25, 4, 5, 2, 0);
        // The unit keeps "Hedge Rider" as its card name while its datacard and defined card name
        // are "Hedge Rider Lancer", as the swap option would leave them.
        rider.datacardName = "Hedge Rider";
        rider.customName = "Red Two";
        rider.number = "2";
        // The TVs 5, 0 and -3 give the positive, zero and negative cases.
        rider.options = {MakeSwap("Lancer Kit", "Hedge Rider Lancer", 5), MakeOption("Camo Netting", 0),
                         MakeOption("Worn Gear", -3)};
        command.units.push_back(rider);
        roster.combatGroups.push_back(command);

        // A support group without options; its second unit carries its own army-commander flag and no weapon
        // but its physical attack.
        CombatGroup support;
        support.currentDef.name = "Fire Support Cadre";
        // The support group has a group TV of 0 and no group options.
        support.currentDef.tv = 0;
        support.type = "Support";
        // The battery card has no image stat and no perks, unlike the command group's cards.
        Datacard batteryCard = MakeCard("Aurel Battery", "8", "SSLH");
        batteryCard.weapons = {Mount(mortar, "F", 0), Mount(rifle, "F", 0)};
        Unit battery = MakeUnit(batteryCard, 60, 3, 3, 4, 0);
        support.units.push_back(battery);
        Datacard tractorCard = MakeCard("Kiln Tractor", "5", "SL");
        tractorCard.weapons = {Mount(physical, "", 0)};
        Unit tractor = MakeUnit(tractorCard, 20, 2, 2, 2, 3);
        // The army-commander flag sits on a unit outside the army command group.
        tractor.armycommander = true;
        support.units.push_back(tractor);
        roster.combatGroups.push_back(support);
    }
};
