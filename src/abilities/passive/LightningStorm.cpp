/*
 * Runs a storm as a chain in which each strike leads to the next. The cast hits its first target
 * at once; Next() then either queues a delayed strike through MoveCloudToNextTarget() or ends the
 * storm in CompleteLightningStorm(). remainingStrikeCount drives the chain, so it has to be set
 * before the first strike. The cloud and the waiting strike are kept as Lasting::Strike, which a
 * plain Reset() leaves alone.
 */
#include "src/abilities/passive/LightningStorm.h"

#include <any>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Gameplay::Units::PassiveAbilities {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::VFXType;
using Code::Systems::VFXPlacement;

LightningStorm::LightningStorm(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit,
                               float cooldown, float baseDamageMultiplier, float baseDuration, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseDamageMultiplier(baseDamageMultiplier),
      baseDuration(baseDuration) {}

int LightningStorm::StrikeCount() const {
    // nearbyint rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2
    // strikes, 3.5 gives 4. Anything below 2, zero and negatives included, still gives one strike.
    const int count = static_cast<int>(std::nearbyint(baseDuration));
    return count < 2 ? 1 : count;
}

void LightningStorm::ExecuteAbility() {
    UnitController* owner = Owner();
    if (!owner) return;
    owner->SetAnimation(UnitAnimationType::Special);
    IsExecuted = true;
    StartLightningStorm();
}

void LightningStorm::StartLightningStorm() {
    // An interrupted storm may still have a strike waiting. Killing it keeps two chains from
    // counting down the same remainingStrikeCount.
    lightningSequence.Kill();
    lightningSequence = {};
    remainingStrikeCount = StrikeCount();
    TryStartFirstStrike();
}

void LightningStorm::TryStartFirstStrike() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    const DamageableRef target = owner && host && remainingStrikeCount > 0 ? host->GetSingleTarget(*owner, -1.f)
                                                                           : DamageableRef();
    if (!Exists(target)) {
        CompleteLightningStorm();
        return;
    }
    const engine::Vector3 p = target->DamageableTransform().GetPosition();
    // A cloud still up from an interrupted storm is used again. CompleteLightningStorm() empties
    // the reference, so the storm after a finished one raises its own.
    if (!cloudVfxObject.Get()) {
        const engine::Vector3 at = host->GetAverageEnemyPosition(*owner) + engine::Vector3(0.f, 18.f, -1.f);
        cloudVfxObject = EffectRef(ShowEffect(VFXType::ThunderStormCloud, VFXPlacement::At(at), true, Lasting::Strike));
        PlaySound(SoundClipType::ThunderCloud);
    }
    PerformLightningStrike(target, p);
    --remainingStrikeCount;
    Next();
}

void LightningStorm::Next() {
    // A strike that loses the wave has withdrawn the storm already; an interrupted run's storm
    // goes on to its end.
    if (retired) return;
    if (remainingStrikeCount > 0) MoveCloudToNextTarget();
    else CompleteLightningStorm();
}

void LightningStorm::PerformLightningStrike(const DamageableRef& target, engine::Vector3 point) {
    UnitController* owner = Owner();
    if (!Exists(target) || !owner) return;
    ShowEffect(VFXType::ThunderStormStrike, VFXPlacement::At(point), false);
    PlaySound(SoundClipType::LightningStrike);
    const float aoe = owner->UnitData ? owner->UnitData->aoe : 0.f;
    const float aoeMultiplier = owner->UnitData ? owner->UnitData->aoePercentDamage : 0.f;
    Hit(target, OwnerAttack() * baseDamageMultiplier, aoe, aoeMultiplier, RollCrit());
}

void LightningStorm::MoveCloudToNextTarget() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    const DamageableRef chosen =
        cloudVfxObject.Get() && owner && host ? host->GetRandomTarget(*owner, kNextTargetRange) : DamageableRef();
    if (!Exists(chosen)) {
        CompleteLightningStorm();
        return;
    }
    // The point is fixed here: the bolt falls where the target stood when it was chosen, even if
    // it walks on during the delay.
    const engine::Vector3 seen = chosen->DamageableTransform().GetPosition();
    lightningSequence.Kill();
    lightningSequence = After(
        engine::Random::Range(0.2f, 0.3f),
        [this, chosen, seen] {
            // This call is already running, so its handle is dropped before Next() can kill or
            // replace it.
            lightningSequence = {};
            // A target that vanished meanwhile uses up no strike: the count stays as it is and
            // Next() chooses another.
            if (Exists(chosen)) {
                PerformLightningStrike(chosen, seen);
                --remainingStrikeCount;
            }
            Next();
        },
        false, Lasting::Strike);
}

void LightningStorm::CompleteLightningStorm() {
    lightningSequence.Kill();
    lightningSequence = {};
    StopSound(SoundClipType::ThunderCloud, 0.01f);
    // The member is emptied before the reset, while the copy keeps the cloud up for one more tick.
    // With no cloud the copy is empty and only the reset takes effect.
    EffectRef cloud = cloudVfxObject;
    cloudVfxObject = {};
    ResetLingering(cloud, TickLength(), Lasting::Strike);
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
