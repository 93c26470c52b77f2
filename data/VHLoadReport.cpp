#include "data/VHLoadReport.h"

void VHLoadReport::Add(const std::string& file, const std::string& element, const std::string& reason)
{
    entries.push_back({file, element, reason});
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
