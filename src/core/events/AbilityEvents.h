#pragma once

// Records between the unit state machine, the passive abilities and the hero slot panel.

#include <cstdint>
#include <memory>
#include <utility>

#include "src/core/IEvent.h"
#include "src/core/events/EventFieldTypes.h"

namespace Code::Events {

// A unit's attack timer ran out while one of its attack-based abilities is ready.
struct OnAttackTime : Core::Event<OnAttackTime> {
    UnitControllerRef Unit;
    DamageableRef Target;

    OnAttackTime(UnitControllerRef unit, DamageableRef target)
        : Unit(std::move(unit)), Target(std::move(target)) {}
};

// A unit has finished one attack: a strike, a shot or a heal.
struct OnUnitAttackDone : Core::Event<OnUnitAttackDone> {
    UnitControllerRef Unit;

    explicit OnUnitAttackDone(UnitControllerRef unit) : Unit(std::move(unit)) {}
};

// A passive ability has ended its action or was cut short; hands back the unit's attack timing.
struct OnPassiveAbilityDone : Core::Event<OnPassiveAbilityDone> {
    std::shared_ptr<Gameplay::Units::UnitAttackData> UnitAttackData;
    UnitControllerRef UnitController;

    OnPassiveAbilityDone(std::shared_ptr<Gameplay::Units::UnitAttackData> unitAttackData,
                         UnitControllerRef unitController)
        : UnitAttackData(std::move(unitAttackData)), UnitController(std::move(unitController)) {}
};

// Every battle frame: the cooldown progress of each unit with time-based abilities.
struct OnAbilitiesUpdated : Core::Event<OnAbilitiesUpdated> {
    // The passive ability system's own table, the same object on every frame.
    std::shared_ptr<const Systems::UnitCooldownTable> abilities;

    explicit OnAbilitiesUpdated(std::shared_ptr<const Systems::UnitCooldownTable> abilities)
        : abilities(std::move(abilities)) {}
};

// A haste has fired: allied units walk faster until it finishes.
struct OnHasteExecuted : Core::Event<OnHasteExecuted> {
    float speedValue;  // walking bonus as a fraction; 0 or below gives none

    explicit OnHasteExecuted(float speedValue) : speedValue(speedValue) {}
};

// The haste is over.
struct OnHasteFinished : Core::Event<OnHasteFinished> {};

// A summoner's ability has fired: the summoner performs its summoning special.
struct OnSummonerSpecial : Core::Event<OnSummonerSpecial> {
    UnitControllerRef Unit;
    int32_t unitToSpawn;
    int32_t numberOfUnits;

    OnSummonerSpecial(UnitControllerRef unit, int32_t unitToSpawn, int32_t numberOfUnits)
        : Unit(std::move(unit)), unitToSpawn(unitToSpawn), numberOfUnits(numberOfUnits) {}
};

// A summoner's special is over; the summoner may act again.
struct OnSpecialSummonDone : Core::Event<OnSpecialSummonDone> {
    UnitControllerRef Unit;

    explicit OnSpecialSummonDone(UnitControllerRef unit) : Unit(std::move(unit)) {}
};

}  // namespace Code::Events
