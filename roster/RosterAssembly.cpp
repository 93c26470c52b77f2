#include "data/VHImageFolders.h"
#include "model/Roster.h"

#include <utility>

void Roster::AddCombatGroup(const CombatGroup& group)
{
    // The group may be one of our own (a duplicate): copy it before the vector can move it.
    CombatGroup copy = group;
    groupsById[copy.id] = copy;
    combatGroups.push_back(std::move(copy));
}

std::vector<Unit*> Roster::GetAllUnits()
{
    std::vector<Unit*> all;
    for (CombatGroup& group : combatGroups) {
        for (Unit& unit : group.units) {
            all.push_back(&unit);
        }
    }
    return all;
}

Unit* Roster::FindUnitById(const std::string& unitId)
{
    for (CombatGroup& group : combatGroups) {
        for (Unit& unit : group.units) {
            if (unit.id == unitId) {
                return &unit;
            }
        }
    }
    return nullptr;
}

int Roster::FindGroupIndexById(const std::string& groupId) const
{
    for (std::size_t index = 0; index < combatGroups.size(); ++index) {
        if (combatGroups[index].id == groupId) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

CombatGroup* Roster::FindGroupById(const std::string& groupId)
{
    return const_cast<CombatGroup*>(std::as_const(*this).FindGroupById(groupId));
}

const CombatGroup* Roster::FindGroupById(const std::string& groupId) const
{
    const int index = FindGroupIndexById(groupId);
    return index < 0 ? nullptr : &combatGroups[static_cast<std::size_t>(index)];
}

Unit* Roster::GetArmyCommander()
{
    return const_cast<Unit*>(std::as_const(*this).GetArmyCommander());
}

// Only the first army command group counts, even when it has no units and a later one has.
const Unit* Roster::GetArmyCommander() const
{
    for (const CombatGroup& group : combatGroups) {
        if (group.armyCommandGroup) {
            return group.GetLeader();
        }
    }
    return nullptr;
}

// The picture is named once; a later change of the field guide keeps the name.
VHImage* Roster::GetImage(const VHImageFolders& folders)
{
    if (image.GetFileName().empty()) {
        image.SetFolder(folders.GetImageDir(VHImageFolders::kGeneral, ""));
        image.SetFileName(GetImageFileName());
    }
    return &image;
}

std::string Roster::GetImageFileName() const
{
    if (!image.GetFileName().empty())
        return image.GetFileName();
    return !fieldGuide.image.empty() ? fieldGuide.image : fieldGuide.code + ".jpg";
}

std::string Roster::GetImagePath(const VHImageFolders& folders) const
{
    if (!image.GetFileName().empty())
        return image.GetPath();
    return folders.GetImageDir(VHImageFolders::kGeneral, "") + GetImageFileName();
}
