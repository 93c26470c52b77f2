/*
 * Keeps one translator and the folders and export settings taken from the preferences: apply
 * updates them and reads the data set again only when its folder changed, and loadReportText turns
 * the translator's load report into the text shown to the player.
 */
#include "shell/GameData.h"

#include "document/QtText.h"
#include "model/TAutoHourglass.h"
#include "shell/Preferences.h"

#include <QStringList>

GameData::GameData(const QString& programCaption) : caption(programCaption), translator(std::string()) {}

bool GameData::apply(const Preferences& preferences)
{
    folder = toModelPath(preferences.xmlDir());
    pictureFolders = preferences.imageFolders();
    environment = preferences.exportEnvironment(caption);
    translator.SetImageFolders(pictureFolders);
    // Pictures and export settings are taken every time; an empty folder, or the one already
    // loaded, keeps the data read before and returns false.
    if (folder.empty() || translator.GetDataPath() == folder)
        return false;
    TAutoHourglass busy;
    translator.SetDataPath(folder);
    return true;
}

QString GameData::generalPictureFolder() const
{
    return fromModelPath(pictureFolders.GetImageDir(VHImageFolders::kGeneral, std::string()));
}

QString GameData::loadReportText() const
{
    const VHLoadReport& report = translator.GetLoadReport();
    if (report.Empty())
        return QString();
    QStringList lines;
    for (const std::string& message : report.Messages())
        lines << fromModelText(message);
    // When the report holds more entries than messages, its full text follows the messages,
    // trimmed.
    if (report.Size() > report.Messages().size())
        lines << fromModelText(report.ToText()).trimmed();
    return lines.join(QLatin1Char('\n'));
}
