#pragma once

#include "model/Extension.h"
#include "model/Roster.h"
#include "model/VHTag.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <string>
#include <vector>

class PictureRow;
class Preferences;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QVBoxLayout;
class VHXMLTranslator;

// The dialog in which the player sets up a new roster (rule set, faction, field guide, extensions,
// roster option, name, TV limit and PL) and later edits the properties of an open one. One instance
// lives for the whole run and is reused: the rule set, faction and field guide it showed when it was
// last closed are where the next new roster starts.
//
// It works in three steps so that tests can drive each: prepare() fills the widgets from a roster, the
// player works, and OK (accept()) checks every entry and finishes a copy of the roster, staying open
// with a message when something is wrong, so that OK writes all or nothing; writeBack() hands the
// finished roster over.
class RosterPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { NewRoster, EditRoster };

    RosterPropertiesDialog(VHXMLTranslator& reader, Preferences& prefs, QWidget* parent = nullptr);
    ~RosterPropertiesDialog() override;

    // Fills the widgets from the roster; the dialog works on a copy of it until the next call. In new
    // mode the rule set, faction and field guide shown last are kept; in edit mode the roster's own are
    // shown and cannot be changed.
    void prepare(const Roster& roster, Mode mode);
    // Replaces the roster by the one OK finished. False, with the roster untouched, unless OK was
    // accepted since the last prepare().
    bool writeBack(Roster& roster) const;
    // Prepares, runs the dialog modally and writes back on OK; true on OK.
    bool execute(Roster& roster, Mode mode);

    Mode mode() const { return currentMode; }
    // Whether the roster the last OK finished differs from the one prepared: OK without a change leaves
    // the roster, and so its groups and its saved state, as they were.
    bool rosterChanged() const { return changed; }
    // What the last OK in edit mode let go when it rebuilt the groups on the changed extensions or
    // roster option (or judged them again on a changed TV limit or PL): one sentence per combat group
    // removed and per chosen option dropped.
    QStringList droppedOptions() const { return dropped; }

public slots:
    // OK: checks the entries and finishes the roster; stays open with a message on a fault.
    void accept() override;

private:
    Q_DISABLE_COPY_MOVE(RosterPropertiesDialog)

    // A faction or field guide as the lists show it.
    struct Entry {
        QString name;
        QString code;
        QString picturePath;
    };

    void buildWidgets();
    // The cascade rule set -> faction -> field guide; each step refills the next.
    void selectRuleset(int index);
    void selectFaction(int index);
    void selectFieldGuide(int index);
    void fillFactions();
    void fillExtensions(const std::string& ruleset, const std::set<std::string>& ticked);
    // Greys and unticks every extension that a ticked one above it excludes.
    void updateExtensions();
    void showExtensionInfo(QListWidgetItem* item);
    // Refills the PL list from the offered levels, keeping the PL shown before when it is offered.
    void fillPriorityLevels(const std::vector<int>& offered, const QString& previous);
    // Rebuilds the roster option buttons; the last tag named in the roster's tag set is selected.
    void fillRosterOptions(const std::vector<VHTag>& tags);
    int selectedRosterOption() const;
    std::set<std::string> tickedExtensions() const;

    // The TV limit as entered ("custom" asks for it); nothing after a message.
    std::optional<int> enteredTVLimit();
    // The finished roster; nothing after a message.
    std::optional<Roster> finishRoster();
    // Edit mode: the groups rebuilt on the roster's field guide built anew for its extensions and tags;
    // false after a message when the field guide cannot be built.
    bool rebuildOnFieldGuide(Roster& roster);
    // Edit mode: every group judged again after a change of the TV limit or the PL.
    void rejudgeGroups(Roster& roster);

    QString pictureFolder() const;
    std::string selectedRuleset() const;

    VHXMLTranslator& reader;
    Preferences& preferences;
    Mode currentMode = Mode::NewRoster;
    bool prepared = false;
    Roster editedRoster;
    std::optional<Roster> finishedRoster;
    bool changed = false;
    QStringList dropped;

    std::vector<Entry> factions;
    std::vector<Entry> fieldGuides;
    std::vector<VHTag> rosterOptionTags;
    // The extensions of the rule set the list shows, item i being extension i.
    std::vector<Extension> extensions;

    QLineEdit* nameEdit = nullptr;
    QComboBox* tvCombo = nullptr;
    QComboBox* plCombo = nullptr;
    QComboBox* rulesetCombo = nullptr;
    QLabel* factionName = nullptr;
    PictureRow* factionPictures = nullptr;
    QComboBox* factionCombo = nullptr;
    QLabel* factionImage = nullptr;
    QLabel* fieldGuideName = nullptr;
    PictureRow* fieldGuidePictures = nullptr;
    QComboBox* fieldGuideCombo = nullptr;
    QLabel* fieldGuideImage = nullptr;
    QListWidget* extensionList = nullptr;
    QPlainTextEdit* notesEdit = nullptr;
    QGroupBox* rosterOptionsBox = nullptr;
    QVBoxLayout* rosterOptionsLayout = nullptr;
    QButtonGroup* rosterOptionButtons = nullptr;
};
