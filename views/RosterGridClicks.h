#pragma once

#include <QObject>

class RosterGrid;

// Watches the roster grid's viewport: a left click in the first column of a group row folds or unfolds
// the group. Everything else (selection by click and keys, the wheel, which only scrolls) is the view's own.
class RosterGridClicks : public QObject {
public:
    explicit RosterGridClicks(RosterGrid* grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RosterGrid* grid;
};
