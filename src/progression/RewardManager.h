#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/BaseManager.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/RewardType.h"
#include "src/data/instances/RewardPack.h"
#include "src/data/records/RewardData.h"
#include "src/progression/RewardSaveData.h"
#include "src/progression/StageEndReward.h"

namespace Code::Managers {

class CurrencyManager;
class UnitManager;
class UnlockManager;

// Turns the reward rows into reward packs and pays packs into the wallet through a cache that
// keeps fractions until they make whole units; hero cards go to randomly chosen unlocked heroes.
// It also keeps the tally of the current run, the reward icons and the daily record.
class RewardManager : public BaseManager, public Code::Core::IBaseEventReceiver {
public:
    using RewardType = Code::Data::GameplayData::RewardType;
    using RewardPack = Code::Data::GameplayData::RewardPack;
    using RewardData = Code::Data::GameplayData::RewardData;

    static constexpr const char* SaveKey = "RewardSaveData";

    void SetDependencies(Code::Core::EventBus* eventBus, CurrencyManager* currencyManager,
                         const UnitManager* unitManager, const UnlockManager* unlockManager) {
        eventBus_ = eventBus;
        currencyManager_ = currencyManager;
        unitManager_ = unitManager;
        unlockManager_ = unlockManager;
    }

    // Loads the reward rows (refusing rows that refer to each other in a cycle), the icons and
    // the daily record, and listens for the run resets. A repeated row id throws std::runtime_error.
    void Init() override;
    void OnDestroy() override { SaveData(); }
    void OnAppPaused() override { SaveData(); }
    void OnEvent(Code::Core::IEvent& event) override;

    // A new pack rolled from the row, or nullptr when there is no such row.
    std::shared_ptr<RewardPack> GetRewardByID(int32_t rewardID, float rewardModifier);
    // Deals the hero packs of a pack to the unlocked heroes: each hero pack entry becomes the cards
    // of the heroes its rolls chose, one entry per hero, so a window can show who gets what before
    // it is paid. False (the pack unchanged) when it holds no hero pack or no hero is unlocked.
    bool DealHeroPacks(RewardPack& pack);
    // The icon of a reward kind, as the reward rows give it.
    std::string RewardIconOf(RewardType type) const;
    // Pays a pack through the cache; a missing pack pays nothing.
    void ApplyRewards(const RewardPack* rewardPack);
    void ApplyRewards(const std::shared_ptr<RewardPack>& rewardPack) { ApplyRewards(rewardPack.get()); }
    // The sprite name stored under the name, or nullopt.
    std::optional<std::string> GetRewardIcon(std::string_view rewardName) const;
    // The daily entries of one dungeon line, rolled from the first row of that key kind; 0 without.
    int32_t GetDungeonKeyCount(RewardType keyType) const;
    // Asked for by the debug page; there is none.
    std::shared_ptr<RewardPack> GetFullLevelReward() const { return nullptr; }

    // Writes the daily record under "RewardSaveData".
    void SaveData();
    // Moves the patrol start one hour earlier and saves.
    void IncreasePatrolTimer();

    std::map<int32_t, RewardData> sourceRewards;
    std::map<std::string, std::string, std::less<>> rewardIcons;
    RewardPack cachedRewards;
    std::shared_ptr<StageEndReward> stageReward;
    RewardSaveData rewardSaveData;

private:
    // The rows that lie on a cycle of pack references.
    static std::vector<int32_t> FindPackCycles(const std::map<int32_t, RewardData>& rows);
    std::shared_ptr<Code::Data::GameplayData::Reward> RollReward(const RewardData& row, float modifier);
    std::string IconOf(std::string_view name) const { return GetRewardIcon(name).value_or(""); }
    // Deals the cached Hero cards; returns the cards paid.
    int32_t PayHeroCards(float count);
    // Deals a hero pack; false when there is no hero to deal to.
    bool PayHeroPack(const Code::Data::GameplayData::Reward& reward);
    // The cards each hero gets of a hero pack; empty when there is no hero to deal to.
    engine::OrderedMap<Code::Data::GameplayData::UnitType, int32_t> DealHeroPack(
        const Code::Data::GameplayData::Reward& reward);
    // Books a tally of hero cards as the run's reward and pays it into the wallet.
    void PayTally(const engine::OrderedMap<Code::Data::GameplayData::UnitType, int32_t>& tally, bool log);
    void ResetRun();
    void LoadDailyRecord();

    // Row ids in asset order.
    std::vector<int32_t> sourceOrder_;
    Code::Core::EventBus* eventBus_ = nullptr;
    CurrencyManager* currencyManager_ = nullptr;
    const UnitManager* unitManager_ = nullptr;
    const UnlockManager* unlockManager_ = nullptr;
};

}  // namespace Code::Managers
