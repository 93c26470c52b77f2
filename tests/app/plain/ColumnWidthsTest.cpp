// Column widths from what each column needs, for a table of a given width.
#include "views/ColumnWidths.h"

#include <gtest/gtest.h>

namespace {

using Column = ColumnWidths::Column;

struct FitCase {
    const char* name;
    std::vector<Column> columns;
    int available;
    std::vector<int> expected;
};

class ColumnWidthsFit : public testing::TestWithParam<FitCase> {};

TEST_P(ColumnWidthsFit, GivesEachColumnWhatItNeedsOrAShare)
{
    EXPECT_EQ(ColumnWidths::fit(GetParam().columns, GetParam().available), GetParam().expected);
}

// A name, a short value and traits: the name and the traits shrink down to their captions.
const Column kName{100, true, 40};
const Column kValue{20, false, 20};
const Column kTraits{60, true, 40};

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnWidthsFit,
    testing::Values(FitCase{"AllFit", {kName, kValue, kTraits}, 200, {100, 20, 60}},
                    FitCase{"ExactlyFit", {kName, kValue, kTraits}, 180, {100, 20, 60}},
                    // 140 left for name and traits: the traits' 60 first, the name the rest.
                    FitCase{"TheWidestTextGivesUpWhatIsMissing", {kName, kValue, kTraits}, 160, {80, 20, 60}},
                    // 90 left: neither gets all it needs, so they share it evenly.
                    FitCase{"BothShortShareEvenly", {kName, kValue, kTraits}, 110, {45, 20, 45}},
                    FitCase{"NeverBelowTheCaption", {kName, kValue, kTraits}, 60, {40, 20, 40}},
                    FitCase{"NothingShrinks", {kValue, kValue}, 30, {20, 20}},
                    FitCase{"NoColumns", {}, 100, {}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

} // namespace
