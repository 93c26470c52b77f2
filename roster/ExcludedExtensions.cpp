/*
 * Marks by id each extension that some ticked extension excludes. Ticked extensions are taken in
 * list order, and one already excluded by an earlier one adds no exclusions of its own. Positions
 * past the end of ticked count as unticked.
 */
#include "roster/ExcludedExtensions.h"

#include <set>
#include <string>

std::vector<bool> ExcludedExtensions(const std::vector<Extension>& extensions,
                                     const std::vector<bool>& ticked)
{
    std::set<std::string> excludedIds;
    for (std::size_t index = 0; index < extensions.size() && index < ticked.size(); ++index) {
        if (ticked[index] && excludedIds.count(extensions[index].id) == 0) {
            excludedIds.merge(extensions[index].GetExcludedIds());
        }
    }
    std::vector<bool> excluded(extensions.size(), false);
    for (std::size_t index = 0; index < extensions.size(); ++index) {
        excluded[index] = excludedIds.count(extensions[index].id) > 0;
    }
    return excluded;
}
