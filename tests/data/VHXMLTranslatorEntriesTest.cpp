/*
 * Checks the properties dialog's queries of VHXMLTranslator against the bundled data set from
 * BundledReader: factions with their picture names, field guides with codes and pictures, and the
 * PL numbers of a field guide. Each query returns plain values, so each result is compared whole,
 * order included, with one EXPECT_EQ, and an unknown ruleset, faction or field guide must give an
 * empty result.
 */
#include "BundledRoster.h"
#include "data/VHXMLTranslator.h"

#include <gtest/gtest.h>

// The properties dialog's queries as values, on the bundled data set.

namespace {

TEST(VHXMLTranslatorEntries, FactionsWithTheirPictures)
{
    EXPECT_EQ(BundledReader().GetFactionEntries("Ironclash"),
              (std::vector<DataEntry>{{"Ashen Concord", "", "ashen_concord.jpg"},
                                      {"Veyr Dominion", "", "veyr_dominion.jpg"},
                                      {"Free Marches of Ostra", "", "free_marches.jpg"}}));
    EXPECT_TRUE(BundledReader().GetFactionEntries("No Such Rules").empty());
}

TEST(VHXMLTranslatorEntries, FieldGuidesWithCodesAndPictures)
{
    EXPECT_EQ(BundledReader().GetFieldGuideEntries("Ironclash", "Ashen Concord"),
              (std::vector<DataEntry>{{"Foundry Host", "AC-FH", "foundry_host.jpg"},
                                      {"Cinder Legion", "AC-CL", "AC-CL.jpg"}}));
    EXPECT_TRUE(BundledReader().GetFieldGuideEntries("Ironclash", "No Such Faction").empty());
}

struct PLCase {
    const char* name;
    const char* faction;
    const char* fieldGuide;
    std::vector<int> pls;
};

// Google Test prints a failing parameter with this, so the case name is shown rather than the raw
// bytes of the struct.
void PrintTo(const PLCase& plCase, std::ostream* out)
{
    *out << plCase.name;
}

class VHXMLTranslatorFieldGuidePLs : public testing::TestWithParam<PLCase> {};

TEST_P(VHXMLTranslatorFieldGuidePLs, AreNumbers)
{
    EXPECT_EQ(BundledReader().GetFieldGuidePLs("Ironclash", GetParam().faction, GetParam().fieldGuide),
              GetParam().pls);
}

// FromTwo shows that a list need not start at 1, ByCode looks up a field guide by its code instead
// of its name, and an unknown field guide gives an empty list.
INSTANTIATE_TEST_SUITE_P(BundledData, VHXMLTranslatorFieldGuidePLs,
                         testing::Values(PLCase{"AllFour", "Ashen Concord", "Foundry Host", {1, 2, 3, 4}},
                                         PLCase{"FromTwo", "Ashen Concord", "Cinder Legion", {2, 3, 4}},
                                         PLCase{"ByCode", "Veyr Dominion", "VD-SW", {1, 2, 3}},
                                         PLCase{"TwoOnly", "Free Marches of Ostra", "Border Militia", {1, 2}},
                                         PLCase{"UnknownFieldGuide", "Ashen Concord", "Nobody", {}}),
                         [](const testing::TestParamInfo<PLCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
