#include "src/abilities/passive/ArrowRain.h"

#include <any>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Gameplay::Units::PassiveAbilities {

using Code::Data::GameplayData::VFXType;
using Code::Systems::VFXPlacement;

namespace {
constexpr float kStartDelay = 1.f;
constexpr float kFadeOut = 0.5f;
}  // namespace

ArrowRain::ArrowRain(Code::Data::GameplayData::PassiveAbility ability, float cooldown, engine::Ref<UnitController> unit,
                     float damageMultiplier, int tickCount, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseDamageMultiplier(damageMultiplier),
      totalDamageTickCount(tickCount) {
    IsReadyToExecuted = true;
}

void ArrowRain::ExecuteAbility() {
    UnitController* owner = Owner();
    if (!owner) return;
    owner->SetAnimation(UnitAnimationType::Special, Guard([this] { OnAttackAnimDone(); }));
    IsExecuted = true;
}

void ArrowRain::OnAttackAnimDone() {
    const float tick = TickLength();
    ShowEffect(VFXType::ArrowRain,
               VFXPlacement::At(SpawnPoint()).Lifetime(tick * static_cast<float>(totalDamageTickCount)),
               false);
    attackerPositionX = Owner()->UnitTransform().GetPosition().x;
    remainingDamageTickCount = 0;
    isArrowRainActive = false;
    After(kStartDelay, [this] { StartArrowRainEffect(); }, true);
}

void ArrowRain::StartArrowRainEffect() {
    CreateOrUpdateLandingVfx();
    remainingDamageTickCount = totalDamageTickCount;
    isArrowRainActive = true;
    After(TickLength(), [this] { ScheduleNextDamageTick(); }, true);
}

void ArrowRain::CreateOrUpdateLandingVfx() {
    const engine::Vector3 p = GetLeftScreenGroundPosition();
    if (Code::Systems::VFXObject* landing = landingVfxObject.Get()) {
        landing->GetTransform().SetPosition(p);
        return;
    }
    const float lifetime = (static_cast<float>(totalDamageTickCount) + 0.5f) * TickLength();
    landingVfxObject =
        EffectRef(ShowEffect(VFXType::ArrowRainLanding, VFXPlacement::At(p).Lifetime(lifetime), true));
}

engine::Vector3 ArrowRain::GetLeftScreenGroundPosition() const {
    const UnitController* owner = unitController.Get();
    const engine::Vector3 at = owner ? owner->GetTransform().GetPosition() : engine::Vector3{};
    float x = at.x;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const float depth = std::fabs(at.z - camera->GetTransform().GetPosition().z);
        // Behind the owner: the left edge for the player's army, the right edge for the enemy's.
        x = camera->ViewportToWorldPoint({OwnerIsEnemy() ? 1.f : 0.f, 0.5f, depth}).x;
    }
    return {x, 0.f, at.z};
}

void ArrowRain::ScheduleNextDamageTick() {
    if (!isArrowRainActive) return;
    if (remainingDamageTickCount <= 0) {
        isArrowRainActive = false;
        Reset();
        return;
    }
    After(TickLength(), [this] { Tick(); }, true);
}

void ArrowRain::UpdateLandingVfxPosition() {
    Code::Systems::VFXObject* landing = landingVfxObject.Get();
    if (!landing) return;
    const engine::Vector3 edge = GetLeftScreenGroundPosition();
    engine::Transform& transform = landing->GetTransform();
    transform.SetPosition({edge.x, edge.y, transform.GetPosition().z});
}

void ArrowRain::Tick() {
    if (!isArrowRainActive) return;
    UpdateLandingVfxPosition();
    const uint32_t run = Run();
    ApplyArrowRainDamage();
    // A hit that ends the wave has withdrawn the rain already.
    if (!StillRuns(run)) return;
    if (--remainingDamageTickCount > 0) {
        ScheduleNextDamageTick();
        return;
    }
    isArrowRainActive = false;
    Reset();
}

void ArrowRain::ApplyArrowRainDamage() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    if (!owner || !host) return;
    const float damage = OwnerAttack() * baseDamageMultiplier;
    const float aoe = owner->UnitData ? owner->UnitData->aoe : 0.f;
    const float aoeMultiplier = owner->UnitData ? owner->UnitData->aoePercentDamage : 0.f;
    const bool enemyOwner = OwnerIsEnemy();
    // A list of its own: the hits may kill units and take them off the side list.
    const DamageableList targets = host->GetAllTargets(*owner);
    for (const DamageableRef& target : targets) {
        if (!Exists(target)) continue;
        const float x = target->DamageableTransform().GetPosition().x;
        const bool ahead = enemyOwner ? x < attackerPositionX : x > attackerPositionX;
        if (ahead) Hit(target, damage, aoe, aoeMultiplier, RollCrit());
    }
}

void ArrowRain::Reset() {
    EffectRef landing = landingVfxObject;
    landingVfxObject = {};
    remainingDamageTickCount = 0;
    isArrowRainActive = false;
    if (Code::Systems::VFXObject* live = landing.Get())
        if (engine::ParticleSystem* particles = live->visualEffect.Get()) particles->main.looping = false;
    ResetLingering(landing, kFadeOut);
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
