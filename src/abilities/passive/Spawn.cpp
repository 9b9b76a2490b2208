/*
 * Keeps a list of the owner's summons of one kind and raises a summon request when the ability
 * fires below its limit. The list is fed by spawn and death events from the battle bus, and pruned
 * of units that left the field unannounced. A run lasts from ExecuteAbility to the next OnUpdate,
 * which closes it. Destroy undoes the subscription and any open request, and its flags make
 * repeated calls harmless.
 */
#include "src/abilities/passive/Spawn.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "src/battle/BattleBus.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Gameplay::Units::PassiveAbilities {

namespace {
// A unit returned to its pool may not be dead, so an inactive scene object also counts as gone.
bool OnField(const engine::Ref<UnitController>& ref) {
    const UnitController* unit = ref.Get();
    return unit && !unit->IsDead() && unit->GetObject().IsActiveInHierarchy();
}
}  // namespace

Spawn::Spawn(Code::Data::GameplayData::PassiveAbility ability, engine::Ref<UnitController> unit, int unitToSpawnId,
             int numberOfUnits, float cooldown, int limit, float firstCooldown)
    : TimeBasedPassiveAbilities(ability, unit, cooldown, 0, firstCooldown),
      SummonerUnit(unit),
      unitToSpawnId(unitToSpawnId),
      numberOfUnits(numberOfUnits),
      spawnedUnitslimit(limit) {
    // Without a bus nothing is registered, and subscribed_ stays false so that Destroy has nothing
    // to undo.
    if (Code::Core::EventBus* bus = Code::Systems::BattleBus::Find()) {
        bus->Register<Code::Events::OnUnitSpawned>(this, 0);
        bus->Register<Code::Events::OnUnitDeath>(this, 0);
        subscribed_ = true;
    }
}

Spawn::~Spawn() { Destroy(); }

void Spawn::DropGoneSummons() { std::erase_if(spawnedUnits, [](const auto& ref) { return !OnField(ref); }); }

// A limit of 0 is reached even with an empty list, since 0 >= 0.
void Spawn::UpdateLimit() { isLimitReached = static_cast<int>(spawnedUnits.size()) >= spawnedUnitslimit; }

int Spawn::LivingSummons() {
    DropGoneSummons();
    return static_cast<int>(spawnedUnits.size());
}

void Spawn::ExecuteAbility() {
    // Set even when the limit blocks the request, so the next OnUpdate still closes the run. With
    // a limit of 3, two living summons let the request out and three do not.
    IsExecuted = true;
    if (LivingSummons() >= spawnedUnitslimit) return;
    // Raised before the event goes out, so a Destroy reached while the event is handled still sees
    // the open request.
    firing_ = true;
    Code::Systems::BattleBus::Raise(Code::Events::OnSummonerSpecial(SummonerUnit, unitToSpawnId, numberOfUnits));
}

void Spawn::OnUpdate() {
    if (!IsExecuted) {
        // A summon given back to its pool without a death frees its place too.
        if (!spawnedUnits.empty() && OwnerAlive()) {
            const size_t before = spawnedUnits.size();
            DropGoneSummons();
            if (spawnedUnits.size() != before) UpdateLimit();
        }
        TimeBasedPassiveAbilities::OnUpdate();
        return;
    }
    IsReadyToExecuted = false;
    IsExecuted = false;
    firing_ = false;
    Reset();
}

void Spawn::OnEvent(Code::Core::IEvent& event) {
    const UnitController* summoner = SummonerUnit.Get();
    if (!summoner || summoner->IsDead()) return;
    // The old entry is erased whatever the new unit's kind or summoner, and the unit is added back
    // only if both match. The limit is therefore refreshed in either case.
    if (auto* spawned = event.As<Code::Events::OnUnitSpawned>()) {
        // A pooled unit lent out again starts a new life: whatever it was counted as is over.
        std::erase_if(spawnedUnits, [&](const auto& ref) { return ref.Address() == spawned->unit.Address(); });
        if (spawned->summonerUnit.Address() && spawned->unitData && spawned->unitData->id == unitToSpawnId &&
            spawned->summonerUnit.Address() == SummonerUnit.Address() && spawned->unit.Get())
            spawnedUnits.push_back(spawned->unit);
        UpdateLimit();
    } else if (auto* death = event.As<Code::Events::OnUnitDeath>()) {
        IDamageable* unit = death->unit.Get();
        // The dead damageable need not be a unit, so a null here just leaves the list as it is.
        UnitController* dead = unit ? unit->Unit() : nullptr;
        if (dead && dead->UnitID == unitToSpawnId)
            std::erase_if(spawnedUnits, [&](const auto& ref) { return ref.Get() == dead; });
        UpdateLimit();
    }
}

void Spawn::Destroy() {
    if (subscribed_) {
        subscribed_ = false;
        if (Code::Core::EventBus* bus = Code::Systems::BattleBus::Find()) {
            bus->Unregister<Code::Events::OnUnitSpawned>(this);
            bus->Unregister<Code::Events::OnUnitDeath>(this);
        }
    }
    // A request still under way hands its summoner back before the ability lets go of it.
    if (firing_) {
        firing_ = false;
        // This must come before SummonerUnit is cleared, because the event carries that reference.
        if (Code::Core::EventBus* bus = Code::Systems::BattleBus::Find())
            bus->Raise(Code::Events::OnSpecialSummonDone(SummonerUnit));
    }
    spawnedUnits.clear();
    SummonerUnit = {};
    StopOwnedWork();
}

}  // namespace Code::Gameplay::Units::PassiveAbilities
