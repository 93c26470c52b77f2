#include "model/Operation.h"
#include "model/Option.h"

// The effects of the verbs on units, sections and groups belong to the option rules, which replace this
// file; until they are in, an operation applied anywhere changes nothing.
bool Operation::Apply(Unit* unit, CombatGroup* group, Option* option, Roster* roster) const
{
    if (group == nullptr || option == nullptr || roster == nullptr) {
        return false;
    }
    if (option->scope != "group" && unit == nullptr) {
        return false;
    }
    return false;
}
