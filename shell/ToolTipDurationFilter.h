#pragma once

#include <QObject>

// Shows every tool tip of the application for the same time (the window's hint pause): installed on the
// application, it answers the tool-tip requests of plain widgets and of item views' cells itself. Tips it
// does not find (a tab, a header section) are left to Qt.
class ToolTipDurationFilter : public QObject {
    Q_OBJECT

public:
    explicit ToolTipDurationFilter(int milliseconds, QObject* parent = nullptr);

    int duration() const { return milliseconds; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int milliseconds;
};
