#include "shell/ExportCommands.h"

#include "files/VHFileHandler.h"
#include "model/Roster.h"
#include "model/TAutoHourglass.h"
#include "platform/VHPlatform.h"
#include "shell/BusyCursorPause.h"
#include "shell/GameData.h"
#include "shell/Prompts.h"
#include "shell/StamperLauncher.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString overwriteQuestion = QStringLiteral("File exists, overwrite?");

const QString upgradeQuestion = QStringLiteral(
    "Existing stylesheets with different filesize detected in the target directory! \r\nUpgrade existing "
    "stylesheets? \r\n(Recommended if you have not manually modified the stylesheets)");

std::string toPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

ExportCommands::ExportCommands(GameData& data, QObject* parent)
    : QObject(parent), gameData(data), launcher(new StamperLauncher(this))
{}

QString ExportCommands::askFileName(const Roster& roster, const QString& extension)
{
    const QString folder = QString::fromStdString(Platform().DocumentsFolder());
    const QString proposed = QDir(folder).filePath(
        QString::fromStdString(VHFileHandler::ProposedExportFileName(roster.name, extension.toStdString())));
    QString chosen = prompts().saveFileName(QString(), proposed, QString());
    if (chosen.isEmpty())
        return chosen;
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
        lines << QString::fromStdString(warning);
    prompts().information(lines.join(QLatin1Char('\n')));
}

void ExportCommands::exportHtml(const Roster* roster, const QString& style)
{
    if (!roster)
        return;
    const QString documentPath = askFileName(*roster, QStringLiteral("xml"));
    if (documentPath.isEmpty())
        return;
    // The page made beside the document carries the player's name too; Cancel keeps both as they are.
    const QString pagePath = QFile::decodeName(VHFileHandler::HtmlPagePath(toPath(documentPath)).c_str());
    if ((QFileInfo::exists(documentPath) || QFileInfo::exists(pagePath)) &&
        !prompts().confirmOkCancel(overwriteQuestion))
        return;

    VHFileHandler handler(gameData.dataFolder());
    handler.SetExportEnvironment(gameData.exportEnvironment());
    ExportResult result;
    {
        TAutoHourglass busy;
        const auto confirmUpgrade = [] {
            const BusyCursorPause pause;
            return prompts().confirmYesNo(upgradeQuestion);
        };
        result = handler.ExportHtml(roster, toPath(documentPath), &gameData.reader(), style.toStdString(),
                                    confirmUpgrade);
    }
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
    if (replaceExisting && !prompts().confirmOkCancel(overwriteQuestion))
        return;

    VHFileHandler handler(gameData.dataFolder());
    VHExportEnvironment environment = gameData.exportEnvironment();
    if (environment.stamperProgram.empty())
        environment.stamperProgram = toPath(StamperLauncher::findStamper());
    handler.SetExportEnvironment(environment);
    ExportResult result;
    {
        TAutoHourglass busy;
        result = handler.ExportPdf(&roster, toPath(pdfPath), &gameData.reader(), replaceExisting);
    }
    if (!result.ok) {
        showFailure(result);
        return;
    }
    showWarnings(result.warnings);
    QStringList arguments;
    for (const std::string& argument : result.arguments)
        arguments << QFile::decodeName(argument.c_str());
    launcher->start(QFile::decodeName(result.program.c_str()), arguments,
                    QString::fromStdString(result.startFailedMessage));
}

void ExportCommands::showFailure(const ExportResult& result)
{
    QString message = QString::fromStdString(result.error);
    if (!result.reason.empty() && result.error.find(result.reason) == std::string::npos)
        message += QLatin1Char('\n') + QString::fromStdString(result.reason);
    prompts().information(message);
}
