/*
 * Checks what the battle host answers when asked about targets, areas and unit lists, and how it
 * behaves when no battle is running. The fixture puts the real combat and collision systems back
 * among the inert ones, spawns units through the bus and moves them to fixed coordinates, so each
 * expected answer can be worked out by hand. With no battle, most questions tried here throw
 * std::logic_error, while the ally list is empty and heals and unlock news are ignored. The last
 * test uses no fixture, because it needs a process with no game in it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "src/battle/units/UnitInitData.h"
#include "src/battle/BattleBus.h"
#include "src/battle/effects/SpawnSystem.h"
#include "tests/src/battle/BattleFixture.h"

namespace {

using Code::Gameplay::Units::IDamageable;
using Code::Gameplay::Units::UnitController;

// A battle whose side lists and area tables are the real ones, with units placed by the test
// and left standing where they are put.
class BattleHostQueryTest : public battletest::BattleTest {
protected:
    // The base SetUp assigns the whole factory, so these two entries have to be set after it and
    // before StartBattle.
    void SetUp() override {
        BattleTest::SetUp();
        host_->factory.CombatSystem = [] { return std::make_unique<Code::Systems::CombatSystem>(); };
        host_->factory.CollisionSystem = [] { return std::make_unique<Code::Systems::CollisionSystem>(); };
    }

    // Needs a running battle, since the spawner exists only during one. Both sides go through the
    // bus, as in play, rather than being built directly.
    UnitController* Place(bool enemy, float x, float y) {
        if (enemy) {
            auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
            init->data = services_->GetUnitData(kEnemy);
            init->isEnemy = true;
            Bus().Raise(Code::Events::OnEnemyCreate(kEnemy, init));
        } else {
            Bus().Raise(Code::Events::OnSpawnNewUnit(kAlly));
        }
        // Both sides' units go into the same list, and the raise has finished spawning by the time
        // it returns, so the last entry is the unit just asked for.
        UnitController* unit = host_->SpawnSystem->unitsInTheScene.back().Get();
        // Overrides wherever the spawner put the unit, so distances depend only on the test's
        // numbers.
        unit->GetTransform().SetPosition({x, y, 0.f});
        return unit;
    }
    // Converts to the type the host answers with, so that pointers can be compared and listed
    // together.
    static IDamageable* D(UnitController* unit) { return unit; }
    // Keeps order and length, so a whole answer can be compared with an expected list in one
    // check.
    static std::vector<IDamageable*> Raw(const std::vector<engine::Ref<IDamageable>>& list) {
        std::vector<IDamageable*> out;
        for (const auto& ref : list) out.push_back(ref.Get());
        return out;
    }
};

// The same questions asked from either side: each names the asker's opponents only.
TEST_F(BattleHostQueryTest, TargetQuestionsSearchTheSideOpposingTheAsker) {
    StartBattle();
    UnitController* ally = Place(false, 0.f, 0.f);
    UnitController* allyFar = Place(false, -30.f, 0.f);
    UnitController* enemyNear = Place(true, 4.f, 0.f);
    UnitController* enemyMid = Place(true, 10.f, 0.f);
    UnitController* enemyFar = Place(true, 25.f, 0.f);

    // Distances decide nearestFirst. From the ally at 0 the enemies are 4, 10 and 25 away; from
    // the enemy at 10 the allies are 10 and 40 away.
    struct Row {
        const char* name;
        UnitController* asker;
        std::vector<IDamageable*> nearestFirst;
    };
    const std::vector<Row> rows = {
        {"ally asks", ally, {D(enemyNear), D(enemyMid), D(enemyFar)}},
        {"enemy asks", enemyMid, {D(ally), D(allyFar)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UnitController& asker = *row.asker;
        // A range of 0 means no limit: the ally still finds the enemy 4 away.
        EXPECT_EQ(host_->GetSingleTarget(asker, 0.f).Get(), row.nearestFirst.front());
        EXPECT_EQ(host_->GetFurthestTarget(asker).Get(), row.nearestFirst.back());
        EXPECT_EQ(Raw(host_->GetMultipleTargets(asker, 2)),
                  std::vector<IDamageable*>(row.nearestFirst.begin(), row.nearestFirst.begin() + 2));
        // A count of 0 asks for all opponents, and despite the name the answer comes nearest
        // first, so a count of 1 gives the nearest.
        EXPECT_EQ(Raw(host_->GetRandomTargets(asker, 0)), row.nearestFirst);
        EXPECT_EQ(Raw(host_->GetRandomTargets(asker, 1)), std::vector<IDamageable*>{row.nearestFirst.front()});
        // This one may pick any opponent, so only membership is checked.
        IDamageable* random = host_->GetRandomTarget(asker, 0.f).Get();
        EXPECT_NE(std::find(row.nearestFirst.begin(), row.nearestFirst.end(), random), row.nearestFirst.end());
        // The order is left open here: equal sizes plus each distinct opponent being found prove
        // the same set.
        const auto all = Raw(host_->GetAllTargets(asker));
        EXPECT_EQ(all.size(), row.nearestFirst.size());
        for (IDamageable* opponent : row.nearestFirst)
            EXPECT_NE(std::find(all.begin(), all.end(), opponent), all.end());
    }
    // Within a range only the opponents close enough count.
    EXPECT_EQ(host_->GetSingleTarget(*enemyFar, 5.f).Get(), nullptr);
    // The ally is exactly 4 away, so the limit itself counts as inside. The other ally is 34 away,
    // which leaves one possible pick.
    EXPECT_EQ(host_->GetRandomTarget(*enemyNear, 4.f).Get(), D(ally));

    // Without an asker the player's opponents are meant.
    EXPECT_EQ(Raw(host_->GetAllTargets()), (std::vector<IDamageable*>{D(enemyNear), D(enemyMid), D(enemyFar)}));
    // The enemies stand at 4, 10 and 25, so the mean is 39 / 3 = 13. Asked by an enemy, the allies
    // at 0 and -30 give -15.
    const engine::Vector3 enemiesMean = host_->GetAverageEnemyPosition();
    EXPECT_FLOAT_EQ(enemiesMean.x, 13.f);
    EXPECT_FLOAT_EQ(enemiesMean.z, 0.f);
    EXPECT_FLOAT_EQ(host_->GetAverageEnemyPosition(*enemyNear).x, -15.f);

    const auto everyone = host_->GetAllUnits();
    // Fatal, because the entries are indexed next.
    ASSERT_EQ(everyone.size(), 5u);
    EXPECT_EQ(everyone[0].Get(), ally);
    EXPECT_EQ(everyone[1].Get(), allyFar);
    EXPECT_EQ(everyone[2].Get(), enemyNear);
    EXPECT_EQ(host_->GetAllyUnits().size(), 2u);
}

TEST_F(BattleHostQueryTest, AreaQuestionsNameTheOpposingBodiesInside) {
    StartBattle();
    UnitController* ally = Place(false, 0.f, 0.f);
    UnitController* enemyInside = Place(true, 3.f, 0.f);
    Place(true, 40.f, 0.f);
    // A frame passes between placing and asking, so that the area tables hold the units where they
    // now stand.
    Frames(1);
    // The flag is the asker's side, so false names enemies. The centre's z of 99 plays no part:
    // the enemy is 3 away in the plane, within 4, and the other is 40 away.
    EXPECT_EQ(Raw(host_->GetEnemiesInCircle(false, 4.f, {0.f, 0.f, 99.f})), std::vector<IDamageable*>{D(enemyInside)});
    // The enemy standing on the centre is not named, only the ally 3 away.
    EXPECT_EQ(Raw(host_->GetEnemiesInCircle(true, 4.f, {3.f, 0.f, 0.f})), std::vector<IDamageable*>{D(ally)});
    // Taken as centred on x 5 and 10 long along x, the rectangle spans 0 to 10, which holds the
    // enemy at 3 but not the one at 40.
    EXPECT_EQ(Raw(host_->GetEnemiesInRectangle(false, {5.f, 0.f}, {1.f, 0.f}, 10.f, 2.f)),
              std::vector<IDamageable*>{D(enemyInside)});
    EXPECT_TRUE(host_->GetEnemiesInRectangle(false, {5.f, 20.f}, {1.f, 0.f}, 10.f, 2.f).empty());
}

TEST_F(BattleHostQueryTest, QuestionsWithNoBattleRunningFailNamingTheQuestion) {
    EXPECT_TRUE(host_->GetAllyUnits().empty());
    // EXPECT_THROW checks only the type, so the message is compared in a catch, and ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        host_->GetAllTargets();
        ADD_FAILURE() << "no failure";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "MainGameplaySystem: GetAllTargets asked with no battle running");
    }
    EXPECT_THROW(host_->HasUnitsToRevive(), std::logic_error);
    EXPECT_THROW(host_->GetEnemiesInCircle(false, 1.f, {}), std::logic_error);
    // Repeats the check after a battle has come and gone, which must leave the host refusing
    // questions just as before the first one.
    StartBattle();
    FinishBattle();
    EXPECT_THROW(host_->GetCombatPower(), std::logic_error);
}

// The unlock window names a newly taken slot between battles too, and a heal may arrive after
// its battle ended: through either view of the host both pass quietly with no battle running.
TEST_F(BattleHostQueryTest, AHealOrAnUnlockNewsWithNoBattleRunningDoesNothing) {
    // Calls through a const reference can only reach const members, so the second round covers
    // that path.
    const Code::Systems::MainGameplaySystem& view = *host_;
    StartBattle();
    FinishBattle();
    // Made by hand because no spawner exists without a battle; for the same reason the test
    // destroys it itself.
    engine::SceneObject* object = engine::CreateObject("Healer");
    UnitController* healer = object->AddComponent<UnitController>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "through the host" : "through a read-only view");
        if (round == 0) {
            EXPECT_NO_THROW(host_->OnItemUnlocked("Sword"));
            EXPECT_NO_THROW(host_->HealNeededAllyUnit(10, *healer));
        } else {
            EXPECT_NO_THROW(view.OnItemUnlocked("Sword"));
            EXPECT_NO_THROW(view.HealNeededAllyUnit(10, *healer));
        }
    }
    engine::Destroy(object);
}

}  // namespace

namespace {

// While the game is torn down at quit the entry component goes before the battle's objects,
// which still report their ends (an ability's done, a haste's end) as they are destroyed.
TEST(BattleBusWithoutAGame, ARaiseReachesNoOneWhileAskingForTheBusStillFails) {
    // A game left over from another test would make the checks below meaningless, so the test
    // stops here if there is a bus.
    ASSERT_EQ(Code::Systems::BattleBus::Find(), nullptr);
    EXPECT_NO_THROW(Code::Systems::BattleBus::Raise(Code::Events::OnBattlePaused()));
    EXPECT_THROW(Code::Systems::BattleBus::Get(), std::logic_error);
}

}  // namespace
