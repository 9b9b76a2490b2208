#pragma once

#include "engine/core/Math.h"
#include "src/screens/layout/UiBuilder.h"

namespace Code::StateManagement {

// The colours of the placeholder interface, shared by the main screen and its windows.
struct Palette {
    inline static const engine::Color Panel = UiBuilder::Hex("#1E2230", 0.92f);
    inline static const engine::Color Card = UiBuilder::Hex("#2C3247");
    inline static const engine::Color Gold = UiBuilder::Hex("#F5C542");
    inline static const engine::Color Green = UiBuilder::Hex("#3FA34D");
    inline static const engine::Color Red = UiBuilder::Hex("#C0392B");
    inline static const engine::Color Blue = UiBuilder::Hex("#2F6DB5");
    inline static const engine::Color Muted = UiBuilder::Hex("#AAB0C0");
    inline static const engine::Color Grey = UiBuilder::Hex("#555B70");
};

}  // namespace Code::StateManagement
