#pragma once

#include "shell/CatalogueTable.h"

#include <QAbstractTableModel>

// A read-only item model over one table of the data-file browser; the header row is the horizontal
// header. Replacing the table resets the model.
class CatalogueTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CatalogueTableModel(QObject* parent = nullptr);

    void setTable(CatalogueTable table);
    const CatalogueTable& table() const { return contents; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    CatalogueTable contents;
};
