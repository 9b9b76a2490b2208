#pragma once

namespace engine {
class SceneObject;
}

namespace Code::UI {

// A control lifted above the tutorial's darkening: its own canvas on the layer "TutorialHand"
// at order 300, with a hit receiver when it must take presses; dropping it takes both away.
class TutorialLayer {
public:
    static void Lift(engine::SceneObject* object, bool takesPresses);
    // Removes the hit receiver, and the canvas too unless keepCanvas.
    static void Drop(engine::SceneObject* object, bool keepCanvas = false);
};

}  // namespace Code::UI
