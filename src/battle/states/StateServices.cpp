#include "src/battle/states/StateServices.h"

#include <any>
#include <string>

#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle_effects/VFXSetupData.h"
#include "src/battle_effects/VFXSystem.h"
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

void StateServices::SpawnEffect(Code::Data::GameplayData::VFXType type, std::string_view positionKey,
                                engine::Vector3 position, float areaOfEffect) {
    auto* vfx = Code::Systems::VFXSystem::Instance;
    if (!vfx) return;
    Code::Systems::VFXSetupData setup{{std::string(positionKey), std::any(position)}};
    if (areaOfEffect >= 0.f) setup = {{std::string(positionKey), std::any(position)}, {"AreaOfEffect", std::any(areaOfEffect)}};
    vfx->SpawnVFX(type, setup);
}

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

void StateServices::HealNeededAllyUnit(int32_t healingAmount, UnitController& healer) {
    // The most wounded ally of the healer's side other than the healer takes the heal. The stats
    // system will answer this itself once it keeps the ally table.
    MainGameplaySystem* host = Host();
    if (!host || !host->CombatSystem) return;
    auto& side = healer.IsEnemy() ? host->CombatSystem->GetEnemyUnits() : host->CombatSystem->GetAllyUnits();
    Code::Data::GameplayData::UnitStatsState* best = nullptr;
    float lowest = 2.f;
    for (const auto& ref : side) {
        IDamageable* ally = ref.Get();
        UnitController* unit = ally ? ally->Unit() : nullptr;
        if (!unit || unit == &healer || !unit->statsState || unit->IsDead()) continue;
        const auto& stats = *unit->statsState;
        if (stats.MaxHealth() <= 0.f || stats.Health() >= stats.MaxHealth()) continue;
        const float fraction = stats.Health() / stats.MaxHealth();
        if (fraction < lowest) {
            lowest = fraction;
            best = unit->statsState.get();
        }
    }
    if (best) best->HealAbsolute(healingAmount);
}

}  // namespace Code::Gameplay::Units
