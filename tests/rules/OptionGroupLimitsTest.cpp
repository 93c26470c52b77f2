/*
 * Tests OptionGroup's count limits on their own: ExceedsCount for a group's limit, IsAtCount for
 * the roster-wide limit, and ExceedsPerPL for the per-PL limit. Each case sets the family's limit
 * fields, with -1 meaning no limit. It then checks whether the count already taken, plus the
 * places the new option takes, would pass the scaled limit.
 */
#include "model/OptionGroup.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

struct CountCase {
    const char* name;
    int maxCount;
    // Used in place of maxCount only when veteranGroup is true. With maxCount 1 and this at 3, a
    // count of 2 plus 1 fits only in a veteran group.
    int maxVeteranCount;
    int maxPerTV;
    int maxPerFullTV;
    bool veteranGroup;
    int tvLimit;
    int count;
    // Places the new option uses. Count plus this is compared with the limit, so 1 plus 2 fits a
    // limit of 3 and 2 plus 2 does not.
    int takesUp;
    bool exceeds;
};

// A per-TV limit multiplies maxCount by the started blocks of TV, and a per-full-TV limit by the
// whole blocks. At 750 TV in blocks of 100 that gives 8 and 7, at 801 it gives 9 started blocks,
// and at 99 there are 0 full blocks, so even a first option exceeds.
const CountCase kCountCases[] = {
    {"NoLimitNeverExceeds", -1, -1, -1, -1, false, 750, 1000, 1, false},
    {"NoLimitWithPerTVNeverExceeds", -1, -1, 100, -1, false, 750, 1000, 1, false},
    {"PlainCountAllowsUpToIt", 2, -1, -1, -1, false, 750, 1, 1, false},
    {"PlainCountRefusesPastIt", 2, -1, -1, -1, false, 750, 2, 1, true},
    {"TakesUpTwoFitsExactly", 3, -1, -1, -1, false, 750, 1, 2, false},
    {"TakesUpTwoOverflows", 3, -1, -1, -1, false, 750, 2, 2, true},
    {"StartedBlocksOf750Allow8", 1, -1, 100, -1, false, 750, 7, 1, false},
    {"StartedBlocksOf750Refuse9th", 1, -1, 100, -1, false, 750, 8, 1, true},
    {"StartedBlocksOf800Allow8", 1, -1, 100, -1, false, 800, 7, 1, false},
    {"StartedBlocksOf801Allow9", 1, -1, 100, -1, false, 801, 8, 1, false},
    {"FullBlocksOf750Allow7", 1, -1, -1, 100, false, 750, 6, 1, false},
    {"FullBlocksOf750Refuse8th", 1, -1, -1, 100, false, 750, 7, 1, true},
    {"FullBlocksOf99AllowNone", 1, -1, -1, 100, false, 99, 0, 1, true},
    {"TVLimitZeroScalesStartedBlocksToZero", 1, -1, 100, -1, false, 0, 0, 1, true},
    {"NegativeTVLimitScalesToZero", 1, -1, 100, -1, false, -50, 0, 1, true},
    {"VeteranCountInVeteranGroup", 1, 3, -1, -1, true, 750, 2, 1, false},
    {"VeteranCountIgnoredOutsideVeteranGroup", 1, 3, -1, -1, false, 750, 2, 1, true},
    {"HugeProductDoesNotWrap", INT_MAX, -1, 1, -1, false, INT_MAX, INT_MAX, 1, false},
};

class ExceedsCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(ExceedsCountTest, ComparesScaledLimitWithCountPlusTakesUp)
{
    const CountCase& c = GetParam();
    OptionGroup family;
    family.maxCount = c.maxCount;
    family.maxVeteranCount = c.maxVeteranCount;
    family.maxPerTV = c.maxPerTV;
    family.maxPerFullTV = c.maxPerFullTV;
    // The last case multiplies INT_MAX by INT_MAX blocks, so its expected false holds only if the
    // scaled limit does not wrap around in int.
    EXPECT_EQ(family.ExceedsCount(c.count, c.veteranGroup, c.tvLimit, c.takesUp), c.exceeds);
}

INSTANTIATE_TEST_SUITE_P(Limits, ExceedsCountTest, testing::ValuesIn(kCountCases),
                         [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

struct RosterCase {
    const char* name;
    int maxCount;
    int maxPerTV;
    int maxPerFullTV;
    int tvLimit;
    int count;
    int takesUp;
    bool atCount;
};

// IsAtCount ignores a plain maxCount, so 50 taken against 2 is not at count. It only applies
// TV-scaled limits: 2 per 500 at 1000 TV gives 4, so 3 plus 1 fits while 4 plus 1 and 3 plus 2 do
// not.
const RosterCase kRosterCases[] = {
    {"PlainCountSetsNoRosterLimit", 2, -1, -1, 1000, 50, 1, false},
    {"NoCountSetsNoRosterLimit", -1, 100, -1, 1000, 50, 1, false},
    {"Per500At1000AllowsFour", 2, 500, -1, 1000, 3, 1, false},
    {"Per500At1000RefusesFifth", 2, 500, -1, 1000, 4, 1, true},
    {"TakesUpCountsRosterWide", 2, 500, -1, 1000, 3, 2, true},
    {"FullBlocksOf99AllowNone", 1, -1, 100, 99, 0, 1, true},
    {"TVLimitZeroAllowsNone", 1, 100, -1, 0, 0, 1, true},
};

class IsAtCountTest : public testing::TestWithParam<RosterCase> {};

TEST_P(IsAtCountTest, OnlyTVScaledLimitsReachAcrossTheRoster)
{
    const RosterCase& c = GetParam();
    OptionGroup family;
    family.maxCount = c.maxCount;
    family.maxPerTV = c.maxPerTV;
    family.maxPerFullTV = c.maxPerFullTV;
    EXPECT_EQ(family.IsAtCount(c.count, c.tvLimit, c.takesUp), c.atCount);
}

INSTANTIATE_TEST_SUITE_P(Limits, IsAtCountTest, testing::ValuesIn(kRosterCases),
                         [](const testing::TestParamInfo<RosterCase>& info) { return info.param.name; });

TEST(OptionGroupPerPLTest, ThirdOfTheFamilyIsRefusedAtOnePerPLWithPL2)
{
    OptionGroup family;
    family.maxPerPL = 1;
    // One per PL at PL 2 gives 2 places: 1 plus 1 fits, while 2 plus 1 and 1 plus 2 do not.
    EXPECT_FALSE(family.ExceedsPerPL(1, 2, 1));
    EXPECT_TRUE(family.ExceedsPerPL(2, 2, 1));
    EXPECT_TRUE(family.ExceedsPerPL(1, 2, 2)) << "an option taking two places needs two free ones";
}

TEST(OptionGroupPerPLTest, NoPerPLLimitNeverExceeds)
{
    OptionGroup family;
    EXPECT_FALSE(family.ExceedsPerPL(INT_MAX, 2, 1));
}

TEST(OptionGroupPerPLTest, HugeProductDoesNotWrap)
{
    OptionGroup family;
    family.maxPerPL = INT_MAX;
    // INT_MAX times PL 4 is far past the range of int, yet INT_MAX - 1 plus 1 must still read as
    // within the limit.
    EXPECT_FALSE(family.ExceedsPerPL(INT_MAX - 1, 4, 1));
}

} // namespace
