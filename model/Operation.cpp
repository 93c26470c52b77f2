/*
 * Tells condition verbs from effect verbs by an exact, case-sensitive scan of a fixed list of
 * seven verb names.
 */
#include "model/Operation.h"

#include <array>
#include <string_view>

bool Operation::IsCondition() const
{
    static constexpr std::array<std::string_view, 7> conditionVerbs = {
        "forbid", "limit", "require", "requireOne", "remove", "removeOne", "add"};
    for (std::string_view verb : conditionVerbs) {
        if (type == verb) {
            return true;
        }
    }
    return false;
}
