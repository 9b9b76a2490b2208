#pragma once

#include "engine/core/Math.h"
#include "src/screens/layout/UiBuilder.h"

namespace Code::StateManagement::UiPalette {

// The colours and anchors the placeholder interface is laid out with.
inline const engine::Color kPanel = UiBuilder::Hex("#1E2230", 0.92f);
inline const engine::Color kCard = UiBuilder::Hex("#2C3247");
inline const engine::Color kGold = UiBuilder::Hex("#F5C542");
inline const engine::Color kGreen = UiBuilder::Hex("#3FA34D");
inline const engine::Color kRed = UiBuilder::Hex("#C0392B");
inline const engine::Color kBlue = UiBuilder::Hex("#2F6DB5");
inline const engine::Vector2 kTop{0.5f, 1.f};
inline const engine::Vector2 kBottom{0.5f, 0.f};

}  // namespace Code::StateManagement::UiPalette
