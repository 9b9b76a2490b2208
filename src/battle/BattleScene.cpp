/*
 * Creates the battle host with its services, then its named parent nodes, then the enemy
 * formation, and links them through refs. Each named node is both a scene object and an entry in
 * the host's parents table. The nodes have to exist before the formation, which takes its anchor
 * from that table.
 */
#include "src/battle/BattleScene.h"

#include <iterator>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "src/battle/EnemyArmy.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"

namespace Code::Systems {

MainGameplaySystem* BattleScene::Build(std::shared_ptr<IBattleServices> services, engine::Transform* parent) {
    engine::SceneObject* root = engine::CreateObject("MainGameplaySystem", parent);
    auto* host = root->AddComponent<MainGameplaySystem>();
    host->SetServices(std::move(services));

    auto node = [&](const char* name, engine::SceneObject* under) {
        engine::SceneObject* made = engine::CreateObject(name, under);
        host->parents.nodes[name] = engine::Ref<engine::Transform>(&made->GetTransform());
        return made;
    };
    // Local and world positions under "Battle" agree only while it stays at the origin unscaled.
    engine::SceneObject* battle = node("Battle", root);
    node("AllySpawn", battle)->GetTransform().SetLocalPosition({kAllySpawnX, 0.f, 0.f});
    node("EnemySpawn", battle)->GetTransform().SetLocalPosition({kEnemySpawnX, 0.f, 0.f});
    node("FloatingText", root);
    node("Projectile", root);
    node("VFX", root);

    // The formation's slots are laid out from the enemies' spawn point.
    engine::SceneObject* army = engine::CreateObject("EnemyArmy", root);
    auto* formation = army->AddComponent<Code::Gameplay::EnemyArmy>();
    // operator[] would add an empty ref for a name not yet made, and the formation would then
    // measure its slots from its own transform; hence the spawn nodes come first.
    formation->armyParent = host->parents.nodes["EnemySpawn"];
    formation->rows = kEnemyRows;
    formation->horizontalGap = kEnemyColumnGap;
    formation->verticalGap = kEnemyRowGap;
    formation->originLB = {0.f, kEnemyLowestRowY};
    formation->unitTypeGap.assign(std::begin(kEnemyTypeOrder), std::end(kEnemyTypeOrder));
    host->enemyArmy = engine::Ref<Code::Gameplay::EnemyArmy>(formation);
    return host;
}

}  // namespace Code::Systems
