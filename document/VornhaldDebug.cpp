/*
 * Defines the program's logging category, showing only warnings and above by default.
 */
#include "document/VornhaldDebug.h"

Q_LOGGING_CATEGORY(vornhaldDebug, "vornhald.debug", QtWarningMsg)
