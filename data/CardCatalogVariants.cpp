#include "data/CardCatalog.h"
#include "data/VHSafePath.h"
#include "model/CombatGroup.h"
#include "model/Option.h"
#include "model/Roster.h"
#include "model/Unit.h"
#include "platform/VHPlatform.h"

#include <filesystem>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace {

enum class BuildMark { Waiting, Building, Done, Failed };

} // namespace

// Every operation is applied as a unit option, to a unit that carries the card, with a fresh
// group, option and roster; only the card's changes are kept. Copies of these templates are what
// newly made objects would be, without drawing new ids for each operation.
struct CardCatalog::VariantScratch {
    Unit unit;
    CombatGroup group;
    Option option;
    Roster roster;
    // The objects an operation is applied to, set back to the templates before each one: an
    // assignment reuses their memory where a new copy would allocate all of it again. The option
    // is passed as const and shares its limits with its copies anyway, so the template serves.
    Unit workUnit{unit};
    CombatGroup workGroup{group};
    Roster workRoster{roster};

    // The work objects as new, but for the card the work unit carries.
    void ResetAllButCard()
    {
        Datacard card = std::move(workUnit.datacard);
        workUnit = unit;
        workUnit.datacard = std::move(card);
        workGroup = group;
        workRoster = roster;
    }
};

void CardCatalog::BuildVariants(std::vector<PendingVariant>& variants)
{
    if (variants.empty())
        return;
    // A variant may start from another variant, so each is built after its base: by name,
    // the last definition of a name is the one that counts (as a later store replaces). The
    // names are views of the variants', which stay where they are until the end.
    std::unordered_map<std::string_view, std::size_t> byName;
    byName.reserve(variants.size());
    for (std::size_t index = 0; index < variants.size(); ++index) {
        const auto [entry, inserted] = byName.emplace(variants[index].name, index);
        if (!inserted) {
            report.Add(variants[entry->second].file, "variant " + variants[index].name,
                       "defined again in " + variants[index].file + "; the later definition is used");
            entry->second = index;
        }
    }

    VariantScratch scratch;
    scratch.group.currentDef.reader = this;
    scratch.workGroup.currentDef.reader = this;
    std::vector<BuildMark> marks(variants.size(), BuildMark::Waiting);
    std::vector<std::size_t> chain;
    for (std::size_t first = 0; first < variants.size(); ++first) {
        if (marks[first] != BuildMark::Waiting || byName.find(variants[first].name)->second != first)
            continue;
        // Walk down the chain of bases to the first one already there, then build upwards.
        chain.assign(1, first);
        marks[first] = BuildMark::Building;
        bool buildable = true;
        auto base = datacardMap.end();
        while (true) {
            const PendingVariant& top = variants[chain.back()];
            const auto baseVariant = byName.find(top.base);
            if (baseVariant != byName.end() && marks[baseVariant->second] == BuildMark::Failed) {
                report.Add(top.file, "variant " + top.name,
                           "its base \"" + top.base + "\" was not built; skipped");
                buildable = false;
                break;
            }
            if (baseVariant != byName.end() && marks[baseVariant->second] != BuildMark::Done) {
                if (marks[baseVariant->second] == BuildMark::Building) {
                    report.Add(top.file, "variant " + top.name,
                               "its chain of bases comes back to it through \"" + top.base + "\"; skipped");
                    buildable = false;
                    break;
                }
                marks[baseVariant->second] = BuildMark::Building;
                chain.push_back(baseVariant->second);
                continue;
            }
            // A base variant built before is in the catalogue under its name.
            base = datacardMap.find(top.base);
            if (base == datacardMap.end()) {
                report.Add(top.file, "variant " + top.name,
                           "its base card \"" + top.base + "\" does not exist; skipped");
                buildable = false;
            }
            break;
        }
        // A variant whose base chain failed is not built either; each is reported once. Up the
        // chain, each variant's base is the one stored just before it.
        for (auto index = chain.rbegin(); index != chain.rend(); ++index) {
            marks[*index] = buildable ? BuildMark::Done : BuildMark::Failed;
            if (!buildable) {
                if (index != chain.rbegin())
                    report.Add(variants[*index].file, "variant " + variants[*index].name,
                               "its base \"" + variants[*index].base + "\" was not built; skipped");
                continue;
            }
            base = BuildVariant(variants[*index], base, scratch);
        }
    }
}

std::map<std::string, Datacard>::iterator
CardCatalog::BuildVariant(const PendingVariant& variant, std::map<std::string, Datacard>::iterator base,
                          VariantScratch& scratch)
{
    // The card stays on the work unit from operation to operation; an operation may replace it
    // with another card altogether.
    Datacard& card = scratch.workUnit.datacard;
    card = base->second;
    card.cardName = variant.name;
    card.baseName = variant.base;
    card.SetName(variant.name);
    card.variantNames.clear();
    base->second.variantNames.insert(variant.name);

    for (const Operation& operation : variant.operations) {
        scratch.ResetAllButCard();
        operation.Apply(&scratch.workUnit, &scratch.workGroup, &scratch.option, &scratch.workRoster);
    }

    // A variant without a picture of its own shows its base card's.
    const std::string picture = card.GetImageFile();
    const std::string folder = imageFolders.GetImageDir(VHImageFolders::kUnits, picture);
    std::string path;
    std::string reason;
    bool found = false;
    if (!folder.empty()) {
        if (VHSafePath::Resolve(folder, picture, path, reason)) {
            std::error_code error;
            found = std::filesystem::is_regular_file(path, error);
        } else {
            report.Add(variant.file, "variant " + variant.name, "picture: " + reason);
        }
    }
    if (!found)
        card.SetStat("image", base->second.GetImageFile());
    // A variant's name is mostly its base's name and a word: it then belongs next to its base,
    // and the hint spares the search.
    const auto place = variant.name < base->first ? base : std::next(base);
    return datacardMap.insert_or_assign(place, variant.name, std::move(card));
}
