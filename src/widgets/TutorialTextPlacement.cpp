/*
 * Moves tutorial lines vertically so that their text does not cover what they explain. At each end
 * of frame Place gathers the screen rectangles to avoid from TutorialLayer, the window labels and
 * the tab bar, then tests the line's text as if it stood at its home. If home is blocked it tries
 * the spots beside each rectangle and takes the nearest clear one. All comparisons are in screen
 * pixels; only the final write goes back to anchored units.
 */
#include "src/widgets/TutorialTextPlacement.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/Display.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/TutorialLayer.h"

namespace Code::UI {

namespace {

engine::Rect ScreenRectOf(engine::RectTransform& rect) {
    engine::Canvas* canvas = engine::Canvas::Owning(rect.GetObject());
    return engine::CanvasPoints::ScreenRectOf(rect, canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr);
}

// Where a label's text is drawn on the screen: its laid-out size placed in its rectangle by its
// alignment.
engine::Rect TextOnScreen(engine::Label& label) {
    const engine::Rect box = ScreenRectOf(label.GetRectTransform());
    const engine::Rect local = label.GetRectTransform().GetRect();
    // The width ratio turns laid-out units into pixels: a box 100 units wide that covers 200
    // pixels gives scale 2. Text 40 units wide is then 80 pixels, and a share of 0.5 puts it 60
    // pixels in from the box's left edge.
    const float scale = local.width > 0.f ? box.width / local.width : 1.f;
    const engine::Vector2 text = label.GetRenderedValues() * scale;
    const engine::Vector2 share = engine::AlignmentShares(label.alignment);
    return {box.x + (box.width - text.x) * share.x, box.y + (box.height - text.y) * share.y, text.x, text.y};
}

// The comparisons are strict, so rectangles exactly gap pixels apart do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b, float gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

}  // namespace

void TutorialTextPlacement::OnEndOfFrame() {
    for (size_t i = 0; i < lines.size(); ++i) Place(i);
}

void TutorialTextPlacement::Place(size_t line) {
    engine::Label* label = lines[line].Get();
    if (!label || !label->GetObject().IsActiveInHierarchy()) return;
    engine::RectTransform& rect = label->GetRectTransform();
    const engine::Vector2 home = homes[line];
    if (label->GetText().empty()) {
        rect.SetAnchoredPosition(home);
        return;
    }

    // What the line must not cover, on the screen.
    std::vector<engine::Rect> keepClear;
    for (engine::SceneObject* lifted : TutorialLayer::Lifted()) keepClear.push_back(ScreenRectOf(engine::RectOf(*lifted)));
    for (engine::SceneObject* seen : TutorialLayer::InSight()) keepClear.push_back(ScreenRectOf(engine::RectOf(*seen)));
    bool windowOpen = false;
    if (engine::Transform* parent = windows.Get()) {
        for (engine::Label* text : parent->GetObject().GetComponentsInChildren<engine::Label>()) {
            windowOpen = true;
            // Even a blank or fully transparent label marks a window as open, but it adds nothing
            // to avoid.
            if (text->GetText().empty() || text->color.a <= 0.f) continue;
            keepClear.push_back(TextOnScreen(*text));
        }
    }
    // An open window's backdrop covers the tab bar; the line may then lie over it.
    if (engine::Transform* bar = tabBar.Get(); bar && !windowOpen && bar->GetObject().IsActiveInHierarchy())
        keepClear.push_back(ScreenRectOf(engine::RectOf(bar->GetObject())));

    // The line's text as drawn from its home place.
    const engine::Rect now = TextOnScreen(*label);
    const engine::Rect local = rect.GetRect();
    const float toScreen = local.height > 0.f ? ScreenRectOf(rect).height / local.height : 1.f;
    // The last step divides by this scale, so a line with no height on the screen is left where it
    // is.
    if (toScreen <= 0.f) return;
    // The text was measured where the line stands now, perhaps already moved. With home at 10, the
    // line at 30 and scale 2, the shift is -40 pixels; without it the line would be judged from
    // its last detour and not find its way home.
    const float homeShift = (home.y - rect.GetAnchoredPosition().y) * toScreen;
    engine::Rect atHome = now;
    atHome.y += homeShift;

    auto clearAt = [&](float y) {
        engine::Rect box = atHome;
        box.y = y;
        for (const engine::Rect& other : keepClear)
            if (Overlaps(box, other, gap)) return false;
        return true;
    };
    const float screenHeight = engine::Display::Size().y;
    float best = atHome.y;
    if (!clearAt(atHome.y)) {
        // Just above or just below each thing to keep clear of, the nearest that is clear of
        // all of them and stays on the screen.
        float bestDistance = std::numeric_limits<float>::max();
        bool found = false;
        for (const engine::Rect& other : keepClear) {
            // For a thing at y 100, 50 high, with gap 6 and text 40 high, the two candidates are
            // 156.5 and 53.5. The extra half pixel keeps rounding from making a candidate overlap
            // the very thing it avoids.
            for (const float y : {other.y + other.height + gap + 0.5f, other.y - gap - 0.5f - atHome.height}) {
                if (y < 0.f || y + atHome.height > screenHeight) continue;
                const float distance = std::fabs(y - atHome.y);
                if (distance < bestDistance && clearAt(y)) {
                    bestDistance = distance;
                    best = y;
                    found = true;
                }
            }
        }
        // With no clear spot on the screen the line stays at home, even though it covers something
        // there.
        if (!found) best = atHome.y;
    }
    rect.SetAnchoredPosition({home.x, home.y + (best - atHome.y) / toScreen});
}

}  // namespace Code::UI
