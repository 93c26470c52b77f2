#pragma once

#include <QCursor>
#include <vector>

// Sets every override cursor aside while it lives and puts them back in order afterwards, so that a
// box waiting for the user never shows the busy cursor of the work that asked.
class BusyCursorPause {
public:
    BusyCursorPause();
    ~BusyCursorPause();
    BusyCursorPause(const BusyCursorPause&) = delete;
    BusyCursorPause& operator=(const BusyCursorPause&) = delete;

private:
    std::vector<QCursor> pausedCursors;
};
