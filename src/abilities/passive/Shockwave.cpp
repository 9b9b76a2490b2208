/*
 * Plays the owner's special animation and delivers the whole strike from its completion callback:
 * slam effect, travelling wave, area hits, then the stun. ExecuteAbility opens the run and the
 * callback closes it with Reset. Because a hit can end the run from within, the callback notes the
 * run number first and compares it before the steps that follow the hits.
 */
#include "src/abilities/passive/Shockwave.h"

#include <any>

#include "engine/core/Transform.h"
#include "src/battle/BattleBus.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/StatusEvents.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units::PassiveAbilities {

using Code::Systems::VFXPlacement;

Shockwave::Shockwave(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
                     float baseDamageMultiplier, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseDamageMultiplier(baseDamageMultiplier) {}

void Shockwave::ExecuteAbility() {
    UnitController* owner = Owner();
    if (!owner) return;
    // Guard ties the callback to this run, so a reset or the owner's death during the animation
    // means no strike.
    owner->SetAnimation(UnitAnimationType::Special, Guard([this] { OnShockwaveAnimationComplete(); }));
    IsExecuted = true;
}

void Shockwave::OnShockwaveAnimationComplete() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    if (!owner || !host) {
        Reset();
        return;
    }
    const uint32_t run = Run();
    const engine::Vector3 c = owner->UnitTransform().GetPosition();
    const DamageableRef target = host->GetSingleTarget(*owner, -1.f);
    ShowEffect(Code::Data::GameplayData::VFXType::Slam, Code::Systems::VFXPlacement::At(c), false);
    const float damage = OwnerAttack() * baseDamageMultiplier;
    // The wave of the slam is the poison wave's kind, without its poison.
    ThrowWave(Code::Data::GameplayData::UnitProjectileType::PoisonWave, target, damage);
    const DamageableList hits = host->GetEnemiesInCircle(OwnerIsEnemy(), shockwaveRadius, c);
    if (!hits.empty()) {
        // Damage is worked out once, but crit is rolled per target. Exists is asked on each pass
        // because an earlier hit may have removed a later target.
        for (const DamageableRef& hit : hits)
            if (Exists(hit)) Hit(hit, damage, 0.f, 0.f, RollCrit(), {c.x, c.y});
        if (StillRuns(run)) ApplyStatuses(hits);
    }
    // When the hits have already withdrawn this run, resetting again could cut into a newer one.
    if (StillRuns(run)) Reset();
}

void Shockwave::ApplyStatuses(const DamageableList& enemies) {
    Code::Systems::BattleBus::Raise(
        Code::Events::OnStunEnemies(std::make_shared<const DamageableList>(enemies), statsState));
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
