/*
 * Drives a spin attack through two sources of control: OnUpdate moves the owner to the current
 * target each frame, while the special animation's event calls HandleSpinHit, which deals damage,
 * picks the next target and requests another turn. ExecuteAbility gathers the targets and takes
 * the owner's collider and physics away; Reset, Destroy and the destructor give them back. The
 * owner walks until the first target is in range, and only then does the counted spinning begin.
 */
#include "src/abilities/passive/KnightSpin.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Gameplay::Units::PassiveAbilities {

using Code::Data::GameplayData::SoundClipType;

namespace {
constexpr float kSoundFade = 0.1f;
}  // namespace

KnightSpin::KnightSpin(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit,
                       float cooldown, float damageMultiplierValue, int spinCount, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseSpinCount(spinCount),
      baseDamageMultiplier(damageMultiplierValue) {}

KnightSpin::~KnightSpin() { RestoreBody(); }

void KnightSpin::SetSpinCount(int value) const {
    UnitController* owner = Owner();
    if (!owner) return;
    if (auto* visual = owner->UnitVisualController.Get())
        if (engine::Animator* animator = visual->unitAnimator.Get()) animator->SetInteger(SpinCountAnimatorParameter, value);
}

// Several endings lead here, so the flag makes repeated calls harmless and keeps a reset before
// the body was taken from touching it.
void KnightSpin::RestoreBody() {
    if (!bodyTaken_) return;
    bodyTaken_ = false;
    UnitController* owner = unitController.Get();
    if (!owner) return;
    if (engine::Collider2D* collider = owner->UnitCollider.Get()) collider->SetEnabled(true);
    if (engine::Rigidbody2D* body = owner->unitRb.Get()) body->SetKinematic(false);
}

void KnightSpin::ExecuteAbility() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    spinTargets = owner && host ? host->GetRandomTargets(*owner, 0) : DamageableList();
    if (spinTargets.empty()) {
        Reset();
        return;
    }
    targetDirection = 1;
    currentTargetIndex = 0;
    if (!TryEnsureValidCurrentTarget()) {
        Reset();
        return;
    }
    // Fixed for the whole run, so later changes of attack do not count.
    currentSpinDamage = OwnerAttack() * baseDamageMultiplier;
    isSpinStarted = false;
    walking_ = false;
    IsExecuted = true;
    // The count drops before each hit and the hit that reaches 0 deals no damage. A base of 3
    // gives 8, hence 7 damaging turns; a base of 0 gives 2, hence one.
    remainingSpinCount = std::max(1, 2 * baseSpinCount + 2);
    if (engine::Collider2D* collider = owner->UnitCollider.Get()) collider->SetEnabled(false);
    if (engine::Rigidbody2D* body = owner->unitRb.Get()) body->SetKinematic(true);
    bodyTaken_ = true;
    SetSpinCount(remainingSpinCount);
}

// Moves the index on until it rests on a living target. Tries are limited to the list's length, so
// the search ends even when nobody lives; an empty list gives false at once.
bool KnightSpin::TryEnsureValidCurrentTarget() {
    for (size_t tries = 0; tries < spinTargets.size(); ++tries) {
        if (Alive(spinTargets[static_cast<size_t>(currentTargetIndex)])) return true;
        MoveToNextTarget();
    }
    return false;
}

// Turns round at either end by staying there for one step: three targets are visited as 0, 1, 2,
// 2, 1, 0, 0, 1.
void KnightSpin::MoveToNextTarget() {
    const int count = static_cast<int>(spinTargets.size());
    if (count == 0) return;
    currentTargetIndex += targetDirection;
    if (currentTargetIndex >= count) {
        currentTargetIndex = count - 1;
        targetDirection = -1;
    } else if (currentTargetIndex < 0) {
        currentTargetIndex = 0;
        targetDirection = 1;
    }
}

void KnightSpin::OnUpdate() {
    TimeBasedPassiveAbilities::OnUpdate();
    if (!IsExecuted || spinTargets.empty()) return;
    if (TryEnsureValidCurrentTarget()) {
        const DamageableRef& target = spinTargets[static_cast<size_t>(currentTargetIndex)];
        const bool inRange = IsInRange(target);
        if (isSpinStarted) {
            if (!inRange) MoveTowardsTarget(target, kSpinSpeedFactor);
        } else if (inRange) {
            StartSpin();
        } else {
            // The flag requests the walk animation once per approach instead of every frame.
            if (!walking_) {
                walking_ = true;
                Owner()->SetAnimation(UnitAnimationType::Walk);
            }
            MoveTowardsTarget(target, 1.f);
        }
    } else if (!isSpinStarted) {
        HandleSpinEnd();
    }
}

void KnightSpin::StartSpin() {
    isSpinStarted = true;
    Owner()->SetAnimation(UnitAnimationType::Special, Guard([this] { HandleSpinHit(); }));
    PlaySound(SoundClipType::KnightSpin);
}

void KnightSpin::HandleSpinHit() {
    SetSpinCount(--remainingSpinCount);
    if (remainingSpinCount <= 0) {
        HandleSpinEnd();
        return;
    }
    // Dealing damage can end this run, so its number is kept and checked before another turn is
    // requested.
    const uint32_t run = Run();
    PerformSpinDamage();
    if (!StillRuns(run)) return;
    MoveToNextTarget();
    // Another turn: the unit's special clip plays one turn per request.
    Owner()->SetAnimation(UnitAnimationType::Special, Guard([this] { HandleSpinHit(); }));
}

// The circle is centred 2 above the owner's position, and each unit hit rolls its own critical.
void KnightSpin::PerformSpinDamage() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    if (!owner || !host) return;
    const float aoeMultiplier = owner->UnitData ? owner->UnitData->aoePercentDamage : 0.f;
    const DamageableList hits = host->GetEnemiesInCircle(
        OwnerIsEnemy(), kSpinRadius, owner->UnitTransform().GetPosition() + engine::Vector3(0.f, 2.f, 0.f));
    for (const DamageableRef& target : hits)
        if (Exists(target)) Hit(target, currentSpinDamage, 0.f, aoeMultiplier, RollCrit());
}

// The counter is cleared here as well as in Reset, because Reset does so only for a spin that had
// started.
void KnightSpin::HandleSpinEnd() {
    SetSpinCount(0);
    Reset();
    StopSound(SoundClipType::KnightSpin, kSoundFade);
}

void KnightSpin::Reset() {
    // Read before the flag is cleared below, or an interrupted spin would keep its sound and turn
    // count.
    const bool spinning = isSpinStarted;
    ScheduledPassiveAbility::Reset();
    isSpinStarted = false;
    walking_ = false;
    spinTargets.clear();
    RestoreBody();
    // An interrupted spin stops turning and falls silent too.
    if (spinning) {
        SetSpinCount(0);
        StopSound(SoundClipType::KnightSpin, kSoundFade);
    }
}

void KnightSpin::Destroy() {
    ScheduledPassiveAbility::Destroy();
    RestoreBody();
    spinTargets.clear();
    StopSound(SoundClipType::KnightSpin, kSoundFade);
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
