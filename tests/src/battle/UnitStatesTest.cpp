/*
 * Checks the unit state system and its state objects in two ways: through a running battle, where
 * events are raised on the bus and frames advance, and directly, where a test enters a state
 * itself and calls its update once. UnitStatesTest installs fixed battle-flow values, registers
 * the real state, combat and collision systems beside a fake ability system, and starts the
 * battle, so test bodies begin with a live one. The parameterised suites derive from it and take
 * inputs and expected numbers from their tables. The flow services are global, so they are set
 * before the base set-up and cleared after the base tear-down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Transform.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/states/AttackState.h"
#include "src/battle/states/HealState.h"
#include "src/battle/states/MoveState.h"
#include "src/battle/states/RangedAttackState.h"
#include "src/battle/states/UnitAttackData.h"
#include "src/battle/systems/CollisionSystem.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/systems/IPassiveAbilitySystem.h"
#include "src/battle/systems/UnitStateSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/data/enums/VFXType.h"
#include "src/data/stats/UnitStatsState.h"
#include "tests/src/battle/EffectsFixture.h"

namespace {

using Code::Data::GameplayData::UnitCategory;
using Code::Data::GameplayData::UnitType;
using Code::Gameplay::Units::AttackUpdateData;
using Code::Gameplay::Units::IUnitState;
using Code::Gameplay::Units::UnitController;
using Code::Gameplay::Units::UnitState;
using Code::Gameplay::Units::UnitStateDataBuilder;
using Code::Systems::UnitStateSystem;
using battletest::Collect;

// A walk of 3 per unit of move speed, and two seconds for the walk home.
class PacedFlow : public Code::Systems::IBattleFlowServices {
public:
    std::shared_ptr<Code::Data::GameplayData::StageInstance> CurrentStage() const override { return nullptr; }
    std::shared_ptr<Code::Data::GameplayData::WaveInstance> CurrentWave() const override { return nullptr; }
    int32_t GetStageTrails(const Code::Data::GameplayData::StageInstance*) const override { return 0; }
    std::shared_ptr<Code::Data::GameplayData::RewardPack> GetRewardByID(int32_t, float) override { return nullptr; }
    // WalkingStep expects this same 3 in MoveState's baseSpeed and writes it as a literal in the
    // expected distance, so the two must change together.
    int32_t BaseUnitSpeed() const override { return 3; }
    // The speeds in the WalkHome table rest on this value: a walk of 10 over 2 seconds gives 5.
    int32_t BattleTransitionDuration() const override { return 2; }
    void HandleGameAction(Code::Systems::BattleAction, std::any) override {}
    void SetBattleText(std::optional<std::string>) override {}
};

// Stands in for the passive abilities: a unit listed with attack-based abilities, whether one is
// ready, and each time they are asked to act.
class FakeAbilities : public battletest::Inert<Code::Systems::IPassiveAbilitySystem> {
public:
    // Compared by address only. While it is null no unit is listed, since a reference never has a
    // null address.
    const void* listed = nullptr;
    // One answer for whichever unit is asked about, unlike the listing above.
    bool ready = false;
    // The acting unit first, then the target's unit, in call order. The addresses serve for
    // comparison and are not dereferenced.
    std::vector<std::pair<const void*, const void*>> acted;

    bool HasAttackBasedPassiveAbilities(const UnitController& unit) const override { return &unit == listed; }
    bool IsAttackBasedPassiveAbilityReady(const UnitController&) const override { return ready; }
    void ExecuteAttackBasedPassiveAbilities(UnitController& unit,
                                            const engine::Ref<Code::Gameplay::Units::IDamageable>& target) override {
        // Resolved once, so that a target that no longer resolves is recorded as null instead of
        // being called through.
        Code::Gameplay::Units::IDamageable* aimed = target.Get();
        acted.emplace_back(&unit, aimed ? aimed->Unit() : nullptr);
    }
};

// Shared ground for the suites below: it prepares the battle, adds a ranged and a support unit,
// and can enter a state on a unit without going through the state system's own updates.
class UnitStatesTest : public battletest::EffectsTest {
protected:
    // These ids key the extra rows in AddRows and are passed to Ally to pick the unit. Ally
    // without an id gives the unit the tests treat as melee.
    static constexpr int32_t kArcher = 20;
    static constexpr int32_t kPriest = 30;

    void SetUp() override {
        Code::Systems::BattleFlow::SetServices(std::make_shared<PacedFlow>());
        EffectsTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the lines below would go on to use a host that may not be ready.
        if (HasFatalFailure()) return;
        // The factories must be in place before StartBattle at the end of this function, so that
        // the battle is built with these systems.
        host_->factory.UnitStateSystem = [] { return std::make_unique<UnitStateSystem>(); };
        host_->factory.CombatSystem = [] { return std::make_unique<Code::Systems::CombatSystem>(); };
        host_->factory.CollisionSystem = [] { return std::make_unique<Code::Systems::CollisionSystem>(); };
        host_->factory.PassiveAbilitySystem = [this] {
            // Ownership goes to the caller, and abilities_ keeps a plain pointer to the newest
            // fake. It is valid only while that system lives, and another run of the factory
            // replaces it.
            auto made = std::make_unique<FakeAbilities>();
            abilities_ = made.get();
            return made;
        };
        StartBattle();
    }
    void TearDown() override {
        // The reverse of SetUp: the battle is taken down while the flow services are still
        // installed, and only then are they removed so that they don't carry over into the next
        // test.
        EffectsTest::TearDown();
        Code::Systems::BattleFlow::SetServices(nullptr);
    }
    void AddRows() override {
        // The base rows stay, and the two below are added to them.
        EffectsTest::AddRows();
        services_->units[kArcher] = battletest::Row(kArcher, UnitType::Archer, UnitCategory::Ranged);
        services_->units[kPriest] = battletest::Row(kPriest, UnitType::Priest, UnitCategory::Support);
    }

    // Looked up on each call instead of being kept, so after a restart it reaches the system the
    // host holds then. It needs a battle whose system exists.
    UnitStateSystem& States() { return *host_->UnitStateSystem; }

    // A state of the kind, entered by the test for the unit, aimed at the target.
    template <class S>
    std::shared_ptr<S> Enter(UnitState kind, UnitController& unit, UnitController* target, float lastAttack) {
        // S has to be the class that is made for this kind, because the cast yields null for any
        // other and the result is used at once.
        auto state = std::dynamic_pointer_cast<S>(UnitStateSystem::CreateStateInstance(kind));
        auto attack = std::make_shared<Code::Gameplay::Units::UnitAttackData>(unit.GetUnitRef(), lastAttack);
        engine::Ref<Code::Gameplay::Units::IDamageable> aimed;
        // A null target leaves the reference empty, so a state can also be entered with nothing to
        // aim at.
        if (target) aimed = target->GetUnitRef();
        // Only this object is entered. No state system instance is told of it, so the test has to
        // call OnUpdateBehaviour itself to make it act.
        state->OnEnter(UnitStateDataBuilder()
                           .WithRequired(unit.GetUnitRef(), aimed, unit.statsState, nullptr)
                           .WithUnitAttack(attack)
                           .Build());
        return state;
    }
    // Last-attack times passed to Enter are built from this clock, so "half a second ago" is Now()
    // - 0.5.
    static float Now() { return static_cast<float>(engine::FrameTime::SinceStart()); }
    static float Step() { return static_cast<float>(engine::FrameTime::FixedDeltaTime()); }

    FakeAbilities* abilities_ = nullptr;
};

// ---------------------------------------------------------------- the state machine's receivers

using Receiver = void (*)(UnitStatesTest&, Code::Core::EventBus&, UnitController& ally, UnitController& other,
                          UnitController& enemy);

// The check is a plain function pointer, so the lambdas in the table can't capture anything. All
// they need comes in through the arguments.
struct ReceiverCase {
    const char* name;
    Receiver check;
};

// Names the row in test listings.
void PrintTo(const ReceiverCase& c, std::ostream* out) { *out << c.name; }

// The rows' lambdas are not members and receive a UnitStatesTest&, so they cast it down to this
// class and use its public wrappers to reach the protected members.
class UnitStateReceivers : public UnitStatesTest, public ::testing::WithParamInterface<ReceiverCase> {
public:
    UnitStateSystem& System() { return States(); }
    // A frame runs between the two battles. Units made before the call belong to the finished
    // battle, so a row should look only at the system afterwards.
    void RestartBattle() {
        FinishBattle();
        Frames(1);
        StartBattle();
    }
    FakeAbilities& Abilities() { return *abilities_; }
    // The haste effects out, by the world position they were shown at.
    static std::vector<engine::Vector3> HasteShown() {
        // Positions are copied out, so the result stays usable once the effects move or end.
        // References that no longer resolve are skipped.
        std::vector<engine::Vector3> at;
        for (const auto& ref : Code::Systems::VFXSystem::Instance->ActiveObjects())
            if (auto* effect = ref.Get(); effect && effect->vfxType == Code::Data::GameplayData::VFXType::Haste)
                at.push_back(effect->GetTransform().GetPosition());
        return at;
    }
    static bool ShownAbove(const std::vector<engine::Vector3>& shown, const UnitController& unit) {
        // UnitTransform can't be called on a const unit, hence the cast. The position is only
        // read.
        const engine::Vector3 p = const_cast<UnitController&>(unit).UnitTransform().GetPosition();
        // Matches x and the raised y within 1e-4 and leaves z out. An empty list gives false.
        return std::any_of(shown.begin(), shown.end(), [&](const engine::Vector3& s) {
            return std::abs(s.x - p.x) < 1e-4f && std::abs(s.y - (p.y + UnitStateSystem::kHasteEffectHeight)) < 1e-4f;
        });
    }
};

TEST_P(UnitStateReceivers, ReactAsTheRecordAsks) {
    // The allies differ in both x and y, so an effect above one can't be mistaken for an effect
    // above the other.
    UnitController* ally = Ally({-4.f, 0.f});
    UnitController* other = Ally({-6.f, 2.f});
    UnitController* enemy = Enemy({6.f, 0.f, 0.f});
    ASSERT_TRUE(ally && other && enemy);
    GetParam().check(*this, Bus(), *ally, *other, *enemy);
}

// Each row runs in a fresh fixture. The downcasts inside the lambdas hold because the table is
// used only for UnitStateReceivers.
const ReceiverCase kReceivers[] = {
    {"FreezeTableKeepsTheFirstEntryAndForgetsOnTheEnd",
     [](UnitStatesTest& t, Code::Core::EventBus& bus, UnitController& ally, UnitController& other, UnitController&) {
         auto& system = static_cast<UnitStateReceivers&>(t).System();
         // Raised twice on purpose: the count of 1 below shows that a second freeze of the same
         // unit adds no entry.
         bus.Raise(Code::Events::OnUnitFreezed(ally.GetUnitRef(), nullptr));
         bus.Raise(Code::Events::OnUnitFreezed(ally.GetUnitRef(), nullptr));
         EXPECT_TRUE(system.IsFrozen(ally));
         EXPECT_FALSE(system.IsFrozen(other));
         EXPECT_EQ(system.FrozenCount(), 1u);
         // The frozen table changes no state.
         EXPECT_NE(system.StateTypeOf(ally), UnitState::None);
         // The end of a freeze for a unit that isn't in the table must not release the one that
         // is.
         bus.Raise(Code::Events::OnFreezeDone(other.GetUnitRef()));
         EXPECT_TRUE(system.IsFrozen(ally));
         bus.Raise(Code::Events::OnFreezeDone(ally.GetUnitRef()));
         EXPECT_FALSE(system.IsFrozen(ally));
         EXPECT_EQ(system.FrozenCount(), 0u);
     }},
    {"HasteShowsAboveEachAllyAndSetsTheBonusUntilItsEnd",
     [](UnitStatesTest& t, Code::Core::EventBus& bus, UnitController& ally, UnitController& other, UnitController& enemy) {
         auto& self = static_cast<UnitStateReceivers&>(t);
         EXPECT_FLOAT_EQ(self.System().HasteSpeedValue(), 0.f);
         bus.Raise(Code::Events::OnHasteExecuted(0.4f));
         const auto shown = UnitStateReceivers::HasteShown();
         // Two allies are out, so two effects are due and none for the enemy.
         EXPECT_EQ(shown.size(), 2u);
         EXPECT_TRUE(UnitStateReceivers::ShownAbove(shown, ally));
         EXPECT_TRUE(UnitStateReceivers::ShownAbove(shown, other));
         EXPECT_FALSE(UnitStateReceivers::ShownAbove(shown, enemy));
         EXPECT_FLOAT_EQ(self.System().HasteSpeedValue(), 0.4f);
         bus.Raise(Code::Events::OnHasteFinished());
         EXPECT_FLOAT_EQ(self.System().HasteSpeedValue(), 0.f);
     }},
    {"HasteOfNoBonusShowsTheEffectAndLeavesTheWalk",
     [](UnitStatesTest& t, Code::Core::EventBus& bus, UnitController&, UnitController&, UnitController&) {
         auto& self = static_cast<UnitStateReceivers&>(t);
         for (float value : {0.f, -0.5f}) {
             // Counted against the number before each round, because effects from the earlier
             // round may still be out. Each round adds two, one per ally, even though the bonus
             // stays 0.
             const size_t before = UnitStateReceivers::HasteShown().size();
             bus.Raise(Code::Events::OnHasteExecuted(value));
             EXPECT_EQ(UnitStateReceivers::HasteShown().size(), before + 2) << value;
             EXPECT_FLOAT_EQ(self.System().HasteSpeedValue(), 0.f) << value;
         }
     }},
    {"HasteEndWithoutAStartLeavesNoBonus",
     [](UnitStatesTest& t, Code::Core::EventBus& bus, UnitController&, UnitController&, UnitController&) {
         bus.Raise(Code::Events::OnHasteFinished());
         EXPECT_FLOAT_EQ(static_cast<UnitStateReceivers&>(t).System().HasteSpeedValue(), 0.f);
         EXPECT_TRUE(UnitStateReceivers::HasteShown().empty());
     }},
    {"AttackTimeHasTheAbilitiesActOnTheTarget",
     [](UnitStatesTest& t, Code::Core::EventBus& bus, UnitController& ally, UnitController&, UnitController& enemy) {
         auto& abilities = static_cast<UnitStateReceivers&>(t).Abilities();
         // Only the listing is set. The fake's ready flag stays false, so the row also shows that
         // the announcement alone makes the abilities act, without asking again whether they are
         // ready.
         abilities.listed = &ally;
         bus.Raise(Code::Events::OnAttackTime(ally.GetUnitRef(), Code::Events::DamageableRef(enemy.GetUnitRef())));
         // A failed assertion leaves just this lambda, which is enough to keep the reads of
         // element 0 below from running on an empty list.
         ASSERT_EQ(abilities.acted.size(), 1u);
         EXPECT_EQ(abilities.acted[0].first, &ally);
         EXPECT_EQ(abilities.acted[0].second, static_cast<const void*>(&enemy));
     }},
    {"ANewBattleStartsWithoutHasteOrFrozenUnits",
     [](UnitStatesTest& t, Code::Core::EventBus& bus, UnitController& ally, UnitController&, UnitController&) {
         auto& self = static_cast<UnitStateReceivers&>(t);
         // Both kinds of state are set before the restart, since zeros afterwards would prove
         // nothing if they had been zero all along.
         bus.Raise(Code::Events::OnHasteExecuted(0.4f));
         bus.Raise(Code::Events::OnUnitFreezed(ally.GetUnitRef(), nullptr));
         self.RestartBattle();
         EXPECT_FLOAT_EQ(self.System().HasteSpeedValue(), 0.f);
         EXPECT_EQ(self.System().FrozenCount(), 0u);
     }},
};

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Records, UnitStateReceivers, ::testing::ValuesIn(kReceivers),
                         [](const auto& info) { return std::string(info.param.name); });

// The bonus reaches the walking allies through the frames: a hasted ally covers 1 + bonus of its
// step, an enemy its plain step.
TEST_F(UnitStatesTest, AHasteHurriesTheWalkingAlliesOnlyUntilItEnds) {
    // The two start 40 apart, so that both are still walking during the few frames measured below.
    UnitController* ally = Ally({-20.f, 0.f});
    UnitController* enemy = Enemy({20.f, 0.f, 0.f});
    ASSERT_TRUE(ally && enemy);
    // The measurement waits until the ally has entered Move. A negative result means that didn't
    // happen within 30 frames.
    ASSERT_GE(FramesUntil([&] { return States().StateTypeOf(*ally) == UnitState::Move; }, 30), 0);
    // Each call advances the whole battle by one frame, so successive calls measure different
    // frames. Only the change in x counts.
    const auto stepOf = [&](UnitController* unit) {
        const float before = unit->UnitTransform().GetLocalPosition().x;
        Frames(1);
        return std::abs(unit->UnitTransform().GetLocalPosition().x - before);
    };
    const float plainAlly = stepOf(ally);
    const float plainEnemy = stepOf(enemy);
    // With a step of 0 the comparison with 1.5 times the step would hold without any haste.
    ASSERT_GT(plainAlly, 0.f);
    Bus().Raise(Code::Events::OnHasteExecuted(0.5f));
    EXPECT_NEAR(stepOf(ally), plainAlly * 1.5f, 1e-4f);
    EXPECT_NEAR(stepOf(enemy), plainEnemy, 1e-4f);
    Bus().Raise(Code::Events::OnHasteFinished());
    EXPECT_NEAR(stepOf(ally), plainAlly, 1e-4f);
}

// ---------------------------------------------------------------- walking speeds

struct WalkCase {
    const char* name;
    float bonus;
    // The expected multiplier, not an input: a bonus of 0.5 gives 1.5, while -0.3 gives 1 and not
    // 0.7, because a bonus at or below 0 is ignored.
    float factor;
};

// Names the row in test listings.
void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class WalkingStep : public UnitStatesTest, public ::testing::WithParamInterface<WalkCase> {};

// One fixed step of move speed times the base unit speed, times 1 + the haste bonus when above 0.
TEST_P(WalkingStep, CoversMoveSpeedTimesBaseSpeedPerFixedStep) {
    UnitController* ally = Ally({0.f, 0.f});
    UnitController* enemy = Enemy({30.f, 0.f, 0.f});
    auto move = Enter<Code::Gameplay::Units::MoveState>(UnitState::Move, *ally, enemy, 0.f);
    EXPECT_FLOAT_EQ(move->baseSpeed, 3.f);
    AttackUpdateData tick;
    // The bonus is handed over in the tick, so this suite checks the state alone. How the system
    // gets it there is covered by the haste test on walking allies.
    tick.walkingSpeedBonus = GetParam().bonus;
    const engine::Vector2 before = ally->UnitTransform().GetLocalPosition().XY();
    move->OnUpdateBehaviour(tick);
    const float expected = ally->statsState->MoveSpeed() * 3.f * Step() * GetParam().factor;
    // Measured over x and y together, so a step that isn't purely horizontal still counts in full.
    EXPECT_NEAR(engine::Vector2::Distance(ally->UnitTransform().GetLocalPosition().XY(), before), expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Haste, WalkingStep,
                         ::testing::Values(WalkCase{"NoHaste", 0.f, 1.f}, WalkCase{"HalfAgain", 0.5f, 1.5f},
                                           WalkCase{"Doubled", 1.f, 2.f}, WalkCase{"NegativeGivesNone", -0.3f, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HomeCase {
    const char* name;
    bool ranged;
    float distance;
    // Expected speed: distance / 2 for melee, and 0.85 of that for ranged. A distance of 10 gives
    // 5 and 4.25.
    float speed;
};

// Names the row in test listings.
void PrintTo(const HomeCase& c, std::ostream* out) { *out << c.name; }

class WalkHome : public UnitStatesTest, public ::testing::WithParamInterface<HomeCase> {};

// The walk home spreads its distance over the transition's two seconds; ranged units at 0.85.
TEST_P(WalkHome, TakesItsSpeedFromTheDistanceAndTheTransition) {
    const HomeCase& c = GetParam();
    UnitController* unit = c.ranged ? Ally({0.f, 0.f}, kArcher) : Ally({0.f, 0.f});
    // Makes sure the unit's row really gives the kind that the case is about, since the 0.85
    // depends on it.
    ASSERT_EQ(unit->IsRanged(), c.ranged);
    const engine::Vector3 from = unit->UnitTransform().GetLocalPosition();
    // Built by hand instead of through Enter, because this state needs a patrol point and gets
    // neither attack data nor a target.
    auto state = std::dynamic_pointer_cast<Code::Gameplay::Units::IdleMoveState>(
        UnitStateSystem::CreateStateInstance(UnitState::IdleMove));
    state->OnEnter(UnitStateDataBuilder()
                       .WithRequired(unit->GetUnitRef(), {}, unit->statsState, nullptr)
                       .Patrol({from.x + c.distance, from.y})
                       .Build());
    EXPECT_NEAR(state->speed, c.speed, 1e-5f);
    state->OnUpdateBehaviour({});
    EXPECT_NEAR(unit->UnitTransform().GetLocalPosition().x - from.x, c.speed * Step(), 1e-5f);
    // Within 1.0 of its point the walk is over.
    unit->UnitTransform().SetLocalPosition({from.x + c.distance - 1.f, from.y, from.y});
    EXPECT_FALSE(state->IsStateValid());
}

INSTANTIATE_TEST_SUITE_P(Transition, WalkHome,
                         ::testing::Values(HomeCase{"Melee", false, 10.f, 5.f}, HomeCase{"Ranged", true, 10.f, 4.25f},
                                           HomeCase{"MeleeFar", false, 30.f, 15.f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- attack timers and depth bands

struct TimerCase {
    const char* name;
    UnitState kind;
    bool recent;
    // The heights at which a unit pushed far below or far above must end up.
    float minY;
    float maxY;
};

// Names the row in test listings.
void PrintTo(const TimerCase& c, std::ostream* out) { *out << c.name; }

class StrikeTimer : public UnitStatesTest, public ::testing::WithParamInterface<TimerCase> {
protected:
    // The kind's state entered against a near target; its timer and the unit.
    std::pair<std::shared_ptr<IUnitState>, UnitController*> Strike(float lastAttack) {
        const TimerCase& c = GetParam();
        UnitController* unit = c.kind == UnitState::RangedAttack ? Ally({0.f, 0.f}, kArcher)
                               : c.kind == UnitState::Heal       ? Ally({0.f, 0.f}, kPriest)
                                                                 : Ally({0.f, 0.f});
        // A healer aims at an ally, the strikers at an enemy. Both stand 0.5 away.
        UnitController* target = c.kind == UnitState::Heal ? Ally({0.5f, 0.f}) : Enemy({0.5f, 0.f, 0.f});
        std::shared_ptr<IUnitState> state;
        switch (c.kind) {
            case UnitState::Attack: state = Enter<Code::Gameplay::Units::AttackState>(c.kind, *unit, target, lastAttack); break;
            case UnitState::RangedAttack:
                state = Enter<Code::Gameplay::Units::RangedAttackState>(c.kind, *unit, target, lastAttack);
                break;
            // Heal is the only other kind in the table. A new kind needs its own case, or it would
            // be cast to HealState.
            default: state = Enter<Code::Gameplay::Units::HealState>(c.kind, *unit, target, lastAttack); break;
        }
        return {state, unit};
    }
    static float TimerOf(IUnitState& state) {
        if (auto* s = dynamic_cast<Code::Gameplay::Units::AttackState*>(&state)) return s->attackTimer;
        if (auto* s = dynamic_cast<Code::Gameplay::Units::RangedAttackState*>(&state)) return s->attackTimer;
        // The pointer casts above give null on a mismatch and fall through. This one is by
        // reference and throws std::bad_cast for a state of another class.
        return dynamic_cast<Code::Gameplay::Units::HealState&>(state).attackTimer;
    }
};

// Within one cooldown (1 / attack speed) of the last attack the first strike waits a whole
// cooldown; long after it, at most a tenth of a second.
TEST_P(StrikeTimer, WaitsAWholeCooldownOnlyRightAfterTheLastAttack) {
    const TimerCase& c = GetParam();
    // Lets the clock run on before Now() is read for the last-attack time.
    Frames(120);
    // Half a second ago counts as recent only if the cooldown is longer, so the units' attack
    // speed must be below 2. Ten seconds ago needs it above 0.1.
    auto [state, unit] = Strike(c.recent ? Now() - 0.5f : Now() - 10.f);
    // For example, an attack speed of 0.8 gives a cooldown of 1.25 seconds.
    const float cooldown = 1.f / unit->statsState->AttackSpeed();
    if (c.recent) {
        EXPECT_FLOAT_EQ(TimerOf(*state), cooldown);
    } else {
        // A range and not one value, as the test fixes only the limits of this short wait.
        EXPECT_GE(TimerOf(*state), 0.f);
        EXPECT_LE(TimerOf(*state), 0.1f);
    }
}

// The strike states hold their unit in their depth band: the walk's band, or the healer's wider one.
TEST_P(StrikeTimer, HoldsTheUnitInItsDepthBand) {
    const TimerCase& c = GetParam();
    auto [state, unit] = Strike(0.f);
    // Both heights lie outside the widest band in the table, -17 to 17, so each round has to hit
    // an edge.
    for (float y : {40.f, -40.f}) {
        const engine::Vector3 p = unit->UnitTransform().GetLocalPosition();
        // Depth follows height in this game space, so y and z are pushed out together and both are
        // checked after the update.
        unit->UnitTransform().SetLocalPosition({p.x, y, y});
        state->OnUpdateBehaviour({});
        const float expected = y > 0.f ? c.maxY : c.minY;
        EXPECT_FLOAT_EQ(unit->UnitTransform().GetLocalPosition().y, expected) << y;
        EXPECT_FLOAT_EQ(unit->UnitTransform().GetLocalPosition().z, expected) << y;
    }
}

// Both StrikeTimer tests use these rows, which is why the bands repeat: the timer test reads
// recent, the band test reads only minY and maxY.
INSTANTIATE_TEST_SUITE_P(
    States, StrikeTimer,
    ::testing::Values(TimerCase{"MeleeRecent", UnitState::Attack, true, -6.f, 13.f},
                      TimerCase{"MeleeLongAgo", UnitState::Attack, false, -6.f, 13.f},
                      TimerCase{"RangedRecent", UnitState::RangedAttack, true, -6.f, 13.f},
                      TimerCase{"RangedLongAgo", UnitState::RangedAttack, false, -6.f, 13.f},
                      TimerCase{"HealRecent", UnitState::Heal, true, -17.f, 17.f},
                      TimerCase{"HealLongAgo", UnitState::Heal, false, -17.f, 17.f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the attack-based ability's turn

struct AttackTimeCase {
    const char* name;
    bool listed;
    bool ready;
    bool executing;
    // True only for listed, ready and not executing. Each of the other rows breaks exactly one of
    // the three, so a failure points to the condition that was missed.
    bool raised;
};

// Names the row in test listings.
void PrintTo(const AttackTimeCase& c, std::ostream* out) { *out << c.name; }

class AttackTimeTurn : public UnitStatesTest,
                       public ::testing::WithParamInterface<std::tuple<UnitState, AttackTimeCase>> {};

// When the timer has run out and a listed unit's attack-based ability is ready (and no timed
// ability runs), the ability's turn is announced in place of the attack: the timer stays out.
TEST_P(AttackTimeTurn, ComesInPlaceOfTheAttackOnlyWhenEveryConditionHolds) {
    const auto& [kind, c] = GetParam();
    Collect<Code::Events::OnAttackTime> turns;
    // Listening has to begin before the update below, since an event raised earlier would not be
    // collected.
    turns.Listen(Bus(), 50);
    UnitController* unit = kind == UnitState::RangedAttack ? Ally({0.f, 0.f}, kArcher) : Ally({0.f, 0.f});
    UnitController* target = Enemy({0.5f, 0.f, 0.f});
    std::shared_ptr<IUnitState> state;
    // Points into the state object. It stays valid after melee or ranged goes out of scope because
    // state shares ownership of the same object.
    float* timer = nullptr;
    if (kind == UnitState::Attack) {
        auto melee = Enter<Code::Gameplay::Units::AttackState>(kind, *unit, target, 0.f);
        // Set after entering, because OnEnter gives the timer its own starting value. At 0 the
        // next update finds it run out.
        melee->attackTimer = 0.f;
        timer = &melee->attackTimer;
        state = melee;
    } else {
        auto ranged = Enter<Code::Gameplay::Units::RangedAttackState>(kind, *unit, target, 0.f);
        ranged->attackTimer = 0.f;
        timer = &ranged->attackTimer;
        state = ranged;
    }
    AttackUpdateData tick;
    // The conditions come straight from the tick, so the fake's listed and ready fields play no
    // part here.
    tick.hasAttackBasedAbilities = c.listed;
    tick.attackBasedAbilityReady = c.ready;
    tick.timeBasedAbilityExecuting = c.executing;
    state->OnUpdateBehaviour(tick);
    // One update may announce at most one turn. The assertion also guards the reads of element 0.
    ASSERT_EQ(turns.Count(), c.raised ? 1u : 0u);
    if (c.raised) {
        EXPECT_EQ(turns.got[0].Unit.Address(), static_cast<const void*>(unit));
        ASSERT_NE(turns.got[0].Target.Get(), nullptr);
        EXPECT_EQ(turns.got[0].Target->Unit(), target);
        // The timer was not restarted, which tells the announced turn apart from an ordinary
        // attack.
        EXPECT_LE(*timer, 0.f);
    } else {
        // Without the turn the ordinary attack goes ahead and restarts the timer at a whole
        // cooldown, 1 / attack speed.
        EXPECT_FLOAT_EQ(*timer, 1.f / unit->statsState->AttackSpeed());
    }
}

// Two kinds times four rows give eight tests, with names such as MeleeReadyAbility.
INSTANTIATE_TEST_SUITE_P(
    States, AttackTimeTurn,
    ::testing::Combine(::testing::Values(UnitState::Attack, UnitState::RangedAttack),
                       ::testing::Values(AttackTimeCase{"ReadyAbility", true, true, false, true},
                                         AttackTimeCase{"NotReady", true, false, false, false},
                                         AttackTimeCase{"TimedAbilityRunning", true, true, true, false},
                                         AttackTimeCase{"NotListed", false, true, false, false})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == UnitState::Attack ? "Melee" : "Ranged") +
               std::get<1>(info.param).name;
    });

}  // namespace
