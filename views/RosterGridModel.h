#pragma once

#include "document/RosterSelection.h"
#include "views/RosterGridColumns.h"
#include "views/RosterGridRow.h"
#include "views/RosterGridTexts.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

class CombatGroup;
class RosterDocument;
class Unit;

// The roster grid's rows over a document's roster: one model row per group row and per unit row of
// an expanded group, one model column per grid column. Cell texts come from RosterGridTexts; the
// delegate paints them, and Qt::DisplayRole and Qt::ToolTipRole give the same texts to tests and screen
// readers. The rows hold ids and positions only. They follow the document's signals: a group added,
// removed or moved inserts, removes or moves its rows, a changed group changes its own rows (its unit
// rows come and go with a fold), and only a roster replaced resets the model.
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
        // Unit cells: the pixels at the cell's right end that its lines leave to the picture.
        PictureRoomRole,
    };

    // Rows are 20 pixels for a group and 48 for a unit, three bands of 16 pixels.
    static constexpr int kGroupRowHeight = 20;
    static constexpr int kUnitRowHeight = 48;

    explicit RosterGridModel(QObject* parent = nullptr);

    void setDocument(RosterDocument* document);

    // The width of a text in the grid's font; packing of unit cells uses it with the column widths.
    void setMeasure(RosterGridTexts::Measure measure);
    const RosterGridColumns& columns() const { return columnTable; }
    // Widens the columns for the grid's font (RosterGridColumns::fitToFont).
    void fitColumnsToFont(const FontScale::Measure& fontMeasure);
    // A column's width as the grid shows it: the unit cells of that column are packed for it anew.
    void setColumnWidth(int column, int width);

    const RosterGridRow* rowAt(int row) const;
    // The model row of the selection: its unit's row, else its group's own row (a collapsed group, a unit
    // that is gone); -1 when the group is gone.
    int rowOf(const RosterSelection& selection) const;
    RosterSelection selectionAt(int row) const;
    // The roster's group and unit of a row, looked up afresh; nullptr when gone.
    const CombatGroup* groupAt(int row) const;
    const Unit* unitAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // A unit cell's packed lines as the delegate draws them.
    struct CellTexts {
        QStringList lines;
        bool italicLines = false;
    };
    // A row with the packed texts of its unit cells, made when a cell is first asked for.
    struct Row {
        RosterGridRow place;
        mutable std::vector<std::optional<CellTexts>> cells;
    };

    void reset();
    void forgetCellTexts(int column);
    void onGroupAdded(const QString& groupId, int groupIndex);
    void onGroupRemoved(const QString& groupId);
    void onGroupMoved(const QString& groupId, int from, int to);
    void onGroupChanged(const QString& groupId);
    // The rows of the group: the first and one past the last; an empty span when it has none.
    std::pair<int, int> rowsOfGroup(const std::string& groupId) const;
    // The first row of the group at groupIndex of the display order as the rows hold it (the row count
    // past the last group).
    int firstRowAtGroup(int groupIndex) const;
    std::vector<Row> rowsOfGroupAt(int groupIndex) const;
    // Gives every row its group's place in the display order again.
    void renumber();
    const CellTexts* unitCell(int row, int column) const;
    QVariant groupData(int row, int column, int role) const;
    QVariant unitData(int row, int column, int role) const;

    QPointer<RosterDocument> document;
    std::vector<Row> rows;
    RosterGridColumns columnTable;
    RosterGridTexts::Measure measure;
};
