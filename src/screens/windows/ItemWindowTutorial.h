#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace Code::UI {

// The tutorial steps of the item windows: the step's text and the hand on the control that
// TutorialLayer lifted above the darkening.
class ItemWindowTutorial {
public:
    // Darkening, the text in the upper slot and the hand on the target; pauseGame stops the battle.
    static void Point(engine::SceneObject* target, const std::string& text, bool pauseGame);
    // Darkening, text and hand away; the battle goes on at once when resumeGame.
    static void End(bool resumeGame);
};

}  // namespace Code::UI
