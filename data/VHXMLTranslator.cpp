/*
 * Derives the data-folder paths from one folder text and runs a load as a small state machine.
 * LoadBaseFiles reads the three base files, then the weapon and perk catalogues, then every card.
 * The state decides whether a later call loads, returns at once, or repeats the last failure.
 * SetDataPath and Reload reset the state so the next call loads again.
 */
#include "data/VHXMLTranslator.h"

#include "data/CardCatalog.h"
#include "data/RulesetIndex.h"
#include "data/VHSafePath.h"
#include "data/VHXmlDocument.h"
#include "platform/VHPlatform.h"

// report is declared before catalog, so it is already built when the catalogue is handed it here.
VHXMLTranslator::VHXMLTranslator(const std::string& dataFolder)
    : xmlDir(VHSafePath::AsFolder(dataFolder)), datacardDir(xmlDir + "datacards/"),
      rulesetsPath(xmlDir + "rulesets.xml"), catalog(std::make_unique<CardCatalog>(report))
{
    catalog->SetCardFolder(datacardDir);
}

VHXMLTranslator::~VHXMLTranslator() = default;

void VHXMLTranslator::SetDataPath(const std::string& dataFolder)
{
    const std::string folder = VHSafePath::AsFolder(dataFolder);
    // Both texts pass through AsFolder first, so "data" and "data/" count as the same folder and
    // the catalogues are kept.
    if (folder == xmlDir)
        return;
    xmlDir = folder;
    datacardDir = xmlDir + "datacards/";
    rulesetsPath = xmlDir + "rulesets.xml";
    catalog->SetCardFolder(datacardDir);
    Reload();
}

bool VHXMLTranslator::Reload()
{
    ResetCatalogues();
    return LoadBaseFiles();
}

void VHXMLTranslator::ResetCatalogues()
{
    rulesets.reset();
    catalog->Clear();
    state = LoadState::Unloaded;
}

bool VHXMLTranslator::OpenBaseFile(const char* fileName, VHXmlDocument& document)
{
    if (document.Load(xmlDir + fileName))
        return true;
    report.Add(xmlDir + fileName, "", document.Reason(),
               std::string("Cannot load ") + fileName + " in path: " + xmlDir +
                   ". Exception msg: " + document.Error());
    return false;
}

bool VHXMLTranslator::LoadBaseFiles()
{
    switch (state) {
    case LoadState::Loaded:
    case LoadState::Loading: // lookups made while the data cards are read
        return true;
    case LoadState::Failed:
        return false;
    case LoadState::Unloaded:
        break;
    }

    report.Clear();
    ++loadCount;
    // Failed is set before any file is opened, so every early return leaves the failure
    // remembered; only the end sets Loaded.
    state = LoadState::Failed;
    auto rulesetsFile = std::make_unique<VHXmlDocument>();
    VHXmlDocument weapons;
    VHXmlDocument perks;
    // The files after a failing one are not tried: the one message names the first fault.
    if (!OpenBaseFile("rulesets.xml", *rulesetsFile) || !OpenBaseFile("weapons.xml", weapons) ||
        !OpenBaseFile("perks.xml", perks))
        return false;

    // From here a lookup made while the catalogues are read gets true at once instead of starting
    // a second load.
    state = LoadState::Loading;
    // The rulesets document is moved into the index, which is why it is heap-allocated while the
    // other two live only for this call.
    rulesets = std::make_unique<RulesetIndex>(std::move(rulesetsFile));
    // Cards name their weapons and perks, so both catalogues come first.
    catalog->ReadWeaponCatalogue(weapons.Root(), weapons.Path());
    catalog->ReadPerkCatalogue(perks.Root(), perks.Path());
    // Cards are read only after both catalogues, so the card readers can resolve weapon and perk
    // names.
    LoadAllDatacards();
    state = LoadState::Loaded;
    return true;
}
