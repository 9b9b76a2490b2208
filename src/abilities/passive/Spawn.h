#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "src/abilities/passive/TimeBasedPassiveAbilities.h"
#include "src/core/IBaseEventReceiver.h"

namespace Code::Gameplay::Units::PassiveAbilities {

// The summoner's ability: each time its cooldown runs out it asks the unit state machine to
// have its owner summon one unit of its kind, as long as fewer of the owner's summons of that
// kind live than its limit. It counts them from the spawns and deaths on the bus; a counted
// summon that has left the field without a death (given back to its pool) counts no more.
class Spawn : public TimeBasedPassiveAbilities, public Code::Core::IBaseEventReceiver {
public:
    Spawn(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, int unitToSpawnId,
          int numberOfUnits, float cooldown, int limit, float firstCooldown);
    ~Spawn() override;

    void ExecuteAbility() override;
    void Destroy() override;
    void OnUpdate() override;
    void OnEvent(Code::Core::IEvent& event) override;

    // The owner's living summons of its kind, after dropping those that left the field.
    int LivingSummons();

    engine::Ref<UnitController> SummonerUnit;
    int unitToSpawnId = 0;
    int numberOfUnits = 1;
    std::vector<engine::Ref<UnitController>> spawnedUnits;
    int spawnedUnitslimit = 0;

private:
    void DropGoneSummons();
    void UpdateLimit();

    bool subscribed_ = false;
    // A request went out and the tick that ends the run has not come yet.
    bool firing_ = false;
};

}  // namespace Code::Gameplay::Units::PassiveAbilities
