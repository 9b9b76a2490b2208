/*
 * Lets the stats code reach the running battle without knowing its systems: each call is forwarded
 * to the unit, the bus, the gameplay system or the effect system.
 */
#include "src/battle/units/UnitStatsHost.h"

#include "engine/core/Transform.h"
#include "src/battle/BattleBus.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/core/events/ProjectileEvents.h"

namespace Code::Gameplay::Units {

float UnitStatsHost::BaseCritDamage() const { return Code::Systems::MainGameplaySystem::CurrentServices().BaseCritDamage(); }

engine::Vector3 UnitStatsHost::PositionOf(const UnitControllerRef& unit) const {
    UnitController* u = unit.Get();
    // A unit that no longer exists reports the world origin, so callers get a usable vector but
    // cannot tell this case from a unit standing there.
    return u ? u->GetTransform().GetPosition() : engine::Vector3::Zero();
}

void UnitStatsHost::RefreshHealthBar(const UnitControllerRef& unit) {
    if (UnitController* u = unit.Get()) u->SetHealthBar();
}

void UnitStatsHost::ShowFloatingText(engine::Vector3 position, std::string text, Code::Data::GameplayData::PopUpType type) {
    // The text is taken by value and moved into the event, which spares a copy.
    Code::Systems::BattleBus::Raise(Code::Events::OnSpawnFloatingText(position, std::move(text), type));
}

void UnitStatsHost::PlaySound(Code::Data::GameplayData::SoundClipType type) { Code::Systems::MainGameplaySystem::PlaySound(type); }

void UnitStatsHost::ShowEffect(Code::Data::GameplayData::VFXType type, std::string_view positionKey, engine::Vector3 position) {
    // Without an effect system the effect is skipped silently.
    if (Code::Systems::VFXSystem* vfx = Code::Systems::VFXSystem::Instance)
        vfx->SpawnVFX(type, Code::Systems::VFXSetupData{{std::string(positionKey), position}});
}

}  // namespace Code::Gameplay::Units
