#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "src/core/BaseManager.h"
#include "src/core/IWeightedRandom.h"
#include "src/data/enums/RarityType.h"
#include "src/data/instances/AltarStatsInstance.h"
#include "src/data/instances/ItemLevelsInstance.h"
#include "src/data/records/AltarVisualData.h"
#include "src/data/records/ItemLevelsData.h"
#include "src/progression/AltarSaveData.h"

namespace Code::Core {
class EventBus;
}

namespace Code::Managers {

class CurrencyManager;
class SettingsManager;
class StageManager;

// The summoning altar: its level and level rows, the timed upgrade to the next level counted on
// the UTC wall clock across restarts, the auto-summon choice per rarity, and the two rolls of a
// summon that belong to it (rarity from the level's tier weights, item level from the stage's
// level ranges). The altar never charges anything; whoever starts an upgrade pays first.
class AltarManager : public BaseManager {
public:
    using RarityType = Code::Data::GameplayData::RarityType;
    using AltarStatsInstance = Code::Data::GameplayData::AltarStatsInstance;
    using ItemLevelsInstance = Code::Data::GameplayData::ItemLevelsInstance;

    static constexpr const char* AltarSaveKey = "AltarSaveData";

    // One candidate of the item-level roll with its weight.
    class LevelWeight : public Code::Core::IWeightedRandom {
    public:
        LevelWeight(int32_t level, float weight) : level(level), Weight(weight) {}
        float GetWeight() const override { return Weight; }
        void SetWeight(float value) override { Weight = value; }

        int32_t level = 0;
        float Weight = 0.f;
    };

    // The bus it raises the upgrade events on, the settings with the item-level weights, the
    // wallet that tells whether the next level is affordable, and the campaign's current stage.
    void SetDependencies(Code::Core::EventBus* eventBus, const SettingsManager* settingsManager,
                         const CurrencyManager* currencyManager, const StageManager* stageManager) {
        eventBus_ = eventBus;
        settingsManager_ = settingsManager;
        currencyManager_ = currencyManager;
        stageManager_ = stageManager;
    }

    void Init() override;
    void OnDestroy() override;
    void OnAppPaused() override;
    void OnAppResumed() override;
    void OnUpdate() override;

    // Level rows. Each is none only when the table has no row at all (the current row also
    // when no row has the current level).
    const AltarStatsInstance* GetCurrentData() const;
    // The row of the next level; the table's last row at the highest level, the first row when
    // no row has the next level.
    const AltarStatsInstance* GetNextData() const;
    // The first row with level, else the first row of the table.
    const AltarStatsInstance* GetAltarData(int32_t level) const;
    // The highest level of all rows, 1 for an empty table.
    int32_t GetMaxAltarLevel() const;
    int32_t CurrentLevel() const { return altarSaveData.altarLevel; }
    bool IsMaxLevel() const;
    // The wallet holds the next level's price in coins (whether or not an upgrade could start).
    bool IsUpgradeable() const;
    bool IsUpgrading() const { return altarSaveData.isUpgrading; }
    // Whether UpgradePlatform would start an upgrade now: below the highest level and not
    // already upgrading. The upgrade window asks this before it takes the coins.
    bool CanStartUpgrade() const;
    const Code::Data::GameplayData::AltarVisualData* GetCurrentAltarVisualData() const;
    // The icon sprite of the look that stands for rarity, or none.
    std::optional<std::string> GetAltarIcon(RarityType rarity) const;

    // Starts the timed upgrade to the next level, lasting the current level's upgradeDuration;
    // does nothing at the highest level or while upgrading.
    void UpgradePlatform();
    // Whole seconds left, rounded up; 0 when no upgrade runs or its end has passed.
    int32_t GetUpgradeRemainingSeconds() const;
    int32_t GetConfiguredUpgradeDurationSeconds() const;
    // 0..1; without a running upgrade 0 below the highest level and 1 at it.
    float GetUpgradeProgress() const;
    // "Done", "{s}s", "{m}m {ss}s", "{h}h {m}m" or "{d}d {h}h {m}m".
    std::string GetUpgradeRemainingDisplay() const;
    static std::string FormatUpgradeRemaining(int32_t seconds);
    // Finishes the running upgrade at once: next level, rarities switched, events, save.
    void CompleteUpgrade();

    // Rarities that can come out of a summon at the current level, ascending.
    std::vector<RarityType> GetUnlockedRarities() const;
    const std::array<bool, AltarSaveData::RarityCount>& GetAutoSummoningRarities() const {
        return altarSaveData.isAutoSummoning;
    }
    // These change the choice without saving; a rarity outside Common..Godly is ignored.
    void AddAutoSummonRarity(RarityType rarity);
    void RemoveAutoSummonRarity(RarityType rarity);
    bool IsRaritySuitable(RarityType rarity) const;
    // Writes the record and flushes the store.
    void Save();

    // Summon rolls.
    bool IsExtraSummon() const { return _isExtraSummon; }
    bool IsAutoSummon() const { return _isAutoSummon; }
    // Souls per summon: 3 with extra summoning, else 1.
    int32_t CurrentSummonCost() const { return _isExtraSummon ? 3 : 1; }
    void ToggleExtraSummon() { _isExtraSummon = !_isExtraSummon; }
    void SetAutoSummon(bool isActive) { _isAutoSummon = isActive; }
    // A tier number 1..n from the current row's weights, or the next row's with extra summoning.
    int32_t GetRandomTier();
    // An item level for a rarity at a stage (the table's last row for a stage without one);
    // 0 when the rarity has no candidate levels.
    int32_t GetItemLevelsData(int32_t stageID, RarityType rarity);
    // Every level of the rarity's range in row, ascending; empty for another rarity or min > max.
    static std::vector<int32_t> GetItemLevels(RarityType rarity, const ItemLevelsInstance& row);
    // Three lines for the debug menu: tier labels, the current tier weights, the stage's ranges.
    std::string GetAltarStats() const;

    const AltarSaveData& SaveData() const { return altarSaveData; }

private:
    void LoadSaveData();
    void RepairRunningUpgrade();
    void CheckUpgradeCompletion();
    // The progress of the current stage, 0 without one.
    int32_t StageNumber() const;

    engine::OrderedMap<int32_t, AltarStatsInstance> altarStatsRuntimeData;
    std::map<std::string, Code::Data::GameplayData::AltarVisualData> altarVisualDatas;
    std::map<std::string, std::string> altarIcons;
    std::map<RarityType, std::string> altarIconByRarity;
    std::array<bool, AltarSaveData::RarityCount> availableRarities{};
    AltarSaveData altarSaveData;

    std::map<int32_t, Code::Data::GameplayData::ItemLevelsData> itemLevelsRawData;
    engine::OrderedMap<int32_t, ItemLevelsInstance> itemLevelsRuntimeData;
    bool _isExtraSummon = false;
    bool _isAutoSummon = false;

    Code::Core::EventBus* eventBus_ = nullptr;
    const SettingsManager* settingsManager_ = nullptr;
    const CurrencyManager* currencyManager_ = nullptr;
    const StageManager* stageManager_ = nullptr;
};

}  // namespace Code::Managers
