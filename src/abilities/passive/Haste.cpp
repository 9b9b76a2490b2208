#include "src/abilities/passive/Haste.h"

#include <memory>

#include "engine/motion/Tweens.h"
#include "src/battle/BattleBus.h"
#include "src/core/events/AbilityEvents.h"

namespace Code::Gameplay::Units::PassiveAbilities {

Haste::Haste(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, float cooldown,
             float baseSpeedValue, float firstCooldown)
    : TimeBasedPassiveAbilities(ability, std::move(unit), cooldown, 0, firstCooldown), baseSpeedValue(baseSpeedValue) {}

Haste::~Haste() { Destroy(); }

float Haste::SpeedValue() const { return upgradeValue > 0.f ? baseSpeedValue * (1.f + upgradeValue) : baseSpeedValue; }

void Haste::ExecuteAbility() {
    IsExecuted = true;
    hasteOn_ = true;
    Code::Systems::BattleBus::Raise(Code::Events::OnHasteExecuted(SpeedValue()));
    std::weak_ptr<BasePassiveAbility> self = weak_from_this();
    hasteTimer_.Kill();
    // On game time, so the haste follows the game speed.
    hasteTimer_ = engine::Tweens::DelayedCall(
        kHasteSeconds,
        [this, self] {
            if (auto alive = self.lock()) OnHasteTimeUp();
        },
        false);
    Own(hasteTimer_);
}

void Haste::OnHasteTimeUp() {
    if (!hasteOn_) return;
    // The end is announced before the flags clear and the reset hands the owner back.
    EndHaste();
    IsReadyToExecuted = false;
    IsExecuted = false;
    TimeBasedPassiveAbilities::Reset();
}

void Haste::EndHaste() {
    hasteTimer_.Kill();
    hasteTimer_ = {};
    if (!hasteOn_) return;
    hasteOn_ = false;
    // Destroyed with the battle's end, the bus may be gone already.
    if (Code::Core::EventBus* bus = Code::Systems::BattleBus::Find()) bus->Raise(Code::Events::OnHasteFinished());
}

void Haste::Reset() {
    EndHaste();
    TimeBasedPassiveAbilities::Reset();
}

void Haste::Destroy() {
    EndHaste();
    StopOwnedWork();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
