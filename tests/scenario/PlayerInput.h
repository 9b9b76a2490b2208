#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"

namespace scenario {

// Runs frames until the condition holds, at most that many; true when it held.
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

// Where an interface element's middle is on the screen.
inline engine::Vector2 ScreenPointOf(engine::Component& element) {
    engine::RectTransform& rect = engine::RectOf(element.GetObject());
    engine::Canvas* canvas = engine::Canvas::Owning(element.GetObject());
    return engine::CanvasPoints::WorldToScreenPoint(canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr,
                                                    rect.GetWorldCenter());
}

// A press and release at the middle of the element, a frame each, as the player's pointer would do.
inline void Press(engine::Engine& engine, engine::Component& element) {
    const engine::Vector2 at = ScreenPointOf(element);
    engine::Input::FeedPointerDown(at);
    engine.RunFrame();
    engine::Input::FeedPointerUp(at);
    engine.RunFrame();
}

}  // namespace scenario
