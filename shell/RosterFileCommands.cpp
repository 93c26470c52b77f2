/*
 * Opens and saves roster files and links for the window's commands, handing the path to a
 * VHFileHandler built on the game data's folders and the shared data reader. Both open commands
 * funnel into open(), which checks for a data set, reads inside a busy scope, then tells the
 * player the reader's new load messages and any failure with the library's reason. A successful
 * open answers the roster plus its warnings for the caller to show later. askSaveAsPath only asks
 * and checks the path; save() writes it.
 */
#include "shell/RosterFileCommands.h"

#include "document/Prompts.h"
#include "document/QtText.h"
#include "files/VHFileHandler.h"
#include "model/TAutoHourglass.h"
#include "platform/VHPlatform.h"
#include "shell/GameData.h"

#include <QDir>
#include <QFileInfo>

const QString RosterFileCommands::openFilter = QStringLiteral("Vornhald Rosters (*.vhr);;Any file (*)");

namespace {

const QString saveFilter = QStringLiteral("Vornhald files (*.vhr);;All files (*)");

// The first line is the message the player knows; the reason the library gave follows it.
QString withReason(const QString& message, const std::string& reason)
{
    // An empty reason leaves the message on its own line; otherwise the reason goes on the next
    // line.
    return reason.empty() ? message : message + QLatin1Char('\n') + fromModelText(reason);
}

QStringList texts(const std::vector<std::string>& lines)
{
    QStringList result;
    for (const std::string& line : lines)
        result << fromModelText(line);
    return result;
}

} // namespace

RosterFileCommands::RosterFileCommands(GameData& data) : gameData(data) {}

std::optional<RosterFileCommands::Opened> RosterFileCommands::openFile(const QString& path)
{
    return open(path, false);
}

std::optional<RosterFileCommands::Opened> RosterFileCommands::openText(const QString& text)
{
    return open(text, true);
}

std::optional<RosterFileCommands::Opened> RosterFileCommands::open(const QString& source, bool asLink)
{
    // A link's message quotes the text the player gave, so they can see which one failed; a file
    // gets the plain message.
    const QString failure =
        asLink ? QStringLiteral("Unable to open file ") + excerpt(source) : QStringLiteral("Open failed");
    // Without a data set every roster fails on its rule set; the reader's own complaint would come first.
    if (!gameData.hasDataSet()) {
        prompts().information(failure +
                              QStringLiteral("\nNo game data set was found, so no roster can be read."));
        return std::nullopt;
    }
    Opened opened;
    VHRosterLoadResult result;
    VHXMLTranslator& reader = gameData.reader();
    // The load report keeps growing over the run, so its size now marks where this open's messages
    // start; only those are told below.
    const std::size_t reportBefore = reader.GetLoadReport().Size();
    {
        TAutoHourglass busy;
        VHFileHandler handler(gameData.dataFolder(), gameData.imageFolders());
        result = asLink ? handler.OpenRoster(&opened.roster, toModelPath(source), &reader)
                        : handler.LoadRoster(&opened.roster, toModelPath(source), &reader);
    }
    // What the data reader could not read on the way is told at once, as it always was.
    const QStringList readerMessages = texts(reader.GetLoadReport().MessagesSince(reportBefore));
    // These are told even when the open then fails, and before the failure message.
    if (!readerMessages.isEmpty())
        prompts().information(readerMessages.join(QLatin1Char('\n')));
    if (!result.ok) {
        prompts().information(withReason(failure, result.error));
        return std::nullopt;
    }
    // Warnings are not shown here; they travel with the roster so the caller can show them once it
    // is on screen.
    opened.warnings = texts(result.warnings);
    return opened;
}

bool RosterFileCommands::save(const Roster& roster, const QString& path)
{
    SaveResult saved;
    {
        TAutoHourglass busy;
        VHFileHandler handler(gameData.dataFolder(), gameData.imageFolders());
        saved = handler.SaveRoster(roster, toModelPath(path));
    }
    if (!saved.ok)
        prompts().information(withReason(QStringLiteral("Save failed"), saved.reason));
    return saved.ok;
}

QString RosterFileCommands::askSaveAsPath(const Roster& roster, const QString& currentFile)
{
    // A roster never saved is proposed in the platform's documents folder; otherwise it is
    // proposed beside its own file.
    const QString folder = currentFile.isEmpty() ? fromModelText(Platform().DocumentsFolder())
                                                 : QFileInfo(currentFile).absolutePath();
    const QString proposed =
        QDir(folder).filePath(fromModelText(VHFileHandler::ProposedExportFileName(roster.name, "vhr")));
    QString path = prompts().saveFileName(QString(), proposed, saveFilter);
    if (path.isEmpty())
        return path;
    // A name without a suffix gets ".vhr", e.g. "army" becomes "army.vhr", while "army.txt" is
    // kept; this comes before the overwrite check so the check is made on the file that will be
    // written.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".vhr");
    // Declining the overwrite answers empty, as if the player had cancelled the dialog.
    if (QFileInfo::exists(path) && !prompts().confirmOkCancel(QStringLiteral("File exists, overwrite?")))
        return QString();
    return QFileInfo(path).absoluteFilePath();
}
