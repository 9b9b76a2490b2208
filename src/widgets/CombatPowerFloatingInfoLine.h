#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"

namespace engine {
class CanvasGroup;
class Label;
class SceneObject;
}  // namespace engine

namespace Code::UI {

// The line that shows a change of the army's combat power: rising or falling arrows and the
// number counting from the old to the new value, then a fade-out.
class CombatPowerFloatingInfoLine : public engine::Component {
public:
    // The line of the interface, or empty.
    inline static engine::Ref<CombatPowerFloatingInfoLine> Instance;

    engine::Ref<engine::Label> text;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> upArrows;
    engine::Ref<engine::SceneObject> downArrows;

    void OnCreated() override;

    // Shows the change from currentPower, counting the text to nextCombatPower. Virtual so that
    // callers reach it through the instance without linking the interface.
    virtual void OnCombatPowerUpgraded(int32_t currentPower, int32_t nextCombatPower, bool powerIncreased);

private:
    engine::Tween fadeTween;
};

}  // namespace Code::UI
