#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"

namespace scenario {

// Runs frames until the predicate holds or the frames are used up; whether it holds.
inline bool RunUntil(engine::Engine& engine, const std::function<bool()>& pred, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        engine.RunFrame();
    }
    return pred();
}

inline void RunFrames(engine::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.RunFrame();
}

// A press and release at the middle of an interface element, as the player's pointer would do,
// one frame each.
inline void PressAtScreen(engine::Engine& engine, engine::Component& target) {
    engine::RectTransform& rect = engine::RectOf(target.GetObject());
    engine::Canvas* canvas = engine::Canvas::Owning(target.GetObject());
    const engine::Vector2 at =
        engine::CanvasPoints::WorldToScreenPoint(canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr, rect.GetWorldCenter());
    engine::Input::FeedPointerDown(at);
    engine.RunFrame();
    engine::Input::FeedPointerUp(at);
    engine.RunFrame();
}

}  // namespace scenario
