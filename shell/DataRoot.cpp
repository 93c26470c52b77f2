/*
 * Finds the folder that holds the game data. processSources gathers the places to look; find tries
 * them in order (command line, VORNHALD_DATA_DIR, beside the program, the source tree, then
 * standard data locations), keeps the first holding xml/rulesets.xml and records every place
 * tried, noting why a folder the player named was passed over. The message methods turn those
 * records into startup text.
 */
#include "shell/DataRoot.h"

#include "document/QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

namespace {

bool holdsDataSet(const QString& folder)
{
    // An empty path never counts, so an unset source cannot resolve to the current folder.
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
    // canonicalPath is empty for a path that does not exist, so a missing build folder matches
    // nothing; the trailing "/" keeps /b/bin2 from counting as inside /b/bin.
    if (!buildDir.isEmpty() && (programDir == buildDir || programDir.startsWith(buildDir + QLatin1Char('/'))))
        sources.sourceTreeDir = QStringLiteral(VH_SOURCE_GAMEDATA_DIR);
#endif
    for (const QString& dataDir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        sources.xdgDataDirs << QDir(dataDir).filePath(QStringLiteral("vornhald"));
    return sources;
}

DataRoot DataRoot::find(const Sources& sources)
{
    struct Candidate {
        QString folder;
        // How the player named the folder; empty for the places the program looks in by itself.
        QString givenBy;
    };
    std::vector<Candidate> candidates;
    if (!sources.argumentDir.isEmpty())
        candidates.push_back({sources.argumentDir, QStringLiteral("with --data-dir")});
    if (!sources.environmentDir.isEmpty())
        candidates.push_back({sources.environmentDir, QStringLiteral("in VORNHALD_DATA_DIR")});
    if (!sources.programDir.isEmpty())
        candidates.push_back({QDir(sources.programDir).filePath(QStringLiteral("../share/vornhald")), {}});
    if (!sources.sourceTreeDir.isEmpty())
        candidates.push_back({sources.sourceTreeDir, {}});
    for (const QString& xdgDir : sources.xdgDataDirs)
        candidates.push_back({xdgDir, {}});

    DataRoot root;
    for (const Candidate& candidate : candidates) {
        // Relative paths are made absolute against the current folder and cleaned, so the searched
        // list shows full, plain paths.
        const QString place = QDir::cleanPath(QDir(candidate.folder).absolutePath());
        root.searched << place;
        if (holdsDataSet(place)) {
            root.rootPath = place;
            // The search stops at the first match; places after it are neither tried nor listed.
            break;
        }
        // Only a folder the player named gets an explanation; the program's own places fail
        // silently.
        if (candidate.givenBy.isEmpty())
            continue;
        const QFileInfo folder(place);
        const QString what = folder.isDir()    ? QStringLiteral("holds no game data (no xml/rulesets.xml)")
                             : folder.exists() ? QStringLiteral("is not a folder")
                                               : QStringLiteral("does not exist");
        root.passedOver
            << QStringLiteral("The folder given %1, %2, %3.").arg(candidate.givenBy, excerpt(place), what);
    }
    return root;
}

QString DataRoot::notFoundMessage() const
{
    QStringList places;
    for (const QString& place : searched)
        places << excerpt(place);
    return QStringLiteral("No game data found: none of these folders holds xml/rulesets.xml:\n") +
           places.join(QLatin1Char('\n'));
}

QString DataRoot::startMessage() const
{
    // Without a data set, the notes on named folders come first, then every place searched.
    if (!found())
        return (passedOver + QStringList{notFoundMessage()}).join(QLatin1Char('\n'));
    // Found, and no named folder was passed over: there is nothing to report.
    if (passedOver.isEmpty())
        return QString();
    return (passedOver + QStringList{QStringLiteral("Using the game data in %1.").arg(rootPath)})
        .join(QLatin1Char('\n'));
}
