#pragma once

#include <QDialog>

class Preferences;
class QCheckBox;
class QLabel;

// The About box: the program's name and version, its notices and credits, and the check box that
// decides whether the box opens at every start. Only a click on that box saves the preferences.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(Preferences& preferences, QWidget* parent = nullptr);

    // Runs the box modally.
    void execute();
    // The steps of execute before the box shows, for tests: name and caption from the main window's
    // caption, the check box from ShowAbout.
    void prepare();

    // The caption shown as the product name; by default the caption of the parent's window.
    void setProgramCaption(const QString& caption) { programCaption = caption; }

private:
    void showAtStartClicked(bool checked);

    Preferences& preferences;
    QString programCaption;
    QLabel* programIcon;
    QLabel* productNameLabel;
    QCheckBox* showAtStartCheck;
};
