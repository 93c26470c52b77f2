/*
 * Implements the preferences dialog. The constructor builds the controls with default values,
 * showPreferences reloads the stored preferences into them, and storePreferences copies them back
 * and writes the store. execute calls showPreferences before the modal loop, and pressing OK
 * reaches storePreferences through accept. The java location has no control; a Ctrl+O window
 * shortcut sets it through a file chooser, and storePreferences writes it with the rest.
 */
#include "shell/SettingsDialog.h"

#include "document/Prompts.h"
#include "shell/Preferences.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

SettingsDialog::SettingsDialog(Preferences& preferences, QWidget* parent)
    : QDialog(parent), preferences(preferences)
{
    setWindowTitle(QStringLiteral("Settings"));

    auto* dataFilesGroup = new QGroupBox(QStringLiteral("Datafiles"), this);
    dataFilesGroup->setObjectName(QStringLiteral("dataFilesGroup"));
    officialValuesButton = new QRadioButton(QStringLiteral("Official Threat Values"), dataFilesGroup);
    officialValuesButton->setObjectName(QStringLiteral("officialValuesButton"));
    kitbagValuesButton =
        new QRadioButton(QStringLiteral("Kitbag 5 Field Testing Threat Values"), dataFilesGroup);
    kitbagValuesButton->setObjectName(QStringLiteral("kitbagValuesButton"));
    // Official values are checked by default. Both radio buttons share a parent, so Qt's
    // auto-exclusivity keeps exactly one checked.
    officialValuesButton->setChecked(true);
    auto* dataFilesLayout = new QVBoxLayout(dataFilesGroup);
    dataFilesLayout->addWidget(officialValuesButton);
    dataFilesLayout->addWidget(kitbagValuesButton);

    imagesCombo = new QComboBox(this);
    imagesCombo->setObjectName(QStringLiteral("imagesCombo"));
    // The item order is the stored number: index 0 is line-art before photos, and so on up to 4
    // for no images.
    imagesCombo->addItems({QStringLiteral("Line-art before photos"), QStringLiteral("Photos before line-art"),
                           QStringLiteral("Line-art only"), QStringLiteral("Photos only"),
                           QStringLiteral("No images")});
    auto* imagesLabel = new QLabel(QStringLiteral("Images:"), this);
    imagesLabel->setBuddy(imagesCombo);

    optionsLeftCheck = new QCheckBox(QStringLiteral("Move option list to left side"), this);
    optionsLeftCheck->setObjectName(QStringLiteral("optionsLeftCheck"));

    photoSizeSpin = new QSpinBox(this);
    photoSizeSpin->setObjectName(QStringLiteral("photoSizeSpin"));
    // Bounds and default come from Preferences, so no size outside its range can be entered.
    photoSizeSpin->setRange(Preferences::minimumPhotoSize, Preferences::maximumPhotoSize);
    photoSizeSpin->setValue(Preferences::defaultPhotoSize);
    auto* photoSizeLabel =
        new QLabel(QStringLiteral("HTML Export Unit Photo Size (default: 48 pixels)"), this);
    photoSizeLabel->setBuddy(photoSizeSpin);

    auto* imagesRow = new QHBoxLayout;
    imagesRow->addWidget(imagesLabel);
    imagesRow->addWidget(imagesCombo);
    imagesRow->addStretch(1);
    auto* photoSizeRow = new QHBoxLayout;
    photoSizeRow->addWidget(photoSizeLabel);
    photoSizeRow->addWidget(photoSizeSpin);
    photoSizeRow->addStretch(1);

    showAtStartCheck = new QCheckBox(QStringLiteral("Show this window at start"), this);
    showAtStartCheck->setObjectName(QStringLiteral("showAtStartCheck"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* okButton = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    QPushButton* cancelButton = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // OK goes through the overridden accept, which stores the preferences before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    // Cancel goes straight to QDialog::reject, so nothing is stored.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(showAtStartCheck);
    bottomRow->addSpacing(32);
    bottomRow->addStretch(1);
    bottomRow->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dataFilesGroup);
    layout->addLayout(imagesRow);
    layout->addWidget(optionsLeftCheck);
    layout->addLayout(photoSizeRow);
    layout->addSpacing(12);
    layout->addLayout(bottomRow);
    // The dialog takes its size from its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The java location field is gone from the dialog, but its file-open shortcut still works.
    auto* openAction = new QAction(QStringLiteral("&Open..."), this);
    openAction->setObjectName(QStringLiteral("openJavaAction"));
    openAction->setToolTip(QStringLiteral("Open"));
    openAction->setStatusTip(QStringLiteral("Opens an existing file"));
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // The shortcut works anywhere in this dialog's window. The action only becomes active once it
    // is added to the dialog, as done next.
    openAction->setShortcutContext(Qt::WindowShortcut);
    addAction(openAction);
    connect(openAction, &QAction::triggered, this, &SettingsDialog::chooseJavaLocation);
}

bool SettingsDialog::execute()
{
    showPreferences();
    // exec blocks until accept or reject. On OK, accept has already stored the preferences.
    return exec() == QDialog::Accepted;
}

void SettingsDialog::showPreferences()
{
    // load comes first, so the controls show what is stored now rather than what they held at the
    // last opening.
    preferences.load();
    // No control holds the java location, so it is kept in a member until storePreferences.
    javaLocation = preferences.javaExeLocation();
    optionsLeftCheck->setChecked(preferences.moveOptionsLeft());
    photoSizeSpin->setValue(preferences.photoSize());
    (preferences.useKB5() ? kitbagValuesButton : officialValuesButton)->setChecked(true);
    showAtStartCheck->setChecked(preferences.showSettings());
    const int setting = preferences.imageSettings();
    // An index outside 0 to 4 becomes -1, meaning no selection: a stored 7 shows an empty combo.
    imagesCombo->setCurrentIndex(setting >= 0 && setting < imagesCombo->count() ? setting : -1);
}

bool SettingsDialog::storePreferences()
{
    // Every preference that has a control is written back, even unchanged ones; only the image
    // setting is conditional.
    preferences.setJavaExeLocation(javaLocation);
    preferences.setMoveOptionsLeft(optionsLeftCheck->isChecked());
    preferences.setPhotoSize(photoSizeSpin->value());
    preferences.setUseKB5(kitbagValuesButton->isChecked());
    preferences.setShowSettings(showAtStartCheck->isChecked());
    // A stored value outside the list shows no selection; unless the user picks one, it stays.
    if (imagesCombo->currentIndex() >= 0)
        preferences.setImageSettings(imagesCombo->currentIndex());

    // The unique_ptr owns the returned QSettings and deletes it on both return paths.
    const std::unique_ptr<QSettings> settings(Preferences::openSettings());
    if (preferences.save(*settings))
        return true;
    // The message includes the settings file name.
    prompts().information(QStringLiteral("Failed to create key %1").arg(settings->fileName()));
    return false;
}

void SettingsDialog::accept()
{
    // The return value is not used: a failed write has already been reported, and the dialog
    // closes either way.
    storePreferences();
    QDialog::accept();
}

void SettingsDialog::chooseJavaLocation()
{
    // The chooser starts in the folder of the current location, or with no folder when none is
    // set. An empty result leaves the location unchanged.
    const QString fileName = prompts().openFileName(
        QString(), javaLocation.isEmpty() ? QString() : QFileInfo(javaLocation).path(), QString());
    if (!fileName.isEmpty())
        javaLocation = fileName;
}
