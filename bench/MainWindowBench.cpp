// The main window on the offscreen platform: constructed and shown with the bundled data set and one
// roster of 40 combat groups opened from its file, until the start-up has run and the window is painted.
// The target is under 150 ms. Also the "From URL..." box taking a pasted text of 300,000 characters
// without a blank, as a link is, and a key typed after it: under 200 ms.
#include "bench/QtBenchmarkMain.h"
#include "document/RosterDocument.h"
#include "files/VHFileHandler.h"
#include "model/GroupDef.h"
#include "model/Roster.h"
#include "roster/RosterEdits.h"
#include "shell/LongTextDialog.h"
#include "shell/MainWindow.h"
#include "shell/Preferences.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString gameData = QStringLiteral(VH_SOURCE_DIR "/gamedata");

// The folder of the settings store and the roster file.
QTemporaryDir& scratch()
{
    static QTemporaryDir folder;
    return folder;
}

// A settings store without the start dialogs, in a folder of its own, before the application reads it.
void prepareSettingsStore()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch().filePath(QStringLiteral("config"))));
    QDir().mkpath(scratch().filePath(QStringLiteral("config/Vornhald")));
    QFile settings(scratch().filePath(QStringLiteral("config/Vornhald/1.0.ini")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Preferences]\nShowAbout=0\nShowSettings=0\n");
}

// A roster file of the bundled data set grown to 40 groups from its field guide's definitions.
QString fortyGroupRoster()
{
    const QString path = scratch().filePath(QStringLiteral("forty.vhr"));
    if (QFile::exists(path))
        return path;
    VHXMLTranslator reader((gameData + QStringLiteral("/xml/")).toStdString());
    VHFileHandler handler(reader.GetDataPath());
    Roster roster;
    if (!handler.LoadRoster(&roster, VH_SOURCE_DIR "/tests/fixtures/e2e/legal-ac-cl/roster.vhr", &reader).ok)
        return QString();
    const std::vector<GroupDef> definitions = roster.fieldGuide.groupDefs;
    RosterEdits edits(roster);
    for (std::size_t index = 0; roster.combatGroups.size() < 40 && !definitions.empty(); ++index)
        edits.AddGroup(definitions[index % definitions.size()]);
    return handler.SaveRoster(roster, path.toStdString()).ok ? path : QString();
}

void BM_ShowMainWindowWithRoster(benchmark::State& state)
{
    const QString roster = fortyGroupRoster();
    if (roster.isEmpty()) {
        state.SkipWithError("the 40-group roster cannot be written");
        return;
    }
    Preferences preferences;
    preferences.load();
    preferences.setDataRoot(gameData);
    for (auto _ : state) {
        MainWindow window(preferences);
        window.setStartArgument(roster);
        window.resize(1280, 800);
        window.show();
        while (!window.started())
            QCoreApplication::processEvents();
        window.repaint();
        if (window.rosterCount() != 1 || window.currentDocument()->roster().combatGroups.size() != 40) {
            state.SkipWithError("the 40-group roster did not open");
            return;
        }
    }
}
BENCHMARK(BM_ShowMainWindowWithRoster)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PasteHugeLinkIntoLongTextDialog(benchmark::State& state)
{
    const QString paste = QStringLiteral("vornhald://roster$") + QString(300000, QLatin1Char('x'));
    QGuiApplication::clipboard()->setText(paste);
    for (auto _ : state) {
        LongTextDialog dialog;
        dialog.prepare(QStringLiteral("Enter URL"), QString(), QString());
        dialog.show();
        dialog.editor()->paste();
        dialog.editor()->repaint();
        dialog.editor()->insertPlainText(QStringLiteral("a"));
        dialog.editor()->repaint();
        if (dialog.text().size() != paste.size() + 1) {
            state.SkipWithError("the pasted text did not arrive whole");
            return;
        }
    }
}
BENCHMARK(BM_PasteHugeLinkIntoLongTextDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    prepareSettingsStore();
    return RunQtBenchmarks(argc, argv);
}
