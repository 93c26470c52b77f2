#include "shell/PictureRow.h"

#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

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

} // namespace

PictureRow::PictureRow(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setIconSize(QSize(pictureSize, pictureSize));
    setGridSize(QSize(buttonSize + 4, buttonSize + 4));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(buttonSize + 8 + horizontalScrollBar()->sizeHint().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(this, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { emit hovered(row(item)); });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit chosen(row(item)); });
}

void PictureRow::setPictures(const std::vector<QString>& paths, const QStringList& names)
{
    const QSignalBlocker blocker(this);
    clear();
    for (std::size_t index = 0; index < paths.size(); ++index) {
        auto* item = new QListWidgetItem(pictureIcon(paths[index]), QString(), this);
        item->setSizeHint(QSize(buttonSize, buttonSize));
        const qsizetype nameIndex = static_cast<qsizetype>(index);
        if (nameIndex < names.size())
            item->setData(Qt::AccessibleTextRole, names[nameIndex]);
    }
}

void PictureRow::markCurrent(int index)
{
    const QSignalBlocker blocker(this);
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index);
    scrollToItem(item(index));
}
