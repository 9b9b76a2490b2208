#pragma once

#include "engine/core/Math.h"
#include "src/screens/layout/Palette.h"

namespace Code::StateManagement::UiPalette {

// The palette's colours under the short names the code-laid pages use, with their anchors.
inline const engine::Color kPanel = Palette::Panel;
inline const engine::Color kCard = Palette::Card;
inline const engine::Color kGold = Palette::Gold;
inline const engine::Color kGreen = Palette::Green;
inline const engine::Color kRed = Palette::Red;
inline const engine::Color kBlue = Palette::Blue;
inline const engine::Vector2 kTop{0.5f, 1.f};
inline const engine::Vector2 kBottom{0.5f, 0.f};

}  // namespace Code::StateManagement::UiPalette
