#pragma once

#include <QString>
#include <QStringList>

// The one folder that holds the game data set, the style sheets, the templates and the pictures, found
// once at start. The places are tried in this order: the --data-dir argument, VORNHALD_DATA_DIR, the
// share folder beside the installed program, the source tree's gamedata/ for a program run from its
// build tree, and the XDG data folders. A place counts only when it holds xml/rulesets.xml.
class DataRoot {
public:
    // What the search needs from the process, so that tests can give their own.
    struct Sources {
        QString argumentDir;
        QString environmentDir;
        QString programDir;
        QString sourceTreeDir;
        QStringList xdgDataDirs;
    };

    // The sources of this process: the given --data-dir value, the environment, the program's folder.
    static Sources processSources(const QString& argumentDir);
    static DataRoot find(const Sources& sources);

    bool found() const { return !rootPath.isEmpty(); }
    // The folder, without a trailing separator; empty when none was found.
    QString path() const { return rootPath; }
    // Every place tried, in order.
    QStringList searchedPlaces() const { return searched; }
    // The one message shown when no place holds the data set.
    QString notFoundMessage() const;
    // What the player is told at start: each folder given with --data-dir or VORNHALD_DATA_DIR that held
    // no data set, then where the data set was found instead, or notFoundMessage. Empty when the first
    // place asked for held it.
    QString startMessage() const;

private:
    QString rootPath;
    QStringList searched;
    // One line per given folder that was passed over.
    QStringList passedOver;
};
