/*
 * Moves a switch to its on or off end, at once or with a tween, using one paint function for both
 * so that the slider value and the handle colour stay in step.
 */
#include "src/widgets/SwitchSlider.h"

#include <algorithm>

#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/widgets/UIHelper.h"

namespace Code::UI {

void SwitchSlider::Move(engine::Component& owner, engine::Slider* slider, engine::Image* handle, bool on, bool animate,
                        const std::string& tweenId) {
    // White at both ends when there is no UIHelper to ask for the colours.
    engine::Color colorOn = engine::Color::White();
    engine::Color colorOff = engine::Color::White();
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        colorOn = ui->ColorCollection.GetSliderColor(true);
        colorOff = ui->ColorCollection.GetSliderColor(false);
    }
    // Needed for the immediate move as well: a tween still running under this id would overwrite
    // the painted end state.
    engine::TweenManager::Main().KillById(tweenId);
    engine::Ref<engine::Slider> sliderRef(slider);
    engine::Ref<engine::Image> handleRef(handle);
    auto paint = [sliderRef, handleRef, colorOn, colorOff](float v) {
        if (engine::Slider* s = sliderRef.Get()) s->SetValue(v);
        const float t = std::clamp(v, 0.f, 1.f);
        if (engine::Image* h = handleRef.Get())
            h->color = engine::Color{colorOff.r + t * (colorOn.r - colorOff.r), colorOff.g + t * (colorOn.g - colorOff.g),
                                     colorOff.b + t * (colorOn.b - colorOff.b), colorOff.a + t * (colorOn.a - colorOff.a)};
    };
    if (!animate) {
        paint(on ? 1.f : 0.f);
        return;
    }
    // Without a slider the current value is unknown, so the colour fade runs the full way from the
    // opposite end.
    const float v = slider ? slider->GetValue() : (on ? 0.f : 1.f);
    // From 0.4, turning on takes 0.15 s and turning off 0.1 s, so the speed stays the same.
    engine::Tweens::Value(v, on ? 1.f : 0.f, 0.25f * (on ? 1.f - v : v), paint)
        .SetEase(engine::Ease::Linear)
        .SetId(tweenId)
        .SetTarget(owner);
}

}  // namespace Code::UI
