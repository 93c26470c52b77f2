// The roster grid on a roster of the bundled data set: rows, spans, heights and texts; the model
// changing only what each edit changed; the highlighted row as the document's selection, kept across
// every command; the commands with their Cancel paths; wheel, folding and column widths.

#include "views/RosterGrid.h"

#include "AppTestSupport.h"
#include "EditingViews.h"
#include "ScriptedPrompts.h"
#include "document/RosterDocument.h"
#include "model/GroupDef.h"
#include "model/Roster.h"
#include "roster/RosterSetup.h"
#include "rules/OptionChoices.h"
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

// Loads a fixture roster from the bundled test data and hands it to a document. The unique_ptr
// keeps the document alive for the whole test, alongside the views that point at it.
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

// One row per group, plus one per unit when the group is unfolded. Groups of 3 and 4 units with
// the second folded give 1+3 + 1 = 5 rows.
int totalRowsOf(const Roster& roster)
{
    int rows = 0;
    for (const CombatGroup& group : roster.combatGroups)
        rows += 1 + (group.collapsed ? 0 : static_cast<int>(group.units.size()));
    return rows;
}

// The edits a roster goes through in the grid's life, each on the fixture's groups.
enum class Edit { Tick, Veteran, Add, Delete, Duplicate, MoveDown, MoveUp, Fold, Unfold, Rename, Properties };

// Shared by the two data functions. Only the properties change sets resets, because applying a new
// set-up builds every group anew and the model then resets instead of changing rows in place.
void addEditRows()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("resets");
    QTest::newRow("an option ticked") << Edit::Tick << false;
    QTest::newRow("Veteran switched") << Edit::Veteran << false;
    QTest::newRow("a group added") << Edit::Add << false;
    QTest::newRow("a group deleted") << Edit::Delete << false;
    QTest::newRow("a group duplicated") << Edit::Duplicate << false;
    QTest::newRow("the first group moved down") << Edit::MoveDown << false;
    QTest::newRow("the last group moved up") << Edit::MoveUp << false;
    QTest::newRow("a group folded") << Edit::Fold << false;
    QTest::newRow("a folded group unfolded") << Edit::Unfold << false;
    QTest::newRow("a unit renamed") << Edit::Rename << false;
    QTest::newRow("the properties changed") << Edit::Properties << true;
}

// The group an edit changes: the second one, or the first and the last for the moves.
int editedGroup(Edit edit, const Roster& roster)
{
    if (edit == Edit::MoveDown)
        return 0;
    if (edit == Edit::MoveUp)
        return static_cast<int>(roster.combatGroups.size()) - 1;
    return 1;
}

// What the roster stands at before the edit: a folded group for unfolding, and a folded neighbour for
// the moves, so that the rows of the two groups differ in number.
void prepareEdit(Edit edit, RosterDocument& document)
{
    const std::vector<CombatGroup>& groups = document.roster().combatGroups;
    // Unfolding needs group 1 folded first. For the move down of group 0, its neighbour group 1 is
    // folded so that the two groups moving past each other have different row counts.
    if (edit == Edit::Unfold || edit == Edit::MoveDown)
        document.setCollapsed(id(groups[1]), true);
    if (edit == Edit::MoveUp)
        document.setCollapsed(id(groups[groups.size() - 2]), true);
}

void applyEdit(Edit edit, RosterDocument& document)
{
    // The group id is read before the edit, since a delete or move changes what stands at that
    // index.
    const Roster& roster = document.roster();
    const QString groupId = id(roster.combatGroups[static_cast<std::size_t>(editedGroup(edit, roster))]);
    // A failed QVERIFY or QFAIL here returns from this helper only, and the calling test goes on
    // to its own checks.
    switch (edit) {
    case Edit::Tick: {
        // Ticks the first option of unit 0 that is enabled and not yet chosen.
        const OptionChoices choices = OptionChoices::For(roster, groupId.toStdString(), 0, false);
        for (const OptionChoices::Entry& entry : choices.options) {
            if (entry.enabled && !entry.chosen) {
                QVERIFY(document.setOptionChosen(groupId, 0, entry.optionIndex, true).ok);
                return;
            }
        }
        QFAIL("no option to tick");
    }
    case Edit::Veteran:
        QVERIFY(document.setVeteran(groupId, true).ok);
        return;
    case Edit::Add:
        QVERIFY(document.addGroup(roster.fieldGuide.groupDefs.front()).ok);
        return;
    case Edit::Delete:
        QVERIFY(document.removeGroup(groupId).ok);
        return;
    case Edit::Duplicate:
        QVERIFY(document.duplicateGroup(groupId).ok);
        return;
    case Edit::MoveDown:
        QVERIFY(document.moveGroup(groupId, 1).ok);
        return;
    case Edit::MoveUp:
        QVERIFY(document.moveGroup(groupId, -1).ok);
        return;
    case Edit::Fold:
        QVERIFY(document.setCollapsed(groupId, true).ok);
        return;
    case Edit::Unfold:
        QVERIFY(document.setCollapsed(groupId, false).ok);
        return;
    case Edit::Rename:
        QVERIFY(document.renameUnit(groupId, 1, QStringLiteral("Renamed")).ok);
        return;
    case Edit::Properties: {
        // Under the Ember oath and without the relics extension every group is built anew, some of another
        // type, and the Relic Brakk Lance goes with its units.
        RosterSetup setup = RosterSetup::Of(roster);
        setup.rosterOption = "Ember";
        setup.extensions.clear();
        // The TV limit is raised by 100 along with the Ember oath and the cleared extensions. The
        // roster then holds one group fewer, as the comment above says.
        setup.tvLimit += 100;
        const std::size_t groupCount = roster.combatGroups.size();
        QVERIFY(document.applySetup(setup, AppTestSupport::bundledReader()).ok);
        QCOMPARE(document.roster().combatGroups.size(), groupCount - 1);
        return;
    }
    }
}

// Whether the model's rows are those of the roster, in order.
bool rowsMatch(const RosterGridModel& model, const Roster& roster)
{
    const std::vector<RosterGridRow> expected = RosterGridRow::rowsOf(roster);
    // The count is compared first, so the loop can index expected without going past its end.
    if (model.rowCount() != static_cast<int>(expected.size()))
        return false;
    for (int row = 0; row < model.rowCount(); ++row) {
        const RosterGridRow& want = expected[static_cast<std::size_t>(row)];
        const RosterGridRow* have = model.rowAt(row);
        if (have->groupId != want.groupId || have->groupIndex != want.groupIndex ||
            have->unitIndex != want.unitIndex)
            return false;
    }
    return true;
}

// The rows the player sees highlighted.
QList<int> highlightedRows(const RosterGrid& grid)
{
    QList<int> rows;
    // selectedIndexes gives one index per selected cell, so a row appears once however many of its
    // cells are selected.
    for (const QModelIndex& index : grid.view()->selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    return rows;
}

// The grid in a window on screen, active, with the keyboard focus in its table, as a player has it.
bool showFocused(QWidget& window, RosterGrid& grid)
{
    // The window is activated before the table gets focus, because focus only lands in an active
    // window. False means one of the waits timed out.
    window.resize(1000, 600);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    grid.view()->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([&grid] { return grid.view()->hasFocus(); });
}

// Answers the next question box with its button (a real box, which takes the focus while it is up).
void answerNextQuestion(QMessageBox::StandardButton answer)
{
    // The callback acts only on a QMessageBox, and any other modal widget is left alone.
    AppTestSupport::whenModalShown([answer](QWidget* shown) {
        if (auto* box = qobject_cast<QMessageBox*>(shown))
            box->button(answer)->click();
    });
}

// A desktop gives the window back its activation when a box over it closes, and with it the focus to the
// table; the offscreen platform leaves that to the test.
bool backToTheGrid(QWidget& window, RosterGrid& grid)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window) &&
           QTest::qWaitFor([&grid] { return grid.view()->hasFocus(); });
}

// Opens and closes a dialog over the grid's window, as any command with a dialog does.
void passFocusThroughADialog(QWidget* parent)
{
    QDialog dialog(parent);
    // The dialog is rejected as soon as it shows, so exec returns at once and the focus goes back
    // to the window.
    AppTestSupport::whenModalShown([](QWidget* shown) { static_cast<QDialog*>(shown)->reject(); });
    dialog.exec();
}

} // namespace

class RosterGridTest : public QObject {
    Q_OBJECT
private slots:
    void modelChangesOnlyWhatEachEditChanged_data();
    void modelChangesOnlyWhatEachEditChanged();
    void rowLayoutAndSelectionFollowEveryEdit_data();
    void rowLayoutAndSelectionFollowEveryEdit();
    void rowsSpansHeightsAndTexts();
    void headerShowsBothCaptionLines();
    void emptyRosterAndNoDocument();
    void selectingRowsFillsTheOptionsPanel();
    void clickingCellsOfARowHighlightsThatRow();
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
    void eachDocumentKeepsItsSelection();
    void screenshot();
};

// Both edit tests run over the same rows from addEditRows.
void RosterGridTest::modelChangesOnlyWhatEachEditChanged_data()
{
    addEditRows();
}

void RosterGridTest::modelChangesOnlyWhatEachEditChanged()
{
    QFETCH(Edit, edit);
    QFETCH(bool, resets);
    auto document = openFixture();
    prepareEdit(edit, *document);
    RosterGridModel model;
    // The tester checks the model's consistency on every signal it emits while the test runs, and
    // reports through QtTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setDocument(document.get());
    QVERIFY(rowsMatch(model, document->roster()));
    // A group no edit of the table touches, and the rows of the group the edit changes.
    const QString witnessId = id(document->roster().combatGroups[3]);
    // A persistent index on unit 1 of group 3 in column 2 shows whether the rows of an untouched
    // group survive the edit as the same rows.
    const QPersistentModelIndex witness(model.index(model.rowOf({witnessId, 1}), 2));
    const QString editedId = id(document->roster().combatGroups[1]);
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy changedSpy(&model, &QAbstractItemModel::dataChanged);

    applyEdit(edit, *document);
    QVERIFY(rowsMatch(model, document->roster()));
    // Only the properties change may reset the model. A reset invalidates persistent indexes, so
    // the witness checks after this point would mean nothing for it.
    QCOMPARE(resetSpy.count(), resets ? 1 : 0);
    if (resets)
        return;
    // The rows of the other groups are the same rows, wherever they stand now.
    QVERIFY(witness.isValid());
    QCOMPARE(witness.data(RosterGridModel::GroupIdRole).toString(), witnessId);
    QCOMPARE(witness.data(RosterGridModel::UnitIndexRole).toInt(), 1);
    // Every range that dataChanged reported must lie within the rows of group 1 as it stood before
    // the edit. Edits that emit no dataChanged pass this part.
    for (const QList<QVariant>& changed : changedSpy) {
        const QModelIndex first = changed.at(0).value<QModelIndex>();
        const QModelIndex last = changed.at(1).value<QModelIndex>();
        for (int row = first.row(); row <= last.row(); ++row)
            QCOMPARE(model.index(row, 0).data(RosterGridModel::GroupIdRole).toString(), editedId);
    }
}

void RosterGridTest::rowLayoutAndSelectionFollowEveryEdit_data()
{
    addEditRows();
}

void RosterGridTest::rowLayoutAndSelectionFollowEveryEdit()
{
    QFETCH(Edit, edit);
    auto document = openFixture();
    prepareEdit(edit, *document);
    EditingViews views;
    views.setDocument(document.get());
    // A unit of a group the edits leave alone is highlighted.
    const QString witnessId = id(document->roster().combatGroups[3]);
    // Unit 1 of group 3 is selected through the views before the edit, and it is the selection the
    // edit must leave alone.
    views.selectRow(views.grid->model()->rowOf({witnessId, 1}));

    applyEdit(edit, *document);
    RosterGrid* grid = views.grid;
    QTableView* view = grid->view();
    RosterGridModel* model = grid->model();
    // After any edit, group rows are 20 pixels high and span every column, while unit rows are 48
    // high and span one.
    for (int row = 0; row < model->rowCount(); ++row) {
        const bool groupRow = model->rowAt(row)->isGroup();
        QCOMPARE(view->rowHeight(row), groupRow ? 20 : 48);
        QCOMPARE(view->columnSpan(row, 0), groupRow ? model->columnCount() : 1);
    }
    // A group the player adds is the one highlighted; every other edit keeps the highlighted unit.
    const RosterSelection current = document->current();
    if (edit == Edit::Add)
        QCOMPARE(current, (RosterSelection{id(document->roster().combatGroups.back()), -1}));
    else
        QCOMPARE(current, (RosterSelection{witnessId, 1}));
    // Exactly one row is highlighted, and it is the row of the document's current selection. The
    // options panel follows the same selection.
    QCOMPARE(highlightedRows(*grid), QList<int>{model->rowOf(current)});
    QCOMPARE(views.panel->contextGroupId(), current.groupId);
    QCOMPARE(views.panel->contextUnitIndex(), current.unitIndex);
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

    // Model rows are walked in roster order: each group's row, then its unit rows unless folded.
    int row = 0;
    for (const CombatGroup& group : roster.combatGroups) {
        QVERIFY(model->index(row, 0).data(RosterGridModel::IsGroupRole).toBool());
        QCOMPARE(view->columnSpan(row, 0), 8);
        QCOMPARE(view->rowHeight(row), 20);
        const QString title = model->index(row, 0).data().toString();
        // The group title must hold the name, the group's TV and the "TV " suffix with its
        // trailing space.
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
            // Column 0 of a unit row shows the unit's own TV as GetUnitTV gives it.
            QVERIFY(model->index(row, 0).data().toString().contains(QString::number(group.GetUnitTV(&unit))));
        }
    }

    // The army command group's leader shows "AC" once.
    const CombatGroup& commandGroup = roster.combatGroups[0];
    QVERIFY(commandGroup.armyCommandGroup);
    const QString command = model->index(1, 0).data().toString();
    // Row 1 is the first unit of the command group, and its column 0 text must hold "AC" exactly
    // once.
    QCOMPARE(command.count(QStringLiteral("AC")), 1);
    QVERIFY(model->index(0, 0).data().toString().contains(QStringLiteral("[Army Commander]  (Core")));
}

void RosterGridTest::headerShowsBothCaptionLines()
{
    RosterGrid grid;
    // Each caption has two lines split by \n. The last three columns have an empty second line.
    const QStringList expected = {
        QStringLiteral("Cmd\nTV"),          QStringLiteral("Att/Def/EW/Ld\nDet/Sen/Com/AuC"),
        QStringLiteral("Options\nOptions"), QStringLiteral("Size\nAct"),
        QStringLiteral("Armor\nDMG"),       QStringLiteral("Movement Modes\n"),
        QStringLiteral("Weapons\n"),        QStringLiteral("Perks, Flaws & Aux\n")};
    // The widths as laid out for a small font, grown with the platform's wider one.
    const int widths[] = {25, 120, 110, 24, 45, 100, 120, 200};
    for (int column = 0; column < 8; ++column) {
        QCOMPARE(grid.model()->headerData(column, Qt::Horizontal).toString(), expected[column]);
        // The widths are lower bounds, since a wider platform font may widen a column.
        QVERIFY(grid.view()->columnWidth(column) >= widths[column]);
    }
}

void RosterGridTest::emptyRosterAndNoDocument()
{
    // The roster holds no groups, so the grid has no rows.
    RosterDocument document{Roster()};
    EditingViews views;
    views.setDocument(&document);
    RosterGrid* grid = views.grid;
    QCOMPARE(grid->model()->rowCount(), 0);
    // Selecting row 0 of an empty model selects nothing, and leaves the document's selection and
    // the panel's context empty.
    views.selectRow(0);
    QVERIFY(document.current().isEmpty());
    QVERIFY(!views.panel->hasContext());
    for (QAction* action : {grid->deleteAction(), grid->duplicateAction(), grid->moveUpAction(),
                            grid->moveDownAction(), grid->renameAction(), grid->setNumberAction()})
        QVERIFY(!action->isEnabled());
    // A null document empties the grid again.
    views.setDocument(nullptr);
    QCOMPARE(grid->model()->rowCount(), 0);
}

void RosterGridTest::selectingRowsFillsTheOptionsPanel()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    RosterGrid* grid = views.grid;
    const CombatGroup& second = document->roster().combatGroups[1];
    const int groupRow = grid->model()->rowOf({id(second), -1});
    // The row below a group's own row is that group's unit 0.
    views.selectRow(groupRow + 1);
    QCOMPARE(document->current(), (RosterSelection{id(second), 0}));
    QCOMPARE(views.panel->contextGroupId(), id(second));
    QCOMPARE(views.panel->contextUnitIndex(), 0);
    QVERIFY(grid->setNumberAction()->isEnabled());
    views.selectRow(groupRow);
    QCOMPARE(document->current(), (RosterSelection{id(second), -1}));
    QCOMPARE(views.panel->contextUnitIndex(), -1);
    // The number command needs a unit row, while rename works on a group row too.
    QVERIFY(!grid->setNumberAction()->isEnabled());
    QVERIFY(grid->renameAction()->isEnabled());
    // Keys move the selection too.
    grid->view()->setFocus();
    // Down from the group row lands on unit 0 of the same group.
    QTest::keyClick(grid->view(), Qt::Key_Down);
    QCOMPARE(document->current(), (RosterSelection{id(second), 0}));
    views.selectRow(-1);
    QVERIFY(document->current().isEmpty());
    QVERIFY(!views.panel->hasContext());
    // The document's choice is highlighted in the grid and shown in the panel.
    document->setCurrent(id(second), 1);
    QCOMPARE(highlightedRows(*grid), QList<int>{groupRow + 2});
    QCOMPARE(views.panel->contextUnitIndex(), 1);
}

void RosterGridTest::clickingCellsOfARowHighlightsThatRow()
{
    auto document = openFixture();
    EditingViews views;
    views.resize(1000, 600);
    views.show();
    QVERIFY(QTest::qWaitForWindowExposed(&views));
    views.setDocument(document.get());
    QTableView* view = views.grid->view();
    // A row not highlighted before, then another cell of the highlighted row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(2, 2)).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(2, 5)).center());
    QCOMPARE(highlightedRows(*views.grid), QList<int>{2});
}

void RosterGridTest::renameAndSetNumberRepaintAtOnceAndMarkModified()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    RosterGrid& grid = *views.grid;
    // ScriptedPrompts answers each prompt from its queues and records the prompt text in log, so
    // each command's question can be checked.
    ScriptedPrompts prompts;
    const QString groupId = id(document->roster().combatGroups[1]);
    const int unitRow = grid.model()->rowOf({groupId, 1});
    views.selectRow(unitRow);

    prompts.inputs.enqueue(QStringLiteral("Hask"));
    grid.renameSelected();
    QCOMPARE(prompts.log.last(), QStringLiteral("Enter new name of the unit, or nothing for default"));
    QVERIFY(document->isModified());
    QCOMPARE(document->roster().combatGroups[1].units[1].customName, std::string("Hask"));
    QVERIFY(grid.model()->index(unitRow, 1).data().toString().startsWith(QStringLiteral("Hask")));
    QCOMPARE(document->current(), (RosterSelection{groupId, 1}));

    prompts.inputs.enqueue(QStringLiteral("12"));
    grid.setSelectedUnitNumber();
    QCOMPARE(prompts.log.last(), QStringLiteral("Enter new number of the unit"));
    // A set number shows as a "#" prefix in column 0, and an empty input removes it.
    QVERIFY(grid.model()->index(unitRow, 0).data().toString().startsWith(QStringLiteral("#12")));
    prompts.inputs.enqueue(QString());
    grid.setSelectedUnitNumber();
    QVERIFY(!grid.model()->index(unitRow, 0).data().toString().contains(QLatin1Char('#')));

    // Two rows above unit 1 is group 1's own row: group row, unit 0, unit 1.
    views.selectRow(unitRow - 2);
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
    QCOMPARE(document->current(), (RosterSelection{groupId, -1}));
    QCOMPARE(highlightedRows(grid), QList<int>{unitRow - 2});
    QVERIFY(prompts.unanswered.isEmpty());
}

// A std::nullopt input cancels the prompt. Both commands are cancelled, so the name stays empty
// and the document stays unmodified.
void RosterGridTest::renameCancelKeepsTheName()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    ScriptedPrompts prompts;
    // Row 1 is unit 0 of group 0, the unit whose name is checked below.
    views.selectRow(1);
    prompts.inputs.enqueue(std::nullopt);
    views.grid->renameSelected();
    prompts.inputs.enqueue(std::nullopt);
    views.grid->setSelectedUnitNumber();
    QCOMPARE(document->roster().combatGroups[0].units[0].customName, std::string());
    QVERIFY(!document->isModified());
    // Two prompts were asked, one for each command.
    QCOMPARE(prompts.log.size(), 2);
}

void RosterGridTest::duplicateKeepsTheSelectionAndGivesFreshUnitIds()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    RosterGrid& grid = *views.grid;
    QSignalSpy added(document.get(), &RosterDocument::groupAdded);
    const int groupCount = static_cast<int>(document->roster().combatGroups.size());
    const QString originalId = id(document->roster().combatGroups[1]);
    views.selectRow(grid.model()->rowOf({originalId, 1}));
    // The copy is appended at the back, and the selection stays on unit 1 of the original.
    grid.duplicateSelectedGroup();
    const Roster& roster = document->roster();
    QCOMPARE(static_cast<int>(roster.combatGroups.size()), groupCount + 1);
    QCOMPARE(added.count(), 1);
    QVERIFY(document->isModified());
    QCOMPARE(document->current(), (RosterSelection{originalId, 1}));
    QCOMPARE(highlightedRows(grid), QList<int>{grid.model()->rowOf({originalId, 1})});
    QCOMPARE(views.panel->contextGroupId(), originalId);
    const CombatGroup& original = roster.combatGroups[1];
    const CombatGroup& copy = roster.combatGroups.back();
    QVERIFY(copy.id != original.id);
    QCOMPARE(copy.GetName(), original.GetName());
    QCOMPARE(copy.units.size(), original.units.size());
    // Every unit of the copy gets an id of its own, none shared with the original.
    for (std::size_t unit = 0; unit < copy.units.size(); ++unit)
        QVERIFY(copy.units[unit].id != original.units[unit].id);

    // Renaming a unit of the copy leaves the original alone.
    ScriptedPrompts prompts;
    views.selectRow(grid.model()->rowOf({id(copy), 0}));
    prompts.inputs.enqueue(QStringLiteral("Copy only"));
    grid.renameSelected();
    QCOMPARE(document->roster().combatGroups.back().units[0].customName, std::string("Copy only"));
    QCOMPARE(document->roster().combatGroups[1].units[0].customName, std::string());
}

void RosterGridTest::moveSelectsTheMovedGroupsRow()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    RosterGrid& grid = *views.grid;
    QSignalSpy moved(document.get(), &RosterDocument::groupMoved);
    QSignalSpy reset(grid.model(), &QAbstractItemModel::modelAboutToBeReset);
    const QString firstId = id(document->roster().combatGroups[0]);
    const QString secondId = id(document->roster().combatGroups[1]);
    // From a unit row: the unit's group moves and its own row is selected.
    views.selectRow(1);
    grid.moveSelectedGroup(1);
    QCOMPARE(id(document->roster().combatGroups[1]), firstId);
    QCOMPARE(id(document->roster().combatGroups[0]), secondId);
    QCOMPARE(document->current(), (RosterSelection{firstId, -1}));
    QCOMPARE(grid.view()->currentIndex().row(), grid.model()->rowOf({firstId, -1}));
    QCOMPARE(highlightedRows(grid), QList<int>{grid.model()->rowOf({firstId, -1})});
    QCOMPARE(views.panel->contextGroupId(), firstId);
    QVERIFY(document->isModified());
    QCOMPARE(moved.count(), 1);
    // Moving a group must not reset the model.
    QCOMPARE(reset.count(), 0);
    // Moving back up returns group 0 to row 0, still selected.
    grid.moveSelectedGroup(-1);
    QCOMPARE(id(document->roster().combatGroups[0]), firstId);
    QCOMPARE(document->current(), (RosterSelection{firstId, -1}));
    QCOMPARE(highlightedRows(grid), QList<int>{0});
}

void RosterGridTest::moveActionsAtTheEnds()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    RosterGrid& grid = *views.grid;
    views.selectRow(0);
    QVERIFY(!grid.moveUpAction()->isEnabled());
    QVERIFY(grid.moveDownAction()->isEnabled());
    const QString lastId = id(document->roster().combatGroups.back());
    views.selectRow(grid.model()->rowOf({lastId, -1}));
    QVERIFY(grid.moveUpAction()->isEnabled());
    QVERIFY(!grid.moveDownAction()->isEnabled());
    // Moving the last group down does nothing; it stays last.
    grid.moveSelectedGroup(1);
    QCOMPARE(id(document->roster().combatGroups.back()), lastId);
}

void RosterGridTest::deleteCancelAndOk()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    RosterGrid& grid = *views.grid;
    QSignalSpy removed(document.get(), &RosterDocument::groupRemoved);
    ScriptedPrompts prompts;
    const std::vector<CombatGroup> before = document->roster().combatGroups;
    views.selectRow(grid.model()->rowOf({id(before[1]), 0}));

    // A false answer to the question leaves the roster and the selection as they were.
    prompts.answers.enqueue(false);
    grid.deleteSelectedGroup();
    QCOMPARE(prompts.log.last(), QStringLiteral("Really delete combat group ") +
                                     QString::fromStdString(before[1].GetName()) + QStringLiteral("?"));
    QCOMPARE(document->roster().combatGroups.size(), before.size());
    QCOMPARE(document->current(), (RosterSelection{id(before[1]), 0}));
    QCOMPARE(removed.count(), 0);

    // A true answer removes the group. The group that took its index becomes the selection as a
    // group row, not a unit row.
    prompts.answers.enqueue(true);
    grid.deleteSelectedGroup();
    const Roster& roster = document->roster();
    QCOMPARE(roster.combatGroups.size(), before.size() - 1);
    QCOMPARE(roster.groupsById.count(before[1].id), 0u);
    QCOMPARE(roster.combatGroups[0].id, before[0].id);
    QCOMPARE(roster.combatGroups[1].id, before[2].id);
    // The group that took its place is selected and shown.
    QCOMPARE(document->current(), (RosterSelection{id(before[2]), -1}));
    QCOMPARE(highlightedRows(grid), QList<int>{grid.model()->rowOf({id(before[2]), -1})});
    QCOMPARE(views.panel->contextGroupId(), id(before[2]));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(grid.model()->rowCount(), totalRowsOf(roster));

    // Deleting the only group leaves nothing selected and the group commands disabled.
    while (document->roster().combatGroups.size() > 1) {
        prompts.answers.enqueue(true);
        grid.deleteSelectedGroup();
    }
    prompts.answers.enqueue(true);
    grid.deleteSelectedGroup();
    QVERIFY(document->roster().combatGroups.empty());
    QVERIFY(document->current().isEmpty());
    QVERIFY(!views.panel->hasContext());
    for (QAction* action : {grid.deleteAction(), grid.duplicateAction(), grid.renameAction()})
        QVERIFY(!action->isEnabled());
    QVERIFY(prompts.unanswered.isEmpty());
}

void RosterGridTest::deleteSelectsTheNextGroupInAFocusedGrid_data()
{
    // deleted and selectedAfter are group indexes, before and after the deletion. Deleting group 2
    // of six makes the old group 3 the new index 2, and deleting index 5 leaves index 4 as the
    // last group.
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
    EditingViews views;
    RosterGrid& grid = *views.grid;
    // The window is shown and the table focused before the document is handed over, as in the
    // application, and a real message box answers the question.
    QVERIFY(showFocused(views, grid));
    views.setDocument(document.get());
    const std::vector<CombatGroup> before = document->roster().combatGroups;
    QTableView* view = grid.view();
    const int clickedRow =
        grid.model()->rowOf({id(before[static_cast<std::size_t>(deleted)]), fromUnitRow ? 0 : -1});
    // Scrolling first puts the cell in view, so its visualRect can be clicked.
    view->scrollTo(grid.model()->index(clickedRow, 1));
    const QRect cell = view->visualRect(grid.model()->index(clickedRow, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(highlightedRows(grid), QList<int>{clickedRow});

    answerNextQuestion(QMessageBox::Ok);
    grid.deleteAction()->trigger();
    // The offscreen platform does not give activation back after the box closes, so the test
    // restores it before checking the highlight.
    QVERIFY(backToTheGrid(views, grid));
    QCOMPARE(document->roster().combatGroups.size(), before.size() - 1);

    const QString expectedId = id(document->roster().combatGroups[static_cast<std::size_t>(selectedAfter)]);
    const int expectedRow = grid.model()->rowOf({expectedId, -1});
    QCOMPARE(highlightedRows(grid), QList<int>{expectedRow});
    QCOMPARE(document->current(), (RosterSelection{expectedId, -1}));
    QCOMPARE(views.panel->contextGroupId(), expectedId);
    QVERIFY(grid.deleteAction()->isEnabled());

    // The commands act on that highlighted group.
    answerNextQuestion(QMessageBox::Cancel);
    grid.deleteAction()->trigger();
    QVERIFY(backToTheGrid(views, grid));
    QCOMPARE(document->roster().combatGroups.size(), before.size() - 1);
    QCOMPARE(highlightedRows(grid), QList<int>{expectedRow});
    QCOMPARE(document->current(), (RosterSelection{expectedId, -1}));
}

void RosterGridTest::focusAloneSelectsNothing()
{
    auto document = openFixture();
    EditingViews views;
    RosterGrid& grid = *views.grid;
    // Focus alone, even after the document is handed over twice and a dialog has come and gone,
    // must not select a row.
    QVERIFY(showFocused(views, grid));
    views.setDocument(document.get());
    // The window's refresh hands the document over again: nothing is highlighted still.
    views.setDocument(document.get());
    passFocusThroughADialog(&views);
    QVERIFY(backToTheGrid(views, grid));
    QVERIFY(highlightedRows(grid).isEmpty());
    QVERIFY(document->current().isEmpty());
    QVERIFY(!views.panel->hasContext());
    for (QAction* action : {grid.deleteAction(), grid.duplicateAction(), grid.moveUpAction(),
                            grid.moveDownAction(), grid.renameAction(), grid.setNumberAction()})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    // The row buttons show only for a selection, so none are visible here.
    for (QToolButton* button : grid.view()->viewport()->findChildren<QToolButton*>())
        QVERIFY(!button->isVisible());

    // A key press from there highlights a row, and that row is the one shown.
    QTest::keyClick(grid.view(), Qt::Key_Down);
    QCOMPARE(highlightedRows(grid).size(), 1);
    // The key press highlights a row, and the document's selection matches that row.
    QCOMPARE(document->current(), grid.model()->selectionAt(highlightedRows(grid).first()));
    QCOMPARE(views.panel->contextGroupId(), document->current().groupId);

    // Handed over again, and after a dialog, the highlighted row stays the one shown.
    const QList<int> highlighted = highlightedRows(grid);
    views.setDocument(document.get());
    passFocusThroughADialog(&views);
    QVERIFY(backToTheGrid(views, grid));
    QCOMPARE(highlightedRows(grid), highlighted);
    QCOMPARE(document->current(), grid.model()->selectionAt(highlighted.first()));
}

void RosterGridTest::addedGroupIsSelected()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    views.selectRow(1);
    // The definition is copied before addGroup, since adding a group can change the roster the
    // reference came from.
    const GroupDef definition = document->roster().fieldGuide.groupDefs.front();
    const RosterEdits::Result result = document->addGroup(definition);
    QVERIFY(result.ok);
    const QString newId = QString::fromStdString(result.newGroupId);
    QCOMPARE(document->current(), (RosterSelection{newId, -1}));
    QCOMPARE(highlightedRows(*views.grid), QList<int>{views.grid->model()->rowOf({newId, -1})});
    QCOMPARE(views.panel->contextGroupId(), newId);
}

void RosterGridTest::foldingByTheFirstColumn()
{
    auto document = openFixture();
    EditingViews views;
    views.resize(1000, 600);
    views.show();
    QVERIFY(QTest::qWaitForWindowExposed(&views));
    views.setDocument(document.get());
    RosterGrid& grid = *views.grid;
    QTableView* view = grid.view();
    const int rowsBefore = grid.model()->rowCount();
    const int units = static_cast<int>(document->roster().combatGroups[0].units.size());
    // A point 8 pixels into column 0 and 10 into row 0: within the first column of the first
    // group's 20-pixel row.
    const QPoint firstColumn(view->columnViewportPosition(0) + 8, view->rowViewportPosition(0) + 10);
    // A right-button release folds nothing.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, firstColumn);
    QCOMPARE(grid.model()->rowCount(), rowsBefore);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, firstColumn);
    // A left click there folds group 0 and removes its unit rows from the model. Folding does not
    // mark the document modified.
    QCOMPARE(grid.model()->rowCount(), rowsBefore - units);
    QVERIFY(document->roster().combatGroups[0].collapsed);
    QVERIFY(grid.model()->index(0, 0).data(RosterGridModel::CollapsedRole).toBool());
    QVERIFY(!document->isModified());
    // Folding the group of the selected unit selects the group's own row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, firstColumn);
    QCOMPARE(grid.model()->rowCount(), rowsBefore);
    views.selectRow(1);
    // Folding the group that holds the selected unit moves the selection to the group's own row,
    // and the panel then has no unit.
    document->setCollapsed(QString::fromStdString(document->roster().combatGroups[0].id), true);
    QCOMPARE(document->current(),
             (RosterSelection{QString::fromStdString(document->roster().combatGroups[0].id), -1}));
    QCOMPARE(highlightedRows(grid), QList<int>{0});
    QCOMPARE(views.panel->contextUnitIndex(), -1);
    // A click further right on the group's row selects it without folding.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(300, view->rowViewportPosition(0) + 10));
    QCOMPARE(grid.model()->rowCount(), rowsBefore - units);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, firstColumn);
    QCOMPARE(grid.model()->rowCount(), rowsBefore);
    // The first column of a unit row folds nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(8, view->rowViewportPosition(1) + 10));
    QCOMPARE(grid.model()->rowCount(), rowsBefore);
    // Folding another group keeps the highlighted unit.
    const RosterSelection unit = document->current();
    QVERIFY(unit.isUnit());
    // The selected unit belongs to group 0, so folding group 2 must not move the selection.
    document->setCollapsed(QString::fromStdString(document->roster().combatGroups[2].id), true);
    QCOMPARE(document->current(), unit);
    QCOMPARE(highlightedRows(grid), QList<int>{grid.model()->rowOf(unit)});
}

void RosterGridTest::columnWidthsSurviveRebuilds()
{
    auto document = openFixture();
    EditingViews views;
    views.setDocument(document.get());
    RosterGrid& grid = *views.grid;
    // Resizing the header section stores the width in the model's column list, and later rebuilds
    // read it back from there.
    grid.view()->horizontalHeader()->resizeSection(2, 170);
    QCOMPARE(grid.model()->columns().at(2)->width, 170);
    views.selectRow(0);
    ScriptedPrompts prompts;
    prompts.inputs.enqueue(QStringLiteral("Renamed"));
    grid.renameSelected();
    QCOMPARE(grid.view()->columnWidth(2), 170);
    // A set-up that rebuilds the roster makes every row anew; the widths stay.
    RosterSetup setup = RosterSetup::Of(document->roster());
    setup.extensions.clear();
    QVERIFY(document->applySetup(setup, AppTestSupport::bundledReader()).ok);
    QCOMPARE(grid.view()->columnWidth(2), 170);
}

void RosterGridTest::wheelScrollsOnly()
{
    auto document = openFixture();
    EditingViews views;
    views.resize(900, 300);
    views.show();
    QVERIFY(QTest::qWaitForWindowExposed(&views));
    views.setDocument(document.get());
    views.selectRow(1);
    QWidget* viewport = views.grid->view()->viewport();
    const QPoint centre = viewport->rect().center();
    // An angle delta of -120 is one wheel notch downwards.
    QWheelEvent wheel(centre, viewport->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    const int scrolled = views.grid->view()->verticalScrollBar()->value();
    // The wheel only scrolls: the selection stays on unit 0 and the current row stays row 1.
    QVERIFY(scrolled > 0);
    QCOMPARE(document->current().unitIndex, 0);
    QCOMPARE(views.grid->view()->currentIndex().row(), 1);
    // Edits keep the place the player scrolled to.
    QVERIFY(document->setVeteran(document->current().groupId, true).ok);
    QVERIFY(document->duplicateGroup(document->current().groupId).ok);
    // An edit in place and a duplicate both keep the scroll position.
    QCOMPARE(views.grid->view()->verticalScrollBar()->value(), scrolled);
}

void RosterGridTest::rowButtonsOfTheEnabledCommands()
{
    auto document = openFixture();
    EditingViews views;
    views.resize(1000, 600);
    views.show();
    QVERIFY(QTest::qWaitForWindowExposed(&views));
    views.setDocument(document.get());
    RosterGrid& grid = *views.grid;
    const auto shownButtons = [&grid] {
        QList<QToolButton*> shown;
        for (QToolButton* button : grid.view()->viewport()->findChildren<QToolButton*>()) {
            if (button->isVisible())
                shown.append(button);
        }
        // The buttons are sorted by x, so they can be compared in order with the actions.
        std::sort(shown.begin(), shown.end(),
                  [](const QToolButton* one, const QToolButton* other) { return one->x() < other->x(); });
        return shown;
    };
    QVERIFY(shownButtons().isEmpty());
    // The first group: no Move Up.
    views.selectRow(0);
    QList<QToolButton*> shown = shownButtons();
    // The first group cannot move up, so it shows four buttons, all at its row's position and
    // height.
    QCOMPARE(shown.size(), 4);
    const QList<QAction*> expected = {grid.deleteAction(), grid.duplicateAction(), grid.moveDownAction(),
                                      grid.renameAction()};
    for (int index = 0; index < shown.size(); ++index) {
        QCOMPARE(shown[index]->defaultAction(), expected[index]);
        QCOMPARE(shown[index]->y(), grid.view()->rowViewportPosition(0));
        QCOMPARE(shown[index]->height(), grid.view()->rowHeight(0));
    }
    // A unit row keeps them on its group's row.
    views.selectRow(1);
    QCOMPARE(shownButtons().size(), 4);
    QCOMPARE(shownButtons().first()->y(), grid.view()->rowViewportPosition(0));
    ScriptedPrompts prompts;
    prompts.answers.enqueue(false);
    // The first button is delete. The false answer keeps all six groups.
    shownButtons().first()->click();
    QVERIFY(prompts.log.last().startsWith(QStringLiteral("Really delete combat group ")));
    QCOMPARE(document->roster().combatGroups.size(), std::size_t(6));
    // They follow their row when a fold above it moves it.
    const QString secondId = id(document->roster().combatGroups[1]);
    views.selectRow(grid.model()->rowOf({secondId, -1}));
    // Folding group 0 moves group 1's row up to 1, and the buttons must follow it.
    document->setCollapsed(id(document->roster().combatGroups[0]), true);
    const int movedRow = grid.model()->rowOf({secondId, -1});
    QCOMPARE(movedRow, 1);
    QCOMPARE(shownButtons().first()->y(), grid.view()->rowViewportPosition(movedRow));
    // With no document, no buttons are shown.
    views.setDocument(nullptr);
    QVERIFY(shownButtons().isEmpty());
}

void RosterGridTest::eachDocumentKeepsItsSelection()
{
    auto first = openFixture();
    // A second fixture. Its document starts with no selection, so none is highlighted when it is
    // shown.
    auto second = openFixture("e2e/army-command-none/roster.vhr");
    EditingViews views;
    views.setDocument(first.get());
    views.selectRow(2);
    const RosterSelection firstChoice = first->current();
    views.setDocument(second.get());
    QVERIFY(highlightedRows(*views.grid).isEmpty());
    QVERIFY(!views.panel->hasContext());
    views.selectRow(0);
    const RosterSelection secondChoice = second->current();

    // Each document keeps its own selection, and switching back shows that document's row again in
    // both the grid and the panel.
    views.setDocument(first.get());
    QCOMPARE(first->current(), firstChoice);
    QCOMPARE(highlightedRows(*views.grid), QList<int>{2});
    QCOMPARE(views.panel->contextGroupId(), firstChoice.groupId);
    QCOMPARE(views.panel->contextUnitIndex(), firstChoice.unitIndex);
    views.setDocument(second.get());
    QCOMPARE(second->current(), secondChoice);
    QCOMPARE(highlightedRows(*views.grid), QList<int>{0});
}

void RosterGridTest::screenshot()
{
    auto document = openFixture();
    EditingViews views;
    views.grid->setImageFolders(bundledPictures());
    views.resize(1100, 640);
    views.setDocument(document.get());
    views.selectRow(1);
    // The grid is grabbed to a PNG, and the returned path must not be empty.
    QVERIFY(!AppTestSupport::grabToPng(views.grid, QStringLiteral("roster-grid")).isEmpty());
}

QTEST_MAIN(RosterGridTest)
#include "RosterGridTest.moc"
