// The view refresh: its steps in order, the report of the exception that ends it, and its guard.
#include "shell/ViewRefresh.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct Case {
    const char* name;
    std::function<void()> failingStep;
    QString expectedReport;
    QStringList expectedSteps;
};

class ViewRefreshTest : public ::testing::TestWithParam<Case> {};

TEST_P(ViewRefreshTest, EndsAtTheFirstExceptionAndReleasesItsGuard)
{
    ViewRefresh refresh;
    QStringList ran;
    const auto step = [&ran](const QString& name) { return [&ran, name] { ran << name; }; };
    const QString report = refresh.run({{QString(), step(QStringLiteral("tabs"))},
                                        {QStringLiteral("roster information"),
                                         [&] {
                                             ran << QStringLiteral("info");
                                             if (GetParam().failingStep)
                                                 GetParam().failingStep();
                                         }},
                                        {QStringLiteral("group browser"), step(QStringLiteral("browser"))},
                                        {QStringLiteral("roster grid"), step(QStringLiteral("grid"))}});
    EXPECT_EQ(report, GetParam().expectedReport);
    EXPECT_EQ(ran, GetParam().expectedSteps);
    EXPECT_FALSE(refresh.running());

    // The next refresh runs in full.
    bool ranAgain = false;
    EXPECT_EQ(refresh.run({{QString(), [&ranAgain] { ranAgain = true; }}}), QString());
    EXPECT_TRUE(ranAgain);
}

const QStringList allSteps{QStringLiteral("tabs"), QStringLiteral("info"), QStringLiteral("browser"),
                           QStringLiteral("grid")};
const QStringList upToInfo{QStringLiteral("tabs"), QStringLiteral("info")};

INSTANTIATE_TEST_SUITE_P(
    Steps, ViewRefreshTest,
    ::testing::Values(Case{"NoException", nullptr, QString(), allSteps},
                      Case{"StandardException", [] { throw std::runtime_error("no picture"); },
                           QStringLiteral("Exception when updating roster information view: no picture"),
                           upToInfo},
                      Case{"ExceptionOfAnotherKind", [] { throw 42; },
                           QStringLiteral("Exception when updating roster information view: "), upToInfo}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ViewRefresh, ANestedRefreshReturnsAtOnce)
{
    ViewRefresh refresh;
    int nestedRuns = 0;
    refresh.run({{QString(), [&] {
                      EXPECT_TRUE(refresh.running());
                      refresh.run({{QString(), [&nestedRuns] { ++nestedRuns; }}});
                  }}});
    EXPECT_EQ(nestedRuns, 0);
}

TEST(ViewRefresh, AnExceptionWhileTheTabsAreRebuiltNamesNoStep)
{
    ViewRefresh refresh;
    EXPECT_EQ(refresh.run({{QString(), [] { throw std::runtime_error("tabs"); }}}),
              QStringLiteral("Exception when updating  view: tabs"));
}

} // namespace
