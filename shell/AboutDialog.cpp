/*
 * Builds the About dialog's widgets once in the constructor: a white framed panel of credits, a
 * notice and name lists, above a check box and an OK button. The values that change between
 * showings, such as the product caption, icon, window title and check box state, are filled in by
 * prepare, which execute runs before the modal loop. The check box writes to Preferences only on a
 * user click, saves them at once to freshly opened settings and reports a failed save through the
 * prompts.
 */
#include "shell/AboutDialog.h"

#include "document/Prompts.h"
#include "shell/Preferences.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <memory>

namespace {

// Bold, keeping the parent's font family and size.
QLabel* headingLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* textLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Read-only, with one name per line, and held to four text lines plus 12 pixels so that a long
// list scrolls inside the box instead of growing the dialog.
QPlainTextEdit* nameList(const QStringList& names, QWidget* parent)
{
    auto* list = new QPlainTextEdit(names.join(QLatin1Char('\n')), parent);
    list->setReadOnly(true);
    list->setFrameShape(QFrame::StyledPanel);
    list->setMaximumHeight(list->fontMetrics().lineSpacing() * 4 + 12);
    return list;
}

} // namespace

AboutDialog::AboutDialog(Preferences& preferences, QWidget* parent)
    : QDialog(parent), preferences(preferences)
{
    setWindowTitle(QStringLiteral("About"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("aboutPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    // Auto-fill is needed for the white window colour to be painted; the fixed white and black
    // keep the panel the same under any palette.
    panel->setAutoFillBackground(true);
    QPalette panelPalette = panel->palette();
    panelPalette.setColor(QPalette::Window, Qt::white);
    panelPalette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(panelPalette);

    programIcon = new QLabel(panel);
    programIcon->setObjectName(QStringLiteral("programIcon"));
    // The fixed size matches the 128-pixel pixmap that prepare requests, and scaled contents fit
    // any other size to it.
    programIcon->setFixedSize(128, 128);
    programIcon->setScaledContents(true);

    productNameLabel = new QLabel(panel);
    productNameLabel->setObjectName(QStringLiteral("productNameLabel"));
    QFont productFont = productNameLabel->font();
    productFont.setBold(true);
    // 1.6 times the label's default point size.
    productFont.setPointSizeF(productFont.pointSizeF() * 1.6);
    productNameLabel->setFont(productFont);
    auto* versionLabel = new QLabel(QStringLiteral("Version"), panel);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));

    auto* creditsColumn = new QVBoxLayout;
    creditsColumn->addWidget(productNameLabel);
    creditsColumn->addWidget(versionLabel);
    creditsColumn->addSpacing(6);
    creditsColumn->addWidget(textLabel(QStringLiteral("Written by the Vornhald developers."), panel));
    creditsColumn->addWidget(
        textLabel(QStringLiteral("Army, faction and vehicle names, model pictures and the "
                                 "game rules of Ironclash are the property of QX4."),
                  panel));
    creditsColumn->addWidget(textLabel(
        QStringLiteral("Vornhald is an unofficial program and is not associated with QX4."), panel));
    creditsColumn->addStretch(1);

    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(programIcon, 0, Qt::AlignTop);
    headerRow->addSpacing(8);
    headerRow->addLayout(creditsColumn, 1);

    // The notice stands out: a red dotted frame around a tooltip-coloured text.
    auto* noticeFrame = new QFrame(panel);
    noticeFrame->setObjectName(QStringLiteral("noticeFrame"));
    noticeFrame->setStyleSheet(QStringLiteral("#noticeFrame { border: 1px dotted red; }"));
    auto* noticeText = textLabel(
        QStringLiteral("Vornhald enforces only part of the Ironclash force-composition rules. Check every "
                       "roster against the official rules, above all before a tournament."),
        noticeFrame);
    noticeText->setAutoFillBackground(true);
    noticeText->setBackgroundRole(QPalette::ToolTipBase);
    noticeText->setForegroundRole(QPalette::ToolTipText);
    noticeText->setMargin(4);
    auto* noticeLayout = new QVBoxLayout(noticeFrame);
    noticeLayout->addWidget(headingLabel(QStringLiteral("Important notice"), noticeFrame));
    noticeLayout->addWidget(noticeText);

    auto* listsRow = new QHBoxLayout;
    auto* contributorsColumn = new QVBoxLayout;
    contributorsColumn->addWidget(headingLabel(QStringLiteral("Datafile contributors"), panel));
    contributorsColumn->addWidget(
        nameList({QStringLiteral("The Vornhald data team"), QStringLiteral("Our play-testers")}, panel));
    auto* reportersColumn = new QVBoxLayout;
    reportersColumn->addWidget(headingLabel(QStringLiteral("Bug reporters"), panel));
    reportersColumn->addWidget(nameList({QStringLiteral("The players of the Vornhald forum thread")}, panel));
    listsRow->addLayout(contributorsColumn);
    listsRow->addLayout(reportersColumn);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(headerRow);
    panelLayout->addWidget(noticeFrame);
    panelLayout->addWidget(headingLabel(QStringLiteral("Special thanks to"), panel));
    panelLayout->addWidget(textLabel(
        QStringLiteral("everyone who checked the data files against their army books and sent corrections."),
        panel));
    panelLayout->addWidget(
        textLabel(QStringLiteral("Thanks also to everyone who took the time to report a bug."), panel));
    panelLayout->addLayout(listsRow);

    showAtStartCheck = new QCheckBox(QStringLiteral("Show this window when Vornhald starts"), this);
    showAtStartCheck->setObjectName(QStringLiteral("showAtStartCheck"));
    // This is only the initial state; prepare sets the box from the preferences before every
    // showing.
    showAtStartCheck->setChecked(true);
    // clicked, not toggled: setting the box from the preferences must not save them.
    connect(showAtStartCheck, &QCheckBox::clicked, this, &AboutDialog::showAtStartClicked);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* okButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(showAtStartCheck);
    bottomRow->addStretch(1);
    bottomRow->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(bottomRow);
    setMinimumWidth(520);
    // The layout fixes the dialog's size to its contents, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::execute()
{
    // Prepare runs on every call, so a reopened box shows the current caption, icon and
    // preference.
    prepare();
    exec();
}

void AboutDialog::prepare()
{
    // The caption comes from an explicit program caption, then the title of the parent's top-level
    // window, then the application's display name; with no caption set and a parent window titled
    // "X", the label reads "X" and the title "About X".
    QString caption = programCaption;
    if (caption.isEmpty() && parentWidget())
        caption = parentWidget()->window()->windowTitle();
    if (caption.isEmpty())
        caption = QApplication::applicationDisplayName();
    productNameLabel->setText(caption);
    // The logo is the application's icon; without one the texts take the room.
    const QIcon icon = QApplication::windowIcon();
    // With no application icon the label is cleared and hidden, so its layout space collapses.
    programIcon->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(128, 128));
    programIcon->setVisible(!icon.isNull());
    setWindowTitle(QStringLiteral("About ") + caption);
    showAtStartCheck->setChecked(preferences.showAbout());
}

void AboutDialog::showAtStartClicked(bool checked)
{
    // The preference changes in memory before the save, so it holds for the rest of the session
    // even if the save fails.
    preferences.setShowAbout(checked);
    // Settings are opened anew on each click and freed when the call ends.
    const std::unique_ptr<QSettings> settings(Preferences::openSettings());
    if (!preferences.save(*settings))
        prompts().information(QStringLiteral("Failed to create key %1").arg(settings->fileName()));
}
