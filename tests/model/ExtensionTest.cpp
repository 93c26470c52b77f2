/*
 * Parameterised tests of Extension::GetExcludedIds, which turns the comma-separated exclude_ids
 * text into a set of ids. Each ExcludeCase is named, and that name is both what PrintTo shows on
 * failure and the generated test's suffix.
 */
#include "model/Extension.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct ExcludeCase {
    const char* name;
    std::string id;
    std::string excludeIds;
    std::set<std::string> expected;
};

void PrintTo(const ExcludeCase& excludeCase, std::ostream* out)
{
    *out << excludeCase.name;
}

class ExtensionExcludedIds : public testing::TestWithParam<ExcludeCase> {};

TEST_P(ExtensionExcludedIds, AreTheTrimmedIdsOfTheList)
{
    Extension extension;
    extension.id = GetParam().id;
    extension.exclude_ids = GetParam().excludeIds;
    EXPECT_EQ(extension.GetExcludedIds(), GetParam().expected);
}

// Ids are trimmed, empty items are dropped, and the extension's own id is never in the result.
INSTANTIATE_TEST_SUITE_P(
    Lists, ExtensionExcludedIds,
    testing::Values(ExcludeCase{"OneId", "proto", "relic", {"relic"}},
                    ExcludeCase{"SplitAtCommasAndTrimmed", "a", " b , c,d ", {"b", "c", "d"}},
                    ExcludeCase{"EmptyIdsAreLeftOut", "a", ",, ,b,", {"b"}},
                    ExcludeCase{"NothingWritten", "a", "", {}},
                    ExcludeCase{"NeverItself", "a", "a, b", {"b"}},
                    ExcludeCase{"AnEmptyIdExcludesNothing", "", "", {}}),
    [](const testing::TestParamInfo<ExcludeCase>& info) { return std::string(info.param.name); });

} // namespace
