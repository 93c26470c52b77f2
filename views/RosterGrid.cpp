#include "views/RosterGrid.h"

#include "shell/Prompts.h"
#include "shell/QtPlatform.h"
#include "shell/RosterDocument.h"
#include "views/FontScale.h"
#include "views/OptionsPanel.h"
#include "views/RosterGridClicks.h"
#include "views/RosterGridDelegate.h"
#include "views/RosterGridModel.h"
#include "views/UnitPictureCache.h"

#include <QAction>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

RosterGrid::RosterGrid(QWidget* parent) : QWidget(parent)
{
    pictures = std::make_unique<UnitPictureCache>();
    gridModel = new RosterGridModel(this);
    delegate = new RosterGridDelegate(pictures.get(), this);

    table = new QTableView;
    table->setObjectName(QStringLiteral("rosterGridView"));
    table->setModel(gridModel);
    table->setItemDelegate(delegate);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setMinimumSectionSize(16);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A compact font: three lines of text share a unit row of 48 pixels.
    QFont gridFont = table->font();
    gridFont.setPointSizeF(gridFont.pointSizeF() * 0.9);
    table->setFont(gridFont);
    table->viewport()->installEventFilter(new RosterGridClicks(this));
    const FontScale::Measure measure = [metrics = table->fontMetrics()](const std::string& value) {
        return metrics.horizontalAdvance(QString::fromStdString(value));
    };
    gridModel->setMeasure(measure);
    gridModel->columns().fitToFont(measure);
    // The header draws its captions with the style's margins.
    for (int column = 0; column < gridModel->columnCount(); ++column) {
        RosterGridColumn* info = gridModel->columns().at(column);
        info->width = qMax(info->width, table->horizontalHeader()->sectionSizeHint(column));
    }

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
        button->hide();
        rowButtons.append(button);
    }

    gridPane = new QWidget;
    auto* gridLayout = new QVBoxLayout(gridPane);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    gridLayout->addWidget(toolBar);
    gridLayout->addWidget(table);

    options = new OptionsPanel;
    splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(gridPane);
    splitter->addWidget(options);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({600, options->preferredWidth()});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // The highlighted row is the selection. The view also moves its current index on its own (it takes
    // the first row as current when it gains the focus after a reset) without highlighting anything, so
    // the current index alone never selects.
    connect(
        table->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current) {
            if (current.isValid() && !table->selectionModel()->isSelected(current))
                return;
            // Grid rows as the player counts them: the header is row 0.
            qCDebug(vornhaldDebug).noquote()
                << QStringLiteral("SelectCell ROW: %1 COL: %2").arg(current.row() + 1).arg(current.column());
        });
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { onSelectedRowChanged(highlightedRow()); });
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                // Widths the user drags are kept for every later rebuild.
                if (RosterGridColumn* info = gridModel->columns().at(column)) {
                    info->width = width;
                    table->viewport()->update();
                }
                placeRowButtons();
            });
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &RosterGrid::placeRowButtons);
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, &RosterGrid::placeRowButtons);
    connect(options, &OptionsPanel::changed, this, &RosterGrid::onOptionsChanged);

    reloadRows();
}

RosterGrid::~RosterGrid() = default;

void RosterGrid::setDocument(RosterDocument* document)
{
    if (currentDocument != nullptr)
        disconnect(currentDocument, nullptr, this, nullptr);
    currentDocument = document;
    selected = {};
    options->clearContext();
    gridModel->setDocument(document);
    if (document != nullptr) {
        connect(document, &RosterDocument::groupChanged, this, [this] { refreshRows(); });
        connect(document, &RosterDocument::groupsReset, this, [this] { refreshRows(); });
        connect(document, &QObject::destroyed, this, [this] { setDocument(nullptr); });
    }
    knownGroupIds = currentGroupIds();
    reloadRows();
    restoreSelection();
}

void RosterGrid::setImageFolders(const VHImageFolders& folders)
{
    pictures->setImageFolders(folders);
    options->setImageFolders(folders);
    table->viewport()->update();
}

void RosterGrid::setOptionsOnLeft(bool left)
{
    const int place = left ? 0 : 1;
    if (splitter->indexOf(options) == place)
        return;
    const QList<int> sizes = splitter->sizes();
    splitter->insertWidget(place, options);
    // Each side keeps its width.
    if (sizes.size() == 2)
        splitter->setSizes({sizes[1], sizes[0]});
}

void RosterGrid::setShowUnavailableOptions(bool show)
{
    options->setShowUnavailable(show);
}

void RosterGrid::setShowOptionCode(bool show)
{
    options->setShowOptionCode(show);
}

void RosterGrid::setShowPictures(bool show)
{
    delegate->setShowPictures(show);
    options->setShowPictures(show);
    table->viewport()->update();
}

void RosterGrid::selectRow(int row)
{
    if (row < 0 || row >= gridModel->rowCount()) {
        table->selectionModel()->clearCurrentIndex();
        table->clearSelection();
        onSelectedRowChanged(-1);
        return;
    }
    const bool alreadySelected = highlightedRow() == row;
    table->selectionModel()->setCurrentIndex(gridModel->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Selecting the highlighted row again shows it again.
    if (alreadySelected)
        onSelectedRowChanged(row);
}

int RosterGrid::highlightedRow() const
{
    const QModelIndexList highlighted = table->selectionModel()->selectedIndexes();
    return highlighted.isEmpty() ? -1 : highlighted.first().row();
}

QStringList RosterGrid::currentGroupIds() const
{
    QStringList ids;
    if (currentDocument != nullptr) {
        for (const CombatGroup& group : currentDocument->roster().combatGroups)
            ids.append(QString::fromStdString(group.id));
    }
    return ids;
}

void RosterGrid::refreshRows()
{
    // A group that was not there before (the main window added one) is selected; duplicating keeps the
    // selection on the group that was copied.
    const QStringList ids = currentGroupIds();
    if (!keepSelectionOnAdd) {
        for (auto id = ids.crbegin(); id != ids.crend(); ++id) {
            if (!knownGroupIds.contains(*id)) {
                selected = {*id, -1};
                break;
            }
        }
    }
    knownGroupIds = ids;
    reloadRows();
    restoreSelection();
}

void RosterGrid::reloadRows()
{
    const int scrollPosition = table->verticalScrollBar()->value();
    restoring = true;
    gridModel->reload();
    table->clearSpans();
    const int columnCount = gridModel->columnCount();
    for (int row = 0; row < gridModel->rowCount(); ++row) {
        const bool groupRow = gridModel->rowAt(row)->isGroup();
        table->setRowHeight(row,
                            groupRow ? RosterGridModel::kGroupRowHeight : RosterGridModel::kUnitRowHeight);
        if (groupRow && columnCount > 1)
            table->setSpan(row, 0, 1, columnCount);
    }
    for (int column = 0; column < columnCount; ++column) {
        if (table->columnWidth(column) != gridModel->columns().at(column)->width)
            table->setColumnWidth(column, gridModel->columns().at(column)->width);
    }
    table->verticalScrollBar()->setValue(scrollPosition);
    restoring = false;
}

void RosterGrid::restoreSelection()
{
    const int row = gridModel->rowOf(selected);
    restoring = true;
    if (row < 0) {
        table->selectionModel()->clearCurrentIndex();
        table->clearSelection();
    } else {
        const QModelIndex index = gridModel->index(row, 0);
        table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
    }
    restoring = false;
    selected = gridModel->selectionAt(row);
    showSelectionInPanel();
    updateActions();
}

void RosterGrid::showSelectionInPanel()
{
    if (currentDocument == nullptr || selected.isEmpty())
        options->clearContext();
    else
        options->setContext(currentDocument, selected.groupId, selected.unitIndex);
}

void RosterGrid::onSelectedRowChanged(int row)
{
    if (restoring)
        return;
    selected = gridModel->selectionAt(row);
    showSelectionInPanel();
    updateActions();
}

void RosterGrid::onOptionsChanged()
{
    emit changed();
}

int RosterGrid::selectedGroupIndex() const
{
    if (currentDocument == nullptr || selected.isEmpty())
        return -1;
    const std::vector<CombatGroup>& groups = currentDocument->roster().combatGroups;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        if (QString::fromStdString(groups[index].id) == selected.groupId)
            return static_cast<int>(index);
    }
    return -1;
}

void RosterGrid::updateActions()
{
    const int groupCount =
        currentDocument != nullptr ? static_cast<int>(currentDocument->roster().combatGroups.size()) : 0;
    const int groupIndex = selectedGroupIndex();
    const bool groupSelected = groupIndex >= 0;
    actionDelete->setEnabled(groupSelected);
    actionDuplicate->setEnabled(groupSelected);
    actionMoveUp->setEnabled(groupSelected && groupCount >= 2 && groupIndex > 0);
    actionMoveDown->setEnabled(groupSelected && groupCount >= 2 && groupIndex < groupCount - 1);
    actionRename->setEnabled(groupSelected);
    actionSetNumber->setEnabled(groupSelected && selected.isUnit());
    placeRowButtons();
}

void RosterGrid::placeRowButtons()
{
    const int row = gridModel->rowOf({selected.groupId, -1});
    if (row < 0) {
        for (QWidget* button : rowButtons)
            button->hide();
        return;
    }
    const int top = table->rowViewportPosition(row);
    const int height = table->rowHeight(row);
    QList<QWidget*> shown;
    for (QWidget* button : rowButtons) {
        auto* toolButton = static_cast<QToolButton*>(button);
        if (toolButton->defaultAction()->isEnabled())
            shown.append(button);
        else
            button->hide();
    }
    const int lastColumn = gridModel->columnCount() - 1;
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
    if (currentDocument == nullptr || group == nullptr || !gridModel->rowAt(row)->isGroup())
        return;
    currentDocument->setCollapsed(QString::fromStdString(group->id), !group->collapsed);
}

void RosterGrid::deleteSelectedGroup()
{
    if (selectedGroupIndex() < 0)
        return;
    const CombatGroup& group =
        currentDocument->roster().combatGroups[static_cast<std::size_t>(selectedGroupIndex())];
    const QString question = QStringLiteral("Really delete combat group ") +
                             QString::fromStdString(group.GetName()) + QStringLiteral("?");
    if (!prompts().confirmOkCancel(question))
        return;
    // The group that takes the deleted one's place is selected next: the one after it, or the one before
    // it when the last went.
    const int deletedIndex = selectedGroupIndex();
    const RosterGridSelection deleted = selected;
    const std::vector<CombatGroup>& groups = currentDocument->roster().combatGroups;
    const int nextIndex =
        deletedIndex + 1 < static_cast<int>(groups.size()) ? deletedIndex + 1 : deletedIndex - 1;
    selected = {};
    if (nextIndex >= 0)
        selected.groupId = QString::fromStdString(groups[static_cast<std::size_t>(nextIndex)].id);
    if (currentDocument->removeGroup(deleted.groupId).ok) {
        emit changed();
    } else {
        selected = deleted;
        restoreSelection();
    }
}

void RosterGrid::duplicateSelectedGroup()
{
    if (selectedGroupIndex() < 0)
        return;
    keepSelectionOnAdd = true;
    const bool done = currentDocument->duplicateGroup(selected.groupId).ok;
    keepSelectionOnAdd = false;
    knownGroupIds = currentGroupIds();
    if (done)
        emit changed();
}

void RosterGrid::moveSelectedGroup(int direction)
{
    if (selectedGroupIndex() < 0)
        return;
    // A move selects the moved group's own row.
    selected.unitIndex = -1;
    currentDocument->moveGroup(selected.groupId, direction);
    restoreSelection();
}

void RosterGrid::renameSelected()
{
    const int groupIndex = selectedGroupIndex();
    if (groupIndex < 0)
        return;
    const CombatGroup& group = currentDocument->roster().combatGroups[static_cast<std::size_t>(groupIndex)];
    const QString groupId = selected.groupId;
    if (selected.isUnit()) {
        if (selected.unitIndex >= static_cast<int>(group.units.size()))
            return;
        const int unitIndex = selected.unitIndex;
        const std::optional<QString> name = prompts().inputText(
            QStringLiteral("Rename Unit"),
            QStringLiteral("Enter new name of the unit, or nothing for default"),
            QString::fromStdString(group.units[static_cast<std::size_t>(unitIndex)].customName));
        if (name)
            currentDocument->renameUnit(groupId, unitIndex, *name);
        return;
    }
    const std::optional<QString> name =
        prompts().inputText(QStringLiteral("Rename Combat Group"),
                            QStringLiteral("Enter new name of the combat group, or nothing for default"),
                            QString::fromStdString(group.customName));
    if (name)
        currentDocument->renameGroup(groupId, *name);
}

void RosterGrid::setSelectedUnitNumber()
{
    const int groupIndex = selectedGroupIndex();
    if (groupIndex < 0 || !selected.isUnit())
        return;
    const CombatGroup& group = currentDocument->roster().combatGroups[static_cast<std::size_t>(groupIndex)];
    if (selected.unitIndex >= static_cast<int>(group.units.size()))
        return;
    const int unitIndex = selected.unitIndex;
    const std::optional<QString> number = prompts().inputText(
        QStringLiteral("Set unit ID Number"), QStringLiteral("Enter new number of the unit"),
        QString::fromStdString(group.units[static_cast<std::size_t>(unitIndex)].number));
    if (number)
        currentDocument->setUnitNumber(selected.groupId, unitIndex, *number);
}

void RosterGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeRowButtons();
}
