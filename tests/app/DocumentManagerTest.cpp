// The open rosters and their tabs: one tab per document in order, which tab a refresh selects, which
// document is current, captions that follow the roster, and the player's choice of a tab.

#include "shell/DocumentManager.h"

#include "document/RosterDocument.h"
#include "model/Roster.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

namespace {

// A roster with only a name and field-guide code; tab captions show them as name(code).
Roster named(const char* name, const char* code)
{
    Roster roster;
    roster.name = name;
    roster.fieldGuide.code = code;
    return roster;
}

// Three rosters A, B and C in their tabs; B selected and current once the tabs are shown.
struct ThreeRosters {
    // tabs is declared before documents, so it is already built when the manager is given its
    // address.
    explicit ThreeRosters(bool shown = true) : documents(&tabs)
    {
        for (const char* name : {"A", "B", "C"})
            documents.add(named(name, "X"), QString());
        // With shown false no refresh has run yet, which is what the "before the first refresh"
        // row needs.
        if (shown)
            documents.showTabs(1);
    }

    QTabBar tabs;
    DocumentManager documents;
};

} // namespace

class DocumentManagerTest : public QObject {
    Q_OBJECT
private slots:
    // Registered so QSignalSpy can record the RosterDocument* argument of currentDocumentChanged.
    void initTestCase() { qRegisterMetaType<RosterDocument*>(); }
    void showTabsSelectsAndMakesCurrent_data();
    void showTabsSelectsAndMakesCurrent();
    void captionsShowTheNameAsTypedAndFollowIt();
    void onlyThePlayersChoiceIsATabChosen();
    void removingLeavesNoCurrentDocument();
    void tabsChangeOneAtATime();
    void anyModifiedLooksAtEveryRoster();
};

void DocumentManagerTest::showTabsSelectsAndMakesCurrent_data()
{
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::newRow("-1 keeps the selected tab") << 1 << -1 << 1;
    QTest::newRow("-1 before the first refresh: the first") << -1 << -1 << 0;
    QTest::newRow("an index in the list") << 1 << 2 << 2;
    // With three tabs, index 3 is past the end and falls back to the last tab, 2.
    QTest::newRow("past the end: the last") << 0 << 3 << 2;
}

void DocumentManagerTest::showTabsSelectsAndMakesCurrent()
{
    QFETCH(int, selectedBefore);
    QFETCH(int, index);
    QFETCH(int, selected);
    ThreeRosters open(selectedBefore >= 0);
    if (selectedBefore >= 0) {
        // The blocker stops the tab bar's signals, so moving the selection here does not count as
        // the player choosing a tab.
        const QSignalBlocker blocker(&open.tabs);
        open.tabs.setCurrentIndex(selectedBefore);
    }
    RosterDocument* currentBefore = open.documents.currentDocument();
    QSignalSpy changed(&open.documents, &DocumentManager::currentDocumentChanged);
    open.documents.showTabs(index);
    QCOMPARE(open.tabs.count(), 3);
    QCOMPARE(open.tabs.currentIndex(), selected);
    QCOMPARE(open.documents.currentDocument(), open.documents.document(selected));
    QCOMPARE(open.documents.selectedDocument(), open.documents.document(selected));
    // Announced once when it changed, not at all when the same document stays current.
    QCOMPARE(changed.count(), currentBefore == open.documents.currentDocument() ? 0 : 1);
}

void DocumentManagerTest::captionsShowTheNameAsTypedAndFollowIt()
{
    QTabBar tabs;
    DocumentManager documents(&tabs);
    RosterDocument* document = documents.add(named("Salt & Steel", "AC-CL"), QString());
    documents.add(named("Other", ""), QString());
    documents.showTabs(0);
    // The tab text doubles the "&" so it shows as typed; an empty code still gives "()".
    QCOMPARE(tabs.tabText(0), QStringLiteral("Salt && Steel(AC-CL)"));
    QCOMPARE(tabs.tabText(1), QStringLiteral("Other()"));

    document->setName(QStringLiteral("Iron"));
    QCOMPARE(tabs.tabText(0), QStringLiteral("Iron(AC-CL)"));
    QCOMPARE(tabs.tabText(1), QStringLiteral("Other()"));
}

void DocumentManagerTest::onlyThePlayersChoiceIsATabChosen()
{
    ThreeRosters open;
    QSignalSpy chosen(&open.documents, &DocumentManager::tabChosen);
    open.documents.showTabs(2);
    QCOMPARE(chosen.count(), 0);
    // A change on the tab bar itself reports tabChosen with the new index, which showTabs never
    // does.
    open.tabs.setCurrentIndex(0);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.front().front().toInt(), 0);
    // The views follow the choice only at the next refresh.
    QCOMPARE(open.documents.currentDocument(), open.documents.document(2));
    QCOMPARE(open.documents.selectedDocument(), open.documents.document(0));
}

void DocumentManagerTest::removingLeavesNoCurrentDocument()
{
    ThreeRosters open;
    RosterDocument* third = open.documents.document(2);
    QSignalSpy changed(&open.documents, &DocumentManager::currentDocumentChanged);
    // Removing leaves no current document and announces that once. The later documents move down,
    // so C becomes index 1.
    open.documents.remove(1);
    QCOMPARE(open.documents.count(), 2);
    QVERIFY(!open.documents.currentDocument());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(open.documents.document(1), third);

    open.documents.showTabs(1);
    QCOMPARE(open.documents.currentDocument(), third);
    QCOMPARE(open.tabs.tabText(1), QStringLiteral("C(X)"));

    // An index outside the list removes nothing.
    open.documents.remove(2);
    QCOMPARE(open.documents.count(), 2);
}

void DocumentManagerTest::tabsChangeOneAtATime()
{
    ThreeRosters open;
    // Marks on the tabs show which tabs stay the same tabs.
    for (int index = 0; index < 3; ++index)
        open.tabs.setTabData(index, index);
    QSignalSpy chosen(&open.documents, &DocumentManager::tabChosen);
    const auto marks = [&open] {
        QVariantList shown;
        for (int index = 0; index < open.tabs.count(); ++index)
            shown << open.tabs.tabData(index);
        return shown;
    };

    // Adding appends a fourth tab and leaves the selection on tab 1.
    open.documents.add(named("D", "Y"), QString());
    QCOMPARE(open.tabs.count(), 4);
    QCOMPARE(open.tabs.tabText(3), QStringLiteral("D(Y)"));
    QCOMPARE(open.tabs.currentIndex(), 1);
    open.documents.remove(1);
    // Marks {0, 2, null}: only the removed tab went away, and the tab added later has no mark.
    QCOMPARE(marks(), (QVariantList{0, 2, QVariant()}));
    open.documents.showTabs(-1);
    // A rename changes its tab's text in place; the marks stay and no tabChosen is emitted.
    open.documents.document(0)->setName(QStringLiteral("Renamed"));
    QCOMPARE(open.tabs.tabText(0), QStringLiteral("Renamed(X)"));
    QCOMPARE(marks(), (QVariantList{0, 2, QVariant()}));
    QCOMPARE(chosen.count(), 0);
}

void DocumentManagerTest::anyModifiedLooksAtEveryRoster()
{
    ThreeRosters open;
    QVERIFY(!open.documents.anyModified());
    // A single modified roster among three is enough for anyModified.
    open.documents.document(2)->setModified(true);
    QVERIFY(open.documents.anyModified());
}

QTEST_MAIN(DocumentManagerTest)
#include "DocumentManagerTest.moc"
