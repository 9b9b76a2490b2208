/*
 * Shows a combat power change in three stages: set the arrows and full opacity, count the number
 * up or down, then fade the line out. The fade is started by the counting tween's completion
 * callback, so the two never overlap within one change. Creation publishes the object both as the
 * line itself and as the current combat power display.
 */
#include "src/widgets/CombatPowerFloatingInfoLine.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "src/widgets/TweenHelper.h"

namespace Code::UI {

void CombatPowerFloatingInfoLine::OnCreated() {
    Instance = engine::Ref<CombatPowerFloatingInfoLine>(this);
    Current = engine::Ref<Code::Systems::ICombatPowerDisplay>(this);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.f;
}

void CombatPowerFloatingInfoLine::OnCombatPowerUpgraded(int32_t currentPower, int32_t nextCombatPower,
                                                        bool powerIncreased) {
    if (engine::SceneObject* up = upArrows.Get()) up->SetActive(powerIncreased);
    if (engine::SceneObject* down = downArrows.Get()) down->SetActive(!powerIncreased);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.f;
    // A fade left from the previous change would go on pulling the opacity down while the new
    // number counts.
    fadeTween.Kill();
    engine::Label* label = text.Get();
    if (!label) return;
    label->SetText(std::to_string(currentPower));
    // The callback runs later, so it holds a reference and checks it instead of using a bare this.
    engine::Ref<CombatPowerFloatingInfoLine> self(this);
    TweenHelper::CombatPowerTween(currentPower, nextCombatPower, *label, [self] {
        CombatPowerFloatingInfoLine* line = self.Get();
        if (!line) return;
        if (engine::CanvasGroup* group = line->canvasGroup.Get())
            line->fadeTween = engine::Tweens::Fade(*group, 0.f, 0.4f).SetIgnoreTimeScale(true);
    }).SetTarget(*this);
}

}  // namespace Code::UI
