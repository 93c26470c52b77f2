#pragma once

#include "model/Roster.h"
#include "model/VHTag.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

class Preferences;
class VHXMLTranslator;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QGroupBox;
class QButtonGroup;
class QVBoxLayout;
class QDialogButtonBox;

// The dialog in which the player sets up a new roster (rule set, faction, field guide, extensions,
// roster option, name, TV limit and PL) and later edits the properties of an open one. One instance
// lives for the whole run and is reused: its rule set, faction and field guide are where the next new
// roster starts.
//
// It works in three steps so that tests can drive each: prepare() fills the widgets from a roster, the
// player works, and OK checks every entry and builds the finished roster (the dialog stays open with a
// message when something is wrong, so OK writes all or nothing); writeBack() then hands it over.
class RosterPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { NewRoster, EditRoster };

    RosterPropertiesDialog(VHXMLTranslator& reader, Preferences& prefs, QWidget* parent = nullptr);
    ~RosterPropertiesDialog() override;

    // Fills the widgets from the roster; the dialog keeps a copy of it until the next call.
    void prepare(const Roster& roster, Mode mode);
    // The roster that OK finished; false (and the roster untouched) when OK was not accepted since the
    // last prepare().
    bool writeBack(Roster& roster) const;
    // Prepares, runs the dialog modally and writes back on OK; true on OK.
    bool execute(Roster& roster, Mode mode);

    Mode mode() const { return currentMode; }
    // The chosen options an edit of the extensions or the roster option let go, as "group: option".
    QStringList droppedOptions() const { return dropped; }

public slots:
    // OK: checks the entries and builds the roster; stays open with a message on a fault.
    void accept() override;

private:
    Q_DISABLE_COPY_MOVE(RosterPropertiesDialog)

    VHXMLTranslator& reader;
    Preferences& preferences;
    Mode currentMode = Mode::NewRoster;
    Roster editedRoster;
    std::optional<Roster> finishedRoster;
    QStringList dropped;
};
