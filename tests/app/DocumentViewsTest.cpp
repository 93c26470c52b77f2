// The views follow the document manager's current document: they are handed each new current document,
// let go of one before it is destroyed, and a view that fails is named in the message.

#include "shell/DocumentViews.h"

#include "MainWindowHarness.h"
#include "ScriptedPrompts.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "shell/DocumentManager.h"
#include "views/GroupDefBrowser.h"
#include "views/OptionsPanel.h"
#include "views/RosterGrid.h"
#include "views/RosterInfoPanel.h"

#include <QGroupBox>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <stdexcept>

namespace {

Roster named(const char* name)
{
    Roster roster;
    roster.name = name;
    return roster;
}

// A view that notes each document it is handed and how many documents were open at that moment.
struct RecordingView {
    explicit RecordingView(const DocumentManager* manager) : documents(manager) {}

    void setDocument(RosterDocument* document)
    {
        shown.push_back(document);
        openWhenShown.push_back(documents->count());
    }

    const DocumentManager* documents;
    std::vector<RosterDocument*> shown;
    std::vector<int> openWhenShown;
};

// The texts of the browser's tree, depth first.
QStringList treeTexts(const QTreeWidget* tree)
{
    QStringList texts;
    std::function<void(const QTreeWidgetItem*)> collect = [&](const QTreeWidgetItem* item) {
        texts << item->text(0);
        for (int child = 0; child < item->childCount(); ++child)
            collect(item->child(child));
    };
    for (int top = 0; top < tree->topLevelItemCount(); ++top)
        collect(tree->topLevelItem(top));
    return texts;
}

} // namespace

class DocumentViewsTest : public QObject {
    Q_OBJECT
private slots:
    void viewsFollowTheCurrentDocument();
    void aFailingViewIsNamedInTheMessage_data();
    void aFailingViewIsNamedInTheMessage();
    void theWindowsViewsFollowItsTabs();
};

void DocumentViewsTest::viewsFollowTheCurrentDocument()
{
    ScriptedPrompts prompts;
    QTabBar tabs;
    auto documents = std::make_unique<DocumentManager>(&tabs);
    RosterGrid grid;
    RecordingView recording(documents.get());
    DocumentViews views(documents.get());
    views.add(QStringLiteral("roster grid"), &grid);
    views.add(QStringLiteral("recording"), &recording);
    RosterDocument* first = documents->add(named("A"), QString());
    RosterDocument* second = documents->add(named("B"), QString());
    QVERIFY(recording.shown.empty());

    documents->showTabs(1);
    QCOMPARE(grid.document(), second);
    // The same document again is not handed over again.
    documents->showTabs(-1);
    documents->showTabs(0);
    QCOMPARE(grid.document(), first);
    QCOMPARE(recording.shown, (std::vector<RosterDocument*>{second, first}));

    // A view added later shows the current document at once.
    RecordingView late(documents.get());
    views.add(QStringLiteral("late"), &late);
    QCOMPARE(late.shown, std::vector<RosterDocument*>{first});

    // The views let go of a closed document while it is still open, and of the last ones before the
    // manager destroys them.
    documents->remove(0);
    QVERIFY(!grid.document());
    QVERIFY(!recording.shown.back());
    QCOMPARE(recording.openWhenShown.back(), 2);
    documents->showTabs(0);
    QCOMPARE(grid.document(), second);
    documents.reset();
    QVERIFY(!grid.document());
    QVERIFY(!recording.shown.back());
    QCOMPARE(recording.openWhenShown.back(), 1);
    QCOMPARE(prompts.log, QStringList());
}

void DocumentViewsTest::aFailingViewIsNamedInTheMessage_data()
{
    QTest::addColumn<bool>("lettingGo");
    QTest::addColumn<bool>("standardException");
    QTest::addColumn<QString>("message");
    QTest::newRow("showing a document")
        << false << true << QStringLiteral("Exception when updating group browser view: no picture");
    QTest::newRow("an exception of another kind")
        << false << false << QStringLiteral("Exception when updating group browser view: ");
    QTest::newRow("letting go") << true << true
                                << QStringLiteral("Exception when updating group browser view: no picture");
}

void DocumentViewsTest::aFailingViewIsNamedInTheMessage()
{
    QFETCH(bool, lettingGo);
    QFETCH(bool, standardException);
    QFETCH(QString, message);
    ScriptedPrompts prompts;
    QTabBar tabs;
    DocumentManager documents(&tabs);
    RecordingView before(&documents);
    RecordingView after(&documents);
    bool failing = false;
    DocumentViews views(&documents);
    views.add(QStringLiteral("roster information"), &before);
    views.add(QStringLiteral("group browser"), [&failing, standardException](RosterDocument*) {
        if (!failing)
            return;
        if (standardException)
            throw std::runtime_error("no picture");
        throw 42;
    });
    views.add(QStringLiteral("roster grid"), &after);
    RosterDocument* first = documents.add(named("A"), QString());
    RosterDocument* second = documents.add(named("B"), QString());
    if (lettingGo)
        documents.showTabs(0);

    failing = true;
    if (lettingGo)
        documents.remove(0);
    else
        documents.showTabs(0);
    QCOMPARE(prompts.log, QStringList{message});
    QCOMPARE(before.shown.back(), lettingGo ? nullptr : first);
    // The views after the failing one keep what they showed, unless the document is going away.
    QCOMPARE(after.shown,
             lettingGo ? (std::vector<RosterDocument*>{first, nullptr}) : std::vector<RosterDocument*>{});

    // The next change reaches every view.
    failing = false;
    documents.showTabs(1 - static_cast<int>(lettingGo));
    QCOMPARE(after.shown.back(), second);
    QCOMPARE(prompts.log.size(), 1);
}

void DocumentViewsTest::theWindowsViewsFollowItsTabs()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    MainWindow& window = *harness.window;
    harness.openFixture(QStringLiteral("e2e/legal-ac-cl/roster.vhr"));
    const QStringList firstGuide = treeTexts(window.groupDefBrowser()->tree());
    harness.openFixture(QStringLiteral("e2e/legal-vd-lc/roster.vhr"));
    QVERIFY(treeTexts(window.groupDefBrowser()->tree()) != firstGuide);

    // The tabs alone make the first roster current; the window hands nothing to its views.
    RosterDocument* first = window.document(0);
    window.documents()->showTabs(0);
    QVERIFY(window.infoPanel()->rosterBox()->title().startsWith(QStringLiteral("Cinder Legion ")));
    QCOMPARE(treeTexts(window.groupDefBrowser()->tree()), firstGuide);
    QCOMPARE(window.rosterGrid()->document(), first);
    const QString groupId = QString::fromStdString(first->roster().combatGroups.front().id);
    first->setCurrent(groupId);
    QCOMPARE(window.optionsPanel()->contextGroupId(), groupId);

    window.documents()->remove(0);
    QVERIFY(!window.rosterGrid()->document());
    QVERIFY(!window.optionsPanel()->hasContext());
    QCOMPARE(window.infoPanel()->rosterBox()->title(), QString());
    QCOMPARE(harness.prompts.log, QStringList());
}

QTEST_MAIN(DocumentViewsTest)
#include "DocumentViewsTest.moc"
