#pragma once

// Records of the application's and a battle's large steps: quitting, a battle's start and end,
// the main battle screen loaded, a battle paused and resumed.

#include <cstdint>

#include "src/core/IEvent.h"
#include "src/core/events/EventFieldTypes.h"

namespace Code::Events {

// The application is quitting.
struct OnGameExit : Core::Event<OnGameExit> {
    int32_t sessionLenght;  // whole seconds of this session
    int32_t lastWaveID;     // last completed wave of the saved campaign progress

    OnGameExit(int32_t sessionLenght, int32_t lastWaveID)
        : sessionLenght(sessionLenght), lastWaveID(lastWaveID) {}
};

// A battle begins on the page just entered (the main battle screen or a dungeon).
struct OnGameplayStarted : Core::Event<OnGameplayStarted> {
    GameStateType state;

    explicit OnGameplayStarted(GameStateType state) : state(state) {}
};

// The running battle ends because its page is left or restarted.
struct OnGameplayFinished : Core::Event<OnGameplayFinished> {};

// The main battle screen has been entered and filled, just before its stage and wave start.
struct OnGameplayStateLoaded : Core::Event<OnGameplayStateLoaded> {
    // The game state value of the in-battle page.
    static constexpr int32_t kBattleState = 20;

    bool comingFromIngame;

    // Takes the page the screen was entered from; the flag is set when that is the in-battle page.
    explicit OnGameplayStateLoaded(GameStateType from)
        : comingFromIngame(static_cast<int32_t>(from) == kBattleState) {}
};

// Carried over from the battle grid; nothing raises it.
struct OnBattleStateLoaded : Core::Event<OnBattleStateLoaded> {
    int32_t gridCount;

    explicit OnBattleStateLoaded(int32_t gridCount) : gridCount(gridCount) {}
};

// Asks the running battle to pause.
struct OnBattlePaused : Core::Event<OnBattlePaused> {};

// Asks a paused battle to go on.
struct OnBattleResumed : Core::Event<OnBattleResumed> {};

}  // namespace Code::Events
