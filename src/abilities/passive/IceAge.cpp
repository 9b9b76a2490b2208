/*
 * Freezes the opposing side in two steps: the attack animation's event shows the blizzard and
 * starts a delay, and the end of that delay raises one freeze event per opponent and resets the
 * ability.
 */
#include "src/abilities/passive/IceAge.h"

#include <any>

#include "engine/core/Transform.h"
#include "src/battle/BattleBus.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/StatusEvents.h"

namespace Code::Gameplay::Units::PassiveAbilities {

IceAge::IceAge(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
               int baseFreezeTickCount, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseFreezeTickCount(baseFreezeTickCount) {}

// Without an owner it leaves before IsExecuted is set, so no run is opened that nothing would
// close.
void IceAge::ExecuteAbility() {
    UnitController* owner = Owner();
    if (!owner) return;
    IsExecuted = true;
    owner->SetAnimation(UnitAnimationType::Attack, Guard([this] { ApplyFreezeToAllEnemies(); }));
}

// The offset is mirrored by side: an enemy at x = 10 gets the blizzard at 16, an allied unit there
// at 4.
void IceAge::ApplyFreezeToAllEnemies() {
    // The blizzard blows in from behind the owner.
    const engine::Vector3 offset(OwnerIsEnemy() ? 6.f : -6.f, 2.f, 0.f);
    ShowEffect(Code::Data::GameplayData::VFXType::Blizzard,
               Code::Systems::VFXPlacement::At(Owner()->UnitTransform().GetPosition() + offset), false);
    // The freeze on its way comes whatever befalls the owner meanwhile; a lost wave stops it.
    After(kFreezeDelay, [this] { Freeze(); }, true, Lasting::Battle);
}

// Opponents are gathered now, not at the cast, so units that joined during the delay are frozen
// too. Without a host the list is empty and only the reset happens.
void IceAge::Freeze() {
    Code::Systems::MainGameplaySystem* host = Host();
    const DamageableList targets = host ? host->GetOpponentsOf(OwnerIsEnemy()) : DamageableList();
    for (const DamageableRef& target : targets)
        if (Exists(target))
            Code::Systems::BattleBus::Raise(Code::Events::OnFreezeEnemy(target, statsState, baseFreezeTickCount));
    Reset();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
