#pragma once

#include <QDialog>

class Preferences;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

// The preferences dialog. Every opening shows the stored preferences; OK takes them from the controls
// and writes them all; Cancel changes nothing. Preferences without a control here keep their values.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(Preferences& preferences, QWidget* parent = nullptr);

    // Runs the dialog modally; true when it was closed with OK (the preferences are then written).
    bool execute();

    // The steps of execute, for tests that drive the dialog: reload the stored preferences into the
    // controls; take the controls back into the preferences and write them (false, after telling the
    // user, when the store could not be written).
    void showPreferences();
    bool storePreferences();

    void accept() override;

private:
    void chooseJavaLocation();

    Preferences& preferences;
    QRadioButton* officialValuesButton;
    QRadioButton* kitbagValuesButton;
    QComboBox* imagesCombo;
    QCheckBox* optionsLeftCheck;
    QSpinBox* photoSizeSpin;
    QCheckBox* showAtStartCheck;
    // The java location has no visible field; the hidden file-open shortcut still sets it.
    QString javaLocation;
};
