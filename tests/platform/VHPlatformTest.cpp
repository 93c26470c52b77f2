/*
 * Tests the Platform() accessor: a RecordingPlatform replaces it while in scope and records open
 * and start requests, and the default platform refuses both.
 */
#include "RecordingPlatform.h"

#include <gtest/gtest.h>

TEST(VHPlatform, RecordingPlatformReplacesTheDefaultForItsLifetime)
{
    // Saved so the test can check the default is restored once fake leaves scope.
    VHPlatform* before = &Platform();
    {
        RecordingPlatform fake;
        EXPECT_EQ(&Platform(), &fake);
        Platform().OpenDefault("/tmp/roster.html");
        Platform().StartProgram("stamper", {"-i", "in.xml"});
        ASSERT_EQ(fake.opened.size(), 1u);
        EXPECT_EQ(fake.opened[0], "/tmp/roster.html");
        ASSERT_EQ(fake.started.size(), 1u);
        EXPECT_EQ(fake.started[0].arguments.size(), 2u);
    }
    EXPECT_EQ(&Platform(), before);
}

TEST(VHPlatform, DefaultOpensNothing)
{
    // The default platform returns false for both opening and starting.
    EXPECT_FALSE(Platform().OpenDefault("/tmp/x"));
    EXPECT_FALSE(Platform().StartProgram("x", {}));
}
