// The hit rules of the combat system pinned on real units, colliders and side lists: what each
// kind of hit takes from whom, heals, and pushes, with the exact numbers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "src/battle/units/UnitInitData.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/core/events/StatusEvents.h"
#include "src/data/enums/SkillStat.h"
#include "tests/src/battle/BattleFixture.h"

namespace {

using Code::Data::GameplayData::SkillStat;
using Code::Data::GameplayData::UnitCategory;
using Code::Data::GameplayData::UnitType;
using Code::Gameplay::Units::UnitController;

// Notes the pushes the hits ask for.
class PushWitness : public Code::Core::IBaseEventReceiver {
public:
    void OnEvent(Code::Core::IEvent& e) override {
        if (auto* push = e.As<Code::Events::OnPushEnemies>()) pushes.push_back(*push);
    }
    std::vector<Code::Events::OnPushEnemies> pushes;
};

// The giver, its target and up to three bystanders of the target's side, each at its place.
struct Field {
    UnitController* giver = nullptr;
    UnitController* target = nullptr;
    std::vector<UnitController*> others;
};

struct HitCase {
    std::string name;
    bool bossGives = false;
    bool bossTakes = false;
    std::vector<engine::Vector2> others;
    // Changes to the units' numbers before the hit.
    std::function<void(Field&)> prepare;
    // Raises the hit.
    std::function<void(Field&, Code::Core::EventBus&)> hit;
    float giverHealth;
    float targetHealth;
    std::vector<float> othersHealth;
    // The pushes asked for: unit (0 target, 1.. others), direction x and y, power.
    struct Push {
        int unit;
        float x, y, power;
    };
    std::vector<Push> pushes;
};

std::ostream& operator<<(std::ostream& out, const HitCase& c) { return out << c.name; }

Code::Events::OnUnitHit Hit(Field& f, float damage, float aoE = 0.f, bool crit = false, int32_t pierce = 0) {
    return Code::Events::OnUnitHit(f.giver->GetUnitRef(), f.target->GetUnitRef(), damage, aoE, 1.f, f.giver->IsEnemy(),
                                   crit, pierce, {0.f, 0.f});
}

class CombatRulesTest : public battletest::BattleTest, public ::testing::WithParamInterface<HitCase> {
protected:
    static constexpr int32_t kBoss = 1700;
    void AddRows() override {
        BattleTest::AddRows();
        services_->units[kAlly]->health = 200.f;
        services_->units[kBoss] = battletest::Row(kBoss, UnitType::EnemyBoss, UnitCategory::Melee, 900.f, "Enemy_Boss");
    }
    void SetUp() override {
        BattleTest::SetUp();
        using namespace Code::Systems;
        host_->factory.CombatSystem = [] { return std::make_unique<Code::Systems::CombatSystem>(); };
        host_->factory.CollisionSystem = [] { return std::make_unique<Code::Systems::CollisionSystem>(); };
        StartBattle();
        Bus().Register<Code::Events::OnPushEnemies>(&pushes_, 0);
    }
    UnitController* Ally() {
        Bus().Raise(Code::Events::OnSpawnNewUnit(kAlly));
        return host_->SpawnSystem->unitsInTheScene.back().Get();
    }
    UnitController* Enemy(int32_t id) {
        auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
        init->data = services_->GetUnitData(id);
        init->isEnemy = true;
        Bus().Raise(Code::Events::OnEnemyCreate(id, init));
        return host_->SpawnSystem->unitsInTheScene.back().Get();
    }
    static void Place(UnitController* unit, engine::Vector2 at) {
        unit->GetTransform().SetPosition({at.x, at.y, at.y});
    }
    static float HealthOf(UnitController* unit) { return unit->statsState->Health(); }

    PushWitness pushes_;
};

// The giver stands at the origin and its target 3 to the right; the others stand where the case
// puts them. An ally gives, an enemy takes, unless the case has the boss give.
TEST_P(CombatRulesTest, AHitTakesGivesAndPushesExactly) {
    const HitCase& c = GetParam();
    Field f;
    if (c.bossGives) {
        f.giver = Enemy(kBoss);
        f.target = Ally();
        for (size_t i = 0; i < c.others.size(); ++i) f.others.push_back(Ally());
    } else {
        f.giver = Ally();
        f.target = Enemy(c.bossTakes ? kBoss : kEnemy);
        for (size_t i = 0; i < c.others.size(); ++i) f.others.push_back(Enemy(kEnemy));
    }
    ASSERT_TRUE(f.giver && f.target);
    Place(f.giver, {0.f, 0.f});
    Place(f.target, {3.f, 0.f});
    for (size_t i = 0; i < c.others.size(); ++i) Place(f.others[i], c.others[i]);
    // The physics world takes the new places with the next frame.
    Frames(1);
    for (UnitController* u : {f.giver, f.target}) u->statsState->characterStats[SkillStat::BlockChance] = 0.f;
    if (c.prepare) c.prepare(f);
    c.hit(f, Bus());

    EXPECT_FLOAT_EQ(HealthOf(f.giver), c.giverHealth);
    EXPECT_FLOAT_EQ(HealthOf(f.target), c.targetHealth);
    ASSERT_EQ(f.others.size(), c.othersHealth.size());
    for (size_t i = 0; i < f.others.size(); ++i) EXPECT_FLOAT_EQ(HealthOf(f.others[i]), c.othersHealth[i]) << "other " << i;
    ASSERT_EQ(pushes_.pushes.size(), c.pushes.size());
    for (size_t i = 0; i < c.pushes.size(); ++i) {
        const auto& got = pushes_.pushes[i];
        UnitController* expected = c.pushes[i].unit == 0 ? f.target : f.others[c.pushes[i].unit - 1];
        EXPECT_EQ(got.pushedUnit.Get(), expected) << "push " << i;
        EXPECT_NEAR(got.pushDirection.x, c.pushes[i].x, 1e-4f) << "push " << i;
        EXPECT_NEAR(got.pushDirection.y, c.pushes[i].y, 1e-4f) << "push " << i;
        EXPECT_FLOAT_EQ(got.pushPower, c.pushes[i].power) << "push " << i;
    }
}

using F = Field;
using Bus = Code::Core::EventBus;
void Stat(UnitController* u, SkillStat stat, float value) { u->statsState->characterStats[stat] = value; }

INSTANTIATE_TEST_SUITE_P(
    HitKinds, CombatRulesTest,
    ::testing::Values(
        HitCase{"Melee", false, false, {}, nullptr, [](F& f, Bus& b) { b.Raise(Hit(f, 10.f)); }, 200.f, 90.f, {}, {}},
        HitCase{"Critical", false, false, {}, nullptr, [](F& f, Bus& b) { b.Raise(Hit(f, 10.f, 0.f, true)); }, 200.f,
                85.f, {}, {}},
        HitCase{"Block", false, false, {}, [](F& f) { Stat(f.target, SkillStat::BlockChance, 1.f); },
                [](F& f, Bus& b) { b.Raise(Hit(f, 10.f)); }, 200.f, 100.f, {}, {}},
        HitCase{"ReflectionTakesTheTargetsMaximumShare", false, false, {},
                [](F& f) { Stat(f.target, SkillStat::DamageReduction, 0.2f); },
                [](F& f, Bus& b) { b.Raise(Hit(f, 10.f)); }, 180.f, 92.f, {}, {}},
        HitCase{"LifeStealHealsAShareOfTheGiversMaximum", false, false, {},
                [](F& f) {
                    Stat(f.giver, SkillStat::Lifesteal, 0.1f);
                    f.giver->statsState->TakeSelfDamage(50.f);
                },
                [](F& f, Bus& b) { b.Raise(Hit(f, 10.f)); }, 170.f, 90.f, {}, {}},
        HitCase{"Execution", false, false, {}, [](F& f) { Stat(f.giver, SkillStat::ExecutionChance, 1.f); },
                [](F& f, Bus& b) { b.Raise(Hit(f, 10.f)); }, 200.f, 0.f, {}, {}},
        HitCase{"ABossIsNeverExecuted", false, true, {}, [](F& f) { Stat(f.giver, SkillStat::ExecutionChance, 1.f); },
                [](F& f, Bus& b) { b.Raise(Hit(f, 10.f)); }, 200.f, 890.f, {}, {}},
        // Around the giver, not the target: the unit behind the giver is struck, the far one not.
        HitCase{"AreaAroundTheGiver", false, false, {{5.5f, 0.f}, {-4.f, 0.f}, {20.f, 0.f}},
                [](F& f) { f.giver->statsState->SetAoeMultiplier(0.5f); },
                [](F& f, Bus& b) { b.Raise(Hit(f, 10.f, 5.f)); }, 200.f, 90.f, {95.f, 95.f, 100.f}, {}},
        HitCase{"AreaLifeStealCountsTheUnitsFound", false, false, {{5.5f, 0.f}, {-4.f, 0.f}},
                [](F& f) {
                    Stat(f.giver, SkillStat::Lifesteal, 0.1f);
                    f.giver->statsState->SetAoeMultiplier(0.5f);
                    f.giver->statsState->TakeSelfDamage(100.f);
                },
                [](F& f, Bus& b) { b.Raise(Hit(f, 10.f, 5.f)); }, 160.f, 90.f, {95.f, 95.f}, {}},
        // The box behind the target takes the unit right behind it, not the one further on.
        HitCase{"Pierce", false, false, {{5.1f, 0.f}, {8.f, 0.f}}, nullptr,
                [](F& f, Bus& b) { b.Raise(Hit(f, 10.f, 0.f, false, 1)); }, 200.f, 90.f, {90.f, 100.f}, {}},
        // The first reflection kills the giver: the next unit struck reflects nothing more, and
        // the area's life steal heals no dead giver back.
        HitCase{"AGiverKilledByAReflectionIsNeitherStruckAgainNorHealed", false, false, {{5.5f, 0.f}, {-4.f, 0.f}},
                [](F& f) {
                    for (UnitController* other : f.others) Stat(other, SkillStat::DamageReduction, 0.2f);
                    Stat(f.giver, SkillStat::Lifesteal, 0.1f);
                    f.giver->statsState->SetAoeMultiplier(0.5f);
                    f.giver->statsState->TakeSelfDamage(185.f);
                },
                [](F& f, Bus& b) {
                    b.Raise(Hit(f, 10.f, 5.f));
                    EXPECT_TRUE(f.giver->IsDead());
                },
                0.f, 90.f, {96.f, 96.f}, {}},
        HitCase{"PushGoesAlongPlusX", false, false, {}, [](F& f) {
                    Stat(f.giver, SkillStat::Push, 1.f);
                    Stat(f.giver, SkillStat::PushPower, 3.f);
                },
                [](F& f, Bus& b) { b.Raise(Hit(f, 10.f)); }, 200.f, 90.f, {}, {{0, 1.f, 0.f, 3.f}}},
        // A boss's area hit pushes every struck unit away from it with power 4.
        HitCase{"BossPush", true, false, {{-3.f, 3.f}}, [](F& f) { f.giver->statsState->SetAoeMultiplier(1.f); },
                [](F& f, Bus& b) { b.Raise(Hit(f, 10.f, 5.f)); }, 900.f, 190.f, {190.f},
                {{0, 1.f, 0.f, 4.f}, {1, -0.70710677f, 0.70710677f, 4.f}}},
        HitCase{"ProjectileAreaAroundTheTarget", false, false, {{5.5f, 0.f}, {-4.f, 0.f}},
                [](F& f) { f.giver->statsState->SetAoeMultiplier(0.5f); },
                [](F& f, Bus& b) {
                    b.Raise(Code::Events::OnProjectileHit(
                        f.giver->statsState, f.giver->GetUnitRef(), f.target->GetUnitRef(), 10.f, 3.f, false,
                        std::make_shared<std::vector<Code::Data::GameplayData::StatusType>>(), false,
                        {3.f, 0.f, 0.f}, Code::Data::GameplayData::UnitProjectileType::None, 0.f, 0.f));
                },
                200.f, 90.f, {95.f, 100.f}, {}}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

}  // namespace
