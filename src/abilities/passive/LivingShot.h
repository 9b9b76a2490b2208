#pragma once

#include <memory>

#include "src/abilities/passive/ScheduledPassiveAbility.h"

namespace Code::Data::GameplayData {
class UnitInstance;
}

namespace Code::Systems {
class IArmyServices;
}

namespace Code::Gameplay::Units::PassiveAbilities {

// Loads a soldier of the equipped melee card into the owner's throw and hurls it at the nearest
// opponent; where the shot lands, that many soldiers join the fight.
class LivingShot : public ScheduledPassiveAbility {
public:
    LivingShot(Code::Data::GameplayData::PassiveAbility ability, float cooldown, engine::Ref<UnitController> unit,
               int unitCount, const Code::Systems::IArmyServices* services, float firstCooldown);

    void ExecuteAbility() override;
    void SetTarget(const DamageableRef& target) override { unitTarget = target; }
    // The interrupted throw shows the owner's stone again.
    void Reset() override;
    void OnAttackAnimDone() { AttackEnemy(unitTarget); }
    void AttackEnemy(DamageableRef target);

    DamageableRef unitTarget;
    int baseUnitCount = 0;
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> meleeUnitInMeta;

private:
    void ShowLoad(std::optional<std::string> sprite);

    const Code::Systems::IArmyServices* services_ = nullptr;
    std::string icon_;
    bool loaded_ = false;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
