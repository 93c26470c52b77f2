// The roster document: every edit goes through the library's edit calls, marks the document modified
// only when it changed something and says what changed.

#include "shell/RosterDocument.h"

#include "AppTestSupport.h"
#include "model/GroupDef.h"

#include <QSignalSpy>
#include <QtTest>

class RosterDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void editsMarkModifiedAndSayWhatChanged();
    void editsThatNameNothingChangeNothing();
    void foldingAGroupIsNotAChange();
    void nameAndDescriptionAreChangesOnlyWhenDifferent();
    void replacingTheRosterResetsEverything();

private:
    Roster legalRoster();
};

Roster RosterDocumentTest::legalRoster()
{
    Roster roster;
    if (!AppTestSupport::loadFixtureRoster(QStringLiteral("e2e/legal-ac-cl/roster.vhr"), roster))
        qFatal("the fixture roster cannot be read");
    return roster;
}

void RosterDocumentTest::editsMarkModifiedAndSayWhatChanged()
{
    RosterDocument document(legalRoster());
    QVERIFY(!document.isModified());
    QSignalSpy modified(&document, &RosterDocument::modifiedChanged);
    QSignalSpy groupChanged(&document, &RosterDocument::groupChanged);
    QSignalSpy groupsReset(&document, &RosterDocument::groupsReset);
    QSignalSpy totals(&document, &RosterDocument::totalsChanged);
    const QString firstId = QString::fromStdString(document.roster().combatGroups.front().id);
    const std::size_t groupCount = document.roster().combatGroups.size();

    RosterEdits::Result renamed = document.renameGroup(firstId, QStringLiteral("Hammer"));
    QVERIFY(renamed.ok);
    QVERIFY(document.isModified());
    QCOMPARE(modified.size(), 1);
    QCOMPARE(groupChanged.size(), 1);
    QCOMPARE(groupChanged.first().first().toString(), firstId);
    QCOMPARE(document.roster().combatGroups.front().customName, std::string("Hammer"));

    const RosterEdits::Result duplicated = document.duplicateGroup(firstId);
    QVERIFY(duplicated.ok);
    QCOMPARE(document.roster().combatGroups.size(), groupCount + 1);
    QCOMPARE(groupsReset.size(), 1);
    QVERIFY(totals.size() >= 2);

    document.setModified(false);
    QCOMPARE(modified.size(), 2);
    QVERIFY(document.removeGroup(QString::fromStdString(duplicated.newGroupId)).ok);
    QCOMPARE(document.roster().combatGroups.size(), groupCount);
    QVERIFY(document.isModified());
    QCOMPARE(groupsReset.size(), 2);
}

void RosterDocumentTest::editsThatNameNothingChangeNothing()
{
    RosterDocument document(legalRoster());
    QSignalSpy totals(&document, &RosterDocument::totalsChanged);
    QVERIFY(!document.renameGroup(QStringLiteral("no such group"), QStringLiteral("x")).ok);
    QVERIFY(!document.setVeteran(QStringLiteral("no such group"), true).ok);
    const QString firstId = QString::fromStdString(document.roster().combatGroups.front().id);
    QVERIFY(!document.renameUnit(firstId, 99, QStringLiteral("x")).ok);
    // Moving the first group up moves nothing.
    document.moveGroup(firstId, -1);
    QVERIFY(!document.isModified());
    QCOMPARE(totals.size(), 0);
}

void RosterDocumentTest::foldingAGroupIsNotAChange()
{
    RosterDocument document(legalRoster());
    QSignalSpy groupChanged(&document, &RosterDocument::groupChanged);
    const QString firstId = QString::fromStdString(document.roster().combatGroups.front().id);
    QVERIFY(document.setCollapsed(firstId, true).ok);
    QVERIFY(document.roster().combatGroups.front().collapsed);
    QCOMPARE(groupChanged.size(), 1);
    QVERIFY(!document.isModified());
}

void RosterDocumentTest::nameAndDescriptionAreChangesOnlyWhenDifferent()
{
    RosterDocument document(legalRoster());
    QSignalSpy named(&document, &RosterDocument::nameChanged);
    document.setName(QStringLiteral("Cinder Legion"));
    document.setDescription(QString());
    QVERIFY(!document.isModified());
    QCOMPARE(named.size(), 0);

    document.setName(QStringLiteral("Ash Host"));
    QCOMPARE(named.size(), 1);
    QCOMPARE(document.roster().name, std::string("Ash Host"));
    QVERIFY(document.isModified());
    document.setDescription(QStringLiteral("Ämber\r\nline"));
    QCOMPARE(document.roster().description, std::string("\xC3\x84mber\r\nline"));
}

void RosterDocumentTest::replacingTheRosterResetsEverything()
{
    RosterDocument document(legalRoster());
    document.setFileName(QStringLiteral("/tmp/kept.vhr"));
    QSignalSpy groupsReset(&document, &RosterDocument::groupsReset);
    QSignalSpy fieldGuide(&document, &RosterDocument::fieldGuideChanged);
    QSignalSpy named(&document, &RosterDocument::nameChanged);
    document.replaceRoster(Roster());
    QCOMPARE(document.roster().combatGroups.size(), std::size_t(0));
    QCOMPARE(groupsReset.size(), 1);
    QCOMPARE(fieldGuide.size(), 1);
    QCOMPARE(named.size(), 1);
    QVERIFY(document.isModified());
    QCOMPARE(document.fileName(), QStringLiteral("/tmp/kept.vhr"));
}

QTEST_MAIN(RosterDocumentTest)
#include "RosterDocumentTest.moc"
