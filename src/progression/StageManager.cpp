/*
 * Builds the campaign's chapters, waves and stages from their tables, loads the saved progress and
 * selects the stage after the highest one won. From then on bus events drive it: wave results move
 * CurrentWave, stage results pay the reward and move CurrentStage, and start events are raised for
 * what begins next. The progress in stageSaveData is written when a record rises, on pause and on
 * destruction. SetDependencies has to run before Init, which asks the reward manager for packs and
 * registers on the bus.
 */
#include "src/progression/StageManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets/DataAssets.h"
#include "engine/core/Log.h"
#include "src/core/Saturating.h"
#include "src/core/events/AnalyticsEvents.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/data/collections/ChapterCollection.h"
#include "src/data/collections/StagesCollection.h"
#include "src/data/collections/WavesCollection.h"
#include "src/progression/RewardManager.h"
#include "src/progression/SavedRecord.h"

namespace Code::Managers {

using namespace Code::Events;
using Code::Data::GameplayData::ChapterCollection;
using Code::Data::GameplayData::StagesCollection;
using Code::Data::GameplayData::WavesCollection;

void StageManager::Init() {
    const WavesCollection waves = WavesCollection::Load();
    const ChapterCollection chapters = ChapterCollection::Load();
    const StagesCollection stages = StagesCollection::Load();

    for (const auto& row : chapters.chaptersSourceData)
        chapterInstances.Set(row.id, std::make_shared<ChapterInstance>(row));
    for (const auto& row : waves.wavesSourceData) {
        // The first row with an id wins. That keeps waveIds free of repeats, and its order, the
        // table's, is what HandleWaveResult follows to the next wave.
        if (waveInstances.Contains(row.id)) continue;
        waveInstances.Set(row.id, std::make_shared<WaveInstance>(row));
        waveIds.push_back(row.id);
    }
    for (const auto& row : stages.stagesSourceData) {
        if (stageInstances.Contains(row.id)) continue;
        std::vector<std::shared_ptr<WaveInstance>> stageWaves;
        for (int32_t waveId : row.waves) {
            if (const auto* wave = waveInstances.Find(waveId)) {
                // Stages share the very objects held in waveInstances, so CurrentWaveIndex and
                // HandleWaveResult can find a wave by comparing pointers; copies would make those
                // searches fail.
                stageWaves.push_back(*wave);
            } else {
                engine::Log::Warning("StageManager: stage {} names wave {}, which the wave table lacks", row.id, waveId);
            }
        }
        auto pack = rewardManager_ ? rewardManager_->GetRewardByID(row.rewardID, row.rewardModifier) : nullptr;
        stageInstances.Set(row.id, std::make_shared<StageInstance>(row, std::move(stageWaves), std::move(pack)));
        stageIds.push_back(row.id);
    }
    engine::DataAssets::Unload(WavesCollection::Path);
    engine::DataAssets::Unload(StagesCollection::Path);

    LoadSaveData();

    const int32_t last = stageSaveData.lastCompletedStageID;
    // With stage ids 1, 2, 3 and 2 won last, PositionOf gives 1 and position 2, stage 3, is
    // selected. After 3 is won, position 3 is clamped back to 2 and the last stage repeats. An id
    // the table lacks gives -1 + 1 = 0, the first stage.
    SelectStage(last == 0 ? 0 : PositionOf(last) + 1);
    if (CurrentStage) {
        engine::Log::Info("StageManager: Stage Name {} stage id {} hash {}", CurrentStage->name, CurrentStage->id,
                          reinterpret_cast<std::uintptr_t>(CurrentStage.get()));
    } else {
        engine::Log::Error("StageManager: the stage table is empty");
    }

    // Registered last, once a stage and wave are selected, so that no event is handled on
    // half-built state.
    if (eventBus_) {
        eventBus_->Register<OnWaveFinished>(this, 10);
        eventBus_->Register<OnStageStarted>(this, 0);
        eventBus_->Register<OnStageFinished>(this, 3);
        eventBus_->Register<OnGameplayStateLoaded>(this, 3);
    }
}

void StageManager::LoadSaveData() {
    auto loaded = SavedRecord::Read<StageSaveData>(SaveKey, "StageManager");
    if (loaded.state == SavedRecord::State::Loaded) {
        stageSaveData = std::move(*loaded.record);
        engine::Log::Info("StageManager: Save data could found and last completed stage id {}.",
                          stageSaveData.lastCompletedStageID);
    } else {
        stageSaveData = StageSaveData();
        if (loaded.state == SavedRecord::State::Missing) engine::Log::Info("StageManager: Save data could not found.");
    }
    engine::Log::Info("Stage Manager {}", stageSaveData.lastCompletedStageID);
}

int32_t StageManager::PositionOf(int32_t stageId) const {
    auto it = std::find(stageIds.begin(), stageIds.end(), stageId);
    return it == stageIds.end() ? -1 : static_cast<int32_t>(it - stageIds.begin());
}

void StageManager::SelectStage(int32_t position) {
    // On an empty table lastPosition would be -1, and std::clamp with its lower bound above its
    // upper one is undefined.
    if (stageIds.empty()) return;
    const int32_t lastPosition = static_cast<int32_t>(stageIds.size()) - 1;
    position = std::clamp(position, 0, lastPosition);
    // Find is dereferenced unchecked because Init adds each id to stageIds together with its
    // instance.
    CurrentStage = *stageInstances.Find(stageIds[static_cast<size_t>(position)]);
    CurrentWave = CurrentStage->waves.empty() ? nullptr : CurrentStage->waves.front();
}

std::shared_ptr<StageManager::ChapterInstance> StageManager::CurrentChapter() const {
    if (!CurrentStage) return nullptr;
    const auto* chapter = chapterInstances.Find(CurrentStage->chapter);
    return chapter ? *chapter : nullptr;
}

int32_t StageManager::CurrentWaveIndex() const {
    if (!CurrentStage || !CurrentWave) return 0;
    const auto& waves = CurrentStage->waves;
    auto it = std::find(waves.begin(), waves.end(), CurrentWave);
    return it == waves.end() ? 0 : static_cast<int32_t>(it - waves.begin()) + 1;
}

int32_t StageManager::GetStageTrails(const StageInstance* stage) const {
    if (!stage) return 0;
    const int32_t* trails = stageSaveData.stageTrails.Find(stage->id);
    return trails ? *trails : 0;
}

std::shared_ptr<StageManager::StageInstance> StageManager::GetStageInstance(int32_t stageId) const {
    const auto* stage = stageInstances.Find(stageId);
    return stage ? *stage : CurrentStage;
}

std::shared_ptr<StageManager::WaveInstance> StageManager::GetWaveInstance(int32_t waveId) const {
    const auto* wave = waveInstances.Find(waveId);
    return wave ? *wave : nullptr;
}

void StageManager::SaveData() const { SavedRecord::Write(SaveKey, stageSaveData, false); }

void StageManager::OnEvent(Code::Core::IEvent& event) {
    if (auto* finished = event.As<OnWaveFinished>()) {
        HandleWaveResult(finished->isWin);
    } else if (auto* started = event.As<OnStageStarted>()) {
        if (started->stage) {
            // Also counts the starts this manager raises itself in HandleStageResult. The new
            // count stays in memory until the next SaveData.
            int32_t& attempts = stageSaveData.stageTrails[started->stage->id];
            attempts = Code::Core::Saturating::Add(attempts, 1);
        }
    } else if (auto* stageFinished = event.As<OnStageFinished>()) {
        HandleStageResult(stageFinished->isWin);
    } else if (event.Is<OnGameplayStateLoaded>()) {
        // Winning the last wave leaves CurrentWave null, so the stage is set back to its first
        // wave here, without raising a start event.
        if (CurrentStage) CurrentWave = CurrentStage->waves.empty() ? nullptr : CurrentStage->waves.front();
    }
}

void StageManager::HandleWaveResult(bool isWin) {
    if (!CurrentStage) return;
    if (!isWin) {
        CurrentWave = CurrentStage->waves.empty() ? nullptr : CurrentStage->waves.front();
        RaiseWaveStart();
        return;
    }
    if (!CurrentWave) return;
    if (stageSaveData.lastCompletedWaveID < CurrentWave->id) {
        stageSaveData.lastCompletedWaveID = CurrentWave->id;
        SaveData();
    }
    std::shared_ptr<WaveInstance> next;
    // The next wave is the following one in the table, taken only if this stage lists it too. With
    // waves 1, 2, 3 in the table and a stage of 1 and 2, winning 1 leads to 2, while winning 2
    // finds 3 outside the stage and clears CurrentWave; the stage result then moves things on.
    auto it = std::find(waveIds.begin(), waveIds.end(), CurrentWave->id);
    if (it != waveIds.end() && it + 1 != waveIds.end()) next = GetWaveInstance(*(it + 1));
    const auto& waves = CurrentStage->waves;
    if (!next || std::find(waves.begin(), waves.end(), next) == waves.end()) {
        CurrentWave = nullptr;
        return;
    }
    CurrentWave = next;
    RaiseWaveStart();
}

void StageManager::RaiseWaveStart() {
    if (!eventBus_ || !CurrentWave) return;
    // Keep the pair alive for the whole raise, whatever the receivers change.
    const auto stage = CurrentStage;
    const auto wave = CurrentWave;
    eventBus_->Raise(OnWaveStartedAnalytic(stage->progress, wave->progress));
    eventBus_->Raise(OnWaveStarted(stage, wave));
}

void StageManager::HandleStageResult(bool isWin) {
    if (!CurrentStage) return;
    if (!isWin) {
        CurrentWave = CurrentStage->waves.empty() ? nullptr : CurrentStage->waves.front();
        return;
    }
    // Has to precede SelectStage, which changes CurrentStage. Each win pays, even one that does
    // not raise the record.
    if (rewardManager_) rewardManager_->ApplyRewards(CurrentStage->stageRewardPack);
    if (stageSaveData.lastCompletedStageID < CurrentStage->id) {
        stageSaveData.lastCompletedStageID = CurrentStage->id;
        SelectStage(PositionOf(CurrentStage->id) + 1);
        SaveData();
    } else {
        // Goes by the record, not the stage just played: winning the table's last stage again
        // keeps it selected through the clamp.
        SelectStage(PositionOf(stageSaveData.lastCompletedStageID) + 1);
    }
    if (!eventBus_) return;
    const auto stage = CurrentStage;
    eventBus_->Raise(OnStageStartedAnalytic(stage->progress));
    // The attempts are read before the event goes out, so they leave out the one now starting,
    // which OnEvent adds on receiving this same event.
    eventBus_->Raise(OnStageStarted(stage, GetStageTrails(stage.get()), false));
    RaiseWaveStart();
}

}  // namespace Code::Managers
