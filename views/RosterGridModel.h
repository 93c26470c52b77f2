#pragma once

#include "views/RosterGridColumns.h"
#include "views/RosterGridRow.h"
#include "views/RosterGridSelection.h"
#include "views/RosterGridTexts.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

class CombatGroup;
class RosterDocument;
class Unit;

// The roster grid's rows over a document's roster: one model row per group row and per unit row of
// an expanded group, one model column per grid column. Cell texts come from RosterGridTexts; the
// delegate paints them, and Qt::DisplayRole and Qt::ToolTipRole give the same texts to tests and screen
// readers. The rows hold ids and positions only and are made anew by reload() after every change.
class RosterGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // true on a group's own row.
        IsGroupRole = Qt::UserRole + 1,
        GroupIdRole,
        // -1 on a group row.
        UnitIndexRole,
        CollapsedRole,
        // Group rows: the bold title and the italic chosen group options.
        GroupTitleRole,
        GroupOptionsRole,
        // Unit cells: the three lines as QStringList, and whether lines 2 and 3 are italic.
        LinesRole,
        ItalicLinesRole,
        // Skills cells: the card's picture file name.
        PictureFileRole,
    };

    // Rows are 20 pixels for a group and 48 for a unit, three bands of 16 pixels.
    static constexpr int kGroupRowHeight = 20;
    static constexpr int kUnitRowHeight = 48;

    explicit RosterGridModel(QObject* parent = nullptr);

    void setDocument(RosterDocument* document);
    // Makes the rows anew from the document's roster.
    void reload();

    // The width of a text in the grid's font; packing of unit cells uses it with the column widths.
    void setMeasure(RosterGridTexts::Measure measure);
    RosterGridColumns& columns() { return columnTable; }
    const RosterGridColumns& columns() const { return columnTable; }

    const RosterGridRow* rowAt(int row) const;
    // The model row of the selection: its unit's row, else its group's own row (a collapsed group, a unit
    // that is gone); -1 when the group is gone.
    int rowOf(const RosterGridSelection& selection) const;
    RosterGridSelection selectionAt(int row) const;
    // The roster's group and unit of a row, looked up afresh; nullptr when gone.
    const CombatGroup* groupAt(int row) const;
    const Unit* unitAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant groupData(const RosterGridRow& row, int column, int role) const;
    QVariant unitData(const RosterGridRow& row, int column, int role) const;

    QPointer<RosterDocument> document;
    std::vector<RosterGridRow> rows;
    RosterGridColumns columnTable;
    RosterGridTexts::Measure measure;
};
