/*
 * Turns the equipped melee card into a projectile in two steps. The cast looks up the card and its
 * icon, shows the icon as the owner's load and starts the attack animation; the animation's
 * follow-up step calls AttackEnemy(), which launches the shot. meleeUnitInMeta and icon_ carry the
 * choice from one step to the other, and each way out of AttackEnemy() goes through Reset(), which
 * takes the load off again.
 */
#include "src/abilities/passive/LivingShot.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "src/abilities/IArmyServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Gameplay::Units::PassiveAbilities {

LivingShot::LivingShot(Code::Data::GameplayData::PassiveAbility ability, float cooldown, engine::Ref<UnitController> unit,
                       int unitCount, const Code::Systems::IArmyServices* services, float firstCooldown)
    : ScheduledPassiveAbility(ability, std::move(unit), cooldown, firstCooldown),
      baseUnitCount(unitCount),
      services_(services) {}

void LivingShot::ShowLoad(std::optional<std::string> sprite) {
    // Read before the move below; Reset() relies on it to know whether there is a load to remove.
    loaded_ = sprite.has_value();
    if (UnitController* owner = Owner()) owner->SetCatapultProjectile(std::move(sprite));
}

void LivingShot::ExecuteAbility() {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    if (!owner || !host) return;
    engine::Log::Info("[CRITICAL] LivingShot.ExecuteAbility started for " + owner->UnitObject().GetName());
    meleeUnitInMeta = host->GetCurrentlyEquippedMeleeUnit();
    if (!meleeUnitInMeta) {
        // Without a melee card there is nobody to throw: the cast is skipped.
        engine::Log::Warning("LivingShot: no melee card is equipped, nothing to throw");
        Reset();
        return;
    }
    std::optional<std::string> icon = services_ ? services_->GetProjectileIcon(meleeUnitInMeta->visual) : std::nullopt;
    // Without army services or a known icon, the card's own visual name serves as the sprite.
    icon_ = icon ? *icon : meleeUnitInMeta->visual;
    ShowLoad(icon_);
    owner->SetAnimation(UnitAnimationType::Attack, Guard([this] { OnAttackAnimDone(); }));
    IsExecuted = true;
}

void LivingShot::AttackEnemy(DamageableRef target) {
    UnitController* owner = Owner();
    Code::Systems::MainGameplaySystem* host = Host();
    // The target set beforehand may be gone by now, so another is looked for before giving up.
    if (!Exists(target) && owner && host) target = host->GetSingleTarget(*owner, -1.f);
    if (!Exists(target) || !meleeUnitInMeta) {
        Reset();
        return;
    }
    // The shot itself does no damage; its worth lies in the soldiers it carries.
    auto data = ProjectileRecord(0.f);
    data->unitID = meleeUnitInMeta->id;
    data->unitCount = baseUnitCount;
    data->unitSprite = icon_;
    const auto type = statsState ? statsState->UnitProjectileType() : Code::Data::GameplayData::UnitProjectileType{};
    Launch(type, target, SpawnPoint(), target->DamageableTransform().GetPosition(), std::move(data));
    Reset();
}

void LivingShot::Reset() {
    ScheduledPassiveAbility::Reset();
    // Skipped when nothing was loaded, so a reset before any cast leaves the owner's projectile
    // alone.
    if (loaded_) ShowLoad(std::nullopt);
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
