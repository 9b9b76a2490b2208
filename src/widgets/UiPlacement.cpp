/*
 * Moves interface rectangles by writing their anchored position, never the transform directly.
 * SetWorldPosition does it once, while ShakeAnchoredPosition returns a tween that goes on doing it
 * around a remembered home.
 */
#include "src/widgets/UiPlacement.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Code::UI {

void UiPlacement::SetWorldPosition(engine::RectTransform& rect, engine::Vector3 world) {
    // The transform must match the anchored position before the difference is taken, or the move
    // would start from a stale place. With the pivot at local x 100, a target at 120 and an
    // anchored x of 35, the new anchored x is 55.
    rect.SyncTransform();
    engine::Transform& transform = rect.GetTransform();
    const engine::Transform* parent = transform.GetParent();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    const engine::Vector3 now = transform.GetLocalPosition();
    const engine::Vector2 delta{local.x - now.x, local.y - now.y};
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + delta);
}

}  // namespace Code::UI

namespace Code::UI {

engine::Tween UiPlacement::ShakeAnchoredPosition(engine::RectTransform& rect, float duration, float strength, int vibrato) {
    // At least one point is needed, since the index below is capped at points - 1.
    const int points = vibrato < 1 ? 1 : vibrato;
    auto path = std::make_shared<std::vector<engine::Vector2>>();
    std::mt19937& random = engine::TweenManager::Main().Random();
    std::uniform_real_distribution<float> angle(0.f, 6.2831853f);
    for (int i = 0; i < points; ++i) {
        const float a = angle(random);
        path->push_back({std::cos(a), std::sin(a)});
    }
    path->push_back({0.f, 0.f});
    // Shared so that the tween's callbacks work on one value: when the third callback below reads
    // home again, both the shake and OnKill see the new place.
    auto home = std::make_shared<engine::Vector2>(rect.GetAnchoredPosition());
    engine::Ref<engine::RectTransform> ref(&rect);
    auto place = [ref, home, path, points, strength](float p) {
        engine::RectTransform* r = ref.Get();
        if (!r) return;
        // With 4 points and p at 0.625, at is 2.5: the offset lies halfway between directions 1
        // and 2, scaled to 0.375 of strength. At p 1 the fade is 0, which puts the rectangle
        // exactly home.
        const float at = std::clamp(p, 0.f, 1.f) * static_cast<float>(points);
        const int i = std::min(static_cast<int>(at), points - 1);
        const float t = at - static_cast<float>(i);
        const engine::Vector2 from = i == 0 ? engine::Vector2{0.f, 0.f} : (*path)[i - 1];
        const engine::Vector2 to = (*path)[i];
        const float fade = strength * (1.f - std::clamp(p, 0.f, 1.f));
        r->SetAnchoredPosition(*home + (from + (to - from) * t) * fade);
    };
    return engine::Tweens::Custom(duration, [place](float eased, int) { place(eased); }, [ref, home] {
               if (engine::RectTransform* r = ref.Get()) *home = r->GetAnchoredPosition();
           })
        .OnKill([ref, home] {
            if (engine::RectTransform* r = ref.Get()) r->SetAnchoredPosition(*home);
        })
        .SetTarget(rect);
}

}  // namespace Code::UI
