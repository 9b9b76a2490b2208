#pragma once

// The tutorial's pointing hand as the player follows it, and the opening tutorial of a fresh
// game played by pressing where it points.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Main.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/WindowStateType.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/ItemInfoCompareWindowStateController.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/WindowActionButton.h"
#include "tests/scenario/PlayerInput.h"

namespace scenario {

// Where the tutorial's hand points on the screen, or nothing while no step shows it.
inline std::optional<engine::Vector2> HandPoint() {
    auto* hand = Code::UI::TutorialHandController::Instance.Get();
    engine::SceneObject* object = hand ? hand->HandObject.Get() : nullptr;
    engine::RectTransform* rect = hand ? hand->Hand.Get() : nullptr;
    if (!hand || !hand->IsPulsing() || !object || !object->IsActiveInHierarchy() || !rect) return std::nullopt;
    engine::Canvas* canvas = engine::Canvas::Owning(rect->GetObject());
    return engine::CanvasPoints::WorldToScreenPoint(canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr,
                                                    rect->GetTransform().GetPosition());
}

// Waits for the hand to show and rest at one point long enough for the window under it to slide
// in, then presses and releases there, a frame each. Fails when no hand came to rest in time.
inline ::testing::AssertionResult PressWhereTheHandPoints(engine::Engine& engine, int frames = 600) {
    constexpr int kRestFrames = 40;
    std::optional<engine::Vector2> resting;
    int rested = 0;
    for (int i = 0; i < frames; ++i) {
        const std::optional<engine::Vector2> at = HandPoint();
        if (at && resting && engine::Vector2::Distance(*at, *resting) < 2.f) ++rested;
        else rested = 0;
        resting = at;
        if (resting && rested >= kRestFrames) {
            engine::Input::FeedPointerDown(*resting);
            engine.RunFrame();
            engine::Input::FeedPointerUp(*resting);
            engine.RunFrame();
            return ::testing::AssertionSuccess();
        }
        engine.RunFrame();
    }
    return ::testing::AssertionFailure() << "the tutorial hand did not come to rest in " << frames << " frames";
}

inline Code::StateManagement::WindowStateType OpenWindowType() {
    auto* window = Code::Core::Main::Instance->WindowStateManager->CurrentState;
    return window ? window->Type : Code::StateManagement::WindowStateType::None;
}

// The opening tutorial of a fresh game, which holds the battle until its first summon is
// equipped: the summon where the hand points, then Equip on the card's window where it points
// next, then Sell of the old card when the window shows it beside the new one. The battle runs
// again afterwards.
inline ::testing::AssertionResult PlayOpeningTutorial(engine::Engine& engine) {
    using Code::StateManagement::WindowStateType;
    if (!RunUntil(engine, [] { return engine::FrameTime::TimeScale() == 0.f; }, 600))
        return ::testing::AssertionFailure() << "no tutorial hold";
    if (auto pressed = PressWhereTheHandPoints(engine); !pressed) return pressed << " (the summon)";
    const auto itemWindow = [] {
        return OpenWindowType() == WindowStateType::ItemInfo || OpenWindowType() == WindowStateType::ItemInfoCompare;
    };
    if (!RunUntil(engine, itemWindow, 600))
        return ::testing::AssertionFailure() << "the press on the summon opened no card window";
    if (auto pressed = PressWhereTheHandPoints(engine); !pressed) return pressed << " (Equip)";
    RunFrames(engine, 2);
    if (OpenWindowType() == WindowStateType::ItemInfoCompare) {
        // The old card slides into the window before it can be sold; the hand points at Sell
        // when the step shows it, otherwise the player finds the button.
        if (!PressWhereTheHandPoints(engine, 120)) {
            auto* compare = dynamic_cast<Code::StateManagement::ItemInfoCompareWindowState*>(
                Code::Core::Main::Instance->WindowStateManager->CurrentState);
            auto* sell = compare && compare->WindowController ? compare->WindowController->sellButton.Get() : nullptr;
            if (!sell) return ::testing::AssertionFailure() << "the compare window has no Sell";
            Press(engine, *sell);
        }
    }
    if (OpenWindowType() != WindowStateType::None)
        return ::testing::AssertionFailure() << "a window is still open: " << static_cast<int>(OpenWindowType());
    if (engine::FrameTime::TimeScale() <= 0.f) return ::testing::AssertionFailure() << "the battle is still held";
    return ::testing::AssertionSuccess();
}

}  // namespace scenario
