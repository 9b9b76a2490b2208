// The dungeon lines on the shipped data: progress along each ladder, keys spent by wins and
// sweeps and refused without one, the key refill on the wall clock across restarts and under a
// clock set back or forward, the saved record and its remaining-time text.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "engine/platform/TimeSpan.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/events/StageEvents.h"
#include "src/data/enums/RewardType.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/RewardManager.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"
#include "tests/src/progression/StoreFixture.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::DungeonType;
using Code::Managers::DungeonManager;

// Clock arithmetic here is in whole seconds, while the saved refill time is in ticks.
constexpr int64_t kTicksPerSecond = engine::TimeSpan::TicksPerSecond;

// Counts the key refills the bus announces.
class ResetWatch : public Code::Core::IBaseEventReceiver {
public:
    // Counts since the latest start, as each boot replaces the watch with a new one.
    int resets = 0;
    void OnEvent(Code::Core::IEvent& event) override {
        if (event.Is<Code::Events::OnDungeonReset>()) ++resets;
    }
};

// The managers a dungeon line needs, wired and initialised in the game's order.
struct Game {
    // The managers point at each other in a ring, for example currency to heroes and heroes back
    // to currency, so all the pointers are set before the first Init runs. The addresses are valid
    // at this point because the members are constructed before the constructor body.
    explicit Game(Code::Core::EventBus& bus) {
        currency.SetDependencies(&bus, &settings, &heroes);
        unlock.SetDependencies(&stage);
        unit.SetDependencies(&unlock);
        reward.SetDependencies(&bus, &currency, &unit, &unlock);
        stage.SetDependencies(&bus, &reward);
        heroes.SetDependencies(&currency, &unit, &unlock);
        dungeons.SetDependencies(&bus, &settings, &reward);
        // Settings come first, ahead of the currency and dungeon managers that are given a pointer
        // to them. A refill that is due can already be announced during these calls.
        settings.Init();
        currency.Init();
        unlock.Init();
        unit.Init();
        reward.Init();
        stage.Init();
        dungeons.Init();
        heroes.Init();
    }
    Code::Managers::SettingsManager settings;
    Code::Managers::CurrencyManager currency;
    Code::Managers::UnlockManager unlock;
    Code::Managers::UnitManager unit;
    Code::Managers::RewardManager reward;
    Code::Managers::StageManager stage;
    Code::Managers::HeroManager heroes;
    DungeonManager dungeons;
};

// Runs on the shipped assets with a temporary store, a fixed clock and a seeded random source.
// Tests call Boot to start the game, and calling it again acts as a restart on the same store.
class DungeonLines : public progressiontest::StoreFixture {
protected:
    void SetUp() override {
        OpenFixture("soulmarch_dungeons_", SOULMARCH_ASSETS_DIR);
        // Set before any boot, so a first run stamps its record with exactly this time.
        engine::Clock::SetFixedUtc(Start());
        engine::Random::InitState(111);
    }
    void TearDown() override {
        // The managers hold a pointer to the bus, so they go before it.
        game.reset();
        bus.reset();
        CloseFixture();
    }
    static engine::DateTime Start() { return engine::DateTime::FromParts(2026, 5, 1, 8, 0, 0); }

    // A start of the game on the current store; the refill watch listens from the start.
    DungeonManager& Boot() {
        // Destroys the previous managers, so references taken from an earlier boot are dangling
        // afterwards. Tests go through game->dungeons or the new return value from then on.
        game.reset();
        bus = std::make_unique<Code::Core::EventBus>();
        watch = ResetWatch{};
        // Registered before the managers are made, otherwise a refill announced during their Init
        // would be missed.
        bus->Register<Code::Events::OnDungeonReset>(&watch, 0);
        game = std::make_unique<Game>(*bus);
        return game->dungeons;
    }
    // Read from the settings of the running game, so it needs a Boot first.
    int32_t Cooldown() const { return game->settings.DungeonResetCooldown(); }
    // A negative count moves the clock back.
    static void AdvanceSeconds(int64_t seconds) { engine::Clock::Advance(engine::TimeSpan::FromTicks(seconds * kTicksPerSecond)); }

    std::unique_ptr<Code::Core::EventBus> bus;
    std::unique_ptr<Game> game;
    ResetWatch watch;
};

// A first run saves without any call beyond the start, and rolling the first keys does not count
// as a refill.
TEST_F(DungeonLines, AFirstRunLocksEveryLineRollsItsKeysAndSavesAtOnceWithoutARefill) {
    DungeonManager& dungeons = Boot();
    EXPECT_EQ(watch.resets, 0);
    const auto& record = dungeons.SaveData();
    EXPECT_EQ(record.lastResetTimeTicks, Start().Ticks());
    for (DungeonType type : {DungeonType::Resources, DungeonType::Heroes, DungeonType::Talents}) {
        EXPECT_FALSE(dungeons.IsDungeonUnlocked(type));
        // The roll is random, so the bounds are checked instead of a value; a line starts with at
        // least one key.
        EXPECT_GE(dungeons.GetRemainingCount(type), 1);
        EXPECT_LE(dungeons.GetRemainingCount(type), DungeonManager::MaxKeyCount);
        ASSERT_NE(dungeons.GetDungeonInstance(type), nullptr);
        // Dungeons are numbered from 1, while the saved progress counts cleared ones from 0. Saved
        // progress 0 therefore offers dungeon 1.
        EXPECT_EQ(dungeons.GetDungeonInstance(type)->progress, 1);
        // Nothing cleared yet: the previous dungeon is the line's last.
        EXPECT_EQ(dungeons.GetPreviousDUngeonInstance(type)->progress, 10);
    }
    // Keys alone are not enough: all three lines have some, but none is unlocked yet.
    EXPECT_FALSE(dungeons.AreDungeonsPlayable());
    const std::string stored = Stored(DungeonManager::SaveKey);
    // Pins the stored text itself: the field names, the resource fields at the front and the
    // refill time as the last field before the closing brace.
    EXPECT_EQ(stored.rfind("{\"resourceDungeonProgress\":0,\"resourceRemainingCount\":", 0), 0u) << stored;
    EXPECT_NE(stored.find("\"lastResetTimeTicks\":" + std::to_string(Start().Ticks()) + "}"), std::string::npos) << stored;

    dungeons.UnlockDungeon(DungeonType::Resources);
    EXPECT_TRUE(dungeons.AreDungeonsPlayable());
    Boot();
    // The unlock was followed by no other call that saves, so it must have written the record
    // itself.
    EXPECT_TRUE(game->dungeons.IsDungeonUnlocked(DungeonType::Resources));
    EXPECT_EQ(watch.resets, 0);
    // The None type answers with zero, false and null instead of touching a line.
    EXPECT_EQ(game->dungeons.GetRemainingCount(DungeonType::None), 0);
    EXPECT_FALSE(game->dungeons.IsDungeonUnlocked(DungeonType::None));
    EXPECT_EQ(game->dungeons.GetDungeonInstance(DungeonType::None), nullptr);
}

TEST_F(DungeonLines, WinsClimbTheLadderSpendAKeyEachAndAreRefusedWithoutOne) {
    DungeonManager& dungeons = Boot();
    // Overwrites the random roll in memory so that the key counts below are exact.
    dungeons.dungeonSaveData.resourceRemainingCount = 2;
    auto first = dungeons.GetDungeonInstance(DungeonType::Resources);
    // The win takes the keys from 2 to 1 and the progress from 0 to 1, so dungeon 1 becomes the
    // previous one and dungeon 2 is offered.
    ASSERT_TRUE(dungeons.OnDungeonCompleted(*first));
    EXPECT_EQ(dungeons.GetRemainingCount(DungeonType::Resources), 1);
    EXPECT_EQ(dungeons.GetPreviousDUngeonInstance(DungeonType::Resources), first);
    EXPECT_EQ(dungeons.GetDungeonInstance(DungeonType::Resources)->progress, 2);
    // The sweep spends the last key, 1 to 0, and leaves dungeon 2 as the next to clear.
    ASSERT_TRUE(dungeons.OnDungeonSweeped(*dungeons.GetDungeonInstance(DungeonType::Resources)));
    EXPECT_EQ(dungeons.GetRemainingCount(DungeonType::Resources), 0);
    EXPECT_EQ(dungeons.SaveData().resourceDungeonProgress, 1) << "a sweep keeps the progress";

    // No key left: neither a win nor a sweep goes through, nothing turns negative.
    const std::string before = Stored(DungeonManager::SaveKey);
    // The stored text is compared before and after, so a refused call must leave the saved record
    // as it was too.
    EXPECT_FALSE(dungeons.OnDungeonCompleted(*dungeons.GetDungeonInstance(DungeonType::Resources)));
    EXPECT_FALSE(dungeons.OnDungeonSweeped(*first));
    EXPECT_EQ(dungeons.GetRemainingCount(DungeonType::Resources), 0);
    EXPECT_EQ(dungeons.SaveData().resourceDungeonProgress, 1);
    EXPECT_EQ(Stored(DungeonManager::SaveKey), before);
    // The variant that pays a reward signals the refusal with null and logs the line's name.
    EXPECT_EQ(dungeons.CompleteWithReward(*first), nullptr);
    EXPECT_TRUE(LoggedContaining("no key left in Resources"));

    // The last dungeon of a line is offered again once cleared.
    auto last = dungeons.dungeonsInstanceDat[DungeonType::Heroes].back();
    dungeons.dungeonSaveData.heroRemainingCount = 1;
    // Winning dungeon 10 straight from progress 0 stores 10, so the progress follows the number of
    // the dungeon won and is not a count of wins.
    ASSERT_TRUE(dungeons.OnDungeonCompleted(*last));
    EXPECT_EQ(dungeons.GetDungeonInstance(DungeonType::Heroes), last);
    EXPECT_EQ(dungeons.GetPreviousDUngeonInstance(DungeonType::Heroes), last);

    Boot();
    EXPECT_EQ(game->dungeons.SaveData().resourceDungeonProgress, 1);
    EXPECT_EQ(game->dungeons.SaveData().heroDungeonProgress, 10);
    EXPECT_EQ(game->dungeons.GetRemainingCount(DungeonType::Resources), 0);
}

// The spent key, the progress and the paid currencies must all be found after the store is
// reopened.
TEST_F(DungeonLines, AWinWithItsRewardIsStoredTogetherAndPaysTheDungeonsReward) {
    DungeonManager& dungeons = Boot();
    dungeons.dungeonSaveData.resourceRemainingCount = 1;
    // Starting amounts are noted, as the checks are on what the win adds.
    const int32_t coins = game->currency.GetCurrencyCount(CurrencyType::Coins);
    const int32_t souls = game->currency.GetCurrencyCount(CurrencyType::Souls);
    auto first = dungeons.GetDungeonInstance(DungeonType::Resources);
    auto shown = dungeons.CompleteWithReward(*first);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsThereReward());
    const int32_t gainedCoins = game->currency.GetCurrencyCount(CurrencyType::Coins) - coins;
    const int32_t gainedSouls = game->currency.GetCurrencyCount(CurrencyType::Souls) - souls;
    // The first vault pays both, 150-220 coins and 7-12 souls.
    EXPECT_GE(gainedCoins, 150);
    EXPECT_LE(gainedCoins, 220);
    EXPECT_GE(gainedSouls, 7);
    EXPECT_LE(gainedSouls, 12);

    // Both records reached the store in the commit: a new start reads them back.
    ReopenStore();
    Boot();
    EXPECT_EQ(game->dungeons.GetRemainingCount(DungeonType::Resources), 0);
    EXPECT_EQ(game->dungeons.SaveData().resourceDungeonProgress, 1);
    EXPECT_EQ(game->currency.GetCurrencyCount(CurrencyType::Coins), coins + gainedCoins);
    EXPECT_EQ(game->currency.GetCurrencyCount(CurrencyType::Souls), souls + gainedSouls);
}

// Follows one line through showing, restarting, winning and sweeping. A pack is rolled when first
// asked for, kept in a record of its own, and dropped once paid or once the line has moved on.
TEST_F(DungeonLines, AShownRewardIsKeptOverARestartUntilPaidAndThenRolledAnew) {
    // A store from before the kept rewards: the lines' record alone reads as it did.
    DungeonManager& dungeons = Boot();
    // Starting the game writes no reward record; it appears when a reward is shown.
    EXPECT_TRUE(Stored(DungeonManager::RewardSaveKey).empty());
    dungeons.dungeonSaveData.resourceRemainingCount = 2;
    auto first = dungeons.GetDungeonInstance(DungeonType::Resources);
    // Gives -1 for a pack without coins, which a real amount cannot be confused with. Counts are
    // floats, hence the casts to whole coins further down.
    auto coinsOf = [](const Code::Data::GameplayData::RewardPack& pack) {
        const auto* coins = pack.Find(Code::Data::GameplayData::RewardType::Coins);
        return coins ? coins->count : -1.f;
    };
    const float shown = coinsOf(*dungeons.GetKeptReward(*first));
    // Asked again, and after a restart, the same pack comes back.
    EXPECT_EQ(coinsOf(*dungeons.GetKeptReward(*first)), shown);
    ReopenStore();
    Boot();
    EXPECT_EQ(coinsOf(*game->dungeons.GetKeptReward(*first)), shown);
    // Showing a reward leaves the progress alone.
    EXPECT_NE(Stored(DungeonManager::SaveKey).find("\"resourceDungeonProgress\":0"), std::string::npos);

    // The win pays exactly that; the won dungeon is now the one a sweep pays, rolled anew when shown.
    game->dungeons.dungeonSaveData.resourceRemainingCount = 2;
    const int32_t coins = game->currency.GetCurrencyCount(CurrencyType::Coins);
    // Spends the first of the two keys; the second pays for the sweep below.
    ASSERT_NE(game->dungeons.CompleteWithReward(*first), nullptr);
    EXPECT_EQ(game->currency.GetCurrencyCount(CurrencyType::Coins) - coins, static_cast<int32_t>(shown));
    // The paid pack is gone from the store, so it cannot be paid out a second time after a
    // restart.
    EXPECT_EQ(Stored(DungeonManager::RewardSaveKey), "{\"keptRewards\":[]}");
    auto second = game->dungeons.GetDungeonInstance(DungeonType::Resources);
    // Keeps a pack for the second dungeon as well, so the sweep has to choose the right one of
    // two.
    game->dungeons.GetKeptReward(*second);
    const float sweep = coinsOf(*game->dungeons.GetKeptReward(*first));
    const int32_t before = game->currency.GetCurrencyCount(CurrencyType::Coins);
    // The first argument is the dungeon now on offer, the second the cleared one whose kept pack
    // is paid.
    ASSERT_NE(game->dungeons.SweepWithReward(*second, *first), nullptr);
    EXPECT_EQ(game->currency.GetCurrencyCount(CurrencyType::Coins) - before, static_cast<int32_t>(sweep));

    // A line moved past a dungeon forgets what was kept for it.
    game->dungeons.GetKeptReward(*first);
    game->dungeons.dungeonSaveData.resourceRemainingCount = 1;
    // After this win the second dungeon is the previous one, so the first is neither offered nor
    // swept any more.
    ASSERT_NE(game->dungeons.CompleteWithReward(*second), nullptr);
    const std::string kept = Stored(DungeonManager::RewardSaveKey);
    // Looks for the first dungeon's id alone, since entries for other dungeons are not the concern
    // here.
    EXPECT_EQ(kept.find("\"dungeonId\":" + std::to_string(first->id)), std::string::npos) << kept;
}

// The refill happens when the full cooldown has elapsed, not a second earlier, and restarts the
// wait from the current time.
TEST_F(DungeonLines, KeysRefillOnceACooldownHasPassedWhileRunningOrWhileClosed) {
    DungeonManager& dungeons = Boot();
    dungeons.dungeonSaveData.resourceRemainingCount = 0;
    // One second short of the cooldown: no refill yet, and the text shows the second that is left.
    AdvanceSeconds(Cooldown() - 1);
    dungeons.OnUpdate();
    EXPECT_EQ(watch.resets, 0);
    EXPECT_EQ(dungeons.GetRemainingCooldownTimeFormatted(), "01s");
    AdvanceSeconds(1);
    dungeons.OnUpdate();
    // The second update at the same moment must not refill again, because the first one moved the
    // refill time to now.
    dungeons.OnUpdate();
    EXPECT_EQ(watch.resets, 1);
    EXPECT_GE(dungeons.GetRemainingCount(DungeonType::Resources), 1);
    const int64_t refilledAt = engine::Clock::UtcNow().Ticks();
    EXPECT_EQ(dungeons.SaveData().lastResetTimeTicks, refilledAt);
    EXPECT_EQ(dungeons.GetRemainingCooldownSeconds(), Cooldown());

    // Closed over a cooldown: the refill comes with the next start.
    dungeons.dungeonSaveData.heroRemainingCount = 0;
    // Unlocking saves the record, which carries the emptied key count into the store for the next
    // start to read.
    dungeons.UnlockDungeon(DungeonType::Heroes);
    AdvanceSeconds(Cooldown() + 600);
    Boot();
    EXPECT_EQ(watch.resets, 1) << "refilled during the start";
    EXPECT_GE(game->dungeons.GetRemainingCount(DungeonType::Heroes), 1);
    // The 600 seconds beyond the cooldown are not credited: the new wait counts from the start of
    // the game, not from when the old one ran out.
    EXPECT_EQ(game->dungeons.SaveData().lastResetTimeTicks, engine::Clock::UtcNow().Ticks());
}

// A clock moved by a span after the last refill, and what the line must show then.
struct ClockMove {
    const char* name;
    // Relative to the refill time stamped at the first boot; negative is backwards.
    int64_t seconds;
    // Whether the move alone brings the emptied line new keys.
    bool refills;
};

// Names the row in test listings.
void PrintTo(const ClockMove& c, std::ostream* out) { *out << c.name; }

// Adds the row parameter to the dungeon fixture, so Boot and the clock helpers work as in the
// plain tests.
class ClockMoves : public DungeonLines, public ::testing::WithParamInterface<ClockMove> {};

// A player can change the wall clock, so each move is checked in the running game and again after
// a restart.
TEST_P(ClockMoves, TheWaitStaysWithinOneCooldownAndTheKeysWithinTheMaximum) {
    const ClockMove move = GetParam();
    DungeonManager& first = Boot();
    first.dungeonSaveData.resourceRemainingCount = 0;
    // Also saves the zero key count, so the restarted game does not begin with the keys first
    // rolled.
    first.UnlockDungeon(DungeonType::Resources);
    AdvanceSeconds(move.seconds);
    // The first pass updates the manager that was running when the clock moved, the second a
    // freshly started one.
    for (int start = 0; start < 2; ++start) {
        DungeonManager& dungeons = start == 0 ? first : Boot();
        dungeons.OnUpdate();
        const int64_t left = dungeons.GetRemainingCooldownSeconds();
        EXPECT_GE(left, 0);
        EXPECT_LE(left, Cooldown());
        for (DungeonType type : {DungeonType::Resources, DungeonType::Heroes, DungeonType::Talents}) {
            EXPECT_GE(dungeons.GetRemainingCount(type), 0);
            EXPECT_LE(dungeons.GetRemainingCount(type), DungeonManager::MaxKeyCount);
        }
        // The saved refill time may not lie in the future. With the clock a day back, a record
        // left at the old time would make the player wait that extra day on top of the cooldown.
        EXPECT_LE(dungeons.SaveData().lastResetTimeTicks, engine::Clock::UtcNow().Ticks());
    }
    // The second boot replaced the watch, so a refill made in the first pass is no longer counted.
    // The stored keys, at least one after a refill, reveal it instead.
    EXPECT_EQ(watch.resets > 0 || game->dungeons.GetRemainingCount(DungeonType::Resources) > 0, move.refills);
    // Whatever the move, the next refill is at most one cooldown away.
    const int before = watch.resets;
    AdvanceSeconds(Cooldown());
    game->dungeons.OnUpdate();
    // Exactly one refill, even if the move itself already caused one, since that one restarted the
    // wait.
    EXPECT_EQ(watch.resets, before + 1);
}

// The expected refills hold for a cooldown longer than an hour and no longer than a day: an hour
// forward brings no keys, a day forward does.
INSTANTIATE_TEST_SUITE_P(
    DungeonLines, ClockMoves,
    ::testing::Values(ClockMove{"BackADay", -86400, false}, ClockMove{"BackAYear", -365 * 86400, false},
                      ClockMove{"ForwardADay", 86400, true}, ClockMove{"ForwardAYear", 365 * 86400, true},
                      ClockMove{"BackThreeDays", -3 * 86400, false}, ClockMove{"BackOneSecond", -1, false},
                      ClockMove{"ForwardOneHour", 3600, false}, ClockMove{"ForwardThreeDays", 3 * 86400, true},
                      ClockMove{"ForwardThirtyDays", 30 * 86400, true}),
    [](const ::testing::TestParamInfo<ClockMove>& info) { return std::string(info.param.name); });

// Leading units that are zero are left out, but minutes stay once hours are shown. Hours do not
// roll over into days, so 25 hours reads as 25h.
TEST_F(DungeonLines, TheRemainingTimeReadsInHoursMinutesAndSeconds) {
    DungeonManager& dungeons = Boot();
    const struct {
        int64_t left;
        const char* text;
    } rows[] = {{25 * 3600 + 9, "25h 00m 09s"}, {3600 + 120 + 3, "1h 02m 03s"}, {123, "02m 03s"}, {7, "07s"}, {0, "Ready!"}};
    for (const auto& row : rows) {
        // Thirty hours is longer than the largest row, so each refill time worked out below lies
        // in the past.
        dungeons.dungeonResetCooldown = 30 * 3600;
        // Places the last refill so that the wanted time is left: for 123 seconds it lies 108000 -
        // 123 = 107877 seconds back, which reads "02m 03s".
        dungeons.dungeonSaveData.lastResetTimeTicks =
            engine::Clock::UtcNow().Ticks() - (30 * 3600 - row.left) * kTicksPerSecond;
        EXPECT_EQ(dungeons.GetRemainingCooldownTimeFormatted(), row.text) << row.left;
    }
}

TEST_F(DungeonLines, AStoredRecordOutOfBoundsOrUnreadableLoadsSafely) {
    // Written before the boot so that the first load meets it. The refill time equals the fixed
    // clock, so no refill is due that would replace the odd key counts.
    Store().SetString(DungeonManager::SaveKey,
                      "{\"resourceDungeonProgress\":3,\"resourceRemainingCount\":-2,\"isResourceUnlocked\":true,"
                      "\"heroDungeonProgress\":0,\"heroRemainingCount\":7,\"isHeroUnlocked\":false,"
                      "\"talentDungeonProgress\":0,\"talentRemainingCount\":1,\"isTalentUnlocked\":false,"
                      "\"lastResetTimeTicks\":" + std::to_string(Start().Ticks()) + "}");
    DungeonManager& dungeons = Boot();
    // Key counts are brought into range on loading: -2 becomes 0, 7 becomes the maximum, and 1 is
    // within bounds and stays.
    EXPECT_EQ(dungeons.GetRemainingCount(DungeonType::Resources), 0);
    EXPECT_EQ(dungeons.GetRemainingCount(DungeonType::Heroes), DungeonManager::MaxKeyCount);
    EXPECT_EQ(dungeons.GetRemainingCount(DungeonType::Talents), 1);
    // Three cleared dungeons put the fourth on offer.
    EXPECT_EQ(dungeons.GetDungeonInstance(DungeonType::Resources)->progress, 4);

    Store().SetString(DungeonManager::SaveKey, "{not json");
    Boot();
    // Text that cannot be parsed is copied under a second key before a new record takes its place,
    // so the player's data is not lost.
    EXPECT_EQ(Stored(std::string(DungeonManager::SaveKey) + ".unreadable"), "{not json");
    EXPECT_EQ(game->dungeons.SaveData().resourceDungeonProgress, 0);
    // The replacement is stamped like a first run, with the current time, which has not moved in
    // this test.
    EXPECT_EQ(game->dungeons.SaveData().lastResetTimeTicks, Start().Ticks());
}

}  // namespace
