/*
 * Poisons a unit for a number of ticks and a damage per tick that are both worked out up front.
 * Start does this for OnEnter and Refresh alike, so a refresh begins the whole course again with
 * the new data. OnUpdateBehaviour then deals the ticks, and reports the status done after the last
 * one.
 */
#include "src/battle/effects/PoisonStatus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/StatusLog.h"
#include "src/data/enums/VFXType.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::VFXType;

namespace {
// The view does not own its characters, so use it at once, as the log calls do, and do not store
// it. A unit that is gone gives an empty name.
std::string_view NameOf(const StatusData::UnitRef& unit) {
    const Code::Gameplay::Units::UnitController* u = unit.Get();
    return u ? std::string_view(u->GetObject().GetName()) : std::string_view();
}
}  // namespace

float PoisonStatus::Start(const StatusData& data) {
    const float tickRate = TickRate();
    poisonTickCooldownTimer = 0.f;
    appliedPoisonTickCount = 0;
    // With a tick length of 0.5 s, no given duration means 2 s and four ticks; 1.25 s is 2.5 ticks
    // and rounds to two, 1.75 s is 3.5 and rounds to four.
    const float length = data.statusDuration > 0.f ? data.statusDuration : tickRate * kDefaultTicks;
    // Halves go to the even count, as the banker's rounding of the original does.
    const float ticks = tickRate > 0.f ? std::nearbyint(length / tickRate) : 1.f;
    // At least one tick is dealt, however short the duration.
    maxPoisonTickCount = std::max(1, static_cast<int32_t>(ticks));
    const float attack = data.attackerStatsState ? data.attackerStatsState->Attack() : 0.f;
    // Fixed for the whole course: an attack of 50 with a value of 0.2 gives 10 per tick, even if
    // the attack changes later. Without attacker stats the ticks still run, for 0 damage.
    poisonDamagePerTick = attack * (data.statusValue > 0.f ? data.statusValue : kDefaultAttackShare);
    return length;
}

void PoisonStatus::OnEnter(const StatusData& data) {
    BaseUnitStatus::OnEnter(data);
    const float length = Start(data);
    StatusLog("[PoisonStatus.OnEnter] Unit: {}, duration: {}, tickRate: {}, maxTicks: {}, statusValue: {}, damagePerTick: {}",
              NameOf(Unit), length, TickRate(), maxPoisonTickCount, data.statusValue, poisonDamagePerTick);
    ShowPoisonEffect(length);
}

void PoisonStatus::ShowPoisonEffect(float length) {
    const auto* unit = Unit.Get();
    if (!unit) return;
    poisonVfxObject = ShowFollowingEffect(VFXType::Poison, engine::Vector3(0.f, 1.f, 0.f), length * 0.5f,
                                          unit->enemySizeForPoison);
}

void PoisonStatus::OnUpdateBehaviour() {
    if (TickRate() <= poisonTickCooldownTimer) {
        StatusLog("[PoisonStatus.OnUpdateBehaviour] Tick for {}. Damage: {}, tickIndex: {}/{}", NameOf(Unit),
                  poisonDamagePerTick, appliedPoisonTickCount + 1, maxPoisonTickCount);
        const StatusData::UnitRef unit = Unit;
        // Timer and count move on before the damage is dealt, so whatever the damage sets off
        // finds this tick already counted.
        poisonTickCooldownTimer = 0.f;
        ++appliedPoisonTickCount;
        // The tick may kill the unit, whose death destroys this status at once.
        if (auto* poisoned = unit.Get())
            poisoned->TakeDamage(poisonDamagePerTick, false, false, engine::Vector2::Zero(), StatusType::Poison);
        // If the damage already took the status off the list, it must not report its end as well.
        if (appliedPoisonTickCount >= maxPoisonTickCount && IsListed()) {
            StatusLog("[PoisonStatus.OnUpdateBehaviour] Status finished for {}", NameOf(unit));
            Done();
        }
    }
    poisonTickCooldownTimer += engine::FrameTime::DeltaTime();
}

void PoisonStatus::Refresh(const StatusData& data) {
    BaseUnitStatus::Refresh(data);
    const float length = Start(data);
    // The old effect goes back first, because ShowPoisonEffect overwrites the only reference to
    // it.
    ReturnEffect(poisonVfxObject);
    ShowPoisonEffect(length);
}

}  // namespace Code::Systems
