#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

namespace Code::UI {

// Keeps the tutorial's text lines clear of what they explain. Each line has a home place; when
// its text there would cover a lifted control, what a step keeps in sight, a text of an open window or (with no window open)
// the tab bar, the line
// moves up or down to the nearest place on the screen where it covers none of them, and goes
// home again once the way is clear. Checked at the end of every frame while a line shows.
class TutorialTextPlacement : public engine::Component {
public:
    // The lines and their home anchored positions.
    std::array<engine::Ref<engine::Label>, 3> lines;
    std::array<engine::Vector2, 3> homes{};
    // The parent of the window views, whose texts the lines keep clear of.
    engine::Ref<engine::Transform> windows;
    // The bottom tab bar.
    engine::Ref<engine::Transform> tabBar;
    // Screen pixels kept free between a line and what it avoids.
    float gap = 6.f;

    void OnEndOfFrame() override;
    // Places one line at once.
    void Place(size_t line);
};

}  // namespace Code::UI
