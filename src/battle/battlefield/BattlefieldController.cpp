/*
 * Each frame the row of background tiles is extended or trimmed around the camera's present x, so
 * whatever moves the camera need not know about the tiles. SetCamera finds the main camera, its
 * transform and the darkening sprite, which the move, tiling and fade methods read through
 * references that may be empty. Camera moves share one tween and screen fades another, and
 * starting a new one first kills the one before it. The battlefield's start point supplies only an
 * x; the camera's height and depth are left alone.
 */
#include "src/battle/battlefield/BattlefieldController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/battlefield/Battlefield.h"

namespace Code::Gameplay {

void BattlefieldController::SetCamera() {
    engine::Camera* main = engine::Camera::Main();
    if (!main) return;
    camera = engine::Ref<engine::Camera>(main);
    cameraTransform = engine::Ref<engine::Transform>(&main->GetTransform());
    if (auto* sprite = main->GetObject().GetComponentInChildren<engine::SpriteRenderer>(true))
        darkenSprite = engine::Ref<engine::SpriteRenderer>(sprite);
    main->orthographicSize = currentCameraSize;
    // Moves the camera only if a battlefield with a start point is already set;
    // SetCurrentBattleField does not place the camera itself.
    SetCameraToPlayerInit();
}

void BattlefieldController::SetCurrentBattleField(Battlefield& battlefield) {
    Battlefield* previous = currentBattleField.Get();
    currentBattleField = engine::Ref<Battlefield>(&battlefield);
    // Setting the battlefield that is already current must not destroy it, hence the comparison.
    if (previous && previous != &battlefield) engine::Destroy(&previous->GetObject());
}

void BattlefieldController::ChangeBattlefieldVisual(const std::string& bgSprite, const std::string& bottomBG) {
    // Both names are kept because MakeTile gives them to tiles laid later.
    currentBG = bgSprite;
    currentBottomBG = bottomBG;
    for (const auto& tile : battlefieldVisuals)
        if (auto* sprite = tile.Get()) sprite->sprite = bgSprite;
}

// Glides for three seconds to the battlefield's start point. Without a battlefield or start point
// there is nothing to travel to, so the callback runs at once and whoever waits for it can go on.
void BattlefieldController::TranslateToPlayerInit(std::function<void()> callback) {
    Battlefield* chunk = currentBattleField.Get();
    engine::Transform* point = chunk ? chunk->playerInitCameraPosition.Get() : nullptr;
    if (!point) {
        if (callback) callback();
        return;
    }
    StartMove(point->GetPosition(), 3.f, std::move(callback));
}

void BattlefieldController::StartMove(engine::Vector3 target, float duration, std::function<void()> callback) {
    moveTween.Kill(false);
    engine::Transform* cam = cameraTransform.Get();
    if (!cam) {
        if (callback) callback();
        return;
    }
    // The lambdas hold the reference rather than the raw pointer, as the camera may be destroyed
    // while the tween runs; the getter then gives 0 and the setter does nothing.
    engine::Ref<engine::Transform> camRef = cameraTransform;
    moveTween = engine::Tweens::To([camRef] { return camRef.Get() ? camRef->GetPosition().x : 0.f; },
                                   [camRef](float x) {
                                       if (engine::Transform* t = camRef.Get()) {
                                           // The position is read anew at each step and only x
                                           // replaced, so changes others make to y or z during the
                                           // move survive.
                                           engine::Vector3 p = t->GetPosition();
                                           p.x = x;
                                           t->SetPosition(p);
                                       }
                                   },
                                   target.x, duration)
                    .SetEase(MoveEase)
                    .SetTarget(*this)
                    .OnComplete([callback = std::move(callback)] {
                        if (callback) callback();
                    });
}

void BattlefieldController::SetCameraToPlayerInit() {
    engine::Transform* cam = cameraTransform.Get();
    Battlefield* chunk = currentBattleField.Get();
    engine::Transform* point = chunk ? chunk->playerInitCameraPosition.Get() : nullptr;
    if (!cam || !point) return;
    engine::Vector3 p = cam->GetPosition();
    p.x = point->GetPosition().x;
    cam->SetPosition(p);
}

// Waits out the delay, turns the sprite opaque in one step and runs the start callback, then holds
// for the duration before running the second callback. With a delay of 0.5 and a duration of 2,
// the screen darkens at 0.5 s and the second callback comes at 2.5 s. The sprite stays opaque
// afterwards; Open is what fades it.
void BattlefieldController::Darken(std::function<void()> onStartCallback, std::function<void()> callback,
                                   float duration, float delay, bool ignoreTimeScale) {
    if (!darkenSprite.Get()) return;
    _alphaTween.Kill(false);
    engine::Ref<engine::SpriteRenderer> sprite = darkenSprite;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(std::max(0.f, delay));
    sequence.AppendCallback([sprite, onStartCallback = std::move(onStartCallback)] {
        if (engine::SpriteRenderer* s = sprite.Get()) {
            s->color.a = 1.f;
            s->SetEnabled(true);
        }
        if (onStartCallback) onStartCallback();
    });
    sequence.AppendInterval(std::max(0.f, duration));
    sequence.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    sequence.SetIgnoreTimeScale(ignoreTimeScale).SetTarget(*this);
    _alphaTween = sequence.AsTween();
}

void BattlefieldController::Open(float duration, float startAlpha, engine::Ease ease, bool ignoreTimeScale) {
    engine::SpriteRenderer* sprite = darkenSprite.Get();
    if (!sprite) return;
    // Killed before the alpha is set, since a Darken still waiting out its delay would otherwise
    // turn the sprite opaque in the middle of this fade.
    _alphaTween.Kill(false);
    sprite->color.a = engine::Mathf::Clamp01(startAlpha);
    sprite->SetEnabled(true);
    if (auto* flow = Code::Systems::BattleFlow::Find()) flow->SetBattleText(std::nullopt);
    _alphaTween = engine::Tweens::Fade(*sprite, 0.f, duration).SetEase(ease).SetIgnoreTimeScale(ignoreTimeScale);
}

void BattlefieldController::OnFrame() { UpdateTiles(); }

void BattlefieldController::OnDestroyed() {
    // Both tweens outlive a single frame, so they are stopped here rather than left running for a
    // controller that is gone.
    _alphaTween.Kill(false);
    moveTween.Kill(false);
}

// A null result tells UpdateTiles to leave the row and its edge positions as they are, so it tries
// again on the next frame.
engine::SpriteRenderer* BattlefieldController::MakeTile(float x) {
    engine::Transform* parent = battlefieldVisualParent.Get();
    if (!parent || tileTemplate.empty()) return nullptr;
    engine::SceneObject* tile = engine::Templates::Instantiate(tileTemplate, parent);
    if (!tile) return nullptr;
    engine::Transform& t = tile->GetTransform();
    t.SetPosition({x, parent->GetPosition().y, 0.f});
    // The tile is placed in world space first; clearing local z afterwards puts it in the parent's
    // plane, whatever the parent's own depth.
    engine::Vector3 local = t.GetLocalPosition();
    local.z = 0.f;
    t.SetLocalPosition(local);
    auto* sprite = tile->GetComponent<engine::SpriteRenderer>();
    if (sprite) sprite->sprite = currentBG;
    const auto& children = t.GetChildren();
    if (!children.empty())
        if (auto* strip = children.front()->GetObject().GetComponent<engine::SpriteRenderer>()) strip->sprite = currentBottomBG;
    return sprite;
}

// Adds at most one tile per side each frame, then trims both ends. With length 20 and the camera
// at 0, the first frame lays tiles at 0 and -20 and the second adds 20; the row then rests until
// the camera passes 10 or drops below -10.
void BattlefieldController::UpdateTiles() {
    engine::Transform* cam = cameraTransform.Get();
    if (!cam) return;
    const float camX = cam->GetPosition().x;
    const float length = battlefieldVisualLenght;
    if (battlefieldVisuals.empty() || camX > lastSpawnedX - length / 2.f) {
        const bool empty = battlefieldVisuals.empty();
        const float x = empty ? RowStart(camX) : lastSpawnedX + length;
        if (auto* tile = MakeTile(x)) {
            battlefieldVisuals.emplace_back(tile);
            lastSpawnedX = x;
            // The first tile is both ends of the row, so both edges are set; the left-hand check
            // below relies on this in the same frame.
            if (battlefieldVisuals.size() == 1) firstSpawnedX = x;
            rowStarted_ = true;
        }
    }
    if (battlefieldVisuals.empty() || camX < firstSpawnedX + length / 2.f) {
        const bool empty = battlefieldVisuals.empty();
        const float x = empty ? RowStart(camX) : firstSpawnedX - length;
        if (auto* tile = MakeTile(x)) {
            battlefieldVisuals.insert(battlefieldVisuals.begin(), engine::Ref<engine::SpriteRenderer>(tile));
            firstSpawnedX = x;
            if (battlefieldVisuals.size() == 1) lastSpawnedX = x;
            rowStarted_ = true;
        }
    }
    while (!battlefieldVisuals.empty()) {
        engine::SpriteRenderer* first = battlefieldVisuals.front().Get();
        if (!first) {
            battlefieldVisuals.erase(battlefieldVisuals.begin());
            continue;
        }
        // Tiles more than two lengths behind are dropped. A tile added on the right lies less than
        // one and a half lengths ahead of the camera, so adding and trimming do not undo each
        // other. After a far jump this loop can empty the row, and the next frame starts it
        // afresh.
        if (camX - first->GetTransform().GetPosition().x <= 2.f * length) break;
        engine::Destroy(&first->GetObject());
        battlefieldVisuals.erase(battlefieldVisuals.begin());
        firstSpawnedX = battlefieldVisuals.empty() ? camX : battlefieldVisuals.front()->GetTransform().GetPosition().x;
    }
    // The same trimming from the right end, for a camera that has moved left.
    while (!battlefieldVisuals.empty()) {
        engine::SpriteRenderer* last = battlefieldVisuals.back().Get();
        if (!last) {
            battlefieldVisuals.pop_back();
            continue;
        }
        if (last->GetTransform().GetPosition().x - camX <= 2.f * length) break;
        engine::Destroy(&last->GetObject());
        battlefieldVisuals.pop_back();
        lastSpawnedX = battlefieldVisuals.empty() ? camX : battlefieldVisuals.back()->GetTransform().GetPosition().x;
    }
}

}  // namespace Code::Gameplay
