#pragma once

#include "data/VHImageFolders.h"
#include "files/VHExportEnvironment.h"

#include <QString>

class QSettings;

// The user's preferences for the whole run, and the folders of the data root they lead to. They live in
// an INI store (organisation "Vornhald", application "1.0", group "Preferences"); bools are written as
// "1" and "0" and read as integers (non-zero is true), a missing or unreadable value gives the default.
class Preferences {
public:
    // The ImageSettings values; any other value means no unit pictures, as NoImages.
    enum ImageSetting { LineArtFirst = 0, PhotosFirst = 1, LineArtOnly = 2, PhotosOnly = 3, NoImages = 4 };
    // The unit picture size of the exports, in pixels.
    static constexpr int defaultPhotoSize = 48;
    static constexpr int minimumPhotoSize = 16;
    static constexpr int maximumPhotoSize = 512;

    Preferences();

    // The application's store. The caller owns it.
    static QSettings* openSettings();

    // Reads every preference with its default. UseCustomXmlDir and ShowUnavailableOptions are not read:
    // they are false for every run.
    void load(QSettings& settings);
    // Writes all twelve values; false when the store could not be written.
    bool save(QSettings& settings) const;
    // The same on the application's store.
    void load();
    bool save() const;

    bool useCustomXmlDir() const { return customXmlDirUsed; }
    QString customXmlDir() const { return customXmlDirText; }
    QString javaExeLocation() const { return javaExeLocationText; }
    int photoSize() const { return photoSizePixels; }
    int imageSettings() const { return imageSetting; }
    bool moveOptionsLeft() const { return optionsLeft; }
    bool showUnavailableOptions() const { return unavailableOptionsShown; }
    bool showOptionCode() const { return optionCodeShown; }
    bool showApe() const { return apeShown; }
    bool showAbout() const { return aboutShown; }
    bool useKB5() const { return kb5Used; }
    bool showSettings() const { return settingsShown; }

    void setJavaExeLocation(const QString& location) { javaExeLocationText = location; }
    // Kept within minimumPhotoSize and maximumPhotoSize.
    void setPhotoSize(int pixels);
    void setImageSettings(int setting) { imageSetting = setting; }
    void setMoveOptionsLeft(bool left) { optionsLeft = left; }
    void setShowOptionCode(bool shown) { optionCodeShown = shown; }
    void setShowApe(bool shown) { apeShown = shown; }
    void setShowAbout(bool shown) { aboutShown = shown; }
    void setUseKB5(bool used) { kb5Used = used; }
    void setShowSettings(bool shown) { settingsShown = shown; }

    // The folders. Each is empty or ends with "/"; all are empty without a data root.
    void setDataRoot(const QString& folder);
    QString dataRoot() const { return root; }
    // The game data: "xml_kb5/" of the data root when UseKB5 is set, else "xml/".
    QString xmlDir() const;
    // The HTML export's style sheets: "exported_rosters/".
    QString exportDir() const;
    // The picture root "images/", with "units/" (photos) and "units_la/" (line-art) below it.
    QString imageRoot() const;
    // The PDF stamper's templates: "templates/".
    QString templatesDir() const;
    // The picture folders as the ImageSettings preference chooses them.
    VHImageFolders imageFolders() const;

    // The PDF stamper program, found by the application beside the program.
    void setStamperProgram(const QString& program) { stamperProgramPath = program; }
    QString stamperProgram() const { return stamperProgramPath; }
    // What the exports need: the window caption, the photo size, UseKB5 and the folders.
    VHExportEnvironment exportEnvironment(const QString& caption) const;

private:
    bool customXmlDirUsed = false;
    QString customXmlDirText;
    QString javaExeLocationText;
    int photoSizePixels = defaultPhotoSize;
    int imageSetting = LineArtFirst;
    bool optionsLeft = false;
    bool unavailableOptionsShown = false;
    bool optionCodeShown = false;
    bool apeShown = false;
    bool aboutShown = true;
    bool kb5Used = false;
    bool settingsShown = true;

    QString root;
    QString stamperProgramPath;
};
