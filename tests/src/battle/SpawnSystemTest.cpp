/*
 * Raises spawn requests on the battle's event bus and checks what the spawner fields, announces
 * and takes back. The fixture adds a boss row to the base rows and starts a battle, so a spawner
 * is ready when a test begins. Units are reached through the spawner's list of tracked units,
 * which grows at its end as requests are answered and loses a unit when it returns to its pool.
 * Events are delivered inside Raise, so results are read right after it; frames are run just where
 * a battle has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "src/battle/BattleScene.h"
#include "src/battle/units/UnitInitData.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/core/events/ProjectileEvents.h"
#include "tests/src/battle/BattleFixture.h"
#include "tests/src/core/DeliveryOrder.h"

namespace {

using Code::Data::GameplayData::UnitCategory;
using Code::Data::GameplayData::UnitType;
using Code::Events::OnBossSpawned;
using Code::Events::OnEnemyCreate;
using Code::Events::OnSpawnNewUnit;
using Code::Events::OnUnitSpawned;
using Code::Gameplay::Units::UnitController;
using Code::Gameplay::Units::UnitInitData;
using Code::Tests::Delivery;
using Code::Tests::Got;

class SpawnSystemTest : public battletest::BattleTest {
protected:
    static constexpr int32_t kBoss = 1700;

    // The base rows are added first and kept, because the tests spawn kAlly and kEnemy from them
    // beside the boss.
    void AddRows() override {
        BattleTest::AddRows();
        services_->units[kBoss] = battletest::Row(kBoss, UnitType::EnemyBoss, UnitCategory::Melee, 500, "Enemy_Boss");
    }
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }

    Code::Systems::SpawnSystem& Spawner() { return *host_->SpawnSystem; }

    // Builds a new record on each call, so a test can change its copy, as the summon test does,
    // without touching another request.
    std::shared_ptr<UnitInitData> EnemyRecord(int32_t id) {
        auto init = std::make_shared<UnitInitData>();
        init->data = services_->GetUnitData(id);
        init->isEnemy = true;
        return init;
    }

    // Needs at least one tracked unit, since back() on an empty vector is undefined.
    UnitController* LastUnit() { return Spawner().unitsInTheScene.back().Get(); }
};

// The expected lists show nesting: the spawner takes the request, raises OnUnitSpawned from inside
// its handler, and both listeners get that before the request itself moves on to "After". A
// spawner that put its announcement off would leave OnUnitSpawned behind the last entry.
TEST_F(SpawnSystemTest, RequestsAreAnsweredAndAnnouncedInsideTheirDelivery) {
    struct Case {
        const char* name;
        std::function<void(Code::Core::EventBus&)> raise;
        std::vector<Delivery> expected;
    };
    // The id is captured by value because the returned closure is called long after this lambda
    // has returned.
    const auto request = [](int32_t id) {
        return [id](Code::Core::EventBus& bus) { bus.Raise(OnSpawnNewUnit(id)); };
    };
    const std::vector<Case> cases = {
        {"ally", request(kAlly),
         {Got<OnSpawnNewUnit>("Spawn"), Got<OnUnitSpawned>("Before"), Got<OnUnitSpawned>("After"),
          Got<OnSpawnNewUnit>("After")}},
        {"enemy",
         [this](Code::Core::EventBus& bus) { bus.Raise(OnEnemyCreate(kEnemy, EnemyRecord(kEnemy))); },
         {Got<OnEnemyCreate>("Spawn"), Got<OnUnitSpawned>("Before"), Got<OnUnitSpawned>("After"),
          Got<OnEnemyCreate>("After")}},
        {"boss before its spawn",
         [this](Code::Core::EventBus& bus) { bus.Raise(OnEnemyCreate(kBoss, EnemyRecord(kBoss))); },
         {Got<OnEnemyCreate>("Spawn"), Got<OnBossSpawned>("Before"), Got<OnUnitSpawned>("Before"),
          Got<OnUnitSpawned>("After"), Got<OnEnemyCreate>("After")}},
        {"unknown row spawns nothing", request(4242), {Got<OnSpawnNewUnit>("Spawn"), Got<OnSpawnNewUnit>("After")}},
    };
    Code::Tests::DeliveryLog log;
    Code::Tests::RecordingReceiver before(log, "Before");
    Code::Tests::RecordingReceiver after(log, "After");
    // The numbers set the delivery order: the listener at 0 is served ahead of the one at 5, and
    // the spawner also gets its requests ahead of 5. "After" does not listen for the boss event,
    // so that one appears once in the boss case.
    before.Listen<OnUnitSpawned>(Bus(), 0).Listen<OnBossSpawned>(Bus(), 0);
    after.Listen<OnUnitSpawned>(Bus(), 5).Listen<OnSpawnNewUnit>(Bus(), 5).Listen<OnEnemyCreate>(Bus(), 5);
    Code::Tests::DeliveryWatch watch(Bus());
    watch.Name(&Spawner(), "Spawn");
    watch.Name(&before, "Before");
    watch.Name(&after, "After");
    watch.NameType<OnSpawnNewUnit>();
    watch.NameType<OnEnemyCreate>();
    watch.NameType<OnBossSpawned>();
    watch.NameType<OnUnitSpawned>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries of the previous case would otherwise be compared again with this one.
        watch.Clear();
        c.raise(Bus());
        std::vector<Delivery> named;
        // Receivers that were not named above show up as "?" and are dropped, so the battle's
        // other listeners do not affect the comparison.
        for (const Delivery& d : watch.Entries())
            if (d.receiver != "?") named.push_back(d);
        EXPECT_EQ(named, c.expected);
    }
    // Counted over all four cases together: three units spawn in them, yet the count is one.
    EXPECT_EQ(services_->CountOf(Code::Data::GameplayData::SoundClipType::UnitSpawn), 1);
}

TEST_F(SpawnSystemTest, AlliesAndEnemiesScatterInHeightWithDepthToMatch) {
    Bus().Raise(OnSpawnNewUnit(kAlly));
    Bus().Raise(OnSpawnNewUnit(kAlly));
    Bus().Raise(OnSpawnNewUnit(kAlly, {}, engine::Vector2(4.f, -2.f)));
    Bus().Raise(OnEnemyCreate(kEnemy, EnemyRecord(kEnemy)));
    ASSERT_EQ(Spawner().unitsInTheScene.size(), 4u);
    struct Expect {
        float x, y;
    };
    // The rows follow the order of the four requests above, as the tracked list does; the third
    // request brings its own place and must not use the ally default.
    const Expect expected[] = {{Code::Systems::BattleScene::kAllySpawnX, 0.f},
                               {Code::Systems::BattleScene::kAllySpawnX, 0.f},
                               {4.f, -2.f},
                               {Code::Systems::BattleScene::kEnemySpawnX, 0.f}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        UnitController* unit = Spawner().unitsInTheScene[i].Get();
        const engine::Vector3 local = unit->GetTransform().GetLocalPosition();
        // The scatter is recovered by taking the base height away. Depth must equal the scatter
        // and not the whole height: the third unit, based at y = -2 and landing at -1.4, would
        // have n = 0.6 and z = 0.6.
        const float n = local.y - expected[i].y;
        EXPECT_FLOAT_EQ(local.x, expected[i].x);
        EXPECT_LE(std::fabs(n), 1.f);
        EXPECT_FLOAT_EQ(local.z, n);
        // "Battle" stays at the origin unscaled, so local and world positions agree.
        EXPECT_EQ(unit->GetTransform().GetPosition(), local);
        EXPECT_EQ(unit->GetTransform().GetLocalScale(), engine::Vector3::One());
    }
    // Both allies share one base place, so different heights show that the scatter is drawn for
    // each unit.
    EXPECT_NE(Spawner().unitsInTheScene[0]->GetTransform().GetLocalPosition().y,
              Spawner().unitsInTheScene[1]->GetTransform().GetLocalPosition().y);
    EXPECT_TRUE(Spawner().unitsInTheScene[3]->IsEnemy());
    EXPECT_FALSE(Spawner().unitsInTheScene[0]->IsEnemy());
}

TEST_F(SpawnSystemTest, ASummonedEnemyLandsNearItsRequestedPoint) {
    auto init = EnemyRecord(kEnemy);
    init->isSummon = true;
    init->isRandomlyPostion = true;
    init->position = {2.f, 3.f, 3.f};
    Bus().Raise(OnEnemyCreate(kEnemy, init));
    const engine::Vector3 at = LastUnit()->GetTransform().GetPosition();
    EXPECT_LE(std::fabs(at.x - 2.f), 1.f);
    EXPECT_LE(std::fabs(at.y - 3.f), 1.f);
    // Height and depth take the same offset from the requested point: landing at y = 3.4 means z =
    // 3.4 as well.
    EXPECT_FLOAT_EQ(at.z - 3.f, at.y - 3.f);
    EXPECT_TRUE(Logged("Spawn: UnitID spawn 1000"));
    EXPECT_EQ(services_->CountOf(Code::Data::GameplayData::SoundClipType::Summon), 1);
}

TEST_F(SpawnSystemTest, AReturnedUnitIsHiddenUntrackedAndLentAgain) {
    Bus().Raise(OnSpawnNewUnit(kAlly));
    engine::Ref<UnitController> first = Spawner().unitsInTheScene[0];
    first->OnReturnToPool();
    // The second return must change nothing. If it put the unit into the pool again, the inactive
    // count below would be 2 and one unit could be lent to two requests.
    first->OnReturnToPool();
    EXPECT_FALSE(first->GetObject().IsActiveSelf());
    EXPECT_TRUE(Spawner().unitsInTheScene.empty());
    EXPECT_EQ(Spawner().UnitPools.at(kAlly)->CountInactive(), 1);
    Bus().Raise(OnSpawnNewUnit(kAlly));
    EXPECT_EQ(Spawner().unitsInTheScene[0], first);
    EXPECT_TRUE(first->GetObject().IsActiveSelf());
}

TEST_F(SpawnSystemTest, TheBattleEndLeavesNothingBehindAndARestartWorks) {
    Bus().Raise(OnSpawnNewUnit(kAlly));
    Bus().Raise(OnEnemyCreate(kEnemy, EnemyRecord(kEnemy)));
    // The main screen announces itself after fielding its army; the army stays tracked.
    Bus().Raise(Code::Events::OnGameplayStateLoaded(static_cast<Code::Events::GameStateType>(10)));
    // A copy of the references, taken while the battle runs, so that the units can still be asked
    // about after the spawner has let go of them.
    std::vector<engine::Ref<UnitController>> units = Spawner().unitsInTheScene;
    ASSERT_EQ(units.size(), 2u);
    // One unit is returned already, one popup is showing.
    Bus().Raise(OnSpawnNewUnit(kAlly));
    engine::Ref<UnitController> returned = Spawner().unitsInTheScene.back();
    returned->OnReturnToPool();
    Bus().Raise(Code::Events::OnSpawnFloatingText({0, 0, 0}, "7", Code::Data::GameplayData::PopUpType::StandardDamage));
    engine::Ref<Code::Gameplay::FloatingTextPopUp> popup = Spawner().spawnedTexts.at(0);

    FinishBattle();
    Frames(1);
    // A reference turns false once its object is destroyed, so the fielded units, the pooled one
    // and the popup must all be gone, not merely hidden.
    for (const auto& unit : units) EXPECT_FALSE(unit);
    EXPECT_FALSE(returned);
    EXPECT_FALSE(popup);

    // A dungeon retry: a new battle right after.
    StartBattle(50);
    Bus().Raise(OnSpawnNewUnit(kAlly));
    ASSERT_EQ(Spawner().unitsInTheScene.size(), 1u);
    EXPECT_TRUE(Spawner().unitsInTheScene[0]->GetObject().IsActiveInHierarchy());
    FinishBattle();
    Frames(2);
}

}  // namespace
