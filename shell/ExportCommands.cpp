/*
 * Runs the HTML and PDF exports around the file handler. askFileName proposes a file, the
 * overwrite question comes before any writing, the handler exports under TAutoHourglass, and
 * showFailure or showWarnings report the ExportResult. The PDF export then starts the program the
 * result names through the StamperLauncher that this object creates and parents.
 */
#include "shell/ExportCommands.h"

#include "document/Prompts.h"
#include "document/QtText.h"
#include "files/VHFileHandler.h"
#include "model/Roster.h"
#include "model/TAutoHourglass.h"
#include "platform/VHPlatform.h"
#include "shell/BusyCursorPause.h"
#include "shell/GameData.h"
#include "shell/StamperLauncher.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString overwriteQuestion = QStringLiteral("File exists, overwrite?");

// Asked only through the confirmUpgrade callback handed to the HTML export.
const QString upgradeQuestion = QStringLiteral(
    "Existing stylesheets with different filesize detected in the target directory! \r\nUpgrade existing "
    "stylesheets? \r\n(Recommended if you have not manually modified the stylesheets)");

} // namespace

ExportCommands::ExportCommands(GameData& data, QObject* parent)
    : QObject(parent), gameData(data), launcher(new StamperLauncher(this))
{}

QString ExportCommands::askFileName(const Roster& roster, const QString& extension)
{
    const QString folder = fromModelPath(Platform().DocumentsFolder());
    // The proposal is the handler's name for the roster and extension, placed in the platform's
    // documents folder.
    const QString proposed = QDir(folder).filePath(
        fromModelText(VHFileHandler::ProposedExportFileName(roster.name, toModelText(extension))));
    QString chosen = prompts().saveFileName(QString(), proposed, QString());
    if (chosen.isEmpty())
        return chosen;
    // A name typed without a suffix gets the extension: "army" becomes "army.pdf", while
    // "army.txt" is kept as typed.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1Char('.') + extension;
    return chosen;
}

void ExportCommands::showWarnings(const std::vector<std::string>& warnings)
{
    if (warnings.empty())
        return;
    QStringList lines;
    for (const std::string& warning : warnings)
        lines << fromModelText(warning);
    prompts().information(lines.join(QLatin1Char('\n')));
}

void ExportCommands::exportHtml(const Roster* roster, const QString& style)
{
    if (!roster)
        return;
    // The file asked for is the .xml document; the page's path is derived from it by the handler.
    const QString documentPath = askFileName(*roster, QStringLiteral("xml"));
    if (documentPath.isEmpty())
        return;
    // The page made beside the document carries the player's name too; Cancel keeps both as they are.
    const QString pagePath = fromModelPath(VHFileHandler::HtmlPagePath(toModelPath(documentPath)));
    // Either file existing is enough to ask once; when neither exists nothing is asked.
    if ((QFileInfo::exists(documentPath) || QFileInfo::exists(pagePath)) &&
        !prompts().confirmOkCancel(overwriteQuestion))
        return;

    VHFileHandler handler(gameData.dataFolder());
    // The settings are taken from the game data at each call, so changed preferences apply to the
    // next export.
    handler.SetExportEnvironment(gameData.exportEnvironment());
    ExportResult result;
    {
        TAutoHourglass busy;
        // A callback, so the question comes from within the busy section; the BusyCursorPause is
        // held only while the question is open.
        const auto confirmUpgrade = [] {
            const BusyCursorPause pause;
            return prompts().confirmYesNo(upgradeQuestion);
        };
        result = handler.ExportHtml(roster, toModelPath(documentPath), &gameData.reader(), toModelText(style),
                                    confirmUpgrade);
    }
    // On failure only the error is shown, not the warnings.
    if (!result.ok) {
        showFailure(result);
        return;
    }
    showWarnings(result.warnings);
}

void ExportCommands::exportPdf(const Roster& roster)
{
    const QString pdfPath = askFileName(roster, QStringLiteral("pdf"));
    if (pdfPath.isEmpty())
        return;
    // Cancel keeps the old PDF: the export ends here rather than stamping over the file it was asked to keep.
    const bool replaceExisting = QFileInfo::exists(pdfPath);
    // replaceExisting also goes to the handler, so it knows the player agreed to replace the file.
    if (replaceExisting && !prompts().confirmOkCancel(overwriteQuestion))
        return;

    VHFileHandler handler(gameData.dataFolder());
    VHExportEnvironment environment = gameData.exportEnvironment();
    // A copy is edited, so an empty stamper setting falls back to findStamper without changing the
    // game data's setting.
    if (environment.stamperProgram.empty())
        environment.stamperProgram = toModelPath(StamperLauncher::findStamper());
    handler.SetExportEnvironment(environment);
    ExportResult result;
    {
        TAutoHourglass busy;
        result = handler.ExportPdf(&roster, toModelPath(pdfPath), &gameData.reader(), replaceExisting);
    }
    if (!result.ok) {
        showFailure(result);
        return;
    }
    showWarnings(result.warnings);
    // The arguments are converted back to Qt paths and handed to the launcher with the message for
    // a failed start.
    QStringList arguments;
    for (const std::string& argument : result.arguments)
        arguments << fromModelPath(argument);
    launcher->start(fromModelPath(result.program), arguments, fromModelText(result.startFailedMessage));
}

void ExportCommands::showFailure(const ExportResult& result)
{
    QString message = fromModelText(result.error);
    // The reason gets its own line unless the error already contains it: "Cannot write" with
    // reason "Disk full" shows two lines, "Cannot write: Disk full" with that reason shows one.
    if (!result.reason.empty() && result.error.find(result.reason) == std::string::npos)
        message += QLatin1Char('\n') + fromModelText(result.reason);
    prompts().information(message);
}
