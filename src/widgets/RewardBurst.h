#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/motion/AnimationCurve.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace Code::UI {

// The interface reward burst: five icons jump out of one rectangle, scatter, and fly in an arc
// to another; a callback runs when the fifth has landed. Decoration only. Each icon's tweens
// belong to the icon, which is destroyed when it lands (or with its parent).
class RewardBurst {
public:
    struct Settings {
        // The canvas whose local space the flight is worked out in, and whose camera converts.
        engine::Canvas* canvas = nullptr;
        engine::RectTransform* source = nullptr;
        engine::RectTransform* target = nullptr;
        // The view template each icon is made from.
        std::string iconTemplate;
        // Where the icons are put (keeping their world place).
        engine::Transform* iconParent = nullptr;
        engine::Vector3 dropDirection;
        float scale = 50.f;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
        std::function<void()> onAllArrived;
    };

    static constexpr int kSpawnCount = 5;

    // Starts the burst; nothing without a canvas, both rectangles and a template.
    static void Play(const Settings& settings);
    // The scale pulse of an icon that received a flight: to 1.2 and back over 0.2 s.
    static void Pulse(engine::Transform& icon);
};

}  // namespace Code::UI
