/*
 * Raises status requests on the battle's event bus and follows the status system as it applies,
 * refreshes, ticks and ends them. The fixture fields one enemy that mostly takes the statuses and
 * one ally whose stats drive them. A status leaves traces in several places, which the tests read
 * side by side: the system's list, the unit's animator locks, its movement multipliers, its sprite
 * values and the active visual effects. A status that runs out announces its end and removes its
 * traces, whereas death, a lost wave or a return to the pool cuts it off without that
 * announcement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/battle/effects/BurnStatus.h"
#include "src/battle/effects/FreezeStatus.h"
#include "src/battle/effects/IUnitStatus.h"
#include "src/battle/effects/PoisonStatus.h"
#include "src/battle/effects/PushStatus.h"
#include "src/battle/effects/StunStatus.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/data/enums/StatusType.h"
#include "tests/src/battle/EffectsFixture.h"

namespace {

using Code::Data::GameplayData::StatusType;
using Code::Events::OnBurnEnemies;
using Code::Events::OnFreezeDone;
using Code::Events::OnFreezeEnemy;
using Code::Events::OnPoisonEnemies;
using Code::Events::OnPushDone;
using Code::Events::OnPushEnemies;
using Code::Events::OnStunDone;
using Code::Events::OnStunEnemies;
using Code::Events::OnUnitDeath;
using Code::Events::OnUnitPushed;
using Code::Gameplay::Units::UnitController;
using battletest::Collect;

// Expected lengths are built from these two: four ticks of half a second are 2 seconds, or 120
// frames.
constexpr float kTickRate = 0.5f;
constexpr int kFramesPerSecond = 60;

class StatusSystemTest : public battletest::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the battle would be started on a half-built fixture.
        if (HasFatalFailure()) return;
        StartBattle();
        unit_ = Enemy({4.f, 0.f, 0.f});
        attacker_ = Ally({-4.f, 0.f});
    }

    std::vector<StatusType> KindsOf(const UnitController& unit) {
        std::vector<StatusType> kinds;
        for (StatusType kind : {StatusType::Burn, StatusType::Stun, StatusType::Freeze, StatusType::Push, StatusType::Poison})
            if (Statuses().Find(unit, kind)) kinds.push_back(kind);
        return kinds;
    }
    // Reads the kinds in the order of the system's own list, which is also the order in which
    // statuses are updated.
    std::vector<StatusType> ListOrder() {
        std::vector<StatusType> kinds;
        for (const auto& status : Statuses().statusList) kinds.push_back(status->EnemyStatus());
        return kinds;
    }
    // Returns the live set, not a copy, so each call shows the locks of that moment.
    const std::set<StatusType>& Locks(UnitController& unit) { return unit.UnitVisualController->animatorLocks; }
    // A kind is present as a key while its status holds the unit; a value of 0 stops the walk and
    // 1 leaves it unchanged.
    const std::map<StatusType, float>& Multipliers(UnitController& unit) {
        return unit.statsState->movementStatusMultipliers;
    }
    // Hands out the attacker's own stats object, so a change made to it during a test reaches
    // statuses that are already running.
    std::shared_ptr<Code::Data::GameplayData::UnitStatsState> AttackerStats() { return attacker_->statsState; }
    float Health(UnitController& unit) { return unit.statsState->Health(); }
    void Burn(UnitController* unit) { Bus().Raise(OnBurnEnemies(ListOf(unit), AttackerStats(), 1.f)); }
    void Stun(UnitController* unit) { Bus().Raise(OnStunEnemies(ListOf(unit), AttackerStats())); }
    // A tick count of 0 asks for the default length of four ticks.
    void Freeze(UnitController* unit, int32_t ticks) {
        Bus().Raise(OnFreezeEnemy(Code::Events::DamageableRef(unit->GetUnitRef()), AttackerStats(), ticks));
    }
    // Zero for both duration and value selects the defaults: four ticks, each dealing a tenth of
    // the attack.
    void Poison(UnitController* unit, float duration, float value) {
        Bus().Raise(OnPoisonEnemies(ListOf(unit), AttackerStats(), duration, value));
    }
    void Push(UnitController* unit, engine::Vector3 direction, float power) {
        Bus().Raise(OnPushEnemies(unit->GetUnitRef(), AttackerStats(), direction, power));
    }

    // Both units are owned by the battle; nothing here deletes them, and a unit returned to its
    // pool can come back under the same pointer.
    UnitController* unit_ = nullptr;
    UnitController* attacker_ = nullptr;
};

TEST_F(StatusSystemTest, OneStatusPerKindRefreshedInPlaceAndListedInCreationOrder) {
    Burn(unit_);
    Burn(unit_);
    EXPECT_EQ(ListOrder(), std::vector<StatusType>{StatusType::Burn});
    Stun(unit_);
    Freeze(unit_, 0);
    // Refreshing the burn after the other two must not move it to the end of the list or add a
    // fourth entry.
    Burn(unit_);
    EXPECT_EQ(ListOrder(), (std::vector<StatusType>{StatusType::Burn, StatusType::Stun, StatusType::Freeze}));
    EXPECT_EQ(Statuses().enemiesStatus.at(unit_).statuses.size(), 3u);
    EXPECT_TRUE(Logged("StatusSystem ApplyStatus: Burn"));
    EXPECT_TRUE(Logged("StatusSystem SetStatus: Stun"));
}

// A refresh sets the remaining ticks back to four instead of adding four to those left. After
// three ticks the total is therefore 3 + 4 = 7, not 8.
TEST_F(StatusSystemTest, BurnDealsFourTicksOfTheAttackersCurrentAttackAndARefreshAddsFourMore) {
    const float start = Health(*unit_);
    const float attack = AttackerStats()->Attack();
    Burn(unit_);
    EXPECT_EQ(unit_->UnitVisualController->GetSpriteComponents()[0]->GetFloat(engine::SpriteRenderer::kBurn), 1.f);
    // Three ticks, then a refresh: four more on the same schedule.
    ASSERT_GE(FramesUntil([&] { return Health(*unit_) <= start - 3.f * attack * 0.1f + 1e-3f; }), 0);
    Burn(unit_);
    // The attacker grows stronger: the later ticks follow.
    AttackerStats()->characterStats[Code::Data::GameplayData::SkillStat::Damage] *= 2.f;
    ASSERT_GE(FramesUntil([&] { return Statuses().statusList.empty(); }), 0);
    // With an attack of 10, the three early ticks take 1 each and the four later ones 2 each, 11
    // in all. Had the burn kept the attack value it started with, the loss would be 7.
    EXPECT_NEAR(Health(*unit_), start - 3.f * attack * 0.1f - 4.f * 2.f * attack * 0.1f, 1e-3f);
    EXPECT_EQ(unit_->UnitVisualController->GetSpriteComponents()[0]->GetFloat(engine::SpriteRenderer::kBurn), 0.f);
}

// Pairs a requested tick count with the time the unit should stay frozen; the row with 0 expects
// the default of four ticks.
struct FreezeCase {
    const char* name;
    int32_t tickCount;
    float seconds;
};

// Names the row in test listings.
void PrintTo(const FreezeCase& c, std::ostream* out) { *out << c.name; }

class FreezeLength : public StatusSystemTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeLength, HoldsTheUnitForItsTicksAndLiftsTheMultiplierRightAfterTheEnd) {
    Collect<OnFreezeDone> done;
    bool stillHeldAtDone = false;
    // Runs while OnFreezeDone is being delivered and notes whether the multiplier is still there.
    // The announcement must go out first and the multiplier be lifted right after, so it is
    // present here and gone in the checks further down.
    done.onGot = [&](const OnFreezeDone&) { stillHeldAtDone = Multipliers(*unit_).contains(StatusType::Freeze); };
    done.Listen(Bus());
    Freeze(unit_, GetParam().tickCount);
    EXPECT_TRUE(Locks(*unit_).contains(StatusType::Freeze));
    EXPECT_EQ(Multipliers(*unit_).at(StatusType::Freeze), 0.f);
    EXPECT_EQ(services_->CountOf(battletest::SoundClipType::Freeze), 1);
    // The freeze borrows one visual effect, which must be back by the end of the test.
    ASSERT_EQ(Code::Systems::VFXSystem::Instance->ActiveObjects().size(), 1u);
    const int frames = FramesUntil([&] { return done.Count() > 0; });
    // The default row gives 2 seconds, so about 120 frames; the margin of 2 allows for the frames
    // in which the freeze starts and ends.
    EXPECT_NEAR(frames, GetParam().seconds * kFramesPerSecond, 2);
    EXPECT_TRUE(stillHeldAtDone);
    EXPECT_FALSE(Multipliers(*unit_).contains(StatusType::Freeze));
    EXPECT_FALSE(Locks(*unit_).contains(StatusType::Freeze));
    EXPECT_TRUE(Code::Systems::VFXSystem::Instance->ActiveObjects().empty());
}

INSTANTIATE_TEST_SUITE_P(Ticks, FreezeLength,
                         ::testing::Values(FreezeCase{"Default", 0, kTickRate * 4.f}, FreezeCase{"Three", 3, kTickRate * 3.f},
                                           FreezeCase{"Six", 6, kTickRate * 6.f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds a request's duration and value with the tick count and the share of attack per tick
// expected from them.
struct PoisonCase {
    const char* name;
    float duration;
    float value;
    int ticks;
    float share;
};

// Names the row in test listings.
void PrintTo(const PoisonCase& c, std::ostream* out) { *out << c.name; }

class PoisonTicks : public StatusSystemTest, public ::testing::WithParamInterface<PoisonCase> {};

TEST_P(PoisonTicks, DealsItsRoundedTickCountOfAShareOfAttack) {
    const float start = Health(*unit_);
    Poison(unit_, GetParam().duration, GetParam().value);
    // The cast relies on Find returning the status registered under the Poison kind. It is
    // harmless on null, which the next line catches before the pointer is used.
    auto* poison = static_cast<Code::Systems::PoisonStatus*>(Statuses().Find(*unit_, StatusType::Poison));
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->maxPoisonTickCount, GetParam().ticks);
    ASSERT_GE(FramesUntil([&] { return Statuses().statusList.empty(); }), 0);
    // The loss is ticks times share times attack: four ticks at 0.2 take 0.8 of the attack.
    EXPECT_NEAR(start - Health(*unit_), GetParam().ticks * GetParam().share * AttackerStats()->Attack(), 1e-3f);
    EXPECT_TRUE(Code::Systems::VFXSystem::Instance->ActiveObjects().empty());
}

// Ticks are the duration over 0.5, with halves rounded to the even number: 1.75 gives 3.5 and
// becomes 4, while 1.25 gives 2.5 and becomes 2. A duration of 0.2 gives 0.4, which would round to
// 0, but a poison deals at least one tick.
INSTANTIATE_TEST_SUITE_P(Lengths, PoisonTicks,
                         ::testing::Values(PoisonCase{"Defaults", 0.f, 0.f, 4, 0.1f},
                                           PoisonCase{"HalfUpToEven", 1.75f, 0.2f, 4, 0.2f},
                                           PoisonCase{"HalfDownToEven", 1.25f, 0.1f, 2, 0.1f},
                                           PoisonCase{"ShorterThanHalfATick", 0.2f, 0.1f, 1, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two hindrances that no battle rule raises yet: each holds four ticks, a second request
// restarts it, and its end leaves the unit's walk and animation as they were.
struct HindranceCase {
    const char* name;
    StatusType kind;
    using StatsPtr = std::shared_ptr<Code::Data::GameplayData::UnitStatsState>;
    // A plain function pointer is enough because the lambdas in the table capture nothing; it lets
    // one test body raise either event.
    void (*raise)(Code::Core::EventBus&, Code::Events::DamageableListPtr, StatsPtr);
    // The factor expected on the walking speed.
    float movement;
    // The factor expected on the animator's speed, kept apart from the walk because the two differ
    // for Snare.
    float animationShare;
};

// Names the row in test listings.
void PrintTo(const HindranceCase& c, std::ostream* out) { *out << c.name; }

class Hindrance : public StatusSystemTest, public ::testing::WithParamInterface<HindranceCase> {};

TEST_P(Hindrance, HoldsFourTicksRestartsOnASecondRequestAndLeavesNothingBehind) {
    const HindranceCase& c = GetParam();
    // The speeds are taken before any status so that the end of the hindrance can be checked
    // against them.
    const float walk = unit_->statsState->MoveSpeed();
    const float animation = unit_->UnitVisualController->GetAnimatorSpeed();
    ASSERT_GT(animation, 0.f);
    c.raise(Bus(), ListOf(unit_), AttackerStats());
    ASSERT_NE(Statuses().Find(*unit_, c.kind), nullptr);
    EXPECT_FLOAT_EQ(Multipliers(*unit_).at(c.kind), c.movement);
    EXPECT_FLOAT_EQ(unit_->statsState->MoveSpeed(), walk * c.movement);
    EXPECT_FLOAT_EQ(unit_->UnitVisualController->GetAnimatorSpeed(), animation * c.animationShare);

    Frames(kFramesPerSecond);
    c.raise(Bus(), ListOf(unit_), AttackerStats());
    EXPECT_EQ(ListOrder(), std::vector<StatusType>{c.kind});
    const int frames = FramesUntil([&] { return Statuses().Find(*unit_, c.kind) == nullptr; });
    // Counted from the second request, which came one second into the first. Without a restart
    // about 60 frames would be left instead of 120.
    EXPECT_NEAR(frames, kTickRate * 4.f * kFramesPerSecond, 2);
    EXPECT_FALSE(Multipliers(*unit_).contains(c.kind));
    EXPECT_FLOAT_EQ(unit_->statsState->MoveSpeed(), walk);
    EXPECT_FLOAT_EQ(unit_->UnitVisualController->GetAnimatorSpeed(), animation);
    EXPECT_TRUE(Locks(*unit_).empty());

    // A stun that ends during the hindrance leaves the hindrance's hold on the animation; a
    // unit the system does not hold is passed over while the listed one still takes it.
    Stun(unit_);
    // One second of the stun passes before the hindrance is raised, so the stun ends first and the
    // hindrance still has about a second to run.
    Frames(kFramesPerSecond);
    // Raising the death event by itself makes the system let go of the attacker, with no damage
    // dealt to it.
    Bus().Raise(OnUnitDeath(Code::Events::DamageableRef(attacker_->GetUnitRef()), false, nullptr, false, true));
    // The unit that is no longer held stands first, so a walk that stopped at it would never reach
    // the second one.
    auto both = std::make_shared<const Code::Events::DamageableList>(
        Code::Events::DamageableList{Code::Events::DamageableRef(attacker_->GetUnitRef()),
                                     Code::Events::DamageableRef(unit_->GetUnitRef())});
    // No attacker stats are passed: these hindrances must work without them.
    c.raise(Bus(), both, nullptr);
    EXPECT_EQ(ListOrder(), (std::vector<StatusType>{StatusType::Stun, c.kind}));
    EXPECT_EQ(unit_->UnitVisualController->GetAnimatorSpeed(), 0.f);
    ASSERT_GE(FramesUntil([&] { return Statuses().Find(*unit_, StatusType::Stun) == nullptr; }), 0);
    ASSERT_NE(Statuses().Find(*unit_, c.kind), nullptr);
    // With the stun gone the animation returns to the hindrance's share, not to full speed: half
    // for Slow, still 0 for Snare.
    EXPECT_FLOAT_EQ(unit_->UnitVisualController->GetAnimatorSpeed(), animation * c.animationShare);
}

// Slow halves both the walk and the animation. Snare stops the animation and enters a walk
// multiplier of 1, which leaves the walking speed as it was.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Hindrance,
    ::testing::Values(HindranceCase{"Slow", StatusType::Slow,
                                    [](Code::Core::EventBus& bus, Code::Events::DamageableListPtr list, HindranceCase::StatsPtr stats) {
                                        bus.Raise(Code::Events::OnSlowEnemies(std::move(list), std::move(stats)));
                                    },
                                    0.5f, 0.5f},
                      HindranceCase{"Snare", StatusType::Snare,
                                    [](Code::Core::EventBus& bus, Code::Events::DamageableListPtr list, HindranceCase::StatsPtr stats) {
                                        bus.Raise(Code::Events::OnSnareEnemies(std::move(list), std::move(stats)));
                                    },
                                    1.f, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusSystemTest, APushAnnouncesItselfOnceAndEndsWithItsUnscaledMovement) {
    Collect<OnUnitPushed> pushed;
    Collect<OnPushDone> done;
    bool enteredBeforeAnnounced = false;
    // Looks the push up while its announcement is being delivered; it must not be found yet, since
    // the event goes out before the status is entered.
    pushed.onGot = [&](const OnUnitPushed&) { enteredBeforeAnnounced = Statuses().Find(*unit_, StatusType::Push); };
    pushed.Listen(Bus());
    done.Listen(Bus());
    // At double game speed a push that ran on scaled time would be over in about 30 frames instead
    // of 60.
    engine::FrameTime::SetTimeScale(2.f);
    const engine::Vector3 start = unit_->GetTransform().GetLocalPosition();
    Push(unit_, {1.f, 0.f, 0.f}, 20.f);
    // Differs from the first push in both direction and power, so the end position tells which of
    // them was kept.
    Push(unit_, {0.f, 1.f, 0.f}, 2.f);
    EXPECT_EQ(pushed.Count(), 1u);
    EXPECT_FALSE(enteredBeforeAnnounced);
    const int frames = FramesUntil([&] { return done.Count() > 0; });
    // The time scale is static state and is put back before the checks, so later tests run at
    // normal speed.
    engine::FrameTime::SetTimeScale(1.f);
    // Power 20 lasts one second of real time whatever the game speed; the refresh kept the
    // first direction and power.
    EXPECT_NEAR(frames, kFramesPerSecond, 3);
    EXPECT_NEAR(unit_->GetTransform().GetLocalPosition().x, start.x + 20.f, 0.05f);
    EXPECT_EQ(done.Count(), 1u);
    EXPECT_EQ(Statuses().Find(*unit_, StatusType::Push), nullptr);
}

TEST_F(StatusSystemTest, APushWithoutDirectionGoesUpAndTurnsAlongXWhenItLeavesTheBand) {
    Collect<OnPushDone> done;
    done.Listen(Bus());
    unit_->GetTransform().SetLocalPosition({4.f, 10.f, 0.f});
    // A zero direction is replaced by straight up. From y = 10 the unit climbs past 12 but is
    // turned before 13.5, and the rest of the push carries it along x; a push that never turned
    // would leave x at 4.
    Push(unit_, engine::Vector3::Zero(), 10.f);
    ASSERT_GE(FramesUntil([&] { return done.Count() > 0; }), 0);
    const engine::Vector3 at = unit_->GetTransform().GetLocalPosition();
    EXPECT_GT(at.y, 12.f);
    EXPECT_LT(at.y, 13.5f);
    EXPECT_GT(at.x, 4.5f);
}

TEST_F(StatusSystemTest, ASecondStunRestartsTheFullLengthAndTheFade) {
    Collect<OnStunDone> done;
    done.Listen(Bus());
    Stun(unit_);
    EXPECT_TRUE(Locks(*unit_).contains(StatusType::Stun));
    EXPECT_EQ(Multipliers(*unit_).at(StatusType::Stun), 0.f);
    Frames(kFramesPerSecond);
    Stun(unit_);
    const int frames = FramesUntil([&] { return done.Count() > 0; });
    // The full 120 frames are counted from the second stun, although the first had already run for
    // 60.
    EXPECT_NEAR(frames, kTickRate * 4.f * kFramesPerSecond, 2);
    EXPECT_FALSE(Locks(*unit_).contains(StatusType::Stun));
    EXPECT_FALSE(Multipliers(*unit_).contains(StatusType::Stun));
}

TEST_F(StatusSystemTest, ADeadUnitsStatusesAreDestroyedNotExitedAndLaterRequestsAreDropped) {
    Collect<OnStunDone> stunDone;
    Collect<OnFreezeDone> freezeDone;
    stunDone.Listen(Bus());
    freezeDone.Listen(Bus());
    Stun(unit_);
    Freeze(unit_, 0);
    Poison(unit_, 0.f, 0.f);
    // Damage far above the unit's health kills it at once, and the system reacts inside the call:
    // the list is checked with no frame in between.
    unit_->TakeDamage(1e6f, false, false, engine::Vector2::Zero(), StatusType::None);
    EXPECT_TRUE(Statuses().statusList.empty());
    EXPECT_FALSE(Statuses().Holds(*unit_));
    EXPECT_TRUE(Locks(*unit_).empty());
    // Destroyed statuses leave the dead unit's multipliers alone and give their effects back.
    EXPECT_TRUE(Multipliers(*unit_).contains(StatusType::Stun));
    EXPECT_TRUE(Code::Systems::VFXSystem::Instance->ActiveObjects().empty());
    Burn(unit_);
    Stun(unit_);
    EXPECT_TRUE(Statuses().statusList.empty());
    // Three seconds outlast the two-second stun and freeze, so an end that was still pending would
    // have been announced by now.
    Frames(kFramesPerSecond * 3);
    EXPECT_EQ(stunDone.Count(), 0u);
    EXPECT_EQ(freezeDone.Count(), 0u);
}

TEST_F(StatusSystemTest, ABurnTickThatKillsItsUnitLeavesThePoisonOfTheSameFrameSilentAndOneDeath) {
    Collect<OnUnitDeath> deaths;
    deaths.Listen(Bus());
    const float attack = AttackerStats()->Attack();
    // One burn tick kills; the poison would tick in the same frame, later in the walk.
    unit_->statsState->characterStats[Code::Data::GameplayData::SkillStat::Health] = attack * 0.1f;
    Burn(unit_);
    Poison(unit_, 0.f, 0.f);
    // The order matters: the burn must be updated ahead of the poison for its killing tick to come
    // first in the shared frame.
    ASSERT_EQ(ListOrder(), (std::vector<StatusType>{StatusType::Burn, StatusType::Poison}));
    Frames(kFramesPerSecond * 3);
    EXPECT_EQ(deaths.Count(), 1u);
    EXPECT_NEAR(Health(*unit_), 0.f, 1e-4f);
    // The poison logs each tick, so the absence of that line shows it never ticked on the dead
    // unit.
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find("[PoisonStatus.OnUpdateBehaviour] Tick"), std::string::npos);
}

TEST_F(StatusSystemTest, ALostWaveEndsEveryStatusAndLeavesNoLockOrMultiplierOnTheLiving) {
    Collect<OnStunDone> stunDone;
    Collect<OnFreezeDone> freezeDone;
    stunDone.Listen(Bus());
    freezeDone.Listen(Bus());
    Stun(unit_);
    Freeze(attacker_, 0);
    Poison(attacker_, 0.f, 0.f);
    // The last argument decides: with true the three statuses go on, with false all of them end.
    Bus().Raise(Code::Events::OnWaveFinished(nullptr, nullptr, true));
    EXPECT_EQ(Statuses().statusList.size(), 3u);
    Bus().Raise(Code::Events::OnWaveFinished(nullptr, nullptr, false));
    EXPECT_TRUE(Statuses().statusList.empty());
    EXPECT_TRUE(Statuses().enemiesStatus.empty());
    for (UnitController* unit : {unit_, attacker_}) {
        EXPECT_TRUE(Locks(*unit).empty()) << unit->GetObject().GetName();
        // Unlike a death, a lost wave also takes the multipliers off, because these units live on
        // and would otherwise stay rooted.
        EXPECT_TRUE(Multipliers(*unit).empty()) << unit->GetObject().GetName();
    }
    EXPECT_TRUE(Code::Systems::VFXSystem::Instance->ActiveObjects().empty());
    // Until they are spawned again, the units take no status.
    Burn(unit_);
    EXPECT_TRUE(Statuses().statusList.empty());
    Frames(kFramesPerSecond * 3);
    EXPECT_EQ(stunDone.Count() + freezeDone.Count(), 0u);
}

TEST_F(StatusSystemTest, AUnitTakenBackToItsPoolStopsItsPushAndStunAndComesBackClean) {
    Collect<OnPushDone> done;
    done.Listen(Bus());
    Stun(unit_);
    Push(unit_, {1.f, 0.f, 0.f}, 20.f);
    // Five frames leave the one-second push and the two-second stun well under way when the unit
    // dies.
    Frames(5);
    unit_->TakeDamage(1e6f, false, false, engine::Vector2::Zero(), StatusType::None);
    unit_->OnReturnToPool();
    const engine::Vector3 parked = unit_->GetTransform().GetLocalPosition();
    Frames(kFramesPerSecond * 2);
    // A push that was still running would keep moving the pooled object away from where it was
    // parked.
    EXPECT_EQ(unit_->GetTransform().GetLocalPosition().x, parked.x);
    EXPECT_EQ(done.Count(), 0u);
    UnitController* again = Enemy({2.f, 0.f, 0.f});
    // The pool must lend the same object again; with another one, the checks below would say
    // nothing about leftovers.
    ASSERT_EQ(again, unit_);
    Frames(kFramesPerSecond * 2);
    EXPECT_EQ(again->GetTransform().GetLocalPosition().x, 2.f);
    EXPECT_TRUE(Locks(*again).empty());
    EXPECT_EQ(again->UnitVisualController->GetSpriteComponents()[0]->GetFloat(engine::SpriteRenderer::kStun), 0.f);
    // Spawning the unit again enters it with the system once more, so it can take statuses after
    // its death had removed it.
    EXPECT_TRUE(Statuses().Holds(*again));
}

}  // namespace
