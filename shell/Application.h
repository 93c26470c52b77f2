#pragma once

#include <QApplication>
#include <QIcon>
#include <QString>

// The Qt application object of Vornhald. An exception that leaves an event handler stops here: it is
// shown with the standard exception display and the event loop goes on. A paste with nothing to paste
// is kept from every text field (PasteGuard).
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The standard exception display: one message box with the exception's text.
    static void showException(const char* what);

    // The program's own icon, drawn from the same picture as the desktop entry's.
    static QIcon programIcon();
};

// Starts the program: finds the data root, creates the main window, opens the command-line argument
// and runs the event loop. Returns the exit code.
//
//   vornhald [--data-dir DIR] [ROSTER-FILE | 'vornhald://roster$...']
//
// With VORNHALD_EXIT_AFTER_START set, the program writes the caption of every roster tab to standard
// output ("tab: " + caption, one line each) once the start-up has finished, and quits: the install test
// uses it to see that an installed program starts and opens a roster.
int runVornhald(int argc, char* argv[]);
