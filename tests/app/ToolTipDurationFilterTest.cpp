/*
 * Checks that ToolTipDurationFilter, installed on the application, hides the tips it resolves
 * after its own duration and leaves all other tips to Qt. Each test builds a filter on the stack,
 * installs it on qApp and shows a widget. It then sends that widget a synthetic tooltip help event
 * through hover and inspects QToolTip's text and visibility. init runs before every test and hides
 * any leftover tip, so a tip from the previous test cannot satisfy the visibility checks.
 */
#include "shell/ToolTipDurationFilter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

// The filter's tips stay up for its duration: a short one here, where Qt would keep them for ten seconds.
class ToolTipDurationFilterTest : public QObject {
    Q_OBJECT

private:
    // 300 ms lies far below the 5000 ms limits in expectShownThenHidden, so a tip hidden by the
    // filter and one kept up by Qt fall on opposite sides of those checks.
    static constexpr int kDuration = 300;

    // Asks the widget for its tip at the point, as hovering does.
    static void hover(QWidget* widget, const QPoint& point)
    {
        // The event carries the local point and its global position; sendEvent delivers it
        // synchronously, and application-level event filters see it before the widget does.
        QHelpEvent help(QEvent::ToolTip, point, widget->mapToGlobal(point));
        QApplication::sendEvent(widget, &help);
    }

    static void expectShownThenHidden(const QString& text)
    {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), text);
        // Timing starts only once the tip is seen, so the wait for it to appear is not counted
        // against the duration.
        QElapsedTimer shown;
        shown.start();
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
        // Checks the upper bound directly, apart from the wait's own timeout above.
        QVERIFY2(shown.elapsed() < 5000, "the tip went only after Qt's own time");
    }

private slots:
    void init()
    {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void aWidgetsTipGoesAfterTheDuration()
    {
        ToolTipDurationFilter filter(kDuration);
        // Installed on the application, the filter sees the help event sent to any widget.
        qApp->installEventFilter(&filter);
        QPushButton button(QStringLiteral("Open"));
        button.setToolTip(QStringLiteral("Opens an existing file"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        hover(&button, button.rect().center());
        expectShownThenHidden(QStringLiteral("Opens an existing file"));
    }

    void aCellsTipComesFromItsModel()
    {
        ToolTipDurationFilter filter(kDuration);
        qApp->installEventFilter(&filter);
        QListWidget list;
        auto* item = new QListWidgetItem(QStringLiteral("Too few Core groups"), &list);
        item->setToolTip(QStringLiteral("Too few Core groups: 1 of 2"));
        // The list's own tip differs from the item's, so the expected text shows that the item's
        // tip was chosen over the widget's.
        list.setToolTip(QStringLiteral("the list's own tip"));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Item views take tooltip events on their viewport, and visualItemRect is given in
        // viewport coordinates.
        hover(list.viewport(), list.visualItemRect(item).center());
        expectShownThenHidden(QStringLiteral("Too few Core groups: 1 of 2"));
    }

    // A tab's tip is the tab bar's own business.
    void tipsItDoesNotKnowAreLeftToQt()
    {
        ToolTipDurationFilter filter(kDuration);
        qApp->installEventFilter(&filter);
        QTabBar tabs;
        tabs.addTab(QStringLiteral("New Roster(ABC)"));
        tabs.setTabToolTip(0, QStringLiteral("the tab's tip"));
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        hover(&tabs, tabs.tabRect(0).center());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("the tab's tip"));
        // 900 ms, three times the filter's duration; the tip must still be up afterwards, so the
        // filter did not time it.
        QTest::qWait(3 * kDuration);
        QVERIFY(QToolTip::isVisible());
    }
};

QTEST_MAIN(ToolTipDurationFilterTest)
#include "ToolTipDurationFilterTest.moc"
