/*
 * Holds a roster and turns each edit into signals for the views. Every edit builds a RosterEdits
 * on the held roster, runs one call and passes its result to apply, which sets the modified flag
 * and emits groupsReset or one groupChanged per group, then fieldGuideChanged and totalsChanged as
 * the result says, and optionsDropped for options the edit removed. Folding, the roster's name and
 * description, a setup and a whole new roster take their own paths with their own signals.
 */
#include "shell/RosterDocument.h"

#include "model/GroupDef.h"
#include "roster/RosterSetup.h"

#include <utility>

namespace {

std::string toModelText(const QString& text)
{
    // QString::toStdString gives UTF-8, the form in which ids and names are compared with the
    // model's.
    return text.toStdString();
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
    // modifiedChanged fires only on a real change, so setting true twice emits once.
    if (modified == isModified)
        return;
    modified = isModified;
    emit modifiedChanged(modified);
}

RosterEdits::Result RosterDocument::setOptionChosen(const QString& groupId, int unitIndex, int optionIndex,
                                                    bool chosen)
{
    // The indexes are passed on as given; a refused edit comes back with ok false and apply emits
    // nothing for it.
    const RosterEdits::Result result =
        RosterEdits(rosterValue).SetOptionChosen(toModelText(groupId), unitIndex, optionIndex, chosen);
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
    const RosterEdits::Result result = RosterEdits(rosterValue).AddGroup(definition);
    apply(result);
    return result;
}

RosterEdits::Result RosterDocument::removeGroup(const QString& groupId)
{
    const RosterEdits::Result result = RosterEdits(rosterValue).RemoveGroup(toModelText(groupId));
    apply(result);
    return result;
}

RosterEdits::Result RosterDocument::duplicateGroup(const QString& groupId)
{
    const RosterEdits::Result result = RosterEdits(rosterValue).DuplicateGroup(toModelText(groupId));
    apply(result);
    return result;
}

RosterEdits::Result RosterDocument::moveGroup(const QString& groupId, int direction)
{
    const RosterEdits::Result result = RosterEdits(rosterValue).MoveGroup(toModelText(groupId), direction);
    apply(result);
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
    // Folding a group is how the grid shows it, not a change of the army: it leaves the modified flag alone.
    const RosterEdits::Result result = RosterEdits(rosterValue).SetCollapsed(toModelText(groupId), collapsed);
    // A folded group still gets groupChanged so the grid redraws it, but no totals signal and no
    // modified flag.
    for (const std::string& changedId : result.changedGroups)
        emit groupChanged(QString::fromStdString(changedId));
    return result;
}

void RosterDocument::setName(const QString& name)
{
    const std::string text = toModelText(name);
    // Setting the same name is no edit: no modified flag and no nameChanged.
    if (rosterValue.name == text)
        return;
    RosterEdits(rosterValue).SetRosterName(text);
    setModified(true);
    emit nameChanged();
}

void RosterDocument::setDescription(const QString& description)
{
    const std::string text = toModelText(description);
    // Unlike setName this emits no signal of its own, only modifiedChanged on the first change.
    if (rosterValue.description == text)
        return;
    RosterEdits(rosterValue).SetDescription(text);
    setModified(true);
}

RosterEdits::Result RosterDocument::applySetup(const RosterSetup& setup, VHXMLTranslator& reader)
{
    // The name is kept so that nameChanged fires only when the setup renamed the roster.
    const std::string nameBefore = rosterValue.name;
    const RosterEdits::Result result = RosterEdits(rosterValue).ApplySetup(setup, reader);
    if (!result.ok || !result.setupChanged)
        return result;
    setModified(true);
    // A changed group list resets the whole grid, which covers every changed group, so the
    // per-group signals are skipped.
    if (result.groupListChanged) {
        emit groupsReset();
    } else {
        for (const std::string& groupId : result.changedGroups)
            emit groupChanged(QString::fromStdString(groupId));
    }
    if (result.fieldGuideChanged)
        emit fieldGuideChanged();
    emit totalsChanged();
    if (rosterValue.name != nameBefore)
        emit nameChanged();
    return result;
}

void RosterDocument::replaceRoster(Roster roster)
{
    // A replaced roster counts as modified, and every view signal fires since any part of it may
    // differ.
    rosterValue = std::move(roster);
    setModified(true);
    emit groupsReset();
    emit fieldGuideChanged();
    emit totalsChanged();
    emit nameChanged();
}

void RosterDocument::apply(const RosterEdits::Result& result)
{
    // A failed edit, or one that changed no group, group list or field guide, emits nothing and
    // leaves the modified flag as it was.
    if (!result.ok || (result.changedGroups.empty() && !result.groupListChanged && !result.fieldGuideChanged))
        return;
    setModified(true);
    if (result.groupListChanged) {
        emit groupsReset();
    } else {
        for (const std::string& groupId : result.changedGroups)
            emit groupChanged(QString::fromStdString(groupId));
    }
    if (result.fieldGuideChanged)
        emit fieldGuideChanged();
    emit totalsChanged();
    if (!result.dropped.empty()) {
        QStringList messages;
        for (const RosterEdits::DroppedOption& dropped : result.dropped) {
            // Each dropped option is described against the group with its id in the roster after
            // the edit; when no such group remains, only the option's name is reported.
            const CombatGroup* group = nullptr;
            for (const CombatGroup& candidate : rosterValue.combatGroups) {
                if (candidate.id == dropped.groupId)
                    group = &candidate;
            }
            messages << QString::fromStdString(group ? dropped.Describe(*group) : dropped.optionName);
        }
        // One signal carries every message, so receivers get all the dropped options of an edit at
        // once.
        emit optionsDropped(messages);
    }
}
