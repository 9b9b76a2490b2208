#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"
#include "src/screens/GameStateController.h"
#include "src/screens/states/DungeonStateData.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Code::StateManagement {

class GameActionButton;

// The view of the dungeon battle page: the dungeon's name, the combat power and the leave
// button, which shows up a few seconds into each battle.
class DungeonController : public GameStateController<DungeonController> {
public:
    // Seconds into a battle before the leave button shows.
    static constexpr float kLeaveButtonDelay = 3.f;

    engine::Ref<engine::Label> stageName;
    engine::Ref<engine::Label> combatPowerText;
    engine::Ref<GameActionButton> leaveButton;
    engine::Ref<engine::CanvasGroup> leaveButtonCg;

    void SetData(const DungeonStateData& data);
    void DisableLeaveButton();

    bool IsLeaveButtonRevealed() const { return revealed_; }

private:
    engine::Routine Reveal();

    engine::RoutineHandle reveal_;
    engine::Tween fade_;
    bool revealed_ = false;
};

}  // namespace Code::StateManagement
