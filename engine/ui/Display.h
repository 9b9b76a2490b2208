#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

// The screen as the interface sees it: its size in logical pixels and the safe area, the part
// free of notches and rounded corners (the whole screen on the desktop unless set).
class Display {
public:
    static Vector2 Size();
    static Rect SafeArea();
    // Sets the safe area of the current engine (the host or a test); nullopt: the whole screen.
    static void SetSafeArea(std::optional<Rect> area);
};

}  // namespace engine
