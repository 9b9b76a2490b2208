#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"
#include "src/abilities/ICombatPowerDisplay.h"

namespace engine {
class CanvasGroup;
class Label;
class SceneObject;
}  // namespace engine

namespace Code::UI {

// The line that shows a change of the army's combat power: rising or falling arrows and the
// number counting from the old to the new value, then a fade-out. The inventory reaches it as
// the current combat power display.
class CombatPowerFloatingInfoLine : public Code::Systems::ICombatPowerDisplay {
public:
    // The line of the interface, or empty.
    inline static engine::Ref<CombatPowerFloatingInfoLine> Instance;

    engine::Ref<engine::Label> text;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> upArrows;
    engine::Ref<engine::SceneObject> downArrows;

    void OnCreated() override;

    // Shows the change from currentPower, counting the text to nextCombatPower.
    void OnCombatPowerUpgraded(int32_t currentPower, int32_t nextCombatPower, bool powerIncreased) override;

private:
    engine::Tween fadeTween;
};

}  // namespace Code::UI
