// The options panel beside the roster grid on rosters of the bundled data set: ticking and unticking
// options, Veteran and Army Cmdr, with the grid, the totals and the messages following and the panel
// still showing the selected row; clearing; unavailable options; weapons, pictures and option code.

#include "views/OptionsPanel.h"

#include "AppTestSupport.h"
#include "EditingViews.h"
#include "document/RosterDocument.h"
#include "model/Roster.h"
#include "roster/RosterSetup.h"
#include "rules/OptionChoices.h"
#include "views/RosterGrid.h"
#include "views/RosterGridModel.h"
#include "views/UnitPictureCache.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Each call loads the legal fixture roster anew and moves it into its own document, so edits made
// by one test never reach another.
std::unique_ptr<RosterDocument> openFixture()
{
    Roster roster;
    AppTestSupport::loadFixtureRoster(QStringLiteral("e2e/legal-ac-cl/roster.vhr"), roster);
    return std::make_unique<RosterDocument>(std::move(roster));
}

// The images folder of the bundled game data, with the trailing slash added to the path, read in
// kLineArtFirst order; the picture and screenshot tests share it.
VHImageFolders bundledPictures()
{
    return VHImageFolders((AppTestSupport::gameDataDir() + QStringLiteral("/images/")).toStdString(),
                          VHImageFolders::kLineArtFirst);
}

// The first enabled, unticked item whose option costs more than minimumTV; nullptr when there is none.
QListWidgetItem* freeOption(QListWidget* list, const Roster& roster, const QString& groupId, int minimumTV)
{
    // Rows are tried in list order, so the first suitable option wins and the choice is the same
    // from run to run.
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // Disabled rows cannot be ticked and ticked rows are already counted in the total, so
        // neither can push the roster over its limit.
        if (!(item->flags() & Qt::ItemIsEnabled) || item->checkState() == Qt::Checked)
            continue;
        for (const CombatGroup& group : roster.combatGroups) {
            // The item's OptionIndexRole value indexes into availableOptions of the group whose id
            // matches groupId; other groups are passed over.
            const int index = item->data(OptionsPanel::OptionIndexRole).toInt();
            // The comparison is strict: with minimumTV 12, an option of exactly 12 TV is skipped
            // and one of 13 TV is returned.
            if (QString::fromStdString(group.id) == groupId &&
                group.availableOptions[static_cast<std::size_t>(index)].GetTV() > minimumTV)
                return item;
        }
    }
    return nullptr;
}

} // namespace

// QtTest runs these private slots in the order declared, and a slot ending in _data supplies the
// rows of the slot with the same name without it; each test opens its own document.
class OptionsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void tickAndUntickFollowInGridTotalsAndMessages();
    void veteranAndArmyCommander();
    void listAndSwitchesOfAGroupRow();
    void showingOptionsChangesNothing();
    void clearingTheSelectionEmptiesAndDisablesEverything();
    void followsTheDocumentsSelectionAndTheGroupShown();
    void manyWeaponsAllShown();
    void weaponsTableColumnsTakeWhatTheirTextsNeed_data();
    void weaponsTableColumnsTakeWhatTheirTextsNeed();
    void optionCodePageIsAlwaysThere();
    void pictureOfTheUnitAndThePreference();
    void undecodablePictureIsReportedOnce();
    void screenshot();
};

// Ticking an option must reach the document, raise the total and the validation messages and
// change the grid row, and unticking must undo all of it, while the selection stays put.
void OptionsPanelTest::tickAndUntickFollowInGridTotalsAndMessages()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    RosterGrid& grid = *views.grid;
    OptionsPanel* panel = views.panel;
    // The spies count only from here on, so the exact counts checked below also require that
    // selecting rows during the search emits neither signal.
    QSignalSpy changed(document.get(), &RosterDocument::groupChanged);
    QSignalSpy totals(document.get(), &RosterDocument::totalsChanged);
    // The roster stands at 888 of 900 TV: an option of more than 12 TV breaks the limit.
    QListWidgetItem* item = nullptr;
    RosterSelection selection;
    // The search stops at the first unit row whose group offers a suitable option; group rows are
    // skipped.
    for (int row = 0; row < grid.model()->rowCount() && item == nullptr; ++row) {
        if (grid.model()->rowAt(row)->isGroup())
            continue;
        views.selectRow(row);
        // The selection is kept from the moment the option is found, so the checks after the edit
        // can prove it survived.
        selection = document->current();
        item = freeOption(panel->optionList(), document->roster(), selection.groupId, 12);
    }
    QVERIFY(item != nullptr);
    // The roster starts valid, so any validation message after the tick comes from the tick.
    QVERIFY(document->roster().Validate().empty());
    const int optionIndex = item->data(OptionsPanel::OptionIndexRole).toInt();
    const int totalBefore = document->roster().GetTotalTV();
    const int row = grid.view()->currentIndex().row();
    // The command text of column 0 is kept so the edit's effect on the row can be seen.
    const QString cmdBefore = grid.model()->index(row, 0).data().toString();

    item->setCheckState(Qt::Checked);
    // QTRY_COMPARE lets the event loop run until the signal arrives, in case the change reaches
    // the document after a delay.
    QTRY_COMPARE(changed.count(), 1);
    // groupChanged carries the id of the edited group as its first argument.
    QCOMPARE(changed.first().first().toString(), selection.groupId);
    QCOMPARE(totals.count(), 1);
    QVERIFY(document->isModified());
    // Starting from 888 of 900 TV, any rise of more than 12 passes the limit, which is why
    // Validate must now report something.
    QVERIFY(document->roster().GetTotalTV() > totalBefore + 12);
    QVERIFY(!document->roster().Validate().empty());
    QVERIFY(grid.model()->index(row, 0).data().toString() != cmdBefore);
    // The panel still shows the same unit, with the option ticked, and the grid still highlights it.
    QCOMPARE(document->current(), selection);
    QCOMPARE(grid.view()->selectionModel()->selectedRows().value(0).row(), row);
    QCOMPARE(panel->contextGroupId(), selection.groupId);
    QCOMPARE(panel->contextUnitIndex(), selection.unitIndex);
    // The option is looked up again by its index rather than through item, so the check still
    // holds if the panel rebuilt its rows after the edit.
    QListWidgetItem* ticked = nullptr;
    for (int index = 0; index < panel->optionList()->count(); ++index) {
        if (panel->optionList()->item(index)->data(OptionsPanel::OptionIndexRole).toInt() == optionIndex)
            ticked = panel->optionList()->item(index);
    }
    QVERIFY(ticked != nullptr);
    QCOMPARE(ticked->checkState(), Qt::Checked);
    // Item text is the TV then the name, so section from field 1 drops the TV: "+15 Some Option"
    // gives "Some Option", which column 2 of the grid must now contain.
    QVERIFY(
        grid.model()->index(row, 2).data().toString().contains(ticked->text().section(QLatin1Char(' '), 1)));

    ticked->setCheckState(Qt::Unchecked);
    QTRY_COMPARE(changed.count(), 2);
    // The total comes back to exactly its old value, not merely below the limit.
    QCOMPARE(document->roster().GetTotalTV(), totalBefore);
    QVERIFY(document->roster().Validate().empty());
    QCOMPARE(grid.model()->index(row, 0).data().toString(), cmdBefore);
    QCOMPARE(panel->contextUnitIndex(), selection.unitIndex);
}

// The two group switches change the group flags and the group row's text, yet leave the first unit
// of that group selected.
void OptionsPanelTest::veteranAndArmyCommander()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    RosterGrid& grid = *views.grid;
    OptionsPanel* panel = views.panel;
    QSignalSpy changed(document.get(), &RosterDocument::groupChanged);
    const QString groupId = QString::fromStdString(document->roster().combatGroups[1].id);
    // Unit index -1 addresses the group's own row; the row after it is the group's first unit,
    // unit 0.
    const int groupRow = grid.model()->rowOf({groupId, -1});
    views.selectRow(groupRow + 1);
    QVERIFY(panel->veteranBox()->isEnabled());
    QVERIFY(!panel->veteranBox()->isChecked());

    // click() toggles the box and runs its handlers before returning, so no waiting is needed
    // here.
    panel->veteranBox()->click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(document->roster().combatGroups[1].IsVeteran());
    QVERIFY(grid.model()->index(groupRow, 0).data().toString().startsWith(QStringLiteral("Veteran ")));
    QVERIFY(panel->veteranBox()->isChecked());
    QCOMPARE(panel->contextUnitIndex(), 0);

    panel->veteranBox()->click();
    QVERIFY(!document->roster().combatGroups[1].IsVeteran());
    QVERIFY(!grid.model()->index(groupRow, 0).data().toString().startsWith(QStringLiteral("Veteran ")));

    QVERIFY(panel->armyCommandBox()->isEnabled());
    panel->armyCommandBox()->click();
    // The count is 3 because unticking Veteran was the second change.
    QCOMPARE(changed.count(), 3);
    QVERIFY(document->roster().combatGroups[1].armyCommandGroup);
    QVERIFY(grid.model()->index(groupRow, 0).data().toString().contains(QStringLiteral("[Army Commander]")));
    QVERIFY(panel->armyCommandBox()->isChecked());
    QCOMPARE(document->current(), (RosterSelection{groupId, 0}));
    // The grid still highlights the unit row under the group header after the army command flag
    // changed.
    QCOMPARE(grid.view()->selectionModel()->selectedRows().value(0).row(), groupRow + 1);
    panel->armyCommandBox()->click();
    QVERIFY(!document->roster().combatGroups[1].armyCommandGroup);
}

// On a group row the panel must list exactly what OptionChoices gives for unit index -1, in the
// same order and state.
void OptionsPanelTest::listAndSwitchesOfAGroupRow()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    OptionsPanel* panel = views.panel;
    views.selectRow(0);
    const CombatGroup& group = document->roster().combatGroups[0];
    const OptionChoices choices = OptionChoices::For(document->roster(), group.id, -1, false);
    QCOMPARE(panel->optionList()->count(), static_cast<int>(choices.options.size()));
    for (int row = 0; row < panel->optionList()->count(); ++row) {
        const OptionChoices::Entry& entry = choices.options[static_cast<std::size_t>(row)];
        QListWidgetItem* item = panel->optionList()->item(row);
        QCOMPARE(item->data(OptionsPanel::OptionIndexRole).toInt(), entry.optionIndex);
        // Non-negative TV gets a "+" sign while negative TV keeps the "-" from to_string: 5 gives
        // "+5 name", 0 gives "+0 name", -3 gives "-3 name".
        QCOMPARE(item->text(), QString::fromStdString((entry.tv >= 0 ? "+" : "") + std::to_string(entry.tv) +
                                                      " " + entry.name));
        // The enabled flag and the tick of every row both follow the entry, so neither may drift
        // from the rules.
        QCOMPARE(bool(item->flags() & Qt::ItemIsEnabled), entry.enabled);
        QCOMPARE(item->checkState() == Qt::Checked, entry.chosen);
    }
    // The army command group can always be made an ordinary one again.
    QVERIFY(panel->armyCommandBox()->isChecked());
    QVERIFY(panel->armyCommandBox()->isEnabled());
}

// Listing unavailable options and selecting every row, group rows included, must leave the roster
// as it was.
void OptionsPanelTest::showingOptionsChangesNothing()
{
    auto document = openFixture();
    // A copy of the roster before any view touches it, compared below.
    const Roster before = document->roster();
    EditingViews views;
    views.setDocument(document.get());
    OptionsPanel* panel = views.panel;
    views.selectRow(1);
    const int available = panel->optionList()->count();
    panel->setShowUnavailable(true);
    // Showing unavailable options can only add rows to the list, never remove any.
    QVERIFY(panel->optionList()->count() >= available);
    // Options listed only because every option is shown can be neither ticked nor clicked.
    for (int row = 0; row < panel->optionList()->count(); ++row) {
        const QListWidgetItem* item = panel->optionList()->item(row);
        QVERIFY(bool(item->flags() & Qt::ItemIsEnabled) || item->checkState() == Qt::Unchecked);
    }
    for (int row = 0; row < views.grid->model()->rowCount(); ++row)
        views.selectRow(row);
    panel->setShowUnavailable(false);
    // Events still queued are processed so that a change made later than the selections would show
    // up in the checks.
    QCoreApplication::processEvents();
    QVERIFY(!document->isModified());
    const Roster& after = document->roster();
    // The comparison covers the number of groups and, per group, its flags and number of units.
    QCOMPARE(after.groupsById.size(), before.groupsById.size());
    for (std::size_t index = 0; index < after.combatGroups.size(); ++index) {
        QCOMPARE(after.combatGroups[index].flags, before.combatGroups[index].flags);
        QCOMPARE(after.combatGroups[index].units.size(), before.combatGroups[index].units.size());
    }
}

// An empty group id clears the selection; every list, box, label, table and picture must then be
// empty and the boxes disabled.
void OptionsPanelTest::clearingTheSelectionEmptiesAndDisablesEverything()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    OptionsPanel* panel = views.panel;
    views.selectRow(1);
    QVERIFY(panel->optionList()->count() > 0);
    QVERIFY(panel->weaponsTable()->rowCount() > 0);
    document->setCurrent(QString());
    QVERIFY(!panel->hasContext());
    QCOMPARE(panel->optionList()->count(), 0);
    QVERIFY(!panel->optionList()->isEnabled());
    QVERIFY(!panel->veteranBox()->isEnabled());
    QVERIFY(!panel->veteranBox()->isChecked());
    QVERIFY(!panel->armyCommandBox()->isEnabled());
    QVERIFY(!panel->armyCommandBox()->isChecked());
    QVERIFY(panel->infoLine()->text().isEmpty());
    QCOMPARE(panel->weaponsTable()->rowCount(), 0);
    QVERIFY(panel->unitNameLabel()->text().isEmpty());
    QVERIFY(panel->weaponsLabel()->text().isEmpty());
    QVERIFY(panel->pictureLabel()->pixmap().isNull());
    QVERIFY(panel->optionCodeText()->toPlainText().isEmpty());
    // Clicking a box without a selection changes nothing.
    panel->armyCommandBox()->setEnabled(true);
    panel->armyCommandBox()->click();
    QVERIFY(!document->isModified());
    // Without a document the panel is as empty.
    views.selectRow(1);
    QVERIFY(panel->hasContext());
    panel->setDocument(nullptr);
    QVERIFY(!panel->hasContext());
    QCOMPARE(panel->optionList()->count(), 0);
}

// A panel on its own, with no grid, so only the document's selection and change signals drive it.
void OptionsPanelTest::followsTheDocumentsSelectionAndTheGroupShown()
{
    auto document = openFixture();
    OptionsPanel panel;
    panel.setDocument(document.get());
    // A freshly set document has no current unit, so the panel shows nothing yet.
    QVERIFY(!panel.hasContext());
    const QString firstId = QString::fromStdString(document->roster().combatGroups[0].id);
    const QString secondId = QString::fromStdString(document->roster().combatGroups[1].id);
    document->setCurrent(secondId, 1);
    QCOMPARE(panel.contextGroupId(), secondId);
    QCOMPARE(panel.contextUnitIndex(), 1);
    QCOMPARE(panel.unitNameLabel()->text(),
             QString::fromStdString(document->roster().combatGroups[1].units[1].datacard.GetName()));

    // A change of the group shown is shown at once; another group's is not the panel's business.
    QVERIFY(!panel.veteranBox()->isChecked());
    QVERIFY(document->setVeteran(secondId, true).ok);
    QVERIFY(panel.veteranBox()->isChecked());
    // Clearing and refilling a QListWidget resets its model, so no reset means the panel left its
    // list alone.
    QSignalSpy rebuilt(panel.optionList()->model(), &QAbstractItemModel::modelReset);
    QVERIFY(document->renameGroup(firstId, QStringLiteral("Elsewhere")).ok);
    QCOMPARE(rebuilt.count(), 0);

    // Deleting the group shown shows the one that takes its place.
    QVERIFY(document->removeGroup(secondId).ok);
    // Once the second group is deleted, the group that followed it moves to index 1; the panel
    // then shows that group itself, unit index -1.
    QCOMPARE(panel.contextGroupId(), QString::fromStdString(document->roster().combatGroups[1].id));
    QCOMPARE(panel.contextUnitIndex(), -1);
    // A set-up whose rebuild takes the group shown away (the Relic Brakk Lance lives in the extension)
    // shows nothing.
    document->setCurrent(QString::fromStdString(document->roster().combatGroups.back().id));
    QVERIFY(panel.hasContext());
    // The setup is taken from the roster as it stands; only its extensions are dropped before the
    // roster is rebuilt with the bundled reader.
    RosterSetup withoutRelics = RosterSetup::Of(document->roster());
    withoutRelics.extensions.clear();
    QVERIFY(document->applySetup(withoutRelics, AppTestSupport::bundledReader()).ok);
    QVERIFY(!panel.hasContext());
    QCOMPARE(panel.optionList()->count(), 0);
}

// A roster built in memory with 25 weapons on one unit, more than the table shows without
// scrolling.
void OptionsPanelTest::manyWeaponsAllShown()
{
    Roster roster;
    CombatGroup group;
    Unit unit;
    for (int index = 0; index < 25; ++index) {
        WeaponRef mount;
        mount.code = "W" + std::to_string(index);
        mount.MutableWeapon().name = mount.code;
        // Rounds cycle -1, 0, 1: W0 has -1, W1 has 0, W2 has 1, W3 has -1 again.
        mount.rounds = index % 3 - 1;
        unit.datacard.weapons.push_back(mount);
    }
    group.units.push_back(unit);
    roster.AddCombatGroup(group);
    RosterDocument document(std::move(roster));
    // The selection is made before the panel gets the document, so the panel must take up a
    // selection that already exists.
    document.setCurrent(QString::fromStdString(group.id), 0);
    OptionsPanel panel;
    panel.setDocument(&document);
    QCOMPARE(panel.weaponsTable()->rowCount(), 25);
    // The last row holds W24, so no weapon was dropped.
    QCOMPARE(panel.weaponsTable()->item(24, 0)->text(), QStringLiteral("W24"));
    // Rounds of 0 or less are no rounds, in the table and in the summary.
    QCOMPARE(panel.weaponsTable()->item(0, 7)->text(), QString());
    QCOMPARE(panel.weaponsTable()->item(1, 7)->text(), QString());
    // Column 7 draws one "o" per round: one round gives "o", three give "ooo".
    QCOMPARE(panel.weaponsTable()->item(2, 7)->text(), QStringLiteral("o"));
    // The summary lists codes in table order and adds the rounds in parentheses only when there
    // are more than 0.
    QVERIFY(panel.weaponsLabel()->text().startsWith(QStringLiteral("W0, W1, W2 (1), W3,")));
}

void OptionsPanelTest::weaponsTableColumnsTakeWhatTheirTextsNeed_data()
{
    QTest::addColumn<int>("panelWidth");
    // 0: as wide as the main window makes it at first.
    QTest::addColumn<bool>("everyColumnWhole");
    // Both rows expect every column to fit its whole text.
    QTest::newRow("a wide panel") << 600 << true;
    QTest::newRow("the panel as the main window lays it out") << 0 << true;
}

// At the given width, or at the panel's preferred width when it is 0, every column must fit its
// caption and cells, and all of them together must fit without a sideways scroll.
void OptionsPanelTest::weaponsTableColumnsTakeWhatTheirTextsNeed()
{
    QFETCH(int, panelWidth);
    QFETCH(bool, everyColumnWhole);
    auto document = openFixture();
    OptionsPanel panel;
    panel.setDocument(document.get());
    // The army commander's Cindermaul: two Cinder Projectors with three rounds, flame and blast.
    document->setCurrent(QString::fromStdString(document->roster().combatGroups[0].id), 0);
    // A width of 0 falls back to preferredWidth(); the height is the same for both rows.
    panel.resize(panelWidth > 0 ? panelWidth : panel.preferredWidth(), 640);
    panel.show();
    // The column widths are checked only once the panel is on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTableWidget* table = panel.weaponsTable();
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Cinder Projector"));
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("Flame, Blast"));
    QCOMPARE(table->item(0, 7)->text(), QStringLiteral("ooo"));

    // What each caption and column of cells needs, as the table measures them with its font.
    const QAbstractItemView* view = table;
    QHeaderView* header = table->horizontalHeader();
    int total = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        // What a column needs is the larger of its widest cell and its caption, e.g. cells of 120
        // and a caption of 80 pixels need 120.
        const int needed = qMax(view->sizeHintForColumn(column), header->sectionSizeHint(column));
        const bool freeText = column == 0 || column == 6;
        // Columns 0 and 6 hold free text; had a row not required whole columns, those two would
        // only need room for their captions.
        const int least = everyColumnWhole || !freeText ? needed : header->sectionSizeHint(column);
        QVERIFY2(table->columnWidth(column) >= least,
                 qPrintable(QStringLiteral("%1 is %2 pixels wide for %3")
                                .arg(table->horizontalHeaderItem(column)->text())
                                .arg(table->columnWidth(column))
                                .arg(least)));
        // The sum of all column widths, compared with the visible width below.
        total += table->columnWidth(column);
    }
    // Names and traits share what the other columns leave, the table scrolls no sideways.
    QVERIFY(total <= table->viewport()->width());
    QVERIFY(!table->horizontalScrollBar()->isVisible());
}

void OptionsPanelTest::optionCodePageIsAlwaysThere()
{
    auto document = openFixture();
    EditingViews views;
    OptionsPanel* panel = views.panel;
    // The size is set before showing so the tab bar is laid out with room for every tab.
    views.resize(1000, 700);
    views.setDocument(document.get());
    views.show();
    QVERIFY(QTest::qWaitForWindowExposed(&views));
    QTabBar* tabs = panel->pageTabs();
    const QStringList captions = {QStringLiteral("Weapons"), QStringLiteral("Image"),
                                  QStringLiteral("Option code")};
    // Exactly three tabs, in this order, each visible from the start, before any row is selected.
    QCOMPARE(tabs->count(), captions.size());
    for (int tab = 0; tab < captions.size(); ++tab) {
        QCOMPARE(tabs->tabText(tab), captions[tab]);
        QVERIFY(tabs->isTabVisible(tab));
    }

    views.selectRow(1);
    QVERIFY(panel->optionList()->count() > 0);
    // The first option becomes current before the code page is opened.
    panel->optionList()->setCurrentRow(0);
    // A real mouse click on the middle of the third tab, so the page is switched through the tab
    // bar's own handling.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QCOMPARE(tabs->currentIndex(), 2);
    QVERIFY(panel->optionCodeText()->isVisible());
    const QString code = panel->optionCodeText()->toPlainText();
    // Matching the surrounding newlines requires each limits line to stand on its own with nothing
    // after the colon and space.
    QVERIFY2(code.contains(QStringLiteral("\ngrouplimits: \n")), qPrintable(code));
    QVERIFY(code.contains(QStringLiteral("\nlocallimits: \n")));
    // Reading the option code never marks the document modified.
    QVERIFY(!document->isModified());
}

void OptionsPanelTest::pictureOfTheUnitAndThePreference()
{
    auto document = openFixture();
    EditingViews views;
    OptionsPanel* panel = views.panel;
    views.resize(1000, 700);
    // The folders are set before the document, so the first unit shown already has a source for
    // its picture.
    panel->setImageFolders(bundledPictures());
    views.setDocument(document.get());
    views.show();
    QVERIFY(QTest::qWaitForWindowExposed(&views));
    // Row 1 is the first unit of the first group, whose name the label must show.
    views.selectRow(1);
    panel->pageTabs()->setCurrentIndex(1);
    QCOMPARE(panel->unitNameLabel()->text(),
             QString::fromStdString(document->roster().combatGroups[0].units[0].datacard.GetName()));
    // The first picture is waited for, as it may only appear after the event loop has run; the
    // switches below must act at once.
    QTRY_VERIFY(!panel->pictureLabel()->pixmap().isNull());
    panel->setShowPictures(false);
    QVERIFY(panel->pictureLabel()->pixmap().isNull());
    panel->setShowPictures(true);
    QVERIFY(!panel->pictureLabel()->pixmap().isNull());
    // Without a picture folder there are no pictures, at once.
    panel->setImageFolders(VHImageFolders());
    QVERIFY(panel->pictureLabel()->pixmap().isNull());
}

// A file that cannot be decoded gives a null picture with one warning; asking again, or for a
// missing file, gives a null picture and no warning.
void OptionsPanelTest::undecodablePictureIsReportedOnce()
{
    // The temporary folder and the broken file in it are removed when the test ends.
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("units"));
    QFile broken(folder.path() + QStringLiteral("/units/Broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    UnitPictureCache pictures;
    pictures.setImageFolders(
        VHImageFolders((folder.path() + QLatin1Char('/')).toStdString(), VHImageFolders::kPhotosOnly));
    // The first call must emit the matching warning, or the test fails.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("Cannot decode the picture .*Broken.png")));
    QVERIFY(pictures.picture("Broken.png", QSize(48, 48)).isNull());
    // From here on any warning at all fails the test, so the second call for the same file must
    // not report again.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(pictures.picture("Broken.png", QSize(48, 48)).isNull());
    // A missing file is not reported.
    QVERIFY(pictures.picture("Missing.png", QSize(48, 48)).isNull());
}

// Two images of the panel, with the weapons page and then the picture page, for the fifth row of
// the grid.
void OptionsPanelTest::screenshot()
{
    auto document = openFixture();
    EditingViews views;
    OptionsPanel* panel = views.panel;
    panel->setImageFolders(bundledPictures());
    views.resize(1100, 640);
    views.setDocument(document.get());
    views.selectRow(4);
    // grabToPng must give a non-empty result for each page.
    QVERIFY(!AppTestSupport::grabToPng(panel, QStringLiteral("options-panel-weapons")).isEmpty());
    panel->pageTabs()->setCurrentIndex(1);
    QVERIFY(!AppTestSupport::grabToPng(panel, QStringLiteral("options-panel-picture")).isEmpty());
}

// QTEST_MAIN makes the application object and runs all slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(OptionsPanelTest)
#include "OptionsPanelTest.moc"
