/*
 * Runs the game data validator against the shipped data, which must pass, and against copies
 * damaged in one or two places, which must yield a violation naming the fault. DataCopy makes the
 * private copy and edits its JSON, ValidateGameData reads that folder from disk, and Names
 * searches the returned list. FaultCase rows drive the parameterised test, so a new rule is
 * covered by adding a row. Each edit has to be written out before the validator runs, since the
 * folder path is all that passes between them.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <ostream>
#include <nlohmann/json.hpp>

#include "src/data/validation/GameDataValidator.h"
#include "tests/support/TempFolder.h"

namespace {

using Code::Tools::FormatViolationReport;
using Code::Tools::ValidateGameData;
using Code::Tools::Violation;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

const fs::path kShipped = SOULMARCH_ASSETS_DIR;
const std::string kCollections = "Data/SO/DataCollection/";

// A copy of the shipped data in a fresh temporary folder, removed again at the end.
class DataCopy {
public:
    // The body runs after the members are initialised, so root_ already names the temporary
    // folder. The recursive option brings the subfolders along; without it only the files at the
    // top level would be copied.
    DataCopy() { fs::copy(kShipped, root_, fs::copy_options::recursive); }
    const fs::path& Root() const { return root_; }

    // Rewrites one data file after the change.
    void Edit(const std::string& path, const std::function<void(Json&)>& change) const {
        // Callers give the path relative to the data root and without its extension.
        fs::path file = root_ / (path + ".json");
        Json doc;
        {
            // The inner scope closes the input before the same file is opened for writing, which
            // truncates it.
            std::ifstream in(file);
            doc = Json::parse(in);
        }
        // The document is an ordered_json, so the keys keep their order in the file and the change
        // is the only difference in content.
        change(doc);
        std::ofstream out(file);
        // The stream is flushed and closed when it goes out of scope here, so the new text is on
        // disk once Edit returns.
        out << doc.dump(1);
    }

private:
    // Must stay declared above root_: members are initialised in declaration order, and root_ is
    // taken from this folder.
    testsupport::TempFolder folder_{"validator"};
    fs::path root_ = folder_.path();
};

// Looks for one violation that meets all four conditions at once. The collection must be equal, an
// empty row accepts any row, the field only has to begin with the given text and the message only
// has to contain it. So "enemies" also accepts a field such as "enemies[0].enemyId", and an empty
// field accepts every field.
bool Names(const std::vector<Violation>& found, const std::string& collection, const std::string& row,
           const std::string& field, const std::string& text) {
    for (const Violation& v : found)
        if (v.collection == collection && (row.empty() || v.row == row) && v.field.find(field) == 0 &&
            v.message.find(text) != std::string::npos)
            return true;
    return false;
}

// The baseline for the broken cases: they start from this same data, so the faults they look for
// come from their own edits. A failure prints the full report.
TEST(GameDataValidator, ShippedDataIsValid) {
    std::vector<Violation> found = ValidateGameData(kShipped);
    EXPECT_TRUE(found.empty()) << FormatViolationReport(found);
}

// One deliberate fault: the file to edit, the edit itself, and the collection, row, field and
// message part expected in the violation. The last four go straight to Names, so an empty row or
// field means that it is not checked.
struct FaultCase {
    const char* name;
    const char* file;
    std::function<void(Json&)> change;
    const char* collection;
    const char* row;
    const char* field;
    const char* message;
};

// The row as its test name reads in the runner's list.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class BrokenData : public ::testing::TestWithParam<FaultCase> {};

// Only the expected violation has to be present. An edit may cause further ones, for example when
// a changed id leaves other rows pointing at nothing, and those do not fail the test.
TEST_P(BrokenData, NamesTheFault) {
    const FaultCase& fault = GetParam();
    DataCopy copy;
    copy.Edit(fault.file, fault.change);
    std::vector<Violation> found = ValidateGameData(copy.Root());
    EXPECT_TRUE(Names(found, fault.collection, fault.row, fault.field, fault.message)) << FormatViolationReport(found);
}

// Returns a reference into the document, so an assignment through it changes the data that Edit
// writes back. An unknown id throws instead of leaving the data untouched, which makes a case with
// an outdated id fail with a clear reason.
Json& WaveById(Json& doc, int id) {
    for (Json& w : doc["wavesSourceData"])
        if (w["id"] == id) return w;
    throw std::runtime_error("no wave " + std::to_string(id));
}

// Works as WaveById does, on the reward rows. The reference is good only until the array grows,
// since push_back may move its elements.
Json& RewardById(Json& doc, int id) {
    for (Json& r : doc["rewardCollection"])
        if (r["id"] == id) return r;
    throw std::runtime_error("no reward " + std::to_string(id));
}

// The same lookup for the unit rows, with the same exception for an unknown id.
Json& UnitById(Json& doc, int id) {
    for (Json& u : doc["unitSourceData"])
        if (u["id"] == id) return u;
    throw std::runtime_error("no unit " + std::to_string(id));
}

// Rows that are addressed by index, such as stagesSourceData[4] for id 105, depend on the table
// order of the shipped files. When rows are inserted there, the index and the expected id have to
// be brought back in line. The lambda at the end turns the name into the test name, so names must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenData,
    ::testing::Values(
        FaultCase{"DanglingCardUnit", "Data/SO/DataCollection/ItemsCollection",
                  [](Json& d) { d["itemsSourceData"][1]["actionValue"] = 424242; }, "ItemsCollection", "id 11",
                  "actionValue", "unit 424242 does not exist"},
        FaultCase{"DanglingWaveEnemy", "Data/SO/DataCollection/WavesCollection",
                  [](Json& d) { WaveById(d, 1023)["enemies"][0]["enemyId"] = 99999; }, "WavesCollection", "id 1023",
                  "enemies[0].enemyId", "does not exist"},
        FaultCase{"DanglingStageReward", "Data/SO/DataCollection/StagesCollection",
                  [](Json& d) { d["stagesSourceData"][4]["rewardID"] = 777; }, "StagesCollection", "id 105", "rewardID",
                  "reward 777 does not exist"},
        FaultCase{"WaveWithoutEnemies", "Data/SO/DataCollection/WavesCollection",
                  [](Json& d) { WaveById(d, 1012)["enemies"] = Json::array(); }, "WavesCollection", "id 1012", "enemies",
                  "at least one enemy"},
        FaultCase{"DescendingStageIds", "Data/SO/DataCollection/StagesCollection",
                  [](Json& d) { std::swap(d["stagesSourceData"][2], d["stagesSourceData"][3]); }, "StagesCollection",
                  "id 103", "id", "rise in table order"},
        FaultCase{"DescendingWaveIds", "Data/SO/DataCollection/WavesCollection",
                  [](Json& d) { std::swap(d["wavesSourceData"][6], d["wavesSourceData"][7]); }, "WavesCollection",
                  "id 1022", "id", "rise in table order"},
        FaultCase{"SevenTierChances", "Data/SO/DataCollection/AltarStatsCollection",
                  [](Json& d) { d["altarStatsSourceData"][2]["tierChances"].erase(7); }, "AltarStatsCollection",
                  "level 3", "tierChances", "exactly 8"},
        FaultCase{"TierChancesOff100", "Data/SO/DataCollection/AltarStatsCollection",
                  [](Json& d) { d["altarStatsSourceData"][0]["tierChances"][0] = 70; }, "AltarStatsCollection",
                  "level 1", "tierChances", "sum to 90"},
        FaultCase{"RewardPackCycle", "Data/SO/DataCollection/RewardsCollection",
                  [](Json& d) { RewardById(d, 111)["rewardList"] = Json::array({210}); RewardById(d, 111)["rewardType"] = 200;
                                // Both rows change: 111 now lists only 210, and 210 gains 110
                                // behind its own entries. The expected row is empty, so the cycle
                                // may be reported on any of the packs in it.
                                RewardById(d, 210)["rewardList"].push_back(110); },
                  "RewardsCollection", "", "rewardList", "pack cycle"},
        FaultCase{"UnlockNamesMissingStage", "Data/SO/DataCollection/UnlockableCollection",
                  [](Json& d) { d["Unlockables"][1]["unlockValue"] = 199; }, "UnlockableCollection", "", "unlockValue",
                  "stage 199 does not exist"},
        FaultCase{"IconWithoutArt", "Data/SO/DataCollection/RewardIconCollection",
                  [](Json& d) { d["rewardIcons"]["Coins"] = "Icon_Nowhere"; }, "RewardIconCollection", "Coins", "Value",
                  "no placeholder art"},
        FaultCase{"SoundKindWithoutClip", "Data/SO/SoundClipsCollection",
                  [](Json& d) { d["EffectsSoundClips"].erase(0); }, "SoundClipsCollection", "StoneHit", "clipTypes",
                  "no clip"},
        FaultCase{"SkillFormatWithTwoPlaceholders", "Data/SO/DataCollection/SettingsCollection",
                  [](Json& d) { d["SkillFormatString"] = "{0} {1}"; }, "SettingsCollection", "", "SkillFormatString",
                  "exactly one"},
        FaultCase{"MissingEffectSetting", "Settings/VFXSystemSettings",
                  [](Json& d) { d["vfxPairs"].erase(0); }, "VFXSystemSettings", "GrenadeExplode", "type", "no setting"},
        FaultCase{"EasierStage", "Data/SO/DataCollection/StagesCollection",
                  [](Json& d) { d["stagesSourceData"][5]["enemiesHealth"] = 0.5; }, "StagesCollection", "id 106",
                  "enemies", "not harder than stage 105"},
        FaultCase{"SummonerWithoutSummon", "Data/SO/DataCollection/UnitCollection",
                  [](Json& d) { UnitById(d, 2501)["context"] = 0; }, "UnitCollection", "id 2501", "context",
                  "names no unit"},
        FaultCase{"SummonerTierTakingFromTheLimit", "Data/SO/DataCollection/UnitCollection",
                  [](Json& d) { UnitById(d, 2502)["abilityValue"] = -1; }, "UnitCollection", "id 2502",
                  "abilityValue", "must not be negative"},
        FaultCase{"KeyRowAboveTheMost", "Data/SO/DataCollection/RewardsCollection",
                  [](Json& d) { RewardById(d, 800)["maxRewardCount"] = 3; }, "RewardsCollection", "id 800",
                  "maxRewardCount", "at most 2 entries"},
        FaultCase{"LaterKeyRowAboveTheMost", "Data/SO/DataCollection/RewardsCollection",
                  [](Json& d) {
                      // A copy by value, so the new id and limit do not alter row 820, and the
                      // push_back below cannot invalidate it.
                      Json extra = RewardById(d, 820);
                      extra["id"] = 821;
                      extra["maxRewardCount"] = 5;
                      // Appended last, which puts id 821 behind the row it was copied from. The
                      // case shows that the limit of 2 also holds for such a later row.
                      d["rewardCollection"].push_back(extra);
                  },
                  "RewardsCollection", "id 821", "maxRewardCount", "at most 2 entries"},
        FaultCase{"BrokenRowNamesField", "Data/SO/DataCollection/UnitCollection",
                  [](Json& d) { d["unitSourceData"][3]["health"] = "lots"; }, "UnitCollection", "", "",
                  "unitSourceData[3].health"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Two files of the same copy are damaged, and one call has to report both, so validation may not
// stop at the first fault or the first file.
TEST(GameDataValidator, ReportsEveryFaultAtOnce) {
    DataCopy copy;
    copy.Edit(kCollections + "WavesCollection", [](Json& d) { WaveById(d, 1012)["enemies"] = Json::array(); });
    copy.Edit(kCollections + "AltarStatsCollection", [](Json& d) { d["altarStatsSourceData"][2]["tierChances"].erase(7); });
    std::vector<Violation> found = ValidateGameData(copy.Root());
    EXPECT_TRUE(Names(found, "WavesCollection", "id 1012", "enemies", "at least one enemy"));
    EXPECT_TRUE(Names(found, "AltarStatsCollection", "level 3", "tierChances", "exactly 8"));
    std::string report = FormatViolationReport(found);
    // Pins the layout of a report line: the collection, the row in brackets, the field, a colon
    // and the message.
    EXPECT_NE(report.find("WavesCollection [id 1012] enemies: a wave needs at least one enemy"), std::string::npos) << report;
}

TEST(GameDataValidator, MissingFolderIsReportedNotThrown) {
    // The folder is named but not created. An exception would fail the test, so the missing files
    // have to come back as ordinary violations.
    std::vector<Violation> found = ValidateGameData(fs::temp_directory_path() / "no-such-data-root-for-validator");
    EXPECT_TRUE(Names(found, "UnitCollection", "", "", "data file not found"));
}

}  // namespace
