/*
 * Holds one Roster for the Qt side and sends every edit through a RosterEdits on rosterValue. It
 * turns the returned Result into the modified flag, a corrected selection and signals. The
 * selection is always passed through held, so it names an existing group and, at most, a unit row
 * that is shown. After an edit, the state is updated before any signal is sent, and
 * announceCurrent then compares against the selection captured before the edit, so currentChanged
 * comes after the content signals.
 */
#include "document/RosterDocument.h"

#include "document/QtText.h"
#include "model/GroupDef.h"
#include "roster/RosterSetup.h"

#include <utility>

namespace {

// Only an ok result that names a changed group, a changed group list or a changed field guide
// counts; an ok result that carries only warnings does not.
bool changedSomething(const RosterEdits::Result& result)
{
    return result.ok &&
           (!result.changedGroups.empty() || result.groupListChanged || result.fieldGuideChanged);
}

} // namespace

RosterDocument::RosterDocument(Roster roster, QObject* parent)
    : QObject(parent), rosterValue(std::move(roster))
{}

void RosterDocument::setFileName(const QString& fileName)
{
    filePath = fileName;
}

void RosterDocument::setModified(bool isModified)
{
    modified = isModified;
}

void RosterDocument::setCurrent(const QString& groupId, int unitIndex)
{
    // Any negative unit index means the group row itself; held may narrow the choice further.
    const RosterSelection wanted = held({groupId, unitIndex < 0 ? -1 : unitIndex});
    // Choosing the same place again sends no signal.
    if (wanted == selected)
        return;
    selected = wanted;
    emit currentChanged();
}

RosterSelection RosterDocument::held(const RosterSelection& selection) const
{
    const int groupIndex = indexOf(selection.groupId);
    if (groupIndex < 0)
        return {};
    // Out of range or folded: the group stays selected without a unit. For example, unit 3 in a
    // group of 3 units gives {groupId, -1}.
    const CombatGroup& group = rosterValue.combatGroups[static_cast<std::size_t>(groupIndex)];
    // A unit of a folded group has no row to be chosen in.
    if (selection.unitIndex < 0 || group.collapsed ||
        static_cast<std::size_t>(selection.unitIndex) >= group.units.size())
        return {selection.groupId, -1};
    return selection;
}

int RosterDocument::indexOf(const QString& groupId) const
{
    // An empty id goes straight to -1 without a lookup.
    return groupId.isEmpty() ? -1 : rosterValue.FindGroupIndexById(toModelText(groupId));
}

RosterEdits::Result RosterDocument::setOptionChosen(const QString& groupId, int unitIndex, int optionIndex,
                                                    bool chosen)
{
    const RosterEdits::Result result =
        RosterEdits(rosterValue).SetOptionChosen(toModelText(groupId), unitIndex, optionIndex, chosen);
    // The plain setters all share apply for the flag, the selection and the signals.
    apply(result);
    return result;
}

RosterEdits::Result RosterDocument::setVeteran(const QString& groupId, bool veteran)
{
    const RosterEdits::Result result = RosterEdits(rosterValue).SetVeteran(toModelText(groupId), veteran);
    apply(result);
    return result;
}

RosterEdits::Result RosterDocument::setArmyCommand(const QString& groupId, bool armyCommand)
{
    const RosterEdits::Result result =
        RosterEdits(rosterValue).SetArmyCommand(toModelText(groupId), armyCommand);
    apply(result);
    return result;
}

RosterEdits::Result RosterDocument::addGroup(const GroupDef& definition)
{
    const RosterSelection before = selected;
    const RosterEdits::Result result = RosterEdits(rosterValue).AddGroup(definition);
    if (!result.ok)
        return result;
    const QString groupId = fromModelText(result.newGroupId);
    // The new group becomes current as a group row.
    selected = {groupId, -1};
    setModified(true);
    // Its index is looked up after the edit, so it is the group's actual position.
    emit groupAdded(groupId, indexOf(groupId));
    emit totalsChanged();
    announceCurrent(before);
    return result;
}

RosterEdits::Result RosterDocument::removeGroup(const QString& groupId)
{
    const RosterSelection before = selected;
    const int formerIndex = indexOf(groupId);
    RosterSelection after = selected;
    // The successor is chosen before removal, while the indices still match: the following group,
    // otherwise the previous one. Removing the last of three groups selects the second; removing
    // the only group leaves no selection.
    if (formerIndex >= 0 && selected.groupId == groupId) {
        const std::vector<CombatGroup>& groups = rosterValue.combatGroups;
        const int nextIndex =
            formerIndex + 1 < static_cast<int>(groups.size()) ? formerIndex + 1 : formerIndex - 1;
        after = {};
        if (nextIndex >= 0)
            after.groupId = fromModelText(groups[static_cast<std::size_t>(nextIndex)].id);
    }
    const RosterEdits::Result result = RosterEdits(rosterValue).RemoveGroup(toModelText(groupId));
    // A refused removal leaves the selection and the flag untouched.
    if (!result.ok)
        return result;
    selected = held(after);
    setModified(true);
    // formerIndex is the position before removal, which is the row the views must drop.
    emit groupRemoved(groupId, formerIndex);
    emit totalsChanged();
    announceCurrent(before);
    return result;
}

RosterEdits::Result RosterDocument::duplicateGroup(const QString& groupId)
{
    const RosterEdits::Result result = RosterEdits(rosterValue).DuplicateGroup(toModelText(groupId));
    if (!result.ok)
        return result;
    // The copy is not made current; the selection stays where it was.
    const QString copyId = fromModelText(result.newGroupId);
    setModified(true);
    emit groupAdded(copyId, indexOf(copyId));
    emit totalsChanged();
    return result;
}

RosterEdits::Result RosterDocument::moveGroup(const QString& groupId, int direction)
{
    // from is taken before the move and the new index after it, so the signal carries both
    // positions.
    const int from = indexOf(groupId);
    const RosterEdits::Result result = RosterEdits(rosterValue).MoveGroup(toModelText(groupId), direction);
    // At an end nothing moves.
    if (!result.ok || !result.groupListChanged)
        return result;
    setModified(true);
    emit groupMoved(groupId, from, indexOf(groupId));
    emit totalsChanged();
    return result;
}

RosterEdits::Result RosterDocument::renameGroup(const QString& groupId, const QString& name)
{
    const RosterEdits::Result result =
        RosterEdits(rosterValue).RenameGroup(toModelText(groupId), toModelText(name));
    apply(result);
    return result;
}

RosterEdits::Result RosterDocument::renameUnit(const QString& groupId, int unitIndex, const QString& name)
{
    const RosterEdits::Result result =
        RosterEdits(rosterValue).RenameUnit(toModelText(groupId), unitIndex, toModelText(name));
    apply(result);
    return result;
}

RosterEdits::Result RosterDocument::setUnitNumber(const QString& groupId, int unitIndex,
                                                  const QString& number)
{
    const RosterEdits::Result result =
        RosterEdits(rosterValue).SetUnitNumber(toModelText(groupId), unitIndex, toModelText(number));
    apply(result);
    return result;
}

RosterEdits::Result RosterDocument::setCollapsed(const QString& groupId, bool collapsed)
{
    // Folding a group is how the grid shows it, not a change of the army: it leaves the modified flag and
    // the totals alone.
    const RosterSelection before = selected;
    const RosterEdits::Result result = RosterEdits(rosterValue).SetCollapsed(toModelText(groupId), collapsed);
    if (!result.ok)
        return result;
    // Folding can hide the selected unit's row, so the selection falls back to the group;
    // unfolding does not bring the unit back.
    selected = held(selected);
    // Only groupChanged is sent, without totalsChanged, because folding changes no count.
    for (const std::string& changedId : result.changedGroups)
        emit groupChanged(fromModelText(changedId));
    announceCurrent(before);
    return result;
}

void RosterDocument::setName(const QString& name)
{
    const std::string text = toModelText(name);
    // An unchanged name neither marks the document modified nor sends nameChanged.
    if (rosterValue.name == text)
        return;
    RosterEdits(rosterValue).SetRosterName(text);
    setModified(true);
    emit nameChanged();
}

void RosterDocument::setDescription(const QString& description)
{
    const std::string text = toModelText(description);
    if (rosterValue.description == text)
        return;
    // Only the modified flag shows this change; no signal is sent.
    RosterEdits(rosterValue).SetDescription(text);
    setModified(true);
}

RosterEdits::Result RosterDocument::applySetup(const RosterSetup& setup, VHXMLTranslator& reader)
{
    // The set-up may rename the roster, so the old name is kept for comparison.
    const std::string nameBefore = rosterValue.name;
    const RosterEdits::Result result = RosterEdits(rosterValue).ApplySetup(setup, reader);
    // A set-up that changes nothing leaves the flag and the signals alone.
    if (!result.ok || !result.setupChanged)
        return result;
    // A rebuild on the new set-up may remove the current group or leave it fewer units.
    const RosterSelection before = selected;
    selected = held(selected);
    setModified(true);
    announceContents(result);
    if (rosterValue.name != nameBefore)
        emit nameChanged();
    announceCurrent(before);
    return result;
}

void RosterDocument::apply(const RosterEdits::Result& result)
{
    // A rebuild may leave a group with fewer units than the current position names.
    const RosterSelection before = selected;
    if (changedSomething(result)) {
        selected = held(selected);
        setModified(true);
        announceContents(result);
    }
    // A refused tick changes nothing, and the player is told why.
    if (result.ok && !result.warnings.empty()) {
        // Warnings are reported whether or not the contents changed, but only for an ok result.
        QStringList messages;
        for (const std::string& warning : result.warnings)
            messages << fromModelText(warning);
        emit optionsDropped(messages);
    }
    announceCurrent(before);
}

void RosterDocument::announceContents(const RosterEdits::Result& result)
{
    // A changed group list is announced as one reset in place of signals for each group.
    if (result.groupListChanged) {
        emit groupsReset();
    } else {
        for (const std::string& groupId : result.changedGroups)
            emit groupChanged(fromModelText(groupId));
    }
    if (result.fieldGuideChanged)
        emit fieldGuideChanged();
    // Every announced change of contents also refreshes the totals.
    emit totalsChanged();
}

void RosterDocument::announceCurrent(const RosterSelection& before)
{
    if (selected != before)
        emit currentChanged();
}
