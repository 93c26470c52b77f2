#pragma once

#include <QStyledItemDelegate>

class UnitPictureCache;

// Paints the roster grid's cells from the model's texts: a group row as one line across the grid
// (expander sign, bold title, italic chosen options), a unit cell as three lines in bands of equal
// height, with the unit's picture at the right end of the skills cell. It keeps nothing between paints.
class RosterGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The pictures are not owned.
    RosterGridDelegate(UnitPictureCache* pictures, QObject* parent = nullptr);

    void setShowPictures(bool show) { showPictures = show; }
    // The expander sign of a group row, in the row's cell rectangle.
    static QRect expanderRect(const QRect& cellRect);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintGroup(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintUnit(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    UnitPictureCache* pictures;
    bool showPictures = true;
};
