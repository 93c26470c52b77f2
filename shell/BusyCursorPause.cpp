/*
 * The constructor pops the whole override-cursor stack into pausedCursors, top first; the
 * destructor pushes them back in reverse, so the stack returns exactly as it was.
 */
#include "shell/BusyCursorPause.h"

#include <QApplication>

BusyCursorPause::BusyCursorPause()
{
    while (const QCursor* cursor = QApplication::overrideCursor()) {
        pausedCursors.push_back(*cursor);
        QApplication::restoreOverrideCursor();
    }
}

BusyCursorPause::~BusyCursorPause()
{
    for (auto cursor = pausedCursors.rbegin(); cursor != pausedCursors.rend(); ++cursor)
        QApplication::setOverrideCursor(*cursor);
}
