#include "model/Option.h"

namespace {

const std::string& Attribute(const std::map<std::string, std::string>& attributes, const char* name)
{
    static const std::string empty;
    const auto found = attributes.find(name);
    return found != attributes.end() ? found->second : empty;
}

} // namespace

bool Option::operator==(const Option& other) const
{
    return text == other.text && veteran == other.veteran && tv == other.tv && fmtv == other.fmtv &&
           scope == other.scope && operations.size() == other.operations.size() &&
           conditions.size() == other.conditions.size() && groupLimits == other.groupLimits &&
           localLimits == other.localLimits;
}

bool Option::IsVeteranOption() const
{
    return veteran || (groupLimits != nullptr && groupLimits->veteran);
}

bool Option::ForbidsFurtherOptions() const
{
    for (const Operation& operation : operations) {
        if (operation.type == "forbid" && Attribute(operation.attributes, "type") == "furtherOptions") {
            return true;
        }
    }
    return false;
}

bool Option::Forbids(const Option* other) const
{
    if (other == nullptr) {
        return false;
    }
    for (const Operation& operation : operations) {
        if (operation.type != "forbid") {
            continue;
        }
        // A forbid of card swaps decides alone, whatever else the operation holds.
        if (Attribute(operation.attributes, "swaps") == "true") {
            return other->AddsDatacard();
        }
        for (const Target& target : operation.targets) {
            if (target.kind != "option") {
                continue;
            }
            if (Attribute(target.attributes, "text") == other->text) {
                return true;
            }
            if (Attribute(target.attributes, "veteran") == "true" && other->veteran) {
                return true;
            }
            if (Attribute(target.attributes, "type") == "non-skill") {
                return !other->ModifiesSkill("skill");
            }
        }
    }
    return false;
}

bool Option::ModifiesSkill(const std::string& kind) const
{
    if (kind != "skill") {
        return false;
    }
    for (const Operation& operation : operations) {
        if (operation.type != "add" && operation.type != "modify") {
            continue;
        }
        for (const Target& target : operation.targets) {
            if (target.kind == "skill") {
                return true;
            }
        }
    }
    return false;
}

int Option::GetApplyOrder() const
{
    for (const Operation& operation : operations) {
        if (operation.type != "add") {
            continue;
        }
        for (const Target& target : operation.targets) {
            if (target.kind == "scope" && Attribute(target.attributes, "name") == "leader") {
                return 0;
            }
        }
    }
    return AddsDatacard() ? 1 : 2;
}
