#include "src/abilities/StatsBattleLink.h"

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/data/enums/VFXType.h"

namespace Code::Systems {

namespace {

// Asks for an effect whose set-up holds one position.
void ShowAt(Code::Data::GameplayData::VFXType type, const char* key, engine::Vector3 position) {
    if (VFXSystem::Instance) VFXSystem::Instance->SpawnVFX(type, VFXSetupData{{std::string(key), std::any(position)}});
}

}  // namespace

void StatsBattleLink::RefreshHealthBar(const UnitControllerRef& unit) {
    if (auto* controller = unit.Get()) controller->SetHealthBar();
}

void StatsBattleLink::ShowUpgradeEffect(const UnitControllerRef& unit) {
    if (auto* controller = unit.Get())
        ShowAt(Code::Data::GameplayData::VFXType::UnitUpgrade, "UnitPosition",
               controller->UnitTransform().GetPosition() - engine::Vector3(0.f, 1.f, 0.f));
}

void StatsBattleLink::ShowHealEffect(const UnitControllerRef& unit) {
    if (auto* controller = unit.Get())
        ShowAt(Code::Data::GameplayData::VFXType::Heal, "EnemyPosition", controller->UnitTransform().GetPosition());
}

void StatsBattleLink::SetAttackAnimationSpeedMultiplier(const UnitControllerRef& unit, float multiplier) {
    if (auto* controller = unit.Get())
        if (auto* visuals = controller->UnitVisualController.Get()) visuals->SetAttackAnimationSpeedMultiplier(multiplier);
}

StatsBattleLink::EffectReturn StatsBattleLink::ShowHasteEffect(const UnitControllerRef& unit) {
    auto* controller = unit.Get();
    if (!controller || !VFXSystem::Instance) return {};
    engine::Transform& transform = controller->UnitTransform();
    VFXSetupData setup{{std::string("UnitPosition"), std::any(transform.GetPosition())},
                       {std::string("FollowTarget"), std::any(engine::Ref<engine::Transform>(&transform))}};
    VFXObject* effect = VFXSystem::Instance->SpawnVFX(Code::Data::GameplayData::VFXType::Haste, setup);
    if (!effect) return {};
    // Kept for the whole buff: the effect system never lets it expire under the buff, so its pool
    // cannot lend it to anyone else while the buff holds it. The give-back returns it once, and
    // only while it is still the buff's (still out and kept); afterwards the handle is dropped.
    effect->Keep();
    auto held = std::make_shared<engine::Ref<VFXObject>>(effect);
    return [held] {
        VFXObject* object = held->Get();
        held->Reset();
        if (object && object->IsKept()) object->ReturnToPool();
    };
}

std::vector<std::shared_ptr<Code::Data::GameplayData::UnitStatsState>> StatsBattleLink::AllyUnitStats(
    const UnitControllerRef& giver) {
    std::vector<std::shared_ptr<Code::Data::GameplayData::UnitStatsState>> stats;
    if (!allies_) return stats;
    const auto* unit = giver.Get();
    for (const UnitControllerRef& ally : allies_(unit && unit->IsEnemy()))
        if (auto* controller = ally.Get())
            if (controller->statsState) stats.push_back(controller->statsState);
    return stats;
}

}  // namespace Code::Systems
