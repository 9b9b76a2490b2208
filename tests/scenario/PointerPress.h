#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"

namespace scenariotest {

// A press and release at the middle of the control, a frame each, as the player's pointer
// would do.
inline void Press(engine::Engine& engine, engine::Component& control) {
    engine::RectTransform& rect = engine::RectOf(control.GetObject());
    engine::Canvas* canvas = engine::Canvas::Owning(control.GetObject());
    const engine::Vector2 at = engine::CanvasPoints::WorldToScreenPoint(
        canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr, rect.GetWorldCenter());
    engine::Input::FeedPointerDown(at);
    engine.RunFrame();
    engine::Input::FeedPointerUp(at);
    engine.RunFrame();
}

}  // namespace scenariotest
