#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Code::Data::GameplayData {
class UnitStatsState;
}

namespace Code::Gameplay::Units {

class IDamageable;
class UnitAttackData;
class UnitController;

using AttackDoneCallback = std::function<void(const std::shared_ptr<UnitAttackData>&)>;

// The optional values a state is entered with.
struct UnitStateOptions {
    std::shared_ptr<UnitAttackData> UnitAttack;
    engine::Vector2 MovePosition;
    bool InstantDeath = false;
    bool CleanUp = false;
    float AbilityValue = 0.f;
    float AbilityContextValue = 0.f;
};

// The record a state receives when it is entered or refreshed.
class UnitStateData {
public:
    UnitStateData() = default;
    UnitStateData(engine::Ref<Code::Gameplay::Units::UnitController> controller, engine::Ref<IDamageable> target,
                  std::shared_ptr<Code::Data::GameplayData::UnitStatsState> stats, AttackDoneCallback onAttackDone,
                  const UnitStateOptions& options)
        : UnitController(std::move(controller)),
          targetEnemy(std::move(target)),
          statsState(std::move(stats)),
          OnAttackStateDone(std::move(onAttackDone)),
          UnitAttack(options.UnitAttack),
          instantDeath(options.InstantDeath),
          cleanUp(options.CleanUp),
          abilityValue(options.AbilityValue),
          abilityContextValue(options.AbilityContextValue),
          movePosition(options.MovePosition) {}

    engine::Ref<Code::Gameplay::Units::UnitController> UnitController;
    engine::Ref<IDamageable> targetEnemy;
    std::shared_ptr<Code::Data::GameplayData::UnitStatsState> statsState;
    AttackDoneCallback OnAttackStateDone;
    std::shared_ptr<UnitAttackData> UnitAttack;
    bool instantDeath = false;
    bool cleanUp = false;
    float abilityValue = 0.f;
    float abilityContextValue = 0.f;
    engine::Vector2 movePosition;
};

// Builds a UnitStateData step by step; values never set stay empty, false or 0.
class UnitStateDataBuilder {
public:
    UnitStateDataBuilder& WithRequired(engine::Ref<UnitController> controller, engine::Ref<IDamageable> target,
                                       std::shared_ptr<Code::Data::GameplayData::UnitStatsState> stats,
                                       AttackDoneCallback onAttackDone) {
        controller_ = std::move(controller);
        target_ = std::move(target);
        stats_ = std::move(stats);
        onAttackDone_ = std::move(onAttackDone);
        return *this;
    }
    UnitStateDataBuilder& WithUnitAttack(std::shared_ptr<UnitAttackData> attack) {
        options_.UnitAttack = std::move(attack);
        return *this;
    }
    UnitStateDataBuilder& InstantDeath(bool value) {
        options_.InstantDeath = value;
        return *this;
    }
    UnitStateDataBuilder& CleanUp(bool value) {
        options_.CleanUp = value;
        return *this;
    }
    UnitStateDataBuilder& Ability(float value, float context) {
        options_.AbilityValue = value;
        options_.AbilityContextValue = context;
        return *this;
    }
    UnitStateDataBuilder& Patrol(engine::Vector2 position) {
        options_.MovePosition = position;
        return *this;
    }
    UnitStateData Build() const { return UnitStateData(controller_, target_, stats_, onAttackDone_, options_); }

private:
    engine::Ref<UnitController> controller_;
    engine::Ref<IDamageable> target_;
    std::shared_ptr<Code::Data::GameplayData::UnitStatsState> stats_;
    AttackDoneCallback onAttackDone_;
    UnitStateOptions options_;
};

// The per-frame record handed to a state's tick. The ability flags are filled only for a unit
// that has attack-based passive abilities; the walking bonus only for an allied unit while a
// haste is on.
struct AttackUpdateData {
    // The unit has attack-based abilities, so the flags below are its own.
    bool hasAttackBasedAbilities = false;
    // One of its attack-based abilities is ready to act in place of the next attack.
    bool attackBasedAbilityReady = false;
    // One of its time-based abilities is running.
    bool timeBasedAbilityExecuting = false;
    // The haste's walking bonus as a fraction: a walking unit covers 1 + bonus times its step;
    // 0 or below gives none.
    float walkingSpeedBonus = 0.f;

    // The attack-based ability acts in place of the attack that is due now.
    bool AbilityTakesTheAttack() const {
        return hasAttackBasedAbilities && !timeBasedAbilityExecuting && attackBasedAbilityReady;
    }
};

}  // namespace Code::Gameplay::Units
