/*
 * Answers three questions from an option's own operations and TVs: whether its "add" operations
 * swap the unit's card, which card they name, and which TV counts.
 */
#include "model/Option.h"

namespace {

bool IsCardKind(const std::string& kind)
{
    return kind == "datacard" || kind == "variant";
}

} // namespace

bool Option::AddsDatacard() const
{
    for (const Operation& operation : operations) {
        if (operation.type != "add") {
            continue;
        }
        for (const Target& target : operation.targets) {
            if (IsCardKind(target.kind)) {
                return true;
            }
        }
    }
    return false;
}

std::string Option::GetAddedDatacardName() const
{
    for (const Operation& operation : operations) {
        if (operation.type != "add") {
            continue;
        }
        for (const Target& target : operation.targets) {
            if (target.kind != "datacard") {
                continue;
            }
            auto name = target.attributes.find("name");
            // A first datacard target without a "name" ends the search with the empty text; later
            // datacard targets are not read.
            return name != target.attributes.end() ? name->second : std::string();
        }
    }
    return {};
}

int Option::GetTV() const
{
    // Only -99 means unset, so an fmtv of 0 replaces tv.
    return fmtv != -99 ? fmtv : tv;
}
