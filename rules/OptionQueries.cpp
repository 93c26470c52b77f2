/*
 * Answers questions about one option from its own data: equality, whether it is a veteran option,
 * what it forbids, whether it changes a skill, and where it goes in the order options are applied.
 * Each answer comes from scanning the option's operations and their targets, matched by their type
 * and kind strings.
 */
#include "model/Option.h"

bool Option::operator==(const Option& other) const
{
    // Operations and conditions are compared only by count, and the two limit families by pointer
    // identity.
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
        if (operation.type == "forbid" && operation.GetAttribute("type") == "furtherOptions") {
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
        if (operation.GetAttribute("swaps") == "true") {
            return other->AddsDatacard();
        }
        for (const Target& target : operation.targets) {
            if (target.kind != "option") {
                continue;
            }
            // The first option target that names the other option's text, or marks veteran when
            // the other option is veteran, or is non-skill decides. A non-skill target returns
            // even when its answer is false, which ends the scan.
            if (target.GetAttribute("text") == other->text) {
                return true;
            }
            if (target.GetAttribute("veteran") == "true" && other->veteran) {
                return true;
            }
            if (target.GetAttribute("type") == "non-skill") {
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
            // An addition of the leader role comes first (0), then card exchanges (1), then
            // everything else (2).
            if (target.kind == "scope" && target.GetAttribute("name") == "leader") {
                return 0;
            }
        }
    }
    return AddsDatacard() ? 1 : 2;
}
