/*
 * Turns rows of the reward catalogue into rolled reward packs and pays those packs into the
 * wallet. GetRewardByID resolves a row, following packs of packs, and ApplyRewards merges the
 * result into cachedRewards, pays whole units and keeps what could not be paid for the next
 * payout. Hero cards and hero packs are first dealt to unlocked heroes as a tally, which PayTally
 * pays and records in stageReward for the run. A stage start, a dungeon start or an opened dungeon
 * info window clears both shared stores. Init must come first, since it creates stageReward and
 * removes rows that refer back to themselves. The daily and patrol record is kept separately and
 * saved as text dates.
 */
#include "src/progression/RewardManager.h"

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/assets/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "src/core/ListExtensions.h"
#include "src/core/LocalTime.h"
#include "src/core/RandomItem.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/collections/RewardCollection.h"
#include "src/data/collections/RewardIconCollection.h"
#include "src/data/instances/UnitInstance.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/SavedRecord.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"

namespace Code::Managers {

using namespace Code::Events;
using Code::Core::LocalTime;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::Reward;
using Code::Data::GameplayData::RewardCollection;
using Code::Data::GameplayData::RewardIconCollection;
using Code::Data::GameplayData::UnitInstance;
using Code::Data::GameplayData::UnitType;

namespace {

using Tally = engine::OrderedMap<UnitType, int32_t>;

// A real count cut toward zero, held inside the 32-bit range.
int32_t Truncate(float value) {
    // Converting a float outside the target range to an integer is undefined in C++, so NaN and
    // both ends are handled before the cast. At the top, 2147483520 and above become 2147483647.
    if (std::isnan(value)) return 0;
    constexpr float kHigh = 2147483520.f;  // the largest float below 2^31
    if (value >= kHigh) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Differs from Truncate below zero: -0.5 gives -1 here and 0 there.
int32_t Floor(float value) { return Truncate(std::floor(value)); }

bool RefersToRows(RewardManager::RewardType type) {
    return type == RewardManager::RewardType::Pack || type == RewardManager::RewardType::HeroPack;
}

// Reward, unit and currency kinds share their numbers, which is what lets a reward type or a hero
// type be cast straight to the currency it is paid in. Renumbering one enum alone would pay the
// wrong currency.
CurrencyType CurrencyOf(int32_t number) { return static_cast<CurrencyType>(number); }

}  // namespace

void RewardManager::Init() {
    const RewardCollection collection = RewardCollection::Load();
    std::map<int32_t, RewardData> rows;
    for (const RewardData& row : collection.rewardCollection) {
        // emplace leaves an existing row untouched and reports the clash, so a repeated id stops
        // the start-up instead of silently hiding one of the two rows.
        if (!rows.emplace(row.id, row).second)
            throw std::runtime_error("RewardManager: reward id " + std::to_string(row.id) + " appears twice");
        sourceOrder_.push_back(row.id);
    }
    engine::DataAssets::Unload(RewardCollection::Path);
    // The search finishes on the full table before a row is erased. Removing rows during it would
    // break a cycle open and let its other members pass.
    const std::vector<int32_t> refused = FindPackCycles(rows);
    for (int32_t id : refused) {
        engine::Log::Error("RewardManager: reward {} refers back to itself through its packs; the row is refused", id);
        rows.erase(id);
        // The order list must lose the id too, because GetDungeonKeyCount looks up every listed id
        // with at(), which throws for a missing one.
        std::erase(sourceOrder_, id);
    }
    sourceRewards = std::move(rows);

    const RewardIconCollection icons = RewardIconCollection::Load();
    rewardIcons.insert(icons.rewardIcons.begin(), icons.rewardIcons.end());

    LoadDailyRecord();

    cachedRewards = RewardPack();
    stageReward = std::make_shared<StageEndReward>();
    if (eventBus_) {
        eventBus_->Register<OnUnitDeath>(this, 0);
        eventBus_->Register<OnStageStarted>(this, 0);
        eventBus_->Register<OnDungeonStarted>(this, 0);
        eventBus_->Register<OnDungeonInfoWindowOpened>(this, 0);
    }
}

// Returns the rows that can reach themselves, not those that merely lead into a cycle. With packs
// 1 -> 2 -> 1 and 3 -> 1, rows 1 and 2 are returned and 3 is kept; its reference to 1 then
// resolves to nothing and is skipped. GetRewardByID relies on this check for its recursion to end.
std::vector<int32_t> RewardManager::FindPackCycles(const std::map<int32_t, RewardData>& rows) {
    // A row lies on a cycle when following the ids of pack rows from it leads back to it.
    std::vector<int32_t> onCycle;
    for (const auto& [start, startRow] : rows) {
        if (!RefersToRows(startRow.rewardType)) continue;
        std::set<int32_t> seen;
        std::vector<int32_t> pending(startRow.rewardList.begin(), startRow.rewardList.end());
        bool cycle = false;
        while (!pending.empty() && !cycle) {
            const int32_t id = pending.back();
            pending.pop_back();
            if (id == start) {
                cycle = true;
                break;
            }
            // Each id is expanded once per start row, so the walk also ends when it enters a cycle
            // that does not contain the start.
            if (!seen.insert(id).second) continue;
            auto it = rows.find(id);
            if (it == rows.end() || !RefersToRows(it->second.rewardType)) continue;
            pending.insert(pending.end(), it->second.rewardList.begin(), it->second.rewardList.end());
        }
        if (cycle) onCycle.push_back(start);
    }
    return onCycle;
}

// Replaces the hero packs in a pack with cards for named heroes, so that a window can show who
// gets what before the payout. ApplyRewards then pays those entries to the same heroes without
// rolling again. Returns false and leaves the pack unchanged when it holds no hero pack or no hero
// is unlocked.
bool RewardManager::DealHeroPacks(RewardPack& pack) {
    if (!pack.Find(RewardType::HeroPack)) return false;
    if (!unitManager_ || unitManager_->GetUnlockedSpecialUnits().empty()) return false;
    RewardPack dealt;
    for (const auto& [type, reward] : pack.rewards) {
        if (type != RewardType::HeroPack) {
            // The other rewards are copied, so the new pack shares no Reward object with the old
            // one and a later change to a count stays in one pack.
            dealt.AddReward(type, std::make_shared<Reward>(*reward));
            continue;
        }
        for (const auto& [hero, cards] : DealHeroPack(*reward)) {
            const auto heroType = static_cast<RewardType>(static_cast<int32_t>(hero));
            dealt.AddReward(heroType, std::make_shared<Reward>(static_cast<float>(cards), RewardIconOf(heroType)));
        }
    }
    pack = std::move(dealt);
    return true;
}

std::string RewardManager::RewardIconOf(RewardType type) const {
    if (Code::Data::GameplayData::IsHeroCardReward(type)) return IconOf(engine::EnumToName(static_cast<UnitType>(static_cast<int32_t>(type))));
    return IconOf(engine::EnumToName(type));
}

// Null means the id is unknown or its row was refused; a known row that yields nothing gives an
// empty pack instead. The modifier is passed down unchanged and applied where a count is rolled,
// so nesting does not multiply it twice.
std::shared_ptr<RewardManager::RewardPack> RewardManager::GetRewardByID(int32_t rewardID, float rewardModifier) {
    auto found = sourceRewards.find(rewardID);
    if (found == sourceRewards.end()) return nullptr;
    auto pack = std::make_shared<RewardPack>();
    RewardData& row = found->second;
    auto addPackOf = [&](int32_t id) {
        if (auto inner = GetRewardByID(id, rewardModifier))
            for (const auto& [type, reward] : inner->rewards) pack->AddReward(type, reward);
    };
    switch (row.rewardType) {
        case RewardType::Pack:
            // Weights make a pack a choice of one row, and they count only when there is one for
            // each listed row. With no weights, or a differing number of them, every listed row is
            // paid.
            if (row.weights.empty() || row.weights.size() != row.rewardList.size()) {
                const std::vector<int32_t> ids = row.rewardList;
                for (int32_t id : ids) addPackOf(id);
            } else if (auto* picked = Code::Core::RandomItem::GetRandomItemFromListWithWeight(row.weights)) {
                const int32_t index = picked->index;
                // The index comes from the catalogue data, so it is checked against the list; one
                // outside it leaves the pack empty.
                if (index >= 0 && static_cast<size_t>(index) < row.rewardList.size())
                    addPackOf(row.rewardList[static_cast<size_t>(index)]);
            }
            break;
        case RewardType::HeroPack:
        case RewardType::TalentToken:
        case RewardType::Coins:
        case RewardType::Souls:
        case RewardType::Hero: {
            const RewardData copy = row;
            pack->AddReward(copy.rewardType, RollReward(copy, rewardModifier));
            break;
        }
        default: break;
    }
    return pack;
}

// Rolls the count of one row. For a hero pack it also resolves the rows inside, so the result
// carries both a number of rolls and the total cards to show.
std::shared_ptr<Reward> RewardManager::RollReward(const RewardData& row, float modifier) {
    if (row.rewardType == RewardType::HeroPack) {
        const int32_t packCount = engine::Random::Range(row.minRewardCount, row.maxRewardCount);
        int64_t cards = 0;
        for (int32_t id : row.rewardList) {
            if (auto inner = GetRewardByID(id, modifier))
                for (const auto& [type, reward] : inner->rewards) cards += Truncate(reward->count);
        }
        // Inner rows giving 10 cards and a packCount of 3 show 30 cards. DealHeroPack divides by
        // the same packCount to get back to 10 cards a roll, so both values must travel together.
        const float count = static_cast<float>(cards) * static_cast<float>(packCount);
        return std::make_shared<Reward>(row.rewardList, packCount, modifier, count, IconOf("HeroPack"));
    }
    // The upper bound of Range is exclusive, so 1 is added to make maxRewardCount reachable. The
    // largest int is left as it is, since adding 1 would overflow.
    const int32_t upper = row.maxRewardCount == std::numeric_limits<int32_t>::max() ? row.maxRewardCount
                                                                                     : row.maxRewardCount + 1;
    const int32_t n = engine::Random::Range(row.minRewardCount, upper);
    // The modifier is applied to the rolled number and the fraction dropped: 7 with a modifier of
    // 1.5 gives 10.5, paid as 10.
    const float count = static_cast<float>(Truncate(static_cast<float>(n) * modifier));
    return std::make_shared<Reward>(count, IconOf(engine::EnumToName(row.rewardType)));
}

// Pays the given pack together with whatever earlier payouts left in cachedRewards. Coins, souls
// and talent tokens are paid in whole units, so an entry of 2.7 pays 2 and keeps 0.7. Hero cards
// wait in the cache while special units are locked, and a hero pack waits while there is no hero
// to deal it to. A null pack does nothing, not even pay the leftovers.
void RewardManager::ApplyRewards(const RewardPack* rewardPack) {
    if (!rewardPack) return;
    for (const auto& [type, reward] : rewardPack->rewards)
        engine::Log::Info("RewardManager: AppliedRewards: {} - {}", engine::EnumToName(type), reward->count);

    // Holds what was really paid for each kind, to be taken off the cache after the loop. Hero
    // packs and named hero cards are missing here because their entries are removed whole.
    engine::OrderedMap<RewardType, int32_t> paid{
        {RewardType::Coins, 0}, {RewardType::Souls, 0}, {RewardType::TalentToken, 0}, {RewardType::Hero, 0}};
    cachedRewards.AddReward(*rewardPack);
    for (const auto& [type, reward] : cachedRewards.rewards)
        engine::Log::Info("RewardManager: sent Cached type {} cached amount {}", engine::EnumToName(type),
                          reward->count);

    // The wallet notifies the bus on every change, so walk a copy of the entries.
    const std::vector<RewardPack::Entry> entries = cachedRewards.rewards;
    std::vector<std::shared_ptr<Reward>> dealtPacks;
    Tally namedCards;
    for (const auto& [type, reward] : entries) {
        if (Code::Data::GameplayData::IsHeroCardReward(type)) {
            // Cards already dealt to a hero (a hero pack a window showed): paid to that hero.
            const int32_t n = Floor(reward->count);
            // Named cards are gathered and paid in one PayTally call after the loop, since each
            // call replaces the tally recorded for the run.
            if (n >= 1) namedCards[static_cast<UnitType>(static_cast<int32_t>(type))] += n;
            dealtPacks.push_back(reward);
            continue;
        }
        switch (type) {
            case RewardType::Coins:
            case RewardType::Souls:
            case RewardType::TalentToken:
                if (reward->count >= 1.f) {
                    const int32_t n = Floor(reward->count);
                    paid[type] += n;
                    if (currencyManager_) currencyManager_->ChangeCurrency(n, CurrencyOf(static_cast<int32_t>(type)));
                }
                break;
            case RewardType::Hero:
                if (unlockManager_ && unlockManager_->IsSpecialUnitUnlocked()) paid[type] += PayHeroCards(reward->count);
                break;
            case RewardType::HeroPack:
                if (PayHeroPack(*reward)) dealtPacks.push_back(reward);
                break;
            default: break;
        }
    }

    if (!namedCards.empty()) PayTally(namedCards, false);
    for (const auto& [type, total] : paid)
        if (Reward* cached = cachedRewards.Find(type)) cached->count -= static_cast<float>(total);
    // A dealt hero pack and cards paid to a named hero are done; they must not pay again on the next payout.
    std::erase_if(cachedRewards.rewards, [&](const RewardPack::Entry& entry) {
        // Entries are matched by pointer and not by type, so a hero pack that could not be dealt
        // stays while a dealt one goes.
        return std::find(dealtPacks.begin(), dealtPacks.end(), entry.second) != dealtPacks.end();
    });
}

// Deals loose hero cards one at a time to random unlocked heroes and returns how many were dealt,
// which the caller takes off the cache. With no hero it returns 0, so the cards stay there.
int32_t RewardManager::PayHeroCards(float count) {
    std::vector<std::shared_ptr<UnitInstance>> candidates;
    if (unitManager_) candidates = unitManager_->GetUnlockedSpecialUnits();
    if (candidates.empty()) {
        engine::Log::Warning("RewardManager: no unlocked hero to deal {} hero cards to", count);
        return 0;
    }
    // At most three heroes share one payout. With four or more unlocked, the shuffle chooses which
    // three; with fewer, all of them take part.
    if (candidates.size() >= 4) {
        Code::Core::ListExtensions::Shuffle(candidates);
        candidates.resize(3);
    }
    Tally tally;
    if (count > 0.f) {
        int32_t dealt = 0;
        do {
            const auto& unit = candidates[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
            tally[unit->type] += 1;
            ++dealt;
        } while (static_cast<float>(dealt) < count);
    }
    PayTally(tally, true);
    int32_t total = 0;
    for (const auto& [type, cards] : tally) total += cards;
    return total;
}

bool RewardManager::PayHeroPack(const Reward& reward) {
    Tally tally = DealHeroPack(reward);
    if (tally.empty()) {
        engine::Log::Warning("RewardManager: no unlocked hero to deal a hero pack to");
        return false;
    }
    PayTally(tally, false);
    return true;
}

// Chooses the heroes for a hero pack without paying them, so DealHeroPacks can use it for display
// and PayHeroPack for payment. Each call rolls anew. An empty result means that no hero is
// unlocked or that the pack has no rolls.
Tally RewardManager::DealHeroPack(const Reward& reward) {
    std::vector<std::shared_ptr<UnitInstance>> candidates;
    if (unitManager_) candidates = unitManager_->GetUnlockedSpecialUnits();
    if (candidates.empty()) return {};
    engine::OrderedMap<UnitType, float> rolled;
    // Each card roll pays the cards per roll that the pack showed (its count over its rolls), so a
    // hero dungeon pays what its info window promised; the rolls only choose the heroes.
    const float perRoll = reward.packCount > 0 ? std::trunc(reward.count / static_cast<float>(reward.packCount)) : 0.f;
    auto cardRoll = [&](const UnitInstance& unit) { rolled[unit.type] += perRoll; };
    const int32_t p = reward.packCount;
    const int32_t k = static_cast<int32_t>(candidates.size());
    // With more rolls than heroes, each hero gets one and a single lucky hero gets all the rest: 5
    // rolls at 10 cards among 3 heroes give 10, 10 and 30. Otherwise the shuffle picks as many
    // different heroes as there are rolls, with one roll each.
    if (p > k) {
        for (const auto& unit : candidates) cardRoll(*unit);
        const auto& lucky = candidates[static_cast<size_t>(engine::Random::Range(0, k))];
        for (int32_t i = 0; i < p - k; ++i) cardRoll(*lucky);
    } else {
        Code::Core::ListExtensions::Shuffle(candidates);
        for (int32_t i = 0; i < p; ++i) cardRoll(*candidates[static_cast<size_t>(i)]);
    }
    Tally tally;
    for (const auto& [type, cards] : rolled) tally.Set(type, Truncate(cards));
    return tally;
}

// Records the tally in stageReward and then pays it hero by hero. The tally and reward pack
// already in stageReward are replaced, not added to. The record is complete before the first
// ChangeCurrency call, so a listener told of that change already finds the new cards there.
void RewardManager::PayTally(const Tally& tally, bool log) {
    stageReward->unitCardRewards = tally;
    auto pack = std::make_shared<RewardPack>();
    for (const auto& [type, cards] : tally)
        pack->AddReward(static_cast<RewardType>(static_cast<int32_t>(type)),
                        std::make_shared<Reward>(static_cast<float>(cards), IconOf(engine::EnumToName(type))));
    stageReward->rewardPack = pack;
    for (const auto& [type, cards] : tally) {
        if (log) engine::Log::Info("RewardManager: UnitCardReward {} added by {}", engine::EnumToName(type), cards);
        if (currencyManager_) currencyManager_->ChangeCurrency(cards, CurrencyOf(static_cast<int32_t>(type)));
    }
}

std::optional<std::string> RewardManager::GetRewardIcon(std::string_view rewardName) const {
    auto it = rewardIcons.find(rewardName);
    if (it == rewardIcons.end()) return std::nullopt;
    return it->second;
}

// Rolls a key count from the first catalogue row of that type, in source order and not by id.
// Every call rolls again, so a caller that shows the number and then pays it must keep the result.
// Gives 0 when the catalogue has no such row.
int32_t RewardManager::GetDungeonKeyCount(RewardType keyType) const {
    for (int32_t id : sourceOrder_) {
        const RewardData& row = sourceRewards.at(id);
        if (row.rewardType != keyType) continue;
        const int32_t upper =
            row.maxRewardCount == std::numeric_limits<int32_t>::max() ? row.maxRewardCount : row.maxRewardCount + 1;
        return engine::Random::Range(row.minRewardCount, upper);
    }
    return 0;
}

void RewardManager::OnEvent(Code::Core::IEvent& event) {
    if (auto* death = event.As<OnUnitDeath>()) {
        // Enemy rewards are only collected in stageReward here; nothing reaches the wallet until a
        // pack is passed to ApplyRewards.
        if (death->isEnemy && death->enemyRewardPack && stageReward)
            stageReward->rewardPack->AddReward(*death->enemyRewardPack);
    } else if (event.Is<OnStageStarted>() || event.Is<OnDungeonStarted>() || event.Is<OnDungeonInfoWindowOpened>()) {
        ResetRun();
    }
}

// Also drops the unpaid fractions and waiting hero rewards in cachedRewards, so leftovers do not
// pass from one run to the next. A new StageEndReward is made instead of emptying the old one.
void RewardManager::ResetRun() {
    stageReward = std::make_shared<StageEndReward>();
    cachedRewards = RewardPack();
}

void RewardManager::LoadDailyRecord() {
    const int64_t now = LocalTime::NowTicks();
    // Cuts the time of day off, leaving local midnight, so two starts on the same day compare
    // equal.
    const int64_t today = now - now % (LocalTime::TicksPerSecond * 86400);
    auto loaded = SavedRecord::Read<RewardSaveData>(SaveKey, "RewardManager");
    if (loaded.state == SavedRecord::State::Loaded) {
        rewardSaveData = std::move(*loaded.record);
        auto readMoment = [](const std::string& text) -> int64_t {
            if (text.empty()) return 0;
            if (auto ticks = LocalTime::ParseText(text)) return *ticks;
            engine::Log::Warning("RewardManager: the saved date \"{}\" does not read; the earliest date is used", text);
            return 0;
        };
        // The text fields are the saved form and the tick fields the working form: moments are
        // read from text here and written back to text by SaveData.
        rewardSaveData.lastEnteredDay = readMoment(rewardSaveData.lastEnteredDayString);
        rewardSaveData.patrolStartTime = readMoment(rewardSaveData.patrolStartTimeSting);
        rewardSaveData.quickPatrolRefreshTime = readMoment(rewardSaveData.quickPatrolRefreshTimeSting);
        // A clock set back leaves the patrol moments in the future: they count from now, so no
        // wait grows longer than its length. The last day entered stays as it is: a day is
        // counted only once the clock passes it, so no day is counted twice.
        auto notLaterThan = [](int64_t& moment, int64_t limit, const char* what) {
            if (moment <= limit) return;
            engine::Log::Warning("{}: {} lay in the future (the clock was set back); now is taken", SaveKey, what);
            moment = limit;
        };
        notLaterThan(rewardSaveData.patrolStartTime, now, "the patrol start");
        notLaterThan(rewardSaveData.quickPatrolRefreshTime, now, "the quick patrol refill");
        // Counts days on which the game was started, not days gone by: coming back after five days
        // adds 1.
        if (today > rewardSaveData.lastEnteredDay) {
            rewardSaveData.lastEnteredDay = today;
            rewardSaveData.enteredDayCount += 1;
        }
    } else {
        rewardSaveData = RewardSaveData();
        rewardSaveData.lastEnteredDay = today;
    }

    if (rewardSaveData.patrolStartTime <= 0) {
        rewardSaveData.patrolStartTime = now;
        SaveData();
    }
    const int64_t ticksPerHour = LocalTime::TicksPerSecond * 3600;
    // Whole hours are compared, so 23 hours 59 minutes counts as 23 and does not refill. The
    // refill sets the count to 3 instead of adding 3, so unused patrols do not pile up over
    // several days.
    if ((now - rewardSaveData.quickPatrolRefreshTime) / ticksPerHour >= 24) {
        rewardSaveData.quickPatrolCount = 3;
        rewardSaveData.quickPatrolRefreshTime = now;
    }
    SaveData();
}

// Rebuilds the three text dates from the ticks before writing. A moment changed elsewhere is lost
// at the next start unless this method runs afterwards.
void RewardManager::SaveData() {
    rewardSaveData.lastEnteredDayString = LocalTime::ToText(rewardSaveData.lastEnteredDay);
    rewardSaveData.patrolStartTimeSting = LocalTime::ToText(rewardSaveData.patrolStartTime);
    rewardSaveData.quickPatrolRefreshTimeSting = LocalTime::ToText(rewardSaveData.quickPatrolRefreshTime);
    SavedRecord::Write(SaveKey, rewardSaveData, false);
}

void RewardManager::IncreasePatrolTimer() {
    // Moving the start one hour back makes the patrol appear one hour longer, with no separate
    // bonus to store.
    rewardSaveData.patrolStartTime -= LocalTime::TicksPerSecond * 3600;
    SaveData();
}

}  // namespace Code::Managers
