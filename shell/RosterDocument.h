#pragma once

#include "model/Roster.h"
#include "roster/RosterEdits.h"

#include <QObject>
#include <QString>
#include <QStringList>

class GroupDef;
class VHXMLTranslator;
struct RosterSetup;

// One open roster: the roster itself, the file it was opened from or saved to and whether it has changes
// not saved. Every change of the roster goes through it (and through RosterEdits), and it says what
// changed, so views listen to it and hold only group ids and unit positions. Its address is stable for
// as long as its tab is open.
class RosterDocument : public QObject {
    Q_OBJECT
public:
    explicit RosterDocument(Roster roster, QObject* parent = nullptr);

    const Roster& roster() const { return rosterValue; }
    QString fileName() const { return filePath; }
    void setFileName(const QString& fileName);
    bool isModified() const { return modified; }
    // Cleared by open and save; set by every change.
    void setModified(bool modified);

    // Edits: each goes through RosterEdits, marks the document modified when it changed something and
    // emits what changed. The result also lists the chosen options a rebuild let go.
    RosterEdits::Result setOptionChosen(const QString& groupId, int unitIndex, int optionIndex, bool chosen);
    RosterEdits::Result setVeteran(const QString& groupId, bool veteran);
    RosterEdits::Result setArmyCommand(const QString& groupId, bool armyCommand);
    RosterEdits::Result addGroup(const GroupDef& definition);
    RosterEdits::Result removeGroup(const QString& groupId);
    RosterEdits::Result duplicateGroup(const QString& groupId);
    RosterEdits::Result moveGroup(const QString& groupId, int direction);
    RosterEdits::Result renameGroup(const QString& groupId, const QString& name);
    RosterEdits::Result renameUnit(const QString& groupId, int unitIndex, const QString& name);
    RosterEdits::Result setUnitNumber(const QString& groupId, int unitIndex, const QString& number);
    RosterEdits::Result setCollapsed(const QString& groupId, bool collapsed);
    void setName(const QString& name);
    void setDescription(const QString& description);
    // Gives the roster the set-up of the properties dialog (RosterEdits::ApplySetup): a set-up equal to
    // the roster's own changes nothing and leaves the document unmodified. What the rebuild or the
    // judging let go is in the result's warnings, which the properties command tells once its dialog has
    // closed.
    RosterEdits::Result applySetup(const RosterSetup& setup, VHXMLTranslator& reader);
    // Replaces the whole roster (the properties dialog, a rebuild on another field guide).
    void replaceRoster(Roster roster);

signals:
    void groupChanged(const QString& groupId);
    // Groups were added, removed or moved, or the roster was replaced.
    void groupsReset();
    void totalsChanged();
    void fieldGuideChanged();
    void nameChanged();
    void modifiedChanged(bool modified);
    // A rebuild let chosen options go; the window tells the player with these sentences.
    void optionsDropped(const QStringList& messages);

private:
    void apply(const RosterEdits::Result& result);

    Roster rosterValue;
    QString filePath;
    bool modified = false;
};
