/*
 * Shows the document's roster in a table view over RosterGridModel, with group rows spanning the
 * grid, unit rows beneath them and commands for the selected group. The document's current
 * selection decides what is shown: showCurrent highlights its row, and only a highlight the player
 * makes is passed back through setCurrent. The following flag marks highlight changes made by the
 * grid or by the model's row changes, so they are not reported back. After every insert, removal,
 * move or reset of rows the grid sets heights and spans and highlights the current row again.
 * Square buttons for the enabled commands sit at the right end of the selected group's row and are
 * moved on scroll, resize and column resize.
 */
#include "views/RosterGrid.h"

#include "document/Prompts.h"
#include "document/QtText.h"
#include "document/RosterDocument.h"
#include "document/VornhaldDebug.h"
#include "views/FontScale.h"
#include "views/RosterGridClicks.h"
#include "views/RosterGridDelegate.h"
#include "views/RosterGridModel.h"
#include "views/UnitPictureCache.h"

#include <QAction>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

RosterGrid::RosterGrid(QWidget* parent) : QWidget(parent)
{
    // The cache is made before the delegate, which is given its raw pointer; the grid owns the
    // cache.
    pictures = std::make_unique<UnitPictureCache>();
    gridModel = new RosterGridModel(this);
    delegate = new RosterGridDelegate(pictures.get(), this);

    table = new QTableView;
    table->setObjectName(QStringLiteral("rosterGridView"));
    // While the model changes its rows the selection model follows them on its own, and what it reports
    // then is no choice of the player's. These run before it does, since they are connected before the
    // view takes the model; the grid highlights the document's current row once the rows stand.
    const auto followModel = [this] { following = true; };
    connect(gridModel, &QAbstractItemModel::rowsAboutToBeInserted, this, followModel);
    connect(gridModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, followModel);
    connect(gridModel, &QAbstractItemModel::rowsAboutToBeMoved, this, followModel);
    connect(gridModel, &QAbstractItemModel::modelAboutToBeReset, this, followModel);
    table->setModel(gridModel);
    table->setItemDelegate(delegate);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setWordWrap(false);
    // The delegate draws each cell's right and bottom edge: the table's own grid lines are clipped to
    // every group row's span and cost a fifth of a repaint.
    table->setShowGrid(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Unit rows are the many: only group rows get a height of their own.
    table->verticalHeader()->setDefaultSectionSize(RosterGridModel::kUnitRowHeight);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setMinimumSectionSize(16);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A compact font: three lines of text share a unit row of 48 pixels.
    QFont gridFont = table->font();
    gridFont.setPointSizeF(gridFont.pointSizeF() * 0.9);
    table->setFont(gridFont);
    // The filter is parented to the grid, so it lives as long as the grid does.
    table->viewport()->installEventFilter(new RosterGridClicks(this));
    const FontScale::Measure measure = [metrics = table->fontMetrics()](const std::string& value) {
        return metrics.horizontalAdvance(fromModelText(value));
    };
    gridModel->setMeasure(measure);
    // The model keeps the measure and fits its columns to the font. The loop then widens any
    // column whose caption needs more; the model stores these widths, and onRowsReset applies
    // them.
    gridModel->fitColumnsToFont(measure);
    // The header draws its captions with the style's margins.
    for (int column = 0; column < gridModel->columnCount(); ++column)
        gridModel->setColumnWidth(column, qMax(gridModel->columns().at(column)->width,
                                               table->horizontalHeader()->sectionSizeHint(column)));

    // Each action is parented to the grid and gets a standard icon and an object name.
    const auto makeAction = [this](const QString& text, QStyle::StandardPixmap icon, const char* name) {
        auto* action = new QAction(style()->standardIcon(icon), text, this);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    actionDelete = makeAction(tr("Delete"), QStyle::SP_TrashIcon, "actionDelete");
    actionDuplicate = makeAction(tr("Duplicate"), QStyle::SP_FileDialogNewFolder, "actionDuplicate");
    actionMoveUp = makeAction(tr("Move Up"), QStyle::SP_ArrowUp, "actionMoveUp");
    actionMoveDown = makeAction(tr("Move Down"), QStyle::SP_ArrowDown, "actionMoveDown");
    actionRename = makeAction(tr("Rename"), QStyle::SP_FileDialogContentsView, "actionRename");
    actionSetNumber = makeAction(tr("Set #"), QStyle::SP_FileDialogDetailedView, "actionSetNumber");
    connect(actionDelete, &QAction::triggered, this, &RosterGrid::deleteSelectedGroup);
    connect(actionDuplicate, &QAction::triggered, this, &RosterGrid::duplicateSelectedGroup);
    connect(actionMoveUp, &QAction::triggered, this, [this] { moveSelectedGroup(-1); });
    connect(actionMoveDown, &QAction::triggered, this, [this] { moveSelectedGroup(1); });
    connect(actionRename, &QAction::triggered, this, &RosterGrid::renameSelected);
    connect(actionSetNumber, &QAction::triggered, this, &RosterGrid::setSelectedUnitNumber);
    const QList<QAction*> commands = {actionDelete,   actionDuplicate, actionMoveUp,
                                      actionMoveDown, actionRename,    actionSetNumber};
    // With ActionsContextMenu these same actions form the table's context menu.
    table->addActions(commands);

    toolBar = new QToolBar;
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->addActions(commands);

    // The square buttons on the selected group's row, for the enabled ones of these commands.
    for (QAction* action : {actionDelete, actionDuplicate, actionMoveUp, actionMoveDown, actionRename}) {
        auto* button = new QToolButton(table->viewport());
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        // Hidden until placeRowButtons shows the enabled ones.
        button->hide();
        rowButtons.append(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(table);

    connect(gridModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // New rows get their heights and spans before the current row is highlighted
                // again.
                layOutRows(first, last);
                following = false;
                showCurrent();
            });
    connect(gridModel, &QAbstractItemModel::rowsRemoved, this, [this] {
        following = false;
        showCurrent();
    });
    connect(gridModel, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                // Spans stay where they were: the rows between the old and the new place are laid out anew.
                const int moved = last - first + 1;
                layOutRows(qMin(first, destination), qMax(last, destination + moved - 1));
                following = false;
                showCurrent();
            });
    connect(gridModel, &QAbstractItemModel::modelReset, this, &RosterGrid::onRowsReset);

    // The highlighted row is the selection. The view also moves its current index on its own (it takes
    // the first row as current when it gains the focus after a reset) without highlighting anything, so
    // the current index alone never selects. A cell is reported once it is current and highlighted: a
    // key moves the highlight with the current cell, a click makes the cell current before it
    // highlights the row.
    const auto reportCell = [this](const QModelIndex& cell) {
        reportedCell = cell;
        // Grid rows as the player counts them: the header is row 0.
        qCDebug(vornhaldDebug).noquote()
            << QStringLiteral("SelectCell ROW: %1 COL: %2").arg(cell.row() + 1).arg(cell.column());
    };
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, reportCell](const QItemSelection& selected) {
                // A cell is reported only when the current cell is among those just highlighted.
                // The document always hears of the new highlight.
                const QModelIndex current = table->selectionModel()->currentIndex();
                if (current.isValid() && selected.contains(current))
                    reportCell(current);
                onHighlightChanged();
            });
    connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, reportCell](const QModelIndex& current) {
                // A key highlights the new row first, and that reported the cell already.
                const bool reported = current.isValid() && current == reportedCell;
                // The stored cell is used once, so a later change to the same cell is reported
                // again.
                reportedCell = QModelIndex();
                if (!reported && (!current.isValid() || table->selectionModel()->isSelected(current)))
                    reportCell(current);
            });
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                // Widths the user drags are kept for every later reset of the rows.
                gridModel->setColumnWidth(column, width);
                table->viewport()->update();
                placeRowButtons();
            });
    // The buttons are children of the viewport and do not scroll with the rows, so every scroll
    // moves them.
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &RosterGrid::placeRowButtons);
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, &RosterGrid::placeRowButtons);

    // Lays out the empty model and clears the highlight and commands.
    onRowsReset();
}

RosterGrid::~RosterGrid() = default;

void RosterGrid::setDocument(RosterDocument* document)
{
    // The same document again: the grid has followed every change of it.
    if (document == currentDocument)
        return;
    if (currentDocument != nullptr)
        disconnect(currentDocument, nullptr, this, nullptr);
    currentDocument = document;
    if (document != nullptr) {
        connect(document, &RosterDocument::currentChanged, this, &RosterGrid::showCurrent);
        connect(document, &QObject::destroyed, this, [this] { setDocument(nullptr); });
    }
    gridModel->setDocument(document);
    // A new document is shown from its top.
    table->verticalScrollBar()->setValue(0);
}

void RosterGrid::setImageFolders(const VHImageFolders& folders)
{
    pictures->setImageFolders(folders);
    table->viewport()->update();
}

void RosterGrid::setShowPictures(bool show)
{
    delegate->setShowPictures(show);
    table->viewport()->update();
}

// Heights and spans are set only where they differ, and rows without a model entry are skipped. A
// group row spans every column, and a unit row spans one.
void RosterGrid::layOutRows(int first, int last)
{
    const int columnCount = gridModel->columnCount();
    for (int row = first; row <= last; ++row) {
        const RosterGridRow* place = gridModel->rowAt(row);
        if (place == nullptr)
            continue;
        const int height =
            place->isGroup() ? RosterGridModel::kGroupRowHeight : RosterGridModel::kUnitRowHeight;
        if (table->rowHeight(row) != height)
            table->setRowHeight(row, height);
        // A group row is one line across the grid.
        const int span = place->isGroup() ? columnCount : 1;
        if (table->columnSpan(row, 0) != span)
            table->setSpan(row, 0, 1, span);
    }
}

void RosterGrid::onRowsReset()
{
    // A reset keeps the scroll position. All spans are dropped because group rows may sit
    // elsewhere now; an empty model gives last = -1, and no row is laid out.
    const int scrollPosition = table->verticalScrollBar()->value();
    table->clearSpans();
    layOutRows(0, gridModel->rowCount() - 1);
    // Widths kept in the model, including the ones the user dragged, are applied again.
    for (int column = 0; column < gridModel->columnCount(); ++column) {
        if (table->columnWidth(column) != gridModel->columns().at(column)->width)
            table->setColumnWidth(column, gridModel->columns().at(column)->width);
    }
    table->verticalScrollBar()->setValue(scrollPosition);
    following = false;
    showCurrent();
}

int RosterGrid::highlightedRow() const
{
    // With single selection of whole rows, every selected index is on the same row; -1 when
    // nothing is highlighted.
    const QModelIndexList highlighted = table->selectionModel()->selectedIndexes();
    return highlighted.isEmpty() ? -1 : highlighted.first().row();
}

void RosterGrid::showCurrent()
{
    // The row of the document's current group or unit, or -1 without a document or selection.
    const int row = currentDocument != nullptr ? gridModel->rowOf(currentDocument->current()) : -1;
    if (row != highlightedRow()) {
        const bool wasFollowing = following;
        // The highlight set here comes from the document, so following keeps onHighlightChanged
        // from reporting it back. The earlier value is restored because the model handlers may
        // have it raised.
        following = true;
        if (row < 0) {
            table->selectionModel()->clearCurrentIndex();
            table->clearSelection();
        } else {
            // Moves the current index together with the highlight, so keys continue from this row.
            table->selectionModel()->setCurrentIndex(
                gridModel->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        following = wasFollowing;
    }
    updateActions();
}

void RosterGrid::onHighlightChanged()
{
    // A cleared highlight passes row -1 to selectionAt.
    if (!following && currentDocument != nullptr)
        currentDocument->setCurrent(gridModel->selectionAt(highlightedRow()));
    updateActions();
}

// The index in combatGroups of the current group, also when one of its units is selected; -1 when
// nothing is selected.
int RosterGrid::selectedGroupIndex() const
{
    if (currentDocument == nullptr)
        return -1;
    const RosterSelection current = currentDocument->current();
    if (current.isEmpty())
        return -1;
    return currentDocument->roster().FindGroupIndexById(toModelText(current.groupId));
}

void RosterGrid::updateActions()
{
    const int groupCount =
        currentDocument != nullptr ? static_cast<int>(currentDocument->roster().combatGroups.size()) : 0;
    const int groupIndex = selectedGroupIndex();
    const bool groupSelected = groupIndex >= 0;
    actionDelete->setEnabled(groupSelected);
    actionDuplicate->setEnabled(groupSelected);
    // For example, with 3 groups, the group at index 2 can move up but not down. A single group
    // can move neither way.
    actionMoveUp->setEnabled(groupSelected && groupCount >= 2 && groupIndex > 0);
    actionMoveDown->setEnabled(groupSelected && groupCount >= 2 && groupIndex < groupCount - 1);
    actionRename->setEnabled(groupSelected);
    actionSetNumber->setEnabled(groupSelected && currentDocument->current().isUnit());
    // The buttons shown follow the enabled actions, so they are placed again.
    placeRowButtons();
}

void RosterGrid::placeRowButtons()
{
    // Unit index -1 finds the group's own row even when one of its units is selected.
    const int row =
        currentDocument != nullptr ? gridModel->rowOf({currentDocument->current().groupId, -1}) : -1;
    if (row < 0) {
        for (QWidget* button : rowButtons)
            button->hide();
        return;
    }
    const int top = table->rowViewportPosition(row);
    const int height = table->rowHeight(row);
    QList<QWidget*> shown;
    for (QWidget* button : rowButtons) {
        // Every entry of rowButtons is one of the QToolButtons made in the constructor.
        auto* toolButton = static_cast<QToolButton*>(button);
        if (toolButton->defaultAction()->isEnabled())
            shown.append(button);
        else
            button->hide();
    }
    const int lastColumn = gridModel->columnCount() - 1;
    // Buttons end at the last column's right edge, or at the viewport's edge when that comes
    // first. They are square, as high as the row, for example three buttons of 24 pixels with edge
    // 500 at x 428, 452 and 476.
    const int rightEdge = qMin(table->viewport()->width(),
                               table->columnViewportPosition(lastColumn) + table->columnWidth(lastColumn));
    const int size = height;
    for (int index = 0; index < shown.size(); ++index) {
        QWidget* button = shown[index];
        button->setGeometry(rightEdge - (shown.size() - index) * size, top, size, size);
        button->show();
    }
}

void RosterGrid::toggleCollapsed(int row)
{
    const CombatGroup* group = gridModel->groupAt(row);
    // Rows that are not group rows, and rows without a group, do nothing.
    if (currentDocument == nullptr || group == nullptr || !gridModel->rowAt(row)->isGroup())
        return;
    currentDocument->setCollapsed(fromModelText(group->id), !group->collapsed);
}

void RosterGrid::deleteSelectedGroup()
{
    const int groupIndex = selectedGroupIndex();
    if (groupIndex < 0)
        return;
    const CombatGroup& group = currentDocument->roster().combatGroups[static_cast<std::size_t>(groupIndex)];
    // The id is copied before the prompt, and the group is removed by that id.
    const QString groupId = fromModelText(group.id);
    const QString question = QStringLiteral("Really delete combat group ") +
                             excerpt(fromModelText(group.GetName())) + QStringLiteral("?");
    if (prompts().confirmOkCancel(question))
        currentDocument->removeGroup(groupId);
}

void RosterGrid::duplicateSelectedGroup()
{
    // Duplicates the current group, also when one of its units is selected.
    if (selectedGroupIndex() >= 0)
        currentDocument->duplicateGroup(currentDocument->current().groupId);
}

void RosterGrid::moveSelectedGroup(int direction)
{
    if (selectedGroupIndex() < 0)
        return;
    // A move selects the moved group's own row.
    const QString groupId = currentDocument->current().groupId;
    // Selecting the group row first makes the selection follow the group to wherever it lands.
    currentDocument->setCurrent(groupId, -1);
    currentDocument->moveGroup(groupId, direction);
}

void RosterGrid::renameSelected()
{
    const int groupIndex = selectedGroupIndex();
    if (groupIndex < 0)
        return;
    const CombatGroup& group = currentDocument->roster().combatGroups[static_cast<std::size_t>(groupIndex)];
    const RosterSelection current = currentDocument->current();
    // A selected unit is renamed; otherwise the group is. An empty text stands for the default
    // name, and a cancelled prompt gives no value and leaves the name as it was.
    if (current.isUnit()) {
        if (current.unitIndex >= static_cast<int>(group.units.size()))
            return;
        const std::optional<QString> name = prompts().inputText(
            QStringLiteral("Rename Unit"),
            QStringLiteral("Enter new name of the unit, or nothing for default"),
            fromModelText(group.units[static_cast<std::size_t>(current.unitIndex)].customName));
        if (name)
            currentDocument->renameUnit(current.groupId, current.unitIndex, *name);
        return;
    }
    const std::optional<QString> name =
        prompts().inputText(QStringLiteral("Rename Combat Group"),
                            QStringLiteral("Enter new name of the combat group, or nothing for default"),
                            fromModelText(group.customName));
    if (name)
        currentDocument->renameGroup(current.groupId, *name);
}

void RosterGrid::setSelectedUnitNumber()
{
    const int groupIndex = selectedGroupIndex();
    // Only a selected unit has a number. The index is checked against the group's units before it
    // is read.
    if (groupIndex < 0 || !currentDocument->current().isUnit())
        return;
    const CombatGroup& group = currentDocument->roster().combatGroups[static_cast<std::size_t>(groupIndex)];
    const RosterSelection current = currentDocument->current();
    if (current.unitIndex >= static_cast<int>(group.units.size()))
        return;
    const std::optional<QString> number = prompts().inputText(
        QStringLiteral("Set unit ID Number"), QStringLiteral("Enter new number of the unit"),
        fromModelText(group.units[static_cast<std::size_t>(current.unitIndex)].number));
    if (number)
        currentDocument->setUnitNumber(current.groupId, current.unitIndex, *number);
}

void RosterGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The buttons' right edge depends on the viewport's width.
    placeRowButtons();
}
