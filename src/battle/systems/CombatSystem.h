#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"
#include "src/battle/BaseSystem.h"
#include "src/battle/systems/BattleInitData.h"
#include "src/battle/systems/SideGrid.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/UnitTargetType.h"
#include "src/data/enums/UnitType.h"

namespace Code::Core {
class EventBus;
}

namespace Code::Data::GameplayData {
class DungeonInstance;
}

namespace Code::Events {
struct OnProjectileHit;
struct OnUnitHit;
}  // namespace Code::Events

namespace Code::Gameplay::Units {
class IDamageable;
class UnitController;
}  // namespace Code::Gameplay::Units

namespace Code::Systems {

class CollisionSystem;
class IBattleFlowServices;

// Knows who is alive on each side, answers whom a unit can hit, turns every strike into damage
// and status requests, and judges each wave, stage and dungeon run.
class CombatSystem : public BaseSystem,
                     public BaseSystemInitializer<CombatSystemInitData>,
                     public Code::Core::IBaseEventReceiver {
public:
    using DamageableRef = engine::Ref<Code::Gameplay::Units::IDamageable>;
    using DamageableList = std::vector<DamageableRef>;
    using UnitController = Code::Gameplay::Units::UnitController;

    using BaseSystem::Init;
    void Init(CombatSystemInitData initializer) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnDestroy() override;
    void OnEvent(Code::Core::IEvent& e) override;

    // The live side lists, not copies.
    DamageableList& GetAllyUnits() { return allyUnits; }
    DamageableList& GetEnemyUnits() { return enemyUnits; }

    // Target queries over the side opposing the attacker, by distance from its position. Each
    // returns a list of its own.
    DamageableRef GetSingleTarget(UnitController& attacker, float range) const;
    DamageableList GetMultipleTargets(UnitController& attacker, int numberOfTargets) const;
    DamageableList GetTargets(UnitController& attacker, int maxLimit) const;
    DamageableRef GetFurthestTarget(UnitController& attacker) const;
    DamageableRef GetRandomTarget(UnitController& attacker, float range) const;
    // A copy of the enemy list, so a death during the caller's walk leaves the walk alone.
    DamageableList GetAllTargets() const { return enemyUnits; }
    // The unit state machine's question: the nearest living, active opponent by edge distance.
    bool TryGetSuitableEnemy(Code::Data::GameplayData::UnitTargetType targetType, bool isEnemy,
                             engine::Vector2 position, DamageableRef& target, float& distance,
                             engine::Vector2& closestPosition) const;
    bool TryGetClosestEnemy(bool isEnemy, engine::Vector2 position, DamageableRef& target, float& closestValue,
                            engine::Vector2& closestPosition) const;

    // Between these two calls the nearest-opponent question reads a packed copy of both sides,
    // taken at the start; any spawn or death in between drops the copy. The unit state machine
    // brackets its per-frame decisions with them, during which nothing moves.
    void BeginTargetingPass();
    void EndTargetingPass() { pass_.active = false; }

    void OnUnitHit(const Code::Events::OnUnitHit& hit);
    void OnProjectileHit(const Code::Events::OnProjectileHit& hit);
    static bool IsPushImmune(Code::Data::GameplayData::UnitType type);

    // The wave check, after a death and at a wave start.
    void CheckGameplayState(bool atWaveStart = false);
    // The dungeon check, after a death in a dungeon run.
    void CheckDungeonState();

    DamageableList allyUnits;
    DamageableList enemyUnits;
    Code::Systems::CollisionSystem* collisionSystem = nullptr;
    Code::Core::EventBus* eventBus = nullptr;
    bool isDungeon = false;
    std::shared_ptr<Code::Data::GameplayData::DungeonInstance> dungeonInstance;

private:
    // The candidates of the side opposing the attacker, nearest first (stable).
    DamageableList SortedTargets(UnitController& attacker) const;
    const DamageableList& Opponents(bool attackerIsEnemy) const { return attackerIsEnemy ? allyUnits : enemyUnits; }
    void HandleSingleHit(const Code::Events::OnUnitHit& hit);
    void HandleAOEHit(const Code::Events::OnUnitHit& hit);
    void BossPush(UnitController& damageGiver, Code::Gameplay::Units::IDamageable& unit);
    void ShakeCamera();
    IBattleFlowServices& Flow() const;

    // One side's living, active units as the nearest-opponent question reads them.
    struct PackedSide {
        std::vector<engine::Vector2> positions;
        std::vector<float> sizes;
        std::vector<const DamageableRef*> refs;
        SideGrid grid;
        void Clear() {
            positions.clear();
            sizes.clear();
            refs.clear();
        }
    };
    struct TargetingPass {
        bool active = false;
        PackedSide allies;
        PackedSide enemies;
    };
    static void Pack(const DamageableList& list, PackedSide& side);
    TargetingPass pass_;

    // Set once the current dungeon run has been judged; a later death judges it no more.
    bool dungeonFinished_ = false;
    engine::Tween cameraShake_;
};

}  // namespace Code::Systems
