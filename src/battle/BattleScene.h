#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "src/data/enums/UnitType.h"

namespace engine {
class Transform;
}

namespace Code::Systems {

class IBattleServices;
class MainGameplaySystem;

// Builds the battle's part of the first scene: the battle host with its named parents
// ("Battle" at the origin and unscaled, "AllySpawn" and "EnemySpawn" under it, then
// "FloatingText", "Projectile" and "VFX") and the enemy formation.
class BattleScene {
public:
    static constexpr float kAllySpawnX = -14.f;
    static constexpr float kEnemySpawnX = 14.f;
    // The enemy formation's blocks: rows over the height the armies walk in, columns a unit
    // apart.
    static constexpr int kEnemyRows = 4;
    static constexpr float kEnemyColumnGap = 3.2f;
    static constexpr float kEnemyRowGap = 3.5f;
    static constexpr float kEnemyLowestRowY = -2.f;
    // The enemy blocks from the front (facing the army) to the back, each with the number of
    // column gaps left free before it: the sturdy and quick fighters lead, the boss stands
    // behind them, and the throwers and callers keep a column of space behind the melee.
    static constexpr std::pair<Code::Data::GameplayData::UnitType, int32_t> kEnemyTypeOrder[] = {
        {Code::Data::GameplayData::UnitType::EnemyTank, 0},     {Code::Data::GameplayData::UnitType::EnemyMelee, 0},
        {Code::Data::GameplayData::UnitType::EnemyMinion, 0},   {Code::Data::GameplayData::UnitType::EnemyAssassin, 0},
        {Code::Data::GameplayData::UnitType::EnemyBomber, 0},   {Code::Data::GameplayData::UnitType::EnemyBoss, 0},
        {Code::Data::GameplayData::UnitType::EnemyRanged, 1},   {Code::Data::GameplayData::UnitType::EnemySummoner, 0},
    };

    // Builds under parent (or as roots of the scene being built) and returns the host.
    static MainGameplaySystem* Build(std::shared_ptr<IBattleServices> services, engine::Transform* parent = nullptr);
};

}  // namespace Code::Systems
