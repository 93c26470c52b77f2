#pragma once

#include "shell/CatalogueTable.h"

#include <map>
#include <string>

class Datacard;
class Perk;
class Weapon;

// The three tables of the data-file browser, built from the reader's catalogue copies. Rows follow the
// catalogue's key order.
namespace CatalogueTables {

// "Name", "Type", then one column per stat key that any card has (byte order), with the card's value or
// the empty text.
CatalogueTable datacards(const std::map<std::string, Datacard>& catalogue);
// Name, long name, the one-line text, type, accuracy, the three range bands, damage, rate of fire, traits.
CatalogueTable weapons(const std::map<std::string, Weapon>& catalogue);
// One row per perk, although the catalogue enters each under its code, short name and name; a perk keeps
// the place of the first key it is entered under.
CatalogueTable perks(const std::map<std::string, Perk>& catalogue);

} // namespace CatalogueTables
