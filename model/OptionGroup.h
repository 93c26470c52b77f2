#pragma once

#include <map>
#include <string>

// The limits shared by a family of options: those of one `optiongroup` element, or those written on a
// single option element. Options hold it through a shared pointer, so every copy of an option counts
// against the same family (the rules add up the places taken per `id`).
class OptionGroup {
public:
    // Draws a fresh GUID text for `id`; everything else starts without limits.
    OptionGroup();

    // The element gave at least one limit attribute.
    bool hasLimits = false;
    // Most places that may be filled, each choice filling its option's `takesUp`; -1 means no limit.
    int maxCount = -1;
    // Replaces `maxCount` for a veteran combat group when not -1.
    int maxVeteranCount = -1;
    // Most places per unit.
    int maxPerUnit = -1;
    // The count limit is multiplied by the number of started blocks of this many points of the TV limit.
    int maxPerTV = -1;
    // As `maxPerTV` with full blocks; used only when `maxPerTV` is not set.
    int maxPerFullTV = -1;
    // Most places per priority level of the roster.
    int maxPerPL = -1;
    // Every option of the family counts as a veteran option.
    bool veteran = false;
    // Every attribute of the element as an integer (-1 when not one); the only carrier of "minCount" and
    // "minCountPerUnit".
    std::map<std::string, int> values;
    std::string id;
    std::string name;
    // All attributes in document order, "{name=value, name=value}", as the options panel shows them.
    std::string key;

    // The limit tests. Counts are places taken; takesUp is what the candidate would add. Arithmetic is
    // 64-bit, and a TV limit of 0 or below scales a TV-scaled limit to 0.

    // The per-group count limit (maxVeteranCount in a veteran group when set), scaled by the started
    // (maxPerTV) or full (maxPerFullTV) blocks of the TV limit: would count + takesUp pass it?
    bool ExceedsCount(int count, bool veteranGroup, int tvLimit, int takesUp) const;
    // The roster-wide count limit, which only TV-scaled limits set: would count + takesUp pass it?
    bool IsAtCount(int count, int tvLimit, int takesUp) const;
    // The roster-wide per-PL limit: would count + takesUp pass pl * maxPerPL?
    bool ExceedsPerPL(int count, int pl, int takesUp) const;
    // maxCount scaled by the TV limit as the count limits scale it.
    long long ScaledLimit(int limit, int tvLimit) const;
};
