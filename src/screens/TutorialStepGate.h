#pragma once

#include "src/widgets/GameAction.h"
#include "src/widgets/WindowAction.h"

#include <string>

namespace engine {
class Component;
class SceneObject;
}

namespace Code::StateManagement {

class GameActionButton;
class WindowActionButton;

// When a tutorial step may start. A step darkens everything but the control it points at, so
// it starts only when that control is shown and, pressed, does what the step asks; a step on a
// page also waits while the page is not the player's: a window is open, the developer menu is,
// or a summoned card is in flight or waits on the altar. A step refused here is tried again a
// moment later (RetrySeconds), so it starts once it can.
class TutorialStepGate {
public:
    static constexpr float RetrySeconds = 0.5f;

    // No window and no developer menu open, and on the main page no card summoned and not yet
    // decided.
    static bool PageIsFree();
    // A card is on its way up from the altar, its window is open or it waits there.
    static bool CardUndecided();
    // The control is shown and takes presses.
    static bool Pressable(const engine::SceneObject* object);
    // The button is shown, takes presses and is bound to the action the step asks for.
    static bool Answers(const GameActionButton* button, GameAction asked);
    static bool Answers(const WindowActionButton* button, WindowAction asked);
    // The heroes tab leads to the hero page (its announcement taken, it is no longer locked).
    static bool HeroesTabLeadsOn();
    // Runs the owner's operation by name again after RetrySeconds, once: calls already
    // scheduled under that name make way for it.
    static void TryAgainLater(engine::Component& owner, const std::string& operation);
};

}  // namespace Code::StateManagement
