#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"
#include "src/core/IBaseEventReceiver.h"

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

// The wave bar across the top of the main screen: one dot per wave of the stage (at most
// five), a slider that creeps towards the next dot with each enemy killed and moves on when a
// wave ends, and a lit mark on each reached dot.
class WaveProgressBarUI : public engine::Component, public Code::Core::IBaseEventReceiver {
public:
    WaveProgressBarUI() : IBaseEventReceiver(GetLife()) {}

    engine::Ref<engine::Slider> progressSlider;
    // First, left-centre, centre, right-centre and last; each dot's first child is its mark.
    std::vector<engine::Ref<engine::SceneObject>> allDotObjects;
    engine::Ref<engine::SceneObject> leftCenterObject;
    engine::Ref<engine::SceneObject> centerObject;
    engine::Ref<engine::SceneObject> rightCenterObject;
    engine::Ref<engine::SceneObject> null1Object;
    engine::Ref<engine::SceneObject> null2Object;

    // Starts listening to the battle.
    void Init();
    // Rebuilds the bar for the current stage, at once or after 0.5 s of unscaled time.
    void SetData(bool isBeginningStage);
    void OnWaveStarted();
    void OnWaveEnded();
    void StartSliderMove(float value, float duration);
    // Stops listening.
    void Destroy();

    void OnEvent(Code::Core::IEvent& event) override;
    void OnDisabled() override { Destroy(); }
    void OnDestroyed() override { Destroy(); }

    const std::vector<engine::Ref<engine::SceneObject>>& AvailableDots() const { return availableDotObjects; }
    int32_t CurrentWaveIndex() const { return currentWaveIndexCache; }
    int32_t TotalEnemyCount() const { return totalEnemyCount; }

private:
    void Rebuild();
    void OnEnemyKilled();
    int32_t WaveCount() const;
    // The current wave's place, 1 when unknown, within 1..n.
    int32_t CurrentIndex(int32_t n) const;
    static float Start(int32_t k, int32_t n);
    static float End(int32_t k, int32_t n);
    // Lights the mark of the k-th dot in use; a wave past the last dot has none.
    void LightDot(int32_t k);

    std::vector<engine::Ref<engine::SceneObject>> availableDotObjects;
    engine::Tween sliderTween;
    int32_t totalEnemyCount = 0;
    int32_t enemiesKilledThisWave = 0;
    int32_t currentWaveIndexCache = 1;
};
