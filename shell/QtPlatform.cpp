/*
 * Implements the core library's platform calls with Qt, converting the model's std::string paths
 * and texts to QString before each call.
 */
#include "shell/QtPlatform.h"

#include "document/Prompts.h"
#include "document/QtText.h"
#include "document/VornhaldDebug.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace {

// A text with a scheme ("https://...", "vornhald://...") is a URL; anything else a local file.
QUrl urlFor(const QString& pathOrUrl)
{
    // A drive path such as C:/army.xml parses with the one-letter scheme C, so a scheme needs at
    // least two letters to count as a URL; the rest, relative paths included, becomes an absolute
    // file URL.
    const QUrl url(pathOrUrl, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
}

} // namespace

QtPlatform::QtPlatform()
{
    // The category is handed out as const; casting that away switches its debug level on for the
    // whole run when the variable is set.
    if (qEnvironmentVariableIsSet("VORNHALD_DEBUG"))
        const_cast<QLoggingCategory&>(vornhaldDebug()).setEnabled(QtDebugMsg, true);
}

bool QtPlatform::OpenDefault(const std::string& pathOrUrl)
{
    if (pathOrUrl.empty())
        return false;
    return QDesktopServices::openUrl(urlFor(fromModelPath(pathOrUrl)));
}

bool QtPlatform::StartProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty())
        return false;
    QStringList argumentList;
    argumentList.reserve(static_cast<qsizetype>(arguments.size()));
    for (const std::string& argument : arguments)
        argumentList.append(fromModelPath(argument));
    // The program is started directly with its argument list; false when it could not be started,
    // as with an empty program.
    return QProcess::startDetached(fromModelPath(program), argumentList);
}

std::string QtPlatform::DocumentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    // Trailing slashes are dropped, but a lone "/" stays, so /home/user/ becomes /home/user.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return toModelPath(folder);
}

void QtPlatform::ShowMessage(const std::string& text)
{
    prompts().information(fromModelText(text));
}

void QtPlatform::DebugOutput(const std::string& text)
{
    qCDebug(vornhaldDebug).noquote() << fromModelText(text);
}

bool QtPlatform::DebugEnabled()
{
    return vornhaldDebug().isDebugEnabled();
}

void QtPlatform::BeginBusy()
{
    // Qt stacks override cursors, so each BeginBusy needs its own EndBusy.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtPlatform::EndBusy()
{
    QApplication::restoreOverrideCursor();
}
