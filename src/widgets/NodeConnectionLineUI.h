#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
}  // namespace engine

namespace Code::UI {

// A line between two talent nodes: laid between two rectangles, inactive or active in its two
// colours, and filled along its length by its slider when it turns active after a purchase.
class NodeConnectionLineUI : public engine::Component {
public:
    engine::Ref<engine::Image> lineImage;
    engine::Color activeColor = engine::Color::White();
    engine::Color inactiveColor{0.4f, 0.4f, 0.4f, 1.f};
    engine::Ref<engine::Slider> activationSlider;
    float activationDuration = 0.35f;

    void OnCreated() override;
    void OnDestroyed() override;

    // Lays the line between the centres of start and end, in the space of parent.
    void SetEndpoints(engine::RectTransform& start, engine::RectTransform& end, engine::RectTransform& parent);
    void SetThickness(float thickness);
    void SetColor(engine::Color color);
    // Sets the state at once and cuts a running fill short.
    void ApplyActiveInactiveVisibility(bool shouldBeActive);
    bool IsCurrentlyActive() const { return isActive; }
    bool IsAnimating() const { return animating_; }
    // Fills the line over activationDuration of game time, then applies the end state and calls back.
    void PlayActivationAnimation(bool markActiveAtEnd, std::function<void()> onCompleted);
    void ResetView();
    engine::RectTransform& RectTransform();

private:
    engine::Routine Activation(bool markActiveAtEnd, std::function<void()> onCompleted);
    void StopActivation();
    void SetSlider(float value);

    engine::RectTransform* rect_ = nullptr;
    engine::RoutineHandle activation_;
    bool animating_ = false;
    bool isActive = false;
};

}  // namespace Code::UI
