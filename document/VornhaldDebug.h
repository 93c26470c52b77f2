#pragma once

#include <QLoggingCategory>

// The program's debug output, the logging category "vornhald.debug": the library's lines (through the
// platform) and the views' own. It is off unless the program or a logging rule switches it on.
Q_DECLARE_LOGGING_CATEGORY(vornhaldDebug)
