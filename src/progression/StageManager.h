#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "src/core/BaseManager.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/instances/ChapterInstance.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "src/progression/StageSaveData.h"

namespace Code::Managers {

class RewardManager;

// The campaign of the main screen: chapters, stages and waves, the stage and wave being played
// and the player's progress. Won waves move on inside the battle's wave-end delivery, lost waves
// go back to the stage's first wave, and a won stage is paid and followed by the next one.
class StageManager : public BaseManager, public Code::Core::IBaseEventReceiver {
public:
    using StageInstance = Code::Data::GameplayData::StageInstance;
    using WaveInstance = Code::Data::GameplayData::WaveInstance;
    using ChapterInstance = Code::Data::GameplayData::ChapterInstance;

    static constexpr const char* SaveKey = "StageSaveData";

    // The bus it listens and raises on, and the reward manager that builds and pays stage packs.
    void SetDependencies(Code::Core::EventBus* eventBus, RewardManager* rewardManager) {
        eventBus_ = eventBus;
        rewardManager_ = rewardManager;
    }

    void Init() override;
    void OnDestroy() override { SaveData(); }
    void OnAppPaused() override { SaveData(); }
    void OnEvent(Code::Core::IEvent& event) override;

    std::shared_ptr<ChapterInstance> CurrentChapter() const;
    // Place of the current wave in its stage counted from 1; 0 without a current wave.
    int32_t CurrentWaveIndex() const;
    int32_t LastFinishedStageID() const { return stageSaveData.lastCompletedStageID; }
    int32_t LastFinishedWaveID() const { return stageSaveData.lastCompletedWaveID; }
    // Attempts recorded for the stage; 0 for none.
    int32_t GetStageTrails(const StageInstance* stage) const;
    // The stage with that id, or the current stage when there is none.
    std::shared_ptr<StageInstance> GetStageInstance(int32_t stageId) const;
    // The wave with that id, or none.
    std::shared_ptr<WaveInstance> GetWaveInstance(int32_t waveId) const;

    void SaveData() const;

    std::shared_ptr<StageInstance> CurrentStage;
    // None right after the stage's last wave was won.
    std::shared_ptr<WaveInstance> CurrentWave;

    engine::OrderedMap<int32_t, std::shared_ptr<ChapterInstance>> chapterInstances;
    engine::OrderedMap<int32_t, std::shared_ptr<WaveInstance>> waveInstances;
    std::vector<int32_t> waveIds;
    engine::OrderedMap<int32_t, std::shared_ptr<StageInstance>> stageInstances;
    std::vector<int32_t> stageIds;
    StageSaveData stageSaveData;

private:
    void LoadSaveData();
    // Selects the stage at a position of stageIds, clamped to the last one, at its first wave.
    void SelectStage(int32_t position);
    // Position of a stage id in stageIds, or -1.
    int32_t PositionOf(int32_t stageId) const;
    void HandleWaveResult(bool isWin);
    void HandleStageResult(bool isWin);
    void RaiseWaveStart();

    Code::Core::EventBus* eventBus_ = nullptr;
    RewardManager* rewardManager_ = nullptr;
};

}  // namespace Code::Managers
