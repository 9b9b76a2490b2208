/*
 * Turns battle events from the bus into a slider position and lit dots. OnEvent is the entry
 * point: a stage start leads through SetData to Rebuild, an enemy's death moves the slider inside
 * the current wave's segment, and a won wave moves it on to the segment's end. Rebuild and the end
 * of that move both go through OnWaveStarted, which recounts the wave's enemies and zeroes the
 * kills. The wave index, the counters and a single slider tween are shared by these steps, so a
 * new tween is started only after the previous one is killed.
 */
#include "src/widgets/WaveProgressBarUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Slider.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "src/progression/StageManager.h"

using Code::Events::OnStageStarted;
using Code::Events::OnUnitDeath;
using Code::Events::OnWaveFinished;

namespace {

Code::Managers::StageManager* Stages() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    return main ? main->StageManager() : nullptr;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// Null when the dot is unset or has no children; the count is checked before child 0 is fetched.
engine::SceneObject* MarkOf(const engine::Ref<engine::SceneObject>& dot) {
    engine::SceneObject* o = dot.Get();
    if (!o || o->GetTransform().GetChildCount() == 0) return nullptr;
    return &o->GetTransform().GetChild(0).GetObject();
}

}  // namespace

void WaveProgressBarUI::Init() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main || !main->EventBus) return;
    main->EventBus->Register<OnUnitDeath>(this, 0);
    main->EventBus->Register<OnWaveFinished>(this, 0);
    main->EventBus->Register<OnStageStarted>(this, 0);
}

// Runs from both OnDisabled and OnDestroyed, so it can be called twice for one bar. A disabled bar
// hears nothing more until Init registers it again.
void WaveProgressBarUI::Destroy() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main || !main->EventBus) return;
    main->EventBus->Unregister<OnUnitDeath>(this);
    main->EventBus->Unregister<OnWaveFinished>(this);
    main->EventBus->Unregister<OnStageStarted>(this);
}

void WaveProgressBarUI::SetData(bool isBeginningStage) {
    if (isBeginningStage) {
        Rebuild();
        return;
    }
    // The delayed call may fire after the bar is gone, so it holds a Ref and checks it instead of
    // capturing this.
    engine::Ref<WaveProgressBarUI> self(this);
    engine::Tweens::DelayedCall(0.5f, [self] {
        if (WaveProgressBarUI* bar = self.Get()) bar->Rebuild();
    }, true).SetTarget(*this);
}

int32_t WaveProgressBarUI::WaveCount() const {
    Code::Managers::StageManager* stages = Stages();
    if (!stages || !stages->CurrentStage) return 0;
    return static_cast<int32_t>(stages->CurrentStage->waves.size());
}

int32_t WaveProgressBarUI::CurrentIndex(int32_t n) const {
    Code::Managers::StageManager* stages = Stages();
    int32_t k = stages ? stages->CurrentWaveIndex() : 1;
    if (k < 2) k = 1;
    // The upper bound is raised to at least 1 because std::clamp needs low <= high, and n may be
    // 0. With n = 5 a reported index of 7 becomes 5.
    return std::clamp(k, 1, std::max(n, 1));
}

// Slider value at which wave k begins. The n dots span n - 1 equal segments, so with n = 5 wave 2
// runs from 0.25 to 0.5. The last wave starts at 1, and a single wave starts at 0 to avoid
// dividing by zero.
float WaveProgressBarUI::Start(int32_t k, int32_t n) {
    if (n < 2) return 0.f;
    return std::clamp(static_cast<float>(k - 1) / static_cast<float>(n - 1), 0.f, 1.f);
}

float WaveProgressBarUI::End(int32_t k, int32_t n) {
    if (n < 2) return 1.f;
    return std::clamp(static_cast<float>(k) / static_cast<float>(n - 1), 0.f, 1.f);
}

void WaveProgressBarUI::LightDot(int32_t k) {
    if (k < 1 || k > static_cast<int32_t>(availableDotObjects.size())) return;
    if (engine::SceneObject* mark = MarkOf(availableDotObjects[k - 1])) mark->SetActive(true);
}

void WaveProgressBarUI::Rebuild() {
    engine::Slider* slider = progressSlider.Get();
    if (slider) {
        slider->minValue = 0.f;
        slider->maxValue = 1.f;
        slider->wholeNumbers = false;
        slider->SetValue(0.f);
    }
    // A tween left from the previous stage would keep writing its old values over the rebuilt
    // slider.
    sliderTween.Kill();
    sliderTween = engine::Tween();

    const int32_t n = WaveCount();
    if (n == 0) {
        if (slider) slider->SetValue(0.f);
        return;
    }
    for (const auto& dot : allDotObjects)
        if (engine::SceneObject* mark = MarkOf(dot)) mark->SetActive(false);

    // The list is refilled from left to right because LightDot indexes it by wave number. Three
    // waves give first, centre, last; four add left-centre and five right-centre.
    availableDotObjects.clear();
    if (!allDotObjects.empty()) availableDotObjects.push_back(allDotObjects.front());
    SetActive(centerObject, n >= 3);
    if (n >= 3) availableDotObjects.push_back(centerObject);
    SetActive(leftCenterObject, n >= 4);
    SetActive(null1Object, n < 4);
    SetActive(null2Object, n < 4);
    // Left-centre belongs right after the first dot, before the centre already added. The min
    // keeps the insert position valid when the list is still empty.
    if (n >= 4) availableDotObjects.insert(availableDotObjects.begin() + std::min<size_t>(1, availableDotObjects.size()), leftCenterObject);
    SetActive(rightCenterObject, n >= 5);
    if (n >= 5) availableDotObjects.push_back(rightCenterObject);
    if (allDotObjects.size() > 1) availableDotObjects.push_back(allDotObjects.back());

    const int32_t k = CurrentIndex(n);
    // The index has to be stored before OnWaveStarted, which lights the dot it points to.
    currentWaveIndexCache = k;
    if (slider) slider->SetValue(Start(k, n));
    OnWaveStarted();
}

void WaveProgressBarUI::OnWaveStarted() {
    if (WaveCount() == 0) return;
    totalEnemyCount = 0;
    Code::Managers::StageManager* stages = Stages();
    if (stages && stages->CurrentWave)
        for (const auto& couple : stages->CurrentWave->enemyCouples)
            if (couple.enemyQuantity > 0) totalEnemyCount += couple.enemyQuantity;
    enemiesKilledThisWave = 0;
    engine::Log::Info("WaveProgress: OnWaveStarted {}", currentWaveIndexCache);
    LightDot(currentWaveIndexCache);
}

void WaveProgressBarUI::OnEnemyKilled() {
    engine::Slider* slider = progressSlider.Get();
    const int32_t n = WaveCount();
    if (!slider || n < 2) return;
    const int32_t k = std::clamp(currentWaveIndexCache, 1, n);
    const float s = Start(k, n);
    const float span = std::max(End(k, n) - s, 0.f);
    // The last wave starts and ends at 1, so its kills have no room to move the slider.
    if (span == 0.f) return;
    // Kills are capped at the wave's total, so extra deaths cannot push the slider past the
    // segment. With n = 5, wave 2 and 10 enemies, the fifth kill aims at 0.25 + 0.25 * 0.5 =
    // 0.375.
    enemiesKilledThisWave = std::min(enemiesKilledThisWave + 1, std::max(totalEnemyCount, 1));
    const float fraction = totalEnemyCount == 0
                               ? 0.f
                               : std::clamp(static_cast<float>(enemiesKilledThisWave) / totalEnemyCount, 0.f, 1.f);
    sliderTween.Kill();
    engine::Ref<engine::Slider> ref(slider);
    sliderTween = engine::Tweens::To([ref] { return ref ? ref->GetValue() : 0.f; },
                                     [ref](float v) { if (engine::Slider* sl = ref.Get()) sl->SetValue(v); },
                                     s + span * fraction, 0.2f)
                      .SetEase(engine::Ease::OutQuad)
                      .SetTarget(*this);
}

void WaveProgressBarUI::OnWaveEnded() {
    const int32_t n = WaveCount();
    if (n == 0) return;
    const int32_t k = std::clamp(currentWaveIndexCache, 1, n);
    LightDot(k);
    engine::Slider* slider = progressSlider.Get();
    if (k < n) {
        // Advanced before the slider moves, so that OnWaveStarted, run on arrival, lights the next
        // wave's dot. The target below still uses the finished wave's k.
        currentWaveIndexCache = std::min(k + 1, n);
        const float target = n < 2 ? 1.f : End(k, n);
        if (!slider) return;
        // Once the last kill's tween has finished, the slider may already stand at the target, so
        // the next wave's count starts at once without a move.
        if (std::abs(slider->GetValue() - target) <= 0.0001f) {
            slider->SetValue(target);
            OnWaveStarted();
        } else {
            StartSliderMove(target, 0.2f);
        }
    } else if (slider) {
        // With a single wave this is the only step that fills the bar, since kills do not move it
        // when n < 2.
        slider->SetValue(1.f);
    }
}

void WaveProgressBarUI::StartSliderMove(float value, float duration) {
    engine::Slider* slider = progressSlider.Get();
    if (!slider) return;
    sliderTween.Kill();
    engine::Ref<engine::Slider> ref(slider);
    engine::Ref<WaveProgressBarUI> self(this);
    sliderTween = engine::Tweens::To([ref] { return ref ? ref->GetValue() : 0.f; },
                                     [ref](float v) { if (engine::Slider* sl = ref.Get()) sl->SetValue(v); }, value,
                                     duration < 0.f ? 0.f : duration)
                      .SetEase(engine::Ease::InOutSine)
                      .SetTarget(*this)
                      .OnComplete([self] {
                          if (WaveProgressBarUI* bar = self.Get()) bar->OnWaveStarted();
                      });
}

void WaveProgressBarUI::OnEvent(Code::Core::IEvent& event) {
    if (auto* death = event.As<OnUnitDeath>()) {
        if (death->isEnemy) OnEnemyKilled();
    } else if (auto* finished = event.As<OnWaveFinished>()) {
        // A lost wave was reached, not done: its dot stays lit and the slider stays in it
        // until the stage starts again and the bar is rebuilt.
        if (finished->isWin) OnWaveEnded();
    } else if (auto* started = event.As<OnStageStarted>()) {
        SetData(started->beginningStage);
    }
}
