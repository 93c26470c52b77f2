// The roster grid on a roster of the bundled data set: rows, spans, heights and texts; the selection
// kept across every command; the commands with their Cancel paths; wheel, folding and column widths.

#include "views/RosterGrid.h"

#include "AppTestSupport.h"
#include "ScriptedPrompts.h"
#include "model/Roster.h"
#include "shell/RosterDocument.h"
#include "views/OptionsPanel.h"
#include "views/RosterGridModel.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

std::unique_ptr<RosterDocument> openFixture(const char* path = "e2e/legal-ac-cl/roster.vhr")
{
    Roster roster;
    AppTestSupport::loadFixtureRoster(QString::fromLatin1(path), roster);
    return std::make_unique<RosterDocument>(std::move(roster));
}

VHImageFolders bundledPictures()
{
    return VHImageFolders((AppTestSupport::gameDataDir() + QStringLiteral("/images/")).toStdString(),
                          VHImageFolders::kLineArtFirst);
}

QString id(const CombatGroup& group)
{
    return QString::fromStdString(group.id);
}

int totalRowsOf(const Roster& roster)
{
    int rows = 0;
    for (const CombatGroup& group : roster.combatGroups)
        rows += 1 + (group.collapsed ? 0 : static_cast<int>(group.units.size()));
    return rows;
}

// The rows the player sees highlighted.
QList<int> highlightedRows(const RosterGrid& grid)
{
    QList<int> rows;
    for (const QModelIndex& index : grid.view()->selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    return rows;
}

// The grid in a window on screen, active, with the keyboard focus in its table, as a player has it.
bool showFocused(RosterGrid& grid)
{
    grid.resize(1000, 600);
    grid.show();
    grid.activateWindow();
    if (!QTest::qWaitForWindowActive(&grid))
        return false;
    grid.view()->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([&grid] { return grid.view()->hasFocus(); });
}

// Answers the next question box with its button (a real box, which takes the focus while it is up).
void answerNextQuestion(QMessageBox::StandardButton answer)
{
    AppTestSupport::whenModalShown([answer](QWidget* shown) {
        if (auto* box = qobject_cast<QMessageBox*>(shown))
            box->button(answer)->click();
    });
}

// A desktop gives the window back its activation when a box over it closes, and with it the focus to the
// table; the offscreen platform leaves that to the test.
bool backToTheGrid(RosterGrid& grid)
{
    grid.activateWindow();
    return QTest::qWaitForWindowActive(&grid) && QTest::qWaitFor([&grid] { return grid.view()->hasFocus(); });
}

// Opens and closes a dialog over the grid's window, as any command with a dialog does.
void passFocusThroughADialog(QWidget* parent)
{
    QDialog dialog(parent);
    AppTestSupport::whenModalShown([](QWidget* shown) { static_cast<QDialog*>(shown)->reject(); });
    dialog.exec();
}

} // namespace

class RosterGridTest : public QObject {
    Q_OBJECT
private slots:
    void modelPassesTheItemModelTester();
    void rowsSpansHeightsAndTexts();
    void headerShowsBothCaptionLines();
    void emptyRosterAndNoDocument();
    void selectingRowsFillsTheOptionsPanel();
    void selectingACellWritesOneDebugLine();
    void renameAndSetNumberRepaintAtOnceAndMarkModified();
    void renameCancelKeepsTheName();
    void duplicateKeepsTheSelectionAndGivesFreshUnitIds();
    void moveSelectsTheMovedGroupsRow();
    void moveActionsAtTheEnds();
    void deleteCancelAndOk();
    void deleteSelectsTheNextGroupInAFocusedGrid_data();
    void deleteSelectsTheNextGroupInAFocusedGrid();
    void focusAloneSelectsNothing();
    void addedGroupIsSelected();
    void foldingByTheFirstColumn();
    void columnWidthsSurviveRebuilds();
    void wheelScrollsOnly();
    void rowButtonsOfTheEnabledCommands();
    void optionsPanelOnEitherSide();
    void screenshot();
};

void RosterGridTest::modelPassesTheItemModelTester()
{
    auto document = openFixture();
    RosterGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setDocument(document.get());
    model.reload();
    QCOMPARE(model.rowCount(), totalRowsOf(document->roster()));
    model.setDocument(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

void RosterGridTest::rowsSpansHeightsAndTexts()
{
    auto document = openFixture();
    const Roster& roster = document->roster();
    RosterGrid grid;
    grid.setDocument(document.get());
    QTableView* view = grid.view();
    RosterGridModel* model = grid.model();
    QCOMPARE(model->rowCount(), totalRowsOf(roster));
    QCOMPARE(model->columnCount(), 8);

    int row = 0;
    for (const CombatGroup& group : roster.combatGroups) {
        QVERIFY(model->index(row, 0).data(RosterGridModel::IsGroupRole).toBool());
        QCOMPARE(view->columnSpan(row, 0), 8);
        QCOMPARE(view->rowHeight(row), 20);
        const QString title = model->index(row, 0).data().toString();
        QVERIFY2(title.contains(
                     QString::fromStdString(group.GetName() + " " + std::to_string(group.GetTV()) + "TV ")),
                 qPrintable(title));
        QCOMPARE(model->index(row, 0).data(Qt::ToolTipRole).toString(), title);
        ++row;
        for (std::size_t unitIndex = 0; unitIndex < group.units.size(); ++unitIndex, ++row) {
            QCOMPARE(view->columnSpan(row, 0), 1);
            QCOMPARE(view->rowHeight(row), 48);
            QCOMPARE(model->index(row, 0).data(RosterGridModel::UnitIndexRole).toInt(),
                     static_cast<int>(unitIndex));
            const Unit& unit = group.units[unitIndex];
            // The options column: the card's name, then the chosen options.
            const QString options = model->index(row, 2).data().toString();
            QVERIFY2(options.startsWith(QString::fromStdString(unit.datacard.GetName())),
                     qPrintable(options));
            for (const Option& option : unit.options)
                QVERIFY2(options.contains(QString::fromStdString(option.text)), qPrintable(options));
            QVERIFY(model->index(row, 0).data().toString().contains(QString::number(group.GetUnitTV(&unit))));
        }
    }

    // The army command group's leader shows "AC" once.
    const CombatGroup& commandGroup = roster.combatGroups[0];
    QVERIFY(commandGroup.armyCommandGroup);
    const QString command = model->index(1, 0).data().toString();
    QCOMPARE(command.count(QStringLiteral("AC")), 1);
    QVERIFY(model->index(0, 0).data().toString().contains(QStringLiteral("[Army Commander]  (Core")));
}

void RosterGridTest::headerShowsBothCaptionLines()
{
    RosterGrid grid;
    const QStringList expected = {
        QStringLiteral("Cmd\nTV"),          QStringLiteral("Att/Def/EW/Ld\nDet/Sen/Com/AuC"),
        QStringLiteral("Options\nOptions"), QStringLiteral("Size\nAct"),
        QStringLiteral("Armor\nDMG"),       QStringLiteral("Movement Modes\n"),
        QStringLiteral("Weapons\n"),        QStringLiteral("Perks, Flaws & Aux\n")};
    // The widths as laid out for a small font, grown with the platform's wider one.
    const int widths[] = {25, 120, 110, 24, 45, 100, 120, 200};
    for (int column = 0; column < 8; ++column) {
        QCOMPARE(grid.model()->headerData(column, Qt::Horizontal).toString(), expected[column]);
        QVERIFY(grid.view()->columnWidth(column) >= widths[column]);
    }
}

void RosterGridTest::emptyRosterAndNoDocument()
{
    RosterDocument document{Roster()};
    RosterGrid grid;
    grid.setDocument(&document);
    QCOMPARE(grid.model()->rowCount(), 0);
    grid.selectRow(0);
    QVERIFY(grid.selection().isEmpty());
    QVERIFY(!grid.optionsPanel()->hasContext());
    for (QAction* action : {grid.deleteAction(), grid.duplicateAction(), grid.moveUpAction(),
                            grid.moveDownAction(), grid.renameAction(), grid.setNumberAction()})
        QVERIFY(!action->isEnabled());
    grid.setDocument(nullptr);
    QCOMPARE(grid.model()->rowCount(), 0);
}

void RosterGridTest::selectingRowsFillsTheOptionsPanel()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setDocument(document.get());
    const CombatGroup& second = document->roster().combatGroups[1];
    const int groupRow = grid.model()->rowOf({id(second), -1});
    grid.selectRow(groupRow + 1);
    QCOMPARE(grid.selection(), (RosterGridSelection{id(second), 0}));
    QCOMPARE(grid.optionsPanel()->contextGroupId(), id(second));
    QCOMPARE(grid.optionsPanel()->contextUnitIndex(), 0);
    QVERIFY(grid.setNumberAction()->isEnabled());
    grid.selectRow(groupRow);
    QCOMPARE(grid.selection(), (RosterGridSelection{id(second), -1}));
    QCOMPARE(grid.optionsPanel()->contextUnitIndex(), -1);
    QVERIFY(!grid.setNumberAction()->isEnabled());
    QVERIFY(grid.renameAction()->isEnabled());
    // Keys move the selection too.
    grid.view()->setFocus();
    QTest::keyClick(grid.view(), Qt::Key_Down);
    QCOMPARE(grid.selection(), (RosterGridSelection{id(second), 0}));
    grid.selectRow(-1);
    QVERIFY(grid.selection().isEmpty());
    QVERIFY(!grid.optionsPanel()->hasContext());
}

void RosterGridTest::selectingACellWritesOneDebugLine()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setDocument(document.get());
    QLoggingCategory::setFilterRules(QStringLiteral("vornhald.debug.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, "SelectCell ROW: 3 COL: 0");
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    grid.selectRow(2);
    QTest::ignoreMessage(QtDebugMsg, "SelectCell ROW: 3 COL: 4");
    grid.view()->setCurrentIndex(grid.model()->index(2, 4));
    QLoggingCategory::setFilterRules(QString());
}

void RosterGridTest::renameAndSetNumberRepaintAtOnceAndMarkModified()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setDocument(document.get());
    ScriptedPrompts prompts;
    const QString groupId = id(document->roster().combatGroups[1]);
    const int unitRow = grid.model()->rowOf({groupId, 1});
    grid.selectRow(unitRow);

    prompts.inputs.enqueue(QStringLiteral("Hask"));
    grid.renameSelected();
    QCOMPARE(prompts.log.last(), QStringLiteral("Enter new name of the unit, or nothing for default"));
    QVERIFY(document->isModified());
    QCOMPARE(document->roster().combatGroups[1].units[1].customName, std::string("Hask"));
    QVERIFY(grid.model()->index(unitRow, 1).data().toString().startsWith(QStringLiteral("Hask")));
    QCOMPARE(grid.selection(), (RosterGridSelection{groupId, 1}));

    prompts.inputs.enqueue(QStringLiteral("12"));
    grid.setSelectedUnitNumber();
    QCOMPARE(prompts.log.last(), QStringLiteral("Enter new number of the unit"));
    QVERIFY(grid.model()->index(unitRow, 0).data().toString().startsWith(QStringLiteral("#12")));
    prompts.inputs.enqueue(QString());
    grid.setSelectedUnitNumber();
    QVERIFY(!grid.model()->index(unitRow, 0).data().toString().contains(QLatin1Char('#')));

    grid.selectRow(unitRow - 2);
    prompts.inputs.enqueue(QStringLiteral("Vanguard"));
    grid.renameSelected();
    QCOMPARE(prompts.log.last(),
             QStringLiteral("Enter new name of the combat group, or nothing for default"));
    QVERIFY(grid.model()->index(unitRow - 2, 0).data().toString().startsWith(QStringLiteral("Vanguard ")));
    // An empty name shows the definition's name again.
    prompts.inputs.enqueue(QString());
    grid.renameSelected();
    QVERIFY(grid.model()
                ->index(unitRow - 2, 0)
                .data()
                .toString()
                .startsWith(QString::fromStdString(document->roster().combatGroups[1].currentDef.name)));
    QCOMPARE(grid.selection(), (RosterGridSelection{groupId, -1}));
    QVERIFY(prompts.unanswered.isEmpty());
}

void RosterGridTest::renameCancelKeepsTheName()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setDocument(document.get());
    ScriptedPrompts prompts;
    grid.selectRow(1);
    prompts.inputs.enqueue(std::nullopt);
    grid.renameSelected();
    prompts.inputs.enqueue(std::nullopt);
    grid.setSelectedUnitNumber();
    QCOMPARE(document->roster().combatGroups[0].units[0].customName, std::string());
    QVERIFY(!document->isModified());
    QCOMPARE(prompts.log.size(), 2);
}

void RosterGridTest::duplicateKeepsTheSelectionAndGivesFreshUnitIds()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setDocument(document.get());
    QSignalSpy changed(&grid, &RosterGrid::changed);
    const int groupCount = static_cast<int>(document->roster().combatGroups.size());
    const QString originalId = id(document->roster().combatGroups[1]);
    grid.selectRow(grid.model()->rowOf({originalId, 1}));
    grid.duplicateSelectedGroup();
    const Roster& roster = document->roster();
    QCOMPARE(static_cast<int>(roster.combatGroups.size()), groupCount + 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(document->isModified());
    QCOMPARE(grid.selection(), (RosterGridSelection{originalId, 1}));
    QCOMPARE(grid.optionsPanel()->contextGroupId(), originalId);
    const CombatGroup& original = roster.combatGroups[1];
    const CombatGroup& copy = roster.combatGroups.back();
    QVERIFY(copy.id != original.id);
    QCOMPARE(copy.GetName(), original.GetName());
    QCOMPARE(copy.units.size(), original.units.size());
    for (std::size_t unit = 0; unit < copy.units.size(); ++unit)
        QVERIFY(copy.units[unit].id != original.units[unit].id);

    // Renaming a unit of the copy leaves the original alone.
    ScriptedPrompts prompts;
    grid.selectRow(grid.model()->rowOf({id(copy), 0}));
    prompts.inputs.enqueue(QStringLiteral("Copy only"));
    grid.renameSelected();
    QCOMPARE(document->roster().combatGroups.back().units[0].customName, std::string("Copy only"));
    QCOMPARE(document->roster().combatGroups[1].units[0].customName, std::string());
}

void RosterGridTest::moveSelectsTheMovedGroupsRow()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setDocument(document.get());
    QSignalSpy changed(&grid, &RosterGrid::changed);
    const QString firstId = id(document->roster().combatGroups[0]);
    const QString secondId = id(document->roster().combatGroups[1]);
    // From a unit row: the unit's group moves and its own row is selected.
    grid.selectRow(1);
    grid.moveSelectedGroup(1);
    QCOMPARE(id(document->roster().combatGroups[1]), firstId);
    QCOMPARE(id(document->roster().combatGroups[0]), secondId);
    QCOMPARE(grid.selection(), (RosterGridSelection{firstId, -1}));
    QCOMPARE(grid.view()->currentIndex().row(), grid.model()->rowOf({firstId, -1}));
    QCOMPARE(grid.optionsPanel()->contextGroupId(), firstId);
    QVERIFY(document->isModified());
    QCOMPARE(changed.count(), 0);
    grid.moveSelectedGroup(-1);
    QCOMPARE(id(document->roster().combatGroups[0]), firstId);
    QCOMPARE(grid.selection(), (RosterGridSelection{firstId, -1}));
}

void RosterGridTest::moveActionsAtTheEnds()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setDocument(document.get());
    grid.selectRow(0);
    QVERIFY(!grid.moveUpAction()->isEnabled());
    QVERIFY(grid.moveDownAction()->isEnabled());
    const QString lastId = id(document->roster().combatGroups.back());
    grid.selectRow(grid.model()->rowOf({lastId, -1}));
    QVERIFY(grid.moveUpAction()->isEnabled());
    QVERIFY(!grid.moveDownAction()->isEnabled());
    grid.moveSelectedGroup(1);
    QCOMPARE(id(document->roster().combatGroups.back()), lastId);
}

void RosterGridTest::deleteCancelAndOk()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setDocument(document.get());
    QSignalSpy changed(&grid, &RosterGrid::changed);
    ScriptedPrompts prompts;
    const std::vector<CombatGroup> before = document->roster().combatGroups;
    grid.selectRow(grid.model()->rowOf({id(before[1]), 0}));

    prompts.answers.enqueue(false);
    grid.deleteSelectedGroup();
    QCOMPARE(prompts.log.last(), QStringLiteral("Really delete combat group ") +
                                     QString::fromStdString(before[1].GetName()) + QStringLiteral("?"));
    QCOMPARE(document->roster().combatGroups.size(), before.size());
    QCOMPARE(grid.selection(), (RosterGridSelection{id(before[1]), 0}));
    QCOMPARE(changed.count(), 0);

    prompts.answers.enqueue(true);
    grid.deleteSelectedGroup();
    const Roster& roster = document->roster();
    QCOMPARE(roster.combatGroups.size(), before.size() - 1);
    QCOMPARE(roster.groupsById.count(before[1].id), 0u);
    QCOMPARE(roster.combatGroups[0].id, before[0].id);
    QCOMPARE(roster.combatGroups[1].id, before[2].id);
    // The group that took its place is selected and shown.
    QCOMPARE(grid.selection(), (RosterGridSelection{id(before[2]), -1}));
    QCOMPARE(grid.optionsPanel()->contextGroupId(), id(before[2]));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(grid.model()->rowCount(), totalRowsOf(roster));

    // Deleting the only group leaves nothing selected and the group commands disabled.
    while (document->roster().combatGroups.size() > 1) {
        prompts.answers.enqueue(true);
        grid.deleteSelectedGroup();
    }
    prompts.answers.enqueue(true);
    grid.deleteSelectedGroup();
    QVERIFY(document->roster().combatGroups.empty());
    QVERIFY(grid.selection().isEmpty());
    QVERIFY(!grid.optionsPanel()->hasContext());
    for (QAction* action : {grid.deleteAction(), grid.duplicateAction(), grid.renameAction()})
        QVERIFY(!action->isEnabled());
    QVERIFY(prompts.unanswered.isEmpty());
}

void RosterGridTest::deleteSelectsTheNextGroupInAFocusedGrid_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<bool>("fromUnitRow");
    QTest::newRow("the first group, from its own row: the new first") << 0 << 0 << false;
    QTest::newRow("a middle group, from a unit row: the one after it") << 2 << 2 << true;
    QTest::newRow("the last group: the one before it") << 5 << 4 << false;
}

void RosterGridTest::deleteSelectsTheNextGroupInAFocusedGrid()
{
    QFETCH(int, deleted);
    QFETCH(int, selectedAfter);
    QFETCH(bool, fromUnitRow);
    auto document = openFixture();
    RosterGrid grid;
    QVERIFY(showFocused(grid));
    grid.setDocument(document.get());
    const std::vector<CombatGroup> before = document->roster().combatGroups;
    QTableView* view = grid.view();
    const int clickedRow =
        grid.model()->rowOf({id(before[static_cast<std::size_t>(deleted)]), fromUnitRow ? 0 : -1});
    view->scrollTo(grid.model()->index(clickedRow, 1));
    const QRect cell = view->visualRect(grid.model()->index(clickedRow, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(highlightedRows(grid), QList<int>{clickedRow});

    answerNextQuestion(QMessageBox::Ok);
    grid.deleteAction()->trigger();
    QVERIFY(backToTheGrid(grid));
    QCOMPARE(document->roster().combatGroups.size(), before.size() - 1);

    const QString expectedId = id(document->roster().combatGroups[static_cast<std::size_t>(selectedAfter)]);
    const int expectedRow = grid.model()->rowOf({expectedId, -1});
    QCOMPARE(highlightedRows(grid), QList<int>{expectedRow});
    QCOMPARE(grid.selection(), (RosterGridSelection{expectedId, -1}));
    QCOMPARE(grid.optionsPanel()->contextGroupId(), expectedId);
    QVERIFY(grid.deleteAction()->isEnabled());

    // The commands act on that highlighted group.
    answerNextQuestion(QMessageBox::Cancel);
    grid.deleteAction()->trigger();
    QVERIFY(backToTheGrid(grid));
    QCOMPARE(document->roster().combatGroups.size(), before.size() - 1);
    QCOMPARE(highlightedRows(grid), QList<int>{expectedRow});
    QCOMPARE(grid.selection(), (RosterGridSelection{expectedId, -1}));
}

void RosterGridTest::focusAloneSelectsNothing()
{
    auto document = openFixture();
    RosterGrid grid;
    QVERIFY(showFocused(grid));
    grid.setDocument(document.get());
    grid.selectRow(3);
    // The window's refresh hands the document over again: no row stays highlighted.
    grid.setDocument(document.get());
    passFocusThroughADialog(&grid);
    QVERIFY(backToTheGrid(grid));
    QVERIFY(highlightedRows(grid).isEmpty());
    QVERIFY(grid.selection().isEmpty());
    QVERIFY(!grid.optionsPanel()->hasContext());
    for (QAction* action : {grid.deleteAction(), grid.duplicateAction(), grid.moveUpAction(),
                            grid.moveDownAction(), grid.renameAction(), grid.setNumberAction()})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    for (QToolButton* button : grid.view()->viewport()->findChildren<QToolButton*>())
        QVERIFY(!button->isVisible());

    // A key press from there highlights a row, and that row is the one shown.
    QTest::keyClick(grid.view(), Qt::Key_Down);
    QCOMPARE(highlightedRows(grid).size(), 1);
    QCOMPARE(grid.selection(), grid.model()->selectionAt(highlightedRows(grid).first()));
    QCOMPARE(grid.optionsPanel()->contextGroupId(), grid.selection().groupId);
}

void RosterGridTest::addedGroupIsSelected()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setDocument(document.get());
    grid.selectRow(1);
    const GroupDef definition = document->roster().fieldGuide.groupDefs.front();
    const RosterEdits::Result result = document->addGroup(definition);
    QVERIFY(result.ok);
    const QString newId = QString::fromStdString(result.newGroupId);
    QCOMPARE(grid.selection(), (RosterGridSelection{newId, -1}));
    QCOMPARE(grid.optionsPanel()->contextGroupId(), newId);
}

void RosterGridTest::foldingByTheFirstColumn()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.resize(1000, 600);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setDocument(document.get());
    QTableView* view = grid.view();
    const int rowsBefore = grid.model()->rowCount();
    const int units = static_cast<int>(document->roster().combatGroups[0].units.size());
    const QPoint firstColumn(view->columnViewportPosition(0) + 8, view->rowViewportPosition(0) + 10);
    // A right-button release folds nothing.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, firstColumn);
    QCOMPARE(grid.model()->rowCount(), rowsBefore);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, firstColumn);
    QCOMPARE(grid.model()->rowCount(), rowsBefore - units);
    QVERIFY(document->roster().combatGroups[0].collapsed);
    QVERIFY(grid.model()->index(0, 0).data(RosterGridModel::CollapsedRole).toBool());
    // Folding the group of the selected unit selects the group's own row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, firstColumn);
    QCOMPARE(grid.model()->rowCount(), rowsBefore);
    grid.selectRow(1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, firstColumn);
    QCOMPARE(grid.selection(),
             (RosterGridSelection{QString::fromStdString(document->roster().combatGroups[0].id), -1}));
    QCOMPARE(grid.optionsPanel()->contextUnitIndex(), -1);
    // A click further right on the group's row selects it without folding.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(300, view->rowViewportPosition(0) + 10));
    QCOMPARE(grid.model()->rowCount(), rowsBefore - units);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, firstColumn);
    QCOMPARE(grid.model()->rowCount(), rowsBefore);
    // The first column of a unit row folds nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(8, view->rowViewportPosition(1) + 10));
    QCOMPARE(grid.model()->rowCount(), rowsBefore);
}

void RosterGridTest::columnWidthsSurviveRebuilds()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setDocument(document.get());
    grid.view()->horizontalHeader()->resizeSection(2, 170);
    QCOMPARE(grid.model()->columns().at(2)->width, 170);
    grid.selectRow(0);
    ScriptedPrompts prompts;
    prompts.inputs.enqueue(QStringLiteral("Renamed"));
    grid.renameSelected();
    QCOMPARE(grid.view()->columnWidth(2), 170);
}

void RosterGridTest::wheelScrollsOnly()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.resize(900, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setDocument(document.get());
    grid.selectRow(1);
    QWidget* viewport = grid.view()->viewport();
    const QPoint centre = viewport->rect().center();
    QWheelEvent wheel(centre, viewport->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QVERIFY(grid.view()->verticalScrollBar()->value() > 0);
    QCOMPARE(grid.selection().unitIndex, 0);
    QCOMPARE(grid.view()->currentIndex().row(), 1);
}

void RosterGridTest::rowButtonsOfTheEnabledCommands()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.resize(1000, 600);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setDocument(document.get());
    const auto shownButtons = [&grid] {
        QList<QToolButton*> shown;
        for (QToolButton* button : grid.view()->viewport()->findChildren<QToolButton*>()) {
            if (button->isVisible())
                shown.append(button);
        }
        std::sort(shown.begin(), shown.end(),
                  [](const QToolButton* one, const QToolButton* other) { return one->x() < other->x(); });
        return shown;
    };
    QVERIFY(shownButtons().isEmpty());
    // The first group: no Move Up.
    grid.selectRow(0);
    QList<QToolButton*> shown = shownButtons();
    QCOMPARE(shown.size(), 4);
    const QList<QAction*> expected = {grid.deleteAction(), grid.duplicateAction(), grid.moveDownAction(),
                                      grid.renameAction()};
    for (int index = 0; index < shown.size(); ++index) {
        QCOMPARE(shown[index]->defaultAction(), expected[index]);
        QCOMPARE(shown[index]->y(), grid.view()->rowViewportPosition(0));
        QCOMPARE(shown[index]->height(), grid.view()->rowHeight(0));
    }
    // A unit row keeps them on its group's row.
    grid.selectRow(1);
    QCOMPARE(shownButtons().size(), 4);
    QCOMPARE(shownButtons().first()->y(), grid.view()->rowViewportPosition(0));
    ScriptedPrompts prompts;
    prompts.answers.enqueue(false);
    shownButtons().first()->click();
    QVERIFY(prompts.log.last().startsWith(QStringLiteral("Really delete combat group ")));
    QCOMPARE(document->roster().combatGroups.size(), std::size_t(6));
    grid.setDocument(nullptr);
    QVERIFY(shownButtons().isEmpty());
}

void RosterGridTest::optionsPanelOnEitherSide()
{
    RosterGrid grid;
    grid.resize(1000, 600);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(grid.optionsPanel()->x() > grid.view()->x());
    grid.setOptionsOnLeft(true);
    QTRY_VERIFY(grid.optionsPanel()->mapTo(&grid, QPoint()).x() < grid.view()->mapTo(&grid, QPoint()).x());
    grid.setOptionsOnLeft(false);
    QTRY_VERIFY(grid.optionsPanel()->mapTo(&grid, QPoint()).x() > grid.view()->mapTo(&grid, QPoint()).x());
}

void RosterGridTest::screenshot()
{
    auto document = openFixture();
    RosterGrid grid;
    grid.setImageFolders(bundledPictures());
    grid.resize(1100, 640);
    grid.setDocument(document.get());
    grid.selectRow(1);
    QVERIFY(!AppTestSupport::grabToPng(&grid, QStringLiteral("roster-grid")).isEmpty());
}

QTEST_MAIN(RosterGridTest)
#include "RosterGridTest.moc"
