#pragma once

// Records of a battle's progress: stages, waves, the army's formation and dungeon runs.

#include <cstdint>
#include <memory>
#include <utility>

#include "src/core/IEvent.h"
#include "src/core/events/EventFieldTypes.h"

namespace Code::Events {

using StagePtr = std::shared_ptr<Data::GameplayData::StageInstance>;
using WavePtr = std::shared_ptr<Data::GameplayData::WaveInstance>;

// A stage begins on the main battle screen.
struct OnStageStarted : Core::Event<OnStageStarted> {
    StagePtr stage;
    int32_t stageTrials;  // earlier starts of this stage
    bool beginningStage;  // the screen was just entered (not a stage after a won one)

    OnStageStarted(StagePtr stage, int32_t stageTrials, bool beginningStage)
        : stage(std::move(stage)), stageTrials(stageTrials), beginningStage(beginningStage) {}
};

// A stage has ended, won after its last wave or lost with a wave.
struct OnStageFinished : Core::Event<OnStageFinished> {
    StagePtr stage;
    bool isWin;
    StageEndReason reason;
    WavePtr currentWave;
    int32_t stageTrails;  // attempts at the stage, this one included
    bool homeExit;

    OnStageFinished(StagePtr stage, bool isWin, StageEndReason reason, WavePtr currentWave,
                    int32_t stageTrails, bool homeExit)
        : stage(std::move(stage)),
          isWin(isWin),
          reason(reason),
          currentWave(std::move(currentWave)),
          stageTrails(stageTrails),
          homeExit(homeExit) {}
};

// Defined and never used.
struct OnStageChanged : Core::Event<OnStageChanged> {};

// A wave of the current stage begins.
struct OnWaveStarted : Core::Event<OnWaveStarted> {
    StagePtr stage;
    WavePtr wave;

    OnWaveStarted(StagePtr stage, WavePtr wave) : stage(std::move(stage)), wave(std::move(wave)) {}
};

// A wave on the main battle screen has been won or lost.
struct OnWaveFinished : Core::Event<OnWaveFinished> {
    StagePtr stage;
    WavePtr Wave;
    bool isWin;

    OnWaveFinished(StagePtr stage, WavePtr wave, bool isWin)
        : stage(std::move(stage)), Wave(std::move(wave)), isWin(isWin) {}
};

// Registered for and never raised.
struct OnWaveSpawnDone : Core::Event<OnWaveSpawnDone> {};

// The army stands in its formation and the fighting starts.
struct OnAllyUnitsReachedFormation : Core::Event<OnAllyUnitsReachedFormation> {
    bool initialWave;

    explicit OnAllyUnitsReachedFormation(bool initialWave) : initialWave(initialWave) {}
};

// A dungeon run begins.
struct OnDungeonStarted : Core::Event<OnDungeonStarted> {
    std::shared_ptr<Data::GameplayData::DungeonInstance> dungeon;

    explicit OnDungeonStarted(std::shared_ptr<Data::GameplayData::DungeonInstance> dungeon)
        : dungeon(std::move(dungeon)) {}
};

// A dungeon run has ended; the result travels in the analytics record and the game action.
struct OnDungeonFinished : Core::Event<OnDungeonFinished> {};

// The dungeon entries have been refilled.
struct OnDungeonReset : Core::Event<OnDungeonReset> {};

// The dungeon information window has opened.
struct OnDungeonInfoWindowOpened : Core::Event<OnDungeonInfoWindowOpened> {};

}  // namespace Code::Events
