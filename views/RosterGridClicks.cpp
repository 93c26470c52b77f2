/*
 * Folds or unfolds a group when the left button is released over the first column of a group row,
 * and lets every event go on to the view.
 */
#include "views/RosterGridClicks.h"

#include "views/RosterGrid.h"
#include "views/RosterGridModel.h"

#include <QMouseEvent>
#include <QTableView>

RosterGridClicks::RosterGridClicks(RosterGrid* grid) : QObject(grid), grid(grid) {}

bool RosterGridClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QTableView* table = grid->view();
        const QModelIndex index = table->indexAt(mouse->position().toPoint());
        // A group row spans every column: only its part over the first column folds it.
        const int firstColumnEnd = table->columnViewportPosition(0) + table->columnWidth(0);
        if (mouse->button() == Qt::LeftButton && index.isValid() &&
            index.data(RosterGridModel::IsGroupRole).toBool() && mouse->position().x() < firstColumnEnd)
            grid->toggleCollapsed(index.row());
    }
    // The base filter's result leaves the release unconsumed, so the view still gets every click
    // that folds a group.
    return QObject::eventFilter(watched, event);
}
