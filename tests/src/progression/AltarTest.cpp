/*
 * Drives AltarManager through first start, upgrade, pause, quit and restart, and compares its
 * answers with the saved record, the journal of events and the log. A test usually stores a
 * record, starts a manager with StartAltar, moves the clock with Advance and then calls OnUpdate
 * or OnAppResumed, because moving the clock does not finish an upgrade by itself. The wallet, bus
 * and journal belong to the fixture and serve several managers in turn, with ReopenStore between
 * two runs of the game. Two parameterized suites cover damaged upgrade times and a clock moved
 * between runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "tests/src/progression/SummonFixture.h"

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::RarityType;
using Code::Managers::AltarManager;
using Code::Managers::AltarSaveData;
using Code::Managers::CurrencyManager;
using Names = std::vector<std::string>;

namespace {

// The exact text of a first-run record. Tests compare it as a string, so renaming or reordering a
// saved field, or changing a default, fails them.
constexpr const char* FirstRunAltar =
    R"({"altarLevel":1,"isUpgrading":false,"upgradeEndUtcTicks":0,"upgradeStartUtcTicks":0,)"
    R"("upgradeTotalSeconds":0,"isAutoSummoning":[false,false,false,false,false,false,false,false]})";

class AltarTest : public summontest::SummonTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the lines below use the bus, settings and
        // journal of the base fixture.
        SummonTest::SetUp();
        wallet.SetDependencies(bus.get(), &settings, nullptr);
        wallet.Init();
        // Drops whatever the wallet's start-up recorded, so tests can compare the whole journal
        // with what the altar alone caused.
        journal->entries.clear();
    }
    // Starts a manager the way the game would: dependencies first, then Init, which loads the
    // record, repairs it and may already finish an upgrade. A record therefore has to be stored
    // before this call. The manager keeps working with the fixture's wallet and must not outlive
    // it.
    std::unique_ptr<AltarManager> StartAltar() {
        auto altar = std::make_unique<AltarManager>();
        altar->SetDependencies(bus.get(), &settings, &wallet, nullptr);
        altar->Init();
        return altar;
    }
    void StoreRecord(const AltarSaveData& record) { Store().SetString(AltarManager::AltarSaveKey, engine::WriteJson(record)); }
    // Needs a readable record under the key, since the result is dereferenced without a check.
    AltarSaveData StoredRecord() { return *engine::ReadJson<AltarSaveData>(Stored(AltarManager::AltarSaveKey)); }
    static AltarSaveData AtLevel(int32_t level) {
        AltarSaveData record;
        record.altarLevel = level;
        return record;
    }
    // A record upgrading from level 1 that ends `secondsLeft` from now.
    static AltarSaveData Upgrading(int64_t secondsLeft, int32_t total = 30) {
        AltarSaveData record;
        record.isUpgrading = true;
        record.upgradeTotalSeconds = total;
        record.upgradeEndUtcTicks = NowTicks() + Seconds(secondsLeft);
        // The start is worked back from the end. With 25 seconds left of 30 it lies 5 seconds ago;
        // with more seconds left than the total, as in Upgrading(100), it lies 70 seconds in the
        // future, and the load has to repair it.
        record.upgradeStartUtcTicks = record.upgradeEndUtcTicks - Seconds(total);
        return record;
    }

    CurrencyManager wallet;
};

}  // namespace

TEST_F(AltarTest, FirstRunRecordIsWrittenAtPauseAndReadBackUnchanged) {
    auto altar = StartAltar();
    // Starting writes nothing; the record first reaches the store when the game is paused.
    EXPECT_FALSE(Store().HasKey(AltarManager::AltarSaveKey));
    EXPECT_EQ(altar->CurrentLevel(), 1);
    EXPECT_FALSE(altar->IsUpgrading());
    EXPECT_EQ(altar->GetUnlockedRarities(), (std::vector<RarityType>{RarityType::Common, RarityType::Uncommon}));
    altar->OnAppPaused();
    EXPECT_EQ(Stored(AltarManager::AltarSaveKey), FirstRunAltar);

    ReopenStore();
    auto again = StartAltar();
    // Quitting without a change must write back the same text, so loading and saving are exact
    // opposites for this record.
    again->OnDestroy();
    EXPECT_EQ(Stored(AltarManager::AltarSaveKey), FirstRunAltar);
    EXPECT_TRUE(journal->entries.empty());
}

TEST_F(AltarTest, UnreadableRecordGivesLevelOneWithEveryAutoSummonChoiceOn) {
    // Valid JSON whose level has the wrong type, so the record as a whole cannot be read. The
    // fallback differs from a first run, where every auto-summon choice is off.
    Store().SetString(AltarManager::AltarSaveKey, R"({"altarLevel":"two"})");
    auto altar = StartAltar();
    EXPECT_EQ(altar->CurrentLevel(), 1);
    EXPECT_FALSE(altar->IsUpgrading());
    for (bool on : altar->GetAutoSummoningRarities()) EXPECT_TRUE(on);
    // Nothing is written at load; the old text is kept aside.
    EXPECT_EQ(Stored(AltarManager::AltarSaveKey), R"({"altarLevel":"two"})");
    EXPECT_EQ(Stored("AltarSaveData.unreadable"), R"({"altarLevel":"two"})");
    // An explicit save replaces the unreadable text with a sound record at level 1.
    altar->Save();
    EXPECT_EQ(StoredRecord().altarLevel, 1);
}

TEST_F(AltarTest, UpgradeLastsTheLeftLevelsDurationAndEndsOnAFrame) {
    auto altar = StartAltar();
    // The start can be compared exactly because the test clock stands still between calls to
    // Advance.
    const int64_t started = NowTicks();
    altar->UpgradePlatform();
    EXPECT_EQ(journal->entries, (Names{"StartedAnalytic 2 0", "UpgradeStarted"}));
    // UpgradePlatform has saved the record by the time it returns, so a quit right afterwards
    // loses nothing.
    AltarSaveData record = StoredRecord();
    EXPECT_TRUE(record.isUpgrading);
    EXPECT_EQ(record.upgradeTotalSeconds, 30);
    EXPECT_EQ(record.upgradeStartUtcTicks, started);
    EXPECT_EQ(record.upgradeEndUtcTicks, started + Seconds(30));
    EXPECT_EQ(altar->GetUpgradeRemainingSeconds(), 30);
    EXPECT_FLOAT_EQ(altar->GetUpgradeProgress(), 0.f);

    Advance(15);
    EXPECT_FLOAT_EQ(altar->GetUpgradeProgress(), 0.5f);
    // After 29.5 of 30 seconds, half a second is left. It is rounded up to 1, so the display does
    // not say Done while the upgrade is still running.
    Advance(14.5);
    altar->OnUpdate();
    EXPECT_TRUE(altar->IsUpgrading());
    EXPECT_EQ(altar->GetUpgradeRemainingSeconds(), 1);
    EXPECT_EQ(altar->GetUpgradeRemainingDisplay(), "1s");

    // Exactly 30 seconds have now passed: reaching the end counts as finished, it need not be
    // exceeded.
    Advance(0.5);
    altar->OnUpdate();
    EXPECT_EQ(altar->CurrentLevel(), 2);
    EXPECT_EQ(journal->entries,
              (Names{"StartedAnalytic 2 0", "UpgradeStarted", "FinishedAnalytic 2 0", "UpgradeCompleted"}));
    record = StoredRecord();
    // Completion clears the flag and the end, while the start and the total keep the values of the
    // finished upgrade.
    EXPECT_FALSE(record.isUpgrading);
    EXPECT_EQ(record.upgradeEndUtcTicks, 0);
    EXPECT_EQ(record.upgradeStartUtcTicks, started);
    EXPECT_EQ(record.upgradeTotalSeconds, 30);
    // Rare has weight 0 at level 1 and 5 at level 2: it becomes available and auto-summoned.
    EXPECT_TRUE(altar->IsRaritySuitable(RarityType::Rare));
    EXPECT_EQ(altar->GetUnlockedRarities(),
              (std::vector<RarityType>{RarityType::Common, RarityType::Uncommon, RarityType::Rare}));
    EXPECT_EQ(altar->GetUpgradeRemainingDisplay(), "Done");
}

TEST_F(AltarTest, ResumeAfterTheClockMovedFinishesTheUpgrade) {
    auto altar = StartAltar();
    altar->UpgradePlatform();
    altar->OnAppPaused();
    Advance(31);
    // The time is over, but nothing has looked at the clock yet. Resuming does that check without
    // waiting for a frame.
    EXPECT_TRUE(altar->IsUpgrading());
    altar->OnAppResumed();
    EXPECT_FALSE(altar->IsUpgrading());
    EXPECT_EQ(altar->CurrentLevel(), 2);
}

// Three runs of one upgrade, with time passing while the game is closed. The second run sees 30 -
// 10 = 20 seconds left; the third starts long after the end.
TEST_F(AltarTest, RestartAfterTheEndFinishesTheUpgradeDuringStartUp) {
    {
        auto altar = StartAltar();
        altar->UpgradePlatform();
        altar->OnDestroy();
    }
    ReopenStore();
    Advance(10);
    {
        auto altar = StartAltar();
        EXPECT_TRUE(altar->IsUpgrading());
        EXPECT_EQ(altar->GetUpgradeRemainingSeconds(), 20);
        altar->OnDestroy();
    }
    ReopenStore();
    Advance(3600);
    // Cleared before the start, so the entries compared below come from start-up. The events are
    // sent inside Init, before any frame.
    journal->entries.clear();
    auto altar = StartAltar();
    EXPECT_EQ(altar->CurrentLevel(), 2);
    EXPECT_EQ(journal->entries, (Names{"FinishedAnalytic 2 0", "UpgradeCompleted"}));
    const AltarSaveData record = StoredRecord();
    EXPECT_FALSE(record.isUpgrading);
    EXPECT_EQ(record.upgradeEndUtcTicks, 0);
    EXPECT_EQ(record.altarLevel, 2);
}

// A running upgrade as a moved clock or a damaged file leaves it, from level 1 (30 s a level):
// the start and end stored relative to now, and what the load must make of them.
struct DamagedUpgradeCase {
    // Also the last part of the test's name, so it has to consist of letters, digits or
    // underscores.
    const char* name;
    int64_t startFromNow;  // seconds from now, or ticks as stored with absoluteTicks
    int64_t endFromNow;
    int32_t totalSeconds;
    bool absoluteTicks;        // the two numbers are ticks as stored, not seconds from now
    int32_t secondsLeft;       // after the load; 0: finished during start-up
    const char* logged;        // a part of the one repair line, or "" for none
};

constexpr int64_t kDay = 24 * 3600;
// A marker, not an offset: it is tested for before any conversion, since turning so large a number
// of seconds into ticks would overflow.
constexpr int64_t kNoStart = INT64_MIN;  // the start stored as 0

// GoogleTest finds this function through the argument's type and prints the case by name instead
// of dumping its bytes.
void PrintTo(const DamagedUpgradeCase& c, std::ostream* os) { *os << c.name; }

class DamagedUpgrade : public AltarTest, public ::testing::WithParamInterface<DamagedUpgradeCase> {};

// Stores the damaged record, starts a manager and checks the repair in the answers and in the
// store. It then lets the repaired wait run out to show that it ends on time and raises the level
// once.
TEST_P(DamagedUpgrade, LoadsToASoundWaitThatFinishesOnTimeAndIsSavedRepaired) {
    const DamagedUpgradeCase& c = GetParam();
    AltarSaveData record;
    record.isUpgrading = true;
    record.upgradeTotalSeconds = c.totalSeconds;
    if (c.absoluteTicks) {
        record.upgradeStartUtcTicks = c.startFromNow;
        record.upgradeEndUtcTicks = c.endFromNow;
    } else {
        record.upgradeStartUtcTicks = c.startFromNow == kNoStart ? 0 : NowTicks() + Seconds(c.startFromNow);
        // The largest value is stored as it is, because adding an offset to the present time could
        // not produce it without overflow.
        record.upgradeEndUtcTicks = c.endFromNow == INT64_MAX ? INT64_MAX : NowTicks() + Seconds(c.endFromNow);
    }
    StoreRecord(record);
    auto altar = StartAltar();
    // An empty text skips the check; it does not demand that the log stay silent.
    if (*c.logged) { EXPECT_TRUE(LoggedContaining(c.logged)) << c.logged; }

    // An end that has already passed finishes the upgrade during start-up, so no wait is left to
    // examine.
    if (c.secondsLeft == 0) {
        EXPECT_FALSE(altar->IsUpgrading());
        EXPECT_EQ(altar->CurrentLevel(), 2);
        EXPECT_EQ(StoredRecord().altarLevel, 2);
        return;
    }
    EXPECT_EQ(altar->GetUpgradeRemainingSeconds(), c.secondsLeft);
    EXPECT_LE(altar->GetUpgradeProgress(), 1.f);
    EXPECT_GE(altar->GetUpgradeProgress(), 0.f);
    // Read straight after the start, without a pause or quit in between: the load itself has to
    // save the repaired times.
    const AltarSaveData saved = StoredRecord();
    EXPECT_EQ(saved.upgradeTotalSeconds, 30);
    EXPECT_LE(saved.upgradeStartUtcTicks, NowTicks());
    EXPECT_EQ(saved.upgradeEndUtcTicks, NowTicks() + Seconds(c.secondsLeft));
    // Whatever was stored, the repaired span may not exceed the 30 seconds that level 1 takes.
    EXPECT_LE(saved.upgradeEndUtcTicks - saved.upgradeStartUtcTicks, Seconds(30));

    // One second before the end the upgrade must still be running, and at the end it must finish,
    // so a wait cut short fails as well as one too long.
    Advance(c.secondsLeft - 1);
    altar->OnUpdate();
    EXPECT_TRUE(altar->IsUpgrading());
    Advance(1);
    altar->OnUpdate();
    EXPECT_FALSE(altar->IsUpgrading());
    EXPECT_EQ(altar->CurrentLevel(), 2);
}

// The repair trusts a start in the past and limits the end to start + 30: started 10 seconds ago
// with an end a year on leaves 20. A start in the future gives a full 30 from now. A total of 999
// that agrees with its own end is still measured against the level's 30 and also leaves 20.
INSTANTIATE_TEST_SUITE_P(
    Altar, DamagedUpgrade,
    ::testing::Values(
        DamagedUpgradeCase{"StartADayInTheFuture", kDay, kDay + 30, 30, false, 30, "started in the future"},
        DamagedUpgradeCase{"EndAtTheLargestValue", -10, INT64_MAX, 30, false, 20, "ended later than"},
        DamagedUpgradeCase{"EndAYearOnWithAnOldStart", -10, 365 * kDay, 30, false, 20, "ended later than"},
        DamagedUpgradeCase{"EndBeforeStart", -5, -10, 30, false, 0, ""},
        DamagedUpgradeCase{"ZeroTicks", 0, 0, 30, true, 0, ""},
        DamagedUpgradeCase{"NegativeTicks", -5, -1, 30, true, 0, ""},
        DamagedUpgradeCase{"NoTotalSeconds", -10, 20, 0, false, 20, "lasted 0s where level 1 takes 30s"},
        DamagedUpgradeCase{"TotalLongerThanTheRow", -10, 989, 999, false, 20, "lasted 999s where level 1 takes 30s"},
        DamagedUpgradeCase{"NoStartEndSet", kNoStart, 100, 30, false, 30, "started in the future"}),
    [](const ::testing::TestParamInfo<DamagedUpgradeCase>& info) { return std::string(info.param.name); });

// The same upgrade across a quit and a start with the clock moved back or on by a day or a year:
// never more than its length left, never a negative wait, finished and paid for once.
struct MovedClockCase {
    const char* name;
    // Negative moves the clock back, positive moves it on; the test takes its expected outcome
    // from the sign.
    int64_t moveSeconds;
};

void PrintTo(const MovedClockCase& c, std::ostream* os) { *os << c.name; }

class MovedClockUpgrade : public AltarTest, public ::testing::WithParamInterface<MovedClockCase> {};

TEST_P(MovedClockUpgrade, NeverWaitsLongerAndFinishesOnce) {
    {
        auto altar = StartAltar();
        altar->UpgradePlatform();
        Advance(10);
        altar->OnDestroy();
    }
    ReopenStore();
    // The clock is moved while no manager exists. Moved back a day, the saved start lies in the
    // future; moved on a day, the saved end lies in the past.
    Advance(GetParam().moveSeconds);
    journal->entries.clear();
    auto altar = StartAltar();
    if (GetParam().moveSeconds > 0) {
        EXPECT_EQ(altar->CurrentLevel(), 2);
        EXPECT_FALSE(altar->IsUpgrading());
    } else {
        EXPECT_TRUE(altar->IsUpgrading());
        // Ten seconds were used before the quit, but the exact rest is left open: it must be above
        // 0 and at most the full length.
        EXPECT_GT(altar->GetUpgradeRemainingSeconds(), 0);
        EXPECT_LE(altar->GetUpgradeRemainingSeconds(), 30);
        // 30 seconds cover the longest wait allowed above, so the upgrade has to be finished by
        // then.
        Advance(30);
        altar->OnUpdate();
        EXPECT_EQ(altar->CurrentLevel(), 2);
    }
    // Back to the real time and on: nothing more happens.
    Advance(-GetParam().moveSeconds);
    // For the cases moved forward this is a step back to before the upgrade's end. The finished
    // level must neither be taken back nor reached a second time.
    altar->OnAppResumed();
    altar->OnUpdate();
    // Further than the largest move in the list, so a wait left over from a wrong clock would also
    // end here and be counted below.
    Advance(400 * kDay);
    altar->OnUpdate();
    EXPECT_EQ(altar->CurrentLevel(), 2);
    // The journal was cleared after the first run, so this counts completions at the second start
    // and later.
    EXPECT_EQ(std::count(journal->entries.begin(), journal->entries.end(), "UpgradeCompleted"), 1);
}

INSTANTIATE_TEST_SUITE_P(Altar, MovedClockUpgrade,
                         ::testing::Values(MovedClockCase{"BackADay", -kDay}, MovedClockCase{"BackAYear", -365 * kDay},
                                           MovedClockCase{"OnADay", kDay}, MovedClockCase{"OnAYear", 365 * kDay}),
                         [](const ::testing::TestParamInfo<MovedClockCase>& info) {
                             return std::string(info.param.name);
                         });

struct WouldStartCase {
    const char* name;
    AltarSaveData record;
    bool starts;
};

// Compares the answer of CanStartUpgrade with what UpgradePlatform then does. A start shows as new
// journal entries and a refusal as none, so the two cannot drift apart unnoticed.
TEST_F(AltarTest, WouldStartQueryMatchesWhatUpgradePlatformDoes) {
    const WouldStartCase cases[] = {
        {"idle below the top", AtLevel(1), true},
        {"idle one below the top", AtLevel(3), true},
        {"already upgrading", Upgrading(100), false},
        {"at the top level", AtLevel(4), false},
        {"above the top level", AtLevel(9), false},
    };
    for (const WouldStartCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRecord(c.record);
        auto altar = StartAltar();
        journal->entries.clear();
        // Remembered because a refused call must leave a running upgrade running: the third case
        // starts nothing but is still upgrading afterwards.
        const bool wasUpgrading = altar->IsUpgrading();
        EXPECT_EQ(altar->CanStartUpgrade(), c.starts);
        altar->UpgradePlatform();
        EXPECT_EQ(!journal->entries.empty(), c.starts);
        EXPECT_EQ(altar->IsUpgrading(), c.starts || wasUpgrading);
    }
}

// The price at level 1 is 300 coins, so 299 is too little and 300 is enough. The answer stays true
// while an upgrade is running; whether one can start is the business of CanStartUpgrade.
TEST_F(AltarTest, UpgradeableLooksOnlyAtTheNextPriceInCoins) {
    auto altar = StartAltar();
    wallet.AddCurrency(299, CurrencyType::Coins);
    EXPECT_FALSE(altar->IsUpgradeable());
    wallet.AddCurrency(1, CurrencyType::Coins);
    EXPECT_TRUE(altar->IsUpgradeable());
    altar->UpgradePlatform();
    // Starting charges nothing.
    EXPECT_EQ(wallet.GetCurrencyCount(CurrencyType::Coins), 300);
    EXPECT_TRUE(altar->IsUpgradeable());
}

TEST_F(AltarTest, LevelRowsAndLooks) {
    StoreRecord(AtLevel(4));
    auto altar = StartAltar();
    EXPECT_EQ(altar->GetMaxAltarLevel(), 4);
    EXPECT_TRUE(altar->IsMaxLevel());
    // At the top level there is no next row, and the top row itself is returned rather than null.
    EXPECT_EQ(altar->GetNextData()->id, 4);
    // An unknown level falls back to the first row.
    EXPECT_EQ(altar->GetAltarData(99)->id, 1);
    EXPECT_EQ(altar->GetCurrentAltarVisualData()->name, "altar_2");
    // Progress reads as full at the top level, though no upgrade is running.
    EXPECT_FLOAT_EQ(altar->GetUpgradeProgress(), 1.f);
    EXPECT_EQ(altar->GetAltarIcon(RarityType::Common), "icon_altar_1");
    // A rarity without an icon gives an empty optional, not an empty string.
    EXPECT_EQ(altar->GetAltarIcon(RarityType::Uncommon), std::nullopt);
    EXPECT_TRUE(Logged("AltarManager: Altar visual altar_1 added."));
    EXPECT_TRUE(Logged("AltarManager: Altar visual altar_2 added."));
}

// Level 2 offers the first three rarities and level 3 offers Epic alone. Completing has to switch
// off the choices that closed and switch on the one that opened, and save the result.
TEST_F(AltarTest, CompletingSwitchesRaritiesThatOpenOrClose) {
    AltarSaveData record = AtLevel(2);
    record.isAutoSummoning = {true, true, true, false, false, false, false, false};
    StoreRecord(record);
    auto altar = StartAltar();
    // Called directly on an idle altar: the level rises without an upgrade having been started.
    altar->CompleteUpgrade();
    EXPECT_EQ(altar->CurrentLevel(), 3);
    EXPECT_EQ(altar->GetUnlockedRarities(), (std::vector<RarityType>{RarityType::Epic}));
    const std::array<bool, 8> expected{false, false, false, true, false, false, false, false};
    EXPECT_EQ(altar->GetAutoSummoningRarities(), expected);
    EXPECT_EQ(StoredRecord().isAutoSummoning, expected);
}

TEST_F(AltarTest, RemainingTimeTexts) {
    // The smaller units drop out as the time grows: 3725 seconds are 1h 2m 5s and show as 1h 2m.
    // Seconds after minutes are padded to two digits, and 90000 seconds keep their zero minutes
    // after 1d 1h.
    const std::pair<int64_t, const char*> cases[] = {
        {3725, "1h 2m"}, {65, "1m 05s"}, {59, "59s"}, {90000, "1d 1h 0m"}, {3600, "1h 0m"}, {60, "1m 00s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(AltarManager::FormatUpgradeRemaining(seconds), text);
    EXPECT_EQ(AltarManager::FormatUpgradeRemaining(0), "Done");
    StoreRecord(Upgrading(25));
    // The manager is a temporary that lives to the end of this statement, so the next stored
    // record is read by a new one.
    EXPECT_EQ(StartAltar()->GetUpgradeRemainingDisplay(), "25s");
    StoreRecord(AtLevel(1));
    EXPECT_EQ(StartAltar()->GetUpgradeRemainingDisplay(), "Done");
}

TEST_F(AltarTest, AutoSummonChoicesChangeWithoutSavingAndIgnoreOtherValues) {
    auto altar = StartAltar();
    altar->AddAutoSummonRarity(RarityType::Godly);
    altar->AddAutoSummonRarity(RarityType::None);
    // A number with no rarity behind it must be ignored like None. The flags are an array of
    // eight, so using it as an index would reach past the end.
    altar->AddAutoSummonRarity(static_cast<RarityType>(9));
    EXPECT_TRUE(altar->IsRaritySuitable(RarityType::Godly));
    EXPECT_FALSE(altar->IsRaritySuitable(RarityType::None));
    EXPECT_FALSE(Store().HasKey(AltarManager::AltarSaveKey));
    altar->RemoveAutoSummonRarity(RarityType::Godly);
    EXPECT_FALSE(altar->IsRaritySuitable(RarityType::Godly));
}

// An upgrade's end lies exactly its length after its start, also with the clock running between
// the readings, so that the check at the next start finds nothing to repair.
TEST_F(AltarTest, AnUpgradeEndsExactlyItsLengthAfterItsStartAndTheNextStartFindsNothingToRepair) {
    engine::Clock::SetOffset(engine::TimeSpan());  // the real, running clock
    // A single run could pass by luck when both clock readings fall on the same tick, so the
    // upgrade is started many times.
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE(run);
        // The previous round left an upgrade running, and storing an idle record lets the next one
        // start.
        StoreRecord(AtLevel(1));
        auto altar = StartAltar();
        altar->UpgradePlatform();
        const AltarSaveData saved = StoredRecord();
        ASSERT_EQ(saved.upgradeEndUtcTicks - saved.upgradeStartUtcTicks, Seconds(30));
    }
    ReopenStore();
    auto altar = StartAltar();
    EXPECT_TRUE(altar->IsUpgrading());
    EXPECT_FALSE(LoggedContaining("ended later than"));
}

// A record from a build that read the clock twice: its end a tick or so past start plus length.
TEST_F(AltarTest, AnEndATickPastItsLengthIsBroughtBackWithoutAWarning) {
    // The tolerance ends just below one second: 1 tick, 9999 ticks and one tick short of a second
    // are all trimmed silently to start + 30, with 20 seconds left.
    for (int64_t over : {int64_t{1}, int64_t{9999}, Seconds(1) - 1}) {
        SCOPED_TRACE(over);
        AltarSaveData record = Upgrading(20);
        record.upgradeEndUtcTicks += over;
        StoreRecord(record);
        auto altar = StartAltar();
        EXPECT_FALSE(LoggedContaining("ended later than"));
        const AltarSaveData saved = StoredRecord();
        EXPECT_EQ(saved.upgradeEndUtcTicks - saved.upgradeStartUtcTicks, Seconds(30));
        EXPECT_EQ(altar->GetUpgradeRemainingSeconds(), 20);
    }
    // A full second past is no clock reading: it is repaired and told.
    AltarSaveData record = Upgrading(20);
    // The first value outside the tolerance, which shows that the limit itself already counts as
    // damage.
    record.upgradeEndUtcTicks += Seconds(1);
    StoreRecord(record);
    auto altar = StartAltar();
    EXPECT_TRUE(LoggedContaining("ended later than its 30s allow"));
}

// A saved level outside the table's levels 1 to 4: the altar stands at the nearest level the table
// has, the rest of the record is kept, and the level written back is that one.
TEST_F(AltarTest, ALevelOutsideTheTableIsBroughtToTheNearestLevelAndWrittenBack) {
    struct Case {
        // Kept as JSON text, because several of these numbers fit no int32_t and could not be
        // stored through AltarSaveData.
        const char* stored;
        int32_t level;
        const char* logged;  // as the log writes the stored number; empty for no line
    };
    // The level has to be limited before it is narrowed to 32 bits. Cut down first, 2147483648
    // would turn negative and 18446744073709551615 would become -1, and both would end at level 1
    // instead of 4. The log writes 1e30 in its own form, 1e+30.
    const Case cases[] = {
        {"9223372036854775807", 4, "9223372036854775807"}, {"18446744073709551615", 4, "18446744073709551615"},
        {"2147483648", 4, "2147483648"}, {"1000000", 4, "1000000"}, {"1e30", 4, "1e+30"}, {"5", 4, "5"},
        {"0", 1, "0"}, {"-5", 1, "-5"}, {"-9223372036854775808", 1, "-9223372036854775808"}, {"3", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store().SetString(AltarManager::AltarSaveKey,
                          std::string(R"({"altarLevel":)") + c.stored +
                              R"(,"isUpgrading":false,"upgradeEndUtcTicks":0,"upgradeStartUtcTicks":0,)"
                              R"("upgradeTotalSeconds":0,"isAutoSummoning":[true,false,true,false,false,false,false,false]})");
        auto altar = StartAltar();
        EXPECT_EQ(altar->CurrentLevel(), c.level);
        // The corrected level must have a row in the table, or later lookups would have nothing to
        // work with.
        ASSERT_NE(altar->GetCurrentData(), nullptr);
        // Rare is the third flag, stored as true between two false ones, so a record reset to
        // either set of defaults is not what makes this pass by level alone.
        EXPECT_TRUE(altar->IsRaritySuitable(RarityType::Rare)) << "the rest of the record is kept";
        // An odd level is not an unreadable record: it is corrected in place and no copy is put
        // aside.
        EXPECT_FALSE(Store().HasKey(std::string(AltarManager::AltarSaveKey) + ".unreadable"));
        altar->OnDestroy();
        EXPECT_EQ(StoredRecord().altarLevel, c.level);
        // Level 3 lies inside the table, so that case has no line to look for.
        if (*c.logged) {
            EXPECT_TRUE(LoggedContaining(std::string("the saved altar level ") + c.logged + " lies outside the levels 1 to 4"));
        }
    }
}
