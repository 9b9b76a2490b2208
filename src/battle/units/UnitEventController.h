#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Code::Gameplay::Units {

class UnitController;

// Sits on a unit's animated visual and relays the clip events, by name, to the unit.
class UnitEventController : public engine::Component {
public:
    engine::Ref<UnitController> unit;

    // Finds the unit on this object or its nearest ancestor.
    void OnCreated() override;
    void OnAnimationEvent(const std::string& name) override;

    void OnAttack();
    void OnSpecialAttack();
    void OnAttackBegin();
    void OnDeath();
    void OnSpin();
};

}  // namespace Code::Gameplay::Units
