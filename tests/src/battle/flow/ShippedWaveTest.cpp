// Battles on the data the game ships: its unit rows, its waves and its animation clips. A mixed
// wave lines up in one block per enemy kind, and a rider's walk clip turns its charge on so that
// running into an enemy knocks the enemy back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "src/battle/BattleScene.h"
#include "src/battle/EnemyArmy.h"
#include "src/battle/states/UnitState.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/systems/UnitStateSystem.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/core/events/StatusEvents.h"
#include "src/data/collections/UnitCollection.h"
#include "src/data/collections/WavesCollection.h"
#include "src/data/enums/EnumText.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/WaveInstance.h"
#include "tests/src/battle/flow/BattleFlowFixture.h"

namespace battletest {
namespace {

using Code::Data::GameplayData::UnitCollection;
using Code::Data::GameplayData::UnitType;
using Code::Data::GameplayData::WaveData;
using Code::Data::GameplayData::WavesCollection;
using Code::Gameplay::Units::UnitController;
using Code::Gameplay::Units::UnitState;

constexpr int32_t kShippedFootman = 101;
constexpr int32_t kShippedLancer = 2401;
constexpr int32_t kShippedRaider = 10001;

class ShippedBattleTest : public BattleFlowTest {
protected:
    std::filesystem::path AssetsRoot() const override { return SOULMARCH_ASSETS_DIR; }

    // The first tier of every shipped kind, as the unit catalogue hands them to the battle.
    void AddRows() override {
        BattleTest::AddRows();
        for (const auto& row : UnitCollection::Load().unitSourceData)
            if (row.tier == 1) services_->units[row.id] = std::make_shared<UnitInstance>(row);
    }

    // The stage of one shipped wave (its enemies shuffled as the stage manager does), the army
    // fielded and the wave started; the enemies stand where the formation put them.
    void StartShippedWave(const WaveData& row, std::vector<int32_t> army) {
        auto wave = std::make_shared<WaveInstance>(row);
        wave->damageModifier = wave->healthModifier = 1.f;
        auto stage = std::make_shared<StageInstance>();
        stage->name = "Shipped";
        stage->damageModifier = stage->healthModifier = 1.f;
        stage->waves = {wave};
        flow_->stage = stage;
        flow_->wave = wave;
        army_.army = std::move(army);
        StartBattle();
        army_.Field(false);
        stage_.StartWave(wave);
    }

    std::vector<UnitController*> Enemies() {
        std::vector<UnitController*> out;
        for (const auto& ref : host_->CombatSystem->enemyUnits)
            if (auto* d = ref.Get())
                if (UnitController* u = d->Unit()) out.push_back(u);
        return out;
    }
};

// Where the enemy kinds stand, from the front of the formation to its back.
int TypeRank(UnitType type) {
    int rank = 0;
    for (const auto& [kind, gap] : Code::Systems::BattleScene::kEnemyTypeOrder) {
        if (kind == type) return rank;
        ++rank;
    }
    return rank;
}

struct MixedWave {
    const char* what;
    // Picks the wave from the shipped table.
    const WaveData* (*pick)(const std::vector<WaveData>&);
};

void PrintTo(const MixedWave& c, std::ostream* os) { *os << c.what; }

std::set<UnitType> KindsOf(const WaveData& w) {
    std::set<UnitType> kinds;
    for (const auto& e : w.enemies) kinds.insert(e.unitType);
    return kinds;
}

class MixedWaveFormation : public ShippedBattleTest, public ::testing::WithParamInterface<MixedWave> {};

// Each kind takes a block of its own: no two enemies share a slot, the blocks follow the kind
// order from the front (the side facing the army) backwards, and no block reaches into the next.
TEST_P(MixedWaveFormation, EachKindStandsInItsOwnBlockInTheKindOrder) {
    static const WavesCollection waves = WavesCollection::Load();
    const WaveData* row = GetParam().pick(waves.wavesSourceData);
    ASSERT_NE(row, nullptr) << "the shipped waves hold no " << GetParam().what;
    ASSERT_GE(KindsOf(*row).size(), 2u) << "wave " << row->id;

    StartShippedWave(*row, {kShippedFootman});
    const std::vector<UnitController*> enemies = Enemies();
    size_t listed = 0;
    for (const auto& e : row->enemies) listed += static_cast<size_t>(e.enemyQuantity);
    ASSERT_EQ(enemies.size(), listed) << "wave " << row->id;

    std::map<int, std::pair<float, float>> spanByRank;  // rank -> (least x, greatest x)
    std::map<int, int> countByRank;
    for (size_t i = 0; i < enemies.size(); ++i) {
        const engine::Vector3 p = enemies[i]->DamageableTransform().GetPosition();
        for (size_t j = 0; j < i; ++j) {
            const engine::Vector3 q = enemies[j]->DamageableTransform().GetPosition();
            EXPECT_GT(std::hypot(p.x - q.x, p.y - q.y), 1.f)
                << "wave " << row->id << ": enemies " << j << " and " << i << " share a slot at (" << p.x << ", " << p.y
                << ")";
        }
        const int rank = TypeRank(enemies[i]->UnitData->type);
        ++countByRank[rank];
        auto [it, fresh] = spanByRank.try_emplace(rank, p.x, p.x);
        if (!fresh) it->second = {std::min(it->second.first, p.x), std::max(it->second.second, p.x)};
    }
    for (const auto& e : row->enemies)
        EXPECT_EQ(countByRank[TypeRank(e.unitType)], e.enemyQuantity) << Code::Data::GameplayData::EnumToString(e.unitType);

    const float column = Code::Systems::BattleScene::kEnemyColumnGap;
    for (auto it = spanByRank.begin(); std::next(it) != spanByRank.end(); ++it) {
        const auto next = std::next(it);
        EXPECT_GE(next->second.first - it->second.second, column - 1e-3f)
            << "wave " << row->id << ": the block of rank " << next->first << " starts inside the block of rank "
            << it->first;
    }
    FinishBattle();
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, MixedWaveFormation,
    ::testing::Values(
        MixedWave{"first mixed wave",
                  [](const std::vector<WaveData>& all) -> const WaveData* {
                      for (const auto& w : all)
                          if (KindsOf(w).size() >= 2) return &w;
                      return nullptr;
                  }},
        MixedWave{"wave of the most kinds",
                  [](const std::vector<WaveData>& all) -> const WaveData* {
                      const WaveData* best = nullptr;
                      for (const auto& w : all)
                          if (!best || KindsOf(w).size() > KindsOf(*best).size()) best = &w;
                      return best;
                  }},
        MixedWave{"first boss wave",
                  [](const std::vector<WaveData>& all) -> const WaveData* {
                      for (const auto& w : all)
                          if (KindsOf(w).count(UnitType::EnemyBoss)) return &w;
                      return nullptr;
                  }}),
    [](const ::testing::TestParamInfo<MixedWave>& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A shipped lancer walking at an enemy lowers its lance from its walk clip; an enemy it then
// runs into is pushed away with the charge's power, and the push moves it.
TEST_F(ShippedBattleTest, AWalkingLancerChargesAndItsContactPushesTheEnemyBack) {
    WaveData row;
    row.id = 1;
    row.enemies.push_back({kShippedRaider, 1, UnitType::EnemyMelee});
    Seen<Code::Events::OnPushEnemies> pushes;
    StartShippedWave(row, {kShippedLancer});
    Bus().Register<Code::Events::OnPushEnemies>(&pushes, 100);
    Bus().Raise(Code::Events::OnAllyUnitsReachedFormation(true));

    UnitController* lancer = nullptr;
    for (const auto& ref : host_->CombatSystem->allyUnits)
        if (auto* d = ref.Get())
            if (d->Unit() && d->Unit()->UnitData->type == UnitType::Lancer) lancer = d->Unit();
    ASSERT_NE(lancer, nullptr);
    const std::vector<UnitController*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 1u);
    UnitController* enemy = enemies[0];
    auto* visual = lancer->UnitVisualController.Get();
    auto& states = *host_->UnitStateSystem;

    // The charge comes from the clip, a stride into the walk.
    ASSERT_TRUE(RunUntil([&] { return states.StateTypeOf(*lancer) == UnitState::Move; }, 60));
    EXPECT_FALSE(visual->_chargeEnabled);
    ASSERT_TRUE(RunUntil([&] { return visual->_chargeEnabled; }, 60)) << "the lancer's walk clip raises no charge";
    EXPECT_EQ(states.StateTypeOf(*lancer), UnitState::Move);
    EXPECT_TRUE(pushes.records.empty());

    // An enemy runs into the charging lancer: the contact as the physics delivers it.
    const engine::Vector3 at = lancer->DamageableTransform().GetPosition();
    enemy->DamageableTransform().SetPosition({at.x + 1.5f, at.y, at.z});
    const float before = enemy->DamageableTransform().GetPosition().x;
    lancer->OnCollisionEnter(*enemy->UnitCollider);
    ASSERT_EQ(pushes.records.size(), 1u) << "the charging contact pushes once";
    EXPECT_EQ(pushes.records[0].pushedUnit.Get(), enemy);
    EXPECT_FLOAT_EQ(pushes.records[0].pushPower, 20.f);
    EXPECT_GT(pushes.records[0].pushDirection.x, 0.9f) << "away from the lancer";
    Frames(20);
    EXPECT_GT(enemy->DamageableTransform().GetPosition().x, before + 0.5f) << "the push moves the enemy back";

    // Out of the walk the charge is off again.
    ASSERT_TRUE(RunUntil([&] { return states.StateTypeOf(*lancer) != UnitState::Move; }, 600));
    EXPECT_FALSE(visual->_chargeEnabled);
    FinishBattle();
}

}  // namespace
}  // namespace battletest
