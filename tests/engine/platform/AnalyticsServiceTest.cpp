/*
 * Checks that analytics calls are kept as an ordered list of reports and that remote settings are
 * read from a local JSON file. Both live in static state of the service, so the fixture clears
 * them around each test. WriteConfig puts the settings text into a temporary folder, and the tests
 * load it from there and read single booleans back.
 */
#include "engine/platform/AnalyticsService.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

using engine::AnalyticsKind;
using engine::AnalyticsService;
using engine::AnalyticsValue;

namespace {

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsService::ClearReports();
        AnalyticsService::ClearRemoteConfig();
    }
    // Clearing again afterwards keeps reports and settings from leaking into other tests of the
    // same process.
    void TearDown() override { SetUp(); }

    std::filesystem::path WriteConfig(const std::string& text) {
        const auto file = folder.path() / AnalyticsService::RemoteConfigFileName;
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is returned. A second call overwrites the first file.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    testsupport::TempFolder folder;
};

}  // namespace

TEST_F(AnalyticsServiceTest, RecordsWhatItIsSent) {
    AnalyticsService::LevelStarted(7);
    // Parameters keep their order and their type: whole numbers here, text in the event below.
    AnalyticsService::LevelFailed(7, {{"Wave Number", int64_t{3}}, {"Stage Trials", int64_t{2}}});
    AnalyticsService::Event("WaveStart", 7, {{"Stage Number", std::string("7")}, {"Wave Number", std::string("4")}});
    AnalyticsService::LevelCompleted(8, {});

    const auto& reports = AnalyticsService::Reports();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].kind, AnalyticsKind::LevelStarted);
    EXPECT_EQ(reports[0].level, 7);
    EXPECT_TRUE(reports[0].params.empty());

    EXPECT_EQ(reports[1].kind, AnalyticsKind::LevelFailed);
    ASSERT_EQ(reports[1].params.size(), 2u);
    EXPECT_EQ(reports[1].params[0].first, "Wave Number");
    EXPECT_EQ(reports[1].params[0].second, AnalyticsValue(int64_t{3}));
    EXPECT_EQ(reports[1].params[1].second, AnalyticsValue(int64_t{2}));

    EXPECT_EQ(reports[2].kind, AnalyticsKind::Event);
    EXPECT_EQ(reports[2].name, "WaveStart");
    EXPECT_EQ(reports[2].params[1].second, AnalyticsValue(std::string("4")));

    EXPECT_EQ(reports[3].kind, AnalyticsKind::LevelCompleted);
    EXPECT_EQ(reports[3].level, 8);
}

TEST_F(AnalyticsServiceTest, RemoteBooleansComeFromTheLocalFile) {
    EXPECT_FALSE(AnalyticsService::GetRemoteBool("EnableDebug"));
    // A file that does not exist counts as success and simply leaves the fallback values in force.
    EXPECT_TRUE(AnalyticsService::LoadRemoteConfig(folder.path() / "absent.json"));
    EXPECT_FALSE(AnalyticsService::GetRemoteBool("EnableDebug"));

    const auto file = WriteConfig(R"({"EnableDebug": true, "Off": false, "Number": 1, "Text": "true"})");
    std::string error;
    ASSERT_TRUE(AnalyticsService::LoadRemoteConfig(file, &error)) << error;
    EXPECT_TRUE(AnalyticsService::GetRemoteBool("EnableDebug"));
    // Setting names are case-sensitive.
    EXPECT_FALSE(AnalyticsService::GetRemoteBool("enabledebug"));
    // A stored false wins over a fallback of true, while the number 1 in the next check is not
    // taken as true.
    EXPECT_FALSE(AnalyticsService::GetRemoteBool("Off", true));
    EXPECT_FALSE(AnalyticsService::GetRemoteBool("Number"));
    EXPECT_TRUE(AnalyticsService::GetRemoteBool("Text", true));
}

TEST_F(AnalyticsServiceTest, DamagedFileIsReportedAndLeavesNoSettings) {
    // A good file is loaded first, so the failed load that follows must also drop the setting
    // already held.
    ASSERT_TRUE(AnalyticsService::LoadRemoteConfig(WriteConfig(R"({"EnableDebug": true})")));
    // In turn: JSON cut short, valid JSON whose top level is not an object, and an empty file.
    for (const char* text : {"{\"EnableDebug\": tru", "[true]", ""}) {
        SCOPED_TRACE(text);
        const auto file = WriteConfig(text);
        std::string error;
        EXPECT_FALSE(AnalyticsService::LoadRemoteConfig(file, &error));
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_FALSE(AnalyticsService::GetRemoteBool("EnableDebug"));
    }
}
