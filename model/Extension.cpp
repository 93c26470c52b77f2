/*
 * Turns the comma-separated exclude_ids text into a set of trimmed ids, dropping empty pieces and
 * the extension's own id.
 */
#include "model/Extension.h"

#include "model/VHHelpers.h"
#include "model/VHText.h"

std::set<std::string> Extension::GetExcludedIds() const
{
    std::set<std::string> excluded;
    for (const std::string& piece : SplitString(exclude_ids, ",")) {
        std::string excludedId = Trim(piece);
        if (!excludedId.empty() && excludedId != id)
            excluded.insert(std::move(excludedId));
    }
    return excluded;
}
