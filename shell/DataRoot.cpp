#include "shell/DataRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool holdsDataSet(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(QStringLiteral("xml/rulesets.xml"))).isFile();
}

} // namespace

DataRoot::Sources DataRoot::processSources(const QString& argumentDir)
{
    Sources sources;
    sources.argumentDir = argumentDir;
    sources.environmentDir = qEnvironmentVariable("VORNHALD_DATA_DIR");
    sources.programDir = QCoreApplication::applicationDirPath();
#ifdef VH_SOURCE_GAMEDATA_DIR
    // Only a program that still lies in its build tree may use the sources beside that tree.
    const QString buildDir = QDir(QStringLiteral(VH_BUILD_BIN_DIR)).canonicalPath();
    const QString programDir = QDir(sources.programDir).canonicalPath();
    if (!buildDir.isEmpty() && (programDir == buildDir || programDir.startsWith(buildDir + QLatin1Char('/'))))
        sources.sourceTreeDir = QStringLiteral(VH_SOURCE_GAMEDATA_DIR);
#endif
    for (const QString& dataDir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        sources.xdgDataDirs << QDir(dataDir).filePath(QStringLiteral("vornhald"));
    return sources;
}

DataRoot DataRoot::find(const Sources& sources)
{
    QStringList candidates;
    if (!sources.argumentDir.isEmpty())
        candidates << sources.argumentDir;
    if (!sources.environmentDir.isEmpty())
        candidates << sources.environmentDir;
    if (!sources.programDir.isEmpty())
        candidates << QDir(sources.programDir).filePath(QStringLiteral("../share/vornhald"));
    if (!sources.sourceTreeDir.isEmpty())
        candidates << sources.sourceTreeDir;
    candidates << sources.xdgDataDirs;

    DataRoot root;
    for (const QString& candidate : candidates) {
        const QString place = QDir::cleanPath(QDir(candidate).absolutePath());
        root.searched << place;
        if (holdsDataSet(place)) {
            root.rootPath = place;
            break;
        }
    }
    return root;
}

QString DataRoot::notFoundMessage() const
{
    return QStringLiteral("No game data found: none of these folders holds xml/rulesets.xml:\n") +
           searched.join(QLatin1Char('\n'));
}
