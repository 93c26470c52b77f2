#include "data/VHXMLTranslator.h"

#include "data/CardCatalog.h"
#include "data/OperationXmlReader.h"
#include "data/OptionXmlReader.h"
#include "data/RulesetIndex.h"
#include "data/TagXmlReader.h"
#include "data/VHSafePath.h"
#include "platform/VHPlatform.h"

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
    state = LoadState::Failed;
    auto rulesetsFile = std::make_unique<VHXmlDocument>();
    VHXmlDocument weapons;
    VHXmlDocument perks;
    // The files after a failing one are not tried: the one message names the first fault.
    if (!OpenBaseFile("rulesets.xml", *rulesetsFile) || !OpenBaseFile("weapons.xml", weapons) ||
        !OpenBaseFile("perks.xml", perks))
        return false;

    state = LoadState::Loading;
    rulesets = std::make_unique<RulesetIndex>(std::move(rulesetsFile));
    // Cards name their weapons and perks, so both catalogues come first.
    catalog->ReadWeaponCatalogue(weapons.Root(), weapons.Path());
    catalog->ReadPerkCatalogue(perks.Root(), perks.Path());
    LoadAllDatacards();
    state = LoadState::Loaded;
    return true;
}

bool VHXMLTranslator::OpenDataFile(const std::string& relativePath, const std::string& referrer,
                                   VHXmlDocument& document)
{
    std::string path;
    std::string reason;
    if (!VHSafePath::Resolve(xmlDir, relativePath, path, reason)) {
        report.Add(referrer, relativePath, reason);
        return false;
    }
    if (!document.Load(path)) {
        report.Add(referrer, relativePath, document.Reason());
        return false;
    }
    return true;
}

std::string VHXMLTranslator::ReadText(pugi::xml_node element, const std::string& file)
{
    return TagXmlReader::ReadText(element, file, report);
}

std::vector<VHTag> VHXMLTranslator::ReadTags(pugi::xml_node node, const std::string& file)
{
    return TagXmlReader::ReadTags(node, file, report);
}

std::vector<Restriction> VHXMLTranslator::ReadValidation(pugi::xml_node node, const std::string& file)
{
    return TagXmlReader::ReadValidation(node, file, report);
}

Operation VHXMLTranslator::ReadOperation(pugi::xml_node node)
{
    return OperationXmlReader::ReadOperation(node);
}

Target VHXMLTranslator::ReadTarget(pugi::xml_node node)
{
    return OperationXmlReader::ReadTarget(node);
}

std::vector<Option> VHXMLTranslator::ReadOptionList(pugi::xml_node element, const std::string& army)
{
    return OptionXmlReader::ReadOptionList(element, army);
}

Option VHXMLTranslator::ReadOption(pugi::xml_node element)
{
    return OptionXmlReader::ReadOption(element);
}

std::shared_ptr<OptionGroup> VHXMLTranslator::ReadOptionGroup(pugi::xml_node element)
{
    return OptionXmlReader::ReadOptionGroup(element);
}
