/*
 * Flies a handful of icons from one rectangle to another in two legs: a hop to a scattered drop
 * point, then a run to the target. Play converts both ends into the canvas's local space, rolls
 * the random values of each icon and starts its first tween, whose completion starts the second.
 * The path is computed in canvas space and turned back into a world position on each update. The
 * tweens outlive the call, so they hold the burst's record and curve through shared pointers and
 * reach scene objects through references that are checked before use.
 */
#include "src/widgets/RewardBurst.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/UiPlacement.h"

namespace Code::UI {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// What the five icons of one burst share.
struct BurstRecord {
    // In canvas units: the sideways wobble reaches 18 on the first leg and half of that on the
    // second.
    float pathNoiseAmplitude = 18.f;
    engine::Vector2 perpendicular;
    float baseSecondSegmentDuration = 0.55f;
    // Landings are counted rather than taken by index, because the random delays can let a later
    // icon land before an earlier one.
    int arrivedCount = 0;
    int spawnCount = RewardBurst::kSpawnCount;
    std::function<void()> onAllArrived;
};

// Goes from world to screen to canvas space, so source and target can be compared even when they
// sit under different parents.
engine::Vector2 LocalPointOf(engine::RectTransform& rect, engine::RectTransform& canvasRect, const engine::Camera* camera) {
    const engine::Vector2 screen = engine::CanvasPoints::WorldToScreenPoint(camera, rect.GetWorldCenter());
    engine::Vector2 local;
    engine::CanvasPoints::ScreenPointToLocalPointInRectangle(canvasRect, screen, camera, local);
    return local;
}

// Places the icon through world space, since its parent need not be the canvas.
void Place(engine::RectTransform& icon, engine::RectTransform& canvasRect, engine::Vector2 local) {
    UiPlacement::SetWorldPosition(icon, canvasRect.GetTransform().TransformPoint({local.x, local.y, 0.f}));
}

}  // namespace

void RewardBurst::Pulse(engine::Transform& icon) {
    engine::Ref<engine::Transform> ref(&icon);
    // The shrink starts when the growth ends, and the icon may have been destroyed by then, so it
    // is looked up again.
    engine::Tweens::Scale(icon, 1.2f, 0.1f).OnComplete([ref] {
        if (engine::Transform* t = ref.Get()) engine::Tweens::Scale(*t, 1.f, 0.1f);
    });
}

void RewardBurst::Play(const Settings& settings) {
    // Leaving here also means that onAllArrived is not called.
    if (!settings.canvas || !settings.source || !settings.target || settings.iconTemplate.empty()) return;
    engine::RectTransform& canvasRect = settings.canvas->GetRectTransform();
    const engine::Camera* camera = settings.canvas->EventCamera();
    const engine::Vector2 source = LocalPointOf(*settings.source, canvasRect, camera);
    const engine::Vector2 target = LocalPointOf(*settings.target, canvasRect, camera);

    auto shared = std::make_shared<BurstRecord>();
    engine::Vector2 d{settings.dropDirection.x, settings.dropDirection.y};
    const float length = d.Magnitude();
    // Scaled to length 1, with zero kept as zero instead of dividing by it. A drop direction of
    // (0, -2) gives d = (0, -1) and the perpendicular (1, 0); a zero direction leaves both zero,
    // so the icons do not scatter.
    d = length > 0.00001f ? d / length : engine::Vector2{};
    shared->perpendicular = {-d.y, d.x};
    shared->onAllArrived = settings.onAllArrived;

    const engine::Vector2 up{0.f, 1.f};
    // The flight starts 120 units above the centre of the source.
    const engine::Vector2 s = source + up * 120.f;
    // Copied, because the tweens still read the curve after the caller's settings may be gone.
    auto curve = std::make_shared<engine::AnimationCurve>(settings.curve);
    engine::Ref<engine::RectTransform> canvasRef(&canvasRect);

    for (int i = 0; i < kSpawnCount; ++i) {
        const float r = engine::Random::Range(0.f, 1.f);
        const float side = engine::Random::Range(60.f, 120.f);
        const float j1 = engine::Random::Range(-40.f, 40.f);
        const float arcHeight = 60.f + engine::Random::Range(-20.f, 20.f);
        const float j2 = engine::Random::Range(-40.f, 40.f);
        const float delay = engine::Random::Range(0.f, 0.05f);
        const float noisePhase = engine::Random::Range(0.f, 2.f * kPi);
        const float noiseFreq = engine::Random::Range(1.25f, 2.25f);
        const float angle = engine::Random::Range(-15.f, 15.f);
        const float size = engine::Random::Range(0.92f, 1.08f);

        const float lateral = r < 0.5f ? -side : side;
        // Between 70 and 230 units along the drop direction.
        const float distance = 150.f + j1 + j2;
        // With d = (0, -1), a distance of 150 and a lateral of 80, the drop point is 80 to the
        // right of the source and 150 below it.
        const engine::Vector2 coinDropPos = source + d * distance + shared->perpendicular * lateral;

        engine::SceneObject* icon = engine::Templates::Instantiate(settings.iconTemplate, settings.iconParent);
        engine::RectTransform& iconRect = engine::RectOf(*icon);
        iconRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // With the default scale of 50 the icons vary from 46 to 54.
        icon->GetTransform().SetLocalScale(engine::Vector3::One() * (settings.scale * size));
        icon->GetTransform().SetLocalRotation(angle);
        Place(iconRect, canvasRect, s);

        const engine::Vector2 firstSegment = coinDropPos - s;
        const engine::Vector2 secondSegment = target - coinDropPos;
        engine::Ref<engine::RectTransform> iconRef(&iconRect);
        engine::Ref<engine::SceneObject> iconObject(icon);

        // Captures by value, because it runs after this loop pass has ended. An icon that is gone
        // by then flies no second leg and is not counted as landed.
        auto secondLeg = [=] {
            engine::SceneObject* o = iconObject.Get();
            if (!o) return;
            engine::Tweens::Value(0.f, 1.f, shared->baseSecondSegmentDuration,
                                  [=](float t) {
                                      engine::RectTransform* rt = iconRef.Get();
                                      engine::RectTransform* cr = canvasRef.Get();
                                      if (!rt || !cr) return;
                                      const float n = 0.5f * shared->pathNoiseAmplitude *
                                                      std::sin(noisePhase + kPi * t * noiseFreq);
                                      // x moves evenly while y follows the curve, so a curve that
                                      // is not linear bends the path. The curve has to reach 1 at
                                      // t = 1 for the icon to end on the target. The wobble fades
                                      // with 1 - t and is zero there.
                                      const engine::Vector2 p{
                                          coinDropPos.x + t * secondSegment.x + (1.f - t) * n * shared->perpendicular.x,
                                          coinDropPos.y + curve->Evaluate(t) * secondSegment.y +
                                              (1.f - t) * n * shared->perpendicular.y};
                                      Place(*rt, *cr, p);
                                  })
                .SetEase(engine::Ease::Linear)
                .SetTarget(*o)
                .OnComplete([=] {
                    shared->arrivedCount += 1;
                    // The callback runs before the last icon is destroyed.
                    if (shared->arrivedCount == shared->spawnCount && shared->onAllArrived) shared->onAllArrived();
                    if (engine::SceneObject* done = iconObject.Get()) engine::Destroy(done);
                });
        };
        // The starts are staggered by 0.04 s per icon plus up to 0.05 s at random. The fifth icon
        // sets off after 0.16 to 0.21 s and, with legs of 0.5 s and 0.55 s, lands after 1.21 to
        // 1.26 s.
        engine::Tweens::Value(0.f, 1.f, 0.5f,
                              [=](float t) {
                                  engine::RectTransform* rt = iconRef.Get();
                                  engine::RectTransform* cr = canvasRef.Get();
                                  if (!rt || !cr) return;
                                  // The arc term is zero at both ends and highest halfway, between
                                  // 40 and 80 units up. The wobble has faded out at the drop
                                  // point.
                                  const engine::Vector2 p = s + firstSegment * t + up * (arcHeight * std::sin(kPi * t)) +
                                                            shared->perpendicular *
                                                                ((1.f - t) * shared->pathNoiseAmplitude *
                                                                 std::sin(noisePhase + kPi * t * noiseFreq));
                                  Place(*rt, *cr, p);
                              })
            .SetEase(engine::Ease::Linear)
            .SetDelay(delay + 0.04f * static_cast<float>(i))
            .SetTarget(*icon)
            .OnComplete(secondLeg);
    }
}

}  // namespace Code::UI
