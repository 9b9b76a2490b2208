/*
 * Turns the start of a wave or dungeon into one enemy creation request per listed id. The battle
 * bus delivers the start event to OnEvent, which picks the wave or dungeon path. Each path looks
 * up the unit's catalogue row, fills a UnitInitData with it and the damage and health modifiers,
 * and raises OnEnemyCreate. No unit is built here, and the functions pass everything through
 * arguments and locals.
 */
#include "src/battle/systems/EnemySystem.h"

#include "engine/core/Log.h"
#include "src/battle/BattleBus.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitInitData.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/DungeonInstance.h"
#include "src/data/instances/RewardPack.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/WaveInstance.h"

namespace Code::Systems {

using Code::Data::GameplayData::RewardPack;
using Code::Events::OnDungeonStarted;
using Code::Events::OnEnemyCreate;
using Code::Events::OnWaveStarted;
using Code::Gameplay::Units::UnitInitData;

void EnemySystem::SubscribeEvents() {
    auto& bus = BattleBus::Get();
    bus.Register<Code::Events::OnWaveStarted>(this, 1);
    bus.Register<Code::Events::OnDungeonStarted>(this, 1);
}

void EnemySystem::UnsubscribeEvents() {
    auto* bus = BattleBus::Find();
    // Find can give null, and then there is no bus to unregister from.
    if (!bus) return;
    bus->Unregister<Code::Events::OnWaveStarted>(this);
    bus->Unregister<Code::Events::OnDungeonStarted>(this);
}

void EnemySystem::OnEvent(Code::Core::IEvent& e) {
    if (e.As<Code::Events::OnWaveStarted>()) {
        // The stage manager's current wave, not the record's.
        if (auto wave = BattleFlow::Get().CurrentWave()) OnWaveStarted(*wave);
    } else if (auto* dungeon = e.As<Code::Events::OnDungeonStarted>()) {
        // An event without a dungeon spawns nothing, just as a wave event does when the flow has
        // no current wave.
        if (dungeon->dungeon) OnDungeonStarted(*dungeon->dungeon);
    }
}

namespace {
// The catalogue row of an enemy id; an id the catalogue lacks is skipped with a warning.
std::shared_ptr<Code::Data::GameplayData::UnitInstance> EnemyRow(int32_t id) {
    auto row = MainGameplaySystem::CurrentServices().GetUnitData(id);
    if (!row) engine::Log::Warning("EnemySystem: unit {0} is not in the unit catalogue; no enemy is made", id);
    return row;
}
}  // namespace

void EnemySystem::OnWaveStarted(const Code::Data::GameplayData::WaveInstance& wave) {
    IBattleFlowServices& flow = BattleFlow::Get();
    const auto stage = flow.CurrentStage();
    // Without a current stage the factor is 1, so the wave's own modifiers apply unchanged.
    const float stageDamage = stage ? stage->damageModifier : 1.f;
    const float stageHealth = stage ? stage->healthModifier : 1.f;
    // A copy: the wave's list stays as it is whatever the spawns do.
    const std::vector<int32_t> ids = wave.shuffledEnemyList;
    const float n = static_cast<float>(ids.size());
    for (int32_t id : ids) {
        auto reward = flow.GetRewardByID(wave.rewardId, wave.rewardModifier);
        // A reward row the table lacks gives each enemy an empty pack.
        if (!reward) reward = std::make_shared<RewardPack>();
        // Each enemy carries an equal share of the wave's reward: with 4 ids the factor is 0.25. n
        // counts every id, so the share of one skipped below goes to nobody. An empty list never
        // gets here, so n is at least 1.
        reward->MultiplyRewardPack(1.f / n);
        auto row = EnemyRow(id);
        if (!row) continue;
        auto init = std::make_shared<UnitInitData>();
        init->data = std::move(row);
        init->enemyRewardPack = std::move(reward);
        init->isEnemy = true;
        // Wave and stage modifiers multiply: 1.5 and 2 give 3.
        init->damageModifier = wave.damageModifier * stageDamage;
        init->healthModifier = wave.healthModifier * stageHealth;
        init->isSummon = false;
        BattleBus::Raise(OnEnemyCreate(id, init));
    }
}

// Unlike wave enemies, these get no reward pack, and their modifiers come from the dungeon alone,
// with no stage factor.
void EnemySystem::OnDungeonStarted(const Code::Data::GameplayData::DungeonInstance& dungeon) {
    const std::vector<int32_t> ids = dungeon.shuffledEnemyList;
    for (int32_t id : ids) {
        auto row = EnemyRow(id);
        if (!row) continue;
        auto init = std::make_shared<UnitInitData>();
        init->data = std::move(row);
        init->isEnemy = true;
        init->isSummon = false;
        init->damageModifier = dungeon.damageModifier;
        init->healthModifier = dungeon.healthModifier;
        BattleBus::Raise(OnEnemyCreate(id, init));
    }
}

}  // namespace Code::Systems
