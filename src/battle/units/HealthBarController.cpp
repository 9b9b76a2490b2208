/*
 * Eases a bar's shown share towards a new one and draws it as two rectangles. SetProgress starts
 * Animate as a routine, which moves healthBarSlider.value frame by frame, and CollectDrawItems
 * reads that value, the fill colour and the group alpha. Enabling starts the drawing; disabling
 * ends it along with a running easing or fade.
 */
#include "src/battle/units/HealthBarController.h"

#include <algorithm>
#include <string>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Graphics.h"
#include "src/battle/effects/WorldText.h"
#include "src/data/Rounding.h"

namespace Code::Gameplay::Units {

engine::Color HealthBarGradient::Evaluate(float t) const {
    if (keys.empty()) return engine::Color::White();
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            const auto& [t0, c0] = keys[i - 1];
            const auto& [t1, c1] = keys[i];
            const float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.f;
            return {c0.r + (c1.r - c0.r) * u, c0.g + (c1.g - c0.g) * u, c0.b + (c1.b - c0.b) * u,
                    c0.a + (c1.a - c0.a) * u};
        }
    }
    return keys.back().second;
}

void HealthBarController::SetProgress(float progress) {
    progress = std::clamp(progress, 0.f, 1.f);
    if (progress == healthBarSlider.value || !GetObject().IsActiveInHierarchy()) return;
    StopAnimation();
    AnimationCoroutine = StartRoutine(Animate(progress));
}

void HealthBarController::UpdateText(float progress) {
    if (WorldText* label = progressText.Get())
        label->text = std::to_string(Code::Data::GameplayData::RoundHalfEvenToInt(progress * 100.0)) + "%";
}

void HealthBarController::StopAnimation() {
    if (AnimationCoroutine.IsValid()) StopRoutine(AnimationCoroutine);
    AnimationCoroutine = {};
    fade_.Kill(false);
}

engine::Routine HealthBarController::Animate(float target) {
    const float start = healthBarSlider.value;
    float t = 0.f;
    // t grows by DefaultSpeed per second, so 4 takes 0.25 seconds, while zero would never end the
    // loop. Going from 1 to 0.5, t = 0.5 shows 0.75.
    while (t < 1.f) {
        const float value = start + std::clamp(t, 0.f, 1.f) * (target - start);
        healthBarSlider.value = value;
        UpdateText(value);
        t += engine::FrameTime::DeltaTime() * DefaultSpeed;
        co_await engine::NextFrame{};
    }
    // The loop ends without showing t = 1, so the exact target is written here.
    UpdateText(target);
    healthBarSlider.value = target;
    // The fill keeps its old colour during the easing and takes the new one only now.
    ColourFill();
    AnimationCoroutine = {};
    if (IsBossBar && healthBarSlider.value <= 0.f) {
        fade_ = engine::Tweens::Value(canvasGroup.alpha, 0.f, 0.5f, [this](float a) { canvasGroup.alpha = a; }).SetTarget(*this);
    }
}

void HealthBarController::ColourFill() { healthBarSlider.fillColor = ColorGradient.Evaluate(healthBarSlider.value); }

void HealthBarController::OnEnabled() {
    if (!IsBossBar) healthBarSlider.value = 1.f;
    ColourFill();
    StartDrawing(engine::Graphics::Get());
}

void HealthBarController::OnDisabled() {
    StopAnimation();
    StopDrawing();
}

void HealthBarController::OnDestroyed() { StopAnimation(); }

void HealthBarController::CollectDrawItems(engine::DrawList& list, const engine::CameraView* camera) {
    if (!IsActiveAndEnabled() || canvasGroup.alpha <= 0.f) return;
    const engine::Transform& t = GetTransform();
    const engine::Vector2 at = t.GetPosition().XY();
    const float depth = t.GetSortingDepth();
    engine::DrawItem back;
    back.kind = engine::DrawKind::FillRect;
    // On the world's own layer, in front of the background tiles.
    back.layer = engine::SortingLayers::DefaultIndex();
    back.order = sortingOrder;
    back.depth = depth;
    back.position = at;
    back.size = size;
    back.color = {0.08f, 0.08f, 0.08f, 0.85f * canvasGroup.alpha};
    list.Add(back);
    const float share = std::clamp(healthBarSlider.value, 0.f, 1.f);
    if (share <= 0.f) return;
    engine::DrawItem fill = back;
    fill.size = {size.x * share, size.y * 0.7f};
    // Moves the centre left by half the missing width so that both left edges meet: at width 1.2
    // and share 0.5 the fill is 0.6 wide and shifts by 0.3.
    fill.position = {at.x - size.x * (1.f - share) / 2.f, at.y};
    engine::Color c = healthBarSlider.fillColor;
    c.a *= canvasGroup.alpha;
    fill.color = c;
    list.Add(fill);
}

}  // namespace Code::Gameplay::Units
