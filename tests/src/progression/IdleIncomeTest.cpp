// Idle income on a controlled wall clock: time away and time played are each paid once (also
// across a quit and a start), a clock set back pays nothing, days away pay no more than the cap,
// the collected time reads as the window shows it, and a claim pays the pending stock once.

#include <memory>
#include <string>

#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/IdleRewardManager.h"
#include "src/progression/SavedRecord.h"
#include "src/progression/SettingsManager.h"
#include "tests/src/progression/StoreFixture.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::Managers::IdleRewardManager;
using Code::Managers::IdleRewardSaveData;

class ClaimCount : public Code::Core::IBaseEventReceiver {
public:
    int claims = 0;
    void OnEvent(Code::Core::IEvent& event) override { claims += event.Is<Code::Events::OnIdleRewardClaim>(); }
};

// 60 coins, 30 souls, 2 talent tokens and 4 hero cards an hour, a cap of 4 hours, chapter 1,
// talents and heroes locked (no unlock gates).
class IdleIncomeTest : public progressiontest::StoreFixture {
protected:
    static constexpr const char* FixtureRoot = SOULMARCH_TESTS_DIR "/src/progression/fixtures/idle";
    static constexpr int32_t Cap = 14400;

    void SetUp() override {
        OpenFixture("soulmarch_idle_", FixtureRoot);
        engine::Clock::SetFixedUtc(engine::DateTime::FromParts(2026, 5, 2, 8, 0, 0));
        bus = std::make_unique<Code::Core::EventBus>();
        bus->Register<Code::Events::OnIdleRewardClaim>(&claims, 0);
        settings.Init();
        wallet.SetDependencies(bus.get(), &settings, nullptr);
        wallet.Init();
    }
    void TearDown() override {
        idle.reset();
        bus.reset();
        CloseFixture();
    }

    // A start of the game: the manager is made and initialised on the store as it stands.
    IdleRewardManager& StartIdle() {
        idle = std::make_unique<IdleRewardManager>();
        idle->SetDependencies(bus.get(), &settings, &wallet, nullptr, nullptr);
        idle->Init();
        return *idle;
    }
    // The quit of the game: the manager's quit hook, then it is gone.
    void QuitIdle() {
        idle->OnDestroy();
        idle.reset();
    }
    void StoreRecord(const IdleRewardSaveData& record) { Code::Managers::SavedRecord::Write(IdleRewardManager::SaveKey, record, true); }
    static int64_t NowTicks() { return engine::Clock::UtcNow().Ticks(); }

    std::unique_ptr<Code::Core::EventBus> bus;
    ClaimCount claims;
    Code::Managers::SettingsManager settings;
    Code::Managers::CurrencyManager wallet;
    std::unique_ptr<IdleRewardManager> idle;
};

TEST_F(IdleIncomeTest, TimeAwayTurnsIntoWholeUnitsWithTheRestCarriedAndAPauseAddsToIt) {
    StartIdle();
    QuitIdle();
    Advance(95);
    auto& manager = StartIdle();
    const auto& save = *manager.SaveData();
    EXPECT_EQ(save.pendingCoins, 1);
    EXPECT_NEAR(save.coinCarrySeconds, 35.0, 1e-6);
    EXPECT_EQ(save.pendingSouls, 0);
    EXPECT_NEAR(save.soulCarrySeconds, 95.0, 1e-6);
    EXPECT_EQ(save.talentCarrySeconds, 0.0) << "a locked kind gains no carry";
    EXPECT_EQ(save.cardCarrySeconds, 0.0);
    EXPECT_EQ(manager.ClaimableCoins(), 1);

    manager.OnAppPaused();
    Advance(25);
    manager.OnAppResumed();
    EXPECT_EQ(manager.SaveData()->pendingCoins, 2);
    EXPECT_EQ(manager.SaveData()->pendingSouls, 1);
    EXPECT_NEAR(manager.SaveData()->coinCarrySeconds, 0.0, 1e-6);
    EXPECT_NEAR(manager.SaveData()->soulCarrySeconds, 0.0, 1e-6);
    EXPECT_EQ(manager.SaveData()->lastTickUtcTicks, NowTicks());
}

// The time played up to a quit was counted by the frames; the next start counts only the time
// since the quit.
TEST_F(IdleIncomeTest, AQuitStampsSoThePlayedTimeIsNotPaidAgainAtTheNextStart) {
    auto& manager = StartIdle();
    Advance(600);
    manager.Accrue(600.f);  // ten minutes of frames
    QuitIdle();
    Advance(120);
    auto& next = StartIdle();
    EXPECT_NEAR(next.ElapsedSeconds(), 720.0, 1e-3);
    EXPECT_EQ(next.ClaimableCoins(), 12);
    EXPECT_EQ(next.ClaimableSouls(), 6);
}

TEST_F(IdleIncomeTest, AClockSetBackPaysNothingAndMovesTheStamp) {
    auto& manager = StartIdle();
    manager.Accrue(100.f);
    manager.OnAppPaused();
    Advance(-3600);
    manager.OnAppResumed();
    EXPECT_NEAR(manager.ElapsedSeconds(), 100.0, 1e-3);
    EXPECT_EQ(manager.SaveData()->lastTickUtcTicks, NowTicks());
    EXPECT_EQ(manager.SaveData()->pendingCoins, 1);

    // A start behind the stored stamp pays nothing either.
    QuitIdle();
    Advance(-7200);
    auto& next = StartIdle();
    EXPECT_NEAR(next.ElapsedSeconds(), 100.0, 1e-3);
    EXPECT_EQ(next.SaveData()->lastTickUtcTicks, NowTicks());
}

TEST_F(IdleIncomeTest, DaysAwayPayOnlyUpToTheCapAndFramesStopThere) {
    auto& manager = StartIdle();
    manager.Accrue(10.f);
    QuitIdle();
    Advance(3 * 86400.0);
    auto& next = StartIdle();
    EXPECT_DOUBLE_EQ(next.ElapsedSeconds(), Cap);
    EXPECT_TRUE(next.IsCapped());
    // Units only from the seconds that fit under the cap: the 10 s before and 14390 s away.
    EXPECT_EQ(next.ClaimableCoins(), 240);
    EXPECT_EQ(next.ClaimableSouls(), 120);
    EXPECT_EQ(next.GetPassedTimeDisplay(), "4h (MAX)");
    next.Accrue(60.f);
    EXPECT_EQ(next.ClaimableCoins(), 240);
    EXPECT_DOUBLE_EQ(next.ElapsedSeconds(), Cap);
}

// The clock moved back or on by a day or a year across a quit and a start, then right again:
// never a negative time, never more than the cap, and nothing paid twice.
struct MovedIdleClock {
    const char* name;
    double moveSeconds;
};

void PrintTo(const MovedIdleClock& c, std::ostream* os) { *os << c.name; }

class IdleIncomeMovedClock : public IdleIncomeTest, public ::testing::WithParamInterface<MovedIdleClock> {};

TEST_P(IdleIncomeMovedClock, NeverPaysMoreThanTheCapOrTwice) {
    const double move = GetParam().moveSeconds;
    StartIdle().Accrue(10.f);
    QuitIdle();
    Advance(move);
    auto& moved = StartIdle();
    const double after = moved.ElapsedSeconds();
    EXPECT_GE(after, 10.0);
    EXPECT_LE(after, Cap);
    EXPECT_EQ(after > 10.0 + 1e-6, move > 0);
    if (move < 0) { EXPECT_TRUE(LoggedContaining("the last stamp lay in the future")); }
    EXPECT_LE(moved.SaveData()->lastTickUtcTicks, NowTicks());
    QuitIdle();

    // Right again: a clock set back lost nothing and a clock set on pays no more.
    Advance(-move);
    auto& right = StartIdle();
    EXPECT_LE(right.ElapsedSeconds(), Cap);
    if (move > 0) { EXPECT_DOUBLE_EQ(right.ElapsedSeconds(), after); }
    QuitIdle();
}

INSTANTIATE_TEST_SUITE_P(Idle, IdleIncomeMovedClock,
                         ::testing::Values(MovedIdleClock{"BackADay", -86400.0}, MovedIdleClock{"BackAYear", -365 * 86400.0},
                                           MovedIdleClock{"OnADay", 86400.0}, MovedIdleClock{"OnAYear", 365 * 86400.0}),
                         [](const ::testing::TestParamInfo<MovedIdleClock>& info) {
                             return std::string(info.param.name);
                         });

struct TimeTextCase {
    const char* name;
    double seconds;
    const char* text;
};

// Names the row in test listings.
void PrintTo(const TimeTextCase& c, std::ostream* out) { *out << c.name; }

class CollectedTimeText : public IdleIncomeTest, public ::testing::WithParamInterface<TimeTextCase> {};

TEST_P(CollectedTimeText, ReadsInHoursMinutesAndSeconds) {
    IdleRewardSaveData record;
    record.accumulatedSeconds = GetParam().seconds;
    record.lastTickUtcTicks = NowTicks();
    StoreRecord(record);
    EXPECT_EQ(StartIdle().GetPassedTimeDisplay(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Idle, CollectedTimeText,
                         ::testing::Values(TimeTextCase{"AllThreeParts", 3725, "1h 2m 5s"}, TimeTextCase{"WholeHour", 3600, "1h"},
                                           TimeTextCase{"HoursAndMinutes", 3900, "1h 5m"}, TimeTextCase{"Seconds", 59, "59s"},
                                           TimeTextCase{"SecondsDropTheirFraction", 45.9, "45s"},
                                           TimeTextCase{"Nothing", 0, "0s"}, TimeTextCase{"AtTheCap", 14400, "4h (MAX)"},
                                           TimeTextCase{"AboveTheCapIsTheCap", 14900, "4h (MAX)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleIncomeTest, AClaimPaysThePendingCoinsAndSoulsOnceAndStartsAgain) {
    auto& manager = StartIdle();
    manager.Accrue(3600.f);
    const int32_t coins = wallet.GetCurrencyCount(CurrencyType::Coins);
    const int32_t souls = wallet.GetCurrencyCount(CurrencyType::Souls);
    manager.ClaimRewards();
    EXPECT_EQ(wallet.GetCurrencyCount(CurrencyType::Coins), coins + 60);
    EXPECT_EQ(wallet.GetCurrencyCount(CurrencyType::Souls), souls + 30);
    EXPECT_EQ(claims.claims, 1);
    EXPECT_EQ(manager.ClaimableCoins(), 0);
    EXPECT_EQ(manager.ElapsedSeconds(), 0.0);
    EXPECT_EQ(manager.GetPassedTimeDisplay(), "0s");

    manager.ClaimRewards();
    EXPECT_EQ(wallet.GetCurrencyCount(CurrencyType::Coins), coins + 60) << "paid twice";
    EXPECT_EQ(claims.claims, 1);

    // The cleared stock is what a restart finds.
    QuitIdle();
    EXPECT_EQ(StartIdle().ClaimableCoins(), 0);
}

TEST_F(IdleIncomeTest, OnlyTalentTokensOrCardsPendingAllowNoClaim) {
    IdleRewardSaveData record;
    record.accumulatedSeconds = 900;
    record.pendingTalents = 5;
    record.pendingCards = 2;
    record.lastTickUtcTicks = NowTicks();
    StoreRecord(record);
    auto& manager = StartIdle();
    manager.ClaimRewards();
    EXPECT_EQ(claims.claims, 0);
    EXPECT_EQ(manager.ClaimableTalents(), 5);
    EXPECT_EQ(manager.ClaimableCards(), 2);
}

TEST_F(IdleIncomeTest, AnUnreadableRecordIsSetAsideAndCollectionStartsAfresh) {
    Store().SetString(IdleRewardManager::SaveKey, "{not json");
    auto& manager = StartIdle();
    EXPECT_EQ(manager.ElapsedSeconds(), 0.0);
    EXPECT_EQ(Stored(std::string(IdleRewardManager::SaveKey) + ".unreadable"), "{not json");
    EXPECT_EQ(manager.SaveData()->lastTickUtcTicks, NowTicks());
    EXPECT_EQ(manager.GetCoinRuleDisplay(), "60/Hour");
    EXPECT_EQ(manager.GetSoulRuleDisplay(), "30/Hour");
}

// Waiting units at the largest count stay there while time keeps earning: the count never wraps
// to a negative one, on screen or in the store.
TEST_F(IdleIncomeTest, WaitingUnitsAtTheLargestCountStopThereInsteadOfWrapping) {
    IdleRewardSaveData record;
    record.lastTickUtcTicks = NowTicks();
    record.pendingCoins = INT32_MAX;
    record.pendingSouls = INT32_MAX - 1;
    record.coinCarrySeconds = 59.0;
    StoreRecord(record);
    auto& manager = StartIdle();
    manager.Accrue(3600.f);
    EXPECT_EQ(manager.ClaimableCoins(), INT32_MAX);
    EXPECT_EQ(manager.ClaimableSouls(), INT32_MAX);
    QuitIdle();
    const auto saved = engine::ReadJson<IdleRewardSaveData>(Stored(IdleRewardManager::SaveKey));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->pendingCoins, INT32_MAX);
    EXPECT_EQ(saved->pendingSouls, INT32_MAX);

    // A carry far past any count still gives the largest count, not a wrapped one.
    record.pendingCoins = 0;
    record.coinCarrySeconds = 1e30;
    StoreRecord(record);
    EXPECT_EQ(StartIdle().ClaimableCoins(), 0);
    idle->Accrue(1.f);
    EXPECT_EQ(idle->ClaimableCoins(), INT32_MAX);
}

// Counts that no game wrote: past the 32-bit range or below 0. The record is set aside as an
// unreadable one is, and collection starts afresh.
TEST_F(IdleIncomeTest, AWaitingCountPastItsRangeOrBelowZeroSetsTheRecordAside) {
    const char* const counts[] = {
        R"("pendingCoins":2147483648)", R"("pendingSouls":9223372036854775807)", R"("pendingTalents":1e30)",
        R"("pendingCards":-1)", R"("pendingCoins":-2147483648)",
    };
    for (const char* count : counts) {
        SCOPED_TRACE(count);
        const std::string text = std::string(R"({"accumulatedSeconds":7200.0,"lastTickUtcTicks":1,)") + count + "}";
        Store().SetString(IdleRewardManager::SaveKey, text);
        auto& manager = StartIdle();
        EXPECT_EQ(Stored(std::string(IdleRewardManager::SaveKey) + ".unreadable"), text);
        EXPECT_EQ(manager.ElapsedSeconds(), 0.0);
        EXPECT_EQ(manager.ClaimableCoins(), 0);
        EXPECT_EQ(manager.ClaimableSouls(), 0);
        EXPECT_EQ(manager.ClaimableTalents(), 0);
        EXPECT_EQ(manager.ClaimableCards(), 0);
        EXPECT_EQ(Stored(IdleRewardManager::SaveKey).find('-'), std::string::npos) << Stored(IdleRewardManager::SaveKey);
        QuitIdle();
    }
}

}  // namespace
