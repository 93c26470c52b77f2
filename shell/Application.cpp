#include "shell/Application.h"

#include <QApplication>
#include <QMainWindow>

int runVornhald(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornhald"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vornhald"));
    window.show();
    return QApplication::exec();
}
