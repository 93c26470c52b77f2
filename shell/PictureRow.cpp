/*
 * Fills a horizontal list view with fixed-size picture entries drawn by a private delegate, and
 * turns the view's clicks, hovers and keyboard moves into the row's hovered and chosen signals.
 * setPictures rebuilds the entries and markCurrent moves the highlight, both with the row's
 * signals blocked, so only the player's own actions are reported. Every entry, loaded or not, gets
 * a canvas of pictureSize square, so positions always match the paths given.
 */
#include "shell/PictureRow.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// Draws the picture, scaled to fit and centred, on a transparent canvas of pictureSize square: a
// picture of 96 x 64 becomes 48 x 32, drawn at (0, 8). An empty path or a file that does not load
// leaves the canvas blank but still gives an icon.
QIcon pictureIcon(const QString& path)
{
    QPixmap canvas(PictureRow::pictureSize, PictureRow::pictureSize);
    canvas.fill(Qt::transparent);
    const QPixmap picture(path);
    if (!path.isEmpty() && !picture.isNull()) {
        const QPixmap scaled = picture.scaled(canvas.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&canvas);
        painter.drawPixmap((canvas.width() - scaled.width()) / 2, (canvas.height() - scaled.height()) / 2,
                           scaled);
    }
    return QIcon(canvas);
}

// Draws an entry as a picture button: the picture centred, a soft frame under the pointer and a
// highlighted one on the entry chosen. The entries carry no text to draw.
class PictureButtonDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The frame is inset by 1.5 pixels so that a pen of up to 2 pixels stays inside the cell;
        // the chosen entry gets the stronger fill (alpha 60) and pen (2), a hovered one the
        // lighter fill (25) and pen (1).
        const QRectF button = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
        const QPalette& palette = option.palette;
        const bool chosen = option.state.testFlag(QStyle::State_Selected);
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
        if (chosen || hovered) {
            QColor fill = palette.color(QPalette::Highlight);
            fill.setAlpha(chosen ? 60 : 25);
            painter->setBrush(fill);
            painter->setPen(QPen(palette.color(QPalette::Highlight), chosen ? 2.0 : 1.0));
            painter->drawRoundedRect(button, 4, 4);
        }
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        const QSize size(PictureRow::pictureSize, PictureRow::pictureSize);
        // The icon goes in a pictureSize square around the cell's centre, whatever size the cell
        // itself has.
        const QRect target(option.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
        icon.paint(painter, target, Qt::AlignCenter,
                   option.state.testFlag(QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled);
        painter->restore();
    }

    // Every entry asks for the same buttonSize square, in line with the uniform item sizes the row
    // sets.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {PictureRow::buttonSize, PictureRow::buttonSize};
    }
};

} // namespace

PictureRow::PictureRow(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setIconSize(QSize(pictureSize, pictureSize));
    // The grid is two pixels wider than a button, which leaves a small gap between neighbouring
    // entries.
    setGridSize(QSize(buttonSize + 2, buttonSize));
    setSpacing(0);
    setItemDelegate(new PictureButtonDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Mouse tracking makes itemEntered fire without a pressed button, and WA_Hover gives the
    // delegate the mouse-over state it frames.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    // The row lies on its group box like a row of buttons, not in a white list.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_Hover);
    // The height fits one button, four pixels of margin and the horizontal scroll bar, which
    // appears when the entries are wider than the row.
    setFixedHeight(buttonSize + 4 + horizontalScrollBar()->sizeHint().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Both signals carry the entry's position, which is the index of its path in setPictures.
    connect(this, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { emit hovered(row(item)); });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit chosen(row(item)); });
}

void PictureRow::setPictures(const std::vector<QString>& paths, const QStringList& names)
{
    // Blocking keeps clear and the new items from emitting the row's signals while it is rebuilt.
    const QSignalBlocker blocker(this);
    clear();
    for (std::size_t index = 0; index < paths.size(); ++index) {
        auto* item = new QListWidgetItem(pictureIcon(paths[index]), QString(), this);
        item->setSizeHint(QSize(buttonSize, buttonSize));
        const qsizetype nameIndex = static_cast<qsizetype>(index);
        // A names list shorter than the paths leaves the later entries without accessible text.
        if (nameIndex < names.size())
            item->setData(Qt::AccessibleTextRole, names[nameIndex]);
    }
}

void PictureRow::markCurrent(int index)
{
    // Blocked so that none of the row's signals fire while the highlight is moved from code.
    const QSignalBlocker blocker(this);
    // Out of range, for example -1, clears both the selection and the current row.
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index);
    scrollToItem(item(index));
}

void PictureRow::keyPressEvent(QKeyEvent* event)
{
    // The highlighted entry is the one chosen: a row that moved its highlight alone would leave the
    // combo box, the name and the picture on the old entry, and Enter would then take that one.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    const int after = currentRow();
    // Only a key that actually moved the current row reports it: Right on the third of five
    // entries emits chosen(3), while Right on the last entry, or a key the view ignores, emits
    // nothing.
    if (after != before && after >= 0)
        emit chosen(after);
}
