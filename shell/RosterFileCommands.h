#pragma once

#include "model/Roster.h"

#include <QString>
#include <QStringList>
#include <optional>

class GameData;

// Roster files and links for the main window's commands: the library reads and writes them; these hold
// the busy cursor only while the work runs and tell the player what failed, with the library's reason.
class RosterFileCommands {
public:
    // A roster that was read, with what the game data no longer holds (shown once it is on screen).
    struct Opened {
        Roster roster;
        QStringList warnings;
    };

    explicit RosterFileCommands(GameData& data);

    // A roster file, read as a file even when its path holds "roster$"; nothing after "Open failed".
    std::optional<Opened> openFile(const QString& path);
    // A link, or a roster file when the text names one; nothing after "Unable to open file ".
    std::optional<Opened> openText(const QString& text);
    // Writes the roster; false after "Save failed".
    bool save(const Roster& roster, const QString& path);
    // The Save As dialog, proposing the roster's name beside its file (else in the documents folder), and
    // the overwrite question; empty when the player did not go on.
    static QString askSaveAsPath(const Roster& roster, const QString& currentFile);

    static const QString openFilter;

private:
    std::optional<Opened> open(const QString& source, bool asLink);

    GameData& gameData;
};
