/*
 * Draws a straight line between two rectangles and shows whether it is active by its colour and
 * its slider. SetEndpoints does the geometry, independently of the active state. The state changes
 * at once through ApplyActiveInactiveVisibility and ResetView, or over several frames through
 * PlayActivationAnimation, which runs Activation as a routine. The routine's handle and the
 * animating flag are shared by these paths, and StopActivation clears both.
 */
#include "src/widgets/NodeConnectionLineUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Code::UI {

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

// The centre of a rectangle in the local space of another.
engine::Vector3 CentreIn(const engine::RectTransform& rect, const engine::RectTransform& space) {
    return space.GetTransform().InverseTransformPoint(rect.GetWorldCenter());
}

}  // namespace

void NodeConnectionLineUI::OnCreated() {
    // Called for its side effect: it looks up the rectangle and caches it.
    RectTransform();
    SetSlider(0.f);
    isActive = false;
    if (engine::Image* image = lineImage.Get()) image->color = inactiveColor;
}

void NodeConnectionLineUI::OnDestroyed() { StopActivation(); }

engine::RectTransform& NodeConnectionLineUI::RectTransform() {
    // Looked up on first use, so callers need not wait for OnCreated.
    if (!rect_) rect_ = &engine::RectOf(GetObject());
    return *rect_;
}

void NodeConnectionLineUI::SetEndpoints(engine::RectTransform& start, engine::RectTransform& end, engine::RectTransform& parent) {
    const engine::Vector3 a = CentreIn(start, parent);
    const engine::Vector3 b = CentreIn(end, parent);
    engine::RectTransform& rect = RectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // The anchored position is measured from the centre of the parent rectangle.
    const engine::Rect p = parent.GetRect();
    const engine::Vector3 mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f};
    // Takes the centre of the parent rectangle off the midpoint. With p.x = -100 and a width of
    // 300 the centre is at 50, so a midpoint of 80 gives an anchored x of 30.
    rect.SetAnchoredPosition({mid.x - (p.x + p.width * 0.5f), mid.y - (p.y + p.height * 0.5f)});
    engine::Transform& t = GetTransform();
    // Read after the anchored position is set, so x and y keep that result and just the depth
    // changes.
    const engine::Vector3 local = t.GetLocalPosition();
    t.SetLocalPosition({local.x, local.y, mid.z});
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float dz = b.z - a.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float height = rect.GetSizeDelta().y;
    // The centres practically coincide and give no direction, so the line gets zero length and
    // keeps its earlier rotation.
    if (d <= 0.001f) {
        rect.SetSizeDelta({0.f, height});
        return;
    }
    rect.SetSizeDelta({d, height});
    // The length counts depth but the angle does not. For dx 3, dy 4 and dz 0 the line is 5 long
    // and turned by about 53 degrees.
    t.SetLocalRotation(std::atan2(dy, dx) * kRadToDeg);
}

void NodeConnectionLineUI::SetThickness(float thickness) {
    engine::RectTransform& rect = RectTransform();
    rect.SetSizeDelta({rect.GetSizeDelta().x, thickness});
}

void NodeConnectionLineUI::SetColor(engine::Color color) {
    if (engine::Image* image = lineImage.Get()) image->color = color;
}

void NodeConnectionLineUI::SetSlider(float value) {
    if (engine::Slider* slider = activationSlider.Get()) slider->SetValue(value);
}

void NodeConnectionLineUI::StopActivation() {
    if (activation_.IsValid()) StopRoutine(activation_);
    activation_ = {};
    animating_ = false;
}

void NodeConnectionLineUI::ApplyActiveInactiveVisibility(bool shouldBeActive) {
    isActive = shouldBeActive;
    SetColor(shouldBeActive ? activeColor : inactiveColor);
    if (!animating_) SetSlider(shouldBeActive ? 1.f : 0.f);
    StopActivation();
}

void NodeConnectionLineUI::PlayActivationAnimation(bool markActiveAtEnd, std::function<void()> onCompleted) {
    // With no slider there is nothing to fill, so the end state and the callback both come within
    // this call.
    if (!activationSlider) {
        ApplyActiveInactiveVisibility(markActiveAtEnd);
        if (onCompleted) onCompleted();
        return;
    }
    // An earlier fill must end first, or two routines would write the same slider.
    StopActivation();
    animating_ = true;
    activation_ = StartRoutine(Activation(markActiveAtEnd, std::move(onCompleted)));
}

engine::Routine NodeConnectionLineUI::Activation(bool markActiveAtEnd, std::function<void()> onCompleted) {
    SetColor(inactiveColor);
    SetSlider(0.f);
    float timer = 0.f;
    while (timer < activationDuration) {
        timer += engine::FrameTime::DeltaTime();
        // The clamp absorbs the overshoot of the last frame: at 0.1 s per frame and a duration of
        // 0.35 s the values are 0.29, 0.57, 0.86 and then 1 instead of 1.14.
        SetSlider(std::clamp(activationDuration > 0.f ? timer / activationDuration : 1.f, 0.f, 1.f));
        co_await engine::NextFrame{};
    }
    // The end state, with the slider left full by the fill; then the fill is forgotten.
    isActive = markActiveAtEnd;
    SetColor(markActiveAtEnd ? activeColor : inactiveColor);
    // Cleared before the callback, which therefore sees IsAnimating as false and may start another
    // fill.
    activation_ = {};
    animating_ = false;
    if (onCompleted) onCompleted();
}

void NodeConnectionLineUI::ResetView() {
    // Stopped first, so that a running fill cannot write over the values set below.
    StopActivation();
    isActive = false;
    SetColor(inactiveColor);
    SetSlider(0.f);
}

}  // namespace Code::UI
