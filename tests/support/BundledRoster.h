#pragma once

#include "TestPaths.h"
#include "data/VHXMLTranslator.h"
#include "model/Roster.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// Rosters of the bundled data set for tests of the roster edits and the option choices: one reader of
// gamedata/xml shared by every test of the program, and rosters set up as the properties dialog does.
inline VHXMLTranslator& BundledReader()
{
    static VHXMLTranslator reader(GameDataDir() + "/xml/");
    return reader;
}

// A roster of the Ironclash field guide with that code at the PL, with the named extensions and tags.
inline Roster BundledRoster(const std::string& code, int pl, const std::set<std::string>& extensions = {},
                            const std::set<std::string>& tags = {}, const std::string& ruleset = "Ironclash")
{
    Roster roster;
    roster.pl = pl;
    roster.extensions = extensions;
    roster.tags = tags;
    EXPECT_TRUE(BundledReader().BuildFieldGuide(ruleset, code, extensions, tags, roster.fieldGuide)) << code;
    return roster;
}

// The definition of that name in the roster's field guide; a test fails without it.
inline GroupDef BundledGroupDef(const Roster& roster, const std::string& name)
{
    const GroupDef* definition = roster.fieldGuide.FindGroupDef(name, "");
    EXPECT_NE(definition, nullptr) << name << " in " << roster.fieldGuide.code;
    return definition != nullptr ? *definition : GroupDef();
}

// The place of the option of that text in the group's available options, -1 when it has none.
inline int OptionIndex(const CombatGroup& group, const std::string& text)
{
    for (std::size_t index = 0; index < group.availableOptions.size(); ++index) {
        if (group.availableOptions[index].text == text)
            return static_cast<int>(index);
    }
    return -1;
}
