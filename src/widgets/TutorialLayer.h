#pragma once

#include <vector>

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
    // The controls that are lifted now (alive, shown and still on the lifted layer): what the
    // tutorial's texts keep clear of.
    static std::vector<engine::SceneObject*> Lifted();

    // What a step wants seen though it is not lifted (the heroes an upgrade raises): the
    // tutorial's texts keep clear of it too, until the step lets it go.
    static void KeepInSight(engine::SceneObject* object);
    static void LetGoOfSight();
    // The objects kept in sight that are alive and shown.
    static std::vector<engine::SceneObject*> InSight();
};

}  // namespace Code::UI
