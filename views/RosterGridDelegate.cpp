/*
 * Paints every cell of the roster grid from the model's roles rather than through the style's item
 * drawing. paint trims each cell by a pixel at its right and bottom and hands it to paintGroup or
 * paintUnit by the group role. It then draws the grid lines itself in the style's table grid
 * colour. Both painters fill their background from rowColour and write text through drawLine,
 * which takes fitted lines from the StaticTextCache so that later paints reuse them. Unit cells
 * may also show a picture from the unowned UnitPictureCache, sized to the row.
 */
#include "views/RosterGridDelegate.h"

#include "document/QtText.h"
#include "views/RosterGridColumns.h"
#include "views/RosterGridModel.h"
#include "views/UnitPictureCache.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int kIndent = kUnitTextIndent;
// The expander sign starts 4 pixels in and is 11 wide, so the title at 19 leaves 4 pixels after
// it.
constexpr int kTitleLeft = 19;
constexpr int kOptionsGap = 7;

// A highlighted row of either kind mixes 30% highlight into the base colour; base (1,1,1) and
// highlight (0,0.4,0.8) give (0.7,0.82,0.94).
QColor rowColour(const QStyleOptionViewItem& option, bool groupRow)
{
    const QPalette& palette = option.palette;
    const QColor base = palette.color(QPalette::Base);
    if (option.state & QStyle::State_Selected) {
        const QColor highlight = palette.color(QPalette::Highlight);
        return QColor::fromRgbF(base.redF() * 0.7 + highlight.redF() * 0.3,
                                base.greenF() * 0.7 + highlight.greenF() * 0.3,
                                base.blueF() * 0.7 + highlight.blueF() * 0.3);
    }
    if (!groupRow)
        return base;
    // A faint tint sets a group's row apart from its units.
    const QColor button = palette.color(QPalette::Button);
    return QColor::fromRgbF(base.redF() * 0.6 + button.redF() * 0.4,
                            base.greenF() * 0.6 + button.greenF() * 0.4,
                            base.blueF() * 0.6 + button.blueF() * 0.4);
}

} // namespace

RosterGridDelegate::RosterGridDelegate(UnitPictureCache* pictures, QObject* parent)
    : QStyledItemDelegate(parent), pictures(pictures)
{}

QRect RosterGridDelegate::expanderRect(const QRect& cellRect)
{
    // For a cell 30 pixels high with its top at 0, the sign's top is (30-11)/2 = 9 by integer
    // division.
    return QRect(cellRect.left() + 4, cellRect.top() + (cellRect.height() - 11) / 2, 11, 11);
}

void RosterGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    // Saving and restoring around the cell painters drops their clip, pen and font, so the grid
    // lines are drawn unclipped over the whole rectangle.
    painter->save();
    // The cell within its grid lines, as a table view with its own grid would give it.
    QStyleOptionViewItem cell = option;
    cell.rect.adjust(0, 0, -1, -1);
    if (index.data(RosterGridModel::IsGroupRole).toBool())
        paintGroup(painter, cell, index);
    else
        paintUnit(painter, cell, index);
    painter->restore();
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    const QColor gridColour = QColor::fromRgba(
        static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    const QRect& rect = option.rect;
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), gridColour);
    // The right line stops a pixel short of the bottom, which the bottom line already covers.
    painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height() - 1), gridColour);
}

void RosterGridDelegate::paintGroup(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QRect rect = option.rect;
    painter->fillRect(rect, rowColour(option, true));
    const QColor textColour = option.palette.color(QPalette::Text);

    const QRect sign = expanderRect(rect);
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->setBrush(option.palette.color(QPalette::Base));
    painter->drawRect(sign.adjusted(0, 0, -1, -1));
    painter->setPen(textColour);
    // A horizontal bar alone marks an unfolded group; a collapsed one also gets the vertical bar,
    // making a plus.
    const int middleY = sign.top() + sign.height() / 2;
    painter->drawLine(sign.left() + 2, middleY, sign.right() - 2, middleY);
    if (index.data(RosterGridModel::CollapsedRole).toBool()) {
        const int middleX = sign.left() + sign.width() / 2;
        painter->drawLine(middleX, sign.top() + 2, middleX, sign.bottom() - 2);
    }

    const QString title = index.data(RosterGridModel::GroupTitleRole).toString();
    const QRect textRect = rect.adjusted(kTitleLeft, 0, -kIndent, 0);
    drawLine(painter, textRect, title, option.font, StaticTextCache::Bold);
    // The options start after the title's width plus kOptionsGap; if that passes the room's right
    // edge, their rectangle has no width and drawLine draws nothing.
    const int titleWidth = qRound(texts.line(title, option.font, StaticTextCache::Bold).size().width());
    drawLine(painter, textRect.adjusted(titleWidth + kOptionsGap, 0, 0, 0),
             index.data(RosterGridModel::GroupOptionsRole).toString(), option.font, StaticTextCache::Italic);
}

void RosterGridDelegate::drawLine(QPainter* painter, const QRect& rect, const QString& text,
                                  const QFont& baseFont, StaticTextCache::Style style) const
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
    // A line too long for its room ends in "…" where the room ends, instead of running on under what lies
    // beyond (the picture, the next cell).
    const QStaticText* line = &texts.fittedLine(text, baseFont, style, rect.width());
    if (line->text().isEmpty())
        return;
    const QSizeF size = line->size();
    painter->setFont(texts.font(baseFont, style));
    // Only a line taller than its band is clipped, under its own save and restore.
    const bool spills = size.height() > rect.height();
    if (spills) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    // A line taller than its band gets a negative offset: a 20-pixel line in a 16-pixel band
    // starts 2 pixels above the band and loses 2 pixels at each end.
    painter->drawStaticText(QPointF(rect.left(), rect.top() + (rect.height() - size.height()) / 2), *line);
    if (spills)
        painter->restore();
}

void RosterGridDelegate::paintUnit(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const QRect rect = option.rect;
    painter->fillRect(rect, rowColour(option, false));
    const QStringList lines = index.data(RosterGridModel::LinesRole).toStringList();
    // Without lines a unit cell shows only its background and no picture.
    if (lines.isEmpty())
        return;
    const bool italicLines = index.data(RosterGridModel::ItalicLinesRole).toBool();
    painter->setClipRect(rect);
    painter->setPen(option.palette.color(QPalette::Text));
    // A 50-pixel cell gives three 16-pixel bands and leaves 2 pixels unused; lines past the third
    // are not drawn.
    const int bandHeight = rect.height() / 3;
    // The picture room the model reports is kept free, so skills lines end before the picture.
    const int textWidth = rect.width() - kIndent - index.data(RosterGridModel::PictureRoomRole).toInt();
    for (int line = 0; line < lines.size() && line < 3; ++line) {
        const QRect band(rect.left() + kIndent, rect.top() + line * bandHeight, textWidth, bandHeight);
        // Only the second and third lines turn italic; the first stays plain.
        drawLine(painter, band, lines[line], option.font,
                 line > 0 && italicLines ? StaticTextCache::Italic : StaticTextCache::Plain);
    }
    if (!showPictures || pictures == nullptr)
        return;
    const QString file = index.data(RosterGridModel::PictureFileRole).toString();
    if (file.isEmpty())
        return;
    // The box is 48 pixels wide and at most the row's height.
    const QSize box(kUnitPictureSize, qMin(kUnitPictureSize, rect.height()));
    const QPixmap picture = pictures->picture(toModelText(file), box);
    if (picture.isNull())
        return;
    // Right-aligned in the square at the cell's right end; a wide picture sits at its top.
    const QPoint topLeft(rect.right() + 1 - picture.width(), rect.top());
    painter->drawPixmap(topLeft, picture);
}

QSize RosterGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool groupRow = index.data(RosterGridModel::IsGroupRole).toBool();
    // The width is the base delegate's, while the height comes from the row kind alone, whatever
    // the cell holds.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(),
                 groupRow ? RosterGridModel::kGroupRowHeight : RosterGridModel::kUnitRowHeight);
}
