#pragma once

// Records that carry the game's progress to the analytics reporter: plain numbers only.

#include <cstdint>

#include "src/core/IEvent.h"
#include "src/core/events/EventFieldTypes.h"

namespace Code::Events {

// An altar upgrade begins, towards `altarLevel`.
struct OnAltarUpgradeStartedAnalytic : Core::Event<OnAltarUpgradeStartedAnalytic> {
    int32_t altarLevel;
    int32_t stageNumber;

    OnAltarUpgradeStartedAnalytic(int32_t altarLevel, int32_t stageNumber)
        : altarLevel(altarLevel), stageNumber(stageNumber) {}
};

// An altar upgrade is complete; `altarLevel` is the new level.
struct OnAltarUpgradeFinishedAnalytic : Core::Event<OnAltarUpgradeFinishedAnalytic> {
    int32_t altarLevel;
    int32_t stageNumber;

    OnAltarUpgradeFinishedAnalytic(int32_t altarLevel, int32_t stageNumber)
        : altarLevel(altarLevel), stageNumber(stageNumber) {}
};

// A campaign stage begins.
struct OnStageStartedAnalytic : Core::Event<OnStageStartedAnalytic> {
    int32_t stageNumber;

    explicit OnStageStartedAnalytic(int32_t stageNumber) : stageNumber(stageNumber) {}
};

// An attempt at a stage has ended.
struct OnStageFinishedAnalytic : Core::Event<OnStageFinishedAnalytic> {
    StageEndReason stageEndReason;
    int32_t stageNumber;
    int32_t waveNumber;
    int32_t stageTrails;

    OnStageFinishedAnalytic(StageEndReason stageEndReason, int32_t stageNumber, int32_t waveNumber,
                            int32_t stageTrails)
        : stageEndReason(stageEndReason),
          stageNumber(stageNumber),
          waveNumber(waveNumber),
          stageTrails(stageTrails) {}
};

// A wave of the current stage begins.
struct OnWaveStartedAnalytic : Core::Event<OnWaveStartedAnalytic> {
    int32_t stageNumber;
    int32_t waveNumber;

    OnWaveStartedAnalytic(int32_t stageNumber, int32_t waveNumber)
        : stageNumber(stageNumber), waveNumber(waveNumber) {}
};

// A wave has been decided; the record carries no outcome.
struct OnWaveFinishedAnalytic : Core::Event<OnWaveFinishedAnalytic> {
    int32_t stageNumber;
    int32_t waveNumber;

    OnWaveFinishedAnalytic(int32_t stageNumber, int32_t waveNumber)
        : stageNumber(stageNumber), waveNumber(waveNumber) {}
};

// A dungeon run begins.
struct OnDungeonStartedAnalytic : Core::Event<OnDungeonStartedAnalytic> {
    DungeonType dungeonType;
    int32_t dungeonNumber;
    int32_t dungeonTrail;

    OnDungeonStartedAnalytic(DungeonType dungeonType, int32_t dungeonNumber, int32_t dungeonTrail)
        : dungeonType(dungeonType), dungeonNumber(dungeonNumber), dungeonTrail(dungeonTrail) {}
};

// A dungeon run has been decided.
struct OnDungeonFinishedAnalytic : Core::Event<OnDungeonFinishedAnalytic> {
    DungeonType dungeonType;
    int32_t dungeonNumber;
    int32_t dungeonTrail;
    bool isWin;

    OnDungeonFinishedAnalytic(DungeonType dungeonType, int32_t dungeonNumber, int32_t dungeonTrail,
                              bool isWin)
        : dungeonType(dungeonType), dungeonNumber(dungeonNumber), dungeonTrail(dungeonTrail), isWin(isWin) {}
};

}  // namespace Code::Events
