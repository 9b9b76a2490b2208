#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>
#include <vector>

#include "src/battle/EnemyArmy.h"
#include "src/battle/states/UnitState.h"
#include "src/battle/systems/CollisionSystem.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/systems/EnemySystem.h"
#include "src/battle/systems/SceneTransitionSystem.h"
#include "src/battle/systems/StatusSystem.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/core/events/StatusEvents.h"
#include "src/battle/systems/UnitStateSystem.h"
#include "src/core/events/AnalyticsEvents.h"
#include "src/core/GameStateType.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitProjectileType.h"
#include "src/data/enums/UnitType.h"
#include "tests/src/battle/flow/BattleFlowFixture.h"
#include "tests/src/core/DeliveryOrder.h"

namespace battletest {
namespace {

using namespace Code::Events;
using Code::Data::GameplayData::UnitCategory;
using Code::Data::GameplayData::UnitProjectileType;
using Code::Data::GameplayData::UnitType;
using Code::Gameplay::Units::UnitController;
using Code::Gameplay::Units::UnitState;
using Code::Tests::Delivery;
using Code::Tests::Got;

// Counts the records of one type delivered on the bus, with the last one kept.
template <class T>
class Counter : public Code::Core::IBaseEventReceiver {
public:
    int count = 0;
    // Holds the matching records in the order they came, so seen[0] is the first and back() the
    // newest.
    std::vector<T> seen;
    void OnEvent(Code::Core::IEvent& e) override {
        if (auto* r = e.As<T>()) {
            ++count;
            seen.push_back(*r);
        }
    }
};

// Adds the unit rows for small armies and counts the bus records that the tests wait for.
class ArmyBattleTest : public BattleFlowTest {
protected:
    static constexpr int32_t kArcher = 100;
    static constexpr int32_t kPriest = 210;
    static constexpr int32_t kGrunt = 1001;
    static constexpr int32_t kBomber = 1500;

    // The base rows must be added first, because the lines below change kAlly and kEnemy through
    // the pointers stored there. Health and damage are set so that fights end within the tests'
    // frame limits.
    void AddRows() override {
        BattleTest::AddRows();
        auto& u = services_->units;
        u[kAlly]->range = 1.5f;
        u[kAlly]->health = 200.f;
        u[kAlly]->damage = 12.f;
        u[kArcher] = Row(kArcher, UnitType::Archer, UnitCategory::Ranged, 120.f);
        u[kArcher]->range = 9.f;
        // Names the kind of projectile; the entry in services_->projectiles at the end of this
        // method gives the template for that kind.
        u[kArcher]->projectile = UnitProjectileType::Arrow;
        u[kPriest] = Row(kPriest, UnitType::Priest, UnitCategory::Support, 120.f);
        u[kPriest]->range = 6.f;
        u[kPriest]->damage = 5.f;
        u[kEnemy]->range = 1.5f;
        u[kEnemy]->health = 40.f;
        u[kEnemy]->damage = 6.f;
        u[kGrunt] = Row(kGrunt, UnitType::EnemyMelee, UnitCategory::Melee, 40.f, "Enemy_Skeleton");
        u[kGrunt]->range = 1.5f;
        u[kGrunt]->damage = 6.f;
        u[kBomber] = Row(kBomber, UnitType::EnemyBomber, UnitCategory::Melee, 30.f, "Enemy_Skeleton");
        u[kBomber]->range = 1.2f;
        u[kBomber]->damage = 15.f;
        // The blast reaches further than the 1.2 at which the bomber attacks, so it can also hit
        // units beside its target.
        u[kBomber]->aoe = 3.f;
        services_->projectiles[UnitProjectileType::Arrow] = "Prefabs/Projectiles/Arrow";
    }

    void Count() {
        Bus().Register<OnUnitHit>(&hits_, 100);
        Bus().Register<OnProjectileHit>(&projectileHits_, 100);
        Bus().Register<OnWaveFinished>(&waveEnds_, 100);
        Bus().Register<OnUnitDeath>(&deaths_, 100);
        Bus().Register<OnAllyUnitsReachedFormation>(&formations_, 100);
    }

    Counter<OnUnitHit> hits_;
    Counter<OnProjectileHit> projectileHits_;
    Counter<OnWaveFinished> waveEnds_;
    Counter<OnUnitDeath> deaths_;
    Counter<OnAllyUnitsReachedFormation> formations_;
};

// Units pick their nearest opponents, walk, strike and shoot; the won wave marches the army
// with the camera to the next chunk, where the next wave starts and is won as well.
TEST_F(ArmyBattleTest, WavesAreWonAndTheArmyMarchesToTheNextChunk) {
    MakeStage({{kEnemy, kGrunt}, {kEnemy}});
    army_.army = {kAlly, kArcher, kPriest};
    StartBattle();
    // Registered before EnterBattle, so the formation record raised at its end is counted. The
    // march to the next chunk then brings the second one.
    Count();
    EnterBattle();
    auto* combat = host_->CombatSystem;
    ASSERT_EQ(combat->allyUnits.size(), 3u);
    ASSERT_EQ(combat->enemyUnits.size(), 2u);

    // Within a second everyone has a target and walks or fights.
    Frames(30);
    int walking = 0;
    for (const auto& ref : host_->UnitStateSystem->CurrentUnits()) {
        const UnitState s = host_->UnitStateSystem->StateTypeOf(*ref.Get());
        walking += s == UnitState::Move || s == UnitState::Attack || s == UnitState::RangedAttack;
    }
    // Five units were fielded. The check asks for just three of them, which leaves room for units
    // that are in some other state at this moment.
    EXPECT_GE(walking, 3);

    const float cameraStart = camera_->GetTransform().GetPosition().x;
    // The limit is a number of frames that keeps a stuck battle from running forever; the wait
    // ends as soon as the wave does.
    ASSERT_TRUE(RunUntil([&] { return waveEnds_.count >= 1; }, 60 * 60));
    EXPECT_TRUE(waveEnds_.seen[0].isWin);
    EXPECT_GT(hits_.count, 0) << "melee strikes";
    EXPECT_GT(projectileHits_.count, 0) << "arrows that flew and landed";
    EXPECT_EQ(flow_->CountOf(BattleAction::Win), 1);
    EXPECT_EQ(flow_->wave, flow_->stage->waves[1]);
    // The second wave has a single enemy, so a count of 1 shows both that the first wave's enemies
    // are gone and that the new one is already there.
    EXPECT_EQ(combat->enemyUnits.size(), 1u) << "the next wave's enemy is made inside the wave's end";

    ASSERT_TRUE(RunUntil([&] { return formations_.count >= 2; }, 60 * 5));
    // EnterBattle raises its formation record with true; the one that ends a march must carry
    // false.
    EXPECT_FALSE(formations_.seen.back().initialWave);
    // The tolerance is half a chunk, so a move of 15 to 45 passes. That proves the march without
    // fixing where exactly the camera stops.
    EXPECT_NEAR(camera_->GetTransform().GetPosition().x - cameraStart, kChunkLength, 15.f)
        << "the camera travelled to the next chunk";

    ASSERT_TRUE(RunUntil([&] { return waveEnds_.count >= 2; }, 60 * 60));
    EXPECT_TRUE(waveEnds_.seen[1].isWin);
    EXPECT_EQ(flow_->wave, nullptr) << "the stage's last wave was won";
    EXPECT_EQ(flow_->CountOf(BattleAction::Win), 1) << "a won stage sends no action";
    FinishBattle();
}

// A lost wave goes back to the first wave exactly once: the restarted wave's start finds the
// army still away and is not judged lost again.
TEST_F(ArmyBattleTest, ALostWaveRestartsTheFirstWaveOnce) {
    // Makes the loss certain: one blow of 500 is more than the ally's 200 health, while 12 damage
    // a strike would need 417 strikes to bring down 5000. The rows are changed before the battle
    // fields its units.
    services_->units[kEnemy]->damage = 500.f;
    services_->units[kEnemy]->health = 5000.f;
    MakeStage({{kEnemy}, {kEnemy}});
    army_.army = {kAlly};
    StartBattle();
    Count();
    EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return waveEnds_.count >= 1; }, 60 * 60));
    EXPECT_FALSE(waveEnds_.seen[0].isWin);
    EXPECT_EQ(waveEnds_.count, 1);
    EXPECT_EQ(flow_->CountOf(BattleAction::Lose), 1);
    EXPECT_EQ(stage_.wavesStarted, 2) << "the first wave and its one restart";
    EXPECT_EQ(army_.fieldings, 2);
    EXPECT_EQ(host_->CombatSystem->allyUnits.size(), 1u) << "the army is back";
    EXPECT_EQ(host_->CombatSystem->enemyUnits.size(), 1u) << "only the restarted wave's enemy";
    EXPECT_EQ(flow_->wave, flow_->stage->waves[0]);
    // Leaves time for a second loss that is raised in a later frame and not inside the first one.
    Frames(5);
    EXPECT_EQ(waveEnds_.count, 1);
    FinishBattle();
}

// Enemies frozen and stunned when the wave is lost come back from their pools in the restarted
// wave free to walk and strike: no lock, no speed multiplier and no status is left on them.
TEST_F(ArmyBattleTest, ALostWavesFrozenAndStunnedEnemiesComeBackFreeToWalkAndStrike) {
    MakeStage({{kEnemy, kEnemy}, {kEnemy}});
    army_.army = {kAlly};
    StartBattle();
    Count();
    EnterBattle();
    Frames(10);
    // These pointers are kept to be compared with the enemies of the restarted wave, which shows
    // whether the same objects came back.
    std::vector<UnitController*> before;
    for (const auto& ref : host_->CombatSystem->enemyUnits) before.push_back(ref->Unit());
    ASSERT_EQ(before.size(), 2u);
    for (UnitController* enemy : before) {
        auto one = std::make_shared<const DamageableList>(DamageableList{DamageableRef(enemy->GetUnitRef())});
        Bus().Raise(OnFreezeEnemy(DamageableRef(enemy->GetUnitRef()), enemy->statsState, 40));
        Bus().Raise(OnStunEnemies(one, enemy->statsState));
        // One lock from the freeze and one from the stun. Without this check the empty lists after
        // the restart could just mean that neither status ever took hold.
        ASSERT_EQ(enemy->UnitVisualController->animatorLocks.size(), 2u);
    }
    // Kills the only ally. The loss, the restart and the new enemies all happen inside this call,
    // which is why the checks follow without a frame in between.
    host_->CombatSystem->allyUnits.front()->TakeDamage(1e6f, false, false, {}, Code::Data::GameplayData::StatusType::None);
    ASSERT_EQ(waveEnds_.count, 1);
    ASSERT_FALSE(waveEnds_.seen[0].isWin);
    EXPECT_TRUE(host_->StatusSystem->statusList.empty());
    std::vector<UnitController*> after;
    for (const auto& ref : host_->CombatSystem->enemyUnits) after.push_back(ref->Unit());
    ASSERT_EQ(after.size(), 2u);
    int reused = 0;
    for (UnitController* enemy : after) {
        // Adds 1 when the enemy was also in the lost wave. One shared object is enough for the
        // test, so it does not depend on the order in which a pool hands its objects out.
        reused += std::count(before.begin(), before.end(), enemy) > 0;
        EXPECT_TRUE(enemy->UnitVisualController->animatorLocks.empty());
        EXPECT_TRUE(enemy->statsState->movementStatusMultipliers.empty());
        // The status list is empty, but the system must still hold the enemy itself, or the wave's
        // return would have left the unit unknown to it.
        EXPECT_TRUE(host_->StatusSystem->Holds(*enemy));
    }
    EXPECT_GT(reused, 0) << "the restarted wave takes its enemies from the pool";
    const engine::Vector3 start = after[0]->GetTransform().GetPosition();
    const int hitsBefore = hits_.count;
    ASSERT_TRUE(RunUntil(
        [&] {
            // A hit's giver may be gone by now, so the Ref is tested before it is used. The search
            // covers all hits since Count(); the comparison with hitsBefore shows that a new one
            // was struck.
            for (const auto& hit : hits_.seen)
                if (hit.damageGiver.Get() && hit.damageGiver->IsEnemy()) return true;
            return false;
        },
        60 * 20));
    EXPECT_GT(hits_.count, hitsBefore);
    EXPECT_NE(after[0]->GetTransform().GetPosition().x, start.x) << "it walked";
    FinishBattle();
}

// A bomber walks up, explodes once on everyone near it and dies once, with no death animation.
TEST_F(ArmyBattleTest, ABomberExplodesOnceAndDiesOnce) {
    MakeStage({{kBomber}});
    army_.army = {kAlly, kAlly};
    StartBattle();
    Count();
    EnterBattle();
    // Taken before the blast, because the enemy list may no longer contain the bomber afterwards.
    // It is later compared and not dereferenced.
    UnitController* bomber = host_->CombatSystem->enemyUnits.front()->Unit();
    ASSERT_TRUE(RunUntil([&] { return deaths_.count >= 1; }, 60 * 30));
    const int hitsAtBlast = hits_.count;
    // Gives a second explosion or a second death time to show up before the records are counted.
    Frames(60);
    int bomberDeaths = 0;
    for (const auto& d : deaths_.seen) bomberDeaths += d.unit.Get() && d.unit->Unit() == bomber;
    EXPECT_EQ(bomberDeaths, 1);
    // The first death must be the instant kind. The bomber's 30 health would need three strikes of
    // 12, and each ally's 200 health outlasts a blast of 15, so an ordinary kill is not expected
    // first.
    EXPECT_TRUE(deaths_.seen.front().instantKilling);
    EXPECT_GE(hitsAtBlast, 1);
    FinishBattle();
}

// The main screen's load reaches the battle systems at their priorities: the unit states (which
// do nothing with it) and the scene's transition first, the spawner last.
TEST_F(ArmyBattleTest, TheMainScreensLoadReachesTheBattleSystemsBeforeTheSpawner) {
    MakeStage({{kEnemy}});
    army_.army = {kAlly};
    StartBattle();
    EnterBattle();
    // Made after EnterBattle, so the deliveries of the battle's start are not in its entries.
    Code::Tests::DeliveryWatch watch(Bus());
    watch.Name(host_->UnitStateSystem, "UnitStateSystem");
    watch.Name(host_->SceneTransitionSystem, "SceneTransitionSystem");
    watch.Name(host_->SpawnSystem, "SpawnSystem");
    watch.NameType<OnGameplayStateLoaded>();
    Bus().Raise(OnGameplayStateLoaded(Code::StateManagement::GameStateType::MainGameplay));
    std::vector<Delivery> seen;
    for (const auto& d : watch.Entries())
        if (d.receiver != "?") seen.push_back(d);
    EXPECT_EQ(seen, (std::vector<Delivery>{Got<OnGameplayStateLoaded>("UnitStateSystem"),
                                           Got<OnGameplayStateLoaded>("SceneTransitionSystem"),
                                           Got<OnGameplayStateLoaded>("SpawnSystem")}));
    FinishBattle();
}

// The records raised at a wave's end and the receivers that get them, in their order.
struct OrderCase {
    const char* name;
    bool win;
    std::vector<Delivery> expected;
};

// The row as its test name reads in the runner's list.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class WaveEndOrderTest : public ArmyBattleTest, public ::testing::WithParamInterface<OrderCase> {};

// Ends a wave with a single deadly hit and compares the deliveries one by one. No frame runs
// between the hit and the comparison, so the list holds just what happens inside the TakeDamage
// call.
TEST_P(WaveEndOrderTest, ReceiversGetTheWaveEndInOrder) {
    const OrderCase& c = GetParam();
    // Two waves, so that a win leads on to another wave instead of ending the stage. With one
    // enemy and one ally, a single death decides the wave for either side.
    MakeStage({{kEnemy}, {kEnemy}});
    army_.army = {kAlly};
    StartBattle();
    EnterBattle();
    Code::Tests::DeliveryWatch watch(Bus());
    watch.Name(host_->enemyArmy.Get(), "EnemyArmy");
    watch.Name(host_->CollisionSystem, "CollisionSystem");
    watch.Name(host_->CombatSystem, "CombatSystem");
    watch.Name(host_->UnitStateSystem, "UnitStateSystem");
    watch.Name(host_->EnemySystem, "EnemySystem");
    watch.Name(host_->SceneTransitionSystem, "SceneTransitionSystem");
    watch.Name(&stage_, "StageManager");
    watch.Name(&army_, "Army");
    watch.NameType<OnUnitDeath>();
    watch.NameType<OnWaveFinished>();
    watch.NameType<OnWaveStarted>();
    watch.NameType<OnAllyUnitsReachedFormation>();
    auto& side = c.win ? host_->CombatSystem->enemyUnits : host_->CombatSystem->allyUnits;
    // Picked before the hit, because the death and the restart change the list that side refers
    // to.
    Code::Gameplay::Units::IDamageable* victim = side.front().Get();
    // Far above the ally's 200 and the enemy's 40 health, so the first hit kills.
    victim->TakeDamage(100000.f, false, false, {}, Code::Data::GameplayData::StatusType::None);
    std::vector<Delivery> seen;
    for (const auto& d : watch.Entries())
        if (d.receiver != "?" && d.event != "an unnamed record") seen.push_back(d);
    EXPECT_EQ(seen, c.expected);
    FinishBattle();
}

// Both outcomes begin with these four. The combat system hears of the death last, and the wave's
// end comes after that, once the other three have dealt with the dead unit.
const std::vector<Delivery> kDeathDeliveries = {
    Got<OnUnitDeath>("EnemyArmy"), Got<OnUnitDeath>("CollisionSystem"), Got<OnUnitDeath>("UnitStateSystem"),
    Got<OnUnitDeath>("CombatSystem")};

// The first list is taken by value, so each case extends its own copy and kDeathDeliveries stays
// as it is for the next one.
std::vector<Delivery> Join(std::vector<Delivery> a, const std::vector<Delivery>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, WaveEndOrderTest,
    ::testing::Values(
        OrderCase{"Lost", false,
                  Join(kDeathDeliveries,
                       {Got<OnWaveFinished>("EnemyArmy"), Got<OnWaveFinished>("CollisionSystem"),
                        Got<OnWaveFinished>("CombatSystem"), Got<OnWaveFinished>("SceneTransitionSystem"),
                        Got<OnWaveFinished>("UnitStateSystem"), Got<OnWaveFinished>("StageManager"),
                        Got<OnWaveStarted>("SceneTransitionSystem"), Got<OnWaveStarted>("EnemySystem"),
                        Got<OnWaveStarted>("CombatSystem"), Got<OnWaveFinished>("Army"),
                        Got<OnAllyUnitsReachedFormation>("UnitStateSystem"),
                        Got<OnAllyUnitsReachedFormation>("SceneTransitionSystem")})},
        OrderCase{"Won", true,
                  Join(kDeathDeliveries,
                       {Got<OnWaveFinished>("EnemyArmy"), Got<OnWaveFinished>("CollisionSystem"),
                        Got<OnWaveFinished>("CombatSystem"), Got<OnWaveFinished>("SceneTransitionSystem"),
                        Got<OnWaveFinished>("UnitStateSystem"), Got<OnWaveFinished>("StageManager"),
                        Got<OnWaveStarted>("SceneTransitionSystem"), Got<OnWaveStarted>("EnemySystem"),
                        Got<OnWaveStarted>("CombatSystem"), Got<OnWaveFinished>("Army")})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace battletest
