/*
 * Keeps entries in the order they were added. The message views and the text form read that list
 * without changing it, and Append moves another report's entries onto its end.
 */
#include "data/VHLoadReport.h"

#include <iterator>

void VHLoadReport::Add(const std::string& file, const std::string& element, const std::string& reason,
                       const std::string& message)
{
    entries.push_back({file, element, reason, message});
}

std::vector<std::string> VHLoadReport::Messages() const
{
    return MessagesSince(0);
}

// Entries without a message are skipped, so the result can be shorter than Size() minus
// entryCount. A count at or past Size() gives none.
std::vector<std::string> VHLoadReport::MessagesSince(std::size_t entryCount) const
{
    std::vector<std::string> messages;
    for (std::size_t index = entryCount; index < entries.size(); ++index) {
        if (!entries[index].message.empty())
            messages.push_back(entries[index].message);
    }
    return messages;
}

void VHLoadReport::Append(VHLoadReport&& other)
{
    entries.insert(entries.end(), std::make_move_iterator(other.entries.begin()),
                   std::make_move_iterator(other.entries.end()));
    // Moved-from strings are left unspecified, so other is cleared to leave it an empty report.
    other.entries.clear();
}

std::string VHLoadReport::ToText() const
{
    std::string text;
    for (const VHLoadEntry& entry : entries) {
        text += entry.file;
        if (!entry.element.empty())
            text += ": " + entry.element;
        // Example: file "a.xml", empty element and reason "bad" give "a.xml: bad\n".
        text += ": " + entry.reason + "\n";
    }
    return text;
}
