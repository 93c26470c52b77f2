#pragma once

#include "document/RosterSelection.h"
#include "model/Roster.h"
#include "roster/RosterEdits.h"

#include <QObject>
#include <QString>
#include <QStringList>

class GroupDef;
class VHXMLTranslator;
struct RosterSetup;

// One open roster: the roster itself, the file it was opened from or saved to, whether it has changes
// not saved, and the group or unit the player has chosen in it. Every change of the roster goes through
// it (and through RosterEdits), and it says what changed, so views listen to it and hold only group ids
// and unit positions. Its address is stable for as long as its tab is open.
//
// The signals of one edit come in this order: the change of the groups (added, removed, moved, changed
// or reset), fieldGuideChanged, totalsChanged, optionsDropped, and last currentChanged. The current
// selection already names what stands after the edit when the first of them is emitted.
class RosterDocument : public QObject {
    Q_OBJECT
public:
    explicit RosterDocument(Roster roster, QObject* parent = nullptr);

    const Roster& roster() const { return rosterValue; }
    QString fileName() const { return filePath; }
    void setFileName(const QString& fileName);
    bool isModified() const { return modified; }
    // Cleared by open and save; set by every edit that changed the roster.
    void setModified(bool modified);

    // The group or unit the player has chosen; empty for none. It always names a group of the roster and,
    // for a unit, a unit shown in the grid (its group is not folded).
    RosterSelection current() const { return selected; }
    // Chooses the unit at unitIndex of the group (the group itself when unitIndex is negative). What the
    // roster does not hold is taken as the nearest thing it does: the group for a unit it lacks or
    // hides, nothing for a group it lacks.
    void setCurrent(const QString& groupId, int unitIndex = -1);
    void setCurrent(const RosterSelection& selection) { setCurrent(selection.groupId, selection.unitIndex); }

    // Edits: each goes through RosterEdits, marks the document modified when it changed something and
    // emits what changed; an edit that leaves the roster as it was (a tick the rules refuse, a name given
    // again) neither marks it nor emits a change. The result also lists the chosen options a rebuild let
    // go.
    RosterEdits::Result setOptionChosen(const QString& groupId, int unitIndex, int optionIndex, bool chosen);
    RosterEdits::Result setVeteran(const QString& groupId, bool veteran);
    RosterEdits::Result setArmyCommand(const QString& groupId, bool armyCommand);
    // Appends a group of the definition; it becomes the current one, as the player goes on with it.
    RosterEdits::Result addGroup(const GroupDef& definition);
    // Removing the current group makes the group that takes its place current: the one after it, else
    // the one before it.
    RosterEdits::Result removeGroup(const QString& groupId);
    // Appends a copy; the current selection stays where it was.
    RosterEdits::Result duplicateGroup(const QString& groupId);
    RosterEdits::Result moveGroup(const QString& groupId, int direction);
    RosterEdits::Result renameGroup(const QString& groupId, const QString& name);
    RosterEdits::Result renameUnit(const QString& groupId, int unitIndex, const QString& name);
    RosterEdits::Result setUnitNumber(const QString& groupId, int unitIndex, const QString& number);
    // Folding a group of the current unit makes the group current.
    RosterEdits::Result setCollapsed(const QString& groupId, bool collapsed);
    void setName(const QString& name);
    void setDescription(const QString& description);
    // Gives the roster the set-up of the properties dialog (RosterEdits::ApplySetup): a set-up equal to
    // the roster's own changes nothing and leaves the document unmodified. What the rebuild or the
    // judging let go is in the result's warnings, which the properties command tells once its dialog has
    // closed.
    RosterEdits::Result applySetup(const RosterSetup& setup, VHXMLTranslator& reader);

signals:
    void currentChanged();
    // A group now stands at index of the roster's display order; the groups from there on moved down.
    void groupAdded(const QString& groupId, int index);
    // The group that stood at formerIndex is gone; the groups after it moved up.
    void groupRemoved(const QString& groupId, int formerIndex);
    // The group moved from one place of the display order to another; the groups between shifted.
    void groupMoved(const QString& groupId, int from, int to);
    // The group's contents changed, its units too: their number, a fold, texts, options.
    void groupChanged(const QString& groupId);
    // The roster was set up anew, or its groups changed in a way that no finer signal says.
    void groupsReset();
    void totalsChanged();
    void fieldGuideChanged();
    void nameChanged();
    // A rebuild let chosen options go, or the rules refused an option ticked; the window tells the player
    // with these sentences.
    void optionsDropped(const QStringList& messages);

private:
    // Announces an edit that changed groups' contents (or, as a library result says, the group list).
    void apply(const RosterEdits::Result& result);
    // The change of the groups (reset or each changed one), the field guide and the totals.
    void announceContents(const RosterEdits::Result& result);
    void announceCurrent(const RosterSelection& before);
    // The nearest selection to the given one that the roster holds and the grid shows.
    RosterSelection held(const RosterSelection& selection) const;
    // The group's place in the display order, -1 when the roster has none with that id.
    int indexOf(const QString& groupId) const;

    Roster rosterValue;
    QString filePath;
    bool modified = false;
    RosterSelection selected;
};
