#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "src/core/BaseManager.h"
#include "src/data/enums/DungeonType.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/data/records/DungeonData.h"
#include "src/data/instances/RewardPack.h"
#include "src/progression/DungeonRewardSaveData.h"
#include "src/progression/DungeonSaveData.h"

namespace Code::Core {
class EventBus;
}

namespace Code::Managers {

class RewardManager;
class SettingsManager;

// The three dungeon lines: the dungeons of each line in ladder order, the saved progress, keys
// and unlock flag of each line, and the key refill on a wall-clock cooldown that also runs
// while the game is closed. A win or a sweep spends one key and is refused without one; with
// its reward it is stored in one commit, so a killed game keeps both or neither.
class DungeonManager : public BaseManager {
public:
    using DungeonType = Code::Data::GameplayData::DungeonType;
    using DungeonInstance = Code::Data::GameplayData::DungeonInstance;
    using RewardPack = Code::Data::GameplayData::RewardPack;

    static constexpr const char* SaveKey = "DungeonSaveData";
    // The dungeon rewards shown and not yet paid.
    static constexpr const char* RewardSaveKey = "DungeonRewardSaveData";
    // The most keys a line holds; a refill never gives more.
    static constexpr int32_t MaxKeyCount = Code::Data::GameplayData::MaxDungeonKeyCount;

    // The bus the refills are announced on, the settings with the cooldown, and the rewards
    // that roll the key counts and pay the dungeons' rewards.
    void SetDependencies(Code::Core::EventBus* eventBus, const SettingsManager* settingsManager,
                         RewardManager* rewardManager) {
        eventBus_ = eventBus;
        settingsManager_ = settingsManager;
        rewardManager_ = rewardManager;
    }

    void Init() override;
    void OnUpdate() override;

    // The dungeon to play next: the one after the last cleared, else the line's last one.
    std::shared_ptr<DungeonInstance> GetDungeonInstance(DungeonType type) const;
    // The last cleared dungeon, else the line's last one; none for a line without dungeons.
    std::shared_ptr<DungeonInstance> GetPreviousDUngeonInstance(DungeonType type) const;
    int32_t GetRemainingCount(DungeonType type) const;
    bool IsDungeonUnlocked(DungeonType type) const;
    void UnlockDungeon(DungeonType type);
    // At least one unlocked line has keys left.
    bool AreDungeonsPlayable() const;

    // A won dungeon: its line's progress becomes the dungeon's and one key is spent. Refused
    // (false, nothing changes) when the line has no key left.
    bool OnDungeonCompleted(const DungeonInstance& dungeon);
    // A swept dungeon: one key is spent, progress stays. Refused without a key.
    bool OnDungeonSweeped(const DungeonInstance& dungeon);

    // The finish reward of a dungeon: rolled the first time it is asked for, its hero packs dealt
    // to the heroes as soon as there is one, and kept (saved) until a win or a sweep of that
    // dungeon pays it, so a window shows the very pack its button pays. None without a row.
    std::shared_ptr<RewardPack> GetKeptReward(const DungeonInstance& dungeon);

    // A win together with its reward, in one commit of the store: the key, the progress and the
    // paid reward. Returns the reward to show; none when refused for want of a key.
    std::shared_ptr<RewardPack> CompleteWithReward(const DungeonInstance& dungeon);
    // A sweep of the line of `next` that pays the reward of `paid` (the last cleared dungeon),
    // in one commit. Returns the reward to show; none when refused.
    std::shared_ptr<RewardPack> SweepWithReward(const DungeonInstance& next, const DungeonInstance& paid);

    // "Ready!" or the time to the next refill, such as "1h 02m 03s".
    std::string GetRemainingCooldownTimeFormatted() const;
    // Whole seconds to the next refill, never below 0 nor above one cooldown.
    int64_t GetRemainingCooldownSeconds() const;

    const DungeonSaveData& SaveData() const { return dungeonSaveData; }

    engine::OrderedMap<DungeonType, std::vector<std::shared_ptr<DungeonInstance>>> dungeonsInstanceDat;
    DungeonSaveData dungeonSaveData;
    int32_t dungeonResetCooldown = 0;

private:
    // Refills the keys once the cooldown has passed; a clock set back before the last refill
    // restarts the schedule from now instead of leaving a wait longer than one cooldown.
    void CheckCooldown();
    void RollKeys();
    void Save();
    void LoadKeptRewards();
    void SaveKeptRewards();
    // The reward of a dungeon paid as the end window shows it.
    std::shared_ptr<RewardPack> PayReward(const DungeonInstance& dungeon);
    // The saved fields of one line; all none for a type that is no line.
    struct LineRecord {
        int32_t* progress = nullptr;
        int32_t* remaining = nullptr;
        bool* unlocked = nullptr;
    };
    LineRecord RecordOf(DungeonType type);
    // Spends one key of the dungeon's line (and records its progress for a win); refused without a key.
    bool SpendKey(const DungeonInstance& dungeon, bool recordProgress);
    const std::vector<std::shared_ptr<DungeonInstance>>* LineOf(DungeonType type) const;
    int32_t ProgressValue(DungeonType type) const;

    // The kept finish rewards by dungeon id, in the order they were rolled.
    engine::OrderedMap<int32_t, std::shared_ptr<RewardPack>> keptRewards_;
    Code::Core::EventBus* eventBus_ = nullptr;
    const SettingsManager* settingsManager_ = nullptr;
    RewardManager* rewardManager_ = nullptr;
};

}  // namespace Code::Managers
