#pragma once

#include "views/StaticTextCache.h"

#include <QStyledItemDelegate>

class UnitPictureCache;

// Paints the roster grid's cells from the model's texts: a group row as one line across the grid
// (expander sign, bold title, italic chosen options), a unit cell as three lines in bands of equal
// height, with the unit's picture at the right end of the skills cell, left clear of text. Between paints
// it keeps only the lines it has laid out.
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
    // One line, left-aligned and centred from top to bottom in the rectangle, as QPainter::drawText
    // places a single line; a line wider than the rectangle ends in "…" at its right edge.
    void drawLine(QPainter* painter, const QRect& rect, const QString& text, const QFont& baseFont,
                  StaticTextCache::Style style) const;

    UnitPictureCache* pictures;
    mutable StaticTextCache texts;
    bool showPictures = true;
};
