#include "data/CardCatalog.h"
#include "data/VHXMLTranslator.h"

// The catalogue calls: the base files, and with them every catalogue, are read on the first one;
// the catalogue then answers without reading a file.

static_assert(VHXMLTranslator::kMaxReadingThreads == CardCatalog::kMaxReadingThreads);

void VHXMLTranslator::SetImageFolders(const VHImageFolders& folders)
{
    catalog->SetImageFolders(folders);
}

void VHXMLTranslator::SetReadingThreads(unsigned count)
{
    catalog->SetReadingThreads(count);
}

Datacard VHXMLTranslator::GetDatacard(const std::string& name)
{
    if (name.empty())
        return Datacard();
    LoadBaseFiles();
    return catalog->GetDatacard(name);
}

std::map<std::string, Datacard> VHXMLTranslator::GetAllDatacards()
{
    if (!LoadBaseFiles())
        return catalog->Datacards();
    if (catalog->CardFilesChanged())
        LoadAllDatacards();
    return catalog->Datacards();
}

void VHXMLTranslator::LoadAllDatacards()
{
    if (state == LoadState::Unloaded) {
        LoadBaseFiles(); // which reads the cards once the weapons and perks are in
        return;
    }
    if (state == LoadState::Failed)
        return;
    catalog->ReadCards();
}

Weapon VHXMLTranslator::GetWeapon(const std::string& code)
{
    LoadBaseFiles();
    return catalog->GetWeapon(code);
}

std::map<std::string, Weapon> VHXMLTranslator::GetAllWeapons()
{
    LoadBaseFiles();
    return catalog->AllWeapons();
}

Perk VHXMLTranslator::GetPerk(const std::string& key)
{
    LoadBaseFiles();
    return catalog->GetPerk(key);
}

std::map<std::string, Perk> VHXMLTranslator::GetAllPerks()
{
    LoadBaseFiles();
    return catalog->AllPerks();
}

VHWeaponTraitVector VHXMLTranslator::ReadWeaponTraits(std::string_view text)
{
    return CardCatalog::ReadWeaponTraits(text);
}
