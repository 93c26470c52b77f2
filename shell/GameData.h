#pragma once

#include "data/VHImageFolders.h"
#include "data/VHXMLTranslator.h"
#include "files/VHExportEnvironment.h"

#include <QString>
#include <string>

class Preferences;

// The game data of the run, made once at start-up: the one data reader, the folders the preferences lead
// to (the data set, the pictures, the style sheets and templates of the exports) and what the exports
// need. Applying the preferences reads the data set anew when its folder changed; what that load skipped
// is its report, which the main window shows once. The main window, the dialogs and the commands take it.
class GameData {
public:
    // The caption is the program's, which the exports and forum texts name as their maker. Nothing is
    // read before the preferences are applied.
    explicit GameData(const QString& caption);
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Takes the folders and export settings of the preferences. True when it read the data set anew
    // (its folder changed), which it does under the busy cursor.
    bool apply(const Preferences& preferences);

    VHXMLTranslator& reader() { return translator; }
    const VHXMLTranslator& reader() const { return translator; }
    // Whether the program found a data set: without one no roster can be read.
    bool hasDataSet() const { return !folder.empty(); }
    // The data folder in the form the library takes ("xml/" or "xml_kb5/" of the data root); empty
    // without a data set.
    const std::string& dataFolder() const { return folder; }
    const VHImageFolders& imageFolders() const { return pictureFolders; }
    // The folder of the army, faction and field-guide pictures; empty without pictures.
    QString generalPictureFolder() const;
    const VHExportEnvironment& exportEnvironment() const { return environment; }
    // What the last load of the data set skipped, once: the messages the player is told of at once, then
    // every entry. Empty when it skipped nothing.
    QString loadReportText() const;

private:
    QString caption;
    VHXMLTranslator translator;
    std::string folder;
    VHImageFolders pictureFolders;
    VHExportEnvironment environment;
};
