#pragma once

#include <string>

class CombatGroup;
class Unit;

// A unit followed across changes of its group's units. A "unit" addition inserts into the group's vector
// and so may move every unit in memory: a member of the group is held by its id and found again on each
// use. A unit outside the group (the data reader applies unit definitions to the unit it is still reading,
// with a scratch group) never moves and is used as it is.
class UnitHandle {
public:
    UnitHandle(CombatGroup& group, Unit* unit);

    // The unit where it is now; null once a member has left the group.
    Unit* Find() const;
    const std::string& Id() const { return id; }

private:
    CombatGroup& group;
    std::string id;
    Unit* outside;
};
