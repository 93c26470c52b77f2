#include "shell/ExportCommands.h"

#include "files/VHFileHandler.h"
#include "model/Roster.h"
#include "model/TAutoHourglass.h"
#include "platform/VHPlatform.h"
#include "shell/Prompts.h"
#include "shell/StamperLauncher.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

const QString upgradeQuestion = QStringLiteral(
    "Existing stylesheets with different filesize detected in the target directory! \r\nUpgrade existing "
    "stylesheets? \r\n(Recommended if you have not manually modified the stylesheets)");

// Lifts the busy cursor while a question waits for the player and puts it back afterwards.
class BusyPause {
public:
    BusyPause()
    {
        while (QGuiApplication::overrideCursor()) {
            QGuiApplication::restoreOverrideCursor();
            ++lifted;
        }
    }
    ~BusyPause()
    {
        for (int count = 0; count < lifted; ++count)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    BusyPause(const BusyPause&) = delete;
    BusyPause& operator=(const BusyPause&) = delete;

private:
    int lifted = 0;
};

std::string toPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

ExportCommands::ExportCommands(QObject* parent) : QObject(parent), launcher(new StamperLauncher(this)) {}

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

    VHFileHandler handler(toPath(dataFolder));
    handler.SetExportEnvironment(exportEnvironment);
    bool ok = false;
    {
        TAutoHourglass busy;
        const auto confirmUpgrade = [] {
            BusyPause pause;
            return prompts().confirmYesNo(upgradeQuestion);
        };
        ok = handler.ExportHtml(roster, toPath(documentPath), reader, style.toStdString(), confirmUpgrade);
    }
    if (!ok) {
        prompts().information(QString::fromStdString(handler.GetExportError()));
        return;
    }
    showWarnings(handler.GetExportWarnings());
}

void ExportCommands::exportPdf(const Roster& roster)
{
    const QString pdfPath = askFileName(roster, QStringLiteral("pdf"));
    if (pdfPath.isEmpty())
        return;
    // Cancel keeps the old PDF: the export ends here rather than stamping over the file it was asked to keep.
    const bool replaceExisting = QFileInfo::exists(pdfPath);
    if (replaceExisting && !prompts().confirmOkCancel(QStringLiteral("File exists, overwrite?")))
        return;

    VHFileHandler handler(toPath(dataFolder));
    VHExportEnvironment environment = exportEnvironment;
    if (environment.stamperProgram.empty())
        environment.stamperProgram = toPath(StamperLauncher::findStamper());
    handler.SetExportEnvironment(environment);
    bool written = false;
    const std::string documentPath = VHFileHandler::PdfDocumentPath(toPath(pdfPath));
    {
        TAutoHourglass busy;
        if (replaceExisting) {
            QFile::remove(pdfPath);
            QFile::remove(QFile::decodeName(documentPath.c_str()));
        }
        written = handler.ExportRosterXml(&roster, documentPath, reader);
    }
    if (!written) {
        prompts().information(QStringLiteral("Export failed"));
        return;
    }
    showWarnings(handler.GetExportWarnings());
    const auto folder = [](const std::string& path) {
        QString text = QFile::decodeName(path.c_str());
        while (text.size() > 1 && text.endsWith(QLatin1Char('/')))
            text.chop(1);
        return text;
    };
    const QStringList arguments{QStringLiteral("-i"), QFile::decodeName(documentPath.c_str()),
                                QStringLiteral("-o"), pdfPath,
                                QStringLiteral("-t"), folder(environment.templatesFolder),
                                QStringLiteral("-d"), folder(environment.pictureFolder)};
    launcher->start(QFile::decodeName(environment.stamperProgram.c_str()), arguments);
}
