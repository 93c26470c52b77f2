/*
 * Handles tool-tip events itself, showing each tip through QToolTip::showText with the stored
 * duration. Returning true consumes the event; returning false leaves it to Qt.
 */
#include "shell/ToolTipDurationFilter.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

ToolTipDurationFilter::ToolTipDurationFilter(int milliseconds, QObject* parent)
    : QObject(parent), milliseconds(milliseconds)
{
}

bool ToolTipDurationFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const auto* help = static_cast<QHelpEvent*>(event);
    QString text;
    QRect area;
    auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
    // For an item view's viewport, the tip is the cell's ToolTipRole text. The cell's rectangle is
    // passed on, so the tip hides once the pointer leaves that cell.
    if (view != nullptr && view->viewport() == widget) {
        const QModelIndex index = view->indexAt(help->pos());
        if (index.isValid()) {
            text = index.data(Qt::ToolTipRole).toString();
            area = view->visualRect(index);
        }
    } else {
        text = widget->toolTip();
    }
    // No text, such as over an empty area of a view, leaves the event to Qt.
    if (text.isEmpty()) {
        return false;
    }
    QToolTip::showText(help->globalPos(), text, widget, area, milliseconds);
    return true;
}
