#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace Code::UI {

// The tutorial steps of the item windows: a control lifted above the darkening (its own
// canvas on the layer "TutorialHand" at order 300, with a hit receiver when it must take
// presses), the step's text and the hand on it.
class ItemWindowTutorial {
public:
    static void Lift(engine::SceneObject* object, bool takesPresses);
    static void Drop(engine::SceneObject* object, bool keepCanvas = false);
    // Darkening, the text in the upper slot and the hand on the target; pauseGame stops the battle.
    static void Point(engine::SceneObject* target, const std::string& text, bool pauseGame);
    // Darkening, text and hand away; the battle goes on at once when resumeGame.
    static void End(bool resumeGame);
};

}  // namespace Code::UI
