#pragma once

#include "files/ForumFormat.h"
#include "files/VHExportEnvironment.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class Roster;

// Shows a roster as forum text in the flavour the user picks and copies it to the clipboard. The texts
// come from the file handler's forum export. The flavour chosen last is selected again at the next
// showing in the same run, in this dialog or a new one.
class ForumExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ForumExportDialog(QWidget* parent = nullptr);

    // Shows the roster modally; the roster is used only while the dialog is open.
    void execute(const Roster& roster, const VHExportEnvironment& environment);

    // The steps of execute, for tests: take the roster (nullptr shows the last text again) and fill the
    // text for the selected flavour; forget the roster.
    void prepare(const Roster* roster, const VHExportEnvironment& environment);
    void release();

    // The forum text a flavour of the list shows.
    static ForumFormat format(int flavourIndex);

    // Copies the editor's whole text, edits included, to the clipboard and closes with OK; nothing while
    // a link flavour shows why the roster has no link.
    void copyToClipboard();

private:
    void showText();

    const Roster* roster = nullptr;
    VHExportEnvironment environment;
    QComboBox* flavourCombo;
    QPlainTextEdit* textEdit;
    QPushButton* copyButton;
};
