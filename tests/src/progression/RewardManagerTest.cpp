/*
 * Hands reward packs to the reward manager of a running campaign and checks what reaches the
 * wallet, what waits in the cache and what the stage tally books. Whole units are paid at once and
 * the remainder stays in cachedRewards, while stageReward adds up the run until a new stage
 * starts. Hero cards also depend on stage progress, which decides the heroes that can receive
 * them. The later tests cover the saved daily record: they change it, let OnAppPaused or OnDestroy
 * save it, advance the clock and call Start again as the next launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/Reward.h"
#include "src/data/instances/RewardPack.h"
#include "tests/src/progression/CampaignFixture.h"

namespace {

using namespace Code::Events;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::Reward;
using Code::Data::GameplayData::RewardPack;
using Code::Data::GameplayData::RewardType;
using Code::Data::GameplayData::UnitType;
using Code::Managers::RewardManager;

// Builds a pack with a single reward. The count is a float on purpose, as fractions are what the
// cache tests need.
std::shared_ptr<RewardPack> PackOf(RewardType type, float count) {
    auto pack = std::make_shared<RewardPack>();
    pack->AddReward(type, std::make_shared<Reward>(count, ""));
    return pack;
}

// A hero pack of row 921 (2 cards a roll) as the reward lookup builds it: its count is the cards
// it shows, cards a roll times rolls, unless a count is given.
std::shared_ptr<RewardPack> HeroPackOf(int32_t packCount, float shown = -1.f) {
    auto pack = std::make_shared<RewardPack>();
    // Any negative value means that no count was given, so 0 can still be passed as a real one.
    // HeroPackOf(5) shows 2 x 5 = 10 cards, HeroPackOf(3, 9) shows 9.
    const float count = shown >= 0.f ? shown : 2.f * static_cast<float>(packCount);
    pack->AddReward(RewardType::HeroPack, std::make_shared<Reward>(std::vector<int32_t>{921}, packCount, 1.f, count, ""));
    return pack;
}

// Inside this fixture and its tests the name Reward means the accessor and hides the type of the
// same name, which is why packs are built by the free functions above.
class Rewards : public campaigntest::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        Start();
    }
    RewardManager& Reward() { return game->reward; }
    int32_t Count(CurrencyType type) { return game->currency.GetCurrencyCount(type); }
    // Gives -999 when the cache has no entry for the type. Neither 0 nor a small negative number
    // would do, since an entry can rest at 0 and hero cards can leave a debt such as -0.5.
    float Cached(RewardType type) {
        auto* reward = Reward().cachedRewards.Find(type);
        return reward ? reward->count : -999.f;
    }
    // Writes the progress straight into the stage save data without raising a stage event, so the
    // tally and the cache are left as they are. Hero gates read it at the next payout: 0 opens two
    // heroes here, 101 three and 201 five.
    void Progress(int32_t stageId, int32_t waveId) {
        game->stage.stageSaveData.lastCompletedStageID = stageId;
        game->stage.stageSaveData.lastCompletedWaveID = waveId;
    }
    // Hero cards in the wallet per hero, for the heroes that hold any.
    std::map<CurrencyType, int32_t> HeroCards() {
        std::map<CurrencyType, int32_t> cards;
        for (UnitType hero : Code::Managers::HeroManager::AllHeroes()) {
            // Relies on a hero and its card currency having the same number in both enums. A hero
            // added with a different number would be counted under the wrong currency.
            const auto currency = static_cast<CurrencyType>(hero);
            // Heroes without cards are left out, so the size of the map is the number of heroes
            // that were dealt to.
            if (Count(currency) > 0) cards[currency] = Count(currency);
        }
        return cards;
    }
    static int32_t Total(const std::map<CurrencyType, int32_t>& cards) {
        int32_t total = 0;
        for (const auto& [type, count] : cards) total += count;
        return total;
    }
};

TEST_F(Rewards, FractionsWaitInTheCacheUntilTheyMakeWholeUnits) {
    const int32_t coins = Count(CurrencyType::Coins);
    // Four quarters make one coin, so payment comes on kills 4 and 8. A quarter is exact in
    // binary, so the sums hit 1 without rounding error.
    const int32_t paidAfter[] = {0, 0, 0, 1, 1, 1, 1, 2};
    for (int32_t kill = 0; kill < 8; ++kill) {
        Reward().ApplyRewards(PackOf(RewardType::Coins, 0.25f));
        EXPECT_EQ(Count(CurrencyType::Coins), coins + paidAfter[kill]) << "kill " << kill + 1;
    }
    EXPECT_FLOAT_EQ(Cached(RewardType::Coins), 0.f);
    // The log names the amount that was asked for, even on a kill that paid nothing.
    EXPECT_TRUE(Logged("RewardManager: AppliedRewards: Coins - 0.25"));

    const int32_t souls = Count(CurrencyType::Souls);
    // 2.5 pays 2 and keeps 0.5; the next 0.5 completes one more, which brings the total to 3 and
    // the cache back to 0.
    Reward().ApplyRewards(PackOf(RewardType::Souls, 2.5f));
    EXPECT_EQ(Count(CurrencyType::Souls), souls + 2);
    EXPECT_FLOAT_EQ(Cached(RewardType::Souls), 0.5f);
    Reward().ApplyRewards(PackOf(RewardType::Souls, 0.5f));
    EXPECT_EQ(Count(CurrencyType::Souls), souls + 3);
    EXPECT_FLOAT_EQ(Cached(RewardType::Souls), 0.f);
}

// Hero cards round up where coins and souls round down. The first half deals a whole card and
// leaves 0.5 - 1 = -0.5, the second half only pays that debt off, and the third deals again, so
// three halves give two cards.
TEST_F(Rewards, HalfHeroCardsDealOneCardAndCarryTheDebt) {
    Progress(0, 1002);  // Hunter; Pope has no gate
    Reward().ApplyRewards(PackOf(RewardType::Hero, 0.5f));
    EXPECT_EQ(Total(HeroCards()), 1);
    EXPECT_FLOAT_EQ(Cached(RewardType::Hero), -0.5f);
    Reward().ApplyRewards(PackOf(RewardType::Hero, 0.5f));
    EXPECT_EQ(Total(HeroCards()), 1);
    EXPECT_FLOAT_EQ(Cached(RewardType::Hero), 0.f);
    Reward().ApplyRewards(PackOf(RewardType::Hero, 0.5f));
    EXPECT_EQ(Total(HeroCards()), 2);
    for (const auto& [hero, cards] : HeroCards())
        EXPECT_TRUE(hero == CurrencyType::Hunter || hero == CurrencyType::Pope);
}

// The split is random, so the test holds on to the limits: all six cards arrive, at most three
// heroes share them, and the tally and the stage pack agree with the wallet.
TEST_F(Rewards, SixCardsGoToAtMostThreeOfFiveHeroes) {
    Progress(201, 1002);
    ASSERT_EQ(game->unit.GetUnlockedSpecialUnits().size(), 5u);
    Reward().ApplyRewards(PackOf(RewardType::Hero, 6.f));
    const auto cards = HeroCards();
    EXPECT_EQ(Total(cards), 6);
    EXPECT_LE(cards.size(), 3u);
    int32_t tallied = 0;
    for (const auto& [type, count] : Reward().stageReward->unitCardRewards) tallied += count;
    EXPECT_EQ(tallied, 6);
    // The stage pack has one entry for each hero that was dealt to, not one for each card.
    EXPECT_EQ(Reward().stageReward->rewardPack->rewards.size(), cards.size());
}

TEST_F(Rewards, HeroCardsWithoutAHeroStayCached) {
    Reward().ApplyRewards(PackOf(RewardType::Hero, 2.f));
    EXPECT_EQ(Total(HeroCards()), 0);
    // The whole count stays, not just a fraction, so the cards are still owed once a hero opens.
    EXPECT_FLOAT_EQ(Cached(RewardType::Hero), 2.f);

    // A met hero gate with no hero unit to deal to deals nothing and keeps the tally.
    Progress(0, 1002);
    // Seeds a tally of 4 so that the check below can tell an untouched tally from one that was
    // reset on the way out. With the units cleared there is nobody to deal to, and the cache grows
    // from 2 to 3.
    game->reward.stageReward->unitCardRewards.Set(UnitType::Knight, 4);
    game->unit.units.clear();
    Reward().ApplyRewards(PackOf(RewardType::Hero, 1.f));
    EXPECT_EQ(Total(HeroCards()), 0);
    EXPECT_FLOAT_EQ(Cached(RewardType::Hero), 3.f);
    EXPECT_EQ(*Reward().stageReward->unitCardRewards.Find(UnitType::Knight), 4);

    Reward().ApplyRewards(HeroPackOf(2));
    EXPECT_EQ(Total(HeroCards()), 0);
    // A pack that can't be dealt is kept as a pack and is not turned into cached hero cards.
    EXPECT_TRUE(Reward().cachedRewards.IsRewardAdded(RewardType::HeroPack));
}

TEST_F(Rewards, HeroPackDealsItsRollsOnceAndLeavesHeroCardsAlone) {
    Progress(101, 1002);  // Knight, Hunter and Pope
    ASSERT_EQ(game->unit.GetUnlockedSpecialUnits().size(), 3u);

    Reward().ApplyRewards(HeroPackOf(5));
    auto cards = HeroCards();
    // Row 921 gives 2 cards a roll: one roll each, and one hero two more.
    ASSERT_EQ(cards.size(), 3u);
    // Which hero gets the extra rolls is random, so the counts are compared without their owners.
    // Five rolls over three heroes are one each, then the remaining two together to one hero: 2, 2
    // and 2 + 4 = 6.
    std::multiset<int32_t> counts;
    for (const auto& [hero, count] : cards) counts.insert(count);
    EXPECT_EQ(counts, (std::multiset<int32_t>{2, 2, 6}));
    EXPECT_FALSE(Reward().cachedRewards.IsRewardAdded(RewardType::HeroPack));

    // A later payout does not deal the pack again, and a cached Hero entry keeps its own count.
    Reward().ApplyRewards(PackOf(RewardType::Hero, 0.f));
    Reward().ApplyRewards(HeroPackOf(0));
    // Still the 2 + 2 + 6 from the first payout. Neither a zero hero reward nor an empty pack may
    // set off another deal.
    EXPECT_EQ(Total(HeroCards()), 10);
    EXPECT_FLOAT_EQ(Cached(RewardType::Hero), 0.f);
}

TEST_F(Rewards, AHeroPackPaysTheCardsItShowsWhateverItsRowsWouldRollNow) {
    Progress(101, 1002);
    // Shown as 3 rolls of 3 cards, while the row would roll 2 a roll today.
    Reward().ApplyRewards(HeroPackOf(3, 9.f));
    const auto cards = HeroCards();
    EXPECT_EQ(Total(cards), 9);
    EXPECT_EQ(cards.size(), 3u);
    // The shown count is divided over the rolls: 9 cards in 3 rolls are 3 a roll, one roll for
    // each open hero. Using the row's own 2 a roll would pay 6 and break the promise made on
    // screen.
    for (const auto& [hero, count] : cards) EXPECT_EQ(count, 3);
    int32_t booked = 0;
    for (const auto& [type, reward] : Reward().stageReward->rewardPack->rewards) booked += static_cast<int32_t>(reward->count);
    EXPECT_EQ(booked, 9) << "the end window shows the cards paid";
}

TEST_F(Rewards, SmallHeroPackGoesToDifferentHeroes) {
    Progress(101, 1002);
    Reward().ApplyRewards(HeroPackOf(2));
    const auto cards = HeroCards();
    ASSERT_EQ(cards.size(), 2u);
    // With fewer rolls than open heroes, no hero gets a second roll: two of the three get 2 cards
    // each.
    for (const auto& [hero, count] : cards) EXPECT_EQ(count, 2);
    EXPECT_EQ(Reward().stageReward->unitCardRewards.size(), 2u);
}

TEST_F(Rewards, PackLookups) {
    EXPECT_EQ(Reward().GetRewardByID(12345, 1.f), nullptr);

    // A HeroPack rolls its pack count below its upper bound; its count is cards x pack count.
    std::set<int32_t> packCounts;
    // The pack count is random, and 60 lookups make it practically certain that both possible
    // values turn up, which the exact comparison after the loop needs.
    for (int i = 0; i < 60; ++i) {
        auto pack = Reward().GetRewardByID(920, 1.f);
        auto* reward = pack->Find(RewardType::HeroPack);
        ASSERT_NE(reward, nullptr);
        packCounts.insert(reward->packCount);
        EXPECT_FLOAT_EQ(reward->count, 2.f * static_cast<float>(reward->packCount));
        EXPECT_EQ(reward->Icon, "icon_hero_pack");
    }
    EXPECT_EQ(packCounts, (std::set<int32_t>{1, 2}));

    // Counts are cut toward zero after the modifier.
    auto coins = Reward().GetRewardByID(900, 0.35f);
    EXPECT_FLOAT_EQ(coins->Find(RewardType::Coins)->count, 3.f);
    EXPECT_EQ(coins->Find(RewardType::Coins)->Icon, "icon_coins");

    // Weights that do not match the list merge every reward.
    auto uneven = Reward().GetRewardByID(931, 1.f);
    EXPECT_EQ(uneven->rewards.size(), 4u);
    // A weighted pack picks among positive weights only.
    for (int i = 0; i < 10; ++i) {
        auto weighted = Reward().GetRewardByID(932, 1.f);
        ASSERT_EQ(weighted->rewards.size(), 1u);
        EXPECT_EQ(weighted->rewards.front().first, RewardType::Souls);
    }
    // Keys and single-hero rows give nothing.
    auto keys = Reward().GetRewardByID(933, 1.f);
    // The lookup still returns a pack, just one with no reward in it, so callers must test
    // IsThereReward and not only for null. Applying it, or a null pack, leaves the wallet alone.
    EXPECT_FALSE(keys->IsThereReward());
    const int32_t coinsBefore = Count(CurrencyType::Coins);
    Reward().ApplyRewards(keys);
    Reward().ApplyRewards(nullptr);
    EXPECT_EQ(Count(CurrencyType::Coins), coinsBefore);

    EXPECT_EQ(Reward().GetDungeonKeyCount(RewardType::KeyGolden), 2);
    // A key type without any keys answers 0, while an unknown icon name further down answers with
    // an empty optional.
    EXPECT_EQ(Reward().GetDungeonKeyCount(RewardType::KeyRed), 0);
    EXPECT_EQ(Reward().GetRewardIcon("Knight"), "icon_knight");
    EXPECT_EQ(Reward().GetRewardIcon("Nothing"), std::nullopt);
}

// Following a row that leads back to itself would have no end, so rows on a cycle are dropped from
// the source table at start and can't be looked up later.
TEST_F(Rewards, PackRowsInACycleAreRefused) {
    EXPECT_EQ(Reward().sourceRewards.count(950), 0u);
    EXPECT_EQ(Reward().sourceRewards.count(951), 0u);
    EXPECT_EQ(Reward().sourceRewards.count(952), 0u);
    EXPECT_TRUE(LoggedContaining("RewardManager: reward 950 refers back to itself"));
    EXPECT_TRUE(LoggedContaining("RewardManager: reward 952 refers back to itself"));
    // A row that only leads into the cycle stays, without the refused part.
    auto pack = Reward().GetRewardByID(953, 1.f);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->rewards.size(), 1u);
    EXPECT_EQ(pack->rewards.front().first, RewardType::Souls);
}

TEST_F(Rewards, RunTallyFromInitAndResets) {
    // The tally has to exist as soon as the game has started, because unit deaths are booked into
    // it before any stage-start event is raised here.
    ASSERT_NE(Reward().stageReward, nullptr);
    bus->Raise(OnUnitDeath({}, true, PackOf(RewardType::Coins, 0.5f), false, false));
    bus->Raise(OnUnitDeath({}, true, PackOf(RewardType::Coins, 0.5f), false, false));
    // Same event with its first flag false: its 5 coins must not be booked, which leaves 0.5 + 0.5
    // = 1 in the tally.
    bus->Raise(OnUnitDeath({}, false, PackOf(RewardType::Coins, 5.f), false, false));
    EXPECT_FLOAT_EQ(Reward().stageReward->rewardPack->Find(RewardType::Coins)->count, 1.f);

    Reward().ApplyRewards(PackOf(RewardType::Souls, 0.5f));
    // A stage start empties both the tally and the cache. The next half soul therefore rests at
    // 0.5 and is not joined with the dropped half to make a whole one.
    bus->Raise(OnStageStarted(game->stage.CurrentStage, 0, true));
    EXPECT_FALSE(Reward().stageReward->rewardPack->IsThereReward());
    EXPECT_FALSE(Reward().cachedRewards.IsThereReward());
    Reward().ApplyRewards(PackOf(RewardType::Souls, 0.5f));
    EXPECT_FLOAT_EQ(Cached(RewardType::Souls), 0.5f);
    // Opening the dungeon info window clears the cache too, so a fraction does not carry over from
    // one run into the next.
    bus->Raise(OnDungeonInfoWindowOpened());
    EXPECT_FALSE(Reward().cachedRewards.IsThereReward());
}

// The daily record: dates as local-time texts.
class DailyRecord : public campaigntest::CampaignTest {};

TEST_F(DailyRecord, FirstRunRestartsAndDays) {
    Start();
    // Compares the whole text, so the order and the exact spelling of the members are part of the
    // saved format. The day is stored as midnight, the two timers as the moment of the start.
    EXPECT_EQ(Stored(RewardManager::SaveKey),
              R"({"lastEnteredDayString":"2026-03-14 00:00:00","patrolStartTimeSting":"2026-03-14 09:30:00",)"
              R"("quickPatrolRefreshTimeSting":"2026-03-14 09:30:00","quickPatrolCount":3,)"
              R"("claimedDailyNormalRewardDays":[],"claimedDailyPremiumRewardDays":[],"enteredDayCount":1})");
    const std::string firstRun = Stored(RewardManager::SaveKey);

    game->reward.rewardSaveData.quickPatrolCount = 1;
    // Pausing is what saves the changed count. An hour later it is still the same day, so neither
    // the day count nor the patrols move.
    game->reward.OnAppPaused();
    Advance(3600);
    Start();
    EXPECT_EQ(game->reward.rewardSaveData.enteredDayCount, 1);
    EXPECT_EQ(game->reward.rewardSaveData.quickPatrolCount, 1);

    Advance(22 * 3600);  // 23 hours after the refill, the next day
    Start();
    // It is 08:30 on the 15th: the calendar day has changed but 24 hours have not passed. Days go
    // by date and the refill by elapsed time, so only the day count rises.
    EXPECT_EQ(game->reward.rewardSaveData.enteredDayCount, 2);
    EXPECT_EQ(game->reward.rewardSaveData.quickPatrolCount, 1);
    EXPECT_EQ(game->reward.rewardSaveData.quickPatrolRefreshTimeSting, "2026-03-14 09:30:00");

    Advance(3600 + 3 * 86400);
    Start();
    // Now 09:30 on the 18th. Days without a start are not made up for, so the count goes from 2 to
    // 3, and the refill is stamped with the present moment, not with the time it first fell due.
    EXPECT_EQ(game->reward.rewardSaveData.enteredDayCount, 3);
    EXPECT_EQ(game->reward.rewardSaveData.quickPatrolCount, 3);
    EXPECT_EQ(game->reward.rewardSaveData.quickPatrolRefreshTimeSting, "2026-03-18 09:30:00");

    // Each call moves the patrol start one hour back, from 09:30 to 07:30, and the result is in
    // the store without a pause or shutdown in between.
    game->reward.IncreasePatrolTimer();
    game->reward.IncreasePatrolTimer();
    EXPECT_NE(Stored(RewardManager::SaveKey).find(R"("patrolStartTimeSting":"2026-03-14 07:30:00")"),
              std::string::npos);
}

TEST_F(DailyRecord, TheRefillComesAtTwentyFourHoursToTheSecondAndClaimedDaysStay) {
    Start();
    game->reward.rewardSaveData.quickPatrolCount = 0;
    game->reward.rewardSaveData.claimedDailyNormalRewardDays = {1, 2};
    game->reward.rewardSaveData.claimedDailyPremiumRewardDays = {1};
    game->reward.OnDestroy();
    // Stops at 09:29:59 on the next day, so the day count is already 2 while the refill is one
    // second short. The single second added later must be enough, which makes the 24-hour limit
    // inclusive.
    Advance(24 * 3600 - 1);
    Start();
    EXPECT_EQ(game->reward.rewardSaveData.quickPatrolCount, 0) << "a second short of a day";
    EXPECT_EQ(game->reward.rewardSaveData.enteredDayCount, 2);
    game->reward.OnDestroy();
    Advance(1);
    Start();
    EXPECT_EQ(game->reward.rewardSaveData.quickPatrolCount, 3);
    EXPECT_EQ(game->reward.rewardSaveData.quickPatrolRefreshTimeSting, "2026-03-15 09:30:00");
    EXPECT_EQ(game->reward.rewardSaveData.enteredDayCount, 2) << "the same day again";
    // Neither the change of day nor the refill may empty the lists of claimed days.
    EXPECT_NE(Stored(RewardManager::SaveKey).find(R"("claimedDailyNormalRewardDays":[1,2],"claimedDailyPremiumRewardDays":[1])"),
              std::string::npos);
}

// The clock moved back or on by a day or a year between two starts, then right again: days are
// counted once each and the quick-patrol refill never waits longer than its 24 hours.
struct MovedDailyClock {
    const char* name;
    // Negative moves the clock back. The test later applies the same amount with the opposite sign
    // to put the clock right.
    int64_t moveSeconds;
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside the
// struct; the row is then listed by name and not as raw bytes.
void PrintTo(const MovedDailyClock& c, std::ostream* os) { *os << c.name; }

class DailyRecordMovedClock : public campaigntest::CampaignTest,
                              public ::testing::WithParamInterface<MovedDailyClock> {};

TEST_P(DailyRecordMovedClock, CountsEachDayOnceAndNeverWaitsLonger) {
    const int64_t move = GetParam().moveSeconds;
    Start();
    game->reward.rewardSaveData.quickPatrolCount = 1;
    game->reward.OnDestroy();
    Advance(static_cast<double>(move));
    Start();
    // A jump forward lands on a later date and counts as day 2 at once. A jump back lands before
    // the last entered day and must add nothing.
    EXPECT_EQ(game->reward.rewardSaveData.enteredDayCount, move > 0 ? 2 : 1);
    if (move < 0) { EXPECT_TRUE(LoggedContaining("the quick patrol refill lay in the future")); }
    game->reward.OnDestroy();

    // Right again, then a real day on: the day the clock visited is not counted a second time.
    Advance(static_cast<double>(-move));
    Start();
    // Set to 1 again so that the final 3 can only come from a refill after this point, even if the
    // start just before had already topped the patrols up.
    game->reward.rewardSaveData.quickPatrolCount = 1;
    game->reward.OnDestroy();
    Advance(24 * 3600);
    Start();
    // Both directions end at 2 by different paths: after a jump forward the second day was counted
    // at the jump and the return adds none, after a jump back it comes with this last real day.
    EXPECT_EQ(game->reward.rewardSaveData.enteredDayCount, 2);
    // A refill is at most 24 hours away, whichever way the clock went.
    EXPECT_EQ(game->reward.rewardSaveData.quickPatrolCount, 3);
}

INSTANTIATE_TEST_SUITE_P(Daily, DailyRecordMovedClock,
                         ::testing::Values(MovedDailyClock{"BackADay", -86400}, MovedDailyClock{"BackAYear", -365 * 86400},
                                           MovedDailyClock{"OnADay", 86400}, MovedDailyClock{"OnAYear", 365 * 86400}),
                         [](const ::testing::TestParamInfo<MovedDailyClock>& info) {
                             // The name becomes part of the test name, where GoogleTest accepts
                             // letters, digits and underscores and needs each one to be unique, so
                             // the rows are named without spaces.
                             return std::string(info.param.name);
                         });

TEST_F(DailyRecord, UnreadableRecordStartsANewOneAndIsKeptAside) {
    Store().SetString(RewardManager::SaveKey, R"({"quickPatrolCount":"three"})");
    Start();
    EXPECT_EQ(Stored(std::string(RewardManager::SaveKey) + ".unreadable"), R"({"quickPatrolCount":"three"})");
    EXPECT_EQ(game->reward.rewardSaveData.quickPatrolCount, 3);
    EXPECT_EQ(game->reward.rewardSaveData.enteredDayCount, 1);
    // The fresh record is written during the start itself, so the main key holds readable text
    // again before anything is changed.
    EXPECT_NE(Stored(RewardManager::SaveKey).find(R"("lastEnteredDayString":"2026-03-14 00:00:00")"),
              std::string::npos);

    // A date that does not read counts as the earliest moment.
    Store().SetString(RewardManager::SaveKey, R"({"patrolStartTimeSting":"yesterday","enteredDayCount":4})");
    Start();
    EXPECT_EQ(game->reward.rewardSaveData.patrolStartTimeSting, "2026-03-14 09:30:00");
    // The record has no last entered day, so today counts as a new one: 4 + 1 = 5. The other
    // members it lacks do not make it unreadable.
    EXPECT_EQ(game->reward.rewardSaveData.enteredDayCount, 5);
}

}  // namespace
