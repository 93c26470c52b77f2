/*
 * Serves a CatalogueTable to views as a flat read-only table: counts, cells and headers come
 * straight from the held table, and setTable swaps the table inside a model reset so that attached
 * views rebuild.
 */
#include "shell/CatalogueTableModel.h"

CatalogueTableModel::CatalogueTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CatalogueTableModel::setTable(CatalogueTable table)
{
    beginResetModel();
    contents = std::move(table);
    endResetModel();
}

int CatalogueTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(contents.rows.size());
}

int CatalogueTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(contents.headers.size());
}

QVariant CatalogueTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Tooltips repeat the display text, so a cell cut off by its column can still be read whole.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const QStringList& row = contents.rows[static_cast<std::size_t>(index.row())];
    // A row shorter than the headers shows empty cells past its end instead of reading out of
    // range.
    return index.column() < row.size() ? row[index.column()] : QString();
}

QVariant CatalogueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < contents.headers.size() ? contents.headers[section] : QVariant();
    // Vertical headers number rows from one: section 0 shows 1.
    return section + 1;
}
