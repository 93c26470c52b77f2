#include "views/RosterGridModel.h"

#include "shell/RosterDocument.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QStringList textList(const std::vector<std::string>& values)
{
    QStringList list;
    list.reserve(static_cast<int>(values.size()));
    for (const std::string& value : values)
        list.append(text(value));
    return list;
}

} // namespace

RosterGridModel::RosterGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    const QFontMetrics metrics(QGuiApplication::font());
    measure = [metrics](const std::string& value) {
        return metrics.horizontalAdvance(QString::fromStdString(value));
    };
}

void RosterGridModel::setDocument(RosterDocument* newDocument)
{
    document = newDocument;
    reload();
}

void RosterGridModel::reload()
{
    beginResetModel();
    rows = document ? RosterGridRow::rowsOf(document->roster()) : std::vector<RosterGridRow>();
    endResetModel();
}

void RosterGridModel::setMeasure(RosterGridTexts::Measure newMeasure)
{
    measure = std::move(newMeasure);
}

const RosterGridRow* RosterGridModel::rowAt(int row) const
{
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return nullptr;
    return &rows[static_cast<std::size_t>(row)];
}

int RosterGridModel::rowOf(const RosterGridSelection& selection) const
{
    if (selection.isEmpty())
        return -1;
    const std::string groupId = selection.groupId.toStdString();
    int groupRow = -1;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const RosterGridRow& row = rows[index];
        if (row.groupId != groupId)
            continue;
        if (row.isGroup())
            groupRow = static_cast<int>(index);
        if (row.unitIndex == selection.unitIndex)
            return static_cast<int>(index);
    }
    return groupRow;
}

RosterGridSelection RosterGridModel::selectionAt(int row) const
{
    const RosterGridRow* found = rowAt(row);
    if (found == nullptr)
        return {};
    return {text(found->groupId), found->unitIndex};
}

const CombatGroup* RosterGridModel::groupAt(int row) const
{
    const RosterGridRow* found = rowAt(row);
    if (found == nullptr || !document)
        return nullptr;
    const std::vector<CombatGroup>& groups = document->roster().combatGroups;
    if (found->groupIndex >= 0 && found->groupIndex < static_cast<int>(groups.size()) &&
        groups[static_cast<std::size_t>(found->groupIndex)].id == found->groupId)
        return &groups[static_cast<std::size_t>(found->groupIndex)];
    for (const CombatGroup& group : groups) {
        if (group.id == found->groupId)
            return &group;
    }
    return nullptr;
}

const Unit* RosterGridModel::unitAt(int row) const
{
    const RosterGridRow* found = rowAt(row);
    const CombatGroup* group = groupAt(row);
    if (group == nullptr || found->unitIndex < 0 || found->unitIndex >= static_cast<int>(group->units.size()))
        return nullptr;
    return &group->units[static_cast<std::size_t>(found->unitIndex)];
}

int RosterGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int RosterGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnTable.count();
}

QVariant RosterGridModel::data(const QModelIndex& index, int role) const
{
    const RosterGridRow* row = rowAt(index.row());
    if (row == nullptr || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case IsGroupRole:
        return row->isGroup();
    case GroupIdRole:
        return text(row->groupId);
    case UnitIndexRole:
        return row->unitIndex;
    default:
        return row->isGroup() ? groupData(*row, index.column(), role) : unitData(*row, index.column(), role);
    }
}

QVariant RosterGridModel::groupData(const RosterGridRow& row, int column, int role) const
{
    const CombatGroup* group = groupAt(static_cast<int>(&row - rows.data()));
    if (group == nullptr)
        return {};
    switch (role) {
    case CollapsedRole:
        return group->collapsed;
    case GroupTitleRole:
        return text(RosterGridTexts::groupTitle(*group));
    case GroupOptionsRole:
        return text(RosterGridTexts::groupOptionsText(*group));
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // The group row is one line across every column, held by its first cell.
        if (column != 0)
            return QString();
        const std::string options = RosterGridTexts::groupOptionsText(*group);
        return text(RosterGridTexts::groupTitle(*group) + (options.empty() ? "" : "  " + options));
    }
    default:
        return {};
    }
}

QVariant RosterGridModel::unitData(const RosterGridRow& row, int column, int role) const
{
    const int rowIndex = static_cast<int>(&row - rows.data());
    const CombatGroup* group = groupAt(rowIndex);
    const Unit* unit = unitAt(rowIndex);
    if (group == nullptr || unit == nullptr)
        return {};
    const int key = columnTable.keyAt(column);
    switch (role) {
    case PictureFileRole:
        return key == static_cast<int>(RosterGridColumnKey::Skills) ? text(unit->datacard.GetImageFile())
                                                                    : QVariant();
    case LinesRole:
    case ItalicLinesRole:
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        const RosterGridColumn* info = columnTable.at(column);
        const RosterGridTexts::UnitCell cell =
            RosterGridTexts::unitCell(key, *group, *unit, measure, info != nullptr ? info->width : 0);
        if (role == ItalicLinesRole)
            return cell.italicLines;
        QStringList lines = textList(cell.lines);
        if (role == LinesRole)
            return lines;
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
        return text(info->caption) + QLatin1Char('\n') + text(info->caption2);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
    return {};
}

Qt::ItemFlags RosterGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
