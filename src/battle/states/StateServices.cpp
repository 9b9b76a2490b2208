/*
 * Passes what a unit state asks for to the battle flow, the effects system or the battle host. The
 * singletons are looked up at the call and nothing is kept here, so a state may ask at any time.
 * Without a host or an effects system the request is dropped, and a target query returns an empty
 * list.
 */
#include "src/battle/states/StateServices.h"

#include <any>
#include <string>

#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units {

using Code::Systems::MainGameplaySystem;

namespace {
MainGameplaySystem* Host() { return MainGameplaySystem::Instance.Get(); }
}  // namespace

int32_t StateServices::BaseUnitSpeed() { return Code::Systems::BattleFlow::Get().BaseUnitSpeed(); }

int32_t StateServices::BattleTransitionDuration() {
    return Code::Systems::BattleFlow::Get().BattleTransitionDuration();
}

void StateServices::PlaySound(Code::Data::GameplayData::SoundClipType type) { MainGameplaySystem::PlaySound(type); }

// A negative areaOfEffect, the default, leaves the "AreaOfEffect" key out of the setup, while 0 is
// sent as a real area.
void StateServices::SpawnEffect(Code::Data::GameplayData::VFXType type, std::string_view positionKey,
                                engine::Vector3 position, float areaOfEffect) {
    auto* vfx = Code::Systems::VFXSystem::Instance;
    if (!vfx) return;
    Code::Systems::VFXSetupData setup{{std::string(positionKey), std::any(position)}};
    if (areaOfEffect >= 0.f) setup = {{std::string(positionKey), std::any(position)}, {"AreaOfEffect", std::any(areaOfEffect)}};
    vfx->SpawnVFX(type, setup);
}

// The empty list also covers a battle that is not running, so a caller can't tell that from having
// no opponents.
std::vector<engine::Ref<IDamageable>> StateServices::GetMultipleTargets(UnitController& attacker, int32_t count) {
    MainGameplaySystem* host = Host();
    if (!host || !host->IsBattleRunning()) return {};
    return host->GetMultipleTargets(attacker, count);
}

std::vector<engine::Ref<IDamageable>> StateServices::GetEnemiesInCircle(bool isEnemy, float radius,
                                                                         engine::Vector3 centre) {
    MainGameplaySystem* host = Host();
    if (!host || !host->IsBattleRunning()) return {};
    return host->GetEnemiesInCircle(isEnemy, radius, centre);
}

// Unlike the two queries above, this asks the host even while the battle is not running.
void StateServices::HealNeededAllyUnit(int32_t healingAmount, UnitController& healer) {
    if (MainGameplaySystem* host = Host()) host->HealNeededAllyUnit(healingAmount, healer);
}

}  // namespace Code::Gameplay::Units
