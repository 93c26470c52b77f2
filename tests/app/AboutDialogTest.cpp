/*
 * Qt Test cases for AboutDialog, each with its own TempSettingsStore whose file and values the
 * checks read. prepare fills the caption and check box from the main window and the preferences.
 * Showing the dialog and pressing OK write nothing, while a click on the check box writes every
 * preference at once.
 */
#include "shell/AboutDialog.h"

#include "AppTestSupport.h"
#include "shell/Preferences.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using AppTestSupport::TempSettingsStore;

// The About box: name and caption from the main window, and its check box, the one place besides the
// settings dialog that saves the preferences.
class AboutDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheMainWindowCaption();
    void showingNeverSaves();
    void clickingTheBoxSavesAllPreferencesAtOnce();
    void okCloses();
    void looksLikeADialog();
};

void AboutDialogTest::showsTheMainWindowCaption()
{
    TempSettingsStore settingsStore;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vornhald V0.54"));
    Preferences preferences;
    AboutDialog dialog(preferences, &window);
    dialog.prepare();
    // The title is About followed by the main window's caption.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Vornhald V0.54"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("productNameLabel"))->text(),
             QStringLiteral("Vornhald V0.54"));
    QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("showAtStartCheck"))->text(),
             QStringLiteral("Show this window when Vornhald starts"));
}

void AboutDialogTest::showingNeverSaves()
{
    TempSettingsStore settingsStore;
    Preferences preferences;
    preferences.setShowAbout(false);
    AboutDialog dialog(preferences);
    auto* check = dialog.findChild<QCheckBox*>(QStringLiteral("showAtStartCheck"));

    // prepare reads the preferences every time: unchecked at first, then checked after
    // setShowAbout(true).
    dialog.prepare();
    QVERIFY(!check->isChecked());
    dialog.show();
    dialog.hide();
    preferences.setShowAbout(true);
    dialog.prepare();
    QVERIFY(check->isChecked());
    // A missing settings file shows that neither prepare nor showing the dialog wrote anything.
    QVERIFY(!QFile::exists(settingsStore.fileName()));
}

void AboutDialogTest::clickingTheBoxSavesAllPreferencesAtOnce()
{
    TempSettingsStore settingsStore;
    // A stored PhotoSize of 80 must survive the save, showing that the click writes every
    // preference and not only ShowAbout.
    settingsStore.setValue(QStringLiteral("PhotoSize"), QStringLiteral("80"));
    Preferences preferences;
    preferences.load();
    AboutDialog dialog(preferences);
    dialog.prepare();
    dialog.show();
    auto* check = dialog.findChild<QCheckBox*>(QStringLiteral("showAtStartCheck"));
    QVERIFY(check->isChecked());

    // The click lands 4 pixels from the left edge, at half height.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
    QVERIFY(!check->isChecked());
    QVERIFY(!preferences.showAbout());
    QCOMPARE(settingsStore.value(QStringLiteral("ShowAbout")).toString(), QStringLiteral("0"));
    QCOMPARE(settingsStore.value(QStringLiteral("PhotoSize")).toString(), QStringLiteral("80"));
    // ShowSettings is written too, with 1, although this test never set it.
    QCOMPARE(settingsStore.value(QStringLiteral("ShowSettings")).toString(), QStringLiteral("1"));

    // The next start skips the box, whatever else happens in this run.
    Preferences nextRun;
    nextRun.load();
    QVERIFY(!nextRun.showAbout());

    // Clicking again toggles the box back and saves again, so the store follows each change.
    check->click();
    QCOMPARE(settingsStore.value(QStringLiteral("ShowAbout")).toString(), QStringLiteral("1"));
}

void AboutDialogTest::okCloses()
{
    TempSettingsStore settingsStore;
    Preferences preferences;
    AboutDialog dialog(preferences);
    // The callback clicks OK once the modal dialog appears, which lets execute return.
    AppTestSupport::whenModalShown(
        [](QWidget* shown) { shown->findChild<QPushButton*>(QStringLiteral("okButton"))->click(); });
    dialog.execute();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!QFile::exists(settingsStore.fileName()));
}

void AboutDialogTest::looksLikeADialog()
{
    TempSettingsStore settingsStore;
    // The logo is the application's icon.
    QPixmap logo(128, 128);
    // Draws a white V on a filled square.
    logo.fill(QColor(0x80, 0x20, 0x20));
    QPainter painter(&logo);
    painter.setPen(QPen(Qt::white, 10));
    painter.drawLine(24, 24, 64, 104);
    painter.drawLine(64, 104, 104, 24);
    painter.end();
    QApplication::setWindowIcon(QIcon(logo));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vornhald V0.54"));
    Preferences preferences;
    AboutDialog dialog(preferences, &window);
    dialog.prepare();
    QVERIFY(!AppTestSupport::grabToPng(&dialog, QStringLiteral("AboutDialog")).isEmpty());
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("programIcon"))->isVisible());
    // Resets the application icon so later tests start without it.
    QApplication::setWindowIcon(QIcon());
}

// QTEST_MAIN supplies main, which creates the application object and runs each private slot as a
// test.
QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
