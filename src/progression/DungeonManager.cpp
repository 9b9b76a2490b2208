/*
 * Runs the three dungeon lines (resources, heroes, talents): their keys, progress, unlocks and the
 * reward kept for each dungeon. Init loads the rows and both saved records, and OnUpdate then
 * refills the keys whenever the cooldown has passed. A reward is rolled once by GetKeptReward,
 * stays the same while it is shown and is used up by PayReward. A win or sweep first spends a key
 * through SpendKey and pays only if that worked. Progress, counts and unlock flags live in
 * dungeonSaveData and are reached by line through RecordOf.
 */
#include "src/progression/DungeonManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TimeSpan.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsTransaction.h"
#include "src/core/EventBus.h"
#include "src/core/events/StageEvents.h"
#include "src/data/collections/DungeonCollection.h"
#include "src/data/enums/RewardType.h"
#include "src/progression/RewardManager.h"
#include "src/progression/SavedRecord.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/StageEndReward.h"

namespace Code::Managers {

using Code::Data::GameplayData::DungeonCollection;
using Code::Data::GameplayData::RewardType;

namespace {

constexpr int64_t TicksPerSecond = engine::TimeSpan::TicksPerSecond;

int64_t UtcNowTicks() { return engine::Clock::UtcNow().Ticks(); }

int32_t Clamp(int32_t count) { return std::clamp(count, 0, DungeonManager::MaxKeyCount); }

}  // namespace

void DungeonManager::Init() {
    // Rows are appended in the collection's order, and that order matters: the last row of a line
    // is the one returned when no row matches the wanted progress.
    for (const auto& row : DungeonCollection::Load().dungeonSourceData)
        dungeonsInstanceDat[row.dungeonType].push_back(std::make_shared<DungeonInstance>(row));
    dungeonResetCooldown = settingsManager_ ? settingsManager_->DungeonResetCooldown() : 0;

    // Read before the key record, because a first run returns early below.
    LoadKeptRewards();
    auto loaded = SavedRecord::Read<DungeonSaveData>(SaveKey, "DungeonManager");
    if (loaded.state != SavedRecord::State::Loaded) {
        // A fresh record gets its keys at once, and the full cooldown counts from now.
        dungeonSaveData = DungeonSaveData{};
        RollKeys();
        dungeonSaveData.lastResetTimeTicks = UtcNowTicks();
        Save();
        return;
    }
    dungeonSaveData = *loaded.record;
    // A record from an older game may hold counts a line can never have.
    dungeonSaveData.resourceRemainingCount = Clamp(dungeonSaveData.resourceRemainingCount);
    dungeonSaveData.heroRemainingCount = Clamp(dungeonSaveData.heroRemainingCount);
    dungeonSaveData.talentRemainingCount = Clamp(dungeonSaveData.talentRemainingCount);
    // Time that passed while the game was closed counts, so a refill that fell due meanwhile
    // happens during loading.
    CheckCooldown();
}

void DungeonManager::OnUpdate() { CheckCooldown(); }

// Replaces the counts instead of adding to them, so unused keys do not pile up across refills.
// Without a reward manager each line gets 0.
void DungeonManager::RollKeys() {
    auto roll = [this](RewardType key) { return Clamp(rewardManager_ ? rewardManager_->GetDungeonKeyCount(key) : 0); };
    dungeonSaveData.resourceRemainingCount = roll(RewardType::KeyGolden);
    dungeonSaveData.heroRemainingCount = roll(RewardType::KeyRed);
    dungeonSaveData.talentRemainingCount = roll(RewardType::KeyBlue);
}

void DungeonManager::CheckCooldown() {
    const int64_t now = UtcNowTicks();
    // Without this restart, a clock set back would hold up the refill until it caught up again.
    // With a one-hour cooldown, a refill at 10:00 and a clock now at 08:00, the next one comes at
    // 09:00 and not at 11:00. No keys are given here.
    if (now < dungeonSaveData.lastResetTimeTicks) {
        engine::Log::Warning("DungeonManager: the clock is behind the last key refill; the refill schedule restarts now");
        dungeonSaveData.lastResetTimeTicks = now;
        Save();
        return;
    }
    const int64_t next = dungeonSaveData.lastResetTimeTicks + static_cast<int64_t>(dungeonResetCooldown) * TicksPerSecond;
    if (now < next) return;
    // However many cooldowns have passed, there is one refill, and the next period starts from
    // now: three hours away with a one-hour cooldown gives one set of keys and a new full hour.
    RollKeys();
    // Listeners already see the new key counts, but lastResetTimeTicks still holds the previous
    // refill until they return.
    if (eventBus_) eventBus_->Raise(Code::Events::OnDungeonReset());
    dungeonSaveData.lastResetTimeTicks = now;
    Save();
}

void DungeonManager::Save() { SavedRecord::Write(SaveKey, dungeonSaveData, true); }

void DungeonManager::LoadKeptRewards() {
    keptRewards_.clear();
    auto loaded = SavedRecord::Read<DungeonRewardSaveData>(RewardSaveKey, "DungeonManager");
    if (loaded.state != SavedRecord::State::Loaded) return;
    for (const KeptDungeonReward& kept : loaded.record->keptRewards) {
        auto pack = std::make_shared<RewardPack>();
        for (const KeptRewardData& r : kept.rewards) {
            const auto type = static_cast<RewardType>(r.rewardType);
            // The record holds no icon, so it is looked up again from the reward type.
            const std::string icon = rewardManager_ ? rewardManager_->RewardIconOf(type) : std::string();
            pack->AddReward(type, std::make_shared<Code::Data::GameplayData::Reward>(r.rewardIDs, r.packCount,
                                                                                     r.rewardModifier, r.count, icon));
        }
        keptRewards_.Set(kept.dungeonId, pack);
    }
}

void DungeonManager::SaveKeptRewards() {
    // Only a line's next and last cleared dungeons are on a window; a reward kept for a dungeon
    // the line has moved past is never shown again.
    std::vector<int32_t> shown;
    for (DungeonType type : {DungeonType::Resources, DungeonType::Heroes, DungeonType::Talents}) {
        if (auto next = GetDungeonInstance(type)) shown.push_back(next->id);
        if (auto previous = GetPreviousDUngeonInstance(type)) shown.push_back(previous->id);
    }
    std::vector<int32_t> gone;
    // The ids are collected first and removed afterwards, so the map is not changed while it is
    // being walked.
    for (const auto& [id, pack] : keptRewards_)
        if (std::find(shown.begin(), shown.end(), id) == shown.end()) gone.push_back(id);
    for (int32_t id : gone) keptRewards_.Remove(id);

    DungeonRewardSaveData record;
    for (const auto& [id, pack] : keptRewards_) {
        KeptDungeonReward kept;
        kept.dungeonId = id;
        for (const auto& [type, reward] : pack->rewards)
            kept.rewards.push_back({static_cast<int32_t>(type), reward->count, reward->rewardIDs, reward->packCount,
                                    reward->rewardModifier});
        record.keptRewards.push_back(std::move(kept));
    }
    SavedRecord::Write(RewardSaveKey, record, true);
}

// Returns the pack held in the map itself, so the window and the later payout work with the same
// rewards. It returns null without a reward manager or when the dungeon's reward id yields no
// pack. The record is written only when a pack was rolled or its hero packs were dealt.
std::shared_ptr<DungeonManager::RewardPack> DungeonManager::GetKeptReward(const DungeonInstance& dungeon) {
    if (!rewardManager_) return nullptr;
    bool changed = false;
    std::shared_ptr<RewardPack> pack;
    if (const auto* kept = keptRewards_.Find(dungeon.id); kept && *kept) {
        pack = *kept;
    } else {
        pack = rewardManager_->GetRewardByID(dungeon.rewardId, dungeon.rewardModifier);
        if (!pack) return nullptr;
        keptRewards_.Set(dungeon.id, pack);
        changed = true;
    }
    // A hero pack rolled before any hero could take it is dealt once one can.
    if (rewardManager_->DealHeroPacks(*pack)) changed = true;
    if (changed) SaveKeptRewards();
    return pack;
}

// An empty line counts as missing, which lets callers take the last row without checking for one.
const std::vector<std::shared_ptr<DungeonManager::DungeonInstance>>* DungeonManager::LineOf(DungeonType type) const {
    const auto* line = dungeonsInstanceDat.Find(type);
    return line && !line->empty() ? line : nullptr;
}

// The pointers lead into dungeonSaveData, so writing through them changes the record that Save
// stores. A type outside the three lines gives empty pointers, which callers test before use.
DungeonManager::LineRecord DungeonManager::RecordOf(DungeonType type) {
    DungeonSaveData& r = dungeonSaveData;
    switch (type) {
        case DungeonType::Resources: return {&r.resourceDungeonProgress, &r.resourceRemainingCount, &r.isResourceUnlocked};
        case DungeonType::Heroes: return {&r.heroDungeonProgress, &r.heroRemainingCount, &r.isHeroUnlocked};
        case DungeonType::Talents: return {&r.talentDungeonProgress, &r.talentRemainingCount, &r.isTalentUnlocked};
        default: return {};
    }
}

// RecordOf is not const because it hands out writable pointers; the const getters cast only to
// read through them.
int32_t DungeonManager::ProgressValue(DungeonType type) const {
    const int32_t* progress = const_cast<DungeonManager*>(this)->RecordOf(type).progress;
    return progress ? *progress : 0;
}

std::shared_ptr<DungeonManager::DungeonInstance> DungeonManager::GetDungeonInstance(DungeonType type) const {
    const auto* line = LineOf(type);
    if (!line) return nullptr;
    // Progress is the number of the last dungeon won, so the next is one higher: progress 3 looks
    // for row 4. When the line has no such row, as after its final dungeon, the last row is
    // returned and can be played again.
    const int32_t wanted = ProgressValue(type) + 1;
    for (const auto& dungeon : *line)
        if (dungeon->progress == wanted) return dungeon;
    return line->back();
}

std::shared_ptr<DungeonManager::DungeonInstance> DungeonManager::GetPreviousDUngeonInstance(DungeonType type) const {
    const auto* line = LineOf(type);
    if (!line) return nullptr;
    const int32_t wanted = ProgressValue(type);
    for (const auto& dungeon : *line)
        if (dungeon->progress == wanted) return dungeon;
    return line->back();
}

int32_t DungeonManager::GetRemainingCount(DungeonType type) const {
    const int32_t* count = const_cast<DungeonManager*>(this)->RecordOf(type).remaining;
    return count ? *count : 0;
}

bool DungeonManager::IsDungeonUnlocked(DungeonType type) const {
    const bool* unlocked = const_cast<DungeonManager*>(this)->RecordOf(type).unlocked;
    return unlocked && *unlocked;
}

void DungeonManager::UnlockDungeon(DungeonType type) {
    if (bool* unlocked = RecordOf(type).unlocked) *unlocked = true;
    Save();
}

bool DungeonManager::AreDungeonsPlayable() const {
    for (DungeonType type : {DungeonType::Resources, DungeonType::Heroes, DungeonType::Talents})
        if (IsDungeonUnlocked(type) && GetRemainingCount(type) > 0) return true;
    return false;
}

// Shared by wins and sweeps; only a win moves the line's progress. Without a key nothing changes
// and false is returned, which is what stops the callers from paying.
bool DungeonManager::SpendKey(const DungeonInstance& dungeon, bool recordProgress) {
    const LineRecord line = RecordOf(dungeon.dungeonType);
    if (!line.remaining || *line.remaining <= 0) {
        engine::Log::Warning("DungeonManager: no key left in {}, the {} is not recorded",
                             engine::EnumToName(dungeon.dungeonType), recordProgress ? "win" : "sweep");
        return false;
    }
    // Winning the dungeon with progress 3 stores 3, so GetDungeonInstance then looks for 4 and
    // GetPreviousDUngeonInstance finds the one just won.
    if (recordProgress) *line.progress = dungeon.progress;
    --*line.remaining;
    Save();
    return true;
}

bool DungeonManager::OnDungeonCompleted(const DungeonInstance& dungeon) { return SpendKey(dungeon, true); }

bool DungeonManager::OnDungeonSweeped(const DungeonInstance& dungeon) { return SpendKey(dungeon, false); }

std::shared_ptr<DungeonManager::RewardPack> DungeonManager::PayReward(const DungeonInstance& dungeon) {
    if (!rewardManager_) return nullptr;
    // The pack the info window showed for this dungeon, not a new roll; the next one is rolled anew.
    std::shared_ptr<RewardPack> pack = GetKeptReward(dungeon);
    // The local pointer keeps the pack alive after it leaves the map. Removing it before the
    // payout means the next look at this dungeon rolls a new reward.
    keptRewards_.Remove(dungeon.id);
    SaveKeptRewards();
    // The run's record holds only this reward; what the run gathered before is dropped.
    rewardManager_->stageReward = std::make_shared<StageEndReward>();
    rewardManager_->ApplyRewards(pack);
    const auto& granted = rewardManager_->stageReward->rewardPack;
    // What was recorded as granted is preferred for display; the kept pack stands in when that
    // record is empty.
    return granted && granted->IsThereReward() ? granted : pack;
}

// Null means that no key was spent and nothing was paid, while an empty pack means the win counted
// but there is nothing to show. Callers need to tell the two apart.
std::shared_ptr<DungeonManager::RewardPack> DungeonManager::CompleteWithReward(const DungeonInstance& dungeon) {
    // Declared before the key is spent, so its lifetime spans the key, the kept rewards and the
    // payout.
    engine::PrefsTransaction commit(engine::Prefs::Current());
    if (!OnDungeonCompleted(dungeon)) return nullptr;
    auto shown = PayReward(dungeon);
    return shown ? shown : std::make_shared<RewardPack>();
}

// The key comes from the line of next, while the reward is that of paid; progress stays as it is.
std::shared_ptr<DungeonManager::RewardPack> DungeonManager::SweepWithReward(const DungeonInstance& next,
                                                                            const DungeonInstance& paid) {
    engine::PrefsTransaction commit(engine::Prefs::Current());
    if (!OnDungeonSweeped(next)) return nullptr;
    auto shown = PayReward(paid);
    return shown ? shown : std::make_shared<RewardPack>();
}

int64_t DungeonManager::GetRemainingCooldownSeconds() const {
    // A negative cooldown is raised to 0 because std::clamp below needs its upper bound to be no
    // lower than its lower one. That upper bound also keeps a clock set back from showing more
    // than one full cooldown.
    const int64_t cooldown = static_cast<int64_t>(std::max(dungeonResetCooldown, 0)) * TicksPerSecond;
    const int64_t next = dungeonSaveData.lastResetTimeTicks + cooldown;
    const int64_t left = std::clamp<int64_t>(next - UtcNowTicks(), 0, cooldown);
    // A part of a second still counts as one, so "Ready!" shows only once the keys are in.
    return (left + TicksPerSecond - 1) / TicksPerSecond;
}

std::string DungeonManager::GetRemainingCooldownTimeFormatted() const {
    const int64_t left = GetRemainingCooldownSeconds();
    if (left <= 0) return "Ready!";
    // 3725 seconds split into 1, 2 and 5 and read "1h 02m 05s". Leading units that are zero are
    // left out, so 125 reads "02m 05s" and 5 reads "05s".
    const int64_t h = left / 3600;
    const int64_t m = left / 60 % 60;
    const int64_t s = left % 60;
    char buffer[64];
    if (h > 0) std::snprintf(buffer, sizeof buffer, "%lldh %02lldm %02llds", static_cast<long long>(h),
                             static_cast<long long>(m), static_cast<long long>(s));
    else if (m > 0) std::snprintf(buffer, sizeof buffer, "%02lldm %02llds", static_cast<long long>(m), static_cast<long long>(s));
    else std::snprintf(buffer, sizeof buffer, "%02llds", static_cast<long long>(s));
    return buffer;
}

}  // namespace Code::Managers
