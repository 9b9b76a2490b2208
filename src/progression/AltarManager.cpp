/*
 * Loads the altar's tables and saved record, runs the timed upgrade on the UTC clock and makes the
 * weighted rolls for tier and item level. Init fills the level rows first, because reading the
 * save, repairing a running upgrade and finishing an expired one look up rows by the saved level.
 * The upgrade itself lives only in altarSaveData as start and end ticks, and the update and resume
 * hooks compare the end with the clock. Dependencies may be unset: events are then skipped and
 * lookups fall back to defaults, so SetDependencies must come before Init if an upgrade finished
 * at start-up is to raise its events.
 */
#include "src/progression/AltarManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TimeSpan.h"
#include "src/core/EventBus.h"
#include "src/core/RandomItem.h"
#include "src/core/UtcWait.h"
#include "src/core/events/AnalyticsEvents.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/data/collections/AltarIconCollection.h"
#include "src/data/collections/AltarStatsCollection.h"
#include "src/data/collections/AltarVisualCollection.h"
#include "src/data/collections/ItemLevelsCollection.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/SavedRecord.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/TierChances.h"

namespace Code::Managers {

using namespace Code::Data::GameplayData;

namespace {

// Durations in the tables and in upgradeTotalSeconds are seconds, while start, end and now are
// ticks; this factor converts between them.
constexpr int64_t TicksPerSecond = engine::TimeSpan::TicksPerSecond;

int64_t UtcNowTicks() { return engine::Clock::UtcNow().Ticks(); }

// Index of a rarity in the per-rarity arrays, or -1 outside Common..Godly.
int RarityIndex(RarityType rarity) {
    // Rarities count from 1 and the arrays from 0, so rarity 1 gives index 0. Callers must test
    // for a negative result before indexing.
    const int index = static_cast<int>(rarity) - 1;
    return (index >= 0 && index < AltarSaveData::RarityCount) ? index : -1;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The separator goes before every part but the first, so "a" and "b" give "a | b" and an
        // empty list gives an empty string.
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace

// Rebuilds the tables from the data files, then the state that depends on them. Row pointers
// handed out earlier must not be kept across this call, as the tables they point into are cleared.
void AltarManager::Init() {
    const AltarStatsCollection stats = AltarStatsCollection::Load();
    const AltarIconCollection icons = AltarIconCollection::Load();
    const ItemLevelsCollection itemLevels = ItemLevelsCollection::Load();
    const AltarVisualCollection visuals = AltarVisualCollection::Load();

    // The same rows are kept twice: the raw records feed the debug text, while the ordered runtime
    // rows feed the item-level roll, which needs a last row to fall back to.
    itemLevelsRawData.clear();
    itemLevelsRuntimeData.clear();
    for (const ItemLevelsData& row : itemLevels.itemLevelsData) {
        itemLevelsRawData[row.stageID] = row;
        itemLevelsRuntimeData.Set(row.stageID, ItemLevelsInstance(row));
    }

    altarIcons = icons.altarIcons;

    altarStatsRuntimeData.clear();
    altarIconByRarity.clear();
    std::string lastVisual;
    int32_t nextRarity = static_cast<int32_t>(RarityType::Common);
    for (const AltarStatsData& row : stats.altarStatsSourceData) {
        altarStatsRuntimeData.Set(row.id, AltarStatsInstance(row));
        // A rarity gets an icon look each time the visual changes from one row to the next, so row
        // order matters. Rows with visuals A, A, B, B map the first rarity to A and the second to
        // B; a visual that returns after another one takes a further rarity.
        if (lastVisual.empty() || lastVisual != row.visual) {
            lastVisual = row.visual;
            altarIconByRarity[static_cast<RarityType>(nextRarity++)] = row.visual;
            engine::Log::Info("AltarManager: Altar visual " + row.visual + " added.");
        }
    }

    altarVisualDatas.clear();
    for (const AltarVisualData& look : visuals.altarVisualsSourceData) altarVisualDatas[look.name] = look;

    // Needs the level rows already in place: the saved level is clamped to the table's highest
    // level and a running upgrade is checked against its row.
    LoadSaveData();
    // An upgrade that ran out while the game was closed is finished here, before the current level
    // is used below.
    CheckUpgradeCompletion();

    // Rebuilt from the row of the level reached, since availableRarities is not read from the
    // save. CompleteUpgrade later keeps it up to date level by level.
    availableRarities.fill(false);
    if (const AltarStatsInstance* current = GetCurrentData()) {
        for (size_t i = 0; i < current->tierChances.size() && i < availableRarities.size(); ++i)
            availableRarities[i] = current->tierChances[i] > 0;
    }
    _isAutoSummon = false;
}

void AltarManager::LoadSaveData() {
    // A level the table has no row for is brought to the nearest level it has, as completing an
    // upgrade never goes past the highest; the rest of the record stays as it was saved.
    bool levelMoved = false;
    // Works on the JSON of the record, so only the level member changes. With levels 1 to 10 in
    // the table, a saved 14 becomes 10 and a saved 0 becomes 1.
    auto keepLevelInTable = [this, &levelMoved](engine::Json& json) {
        const int32_t highest = GetMaxAltarLevel();
        if (auto was = SavedRecord::ClampMember(json, "altarLevel", 1, highest)) {
            // ClampMember hands back the old value and has already changed the JSON, so the last
            // argument reads the corrected level.
            engine::Log::Warning("{}: the saved altar level {} lies outside the levels 1 to {}; the altar is at level {}",
                                 AltarSaveKey, *was, highest, json["altarLevel"].get<int64_t>());
            levelMoved = true;
        }
        return std::string();
    };
    auto loaded = SavedRecord::Read<AltarSaveData>(AltarSaveKey, "AltarManager", keepLevelInTable);
    // Starts from a fresh record, so nothing of an earlier load survives when there is no saved
    // one.
    altarSaveData = AltarSaveData();
    if (loaded.state == SavedRecord::State::Loaded) {
        altarSaveData = *loaded.record;
    } else if (loaded.state == SavedRecord::State::Unreadable) {
        // The player's choice cannot be recovered from an unreadable record, so every rarity is
        // switched on for auto-summon.
        altarSaveData.isAutoSummoning.fill(true);
    }

    // The repair ends with its own Save, which also stores a moved level; the second branch covers
    // a moved level without a running upgrade.
    if (altarSaveData.isUpgrading) RepairRunningUpgrade();
    else if (levelMoved && loaded.state == SavedRecord::State::Loaded) Save();
    _isExtraSummon = false;
}

// A running upgrade as a moved clock or a damaged file may leave it: its length is the level
// row's, its start no later than now and its end no later than start plus that length. Each
// repair is logged once and the repaired record saved.
void AltarManager::RepairRunningUpgrade() {
    // The level rises only on completion, so the row of the current level is the one that sets the
    // length of the running upgrade. At least one second is used, even with a missing row or a
    // zero duration.
    const AltarStatsInstance* current = GetCurrentData();
    const int32_t rowSeconds = std::max(1, current ? current->upgradeDuration : 0);
    if (altarSaveData.upgradeTotalSeconds != rowSeconds) {
        engine::Log::Warning("{}: the running upgrade lasted {}s where level {} takes {}s; it takes {}s", AltarSaveKey,
                     altarSaveData.upgradeTotalSeconds, altarSaveData.altarLevel, rowSeconds, rowSeconds);
        altarSaveData.upgradeTotalSeconds = rowSeconds;
    }
    // Widened to 64 bits before multiplying, as a long upgrade in ticks does not fit in 32 bits.
    const int64_t full = static_cast<int64_t>(rowSeconds) * TicksPerSecond;
    // With an end but no start, the start is worked out backwards from the end, so the time still
    // left is kept instead of the full length being counted again.
    if (altarSaveData.upgradeStartUtcTicks <= 0 && altarSaveData.upgradeEndUtcTicks > 0)
        altarSaveData.upgradeStartUtcTicks = altarSaveData.upgradeEndUtcTicks - full;
    const auto repair = Code::Core::UtcWait::RepairRunning(altarSaveData.upgradeStartUtcTicks,
                                                          altarSaveData.upgradeEndUtcTicks, full, UtcNowTicks());
    if (repair.startMoved)
        engine::Log::Warning("{}: the running upgrade started in the future (the clock was set back); it counts from now",
                     AltarSaveKey);
    // Earlier builds read the clock twice when an upgrade started, leaving its end a few ticks
    // past start plus length: that end is brought back without a warning, as nothing was wrong.
    const bool clockReadingGap =
        repair.endMoved &&
        Code::Core::UtcWait::SaturatingAdd(repair.endTicks, TicksPerSecond) > altarSaveData.upgradeEndUtcTicks;
    if (repair.endMoved && !clockReadingGap)
        engine::Log::Warning("{}: the running upgrade ended later than its {}s allow; it ends {}s after its start",
                     AltarSaveKey, rowSeconds, rowSeconds);
    altarSaveData.upgradeStartUtcTicks = repair.startTicks;
    altarSaveData.upgradeEndUtcTicks = repair.endTicks;
    // Runs on every load with a running upgrade, whether or not a value changed.
    Save();
}

// Auto-summon choices are changed in memory without a save, so closing and pausing are the points
// that store them.
void AltarManager::OnDestroy() { Save(); }

void AltarManager::OnAppPaused() { Save(); }

// The clock went on while the app was in the background, so the end may have passed by now.
void AltarManager::OnAppResumed() { CheckUpgradeCompletion(); }

void AltarManager::OnUpdate() { CheckUpgradeCompletion(); }

// The table is keyed by row id, not by level, so the level is searched for. The pointer leads into
// the table and the caller does not own it.
const AltarStatsInstance* AltarManager::GetCurrentData() const {
    for (const auto& [id, row] : altarStatsRuntimeData)
        if (row.level == altarSaveData.altarLevel) return &row;
    return nullptr;
}

const AltarStatsInstance* AltarManager::GetNextData() const {
    if (altarStatsRuntimeData.empty()) return nullptr;
    // There is no higher level to find here, so the last row in table order stands in. Callers
    // that need to know whether a next level exists must ask IsMaxLevel.
    if (altarSaveData.altarLevel >= GetMaxAltarLevel()) return &(altarStatsRuntimeData.end() - 1)->second;
    for (const auto& [id, row] : altarStatsRuntimeData)
        if (row.level == altarSaveData.altarLevel + 1) return &row;
    return &altarStatsRuntimeData.begin()->second;
}

const AltarStatsInstance* AltarManager::GetAltarData(int32_t level) const {
    for (const auto& [id, row] : altarStatsRuntimeData)
        if (row.level == level) return &row;
    return altarStatsRuntimeData.empty() ? nullptr : &altarStatsRuntimeData.begin()->second;
}

int32_t AltarManager::GetMaxAltarLevel() const {
    if (altarStatsRuntimeData.empty()) return 1;
    int32_t highest = altarStatsRuntimeData.begin()->second.level;
    // Scans all rows rather than taking the last, so the result does not depend on the rows being
    // sorted by level.
    for (const auto& [id, row] : altarStatsRuntimeData) highest = std::max(highest, row.level);
    return highest;
}

bool AltarManager::IsMaxLevel() const { return altarSaveData.altarLevel >= GetMaxAltarLevel(); }

bool AltarManager::IsUpgradeable() const {
    const AltarStatsInstance* next = GetNextData();
    if (!next || !currencyManager_) return false;
    // The price comes from the next level's row, whereas the duration of the upgrade comes from
    // the current level's row.
    return currencyManager_->HasCurrency(next->upgradePrice, CurrencyType::Coins);
}

bool AltarManager::CanStartUpgrade() const { return !IsMaxLevel() && !altarSaveData.isUpgrading; }

const AltarVisualData* AltarManager::GetCurrentAltarVisualData() const {
    const AltarStatsInstance* current = GetCurrentData();
    if (!current) return nullptr;
    // Goes from the level row to its look by name; a name without a look gives null, which callers
    // must expect.
    auto it = altarVisualDatas.find(current->visual);
    return it == altarVisualDatas.end() ? nullptr : &it->second;
}

// Two lookups in a row: rarity to visual name, as assigned in Init, then visual name to icon
// sprite. Either one missing gives no icon.
std::optional<std::string> AltarManager::GetAltarIcon(RarityType rarity) const {
    auto visual = altarIconByRarity.find(rarity);
    if (visual == altarIconByRarity.end()) return std::nullopt;
    auto icon = altarIcons.find(visual->second);
    if (icon == altarIcons.end()) return std::nullopt;
    return icon->second;
}

int32_t AltarManager::StageNumber() const {
    if (!stageManager_ || !stageManager_->CurrentStage) return 0;
    return stageManager_->CurrentStage->progress;
}

// Only records the start; the level stays as it is until CompleteUpgrade. The start analytics
// event goes out before the record changes, the started event after it has been saved.
void AltarManager::UpgradePlatform() {
    if (!CanStartUpgrade()) return;
    const AltarStatsInstance* next = GetNextData();
    if (eventBus_)
        eventBus_->Raise(Code::Events::OnAltarUpgradeStartedAnalytic(next ? next->level : 0, StageNumber()));

    const AltarStatsInstance* current = GetCurrentData();
    altarSaveData.isUpgrading = true;
    // Kept in the record so the remaining time and the progress use the same length as the end. A
    // length of 0 puts the end at now, and the next completion check finishes the upgrade.
    altarSaveData.upgradeTotalSeconds = current ? current->upgradeDuration : 0;
    // Start and end from one reading of the clock, so the end lies exactly the upgrade's length
    // after the start, as the check at the next start expects.
    const int64_t now = UtcNowTicks();
    altarSaveData.upgradeStartUtcTicks = now;
    altarSaveData.upgradeEndUtcTicks = now + static_cast<int64_t>(altarSaveData.upgradeTotalSeconds) * TicksPerSecond;

    Save();
    if (eventBus_) eventBus_->Raise(Code::Events::OnSummonTableUpgradeStarted());
}

void AltarManager::CheckUpgradeCompletion() {
    // The isUpgrading test is needed because the remaining time is also 0 when nothing runs;
    // without it every update would raise the level.
    if (altarSaveData.isUpgrading && GetUpgradeRemainingSeconds() == 0) CompleteUpgrade();
}

int32_t AltarManager::GetUpgradeRemainingSeconds() const {
    // A running upgrade without an end counts as over, so the next check completes it.
    if (!altarSaveData.isUpgrading || altarSaveData.upgradeEndUtcTicks <= 0) return 0;
    const int64_t full = static_cast<int64_t>(std::max(1, GetConfiguredUpgradeDurationSeconds())) * TicksPerSecond;
    const int64_t span = Code::Core::UtcWait::RemainingTicks(altarSaveData.upgradeEndUtcTicks, full, UtcNowTicks());
    if (span <= 0) return 0;
    // Rounds up so that 0 means the end has really been reached: 1.5s left gives 2, and a single
    // tick left gives 1. Rounding down would complete the upgrade up to a second early.
    const int64_t seconds = (span + TicksPerSecond - 1) / TicksPerSecond;
    return static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX));
}

int32_t AltarManager::GetConfiguredUpgradeDurationSeconds() const {
    // While an upgrade runs the recorded length wins; otherwise this is the length an upgrade from
    // the current level would take.
    if (altarSaveData.isUpgrading && altarSaveData.upgradeTotalSeconds > 0) return altarSaveData.upgradeTotalSeconds;
    const AltarStatsInstance* current = GetCurrentData();
    return current ? current->upgradeDuration : 0;
}

float AltarManager::GetUpgradeProgress() const {
    const int32_t duration = GetConfiguredUpgradeDurationSeconds();
    if (duration < 1 || !altarSaveData.isUpgrading) return IsMaxLevel() ? 1.f : 0.f;
    // Keeps fractions of a second, unlike the whole-second countdown, so progress moves smoothly.
    // With a length of 100s and 25s left it gives 1 - 25/100 = 0.75.
    const double remaining =
        static_cast<double>(Code::Core::UtcWait::RemainingTicks(
            altarSaveData.upgradeEndUtcTicks, static_cast<int64_t>(duration) * TicksPerSecond, UtcNowTicks())) /
        TicksPerSecond;
    return std::clamp(static_cast<float>(1.0 - remaining / duration), 0.f, 1.f);
}

std::string AltarManager::GetUpgradeRemainingDisplay() const {
    return FormatUpgradeRemaining(GetUpgradeRemainingSeconds());
}

std::string AltarManager::FormatUpgradeRemaining(int32_t s) {
    if (s <= 0) return "Done";
    if (s < 60) return fmt::format("{}s", s);
    // Seconds are padded to two digits here: 125 gives "2m 05s". From an hour up they are dropped,
    // so 3725 gives "1h 2m" and 90061 gives "1d 1h 1m".
    if (s < 3600) return fmt::format("{}m {:02}s", s / 60, s % 60);
    if (s < 86400) return fmt::format("{}h {}m", s / 3600, s % 3600 / 60);
    return fmt::format("{}d {}h {}m", s / 86400, s % 86400 / 3600, s % 3600 / 60);
}

// Does not look at isUpgrading itself: each call moves the level up by one until the highest, so
// the caller decides whether an upgrade may be finished.
void AltarManager::CompleteUpgrade() {
    const int32_t oldLevel = altarSaveData.altarLevel;
    const int32_t newLevel = std::min(oldLevel + 1, GetMaxAltarLevel());
    altarSaveData.altarLevel = newLevel;
    // The flag and the end are cleared and the level raised before the events below, so a handler
    // that asks the altar sees the new state.
    altarSaveData.isUpgrading = false;
    altarSaveData.upgradeEndUtcTicks = 0;

    const AltarStatsInstance* oldRow = GetAltarData(oldLevel);
    const AltarStatsInstance* newRow = GetAltarData(newLevel);
    if (oldRow && newRow) {
        for (size_t i = 0; i < oldRow->tierChances.size() && i < availableRarities.size(); ++i) {
            const float oldWeight = oldRow->tierChances[i];
            const float newWeight = i < newRow->tierChances.size() ? newRow->tierChances[i] : 0.f;
            // A rarity that gains its first weight, such as 0 to 5, is unlocked and switched on
            // for auto-summon. One that had a weight and keeps it matches neither branch, which
            // preserves the player's choice. One without a weight in the new row is switched off.
            if (oldWeight <= 0 && newWeight > 0) {
                altarSaveData.isAutoSummoning[i] = true;
                availableRarities[i] = true;
            } else if (newWeight <= 0) {
                altarSaveData.isAutoSummoning[i] = false;
                availableRarities[i] = false;
            }
        }
    }

    if (eventBus_) {
        const AltarStatsInstance* current = GetCurrentData();
        eventBus_->Raise(Code::Events::OnAltarUpgradeFinishedAnalytic(current ? current->level : newLevel, StageNumber()));
        eventBus_->Raise(Code::Events::OnSummonTableUpgradeCompleted());
    }
    // Comes after the rarity switches so that the new level and its auto-summon flags are stored
    // together.
    Save();
}

std::vector<RarityType> AltarManager::GetUnlockedRarities() const {
    std::vector<RarityType> rarities;
    for (size_t i = 0; i < availableRarities.size(); ++i)
        if (availableRarities[i]) rarities.push_back(static_cast<RarityType>(i + 1));
    return rarities;
}

void AltarManager::AddAutoSummonRarity(RarityType rarity) {
    if (int index = RarityIndex(rarity); index >= 0) altarSaveData.isAutoSummoning[index] = true;
}

void AltarManager::RemoveAutoSummonRarity(RarityType rarity) {
    if (int index = RarityIndex(rarity); index >= 0) altarSaveData.isAutoSummoning[index] = false;
}

bool AltarManager::IsRaritySuitable(RarityType rarity) const {
    const int index = RarityIndex(rarity);
    return index >= 0 && altarSaveData.isAutoSummoning[index];
}

void AltarManager::Save() { SavedRecord::Write(AltarSaveKey, altarSaveData, true); }

int32_t AltarManager::GetRandomTier() {
    // Extra summoning rolls on the next level's weights; at the highest level that is the table's
    // last row.
    const AltarStatsInstance* row = _isExtraSummon ? GetNextData() : GetCurrentData();
    std::vector<TierChances> chances;
    if (row) {
        for (size_t i = 0; i < row->tierChances.size(); ++i)
            chances.emplace_back(static_cast<int32_t>(i + 1), row->tierChances[i]);
    }
    if (TierChances* pick = Code::Core::RandomItem::GetRandomItemFromListWithWeight(chances)) return pick->tier;
    engine::Log::Warning("AltarManager: no tier has a weight at altar level {}; rolling Common",
                         altarSaveData.altarLevel);
    return static_cast<int32_t>(RarityType::Common);
}

std::vector<int32_t> AltarManager::GetItemLevels(RarityType rarity, const ItemLevelsInstance& row) {
    // An empty range to begin with: a rarity without a case leaves min above max, and the loop
    // adds nothing.
    int32_t min = 0;
    int32_t max = -1;
    switch (rarity) {
        case RarityType::Common: min = row.commonMin; max = row.commonMax; break;
        case RarityType::Uncommon: min = row.uncommonMin; max = row.uncommonMax; break;
        case RarityType::Rare: min = row.rareMin; max = row.rareMax; break;
        case RarityType::Epic: min = row.epicMin; max = row.epicMax; break;
        case RarityType::Legendary: min = row.legendaryMin; max = row.legendaryMax; break;
        case RarityType::Mythic: min = row.mythicMin; max = row.mythicMax; break;
        case RarityType::Transcendent: min = row.transcendentMin; max = row.transcendentMax; break;
        case RarityType::Godly: min = row.godlyMin; max = row.godlyMax; break;
        default: break;
    }
    std::vector<int32_t> levels;
    // The counter is 64 bits wide so that a max at the top of the 32-bit range still ends the loop
    // instead of overflowing.
    for (int64_t level = min; level <= max; ++level) levels.push_back(static_cast<int32_t>(level));
    return levels;
}

int32_t AltarManager::GetItemLevelsData(int32_t stageID, RarityType rarity) {
    if (itemLevelsRuntimeData.empty()) return 0;
    const ItemLevelsInstance* row = itemLevelsRuntimeData.Find(stageID);
    // A stage without its own row uses the last row, so the order of the rows in the data decides
    // which ranges apply there.
    if (!row) row = &(itemLevelsRuntimeData.end() - 1)->second;

    const std::vector<int32_t> candidates = GetItemLevels(rarity, *row);
    if (candidates.empty()) return 0;

    const int64_t start = settingsManager_ ? settingsManager_->ItemLevelStartingWeight() : 0;
    const int64_t step = settingsManager_ ? settingsManager_->ItemLevelWeightDecreasingAmount() : 0;
    std::vector<LevelWeight> weights;
    weights.reserve(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        // Each higher level weighs one step less, down to 0. With a start of 100 and a step of 30,
        // levels 10 to 14 weigh 100, 70, 40, 10 and 0. The clamp keeps weights from going
        // negative; without settings all of them are 0.
        const int64_t weight = std::max<int64_t>(0, start - static_cast<int64_t>(i) * step);
        weights.emplace_back(candidates[i], static_cast<float>(weight));
    }

    const LevelWeight* pick = Code::Core::RandomItem::GetRandomItemFromListWithWeight(weights);
    // The candidates are ascending, so the front one is the lowest level of the range.
    int32_t level = pick ? pick->level : candidates.front();
    if (!pick) engine::Log::Warning("AltarManager: no item level has a weight; taking the lowest, {}", level);

    std::vector<std::string> entries;
    entries.reserve(weights.size());
    for (const LevelWeight& entry : weights) entries.push_back(fmt::format("Level:{}/Weight:{:.1f}", entry.level, entry.Weight));
    engine::Log::Info("AltarManager: All weighted data: **{}** Final Level {}", Join(entries, " | "), level);
    return level;
}

std::string AltarManager::GetAltarStats() const {
    std::vector<std::string> labels;
    // Cells are left-aligned and padded to 7 characters, so the three lines form columns as long
    // as no entry is longer.
    for (int tier = 1; tier <= AltarSaveData::RarityCount; ++tier) labels.push_back(fmt::format("{:<7}", "T" + std::to_string(tier)));

    std::vector<std::string> weights;
    if (const AltarStatsInstance* current = GetCurrentData()) {
        // Formats twice: first the number with one decimal, then that text padded to the column
        // width, so 12.5 fills the cell as text.
        for (float weight : current->tierChances) weights.push_back(fmt::format("{:<7}", fmt::format("{:.1f}", weight)));
    }

    std::vector<std::string> ranges;
    if (stageManager_ && stageManager_->CurrentStage) {
        // Looked up by the stage's id, not by the progress number that the analytics events carry.
        // A stage without a row leaves this line empty, while the roll itself would use the last
        // row.
        auto row = itemLevelsRawData.find(stageManager_->CurrentStage->id);
        if (row != itemLevelsRawData.end()) {
            const ItemLevelsData& r = row->second;
            const std::pair<int32_t, int32_t> pairs[] = {
                {r.commonMin, r.commonMax},       {r.uncommonMin, r.uncommonMax},
                {r.rareMin, r.rareMax},           {r.epicMin, r.epicMax},
                {r.legendaryMin, r.legendaryMax}, {r.mythicMin, r.mythicMax},
                {r.transcendentMin, r.transcendentMax}, {r.godlyMin, r.godlyMax}};
            for (const auto& [min, max] : pairs) ranges.push_back(fmt::format("{:<7}", fmt::format("{}-{}", min, max)));
        }
    }
    return Join(labels, "|") + "\n" + Join(weights, "|") + "\n" + Join(ranges, "|");
}

}  // namespace Code::Managers
