#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/battle/BaseSystem.h"
#include "src/battle/states/IUnitState.h"
#include "src/battle/states/UnitStateData.h"
#include "src/battle/systems/BattleInitData.h"
#include "src/battle/systems/PointerTable.h"
#include "src/core/IBaseEventReceiver.h"

namespace Code::Gameplay::Units {
class UnitAttackData;
class UnitController;
}  // namespace Code::Gameplay::Units

namespace Code::Systems {

class FreezeStatus;

// Drives every unit on the field: each frame it decides again the state of each unit whose
// state is no longer valid or that is walking, then runs every unit's state. It also moves
// units on spawns, deaths, wave ends, the army's formation, stuns, pushes, finished abilities
// and summons.
class UnitStateSystem : public BaseSystem,
                        public BaseSystemInitializer<UnitStateInitData>,
                        public Code::Core::IBaseEventReceiver {
public:
    using UnitController = Code::Gameplay::Units::UnitController;
    using UnitRef = engine::Ref<UnitController>;
    using UnitState = Code::Gameplay::Units::UnitState;
    using UnitStateData = Code::Gameplay::Units::UnitStateData;
    using UnitAttackData = Code::Gameplay::Units::UnitAttackData;

    using BaseSystem::Init;
    void Init(UnitStateInitData initializer) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnEvent(Code::Core::IEvent& e) override;

    // A new state object of the class for the value; throws std::invalid_argument "Invalid state"
    // for a value without one.
    static std::shared_ptr<Code::Gameplay::Units::IUnitState> CreateStateInstance(UnitState state);
    // The only way a state changes outside spawns and restarts.
    void ChangeState(UnitController& unit, UnitState state, const UnitStateData& data);
    // The decision from the unit's surroundings.
    void ChangeState(UnitController& unit);
    // Restarts the unit from InitialIdle and decides.
    void UpdateState(UnitController& unit);
    void OnUnitIdle(UnitController& unit);
    void LockSummon(UnitController& unit);
    void UnlockSummon(UnitController& unit);
    bool IsSummonLocked(const UnitController& unit) const;
    void OnAttackStateDone(const std::shared_ptr<UnitAttackData>& attackData);
    void CleanArmies();
    bool TryGetHealableAlly(UnitController& healer, UnitRef& target, float& distance) const;
    void ChangePriestState(UnitController& unit);

    // The unit's current state, or nullptr when it has none.
    Code::Gameplay::Units::IUnitState* StateOf(const UnitController& unit) const;
    UnitState StateTypeOf(const UnitController& unit) const;
    std::shared_ptr<UnitAttackData> AttackDataOf(const UnitController& unit) const;
    // The units in the table, in their order.
    const std::vector<UnitRef>& CurrentUnits() const { return currentUnits; }

    // Whether the unit is in the table of frozen units (which no decision reads).
    bool IsFrozen(const UnitController& unit) const;
    size_t FrozenCount() const { return frozenUnits.size(); }
    // The haste's walking bonus handed to the allied units' states each frame; 0 without a haste.
    float HasteSpeedValue() const { return hasteSpeedValue; }
    // How far above an allied unit the haste effect shows, in world units.
    static constexpr float kHasteEffectHeight = 1.5f;

    // Walking target after the last won wave.
    engine::Vector2 movePosition;
    bool isDungeon = false;

private:
    struct Entry {
        UnitRef unit;
        std::shared_ptr<Code::Gameplay::Units::IUnitState> state;
        UnitState type = UnitState::None;
    };

    struct FrozenUnit {
        UnitRef unit;
        std::shared_ptr<Code::Systems::FreezeStatus> freezeStatus;
    };

    static const void* Key(const UnitController& unit) { return &unit; }
    // The frame's record for the unit's state: its ability flags and, for an ally, the haste bonus.
    Code::Gameplay::Units::AttackUpdateData TickFor(UnitController& unit) const;
    // The haste effect above every allied unit that has a state.
    void ShowHaste();
    Entry* Find(const UnitController& unit);
    const Entry* Find(const UnitController& unit) const;
    // Puts a fresh state in place for the unit, adding it when missing, and enters it.
    void PlaceState(UnitController& unit, UnitState type, const UnitStateData& data);
    void RemoveUnit(const UnitController& unit);
    bool TimedAbilityRunning(UnitController& unit) const;
    std::shared_ptr<UnitAttackData> EnsureAttackData(UnitController& unit);
    UnitStateData Basic(UnitController& unit) const;
    void OnSpawned(UnitController& unit, bool isEnemy, bool idleMoving);

    // Keyed by the unit's address. An entry's address holds only until the next unit is added or
    // removed: whatever may deliver events finds the entry again afterwards.
    PointerTable<Entry> unitStates;
    std::vector<UnitRef> currentUnits;
    PointerTable<std::shared_ptr<UnitAttackData>> unitsAttackData;
    PointerTable<bool> summonLockedUnits;
    std::unordered_map<const void*, FrozenUnit> frozenUnits;
    float hasteSpeedValue = 0.f;
    Code::Systems::CombatSystem* combatSystem = nullptr;
    Code::Systems::IPassiveAbilitySystem* passiveAbilitySystem = nullptr;
    engine::Ref<engine::Transform> allyParent;
    Code::Gameplay::Units::AttackDoneCallback attackDone_;
    // The frame's walk over a snapshot of the unit list, kept to save allocations.
    std::vector<UnitRef> frameUnits_;
};

}  // namespace Code::Systems
