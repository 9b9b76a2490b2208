#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "src/battle/BaseSystem.h"
#include "src/battle/BattleParents.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/IBattleHost.h"
#include "src/core/events/EventFieldTypes.h"
#include "src/data/enums/ItemType.h"
#include "src/data/enums/SoundClipType.h"

namespace Code::Gameplay {
class BattlefieldController;
class EnemyArmy;
}  // namespace Code::Gameplay

namespace Code::Data::GameplayData {
class IUnitStatsHost;
class ItemInstance;
class UnitInstance;
}  // namespace Code::Data::GameplayData

namespace Code::Gameplay::Units {
class IDamageable;
class UnitController;
}  // namespace Code::Gameplay::Units

namespace Code::Systems {

class CollisionSystem;
class CombatSystem;
class EnemySystem;
class IBattleServices;
class IInventorySystem;
class IPassiveAbilitySystem;
class IStatsSystem;
class ProjectileSystem;
class SceneTransitionSystem;
class SpawnSystem;
class StatusSystem;
class UnitStateSystem;
class VFXSystem;

// Makes each battle system; a test puts observing systems in their place.
struct BattleSystemFactory {
    std::function<std::unique_ptr<Code::Systems::UnitStateSystem>()> UnitStateSystem;
    std::function<std::unique_ptr<Code::Systems::EnemySystem>()> EnemySystem;
    std::function<std::unique_ptr<Code::Systems::CollisionSystem>()> CollisionSystem;
    std::function<std::unique_ptr<Code::Systems::SpawnSystem>()> SpawnSystem;
    std::function<std::unique_ptr<Code::Systems::VFXSystem>()> VFXSystem;
    std::function<std::unique_ptr<Code::Systems::StatusSystem>()> StatusSystem;
    std::function<std::unique_ptr<Code::Systems::ProjectileSystem>()> ProjectileSystem;
    std::function<std::unique_ptr<Code::Systems::CombatSystem>()> CombatSystem;
    std::function<std::unique_ptr<Code::Systems::IStatsSystem>()> StatsSystem;
    std::function<std::unique_ptr<Code::Systems::IPassiveAbilitySystem>()> PassiveAbilitySystem;
    std::function<std::unique_ptr<Code::Systems::IInventorySystem>()> InventorySystem;
    std::function<std::unique_ptr<Code::Systems::SceneTransitionSystem>()> SceneTransitionSystem;

    // Plain systems of every kind; the stats, ability and inventory systems are the battle's
    // stand-ins until the army's abilities install their own.
    static BattleSystemFactory Default();
};

// The battle host: one component of the first scene that survives scene loads. A battle
// screen's OnGameplayStarted makes the twelve battle systems, initialises and subscribes
// them and fields the army; the entry component's frame calls walk them in their list order;
// OnGameplayFinished unsubscribes and destroys them. Battle code reaches it through Instance.
class MainGameplaySystem : public engine::Component,
                           public Code::Core::IBaseEventReceiver,
                           public Code::Core::IBattleHost {
public:
    static engine::Ref<MainGameplaySystem> Instance;

    // The current battle's systems; all empty between battles. Systems owns them.
    Code::Systems::CombatSystem* CombatSystem = nullptr;
    Code::Systems::UnitStateSystem* UnitStateSystem = nullptr;
    Code::Systems::EnemySystem* EnemySystem = nullptr;
    Code::Systems::CollisionSystem* CollisionSystem = nullptr;
    Code::Systems::SpawnSystem* SpawnSystem = nullptr;
    Code::Systems::VFXSystem* VFXSystem = nullptr;
    Code::Systems::StatusSystem* StatusSystem = nullptr;
    Code::Systems::ProjectileSystem* ProjectileSystem = nullptr;
    Code::Systems::SceneTransitionSystem* SceneTransitionSystem = nullptr;
    Code::Systems::IStatsSystem* StatsSystem = nullptr;
    Code::Systems::IPassiveAbilitySystem* PassiveAbilitySystem = nullptr;
    Code::Systems::IInventorySystem* InventorySystem = nullptr;
    // In creation order: the tick, pause, resume, subscription and destruction order.
    std::vector<std::unique_ptr<BaseSystem>> Systems;

    // Scene references, set when the battle scene is built.
    BattleParents parents;
    engine::Ref<Code::Gameplay::BattlefieldController> battlefieldController;
    std::string battlefieldTemplate;
    engine::Ref<Code::Gameplay::EnemyArmy> enemyArmy;

    float currentRegularUnitsCombatPower = 0.f;
    bool isPaused = false;

    BattleSystemFactory factory = BattleSystemFactory::Default();

    MainGameplaySystem();
    ~MainGameplaySystem() override;

    // What the battle reads of the managers and the sound player; set by whoever builds the
    // battle scene before the first battle starts.
    void SetServices(std::shared_ptr<IBattleServices> services);
    IBattleServices* Services() const { return services_.get(); }
    // The running host's services; throws std::logic_error without a host or services.
    static IBattleServices& CurrentServices();
    // Plays an effect clip through the running host's services; nothing without them.
    static void PlaySound(Code::Data::GameplayData::SoundClipType type);

    void SubscribeToEvents() override;
    void UnsubscribeFromEvents();
    void OnEvent(Code::Core::IEvent& e) override;

    void Init(Code::Events::GameStateType state);
    void OnGameplayStarted(Code::Events::GameStateType state);
    void OnGameplayFinished();
    void PauseSystems();
    void ResumeSystems();
    bool IsBattleRunning() const { return !Systems.empty(); }

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    using UnitController = Code::Gameplay::Units::UnitController;
    using UnitRef = engine::Ref<UnitController>;
    using DamageableRef = engine::Ref<Code::Gameplay::Units::IDamageable>;
    using DamageableList = std::vector<DamageableRef>;
    using Inventory = engine::OrderedMap<Code::Data::GameplayData::ItemType, Code::Data::GameplayData::ItemInstance>;

    // The battle's questions, each answered by the system that owns the data. Target questions
    // search the side opposing the asking unit. Asked with no battle running they throw
    // std::logic_error, except GetAllyUnits, which is then empty.
    DamageableRef GetSingleTarget(UnitController& attacker, float range) const;
    DamageableList GetMultipleTargets(UnitController& attacker, int numberOfTargets) const;
    // The nearest maxLimit opponents (all of them for 0), nearest first.
    DamageableList GetRandomTargets(UnitController& attacker, int maxLimit) const;
    DamageableRef GetRandomTarget(UnitController& attacker, float range) const;
    DamageableRef GetFurthestTarget(UnitController& attacker) const;
    // Every opponent of the player's army, as a list of its own so that a death during the
    // caller's walk leaves the walk alone; the overload taking a unit lists that unit's opponents.
    DamageableList GetAllTargets() const;
    DamageableList GetAllTargets(const UnitController& attacker) const;
    // The opponents of the side (the player's army's for false), as a list of its own.
    DamageableList GetOpponentsOf(bool isEnemy) const;
    // The mean position of the player's opponents (of the unit's opponents for the overload),
    // (0, 0, 0) when there are none.
    engine::Vector3 GetAverageEnemyPosition() const;
    engine::Vector3 GetAverageEnemyPosition(const UnitController& attacker) const;
    // Allies then enemies, each in their side list's order.
    std::vector<UnitRef> GetAllUnits() const;
    // A new list of the ally side's units (heroes included), in the side list's order; empty
    // between battles.
    std::vector<UnitRef> GetAllyUnits() const;
    // The units of the side opposing isEnemy whose bodies overlap the circle (z is ignored).
    DamageableList GetEnemiesInCircle(bool isEnemy, float radius, engine::Vector3 centre) const;
    // The opposing units whose bodies overlap a box centred at startPosition, turned to direction.
    DamageableList GetEnemiesInRectangle(bool isEnemy, engine::Vector2 startPosition, engine::Vector2 direction,
                                         float width, float height) const;
    // The ally of the healer's side most in need takes healingAmount; answered by the stats
    // system, nothing between battles.
    void HealNeededAllyUnit(int32_t healingAmount, UnitController& healerUnit) const;
    void ReviveUnit(int reviveCount, float remainingHpPercentage) const;
    bool HasUnitsToRevive() const;
    std::shared_ptr<Code::Data::GameplayData::UnitInstance> GetCurrentlyEquippedMeleeUnit() const;
    // The equipped cards by slot, the inventory's own table.
    const Inventory& GetInventory() const;
    std::shared_ptr<Code::Data::GameplayData::ItemInstance> GetRandomItem() const;
    float GetCombatPower() const;
    // The unlock window's newly taken slot, named by its item type, for the next summon roll;
    // nothing between battles (the window opens between battles too).
    void OnItemUnlocked(const std::string& unlockedItem) const;

    void SetLatestCombatPower(float combatPower) { currentRegularUnitsCombatPower = combatPower; }
    float GetLatestCombatPower() const { return currentRegularUnitsCombatPower; }
    void OnCreated() override;
    // The Space key asks for the test unit 2000 on the ally side.
    void OnFrame() override;
    // Frees the systems of a battle that ended during this frame.
    void OnEndOfFrame() override;
    void OnDestroyed() override;

private:
    // The running battle's system, or std::logic_error naming the question.
    template <class T>
    T& Running(T* system, const char* query) const;
    template <class T>
    T* Add(const std::function<std::unique_ptr<T>()>& make);
    void SubscribeSystemsToEvents();
    void UnsubscribeSystemsFromEvents();

    std::shared_ptr<IBattleServices> services_;
    std::unique_ptr<Code::Data::GameplayData::IUnitStatsHost> statsHost_;
    bool subscribed_ = false;
    // Systems of an ended battle: a battle can end from inside one of its own systems' calls,
    // so they are freed only at the end of the frame.
    std::vector<std::unique_ptr<BaseSystem>> retired_;
};

}  // namespace Code::Systems
