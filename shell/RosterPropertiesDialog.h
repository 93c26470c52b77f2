#pragma once

#include "model/Extension.h"
#include "model/VHTag.h"
#include "roster/RosterSetup.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class FieldGuide;
class GameData;
class PictureRow;
class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QVBoxLayout;

// The dialog in which the player sets up a new roster (rule set, faction, field guide, extensions,
// roster option, name, TV limit and PL) and later edits the properties of an open one. One instance
// lives for the whole run and is reused: the rule set, faction and field guide it showed when it was
// last closed are where the next new roster starts.
//
// It fills and reads a plain set-up and never touches a roster: prepare() fills the widgets from a
// set-up, the player works, and OK (accept()) checks every entry and answers the set-up, staying open
// with a message when something is wrong. Building or changing the roster is the caller's, through the
// library; a commit function given to execute() does it while the dialog is still open, so that a
// set-up the library refuses keeps the player's entries on screen.
class RosterPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { NewRoster, EditRoster };
    // Takes the set-up OK answered; false keeps the dialog open (having told the player why).
    using Commit = std::function<bool(const RosterSetup&)>;

    explicit RosterPropertiesDialog(GameData& data, QWidget* parent = nullptr);
    ~RosterPropertiesDialog() override;

    // Fills the widgets from the set-up. In new mode the rule set, faction and field guide shown last
    // are kept and the rule set's default extensions ticked; name, limits and roster option come from
    // the set-up. In edit mode the set-up's own army is shown and cannot be changed, and its levels and
    // roster options are those of fieldGuide, the roster's own copy (the data may no longer hold it).
    void prepare(const RosterSetup& setup, Mode mode, const FieldGuide& fieldGuide);
    void prepare(const RosterSetup& setup, Mode mode);
    // The set-up OK answered since the last prepare(); nothing before.
    std::optional<RosterSetup> chosenSetup() const { return chosen; }
    // Prepares and runs the dialog modally; OK hands the set-up to commit (when there is one) before the
    // dialog closes. The set-up on OK, nothing on Cancel.
    std::optional<RosterSetup> execute(const RosterSetup& setup, Mode mode, const FieldGuide& fieldGuide,
                                       const Commit& commit);

    Mode mode() const { return currentMode; }

public slots:
    // OK: checks the entries and answers the set-up; stays open with a message on a fault.
    void accept() override;

private:
    Q_DISABLE_COPY_MOVE(RosterPropertiesDialog)

    // A faction or field guide as the lists show it.
    struct Entry {
        QString name;
        QString code;
        QString picturePath;
    };

    // The layout, a function per box.
    void buildWidgets();
    QLayout* buildRosterForm();
    QGroupBox* buildFactionBox();
    QGroupBox* buildFieldGuideBox();
    QGroupBox* buildChooserBox(const QString& title, const QString& prefix, QLabel*& nameLabel,
                               PictureRow*& pictures, QComboBox*& combo, QLabel*& image);
    QLayout* buildExtensionsBox();
    QLayout* buildNotesBox();
    QGroupBox* buildRosterOptionsBox();
    QDialogButtonBox* buildButtons();

    // The cascade rule set -> faction -> field guide; each step refills the next.
    void selectRuleset(int index);
    void selectFaction(int index);
    void selectFieldGuide(int index);
    void fillFactions();
    void fillExtensions(const std::string& ruleset, const std::set<std::string>& ticked);
    // Greys and unticks every extension that a ticked one rules out.
    void updateExtensions();
    void showExtensionInfo(QListWidgetItem* item);
    // Refills the PL list from the offered levels, keeping the PL shown before when it is offered.
    void fillPriorityLevels(const std::vector<int>& offered, const QString& previous);
    // Rebuilds the roster option buttons with the set-up's option selected: in new mode the first when
    // the field guide does not offer it, in edit mode none.
    void fillRosterOptions(const std::vector<VHTag>& tags);
    std::set<std::string> tickedExtensions() const;

    // The TV limit as entered ("custom" asks for it); nothing after a message.
    std::optional<int> enteredTVLimit();
    // The characters the TV field and the TV question take: the digits of the largest TV limit, so that a
    // paste of any size cannot get in.
    static int tvLimitDigits();
    // The set-up as entered; nothing after a message.
    std::optional<RosterSetup> enteredSetup();

    std::string selectedRuleset() const;

    GameData& gameData;
    Mode currentMode = Mode::NewRoster;
    bool prepared = false;
    RosterSetup preparedSetup;
    // Edit mode: what the dialog shows of the roster's own field guide.
    std::string ownFaction;
    std::string ownFieldGuideName;
    std::vector<int> ownLevels;
    std::vector<VHTag> ownTags;
    Commit commit;
    std::optional<RosterSetup> chosen;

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
