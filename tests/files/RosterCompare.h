/*
 * Shared checks for tests that read a roster back from a file or a link. OptionTexts reduces
 * chosen options to their texts, and ExpectSameRoster compares the copy read with the roster it
 * came from; viaLink limits the comparison to what a link carries.
 */
#pragma once

#include "model/Roster.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Options are compared by text alone, in the order they were chosen.
inline std::vector<std::string> OptionTexts(const std::vector<Option>& options)
{
    std::vector<std::string> texts;
    for (const Option& option : options) {
        texts.push_back(option.text);
    }
    return texts;
}

// What a roster file keeps (everything but ids); a link keeps less: no names, numbers, description,
// picture or collapsed rows.
inline void ExpectSameRoster(const Roster& expected, const Roster& actual, bool viaLink)
{
    EXPECT_EQ(actual.pl, expected.pl);
    EXPECT_EQ(actual.GetTVLimit(), expected.GetTVLimit());
    EXPECT_EQ(actual.extensions, expected.extensions);
    EXPECT_EQ(actual.tags, expected.tags);
    EXPECT_EQ(actual.fieldGuide.code, expected.fieldGuide.code);
    EXPECT_EQ(actual.fieldGuide.ruleset, expected.fieldGuide.ruleset);
    // A roster read is a new roster: it has no file name or parent, and its id must differ from
    // the source's.
    EXPECT_TRUE(actual.fileName.empty());
    EXPECT_TRUE(actual.parentId.empty());
    EXPECT_NE(actual.id, expected.id);
    if (viaLink) {
        // A link carries no name or description, so a link read gets the new roster's name and an
        // empty description.
        EXPECT_EQ(actual.name, "New Roster");
        EXPECT_EQ(actual.description, "");
    } else {
        EXPECT_EQ(actual.name, expected.name);
        EXPECT_EQ(actual.description, expected.description);
        EXPECT_EQ(actual.GetImageFileName(), expected.GetImageFileName());
    }
    // This is an ASSERT because both loops below index the groups and units of the copy by the
    // source's sizes.
    ASSERT_EQ(actual.combatGroups.size(), expected.combatGroups.size());
    for (std::size_t index = 0; index < expected.combatGroups.size(); ++index) {
        SCOPED_TRACE("group " + std::to_string(index));
        const CombatGroup& want = expected.combatGroups[index];
        const CombatGroup& got = actual.combatGroups[index];
        EXPECT_EQ(got.currentDef.name, want.currentDef.name);
        EXPECT_EQ(got.currentDef.army, want.currentDef.army);
        EXPECT_EQ(got.veteran, want.veteran);
        EXPECT_EQ(got.armyCommandGroup, want.armyCommandGroup);
        EXPECT_EQ(OptionTexts(got.groupOptions), OptionTexts(want.groupOptions));
        EXPECT_EQ(got.GetTV(), want.GetTV());
        if (!viaLink) {
            EXPECT_EQ(got.customName, want.customName);
            EXPECT_EQ(got.collapsed, want.collapsed);
        }
        ASSERT_EQ(got.units.size(), want.units.size());
        for (std::size_t position = 0; position < want.units.size(); ++position) {
            SCOPED_TRACE("unit " + std::to_string(position));
            EXPECT_EQ(got.units[position].datacardName, want.units[position].datacardName);
            EXPECT_EQ(OptionTexts(got.units[position].options), OptionTexts(want.units[position].options));
            // Unit ids are made anew by every read, so equal ids would mean a unit was not
            // rebuilt.
            EXPECT_NE(got.units[position].id, want.units[position].id);
            if (!viaLink) {
                EXPECT_EQ(got.units[position].customName, want.units[position].customName);
                EXPECT_EQ(got.units[position].number, want.units[position].number);
            }
        }
    }
}
