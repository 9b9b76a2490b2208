/*
 * Raises analytics events on a bus and checks what the reporter makes of them, both as captured
 * log lines and as the reports held by the analytics service. Each table row supplies the event
 * and the expected result, and one parameterised test body runs them all. The service keeps its
 * reports in static state shared between tests, so they are cleared before use. A separate test
 * checks that a destroyed reporter no longer reacts to the bus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "src/core/EventBus.h"
#include "src/core/events/AnalyticsEvents.h"
#include "src/data/enums/StageEndReason.h"
#include "src/progression/AnalyticsManager.h"
#include "tests/support/TestEnvironment.h"

using namespace Code::Events;
using Code::Data::GameplayData::StageEndReason;
using engine::AnalyticsKind;
using engine::AnalyticsParams;
using engine::AnalyticsService;

namespace {

// One row: the event to raise and the result expected from it. When the log line is empty, the
// remaining expectations are not read, so the "StageLeft" row fills them with placeholders.
struct ReportCase {
    const char* name;
    std::function<void(Code::Core::EventBus&)> raise;
    const char* logLine;  // "" for no report at all
    AnalyticsKind kind;
    const char* eventName;
    int level;
    AnalyticsParams params;
};

// GoogleTest finds this overload by argument type and prints the row's name in messages instead of
// a dump of its bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsReports : public ::testing::TestWithParam<ReportCase> {
protected:
    void SetUp() override {
        env_.emplace();
        AnalyticsService::ClearReports();
    }
    void TearDown() override {
        env_.reset();
        AnalyticsService::ClearReports();
    }

    // The reporter's log lines.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test that drops log lines of other origin.
        for (const std::string& line : env_->LogLines())
            if (line.rfind("Logged event - ", 0) == 0) lines.push_back(line);
        return lines;
    }

    std::optional<testsupport::TestEnvironment> env_;
    // Outlives the reporter, which is a local of the test body and is destroyed first.
    Code::Core::EventBus bus_;
};

}  // namespace

TEST_P(AnalyticsReports, EachProgressEventGivesOneLogLineAndOneReport) {
    const ReportCase& c = GetParam();
    // Has to exist before the event is raised, or nothing would be listening.
    Code::Managers::AnalyticsManager reporter(bus_);
    c.raise(bus_);
    if (!*c.logLine) {
        EXPECT_TRUE(EventLines().empty());
        EXPECT_TRUE(AnalyticsService::Reports().empty());
        return;
    }
    EXPECT_EQ(EventLines(), std::vector<std::string>{c.logLine});
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(AnalyticsService::Reports().size(), 1u);
    const engine::AnalyticsReport& report = AnalyticsService::Reports().front();
    EXPECT_EQ(report.kind, c.kind);
    EXPECT_EQ(report.name, c.eventName);
    EXPECT_EQ(report.level, c.level);
    EXPECT_EQ(report.params, c.params);
}

// Stage events pass the stage first: (Win, 7, 5, 1) is stage 7, wave 5, trial 1, and the stage
// becomes the report's level. Altar events pass the altar level first: (3, 12) reports level 12
// with altar level 3 as a parameter. Stage results carry integers, the other parameters text.
INSTANTIATE_TEST_SUITE_P(
    Analytics, AnalyticsReports,
    ::testing::Values(
        ReportCase{"StageStarted", [](auto& bus) { bus.Raise(OnStageStartedAnalytic(7)); },
                   "Logged event - EVENT StageStart_7", AnalyticsKind::LevelStarted, "", 7, {}},
        ReportCase{"StageWon", [](auto& bus) { bus.Raise(OnStageFinishedAnalytic(StageEndReason::Win, 7, 5, 1)); },
                   "Logged event - EVENT StageWon_7 in Wave 5 trails 1", AnalyticsKind::LevelCompleted, "", 7,
                   {{"Wave Number", int64_t{5}}, {"Stage Trials", int64_t{1}}}},
        ReportCase{"StageLost", [](auto& bus) { bus.Raise(OnStageFinishedAnalytic(StageEndReason::Lose, 7, 3, 2)); },
                   "Logged event - EVENT StageLost_7 in Wave 3 trails 2", AnalyticsKind::LevelFailed, "", 7,
                   {{"Wave Number", int64_t{3}}, {"Stage Trials", int64_t{2}}}},
        ReportCase{"StageLeft", [](auto& bus) { bus.Raise(OnStageFinishedAnalytic(StageEndReason::Exit, 7, 3, 2)); },
                   "", AnalyticsKind::Event, "", 0, {}},
        ReportCase{"WaveStarted", [](auto& bus) { bus.Raise(OnWaveStartedAnalytic(7, 4)); },
                   "Logged event - EVENT WaveStart_4 in Stage 7", AnalyticsKind::Event, "WaveStart", 7,
                   {{"Stage Number", std::string("7")}, {"Wave Number", std::string("4")}}},
        ReportCase{"WaveFinished", [](auto& bus) { bus.Raise(OnWaveFinishedAnalytic(7, 4)); },
                   "Logged event - EVENT WaveFinished_4 in Stage 7", AnalyticsKind::Event, "WaveFinished", 7,
                   {{"Stage Number", std::string("7")}, {"Wave Number", std::string("4")}}},
        ReportCase{"AltarUpgradeStarted", [](auto& bus) { bus.Raise(OnAltarUpgradeStartedAnalytic(3, 12)); },
                   "Logged event - EVENT AltarUpgradeStarted_Altar Level 3 CurrentStage 12", AnalyticsKind::Event,
                   "AltarUpgradeStarted", 12, {{"Altar Level", std::string("3")}}},
        ReportCase{"AltarUpgradeFinished", [](auto& bus) { bus.Raise(OnAltarUpgradeFinishedAnalytic(3, 12)); },
                   "Logged event - EVENT AltarUpgradeFinished_Altar Level 3 CurrentStage 12", AnalyticsKind::Event,
                   "AltarUpgradeFinished", 12, {{"Altar Level", std::string("3")}}}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST(AnalyticsReporter, GoneFromTheBusWithItsOwner) {
    Code::Core::EventBus bus;
    // No fixture clears the reports here, so leftovers of an earlier test would fail the check
    // below.
    AnalyticsService::ClearReports();
    { Code::Managers::AnalyticsManager reporter(bus); }
    bus.Raise(OnStageStartedAnalytic(1));
    EXPECT_TRUE(AnalyticsService::Reports().empty());
}
