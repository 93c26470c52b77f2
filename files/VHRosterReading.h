#pragma once

#include "files/VHRosterLoadResult.h"

#include <cstddef>
#include <functional>
#include <string>

class FieldGuide;
class Roster;

// What the roster file reader and the roster link reader share: the test for a roster file and the
// guard around a read, so that a failed read leaves the caller's roster as it was.
class VHRosterReading {
public:
    // The longest path the system opens: PATH_MAX of Linux (4096) less the terminating NUL.
    static constexpr std::size_t kMaxPathBytes = 4095;

    // True for an existing regular file; the empty text, a text holding a NUL byte and a text longer than
    // kMaxPathBytes name none.
    static bool IsRegularFile(const std::string& path);

    // A tag of nothing but blanks and line breaks (or of nothing at all): the readers refuse it, since
    // it would come back as another tag, or none, and may change the group definitions.
    static bool IsBlankTag(const std::string& tag);
    // The bytes of the tag once a roster file holds it (a byte that is not UTF-8 takes three there). The
    // readers bound these, so that a roster read from a file or a link saves to a file that reads again.
    static std::size_t TagBytesInFile(const std::string& tag);

    // Lets read fill a new roster and moves that into *roster only when the result is ok. No roster, an
    // exception or anything else thrown fails with a message naming the source ("the roster file ...").
    static VHRosterLoadResult ReadInto(Roster* roster, const std::string& source,
                                       const std::function<VHRosterLoadResult(Roster&)>& read);
};
