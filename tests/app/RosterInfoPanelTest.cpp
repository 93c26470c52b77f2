// The roster information panel on its own, following a document of the bundled data set: the totals and
// messages after each edit, the title with the name, everything when the roster is set up anew.

#include "views/RosterInfoPanel.h"

#include "AppTestSupport.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "roster/RosterSetup.h"
#include "rules/OptionChoices.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

class RosterInfoPanelTest : public QObject {
    Q_OBJECT
private slots:
    void followsEveryEditOfTheDocumentShown();
};

void RosterInfoPanelTest::followsEveryEditOfTheDocumentShown()
{
    Roster roster;
    QVERIFY(AppTestSupport::loadFixtureRoster(QStringLiteral("e2e/legal-ac-cl/roster.vhr"), roster));
    RosterDocument document(std::move(roster));
    RosterInfoPanel panel;
    panel.setDocument(&document);
    QCOMPARE(panel.total(QStringLiteral("Threat Value")), QStringLiteral("888/900"));
    QCOMPARE(panel.messageList()->count(), 0);

    // An option past the TV limit: the total and the message follow at once.
    const QString groupId = QString::fromStdString(document.roster().combatGroups[1].id);
    int optionIndex = -1;
    for (const OptionChoices::Entry& entry :
         OptionChoices::For(document.roster(), groupId.toStdString(), 0, false).options) {
        if (entry.enabled && !entry.chosen && entry.tv > 12 && optionIndex < 0)
            optionIndex = entry.optionIndex;
    }
    QVERIFY(optionIndex >= 0);
    QVERIFY(document.setOptionChosen(groupId, 0, optionIndex, true).tickTaken);
    QCOMPARE(panel.total(QStringLiteral("Threat Value")),
             QStringLiteral("%1/900").arg(document.roster().GetTotalTV()));
    QVERIFY(panel.messageList()->count() > 0);

    QVERIFY(document.removeGroup(groupId).ok);
    QCOMPARE(panel.total(QStringLiteral("Group count")), QStringLiteral("5"));
    QCOMPARE(panel.total(QStringLiteral("Threat Value")),
             QStringLiteral("%1/900").arg(document.roster().GetTotalTV()));

    document.setName(QStringLiteral("Ash Host"));
    QVERIFY(panel.rosterBox()->title().startsWith(QStringLiteral("Ash Host ")));

    // A roster set up anew shows its tags and its limit.
    RosterSetup setup = RosterSetup::Of(document.roster());
    setup.rosterOption = "Ember";
    setup.tvLimit = 1000;
    QVERIFY(document.applySetup(setup, AppTestSupport::bundledReader()).ok);
    QVERIFY2(panel.infoLabel()->text().endsWith(QStringLiteral(", Ember")),
             qPrintable(panel.infoLabel()->text()));
    QCOMPARE(panel.total(QStringLiteral("Threat Value")),
             QStringLiteral("%1/1000").arg(document.roster().GetTotalTV()));
}

QTEST_MAIN(RosterInfoPanelTest)
#include "RosterInfoPanelTest.moc"
