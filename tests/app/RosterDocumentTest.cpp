// The roster document: every edit goes through the library's edit calls, marks the document modified
// only when it changed something and says what changed, in order; the current selection it holds follows
// every edit.

#include "document/RosterDocument.h"

#include "AppTestSupport.h"
#include "model/GroupDef.h"
#include "roster/RosterSetup.h"
#include "rules/OptionChoices.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {

// Group ids are std::string in the roster and QString in the document's calls and signals.
QString id(const CombatGroup& group)
{
    return QString::fromStdString(group.id);
}

// Every signal of a document, in the order it came, as "name(arguments)"; group ids read as the group's
// place in the roster before the edit ("#2"), or "new" for a group it did not hold.
class SignalLog : public QObject {
public:
    // The group ids are taken as the document stands when the log is made, so the places it writes
    // are those from before the edit. The document must outlive the log.
    SignalLog(RosterDocument& document) : document(document)
    {
        for (const CombatGroup& group : document.roster().combatGroups)
            places.append(id(group));
        // Every connection uses the log as its context, so the connections end when the log is
        // destroyed.
        connect(&document, &RosterDocument::currentChanged, this,
                [this] { entries << QStringLiteral("current"); });
        connect(&document, &RosterDocument::groupAdded, this, [this](const QString& groupId, int index) {
            entries << QStringLiteral("added(%1,%2)").arg(place(groupId)).arg(index);
        });
        connect(&document, &RosterDocument::groupRemoved, this, [this](const QString& groupId, int index) {
            entries << QStringLiteral("removed(%1,%2)").arg(place(groupId)).arg(index);
        });
        connect(&document, &RosterDocument::groupMoved, this,
                [this](const QString& groupId, int from, int to) {
                    entries << QStringLiteral("moved(%1,%2,%3)").arg(place(groupId)).arg(from).arg(to);
                });
        connect(&document, &RosterDocument::groupChanged, this, [this](const QString& groupId) {
            entries << QStringLiteral("changed(%1)").arg(place(groupId));
        });
        connect(&document, &RosterDocument::groupsReset, this,
                [this] { entries << QStringLiteral("reset"); });
        connect(&document, &RosterDocument::totalsChanged, this,
                [this] { entries << QStringLiteral("totals"); });
        connect(&document, &RosterDocument::fieldGuideChanged, this,
                [this] { entries << QStringLiteral("fieldGuide"); });
        connect(&document, &RosterDocument::nameChanged, this, [this] { entries << QStringLiteral("name"); });
    }

    QString place(const QString& groupId) const
    {
        const int index = places.indexOf(groupId);
        // With the fixture's groups, removing the second logs "removed(#1,1)"; a group added by
        // the edit has no place, so it reads "new".
        return index < 0 ? QStringLiteral("new") : QStringLiteral("#%1").arg(index);
    }

    RosterDocument& document;
    QStringList places;
    QStringList entries;
};

// The place of the option of that text among the group's available options; -1 for none.
int optionIndex(const CombatGroup& group, const std::string& text)
{
    // Searches by exact text and gives the first match.
    for (std::size_t index = 0; index < group.availableOptions.size(); ++index) {
        if (group.availableOptions[index].text == text)
            return static_cast<int>(index);
    }
    return -1;
}

using DocumentEdit = std::function<void(RosterDocument&)>;

// The roster's own set-up without its extension: the roster is rebuilt on a field guide without the
// Relic Brakk Lance, the last group of the fixture, which goes.
RosterSetup withoutRelics(const Roster& roster)
{
    RosterSetup setup = RosterSetup::Of(roster);
    // Only the extensions are cleared; name and everything else stay as in the roster.
    setup.extensions.clear();
    return setup;
}

} // namespace

// Needed so these types can be test-data columns and read back with QFETCH.
Q_DECLARE_METATYPE(DocumentEdit)
Q_DECLARE_METATYPE(RosterSelection)

class RosterDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void editsMarkModifiedAndSayWhatChanged();
    void editsThatNameNothingChangeNothing();
    void foldingAGroupIsNotAChange();
    void nameAndDescriptionAreChangesOnlyWhenDifferent();
    void editsThatLeaveTheRosterAsItWasAreNoChanges();
    void aSetUpThatRebuildsResetsEverything();
    void eachEditSaysWhatChangedInOrder_data();
    void eachEditSaysWhatChangedInOrder();
    void currentIsWhatTheRosterHolds_data();
    void currentIsWhatTheRosterHolds();
    void currentFollowsTheEdits_data();
    void currentFollowsTheEdits();

private:
    Roster legalRoster();
};

Roster RosterDocumentTest::legalRoster()
{
    Roster roster;
    // qFatal ends the whole run, since the fixture cannot be loaded without it and this returns a
    // roster, not a result.
    if (!AppTestSupport::loadFixtureRoster(QStringLiteral("e2e/legal-ac-cl/roster.vhr"), roster))
        qFatal("the fixture roster cannot be read");
    return roster;
}

void RosterDocumentTest::editsMarkModifiedAndSayWhatChanged()
{
    RosterDocument document(legalRoster());
    QVERIFY(!document.isModified());
    QSignalSpy groupChanged(&document, &RosterDocument::groupChanged);
    QSignalSpy groupsReset(&document, &RosterDocument::groupsReset);
    QSignalSpy totals(&document, &RosterDocument::totalsChanged);
    const QString firstId = QString::fromStdString(document.roster().combatGroups.front().id);
    const std::size_t groupCount = document.roster().combatGroups.size();

    // A rename sends groupChanged once, with the group's id, and marks the document modified.
    RosterEdits::Result renamed = document.renameGroup(firstId, QStringLiteral("Hammer"));
    QVERIFY(renamed.ok);
    QVERIFY(document.isModified());
    QCOMPARE(groupChanged.size(), 1);
    QCOMPARE(groupChanged.first().first().toString(), firstId);
    QCOMPARE(document.roster().combatGroups.front().customName, std::string("Hammer"));

    QSignalSpy added(&document, &RosterDocument::groupAdded);
    QSignalSpy removed(&document, &RosterDocument::groupRemoved);
    const RosterEdits::Result duplicated = document.duplicateGroup(firstId);
    QVERIFY(duplicated.ok);
    QCOMPARE(document.roster().combatGroups.size(), groupCount + 1);
    QCOMPARE(added.size(), 1);
    // The copy is added at the end, at index groupCount, under the new id the result reports.
    QCOMPARE(added.first(),
             (QList<QVariant>{QString::fromStdString(duplicated.newGroupId), static_cast<int>(groupCount)}));
    // At least one totals signal each for the rename and the duplicate.
    QVERIFY(totals.size() >= 2);

    // The modified flag is cleared so the removal has to set it again.
    document.setModified(false);
    QVERIFY(!document.isModified());
    QVERIFY(document.removeGroup(QString::fromStdString(duplicated.newGroupId)).ok);
    QCOMPARE(document.roster().combatGroups.size(), groupCount);
    QVERIFY(document.isModified());
    QCOMPARE(removed.size(), 1);
    // The copy is removed from the place it was added at, the last one.
    QCOMPARE(removed.first(),
             (QList<QVariant>{QString::fromStdString(duplicated.newGroupId), static_cast<int>(groupCount)}));
    // Only a roster set up anew is a reset.
    QCOMPARE(groupsReset.size(), 0);
}

void RosterDocumentTest::editsThatNameNothingChangeNothing()
{
    RosterDocument document(legalRoster());
    QSignalSpy totals(&document, &RosterDocument::totalsChanged);
    // An id the roster lacks gives ok = false and changes nothing.
    QVERIFY(!document.renameGroup(QStringLiteral("no such group"), QStringLiteral("x")).ok);
    QVERIFY(!document.setVeteran(QStringLiteral("no such group"), true).ok);
    const QString firstId = QString::fromStdString(document.roster().combatGroups.front().id);
    // The first group has no unit 99, so the edit is refused.
    QVERIFY(!document.renameUnit(firstId, 99, QStringLiteral("x")).ok);
    // Moving the first group up moves nothing.
    document.moveGroup(firstId, -1);
    // None of these refused or empty edits marked the document modified or moved the totals.
    QVERIFY(!document.isModified());
    QCOMPARE(totals.size(), 0);
}

void RosterDocumentTest::foldingAGroupIsNotAChange()
{
    RosterDocument document(legalRoster());
    QSignalSpy groupChanged(&document, &RosterDocument::groupChanged);
    const QString firstId = QString::fromStdString(document.roster().combatGroups.front().id);
    // Folding is stored in the roster and sends groupChanged so views can redraw, yet it is not a
    // change to save.
    QVERIFY(document.setCollapsed(firstId, true).ok);
    QVERIFY(document.roster().combatGroups.front().collapsed);
    QCOMPARE(groupChanged.size(), 1);
    QVERIFY(!document.isModified());
}

void RosterDocumentTest::nameAndDescriptionAreChangesOnlyWhenDifferent()
{
    RosterDocument document(legalRoster());
    QSignalSpy named(&document, &RosterDocument::nameChanged);
    // The fixture's own name and its empty description are given again, so neither is a change or
    // sends nameChanged.
    document.setName(QStringLiteral("Cinder Legion"));
    document.setDescription(QString());
    QVERIFY(!document.isModified());
    QCOMPARE(named.size(), 0);

    document.setName(QStringLiteral("Ash Host"));
    QCOMPARE(named.size(), 1);
    QCOMPARE(document.roster().name, std::string("Ash Host"));
    QVERIFY(document.isModified());
    document.setDescription(QStringLiteral("Ämber\r\nline"));
    // The description is stored as UTF-8, and its "\r\n" line break is kept as given.
    QCOMPARE(document.roster().description, std::string("\xC3\x84mber\r\nline"));
}

// A name, a number or a switch given the value it has, and a tick the rules refuse, leave the roster as
// it was: nothing to save and nothing to show again.
void RosterDocumentTest::editsThatLeaveTheRosterAsItWasAreNoChanges()
{
    RosterDocument document(legalRoster());
    const Roster& roster = document.roster();
    const QString furnaceId = id(roster.combatGroups[0]);
    const QString pioneersId = id(roster.combatGroups[1]);
    const int holdTheLine = optionIndex(roster.combatGroups[1], "Hold the Line");
    QVERIFY(holdTheLine >= 0);
    QSignalSpy groupChanged(&document, &RosterDocument::groupChanged);
    QSignalSpy totals(&document, &RosterDocument::totalsChanged);
    QSignalSpy told(&document, &RosterDocument::optionsDropped);

    // An empty name or number means the one the group or unit already has, so these three edits
    // succeed and change nothing.
    QVERIFY(document.renameGroup(pioneersId, QString()).ok);
    QVERIFY(document.renameUnit(pioneersId, 0, QString()).ok);
    QVERIFY(document.setUnitNumber(pioneersId, 0, QString()).ok);
    QVERIFY(document.setVeteran(furnaceId, true).ok);
    QVERIFY(document.setArmyCommand(furnaceId, true).ok);
    // Ticking an option that is already chosen reports the tick as taken, with no change.
    QVERIFY(
        document
            .setOptionChosen(furnaceId, 0, optionIndex(roster.combatGroups[0], "Furnace Overcharge"), true)
            .tickTaken);
    QVERIFY(!document.isModified());
    QCOMPARE(groupChanged.size(), 0);
    QCOMPARE(totals.size(), 0);
    QCOMPARE(told.size(), 0);

    // The group of two units cannot hold the line; the player is told so, of the option and its group.
    const RosterEdits::Result refused = document.setOptionChosen(pioneersId, -1, holdTheLine, true);
    QVERIFY(refused.ok);
    QVERIFY(!refused.tickTaken);
    QVERIFY(!document.isModified());
    QCOMPARE(groupChanged.size(), 0);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toStringList(),
             QStringList{QStringLiteral(
                 "Option \"Hold the Line\" of combat group \"Concord Pioneer Cadre\" cannot be taken now.")});
}

void RosterDocumentTest::aSetUpThatRebuildsResetsEverything()
{
    RosterDocument document(legalRoster());
    // The file name must survive the set-up.
    document.setFileName(QStringLiteral("/tmp/kept.vhr"));
    QSignalSpy groupsReset(&document, &RosterDocument::groupsReset);
    QSignalSpy fieldGuide(&document, &RosterDocument::fieldGuideChanged);
    QSignalSpy told(&document, &RosterDocument::optionsDropped);
    const RosterEdits::Result result =
        document.applySetup(withoutRelics(document.roster()), AppTestSupport::bundledReader());
    QVERIFY(result.ok);
    // The fixture's six groups become five, because the Relic Brakk Lance goes with the extension.
    QCOMPARE(document.roster().combatGroups.size(), std::size_t(5));
    QCOMPARE(groupsReset.size(), 1);
    QCOMPARE(fieldGuide.size(), 1);
    QVERIFY(document.isModified());
    QCOMPARE(document.fileName(), QStringLiteral("/tmp/kept.vhr"));
    // What the rebuild let go is told by the properties command, once its dialog has closed.
    QCOMPARE(told.size(), 0);
    // The rebuild's single warning comes back in the result and is not signalled by the document.
    QCOMPARE(result.warnings.size(), std::size_t(1));
}

void RosterDocumentTest::eachEditSaysWhatChangedInOrder_data()
{
    QTest::addColumn<RosterSelection>("current");
    QTest::addColumn<DocumentEdit>("edit");
    QTest::addColumn<QStringList>("expected");
    // The fixture's second group (#1) has two units; an option its first unit may take is ticked.
    const DocumentEdit tick = [](RosterDocument& document) {
        // Takes the first option that unit 0 of group #1 may take and has not yet chosen; a roster
        // with none ticks nothing.
        const QString groupId = id(document.roster().combatGroups[1]);
        for (const OptionChoices::Entry& entry :
             OptionChoices::For(document.roster(), groupId.toStdString(), 0, false).options) {
            if (entry.enabled && !entry.chosen) {
                document.setOptionChosen(groupId, 0, entry.optionIndex, true);
                return;
            }
        }
    };
    const auto second = [](RosterDocument& document) { return id(document.roster().combatGroups[1]); };
    const RosterSelection none;
    QTest::newRow("an option ticked") << none << tick << QStringList{"changed(#1)", "totals"};
    QTest::newRow("a group renamed") << none << DocumentEdit([second](RosterDocument& document) {
        document.renameGroup(second(document), "X");
    }) << QStringList{"changed(#1)", "totals"};
    // Added at index 6, after the fixture's six groups, and it becomes current, so "current" comes
    // last.
    QTest::newRow("a group added: it is current") << none << DocumentEdit([](RosterDocument& document) {
        document.addGroup(document.roster().fieldGuide.groupDefs.front());
    }) << QStringList{"added(new,6)", "totals", "current"};
    QTest::newRow("a group duplicated") << none << DocumentEdit([second](RosterDocument& document) {
        // The copy is also appended at 6, and the current selection stays as it was.
        document.duplicateGroup(second(document));
    }) << QStringList{"added(new,6)", "totals"};
    QTest::newRow("a group removed") << none << DocumentEdit([second](RosterDocument& document) {
        document.removeGroup(second(document));
    }) << QStringList{"removed(#1,1)", "totals"};
    // The group at place 1 is current before the edit; after its removal the next group is
    // current.
    QTest::newRow("the current group removed: the next is current")
        << RosterSelection{QStringLiteral("#1"), 0}
        << DocumentEdit([second](RosterDocument& document) { document.removeGroup(second(document)); })
        << QStringList{"removed(#1,1)", "totals", "current"};
    QTest::newRow("a group moved down") << none << DocumentEdit([second](RosterDocument& document) {
        // A step of 1 moves the group one place down, from 1 to 2.
        document.moveGroup(second(document), 1);
    }) << QStringList{"moved(#1,1,2)", "totals"};
    QTest::newRow("the first group moved up: nothing") << none << DocumentEdit([](RosterDocument& document) {
        document.moveGroup(id(document.roster().combatGroups[0]), -1);
    }) << QStringList();
    QTest::newRow("a group folded: no totals") << none << DocumentEdit([second](RosterDocument& document) {
        document.setCollapsed(second(document), true);
    }) << QStringList{"changed(#1)"};
    // Unit 1 of group #1 is current; once the group is folded the group itself is current, with no
    // unit.
    QTest::newRow("the current unit's group folded: the group is current")
        << RosterSelection{QStringLiteral("#1"), 1}
        << DocumentEdit([second](RosterDocument& document) { document.setCollapsed(second(document), true); })
        << QStringList{"changed(#1)", "current"};
    QTest::newRow("a set-up that rebuilds the roster")
        << RosterSelection{QStringLiteral("#1"), 1} << DocumentEdit([](RosterDocument& document) {
               // A rebuild signals reset, then fieldGuide, then totals, and no single group.
               document.applySetup(withoutRelics(document.roster()), AppTestSupport::bundledReader());
           })
        << QStringList{"reset", "fieldGuide", "totals"};
    QTest::newRow("a set-up that renames the roster") << none << DocumentEdit([](RosterDocument& document) {
        RosterSetup setup = RosterSetup::Of(document.roster());
        setup.name = "Ash Host";
        // A new name alone brings totals and then name, with no reset.
        document.applySetup(setup, AppTestSupport::bundledReader());
    }) << QStringList{"totals", "name"};
    QTest::newRow("a group renamed to its name: nothing")
        << none << DocumentEdit([second](RosterDocument& document) {
               document.renameGroup(second(document), QString());
           })
        << QStringList();
    QTest::newRow("an edit of a group the roster lacks: nothing")
        << none << DocumentEdit([](RosterDocument& document) {
               document.setVeteran(QStringLiteral("no such group"), true);
           })
        << QStringList();
}

void RosterDocumentTest::eachEditSaysWhatChangedInOrder()
{
    QFETCH(RosterSelection, current);
    QFETCH(DocumentEdit, edit);
    QFETCH(QStringList, expected);
    RosterDocument document(legalRoster());
    // "#n" names the group at place n.
    if (!current.isEmpty())
        document.setCurrent(id(document.roster().combatGroups[current.groupId.mid(1).toUInt()]),
                            current.unitIndex);
    // The log is made after the selection has been set, so only the edit's own signals are
    // recorded.
    SignalLog log(document);
    edit(document);
    QCOMPARE(log.entries, expected);
}

void RosterDocumentTest::currentIsWhatTheRosterHolds_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("folded");
    QTest::addColumn<int>("expectedUnit");
    // Unit -1 means the group itself. A negative unit, a unit past the last one, or any unit of a
    // folded group all leave the group current; an unknown group leaves nothing current.
    QTest::newRow("a unit of the group") << 1 << 1 << false << 1;
    QTest::newRow("the group itself") << 1 << -1 << false << -1;
    QTest::newRow("a negative unit: the group") << 1 << -7 << false << -1;
    QTest::newRow("a unit past the group's units: the group") << 1 << 9 << false << -1;
    QTest::newRow("a unit of a folded group: the group") << 1 << 0 << true << -1;
    QTest::newRow("a group the roster lacks: nothing") << -1 << 0 << false << -1;
}

void RosterDocumentTest::currentIsWhatTheRosterHolds()
{
    QFETCH(int, group);
    QFETCH(int, unit);
    QFETCH(bool, folded);
    QFETCH(int, expectedUnit);
    RosterDocument document(legalRoster());
    const QString groupId = group < 0 ? QStringLiteral("no such group")
                                      : id(document.roster().combatGroups[static_cast<std::size_t>(group)]);
    if (folded)
        document.setCollapsed(groupId, true);
    QSignalSpy changed(&document, &RosterDocument::currentChanged);
    document.setCurrent(groupId, unit);
    // An unknown group gives the empty selection, and no currentChanged is sent for it.
    const RosterSelection expected = group < 0 ? RosterSelection() : RosterSelection{groupId, expectedUnit};
    QCOMPARE(document.current(), expected);
    QCOMPARE(changed.size(), expected.isEmpty() ? 0 : 1);
    // Choosing it again says nothing.
    document.setCurrent(groupId, unit);
    QCOMPARE(changed.size(), expected.isEmpty() ? 0 : 1);
    // Choosing what is current never marks the document modified; the folded row is let off this
    // check.
    QVERIFY(!document.isModified() || folded);
}

void RosterDocumentTest::currentFollowsTheEdits_data()
{
    QTest::addColumn<int>("currentGroup");
    QTest::addColumn<DocumentEdit>("edit");
    // The place of the current group after the edit in the roster as it stands then; -1 for none.
    QTest::addColumn<int>("expectedGroup");
    // The index is read at the time of the edit, against the roster as it then stands.
    const auto removeAt = [](int index) {
        return DocumentEdit([index](RosterDocument& document) {
            document.removeGroup(id(document.roster().combatGroups[static_cast<std::size_t>(index)]));
        });
    };
    // Places are after the edit. Removing place 2 leaves the next group at 2; removing the last,
    // at 5, gives 4; removing place 1 moves the current group from 4 to 3.
    QTest::newRow("the current group removed: the one after it") << 2 << removeAt(2) << 2;
    QTest::newRow("the current last group removed: the one before it") << 5 << removeAt(5) << 4;
    QTest::newRow("another group removed: the same group") << 4 << removeAt(1) << 3;
    QTest::newRow("the current group duplicated: the original")
        << 2 << DocumentEdit([](RosterDocument& document) {
               // After a duplicate, the original stays current, still at place 2.
               document.duplicateGroup(id(document.roster().combatGroups[2]));
           })
        << 2;
    QTest::newRow("the current group moved: the same group")
        << 2 << DocumentEdit([](RosterDocument& document) {
               document.moveGroup(id(document.roster().combatGroups[2]), 1);
           })
        << 3;
    QTest::newRow("a set-up without the current group: nothing")
        << 5 << DocumentEdit([](RosterDocument& document) {
               // The set-up drops the group at place 5, which is current, so nothing is current
               // afterwards.
               document.applySetup(withoutRelics(document.roster()), AppTestSupport::bundledReader());
           })
        << -1;
}

void RosterDocumentTest::currentFollowsTheEdits()
{
    QFETCH(int, currentGroup);
    QFETCH(DocumentEdit, edit);
    QFETCH(int, expectedGroup);
    RosterDocument document(legalRoster());
    // With no unit given, the group itself is current, to match the -1 in the expected selection.
    document.setCurrent(id(document.roster().combatGroups[static_cast<std::size_t>(currentGroup)]));
    edit(document);
    const RosterSelection expected =
        expectedGroup < 0
            ? RosterSelection()
            : RosterSelection{id(document.roster().combatGroups[static_cast<std::size_t>(expectedGroup)]),
                              -1};
    QCOMPARE(document.current(), expected);

    // The only group removed leaves nothing current.
    while (document.roster().combatGroups.size() > 0)
        document.removeGroup(document.current().isEmpty() ? id(document.roster().combatGroups[0])
                                                          : document.current().groupId);
    QVERIFY(document.current().isEmpty());
}

QTEST_MAIN(RosterDocumentTest)
#include "RosterDocumentTest.moc"
