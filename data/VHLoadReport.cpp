#include "data/VHLoadReport.h"

#include <iterator>

void VHLoadReport::Add(const std::string& file, const std::string& element, const std::string& reason)
{
    entries.push_back({file, element, reason});
}

void VHLoadReport::Append(VHLoadReport&& other)
{
    entries.insert(entries.end(), std::make_move_iterator(other.entries.begin()),
                   std::make_move_iterator(other.entries.end()));
    other.entries.clear();
}

std::string VHLoadReport::ToText() const
{
    std::string text;
    for (const VHLoadEntry& entry : entries) {
        text += entry.file;
        if (!entry.element.empty())
            text += ": " + entry.element;
        text += ": " + entry.reason + "\n";
    }
    return text;
}
