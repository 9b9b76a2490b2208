#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/pool/ObjectPool.h"
#include "src/battle/BaseSystem.h"
#include "src/battle/systems/BattleInitData.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/effects/FloatingTextPopUp.h"
#include "src/battle/effects/UnitProjectile.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/PopUpType.h"
#include "src/data/enums/UnitProjectileType.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace Code::Events {
struct OnEnemyCreate;
struct OnSpawnNewUnit;
struct OnSpawnProjectile;
}  // namespace Code::Events

namespace Code::Systems {

// The battle system that owns the battle's pools: units per unit row, projectiles per kind
// and floating numbers. It answers the spawn requests on the bus, places and configures what
// it takes, announces every unit with OnUnitSpawned, takes objects back when they report that
// they are done, and leaves nothing behind when the battle ends.
class SpawnSystem : public BaseSystem,
                    public BaseSystemInitializer<SpawnSystemInitData>,
                    public Code::Core::IBaseEventReceiver {
public:
    using UnitPool = engine::ObjectPool<Code::Gameplay::Units::UnitController>;
    using ProjectilePool = engine::ObjectPool<Code::Gameplay::Units::UnitProjectile>;
    using PopUpPool = engine::ObjectPool<Code::Gameplay::FloatingTextPopUp>;

    static constexpr int kDefaultCapacity = 100;
    static constexpr int kMaxSize = 10000;
    // Floating numbers on screen at once; a number beyond it recycles the oldest one shown.
    static constexpr int kMaxFloatingTexts = 300;

    std::unique_ptr<PopUpPool> FloatingTextPopUpPool;
    std::vector<engine::Ref<Code::Gameplay::FloatingTextPopUp>> spawnedTexts;
    std::vector<engine::Ref<Code::Gameplay::Units::UnitProjectile>> spawnedProjectiles;
    std::map<int32_t, std::unique_ptr<UnitPool>> UnitPools;
    std::map<Code::Data::GameplayData::UnitProjectileType, std::unique_ptr<ProjectilePool>> projectilePools;
    std::vector<engine::Ref<Code::Gameplay::Units::UnitController>> unitsInTheScene;
    engine::Ref<engine::Transform> allyUnitParent;
    engine::Ref<engine::Transform> enemyUnitParent;
    engine::Ref<engine::Transform> battleParent;
    float unitYSpawnPosNoise = 1.f;

    SpawnSystem();
    ~SpawnSystem() override;

    using BaseSystem::Init;
    // Builds the pools; throws std::runtime_error when "Prefabs/FloatingText" is not registered
    // and std::out_of_range when a parent is missing.
    void Init(SpawnSystemInitData initializer) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnEvent(Code::Core::IEvent& event) override;
    void OnDestroy() override;

    void SpawnGridUnit(const Code::Events::OnSpawnNewUnit& request);
    // Takes a unit of the row from its pool and places it; nullptr when there is none.
    Code::Gameplay::Units::UnitController* SpawnEnemy(int32_t enemyID, engine::Vector3 localPosition);
    void SpawnEnemyUnit(const Code::Events::OnEnemyCreate& request);
    Code::Gameplay::Units::UnitProjectile* SpawnProjectile(Code::Data::GameplayData::UnitProjectileType projectileKey,
                                                           engine::Vector3 spawnPosition);
    void SpawnProjectileRequest(const Code::Events::OnSpawnProjectile& request);
    void SpawnFloatingText(engine::Vector3 position, const std::string& popUpText,
                           Code::Data::GameplayData::PopUpType popUpType);

    void ReturnToPool(Code::Gameplay::FloatingTextPopUp& popup);
    void ReturnToPool(Code::Gameplay::Units::UnitController& unit);
    void ReturnToPool(Code::Gameplay::Units::UnitProjectile& projectile);

private:
    template <class T>
    engine::Ref<T> Make(const std::string& path, engine::Transform* parent);

    // Every object the pools made, so that teardown leaves none behind.
    std::vector<engine::Ref<engine::SceneObject>> made_;
    // Watched by the return callbacks handed out, which do nothing once the system is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Code::Systems
