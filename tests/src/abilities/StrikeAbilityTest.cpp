/*
 * Plays passive abilities out in a simulated battle, frame by frame, and checks the events they
 * raise and the state they leave behind. The usual order is fixed by dependencies: Begin writes
 * the owner rows and starts the battle with a witness on the event bus, Owner spawns the carrier
 * and keeps hold of its ability, Opponent puts targets at chosen distances, and RunUntil steps
 * frames until a condition holds. The witness stamps what it hears with the time, so a test can
 * tell what came before an interruption from what came after. The later suites repeat this with
 * values from the shipped unit catalogue and then cross a table of abilities with a table of
 * interruptions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <map>
#include <set>
#include <stdexcept>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/abilities/PassiveAbilitySystem.h"
#include "src/abilities/passive/ArrowRain.h"
#include "src/abilities/passive/BarrelBomb.h"
#include "src/abilities/passive/HealSelf.h"
#include "src/abilities/passive/Headshot.h"
#include "src/abilities/passive/IceAge.h"
#include "src/abilities/passive/KnightSpin.h"
#include "src/abilities/passive/LightningStorm.h"
#include "src/abilities/passive/LivingShot.h"
#include "src/abilities/passive/Meteor.h"
#include "src/abilities/passive/Morale.h"
#include "src/abilities/passive/Pindown.h"
#include "src/abilities/passive/PoisonWave.h"
#include "src/abilities/passive/Revive.h"
#include "src/abilities/passive/Shockwave.h"
#include "src/abilities/passive/Spawn.h"
#include "src/abilities/passive/StarFall.h"
#include "src/abilities/passive/SwordWave.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/collections/EnemyProjectileCollection.h"
#include "src/data/collections/UnitCollection.h"
#include "src/data/enums/CooldownType.h"
#include "src/data/stats/UnitStatsState.h"
#include "tests/src/abilities/ArmyBattleFixture.h"

namespace abilitiestest {
namespace {

using Code::Data::GameplayData::CooldownType;
using Code::Data::GameplayData::PassiveAbility;
using Code::Data::GameplayData::UnitProjectileType;
using Code::Systems::PassiveAbilitySystem;
namespace Abilities = Code::Gameplay::Units::PassiveAbilities;
using DamageableRef = engine::Ref<Code::Gameplay::Units::IDamageable>;

// Goes through the IDamageable base before dropping the type, because the address of a base part
// may differ from that of the whole object. Hit, shot and freeze targets are compared with this
// address, while givers and throwers are compared with the unit reference's own Address(); mixing
// the two could make a match fail silently.
const void* AddressOf(const engine::Ref<Code::Gameplay::Units::UnitController>& unit) {
    return static_cast<const void*>(static_cast<Code::Gameplay::Units::IDamageable*>(unit.Get()));
}

// Notes, with the time, what every unit's abilities hand to the battle.
class StrikeWitness : public Code::Core::IBaseEventReceiver {
public:
    // One damage event as it was heard. The addresses serve as identities and are never
    // dereferenced, so a record can still be compared after its unit has died.
    struct Hit {
        const void* giver;
        const void* target;
        float damage;
        bool isEnemyAttacking;
        double at;
    };
    // One projectile spawned by a passive ability. The shared pointer keeps the payload readable
    // for the checks even after the projectile itself is finished.
    struct Shot {
        const void* thrower;
        const void* target;
        UnitProjectileType type;
        std::shared_ptr<Code::Gameplay::Units::UnitProjectileData> data;
        double at;
    };
    // Sorts an event into its list by trying one type after another; types it does not know fall
    // through without effect. The clock is read once at the top, so whatever is recorded from one
    // event carries one time. Hits are stored for all units, ordinary attacks included, and it is
    // left to the query methods to filter them.
    void OnEvent(Code::Core::IEvent& event) override {
        const double now = engine::FrameTime::SinceStart();
        if (auto* hit = event.As<Code::Events::OnUnitHit>()) {
            hits.push_back({hit->damageGiver.Address(), hit->target.Address(), hit->damage, hit->isEnemyAttacking, now});
        } else if (auto* shot = event.As<Code::Events::OnSpawnProjectile>()) {
            // Ordinary arrows travel through the same event, so only payloads flagged as passive
            // are kept. The null test comes first because the flag is read through the pointer.
            if (shot->unitProjectileData && shot->unitProjectileData->isPassiveAbility)
                shots.push_back({shot->thrower.Address(), shot->target.Address(), shot->projectileType,
                                 shot->unitProjectileData, now});
        } else if (auto* freeze = event.As<Code::Events::OnFreezeEnemy>()) {
            freezes.push_back({freeze->target.Address(), freeze->tickCount, now});
        } else if (auto* stun = event.As<Code::Events::OnStunEnemies>()) {
            // Adds the number of units in the list rather than one per event: a single event
            // stunning two units raises the count by 2, and an event without a list adds 0.
            stuns += stun->enemies ? static_cast<int>(stun->enemies->size()) : 0;
        } else if (auto* done = event.As<Code::Events::OnPassiveAbilityDone>()) {
            done_.push_back({done->UnitController.Address(), now});
        } else if (event.As<Code::Events::OnCameraShaked>()) {
            shakes.push_back(now);
        }
    }
    // Both addresses must match, so hits on the same target by another unit do not count. Pass
    // AddressOf for the target and the reference's Address() for the giver.
    int HitsOn(const void* target, const void* giver) const {
        int n = 0;
        for (const Hit& h : hits)
            if (h.target == target && h.giver == giver) ++n;
        return n;
    }
    int HitsBy(const void* giver) const {
        int n = 0;
        for (const Hit& h : hits)
            if (h.giver == giver) ++n;
        return n;
    }
    // Counts how often the unit was handed back at the end of a run. Tests compare it with a value
    // of 0, 1 or 2 to tell a run that ended once from one whose late strikes ended it again.
    int DoneFor(const void* unit) const {
        int n = 0;
        for (const auto& d : done_)
            if (d.first == unit) ++n;
        return n;
    }
    // Anything the unit's abilities raised at or after the time; hits of the unit's ordinary
    // attacks (of that damage) are not counted.
    int RaisedBySince(const void* giver, double since, float ordinaryDamage) const {
        // Meant for checks that expect zero. The damage is compared exactly with the ordinary
        // attack, so with an attack of 10 a strike of 20 is counted and a hit of 10 is taken for
        // an ordinary one.
        int n = 0;
        for (const Hit& h : hits)
            if (h.giver == giver && h.at > since && h.damage != ordinaryDamage) {
                // Besides counting, each late hit is reported as a failure with its damage and
                // time. The test therefore fails even if the caller ignores the result, which is
                // why StrikesBySince exists for the cases where late hits are expected.
                ++n;
                ADD_FAILURE() << "a hit of " << h.damage << " at " << h.at;
            }
        for (const Shot& s : shots)
            if (s.thrower == giver && s.at > since) ++n;
        // A freeze record has no giver, so freezes count whoever called them. The result is
        // meaningful only while a single caster is on the field.
        for (const auto& f : freezes)
            if (f.at > since) ++n;
        return n;
    }
    // What the unit's abilities raised after the time, without judging it.
    int StrikesBySince(const void* giver, double since, float ordinaryDamage) const {
        // The comparison with the time is strict: an event stamped exactly at the given moment
        // belongs to what came before. Passive projectiles are not counted here, unlike in
        // RaisedBySince. A strike whose damage equals the ordinary attack would be missed, so the
        // ability's multiplier should differ from 1.
        int n = 0;
        for (const Hit& h : hits)
            if (h.giver == giver && h.at > since && h.damage != ordinaryDamage) ++n;
        for (const auto& f : freezes)
            if (f.at > since) ++n;
        return n;
    }
    // Like DoneFor, but limited to ends strictly later than the given time, so the end that an
    // interruption itself causes can be left out.
    int DoneForSince(const void* unit, double since) const {
        int n = 0;
        for (const auto& d : done_)
            if (d.first == unit && d.second > since) ++n;
        return n;
    }
    struct Freeze {
        const void* target;
        int32_t ticks;
        double at;
    };
    std::vector<Hit> hits;
    std::vector<Shot> shots;
    std::vector<Freeze> freezes;
    std::vector<double> shakes;
    int stuns = 0;
    // Pairs of the unit handed back and the time of it, in the order in which the events arrived.
    std::vector<std::pair<const void*, double>> done_;
};

// Shared ground for the suites below: it supplies the unit rows, the witness and the helpers for
// placing units and stepping time. A test holds one ability under observation at a time, the one
// that Owner found last.
class StrikeAbilityTest : public ArmyBattleTest {
protected:
    static constexpr int32_t kOwner = 1501;
    // The enemy twin of the owner. Begin copies the owner row to this id, so both sides carry the
    // same ability with the same numbers.
    static constexpr int32_t kEnemyOwner = 15001;
    static constexpr int32_t kSturdyEnemy = 12002;
    // The Spawn row of kEveryAbility passes this id as its context, written there as 102, so the
    // two have to change together.
    static constexpr int32_t kSturdyAlly = 102;

    void SetUp() override {
        ArmyBattleTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, not this one. Without the
        // check the code below would go on with a battle fixture that is not set up.
        if (HasFatalFailure()) return;
        auto sturdy = MakeRow(kSturdyEnemy, UnitType::EnemyMinion, UnitCategory::Minion, 1e7f, 0.f);
        sturdy->team = UnitTeam::Enemy;
        // Without speed the unit stays where Place puts it, which the distance checks in the tests
        // rely on.
        sturdy->moveSpeed = 0.f;
        army_.units[kSturdyEnemy] = sturdy;
        auto sturdyAlly = MakeRow(kSturdyAlly, UnitType::Footman, UnitCategory::Melee, 1e7f, 0.f);
        sturdyAlly->moveSpeed = 0.f;
        army_.units[kSturdyAlly] = sturdyAlly;
        // Has to be installed before StartBattle runs in Begin, because that is when the battle
        // gets its systems. Passive() casts to this concrete type without a check and depends on
        // this line.
        host_->factory.PassiveAbilitySystem = [this] { return std::make_unique<PassiveAbilitySystem>(&army_); };
    }
    // Gives the owner rows the ability; then starts the battle and sends the fielded army far off.
    void Begin(PassiveAbility ability, float value, float context, int32_t cooldownMs = 1000,
               UnitCategory category = UnitCategory::Ranged, UnitProjectileType projectile = UnitProjectileType::Arrow) {
        // The owner row is filled completely before it is copied for the enemy side; a field set
        // after the copy would reach the player's owner alone. Rows are in place before the battle
        // starts, and units are spawned from them afterwards by Owner.
        auto owner = MakeRow(kOwner, UnitType::Hunter, category, 1e7f, 10.f);
        owner->ability = ability;
        owner->cooldownType = CooldownType::Time;
        // In milliseconds here, while the running ability reports seconds: 2000 in the row reads
        // back as about 2 from GetCooldown().
        owner->cooldownValue = cooldownMs;
        owner->abilityValue = value;
        owner->context = context;
        owner->range = 2.f;
        // The owner stands still, so distances measured from its starting point hold for the whole
        // test. A test of an ability that walks has to give the speed back itself, as the pindown
        // test does.
        owner->moveSpeed = 0.f;
        owner->projectile = projectile;
        owner->aoe = 0.f;
        army_.units[kOwner] = owner;
        // Copies the values, not the pointer, so changing id, type and team below leaves the
        // player's row as it was.
        auto enemyOwner = std::make_shared<UnitInstance>(*owner);
        enemyOwner->id = kEnemyOwner;
        enemyOwner->type = UnitType::EnemyRanged;
        enemyOwner->team = UnitTeam::Enemy;
        // The path is built from the new id, giving Prefabs/Units/Army15001, so that the enemy
        // copy does not share the template name it inherited from the owner.
        enemyOwner->unitControllerTemplate = "Prefabs/Units/Army" + std::to_string(kEnemyOwner);
        army_.units[kEnemyOwner] = enemyOwner;
        auto settings = Code::Data::GameplayData::VFXSystemSettings::Load();
        Code::Systems::BattleTemplates::RegisterPlaceholders(*services_, &settings);
        StartBattle();
        NoteSpawns();
        // The witness listens from here on, so whatever the start of the battle raised before this
        // point is not in its lists.
        Bus().Register<Code::Events::OnUnitHit>(&witness_, 50);
        Bus().Register<Code::Events::OnSpawnProjectile>(&witness_, 50);
        Bus().Register<Code::Events::OnFreezeEnemy>(&witness_, 50);
        Bus().Register<Code::Events::OnStunEnemies>(&witness_, 50);
        Bus().Register<Code::Events::OnPassiveAbilityDone>(&witness_, 50);
        Bus().Register<Code::Events::OnCameraShaked>(&witness_, 50);
        for (const auto& ref : host_->SpawnSystem->unitsInTheScene)
            if (ref) {
                // Kept so that a test can later move, kill or exclude the units that the battle
                // fielded by itself.
                fielded_.emplace_back(ref);
                // Far to the left, out of the way of a scene built around x = 0.
                Place(UnitRef(ref), -300.f);
                // The maximum is raised first so that the restore below fills up to the new value;
                // the other way round the unit would keep its old health.
                ref->statsState->SetMaxHealth(1e7f);
                ref->statsState->RestoreHP();
            }
    }
    // Hands the unit back so that it can wrap a spawn call. A failed spawn passes through as null
    // without being touched, and the test's own assertion then reports it.
    UnitRef Place(UnitRef unit, float x, float y = 0.f) {
        if (unit) unit->GetTransform().SetPosition({x, y, 0.f});
        return unit;
    }
    // Remembers the ability as well as returning the unit. If the unit carries none, ability_
    // becomes null, so tests assert both. Calling it again replaces the ability being watched.
    UnitRef Owner(bool enemy = false, float x = 0.f) {
        UnitRef owner = Place(enemy ? SpawnEnemy(kEnemyOwner) : SpawnAlly(kOwner), x);
        if (owner) ability_ = Passive().AbilitiesOf(*owner) ? Passive().AbilitiesOf(*owner)->first : nullptr;
        return owner;
    }
    // A unit that neither walks nor fights back, opposing the owner's side.
    UnitRef Opponent(bool ofEnemyOwner, float x, float y = 0.f) {
        // The flag names the owner's side, not the opponent's: true means that the owner is an
        // enemy, so an ally is spawned against it.
        return Place(ofEnemyOwner ? SpawnAlly(kSturdyAlly) : SpawnEnemy(kSturdyEnemy), x, y);
    }
    PassiveAbilitySystem& Passive() { return static_cast<PassiveAbilitySystem&>(*host_->PassiveAbilitySystem); }
    template <class T>
    T* As() {
        // Yields null when the watched ability is of another type or when there is none. Callers
        // use the result without a check, so the type has to match the ability passed to Begin.
        return dynamic_cast<T*>(ability_.get());
    }
    // Tests the condition before each step, so one that already holds costs no frame, and once
    // more after the last step. With a limit of 3 it runs at most three frames and asks four
    // times. Conditions may do work of their own, such as holding units in place, and that work
    // then precedes each frame.
    bool RunUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool RunUntilExecuting(int limit = 400) {
        // Without an ability the condition is never true and the wait ends with false, which makes
        // the surrounding assertion fail instead of crashing.
        return RunUntil([&] { return ability_ && ability_->IsExecuted; }, limit);
    }
    double Now() const { return engine::FrameTime::SinceStart(); }
    // Lets the owner's long cooldown run out at once.
    void ReadyNow() {
        // Clears the timer and does not start the ability; that happens when frames run again.
        // Tests pair it with a cooldown of 60000 ms, so the first cast comes at once and a second
        // one does not disturb the counts. It needs Owner to have run, and it does nothing for an
        // ability that is not timed.
        if (auto* timed = dynamic_cast<Abilities::TimeBasedPassiveAbilities*>(ability_.get())) timed->cooldownTimer = 0.f;
    }

    StrikeWitness witness_;
    // Shared ownership keeps the ability alive after the battle has dropped it, so a test can
    // still ask a dead owner's ability whether it holds effects or scheduled work.
    std::shared_ptr<Abilities::BasePassiveAbility> ability_;
    std::vector<UnitRef> fielded_;
};

// ---------------------------------------------------------------- the factory

struct FactoryCase {
    const char* name;
    PassiveAbility id;
    // Checks the built object; empty for an id that builds nothing.
    std::function<void(Abilities::BasePassiveAbility&)> check;
};

// Names the row in test listings.
void PrintTo(const FactoryCase& c, std::ostream* out) { *out << c.name; }

class TheFactory : public StrikeAbilityTest, public ::testing::WithParamInterface<FactoryCase> {};

// Folded values: cooldown 3.6, ability value 2.9, context 4.7.
TEST_P(TheFactory, BuildsTheAbilityOfEachIdFromTheFoldedValues) {
    // Gathers warnings with the system's own prefix, since other parts of the battle may log
    // warnings that do not concern the factory.
    std::vector<std::string> warnings;
    engine::LogSinkToken token = engine::Log::AddSink([&](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Warning && m.text.starts_with("PassiveAbilitySystem")) warnings.push_back(m.text);
    });
    // Starts with no ability in the rows, so the object under test is the one created by hand
    // below.
    Begin(PassiveAbility::None, 0.f, 0.f);
    UnitRef unit = SpawnAlly(kFootman);
    ASSERT_TRUE(unit);
    auto built = Passive().CreateAbility(PassiveAbilitySystem::FoldedAbility{GetParam().id, 3.6f, 2.9f, 4.7f}, unit, 1.f);
    // A row without a check stands for an id that must yield null. Testing this first also avoids
    // calling an empty std::function, which would throw.
    if (!GetParam().check) {
        EXPECT_EQ(built, nullptr);
    } else {
        ASSERT_NE(built, nullptr);
        GetParam().check(*built);
        built->Destroy();
    }
    // Applies to the ids that build nothing as well: they have to be passed over without a
    // warning.
    EXPECT_TRUE(warnings.empty());
}

// Throws instead of returning null, so a wrong type ends the test before its fields are read.
// GoogleTest turns the exception into a failure, and the message names the type that was really
// built.
template <class T>
T& Is(Abilities::BasePassiveAbility& ability) {
    T* typed = dynamic_cast<T*>(&ability);
    if (!typed) throw std::runtime_error(std::string("built ") + typeid(ability).name());
    return *typed;
}

// The folded values have fractions on purpose, so that each expectation shows whether a number is
// truncated or kept. As a count the ability value 2.9 becomes 2 and the context 4.7 becomes 4,
// while multipliers mostly keep their fraction. Pindown is the exception, with 2.9 cut to 2, and
// BarrelBomb keeps a radius of 3.5 although the context says 4.7.
INSTANTIATE_TEST_SUITE_P(
    StrikeAbilities, TheFactory,
    ::testing::Values(
        FactoryCase{"SwordSpinSpinsTwiceWithTheContextAsMultiplier", PassiveAbility::SwordSpin,
                    [](auto& a) {
                        auto& spin = Is<Abilities::KnightSpin>(a);
                        // The ability value is the count here, 2.9 cut to 2, and the context is
                        // the multiplier. Meteor has the two roles the other way round.
                        EXPECT_EQ(spin.baseSpinCount, 2);
                        EXPECT_FLOAT_EQ(spin.baseDamageMultiplier, 4.7f);
                    }},
        FactoryCase{"LivingShotThrowsTwo", PassiveAbility::LivingShot,
                    [](auto& a) { EXPECT_EQ(Is<Abilities::LivingShot>(a).baseUnitCount, 2); }},
        FactoryCase{"ArrowShowerRainsFourTicksAndIsReadyAtOnce", PassiveAbility::ArrowShower,
                    [](auto& a) {
                        auto& rain = Is<Abilities::ArrowRain>(a);
                        EXPECT_EQ(rain.totalDamageTickCount, 4);
                        EXPECT_FLOAT_EQ(rain.baseDamageMultiplier, 2.9f);
                        // The rain starts out ready, unlike the abilities for which tests call
                        // ReadyNow. A long cooldown therefore delays its second cast and not its
                        // first.
                        EXPECT_TRUE(rain.IsReadyToExecuted);
                    }},
        FactoryCase{"HealSelfTakesAWholeCooldown", PassiveAbility::HealSelf,
                    [](auto& a) {
                        auto& heal = Is<Abilities::HealSelf>(a);
                        // A cooldown of 3.6 s is cut to 3 s, while the healing share of 2.9 keeps
                        // its fraction.
                        EXPECT_FLOAT_EQ(heal.cooldown, 3.f);
                        EXPECT_FLOAT_EQ(heal.baseHealing, 2.9f);
                    }},
        FactoryCase{"GlobalBuffIsMorale", PassiveAbility::GlobalBuff,
                    [](auto& a) {
                        auto& morale = Is<Abilities::Morale>(a);
                        EXPECT_FLOAT_EQ(morale.baseMoraleBuffPercent, 2.9f);
                        EXPECT_FLOAT_EQ(morale.baseMoraleDuration, 4.7f);
                    }},
        FactoryCase{"HurricaneIsASwordWaveCarryingTheAirSliceId", PassiveAbility::Hurricane,
                    [](auto& a) {
                        // Called for the type check alone; it throws if the object is not a
                        // SwordWave.
                        Is<Abilities::SwordWave>(a);
                        EXPECT_EQ(a.ability, PassiveAbility::AirSlice);
                    }},
        FactoryCase{"MeteorCountIsTheContext", PassiveAbility::Meteor,
                    [](auto& a) {
                        auto& meteor = Is<Abilities::Meteor>(a);
                        // The context 4.7 gives four meteors, and the ability value stays whole as
                        // the damage multiplier.
                        EXPECT_EQ(meteor.baseMeteorCount, 4);
                        EXPECT_FLOAT_EQ(meteor.baseDamageMultiplier, 2.9f);
                    }},
        FactoryCase{"PoisonWaveTakesItsMultiplierFromTheContext", PassiveAbility::PoisonWave,
                    [](auto& a) {
                        auto& wave = Is<Abilities::PoisonWave>(a);
                        EXPECT_FLOAT_EQ(wave.baseDamageMultiplier, 4.7f);
                        EXPECT_FLOAT_EQ(wave.baseDuration, 2.9f);
                    }},
        FactoryCase{"StarfallCountIsTheContext", PassiveAbility::Starfall,
                    [](auto& a) {
                        auto& stars = Is<Abilities::StarFall>(a);
                        EXPECT_EQ(stars.baseStarCount, 4);
                        EXPECT_FLOAT_EQ(stars.cooldown, 3.f);
                    }},
        FactoryCase{"LightningStormStrikesFourTimes", PassiveAbility::LightningStorm,
                    [](auto& a) { EXPECT_EQ(Is<Abilities::LightningStorm>(a).StrikeCount(), 4); }},
        FactoryCase{"Shockwave", PassiveAbility::Shockwave,
                    [](auto& a) { EXPECT_FLOAT_EQ(Is<Abilities::Shockwave>(a).baseDamageMultiplier, 2.9f); }},
        FactoryCase{"IceAgeFreezesTwoTicks", PassiveAbility::IceAge,
                    [](auto& a) { EXPECT_EQ(Is<Abilities::IceAge>(a).baseFreezeTickCount, 2); }},
        FactoryCase{"PindownTruncatesItsMultiplier", PassiveAbility::Pindown,
                    [](auto& a) { EXPECT_FLOAT_EQ(Is<Abilities::Pindown>(a).baseDamageMultiplier, 2.f); }},
        FactoryCase{"BarrelBombBurstsAtThreeAndAHalfWhateverTheContext", PassiveAbility::BarrelBomb,
                    [](auto& a) { EXPECT_FLOAT_EQ(Is<Abilities::BarrelBomb>(a).explosionRadius, 3.5f); }},
        FactoryCase{"ReviveCapsItsHealthShareAtOne", PassiveAbility::Revive,
                    [](auto& a) {
                        auto& revive = Is<Abilities::Revive>(a);
                        EXPECT_EQ(revive.baseReviveCount, 2);
                        // A context of 4.7 would restore more than full health, so the fraction is
                        // limited to 1.
                        EXPECT_FLOAT_EQ(revive.RemainingHpFraction(), 1.f);
                    }},
        FactoryCase{"AirSliceBuildsNothing", PassiveAbility::AirSlice, nullptr},
        FactoryCase{"MultiShotBuildsNothing", PassiveAbility::MultiShot, nullptr},
        FactoryCase{"ReviveChanceBuildsNothing", PassiveAbility::ReviveChance, nullptr},
        FactoryCase{"ChancePassivesBuildNothing", PassiveAbility::CritChance, nullptr}),
    [](const ::testing::TestParamInfo<FactoryCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- projectile abilities

struct ProjectileCase {
    const char* name;
    PassiveAbility ability;
    float value;
    float context;
    UnitProjectileType kind;
    // The expected damage is the owner's current attack times this number. It is 0 for the living
    // shot, whose projectile carries soldiers instead of damage.
    float damageMultiplier;
    int32_t pierce;
    // Selects which of the two opponents must be aimed at: the far one for the barrel, the near
    // one for the rest of the table.
    bool farthest;
    // The pair expected in the projectile's statusValues. For PoisonWave it repeats the value and
    // context handed to Begin, 3 and 1.5; the other rows expect zeros.
    std::pair<float, float> status;
};

// Names the row in test listings.
void PrintTo(const ProjectileCase& c, std::ostream* out) { *out << c.name; }

// Owner side: false for the player's, true for the enemy's.
class AProjectileAbility : public StrikeAbilityTest,
                           public ::testing::WithParamInterface<std::tuple<ProjectileCase, bool>> {};

TEST_P(AProjectileAbility, ThrowsOneShotOfItsKindAtItsTargetAndRestartsItsCooldownAtTheThrow) {
    const auto& [c, enemyOwner] = GetParam();
    // The row's own projectile is StoneLarge for all cases. Three of them must still throw their
    // own kind, which shows that it comes from the ability; the living shot is the one expected to
    // throw the large stone.
    Begin(c.ability, c.value, c.context, 2000, UnitCategory::Ranged, UnitProjectileType::StoneLarge);
    // Mirrors the scene for an enemy owner, which faces left: its opponents then stand at -4 and
    // -20 instead of 4 and 20.
    const float ahead = enemyOwner ? -1.f : 1.f;
    UnitRef owner = Owner(enemyOwner);
    UnitRef near = Opponent(enemyOwner, ahead * 4.f);
    UnitRef far = Opponent(enemyOwner, ahead * 20.f);
    // The fielded army stands between them (it opposes an enemy owner), held there: at the
    // wave's start it walks to its formation slot, which lies beside the owner.
    const auto holdFielded = [&] {
        // At 12 across and 8 up a unit is about 14.4 away from the owner, between the opponents at
        // 4 and 20. When the fielded army counts as opponents, it is therefore neither the nearest
        // nor the farthest target.
        for (const UnitRef& unit : fielded_) Place(unit, ahead * 12.f, 8.f);
    };
    holdFielded();
    ASSERT_TRUE(owner && near && far && ability_);
    ASSERT_TRUE(RunUntil([&] {
        // Repeated inside the condition because RunUntil evaluates it before each frame; placing
        // the units once would let them walk off again.
        holdFielded();
        return !witness_.shots.empty();
    }));
    const auto& shot = witness_.shots.front();
    EXPECT_EQ(shot.thrower, owner.Address());
    EXPECT_EQ(shot.type, c.kind);
    EXPECT_EQ(shot.target, c.farthest ? AddressOf(far) : AddressOf(near));
    EXPECT_EQ(shot.data->isEnemy, enemyOwner);
    EXPECT_FLOAT_EQ(shot.data->damage, owner->statsState->Attack() * c.damageMultiplier);
    EXPECT_EQ(shot.data->peircingCount, c.pierce);
    EXPECT_EQ(shot.data->statusValues, c.status);
    if (c.ability == PassiveAbility::BarrelBomb) { EXPECT_FLOAT_EQ(shot.data->areaOfEffect, 3.5f); }
    if (c.ability == PassiveAbility::LivingShot) {
        EXPECT_EQ(shot.data->unitID, kFootman);
        EXPECT_EQ(shot.data->unitCount, 2);
    }
    // The cooldown restarted at the throw, not at the landing.
    EXPECT_FALSE(ability_->IsExecuted);
    // The wait stops at the frame in which the shot appears, so a cooldown restarted at the throw
    // still reads almost the full 2 s.
    EXPECT_NEAR(ability_->GetCooldown(), 2.f, 0.02f);
    EXPECT_EQ(witness_.DoneFor(owner.Address()), 1);
}

// Four abilities times two sides give eight tests, named like PoisonWaveOfAnEnemy. The barrel's
// context of 9 is there to be ignored, since its area must come out as 3.5 regardless, and
// PoisonWave uses its context of 1.5 twice, as damage multiplier and as second status value.
INSTANTIATE_TEST_SUITE_P(
    StrikeAbilities, AProjectileAbility,
    ::testing::Combine(
        ::testing::Values(
            ProjectileCase{"PoisonWave", PassiveAbility::PoisonWave, 3.f, 1.5f, UnitProjectileType::PoisonWave, 1.5f, -1,
                           false, {3.f, 1.5f}},
            ProjectileCase{"SwordWave", PassiveAbility::Hurricane, 2.f, 0.f, UnitProjectileType::Hurricane, 2.f, -1,
                           false, {0.f, 0.f}},
            ProjectileCase{"BarrelBomb", PassiveAbility::BarrelBomb, 2.5f, 9.f, UnitProjectileType::PirateBarrel, 2.5f,
                           0, true, {0.f, 0.f}},
            ProjectileCase{"LivingShot", PassiveAbility::LivingShot, 2.f, 0.f, UnitProjectileType::StoneLarge, 0.f, 0,
                           false, {0.f, 0.f}}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "OfAnEnemy" : "OfTheArmy");
    });

struct NoTargetCase {
    const char* name;
    PassiveAbility ability;
    float value;
    float context;
};

// Names the row in test listings.
void PrintTo(const NoTargetCase& c, std::ostream* out) { *out << c.name; }

class WithNoOpponentOnTheField : public StrikeAbilityTest, public ::testing::WithParamInterface<NoTargetCase> {};

TEST_P(WithNoOpponentOnTheField, AnAbilityEndsItsCastAndStartsItsCooldownAgain) {
    Begin(GetParam().ability, GetParam().value, GetParam().context, 1000);
    UnitRef owner = Owner();
    ASSERT_TRUE(owner && ability_);
    // The cast has to happen and end even without a target. An ability that simply waited for an
    // opponent would raise no end event and run into the limit.
    ASSERT_TRUE(RunUntil([&] { return witness_.DoneFor(owner.Address()) > 0; }, 300));
    Frames(1);
    EXPECT_FALSE(ability_->IsExecuted);
    // The cooldown is 1 s and one extra frame has passed, so a value above 0.9 proves a restart
    // and not the remainder of an earlier count.
    EXPECT_GT(ability_->GetCooldown(), 0.9f);
    EXPECT_EQ(witness_.HitsBy(owner.Address()), 0);
    EXPECT_TRUE(witness_.shots.empty());
    auto* scheduled = dynamic_cast<Abilities::ScheduledPassiveAbility*>(ability_.get());
    // The effect check below needs this base class, so a row added to this suite must name an
    // ability derived from it.
    ASSERT_NE(scheduled, nullptr);
    // Effects may take a moment to go back after the cast has ended, so they are counted after a
    // pause and not at once.
    Frames(30);
    EXPECT_EQ(scheduled->HeldEffects(), 0u);
}

INSTANTIATE_TEST_SUITE_P(StrikeAbilities, WithNoOpponentOnTheField,
                         ::testing::Values(NoTargetCase{"PoisonWave", PassiveAbility::PoisonWave, 3.f, 1.f},
                                           NoTargetCase{"SwordWave", PassiveAbility::Hurricane, 2.f, 0.f},
                                           NoTargetCase{"BarrelBomb", PassiveAbility::BarrelBomb, 2.f, 0.f},
                                           NoTargetCase{"LivingShot", PassiveAbility::LivingShot, 1.f, 0.f},
                                           NoTargetCase{"Meteor", PassiveAbility::Meteor, 2.f, 3.f},
                                           NoTargetCase{"StarFall", PassiveAbility::Starfall, 2.f, 3.f},
                                           NoTargetCase{"Shockwave", PassiveAbility::Shockwave, 2.f, 0.f},
                                           NoTargetCase{"LightningStorm", PassiveAbility::LightningStorm, 2.f, 3.f},
                                           NoTargetCase{"Pindown", PassiveAbility::Pindown, 1.f, 0.f},
                                           NoTargetCase{"KnightSpin", PassiveAbility::SwordSpin, 1.f, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikeAbilityTest, ALivingShotWhoseThrowFindsNobodyShowsTheStoneAgain) {
    Begin(PassiveAbility::LivingShot, 1.f, 0.f, 1000, UnitCategory::Ranged, UnitProjectileType::StoneLarge);
    UnitRef owner = Owner();
    UnitRef target = Opponent(false, 5.f);
    // The cast must start while the target is still there; the target is then removed before the
    // throw, so the failure falls between loading and throwing.
    ASSERT_TRUE(RunUntilExecuting());
    Place(target, 4000.f);
    Kill(target, true);
    ASSERT_TRUE(RunUntil([&] { return !ability_->IsExecuted; }, 120));
    EXPECT_TRUE(witness_.shots.empty());
    // The sprite is compared only if the unit's template provides one; otherwise the missing shot
    // is the whole of the test.
    if (auto* sprite = owner->projectileSprite.Get()) { EXPECT_EQ(sprite->sprite, owner->stoneSprite); }
}

// ---------------------------------------------------------------- falling strikes

class AMeteorOfEitherSide : public StrikeAbilityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AMeteorOfEitherSide, FallsThreeTimesOnTheOnlyOpponentATenthApartAndHitsEveryOpponentNearItsLanding) {
    const bool enemyOwner = GetParam();
    const float ahead = enemyOwner ? -1.f : 1.f;
    Begin(PassiveAbility::Meteor, 1.5f, 3.f, 1000);
    // The fielded army is out of the way, off the opposing side when the owner is an enemy.
    for (const UnitRef& unit : fielded_) Kill(unit, false);
    // Gives the deaths time to be dealt with before the scene is built, so that the single
    // opponent really is the only one.
    Frames(2);
    UnitRef owner = Owner(enemyOwner);
    UnitRef only = Opponent(enemyOwner, ahead * 10.f);
    ASSERT_TRUE(owner && only && ability_);
    // Each landing shakes the camera once, so the shakes serve as a list of landing times. Their
    // spacing is read from it below.
    ASSERT_TRUE(RunUntil([&] { return witness_.shakes.size() >= 3; }, 300));
    ASSERT_EQ(witness_.shakes.size(), 3u);
    EXPECT_NEAR(witness_.shakes[1] - witness_.shakes[0], 0.1, 0.02);
    EXPECT_NEAR(witness_.shakes[2] - witness_.shakes[1], 0.1, 0.02);
    EXPECT_EQ(witness_.HitsOn(AddressOf(only), owner.Address()), 3);
    // The list holds hits by all units, so the side flag is checked on the owner's alone.
    for (const auto& hit : witness_.hits)
        if (hit.giver == owner.Address()) { EXPECT_EQ(hit.isEnemyAttacking, enemyOwner); }
    EXPECT_FLOAT_EQ(witness_.hits.front().damage, owner->statsState->Attack() * 1.5f);
    Frames(1);
    EXPECT_FALSE(ability_->IsExecuted);
    // With the run over, no meteor may still be out of its pool.
    EXPECT_EQ(As<Abilities::Meteor>()->HeldEffects(), 0u);
    // A bystander within 6 of the next landing is hit too; the owner's own side never is.
    UnitRef bystander = Opponent(enemyOwner, ahead * 14.f);
    // Stands between the two opponents, 1 from the one at 10 and 3 from the one at 14. Either
    // landing point has it in reach, so zero hits can only come from the choice of side and not
    // from distance.
    UnitRef friendNearby = Place(enemyOwner ? SpawnEnemy(kSturdyEnemy) : SpawnAlly(kSturdyAlly), ahead * 11.f);
    // Hits are cleared but shakes are not, so the next landing is the fourth shake while the hit
    // counts start from zero.
    witness_.hits.clear();
    As<Abilities::Meteor>()->baseMeteorCount = 0;  // still one meteor
    ASSERT_TRUE(RunUntil([&] { return witness_.shakes.size() >= 4; }, 300));
    Frames(2);
    EXPECT_EQ(witness_.shakes.size(), 4u);
    EXPECT_EQ(witness_.HitsOn(AddressOf(friendNearby), owner.Address()), 0);
    const int onBystander = witness_.HitsOn(AddressOf(bystander), owner.Address());
    const int onOnly = witness_.HitsOn(AddressOf(only), owner.Address());
    // The opponents stand 4 apart and the reach is 6, so one meteor hits both, whichever of them
    // it falls on. The sum of 2 holds without knowing the target.
    EXPECT_EQ(onBystander + onOnly, 2);
}

INSTANTIATE_TEST_SUITE_P(StrikeAbilities, AMeteorOfEitherSide, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "EnemyOwner" : "ArmyOwner"); });

struct StarCase {
    const char* name;
    int stars;
    int opponents;
    std::vector<int> hitsPerOpponent;  // nearest first
};

// Names the row in test listings.
void PrintTo(const StarCase& c, std::ostream* out) { *out << c.name; }

class StarsAmongOpponents : public StrikeAbilityTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarsAmongOpponents, GoToTheNearestInTurn) {
    // The 5 s cooldown keeps a second cast from adding stars before the hits are counted.
    Begin(PassiveAbility::Starfall, 1.f, static_cast<float>(GetParam().stars), 5000);
    UnitRef owner = Owner();
    std::vector<UnitRef> opponents;
    for (int i = 0; i < GetParam().opponents; ++i) opponents.push_back(Opponent(false, 4.f + 3.f * static_cast<float>(i)));
    ASSERT_TRUE(RunUntilExecuting());
    ASSERT_TRUE(RunUntil([&] { return !ability_->IsExecuted; }, 300));
    for (size_t i = 0; i < opponents.size(); ++i) {
        SCOPED_TRACE(i);
        // Stars go round the opponents from the nearest outwards and start over when there are
        // more stars than opponents. With five stars on two opponents, stars 1, 3 and 5 take the
        // first and stars 2 and 4 the second, hence 3 and 2.
        EXPECT_EQ(witness_.HitsOn(AddressOf(opponents[i]), owner.Address()), GetParam().hitsPerOpponent[i]);
    }
    EXPECT_EQ(As<Abilities::StarFall>()->HeldEffects(), 0u);
}

INSTANTIATE_TEST_SUITE_P(StrikeAbilities, StarsAmongOpponents,
                         ::testing::Values(StarCase{"TwoStarsFiveOpponents", 2, 5, {1, 1, 0, 0, 0}},
                                           StarCase{"FiveStarsTwoOpponents", 5, 2, {3, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrikeAbilityTest, AStarWhoseTargetDiesInItsFallLandsWithoutDamage) {
    Begin(PassiveAbility::Starfall, 1.f, 1.f, 5000);
    UnitRef owner = Owner();
    UnitRef target = Opponent(false, 5.f);
    ASSERT_TRUE(RunUntilExecuting());
    Frames(30);  // the star is falling
    ASSERT_EQ(As<Abilities::StarFall>()->HeldEffects(), 1u);
    // The damage far exceeds the health of 1e7 in the opponent's row, so a single blow kills it.
    target->TakeDamage(1e9f, false, false, {}, {});
    // Its death wins the wave, which resets the run; the star falling lands all the same.
    ASSERT_TRUE(RunUntil([&] { return !ability_->IsExecuted && !As<Abilities::StarFall>()->HasScheduledWork(); }, 200));
    EXPECT_EQ(witness_.HitsBy(owner.Address()), 0);
    EXPECT_EQ(As<Abilities::StarFall>()->HeldEffects(), 0u);
}

// ---------------------------------------------------------------- area abilities

TEST_F(StrikeAbilityTest, ArrowRainFallsAtOnceAndHitsOnlyThoseAheadOnceATick) {
    Begin(PassiveAbility::ArrowShower, 1.f, 3.f, 60000);
    UnitRef owner = Owner(false, 0.f);
    UnitRef ahead = Opponent(false, 6.f);
    // As far from the owner as the other opponent but on the other side, so that direction alone
    // decides who is hit.
    UnitRef behind = Opponent(false, -6.f);
    // Built ready: its first frame starts it.
    Frames(1);
    ASSERT_TRUE(ability_->IsExecuted);
    double event = 0.0;
    ASSERT_TRUE(RunUntil([&] {
        if (event == 0.0 && owner->OnSpecialAttackCallback == nullptr) event = Now();
        return !ability_->IsExecuted;
    }));
    const float tick = Code::Systems::IBattleServices::kDefaultTickRate;
    // The context of 3 gives three ticks, and a single opponent ahead takes one hit from each.
    EXPECT_EQ(witness_.HitsOn(AddressOf(ahead), owner.Address()), 3);
    EXPECT_EQ(witness_.HitsOn(AddressOf(behind), owner.Address()), 0);
    const auto first = std::find_if(witness_.hits.begin(), witness_.hits.end(),
                                    [&](const auto& h) { return h.giver == owner.Address(); });
    ASSERT_NE(first, witness_.hits.end());
    // A latecomer ahead is rained on by the next cast, the cooldown long.
    EXPECT_GT(ability_->GetCooldown(), 50.f);
    // Three ticks span two intervals, so the last hit comes 2 ticks after the first, not 3.
    EXPECT_NEAR(witness_.hits.back().at - first->at, 2.0 * tick, 0.05);
    Frames(40);
    EXPECT_EQ(As<Abilities::ArrowRain>()->HeldEffects(), 0u);
}

// The volley is loosed at the special's event and comes down a second later: an interruption
// in that second calls nothing back, and the rain lands in full and ends the run once more.
TEST_F(StrikeAbilityTest, ARainLoosedBeforeAnInterruptionStillFallsInFull) {
    Begin(PassiveAbility::ArrowShower, 1.f, 3.f, 60000);
    UnitRef owner = Owner(false, 0.f);
    UnitRef ahead = Opponent(false, 6.f);
    ASSERT_TRUE(RunUntil([&] { return As<Abilities::ArrowRain>()->HasScheduledWork(); }));
    // The one-second start is pending.
    ASSERT_FALSE(As<Abilities::ArrowRain>()->isArrowRainActive);
    // The push is raised straight on the bus, so the checks right after it see its result without
    // a frame in between.
    Bus().Raise(Code::Events::OnUnitPushed(owner, nullptr));
    EXPECT_FALSE(ability_->IsExecuted);
    EXPECT_EQ(witness_.DoneFor(owner.Address()), 1);
    ASSERT_TRUE(RunUntil([&] { return !As<Abilities::ArrowRain>()->HasScheduledWork(); }, 400));
    EXPECT_EQ(witness_.HitsOn(AddressOf(ahead), owner.Address()), 3);
    // The push ends the run once, and the rain that still comes down ends it a second time.
    EXPECT_EQ(witness_.DoneFor(owner.Address()), 2);
    EXPECT_EQ(As<Abilities::ArrowRain>()->HeldEffects(), 0u);
}

// Once the rain is falling, an interruption stops it: no tick lands afterwards, and the ground
// effect fades out and goes back.
TEST_F(StrikeAbilityTest, AnInterruptionStopsARainThatIsFalling) {
    Begin(PassiveAbility::ArrowShower, 1.f, 6.f, 60000);
    UnitRef owner = Owner(false, 0.f);
    UnitRef ahead = Opponent(false, 6.f);
    // Stops at the first of six ticks, so that five are still to come when the push arrives.
    ASSERT_TRUE(RunUntil([&] { return witness_.HitsOn(AddressOf(ahead), owner.Address()) == 1; }, 400));
    Bus().Raise(Code::Events::OnUnitPushed(owner, nullptr));
    ASSERT_TRUE(RunUntil([&] { return !As<Abilities::ArrowRain>()->HasScheduledWork(); }, 400));
    // Long enough for further ticks to show up if the push had not withdrawn them.
    Frames(120);
    EXPECT_EQ(witness_.HitsOn(AddressOf(ahead), owner.Address()), 1);
    EXPECT_EQ(witness_.DoneFor(owner.Address()), 1);
    EXPECT_EQ(As<Abilities::ArrowRain>()->HeldEffects(), 0u);
}

// A rain outlives its owner: the ticks still to come land, the dead owner is handed back to
// nobody, and once the last tick is down the battle lets go of the ability and its effects.
TEST_F(StrikeAbilityTest, ARainOutlivesItsDeadOwnerAndLandsAllItsTicks) {
    Begin(PassiveAbility::ArrowShower, 1.f, 4.f, 60000);
    UnitRef owner = Owner(false, 0.f);
    UnitRef ahead = Opponent(false, 6.f);
    ASSERT_TRUE(RunUntil([&] { return witness_.HitsOn(AddressOf(ahead), owner.Address()) == 1; }, 400));
    // Taken before the kill, because the reference may no longer lead to the unit afterwards,
    // while the witness compares plain addresses.
    const void* ownerAddress = owner.Address();
    owner->TakeDamage(1e9f, false, false, {}, {});
    ASSERT_TRUE(RunUntil([&] { return Passive().LingeringAbilities() == 1; }, 10)) << "the battle keeps the rain";
    ASSERT_TRUE(RunUntil([&] { return Passive().LingeringAbilities() == 0; }, 400));
    // All four ticks count, the one before the death and the three after it.
    EXPECT_EQ(witness_.HitsOn(AddressOf(ahead), ownerAddress), 4);
    EXPECT_EQ(witness_.DoneFor(ownerAddress), 0);
    // The battle has let go of the ability by now; it can be asked because the fixture holds its
    // own share.
    EXPECT_EQ(As<Abilities::ArrowRain>()->HeldEffects(), 0u);
    EXPECT_FALSE(As<Abilities::ArrowRain>()->Lingers());
}

// A freeze on its way comes after its owner's death, and nobody is handed back for it.
TEST_F(StrikeAbilityTest, AnIceAgeFreezesAfterItsOwnersDeathAndHandsNobodyBack) {
    Begin(PassiveAbility::IceAge, 2.f, 0.f, 60000);
    UnitRef owner = Owner(false, 0.f);
    ReadyNow();
    UnitRef near = Opponent(false, 5.f);
    // Lingers() turns true once the freeze is called and bound to come, which is the moment at
    // which the owner's death must no longer prevent it.
    ASSERT_TRUE(RunUntil([&] { return As<Abilities::IceAge>()->Lingers(); }, 400)) << "the blizzard is called";
    const void* ownerAddress = owner.Address();
    owner->TakeDamage(1e9f, false, false, {}, {});
    ASSERT_TRUE(RunUntil([&] { return !witness_.freezes.empty(); }, 60));
    EXPECT_EQ(witness_.freezes.front().target, AddressOf(near));
    Frames(5);
    EXPECT_EQ(witness_.DoneFor(ownerAddress), 0);
    EXPECT_EQ(Passive().LingeringAbilities(), 0u);
}

TEST_F(StrikeAbilityTest, AShockwaveStunsAndHurtsThoseWithinSixAndSendsAWaveAtTheNearest) {
    Begin(PassiveAbility::Shockwave, 2.f, 0.f, 1000);
    UnitRef owner = Owner(false, 0.f);
    UnitRef near = Opponent(false, 3.f);
    // Behind the owner at a distance of 5, inside the radius of 6, so the blow has to work in both
    // directions. The opponent at 12 is the counterexample.
    UnitRef edge = Opponent(false, -5.f);
    UnitRef far = Opponent(false, 12.f);
    ASSERT_TRUE(RunUntil([&] { return !witness_.shots.empty(); }));
    EXPECT_EQ(witness_.shots[0].type, UnitProjectileType::PoisonWave);
    EXPECT_EQ(witness_.shots[0].target, AddressOf(near));
    // The wave is of the same projectile kind as PoisonWave but carries no status values, whereas
    // PoisonWave's own shot takes them from its row.
    EXPECT_EQ(witness_.shots[0].data->statusValues, (std::pair<float, float>{0.f, 0.f}));
    EXPECT_EQ(witness_.HitsOn(AddressOf(near), owner.Address()), 1);
    EXPECT_EQ(witness_.HitsOn(AddressOf(edge), owner.Address()), 1);
    EXPECT_EQ(witness_.HitsOn(AddressOf(far), owner.Address()), 0);
    // Two units stunned, the ones at 3 and -5, however many events announced them.
    EXPECT_EQ(witness_.stuns, 2);
    EXPECT_FALSE(ability_->IsExecuted);
}

struct StormCase {
    const char* name;
    float context;
    // The context is cut to a whole number with a minimum of one: 0 and 1 both give one strike,
    // and 4.7 gives four.
    int strikes;
};

// Names the row in test listings.
void PrintTo(const StormCase& c, std::ostream* out) { *out << c.name; }

class ALightningStorm : public StrikeAbilityTest, public ::testing::WithParamInterface<StormCase> {};

TEST_P(ALightningStorm, StrikesItsCountThenGivesItsCloudBack) {
    Begin(PassiveAbility::LightningStorm, 1.f, GetParam().context, 60000);
    UnitRef owner = Owner(false, 0.f);
    ReadyNow();
    // The opponents stand at 5, 9 and 13. There are fewer of them than the four strikes of the
    // largest case, so the count is checked over all of them together.
    for (int i = 0; i < 3; ++i) Opponent(false, 5.f + 4.f * static_cast<float>(i));
    ASSERT_TRUE(RunUntil([&] { return witness_.DoneFor(owner.Address()) > 0; }, 300));
    EXPECT_EQ(witness_.HitsBy(owner.Address()), GetParam().strikes);
    EXPECT_EQ(witness_.DoneFor(owner.Address()), 1);
    // The cloud may go back some frames after the run has ended, so it is waited for and not
    // checked at once.
    ASSERT_TRUE(RunUntil([&] { return As<Abilities::LightningStorm>()->HeldEffects() == 0; }, 60));
}

INSTANTIATE_TEST_SUITE_P(StrikeAbilities, ALightningStorm,
                         ::testing::Values(StormCase{"ContextZero", 0.f, 1}, StormCase{"ContextOne", 1.f, 1},
                                           StormCase{"ContextFourPointSeven", 4.7f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- broadcast abilities

class AnIceAgeOfEitherSide : public StrikeAbilityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnIceAgeOfEitherSide, FreezesEveryOpponentOnTheFieldALittleAfterTheCast) {
    const bool enemyOwner = GetParam();
    Begin(PassiveAbility::IceAge, 3.f, 0.f, 60000);
    UnitRef owner = Owner(enemyOwner);
    ReadyNow();
    const float ahead = enemyOwner ? -1.f : 1.f;
    UnitRef near = Opponent(enemyOwner, ahead * 5.f);
    // Far beyond the other distances used in this suite, to show that the freeze has no range
    // limit that would spare it.
    UnitRef far = Opponent(enemyOwner, ahead * 400.f);
    // Closer to the owner than either opponent, so a freeze chosen by distance alone would catch
    // it.
    UnitRef own = Place(enemyOwner ? SpawnEnemy(kSturdyEnemy) : SpawnAlly(kSturdyAlly), ahead * 2.f);
    ASSERT_TRUE(RunUntil([&] { return !witness_.freezes.empty(); }));
    // A set, because the check asks who was frozen and not how many events there were.
    std::set<const void*> frozen;
    for (const auto& f : witness_.freezes) {
        frozen.insert(f.target);
        EXPECT_EQ(f.ticks, 3);
    }
    EXPECT_TRUE(frozen.contains(AddressOf(near)));
    EXPECT_TRUE(frozen.contains(AddressOf(far)));
    EXPECT_FALSE(frozen.contains(AddressOf(own)));
    EXPECT_FALSE(frozen.contains(AddressOf(owner)));
}

INSTANTIATE_TEST_SUITE_P(StrikeAbilities, AnIceAgeOfEitherSide, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "EnemyOwner" : "ArmyOwner"); });

class AMoraleOfEitherSide : public StrikeAbilityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AMoraleOfEitherSide, SpeedsUpTheOwnersSideOnlyAndACastWhileItRunsChangesNothing) {
    const bool enemyOwner = GetParam();
    // The buff lasts 100 and the cooldown 1 s, so the second cast is sure to come while the first
    // buff still runs.
    Begin(PassiveAbility::GlobalBuff, 0.2f, 100.f, 1000);
    UnitRef owner = Owner(enemyOwner);
    UnitRef own = Place(enemyOwner ? SpawnEnemy(kSturdyEnemy) : SpawnAlly(kSturdyAlly), enemyOwner ? 2.f : -2.f);
    UnitRef other = Opponent(enemyOwner, enemyOwner ? -30.f : 30.f);
    ASSERT_TRUE(RunUntil([&] { return witness_.DoneFor(owner.Address()) > 0; }, 200));
    // Reads the multiplier stored under the ability's id. A unit without an entry has normal
    // speed, so that case reads as 1 and the side without the buff can be checked in the same way.
    auto buff = [](const UnitRef& unit) {
        const auto& table = unit->statsState->movementPassiveMultipliers;
        auto it = table.find(PassiveAbility::GlobalBuff);
        return it == table.end() ? 1.f : it->second;
    };
    EXPECT_FLOAT_EQ(buff(own), 1.2f);
    EXPECT_FLOAT_EQ(buff(other), 1.f);
    EXPECT_FALSE(ability_->IsExecuted);
    // A second cast while it runs restarts the cooldown only.
    ASSERT_TRUE(RunUntil([&] { return witness_.DoneFor(owner.Address()) > 1; }, 200));
    // A buff that stacked would show here as 1.4 or 1.44.
    EXPECT_FLOAT_EQ(buff(own), 1.2f);
}

INSTANTIATE_TEST_SUITE_P(StrikeAbilities, AMoraleOfEitherSide, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "EnemyOwner" : "ArmyOwner"); });

TEST_F(StrikeAbilityTest, HealSelfNeverLiftsHealthAboveTheMaximumAndStillRestartsItsCooldown) {
    Begin(PassiveAbility::HealSelf, 0.3f, 0.f, 1000);
    UnitRef owner = Owner();
    // Round numbers for the arithmetic below: a share of 0.3 heals 30 per cast.
    owner->statsState->SetMaxHealth(100.f);
    owner->statsState->RestoreHP();
    ASSERT_TRUE(RunUntil([&] { return witness_.DoneFor(owner.Address()) > 0; }, 200));
    EXPECT_FLOAT_EQ(owner->statsState->Health(), 100.f);
    // Health is written directly, without a damage event that could trigger anything else. The
    // next two casts lead from 50 to 80 and then to 100, because 110 is cut off at the maximum.
    owner->statsState->characterStats[Code::Data::GameplayData::SkillStat::Health] = 50.f;
    ASSERT_TRUE(RunUntil([&] { return witness_.DoneFor(owner.Address()) > 1; }, 200));
    EXPECT_FLOAT_EQ(owner->statsState->Health(), 80.f);
    ASSERT_TRUE(RunUntil([&] { return witness_.DoneFor(owner.Address()) > 2; }, 200));
    EXPECT_FLOAT_EQ(owner->statsState->Health(), 100.f);
}

class AReviveOfEitherSide : public StrikeAbilityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AReviveOfEitherSide, WaitsForAMissingCardUnitAndOnlyThePlayersArmyRevives) {
    const bool enemyOwner = GetParam();
    Begin(PassiveAbility::Revive, 1.f, 1.5f, 1000);
    UnitRef owner = Owner(enemyOwner);
    ASSERT_TRUE(owner && ability_);
    // Longer than the 1 s cooldown, so the ability has become ready and is held back only by the
    // lack of a fallen unit.
    Frames(120);
    // Nothing is missing: ready, never started, its cooldown not restarted.
    EXPECT_TRUE(ability_->IsReadyToExecuted);
    EXPECT_FALSE(ability_->IsExecuted);
    EXPECT_EQ(witness_.DoneFor(owner.Address()), 0);
    ASSERT_FALSE(fielded_.empty());
    // Someone of the army stays, so the wave is not lost.
    Place(SpawnAlly(kSturdyAlly), -200.f);
    const UnitRef fallen = fielded_.front();
    fallen->TakeDamage(1e9f, false, false, {}, {});
    int footmen = 0;
    // The result is dropped on purpose: for an enemy owner the wait is expected to run out, and
    // the checks below decide for both sides.
    RunUntil([&] { return witness_.DoneFor(owner.Address()) > 0; }, enemyOwner ? 120 : 300);
    for (const auto& ref : host_->SpawnSystem->unitsInTheScene)
        if (ref && ref->UnitID == kFootman && !ref->IsDead() && !ref->IsEnemy()) ++footmen;
    if (enemyOwner) {
        EXPECT_EQ(footmen, 0);
        EXPECT_EQ(witness_.DoneFor(owner.Address()), 0);
    } else {
        // The one living footman is the revived one, since the fielded footman has just been
        // killed.
        EXPECT_EQ(footmen, 1);
        EXPECT_EQ(witness_.DoneFor(owner.Address()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(StrikeAbilities, AReviveOfEitherSide, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "EnemyOwner" : "ArmyOwner"); });

// ---------------------------------------------------------------- advancing abilities

TEST_F(StrikeAbilityTest, APindownWalksToTheNearestAndStrikesTheBoxAroundItsOwnerAtTwiceItsAttack) {
    Begin(PassiveAbility::Pindown, 2.9f, 0.f, 60000);
    // Begin wrote a speed of 0 into the row, and this ability has to walk. The row is changed
    // before Owner spawns the unit, and the live stat is set again below.
    army_.units[kOwner]->moveSpeed = 3.f;
    UnitRef owner = Owner(false, 0.f);
    ReadyNow();
    owner->statsState->characterStats[Code::Data::GameplayData::SkillStat::MoveSpeed] = 3.f;
    UnitRef target = Opponent(false, 8.f);
    UnitRef behind = Opponent(false, 4.f, 2.5f);
    UnitRef outside = Opponent(false, 20.f, 0.f);
    // The nearest changes during the approach: it walks to the new one.
    Frames(2);
    // At (-1, 2.5) this opponent is about 2.7 from the owner's start, against 8 for the first
    // target, so it becomes the nearest in the middle of the approach.
    Place(behind, -1.f, 2.5f);
    ASSERT_TRUE(RunUntil([&] { return witness_.HitsBy(owner.Address()) > 0; }, 900));
    EXPECT_EQ(witness_.HitsOn(AddressOf(behind), owner.Address()), 1);
    EXPECT_EQ(witness_.HitsOn(AddressOf(outside), owner.Address()), 0);
    // The value 2.9 is cut to 2 before it multiplies the attack; 2.9 times the attack would mean
    // the fraction was kept.
    EXPECT_FLOAT_EQ(witness_.hits.front().damage, owner->statsState->Attack() * 2.f);
    (void)target;
}

TEST_F(StrikeAbilityTest, AKnightSpinOfOneDealsThreeTurnsPassingThroughUnitsAndGetsItsBodyBack) {
    Begin(PassiveAbility::SwordSpin, 1.f, 1.f, 60000, UnitCategory::Melee, UnitProjectileType::None);
    UnitRef owner = Owner(false, 0.f);
    ReadyNow();
    UnitRef target = Opponent(false, 1.5f);
    ASSERT_TRUE(RunUntilExecuting());
    // The collider is off during the spin, which lets the owner pass through other units. It must
    // come back on each way out of the run, or the unit would stay without a body.
    EXPECT_FALSE(owner->UnitCollider->IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return !ability_->IsExecuted; }, 900));
    // A spin count of one gives three hits on an opponent that stays in reach.
    EXPECT_EQ(witness_.HitsOn(AddressOf(target), owner.Address()), 3);
    EXPECT_TRUE(owner->UnitCollider->IsEnabled());
}

TEST_F(StrikeAbilityTest, AKnightSpinInterruptedMidSpinGetsItsBodyBack) {
    Begin(PassiveAbility::SwordSpin, 2.f, 2.f, 60000, UnitCategory::Melee, UnitProjectileType::None);
    UnitRef owner = Owner(false, 0.f);
    ReadyNow();
    Opponent(false, 1.5f);
    // Waits for a hit and not merely for the start, so the push lands in the middle of the
    // turning.
    ASSERT_TRUE(RunUntil([&] { return witness_.HitsBy(owner.Address()) > 0; }, 600));
    EXPECT_FALSE(owner->UnitCollider->IsEnabled());
    Bus().Raise(Code::Events::OnUnitPushed(owner, nullptr));
    // Checked right after the event with no frame between, so the interruption itself has to
    // restore the collider.
    EXPECT_TRUE(owner->UnitCollider->IsEnabled());
    const double since = Now();
    Frames(120);
    EXPECT_EQ(witness_.RaisedBySince(owner.Address(), since, owner->statsState->Attack()), 0);
}

// ---------------------------------------------------------------- the shipped rows

// The first-tier row of the shipped catalogue that carries the ability, or none.
std::optional<Code::Data::GameplayData::UnitData> ShippedCarrier(PassiveAbility ability) {
    // Takes the first match in catalogue order and returns a copy. Carriers of a higher tier, or
    // with a cooldown of another kind, are passed over, so the result may be empty although some
    // unit has the ability.
    for (const auto& row : Code::Data::GameplayData::UnitCollection::Load().unitSourceData)
        if (row.tier == 1 && row.ability == ability && row.cooldownType == CooldownType::Time) return row;
    return std::nullopt;
}

class ShippedStrike : public StrikeAbilityTest, public ::testing::WithParamInterface<PassiveAbility> {
protected:
    // Gives the owner the shipped carrier's ability, values, cooldown and projectile.
    Code::Data::GameplayData::UnitData BeginAsShipped(PassiveAbility ability, UnitCategory category) {
        const auto row = ShippedCarrier(ability);
        if (!row) {
            // ADD_FAILURE is used because this function returns a value, and GoogleTest's fatal
            // assertions work only in functions returning void. The caller gets an empty row and
            // the test goes on, already marked as failed.
            ADD_FAILURE() << "no shipped unit carries ability " << static_cast<int>(ability);
            return {};
        }
        Begin(row->ability, row->abilityValue, row->context, row->cooldownValue, category, row->projectile);
        return *row;
    }
};

// The shipped heroes' falling and area strikes: pushed while their strikes are under way, the
// strikes land all the same, and the hero is handed back once for the push and once more when
// the last of them is over.
TEST_P(ShippedStrike, AHeroPushedMidStrikeStillLandsItsStrikes) {
    BeginAsShipped(GetParam(), UnitCategory::Hero);
    UnitRef owner = Owner(false, 0.f);
    ASSERT_TRUE(owner && ability_);
    ReadyNow();
    Opponent(false, 3.f);
    Opponent(false, 6.f, 1.f);
    Opponent(false, 9.f, -1.f);
    auto* scheduled = dynamic_cast<Abilities::ScheduledPassiveAbility*>(ability_.get());
    ASSERT_NE(scheduled, nullptr);
    // Under way: a meteor or star falling, the storm between strikes, the freeze called.
    ASSERT_TRUE(RunUntil([&] {
        if (!ability_->IsExecuted) return false;
        // The sign that strikes are under way differs by ability: a first hit for the storm, a
        // called freeze for the ice age, and effects out of their pool for meteors and stars.
        switch (GetParam()) {
            case PassiveAbility::LightningStorm: return witness_.HitsBy(owner.Address()) > 0;
            case PassiveAbility::IceAge: return ability_->Lingers();
            // Every meteor falling: one still to be launched would be called off, uncounted.
            case PassiveAbility::Meteor: {
                const int count = As<Abilities::Meteor>()->activeMeteorCount;
                return count > 0 && scheduled->HeldEffects() == static_cast<size_t>(count);
            }
            default: return scheduled->HeldEffects() > 0;
        }
    }, 600));
    const float ordinary = owner->statsState->Attack();
    // Read before the push, so that the push counts as one end and the last strike as a second.
    const int doneBefore = witness_.DoneFor(owner.Address());
    Bus().Raise(Code::Events::OnUnitPushed(owner, nullptr));
    // Taken after the push, so that the strikes counted below are the ones that landed later.
    const double since = Now();
    EXPECT_FALSE(ability_->IsExecuted);
    EXPECT_EQ(witness_.DoneFor(owner.Address()), doneBefore + 1);
    ASSERT_TRUE(RunUntil([&] { return !scheduled->HasScheduledWork(); }, 300));
    // Uses the counter that does not judge, because late hits are what this test wants to see.
    EXPECT_GT(witness_.StrikesBySince(owner.Address(), since, ordinary), 0);
    EXPECT_EQ(witness_.DoneFor(owner.Address()), doneBefore + 2);
    EXPECT_EQ(scheduled->HeldEffects(), 0u);
}

INSTANTIATE_TEST_SUITE_P(StrikeAbilities, ShippedStrike,
                         ::testing::Values(PassiveAbility::Meteor, PassiveAbility::Starfall,
                                           PassiveAbility::LightningStorm, PassiveAbility::IceAge),
                         [](const auto& info) {
                             return std::string(engine::EnumToName(info.param));
                         });

// Every ability the factory builds is carried by some unit the game ships.
TEST(ShippedAbilities, EveryBuiltAbilityIsCarriedByAShippedUnit) {
    // The list is written out by hand, so an ability newly added to the factory is not covered
    // until it is named here as well. The lookup counts first-tier rows with a timed cooldown.
    for (PassiveAbility ability :
         {PassiveAbility::Spawn, PassiveAbility::SwordSpin, PassiveAbility::LivingShot, PassiveAbility::ArrowShower,
          PassiveAbility::HealSelf, PassiveAbility::GlobalBuff, PassiveAbility::Headshot, PassiveAbility::Hurricane,
          PassiveAbility::Meteor, PassiveAbility::PoisonWave, PassiveAbility::Starfall, PassiveAbility::LightningStorm,
          PassiveAbility::Shockwave, PassiveAbility::IceAge, PassiveAbility::Pindown, PassiveAbility::BarrelBomb,
          PassiveAbility::Revive})
        EXPECT_TRUE(ShippedCarrier(ability).has_value()) << engine::EnumToName(ability);
}

// The shipped living shot: its carrier throws the large stone that carries units; a throw loads
// a soldier of the equipped melee card, flies, and fields that many soldiers where it lands; a
// throw that finds nobody to aim at throws nothing and shows the stone again.
TEST_F(ShippedStrike, TheShippedLivingShotFieldsSoldiersWhereItLandsAndShowsTheStoneWithoutATarget) {
    // The shipped projectile templates, so that the shot flies and lands.
    for (const auto& pair : Code::Data::GameplayData::EnemyProjectileCollection::Load().enemyProjectiles)
        services_->projectiles.emplace(pair.projectileType, pair.Projectile);
    const auto row = BeginAsShipped(PassiveAbility::LivingShot, UnitCategory::Support);
    // The sprite checks further down depend on the carrier throwing the large stone, so a changed
    // catalogue row stops the test here.
    ASSERT_EQ(row.projectile, UnitProjectileType::StoneLarge);
    UnitRef owner = Owner(false, 0.f);
    ASSERT_TRUE(owner && ability_);
    ASSERT_TRUE(owner->projectileSprite) << "the thrower shows its load";
    EXPECT_EQ(owner->projectileSprite->sprite, owner->stoneSprite);
    ReadyNow();
    UnitRef target = Opponent(false, 8.f, 1.f);
    // Collects living footmen apart from those fielded at the start, which have the same unit id
    // and would otherwise be taken for soldiers that landed.
    auto footmen = [&] {
        std::vector<UnitRef> out;
        for (const auto& ref : host_->SpawnSystem->unitsInTheScene)
            if (ref && ref->UnitID == kFootman && !ref->IsDead() &&
                std::find(fielded_.begin(), fielded_.end(), UnitRef(ref)) == fielded_.end())
                out.emplace_back(ref);
        return out;
    };
    ASSERT_TRUE(RunUntilExecuting());
    EXPECT_NE(owner->projectileSprite->sprite, owner->stoneSprite) << "a soldier is loaded";
    ASSERT_TRUE(RunUntil([&] { return !witness_.shots.empty(); }, 300));
    const auto& shot = witness_.shots.front();
    EXPECT_EQ(shot.type, UnitProjectileType::StoneLarge);
    EXPECT_EQ(shot.target, AddressOf(target));
    EXPECT_EQ(shot.data->unitID, kFootman);
    // The soldier count is the catalogue's ability value cut to a whole number, so the test
    // follows the shipped data instead of repeating a figure.
    EXPECT_EQ(shot.data->unitCount, static_cast<int32_t>(row.abilityValue));
    EXPECT_EQ(owner->projectileSprite->sprite, owner->stoneSprite);
    ASSERT_TRUE(RunUntil([&] { return !footmen().empty(); }, 300)) << "the shot fields its soldiers";
    // A snapshot, so that the soldiers of this throw can still be moved away before the second
    // one.
    const std::vector<UnitRef> landed = footmen();
    EXPECT_EQ(landed.size(), static_cast<size_t>(row.abilityValue));
    for (const UnitRef& soldier : landed)
        EXPECT_NEAR(soldier->UnitTransform().GetPosition().x, target->UnitTransform().GetPosition().x, 1.5f);
    EXPECT_EQ(witness_.HitsOn(AddressOf(target), owner.Address()), 0) << "the shot deals no damage";

    // The next throw finds nobody: the target has fallen before the throw.
    for (const UnitRef& soldier : landed) Place(soldier, -300.f);
    ReadyNow();
    // Baselines for the second throw, since the witness keeps what the first one raised.
    const size_t shots = witness_.shots.size();
    const int done = witness_.DoneFor(owner.Address());
    ASSERT_TRUE(RunUntilExecuting());
    EXPECT_NE(owner->projectileSprite->sprite, owner->stoneSprite);
    // The soldier is already loaded, so the throw has to cope with losing its target between
    // loading and release.
    target->TakeDamage(1e9f, false, false, {}, {});
    ASSERT_TRUE(RunUntil([&] { return !ability_->IsExecuted; }, 300));
    EXPECT_EQ(witness_.shots.size(), shots);
    EXPECT_EQ(owner->projectileSprite->sprite, owner->stoneSprite);
    // A throw without a target still ends the run exactly once, so the owner does not remain stuck
    // in its cast.
    EXPECT_EQ(witness_.DoneFor(owner.Address()), done + 1);
}

// ---------------------------------------------------------------- interruptions

struct AbilityRow {
    const char* name;
    PassiveAbility ability;
    float value;
    float context;
    UnitCategory category;
    UnitProjectileType projectile;
    // Frames into the run at which it is interrupted: before the throw for the abilities that
    // end at it, with falls, ticks or strikes pending for the others.
    int framesIn;
};

// Names the row in test listings.
void PrintTo(const AbilityRow& c, std::ostream* out) { *out << c.name; }

struct Interruption {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and receive
    // the bus and the owner as arguments.
    void (*apply)(StrikeAbilityTest&, Code::Core::EventBus&, const engine::Ref<Code::Gameplay::Units::UnitController>&);
    // Set when the interruption tears the battle down. The test then checks that tweens and the
    // effect system are gone instead of checking that the ability lives on.
    bool endsBattle;
};

// Names the row in test listings.
void PrintTo(const Interruption& c, std::ostream* out) { *out << c.name; }

class InterruptingAnyAbility : public StrikeAbilityTest,
                               public ::testing::WithParamInterface<std::tuple<AbilityRow, Interruption>> {
public:
    using StrikeAbilityTest::Kill;
};

// What strikes already under way do when the run is interrupted at the row's moment: a reset
// (push, stun, won wave) lets falling meteors and stars land, a storm go on to its end and a
// called freeze come; the owner's death lets the freeze come and a falling rain land its ticks
// (its own reset stops a rain); a lost wave or the battle's end withdraws everything.
bool StrikesLandAfter(PassiveAbility ability, const std::string& interruption) {
    // The names are compared as text with those in kInterruptions. Renaming an entry there without
    // changing it here would make its case expect that nothing lands.
    const bool reset = interruption == "Push" || interruption == "Stun" || interruption == "WonWave";
    const bool death = interruption == "OwnersDeath";
    switch (ability) {
        case PassiveAbility::Meteor:
        case PassiveAbility::Starfall:
        case PassiveAbility::LightningStorm: return reset;
        case PassiveAbility::IceAge: return reset || death;
        // A push gives false although a rain that is merely loosed survives one: the table
        // interrupts this ability 100 frames in, when the rain is already falling and a reset
        // stops it.
        case PassiveAbility::ArrowShower: return death;
        default: return false;
    }
}

// The ability runs with opponents near and is interrupted as soon as its run has something
// pending (or half a second in). Afterwards only the strikes its kind lets land still hit, each
// such end hands the owner back once more while it lives, and once they are over nothing of the
// ability is left scheduled or out of its pool.
TEST_P(InterruptingAnyAbility, LandsOnlyWhatIsUnderWayAndLeavesNothingScheduledOrOutOfItsPool) {
    const auto& [row, interruption] = GetParam();
    Begin(row.ability, row.value, row.context, 2000, row.category, row.projectile);
    // A further living ally far away, so that the owner's death does not by itself leave the army
    // without units and lose the wave.
    Place(SpawnAlly(kSturdyAlly), -200.f);
    UnitRef owner = Owner(false, 0.f);
    ASSERT_TRUE(owner && ability_);
    auto* timed = dynamic_cast<Abilities::TimeBasedPassiveAbilities*>(ability_.get());
    ASSERT_NE(timed, nullptr);
    // Null for abilities that do not schedule effects, so its checks below are conditional; the
    // timed base is required of all rows.
    auto* scheduled = dynamic_cast<Abilities::ScheduledPassiveAbility*>(ability_.get());
    auto* headshot = dynamic_cast<Abilities::Headshot*>(ability_.get());
    Opponent(false, 1.5f);
    Opponent(false, 4.f, 1.f);
    Opponent(false, 9.f, -1.f);
    // Revive does not start while nobody is missing, so one fielded unit has to fall first.
    if (row.ability == PassiveAbility::Revive && !fielded_.empty()) fielded_.front()->TakeDamage(1e9f, false, false, {}, {});
    const int idleTweens = engine::TweenManager::Main().ActiveCount();
    (void)idleTweens;
    // Into the run: something pending, or past the animation event.
    const bool instant = row.ability == PassiveAbility::GlobalBuff || row.ability == PassiveAbility::HealSelf;
    // A summon's run lasts the one tick after it fires; it is interrupted within that tick.
    if (instant) {
        // These abilities can start and finish before IsExecuted is seen as true, so the end event
        // marks the moment instead.
        ASSERT_TRUE(RunUntil([&] { return witness_.DoneFor(owner.Address()) > 0; }, 200));
    } else {
        ASSERT_TRUE(RunUntilExecuting(600));
        Frames(row.framesIn);
        // Guards the table: if framesIn were too large, the run would be over and the interruption
        // would test nothing.
        ASSERT_TRUE(ability_->IsExecuted);
    }
    const float ordinary = owner->statsState->Attack();
    // Saved before the interruption, which may kill the owner and leave the reference without a
    // unit.
    const void* ownerAddress = owner.Address();
    const bool lands = StrikesLandAfter(row.ability, interruption.name);
    const bool dies = std::string(interruption.name) == "OwnersDeath";
    interruption.apply(*this, Bus(), owner);
    // Time and end count are read after the interruption, so whatever it raised on the spot
    // belongs to the baseline and not to the late strikes.
    const double since = Now();
    const int doneAfter = witness_.DoneFor(ownerAddress);
    Frames(2);
    // Pushed, stunned or the wave won: the ability lives on, its run withdrawn.
    if (!interruption.endsBattle && !ability_->retired) { EXPECT_FALSE(ability_->IsExecuted); }
    // Past the half second an arrow rain's ground effect takes to fade and the strikes under
    // way; a new cast waits for the whole cooldown (2 s) after the interruption.
    Frames(40);
    if (lands) {
        // Waits for the scheduled strikes and for abilities kept after their owner's death. The
        // result is not asserted, because the checks below tell more precisely what was left over.
        RunUntil([&] { return !timed->HasScheduledWork() && Passive().LingeringAbilities() == 0; }, 200);
        EXPECT_GT(witness_.StrikesBySince(ownerAddress, since, ordinary), 0) << "the strikes under way land";
        // The late end hands a living owner back once more, a dead one never.
        EXPECT_LE(witness_.DoneFor(ownerAddress), doneAfter + (dies ? 0 : 1));
        if (dies) { EXPECT_EQ(witness_.DoneForSince(ownerAddress, since), 0); }
        EXPECT_EQ(Passive().LingeringAbilities(), 0u);
    }
    EXPECT_FALSE(timed->HasScheduledWork());
    EXPECT_FALSE(ability_->Lingers());
    if (scheduled) {
        EXPECT_EQ(scheduled->HeldEffects(), 0u);
    }
    if (headshot) {
        // Crosshairs and chosen targets must both be gone, or a later volley could still act on
        // them.
        EXPECT_EQ(headshot->MarkCount(), 0u);
        EXPECT_TRUE(headshot->HeadshotTargets().empty());
    }
    if (!lands) { EXPECT_EQ(witness_.RaisedBySince(ownerAddress, since, ordinary), 0); }
    if (!interruption.endsBattle) {
        // Only the reset itself handed the owner back.
        if (!lands) { EXPECT_LE(witness_.DoneFor(ownerAddress), doneAfter + 1); }
    } else {
        // Leaves the teardown a little more time before the global tween and effect state is
        // inspected.
        Frames(2);
        EXPECT_EQ(engine::TweenManager::Main().ActiveCount(), 0);
        EXPECT_EQ(Code::Systems::VFXSystem::Instance, nullptr);
    }
    // The run is over, but a morale's buff outlives it: its haste auras stay kept while the
    // giver's buff runs, and so do the ice of a freeze that landed; nothing else does.
    const bool buffRuns = owner && owner->statsState && owner->statsState->hasMoralePassive;
    const bool froze = lands && row.ability == PassiveAbility::IceAge;
    // Null after the end of the battle, which skips the loop; in the other cases the effects still
    // on show are examined.
    if (Code::Systems::VFXSystem* vfx = Code::Systems::VFXSystem::Instance) {
        for (const auto& effect : vfx->ActiveObjects()) {
            // Effects that are not kept end by themselves and may still be playing, so they are no
            // sign of a leak.
            if (!effect || !effect->IsKept()) continue;
            const auto type = effect->vfxType;
            EXPECT_TRUE((buffRuns && type == Code::Data::GameplayData::VFXType::Haste) ||
                        (froze && type == Code::Data::GameplayData::VFXType::Freeze))
                << static_cast<int>(type);
        }
    }
}

// The last number of a row sets the moment of interruption and goes with its ability's timing: 5
// frames fall before a throw, 40 leave meteors in the air, 100 find the arrow rain falling. A
// change in an ability's timing may need a new number here. Multipliers that strike differ from 1,
// so that their hits stand apart from ordinary attacks.
const AbilityRow kEveryAbility[] = {
    {"PoisonWave", PassiveAbility::PoisonWave, 3.f, 2.f, UnitCategory::Ranged, UnitProjectileType::Arrow, 5},
    {"SwordWave", PassiveAbility::Hurricane, 2.f, 0.f, UnitCategory::Melee, UnitProjectileType::None, 5},
    {"BarrelBomb", PassiveAbility::BarrelBomb, 2.f, 0.f, UnitCategory::Melee, UnitProjectileType::PirateBarrel, 5},
    {"LivingShot", PassiveAbility::LivingShot, 1.f, 0.f, UnitCategory::Ranged, UnitProjectileType::StoneLarge, 5},
    {"Meteor", PassiveAbility::Meteor, 2.f, 4.f, UnitCategory::Ranged, UnitProjectileType::Arrow, 40},
    {"StarFall", PassiveAbility::Starfall, 2.f, 4.f, UnitCategory::Ranged, UnitProjectileType::Arrow, 30},
    {"ArrowRain", PassiveAbility::ArrowShower, 2.f, 4.f, UnitCategory::Ranged, UnitProjectileType::Arrow, 100},
    {"Shockwave", PassiveAbility::Shockwave, 2.f, 0.f, UnitCategory::Ranged, UnitProjectileType::Arrow, 10},
    {"LightningStorm", PassiveAbility::LightningStorm, 2.f, 5.f, UnitCategory::Ranged, UnitProjectileType::Arrow, 15},
    {"IceAge", PassiveAbility::IceAge, 2.f, 0.f, UnitCategory::Ranged, UnitProjectileType::Arrow, 30},
    {"Morale", PassiveAbility::GlobalBuff, 0.2f, 10.f, UnitCategory::Melee, UnitProjectileType::None, 0},
    {"HealSelf", PassiveAbility::HealSelf, 0.2f, 0.f, UnitCategory::Melee, UnitProjectileType::None, 0},
    {"Revive", PassiveAbility::Revive, 1.f, 0.5f, UnitCategory::Ranged, UnitProjectileType::Arrow, 10},
    {"Pindown", PassiveAbility::Pindown, 2.f, 1.f, UnitCategory::Ranged, UnitProjectileType::Arrow, 10},
    {"KnightSpin", PassiveAbility::SwordSpin, 2.f, 2.f, UnitCategory::Melee, UnitProjectileType::None, 40},
    // Two crosshairs: interrupted while they are being put up, with the volley still to come.
    {"Headshot", PassiveAbility::Headshot, 2.f, 0.f, UnitCategory::Ranged, UnitProjectileType::Arrow, 24},
    // Summons the sturdy ally (102), two at most.
    {"Spawn", PassiveAbility::Spawn, 2.f, 102.f, UnitCategory::Ranged, UnitProjectileType::Arrow, 0},
};

// The first five entries leave the battle standing and the last one ends it. StrikesLandAfter
// looks these names up, and they also become part of the test names.
const Interruption kInterruptions[] = {
    {"Push", [](StrikeAbilityTest&, Code::Core::EventBus& bus, const auto& unit) {
         bus.Raise(Code::Events::OnUnitPushed(unit, nullptr));
     }, false},
    {"Stun", [](StrikeAbilityTest&, Code::Core::EventBus& bus, const auto& unit) {
         // The event carries a shared list, so a list with the owner as its single member is built
         // for it.
         auto list = std::make_shared<const Code::Events::DamageableList>(
             Code::Events::DamageableList{Code::Events::DamageableRef(unit)});
         bus.Raise(Code::Events::OnStunEnemies(list, nullptr));
     }, false},
    {"OwnersDeath", [](StrikeAbilityTest&, Code::Core::EventBus&, const auto& unit) {
         // Far above the owner's health of 1e7, so the blow is deadly whatever the row's other
         // values are.
         unit->TakeDamage(1e9f, false, false, {}, {});
     }, false},
    {"WonWave", [](StrikeAbilityTest&, Code::Core::EventBus& bus, const auto&) {
         // The last argument tells a won wave from a lost one. Both pass through the same event,
         // yet a win lets strikes under way land and a loss withdraws them.
         bus.Raise(Code::Events::OnWaveFinished(nullptr, nullptr, true));
     }, false},
    {"LostWave", [](StrikeAbilityTest&, Code::Core::EventBus& bus, const auto&) {
         bus.Raise(Code::Events::OnWaveFinished(nullptr, nullptr, false));
     }, false},
    {"BattleEnd", [](StrikeAbilityTest&, Code::Core::EventBus& bus, const auto&) {
         bus.Raise(Code::Events::OnGameplayFinished());
     }, true},
};

// Seventeen abilities times six interruptions give 102 tests, with names such as MeteorByPush.
INSTANTIATE_TEST_SUITE_P(StrikeAbilities, InterruptingAnyAbility,
                         ::testing::Combine(::testing::ValuesIn(kEveryAbility), ::testing::ValuesIn(kInterruptions)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "By" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace abilitiestest
