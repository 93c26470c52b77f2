// Linked into every widget test program: as in the program, Qt's message boxes and dialogs are the
// application's prompts from the start, under the scripted ones a test installs.

#include "shell/QtPrompts.h"

#include <QCoreApplication>

namespace {

void installApplicationPrompts()
{
    QtPrompts::installForApplication();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installApplicationPrompts)
