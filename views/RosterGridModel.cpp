/*
 * Mirrors a document's roster as a flat list of grid rows, each holding a RosterGridRow place plus
 * unit-cell texts that are packed on first read and kept until a width or measure change drops
 * them. Document signals drive the row list: added, removed and moved groups insert, erase or
 * rotate their span, and a changed group trims or extends its unit rows in place. When a signal's
 * index or id does not match the roster, the model resets instead. After each insert, erase or
 * rotate, renumber rewrites every row's groupIndex from row order. Group and unit lookups resolve
 * against the document afresh on every read.
 */
#include "views/RosterGridModel.h"

#include "document/QtText.h"
#include "document/RosterDocument.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

namespace {

// Converts packed lines to Qt strings one by one, keeping their count and order, including empty
// trailing lines.
QStringList textList(const std::vector<std::string>& values)
{
    QStringList list;
    list.reserve(static_cast<int>(values.size()));
    for (const std::string& value : values)
        list.append(fromModelText(value));
    return list;
}

} // namespace

RosterGridModel::RosterGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // The default measure captures a copy of the application font's metrics now, so a later font
    // change reaches packing only through setMeasure.
    const QFontMetrics metrics(QGuiApplication::font());
    measure = [metrics](const std::string& value) { return metrics.horizontalAdvance(fromModelText(value)); };
}

void RosterGridModel::setDocument(RosterDocument* newDocument)
{
    // Cuts every connection from the old document to this model, so its signals can no longer edit
    // rows that now mirror another roster.
    if (document)
        disconnect(document, nullptr, this, nullptr);
    document = newDocument;
    if (document) {
        connect(document, &RosterDocument::groupAdded, this, &RosterGridModel::onGroupAdded);
        connect(document, &RosterDocument::groupRemoved, this, &RosterGridModel::onGroupRemoved);
        connect(document, &RosterDocument::groupMoved, this, &RosterGridModel::onGroupMoved);
        connect(document, &RosterDocument::groupChanged, this, &RosterGridModel::onGroupChanged);
        connect(document, &RosterDocument::groupsReset, this, &RosterGridModel::reset);
        // A destroyed document detaches itself, which also resets the model to zero rows.
        connect(document, &QObject::destroyed, this, [this] { setDocument(nullptr); });
    }
    reset();
}

void RosterGridModel::reset()
{
    // Packed cells start empty for every row and are filled when a cell is first read.
    beginResetModel();
    rows.clear();
    if (document) {
        for (RosterGridRow& place : RosterGridRow::rowsOf(document->roster()))
            rows.push_back({std::move(place), {}});
    }
    endResetModel();
}

// Expects a document and a groupIndex inside its combat groups; callers check both before calling.
std::vector<RosterGridModel::Row> RosterGridModel::rowsOfGroupAt(int groupIndex) const
{
    std::vector<Row> groupRows;
    for (RosterGridRow& place : RosterGridRow::rowsOfGroup(
             document->roster().combatGroups[static_cast<std::size_t>(groupIndex)], groupIndex))
        groupRows.push_back({std::move(place), {}});
    return groupRows;
}

// Relies on a group's rows being contiguous; an unknown id gives first == end == rows.size(), an
// empty span.
std::pair<int, int> RosterGridModel::rowsOfGroup(const std::string& groupId) const
{
    const auto first = std::find_if(rows.begin(), rows.end(),
                                    [&groupId](const Row& row) { return row.place.groupId == groupId; });
    const auto end =
        std::find_if(first, rows.end(), [&groupId](const Row& row) { return row.place.groupId != groupId; });
    return {static_cast<int>(first - rows.begin()), static_cast<int>(end - rows.begin())};
}

// Relies on groupIndex ascending with row order. For rows [G0, u, G1, G2, u], groupIndex 2 gives 3
// and groupIndex 3 gives 5, the row count.
int RosterGridModel::firstRowAtGroup(int groupIndex) const
{
    const auto first = std::find_if(rows.begin(), rows.end(), [groupIndex](const Row& row) {
        return row.place.groupIndex >= groupIndex;
    });
    return static_cast<int>(first - rows.begin());
}

void RosterGridModel::renumber()
{
    // Starts at -1 so the first group row becomes 0; unit rows take the index of the group row
    // above them.
    int groupIndex = -1;
    for (Row& row : rows) {
        if (row.place.isGroup())
            ++groupIndex;
        row.place.groupIndex = groupIndex;
    }
}

void RosterGridModel::onGroupAdded(const QString& groupId, int groupIndex)
{
    const std::vector<CombatGroup>& groups = document->roster().combatGroups;
    // The signal must name the group that now stands at groupIndex; anything else means the rows
    // cannot be patched, so everything is rebuilt.
    if (groupIndex < 0 || groupIndex >= static_cast<int>(groups.size()) ||
        groups[static_cast<std::size_t>(groupIndex)].id != toModelText(groupId)) {
        reset();
        return;
    }
    std::vector<Row> groupRows = rowsOfGroupAt(groupIndex);
    // Looked up before renumbering, so this finds the group that stood at groupIndex before the
    // insert. For rows [G0, u, G1] and a new group at 1, first is 2 and the new rows go before the
    // old G1, which renumber then gives index 2.
    const int first = firstRowAtGroup(groupIndex);
    // The span is never empty, because rowsOfGroupAt always yields the group's own row.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(groupRows.size()) - 1);
    rows.insert(rows.begin() + first, std::make_move_iterator(groupRows.begin()),
                std::make_move_iterator(groupRows.end()));
    renumber();
    endInsertRows();
}

void RosterGridModel::onGroupRemoved(const QString& groupId)
{
    const auto [first, end] = rowsOfGroup(toModelText(groupId));
    // A group without rows (already gone) needs no change.
    if (first == end)
        return;
    beginRemoveRows(QModelIndex(), first, end - 1);
    rows.erase(rows.begin() + first, rows.begin() + end);
    renumber();
    endRemoveRows();
}

void RosterGridModel::onGroupMoved(const QString& groupId, int from, int to)
{
    const auto [first, end] = rowsOfGroup(toModelText(groupId));
    if (first == end || from == to)
        return;
    // Where the rows go, counted in the rows as they stand before the move: before the group that now
    // follows the moved one.
    const int destination = to > from ? firstRowAtGroup(to + 1) : firstRowAtGroup(to);
    // Qt refuses a destination inside or next to the moved span; the rows are then rebuilt rather
    // than left inconsistent.
    if (!beginMoveRows(QModelIndex(), first, end - 1, QModelIndex(), destination)) {
        reset();
        return;
    }
    // Continuing the example, A gives rotate(0, 1, 3) and [B, C, A]; C gives rotate(0, 2, 3) and
    // [C, A, B].
    if (destination > end)
        std::rotate(rows.begin() + first, rows.begin() + end, rows.begin() + destination);
    else
        std::rotate(rows.begin() + destination, rows.begin() + first, rows.begin() + end);
    renumber();
    endMoveRows();
}

void RosterGridModel::onGroupChanged(const QString& groupId)
{
    const auto [first, end] = rowsOfGroup(toModelText(groupId));
    if (first == end)
        return;
    // The stored groupIndex is trusted only after the id at that position in the roster matches
    // it.
    const int groupIndex = rows[static_cast<std::size_t>(first)].place.groupIndex;
    const std::vector<CombatGroup>& groups = document->roster().combatGroups;
    if (groupIndex < 0 || groupIndex >= static_cast<int>(groups.size()) ||
        groups[static_cast<std::size_t>(groupIndex)].id != toModelText(groupId)) {
        reset();
        return;
    }
    // A fold, or a rebuild that changed the number of units, changes the group's unit rows at their end.
    std::vector<Row> wanted = rowsOfGroupAt(groupIndex);
    const int have = end - first;
    const int want = static_cast<int>(wanted.size());
    // Only the tail changes. Folding a group of three units gives want 1 and have 4, so rows
    // first+1 to first+3 go; unfolding gives the reverse insert after the group row.
    if (want < have) {
        beginRemoveRows(QModelIndex(), first + want, end - 1);
        rows.erase(rows.begin() + first + want, rows.begin() + end);
        endRemoveRows();
    } else if (want > have) {
        beginInsertRows(QModelIndex(), end, first + want - 1);
        rows.insert(rows.begin() + end, std::make_move_iterator(wanted.begin() + have),
                    std::make_move_iterator(wanted.end()));
        endInsertRows();
    }
    // Rows that stay may show new values, so their packed texts are dropped and every column of
    // the span is reported changed. No renumber is needed because the group order is unchanged.
    for (int row = first; row < first + want; ++row)
        rows[static_cast<std::size_t>(row)].cells.clear();
    emit dataChanged(index(first, 0), index(first + want - 1, columnCount() - 1));
}

void RosterGridModel::setMeasure(RosterGridTexts::Measure newMeasure)
{
    measure = std::move(newMeasure);
    // Every packed cell depended on the old measure, so all are dropped.
    forgetCellTexts(-1);
}

void RosterGridModel::fitColumnsToFont(const FontScale::Measure& fontMeasure)
{
    columnTable.fitToFont(fontMeasure);
    forgetCellTexts(-1);
}

void RosterGridModel::setColumnWidth(int column, int width)
{
    RosterGridColumn* info = columnTable.at(column);
    // An unknown column or an unchanged width keeps the packed texts.
    if (info == nullptr || info->width == width)
        return;
    info->width = width;
    forgetCellTexts(column);
}

void RosterGridModel::forgetCellTexts(int column)
{
    for (Row& row : rows) {
        // A negative column drops every packed cell. Otherwise only that column's slot is reset,
        // and only in rows that have been packed already; the rest pack on first read anyway.
        if (column < 0)
            row.cells.clear();
        else if (column < static_cast<int>(row.cells.size()))
            row.cells[static_cast<std::size_t>(column)].reset();
    }
}

const RosterGridRow* RosterGridModel::rowAt(int row) const
{
    // Out-of-range rows, negative ones included, give nullptr.
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return nullptr;
    return &rows[static_cast<std::size_t>(row)].place;
}

int RosterGridModel::rowOf(const RosterSelection& selection) const
{
    if (selection.isEmpty())
        return -1;
    const auto [first, end] = rowsOfGroup(toModelText(selection.groupId));
    if (first == end)
        return -1;
    // A group row has unitIndex -1, so a selection of a group itself finds that row; a unit that
    // is not shown falls back to the group's row.
    for (int row = first; row < end; ++row) {
        if (rows[static_cast<std::size_t>(row)].place.unitIndex == selection.unitIndex)
            return row;
    }
    return first;
}

RosterSelection RosterGridModel::selectionAt(int row) const
{
    const RosterGridRow* found = rowAt(row);
    if (found == nullptr)
        return {};
    // An out-of-range row gives an empty selection.
    return {fromModelText(found->groupId), found->unitIndex};
}

const CombatGroup* RosterGridModel::groupAt(int row) const
{
    const RosterGridRow* found = rowAt(row);
    if (found == nullptr || !document)
        return nullptr;
    const std::vector<CombatGroup>& groups = document->roster().combatGroups;
    // Fast path: the stored position, used only when the group at that position still has the
    // row's id; otherwise the group is searched for by id.
    if (found->groupIndex >= 0 && found->groupIndex < static_cast<int>(groups.size()) &&
        groups[static_cast<std::size_t>(found->groupIndex)].id == found->groupId)
        return &groups[static_cast<std::size_t>(found->groupIndex)];
    return document->roster().FindGroupById(found->groupId);
}

const Unit* RosterGridModel::unitAt(int row) const
{
    const RosterGridRow* found = rowAt(row);
    const CombatGroup* group = groupAt(row);
    // When found is nullptr, groupAt returned nullptr too, so found is never dereferenced null. A
    // group row's unitIndex of -1 also gives nullptr here.
    if (group == nullptr || found->unitIndex < 0 || found->unitIndex >= static_cast<int>(group->units.size()))
        return nullptr;
    return &group->units[static_cast<std::size_t>(found->unitIndex)];
}

int RosterGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int RosterGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnTable.count();
}

QVariant RosterGridModel::data(const QModelIndex& index, int role) const
{
    const RosterGridRow* row = rowAt(index.row());
    // The three identity roles are answered for both row kinds; every other role goes to the row
    // kind's own data.
    if (row == nullptr || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case IsGroupRole:
        return row->isGroup();
    case GroupIdRole:
        return fromModelText(row->groupId);
    case UnitIndexRole:
        return row->unitIndex;
    default:
        return row->isGroup() ? groupData(index.row(), index.column(), role)
                              : unitData(index.row(), index.column(), role);
    }
}

QVariant RosterGridModel::groupData(int row, int column, int role) const
{
    const CombatGroup* group = groupAt(row);
    if (group == nullptr)
        return {};
    switch (role) {
    case CollapsedRole:
        return group->collapsed;
    case GroupTitleRole:
        return fromModelText(RosterGridTexts::groupTitle(*group));
    case GroupOptionsRole:
        return fromModelText(RosterGridTexts::groupOptionsText(*group));
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // The group row is one line across every column, held by its first cell.
        if (column != 0)
            return QString();
        const std::string options = RosterGridTexts::groupOptionsText(*group);
        // The title and options are joined by two spaces, or the title is used alone when the
        // group has no options.
        return fromModelText(RosterGridTexts::groupTitle(*group) + (options.empty() ? "" : "  " + options));
    }
    default:
        return {};
    }
}

const RosterGridModel::CellTexts* RosterGridModel::unitCell(int row, int column) const
{
    const CombatGroup* group = groupAt(row);
    const Unit* unit = unitAt(row);
    const RosterGridColumn* info = columnTable.at(column);
    if (group == nullptr || unit == nullptr || info == nullptr)
        return nullptr;
    // Packing measures every item of the cell: a repaint of an unchanged row reads what was packed.
    std::vector<std::optional<CellTexts>>& cells = rows[static_cast<std::size_t>(row)].cells;
    // A column count change discards all of this row's packed cells and makes room for the new
    // count.
    if (cells.size() != static_cast<std::size_t>(columnTable.count()))
        cells.assign(static_cast<std::size_t>(columnTable.count()), std::nullopt);
    std::optional<CellTexts>& cell = cells[static_cast<std::size_t>(column)];
    if (!cell) {
        const RosterGridTexts::UnitCell packed =
            RosterGridTexts::unitCell(columnTable.keyAt(column), *group, *unit, measure, info->width);
        cell = CellTexts{textList(packed.lines), packed.italicLines};
    }
    // The pointer refers into rows and stays valid only until the rows or this row's cells change.
    return &*cell;
}

QVariant RosterGridModel::unitData(int row, int column, int role) const
{
    const Unit* unit = unitAt(row);
    if (unit == nullptr)
        return {};
    switch (role) {
    case PictureFileRole:
        // Only the skills column has a picture; every other column gives a null value.
        return columnTable.keyAt(column) == static_cast<int>(RosterGridColumnKey::Skills)
                   ? fromModelText(unit->datacard.GetImageFile())
                   : QVariant();
    case PictureRoomRole:
        return unitPictureRoom(static_cast<RosterGridColumnKey>(columnTable.keyAt(column)));
    case LinesRole:
    case ItalicLinesRole:
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        const CellTexts* cell = unitCell(row, column);
        if (cell == nullptr)
            return {};
        if (role == ItalicLinesRole)
            return cell->italicLines;
        if (role == LinesRole)
            return cell->lines;
        // Trailing empty lines are dropped before joining, so ["a", "b", ""] reads as "a\nb".
        QStringList lines = cell->lines;
        while (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines.join(QLatin1Char('\n'));
    }
    default:
        return {};
    }
}

QVariant RosterGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const RosterGridColumn* info = columnTable.at(section);
    if (info == nullptr)
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return fromModelText(info->caption) + QLatin1Char('\n') + fromModelText(info->caption2);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
    return {};
}

Qt::ItemFlags RosterGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells can be selected but not edited.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
