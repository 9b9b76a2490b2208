#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Code::Gameplay {

class Battlefield;

// Keeps the current battlefield chunk, lays an endless row of background tiles around the
// camera, moves the camera along x and darkens or uncovers the screen between waves and stages.
class BattlefieldController : public engine::Component {
public:
    // Width of one background tile.
    float battlefieldVisualLenght = 20.f;
    engine::Ref<engine::Transform> battlefieldVisualParent;
    // Template path of a tile: a sprite whose first child carries the ground strip.
    std::string tileTemplate;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Camera> camera;
    engine::Ref<Battlefield> currentBattleField;
    float currentCameraSize = 50.f;
    engine::Ref<engine::SpriteRenderer> darkenSprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> battlefieldVisuals;
    float lastSpawnedX = 0.f;
    float firstSpawnedX = 0.f;
    std::string currentBG;
    std::string currentBottomBG;
    engine::Ease MoveEase = engine::Ease::InOutSine;

    void SetCamera();
    void SetCurrentBattleField(Battlefield& battlefield);
    void ChangeBattlefieldVisual(const std::string& bgSprite, const std::string& bottomBG);
    void TranslateToPlayerInit(std::function<void()> callback);
    void StartMove(engine::Vector3 target, float duration, std::function<void()> callback);
    void SetCameraToPlayerInit();
    // Has no effect; the callback is not called.
    void TranslateToBattle(std::function<void()> callback) {}
    void Darken(std::function<void()> onStartCallback, std::function<void()> callback, float duration, float delay,
                bool ignoreTimeScale);
    void Open(float duration, float startAlpha, engine::Ease ease, bool ignoreTimeScale);
    bool IsMoving() const { return moveTween.IsActive(); }

    void OnFrame() override;
    void OnDestroyed() override;

private:
    void UpdateTiles();
    engine::SpriteRenderer* MakeTile(float x);
    // Where the first tile of an empty row goes: 0 for the battle's first row, then the
    // camera's x, so a row emptied by a far jump of the camera starts again under it.
    float RowStart(float camX) const { return rowStarted_ ? camX : 0.f; }

    engine::Tween _alphaTween;
    engine::Tween moveTween;
    bool rowStarted_ = false;
};

}  // namespace Code::Gameplay
