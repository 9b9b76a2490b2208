/*
 * Runs passive abilities on real battle frames. The fixture adds rows with timed abilities for
 * both sides, puts the real ability system into the host before the battle starts and hangs a
 * witness on the bus. A test spawns a unit, steps frames until its ability runs, disturbs or
 * watches the run, and then compares the witness's lists with the ability's own state. Folding of
 * tiers into one set of values is tested without a battle, and the haste is built by hand. Timings
 * count 60 frames to the second.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "src/abilities/PassiveAbilitySystem.h"
#include "src/battle/systems/UnitStateSystem.h"
#include "src/abilities/passive/Haste.h"
#include "src/abilities/passive/Headshot.h"
#include "src/abilities/passive/Spawn.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/battle/BattleTemplates.h"
#include "src/battle/states/UnitState.h"
#include "src/data/collections/UnitCollection.h"
#include "src/data/enums/CooldownType.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "tests/src/abilities/ArmyBattleFixture.h"

namespace abilitiestest {
namespace {

using Code::Data::GameplayData::CooldownType;
using Code::Data::GameplayData::PassiveAbility;
using Code::Systems::PassiveAbilitySystem;
namespace Abilities = Code::Gameplay::Units::PassiveAbilities;

// A row of one tier carrying a timed ability.
struct TierRow {
    PassiveAbility ability;
    CooldownType cooldownType;
    // Milliseconds in the row; folding turns each tier into whole seconds before adding.
    int32_t cooldownMs;
    float value;
    float context;
};

struct FoldCase {
    const char* name;
    std::vector<TierRow> tiers;
    std::vector<PassiveAbilitySystem::FoldedAbility> folded;
};

// Names the row in test listings.
void PrintTo(const FoldCase& c, std::ostream* out) { *out << c.name; }

class FoldingOverTiers : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldingOverTiers, GivesOneSetOfValuesPerAbility) {
    std::vector<std::shared_ptr<UnitInstance>> rows;
    int32_t tier = 1;
    for (const TierRow& t : GetParam().tiers) {
        // Ids and tiers rise together: 101 at tier 1, 102 at tier 2. The order matters, since the
        // last nonzero context wins.
        auto row = MakeRow(100 + tier, UnitType::Footman, UnitCategory::Melee);
        row->tier = tier++;
        row->ability = t.ability;
        row->cooldownType = t.cooldownType;
        row->cooldownValue = t.cooldownMs;
        row->abilityValue = t.value;
        row->context = t.context;
        rows.push_back(row);
    }
    const auto folded = PassiveAbilitySystem::FoldAbilities(rows);
    ASSERT_EQ(folded.size(), GetParam().folded.size());
    for (size_t i = 0; i < folded.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(folded[i].id, GetParam().folded[i].id);
        EXPECT_FLOAT_EQ(folded[i].cooldown, GetParam().folded[i].cooldown);
        EXPECT_FLOAT_EQ(folded[i].value, GetParam().folded[i].value);
        EXPECT_FLOAT_EQ(folded[i].context, GetParam().folded[i].context);
    }
}

constexpr auto Time = CooldownType::Time;
// Cooldowns are rounded to whole seconds tier by tier and then added: 2500, 3000 and 1400 ms give
// 2 + 3 + 1 = 6, where rounding the sum of 6.9 would give 7. Values add up, 0.5 + 0.25 + 0.25 = 1.
// For the halves, 1.5 and 2.5 both go to 2 and 0.5 goes to 0, while 499 ms and 1499 ms give 0 and
// 1. AttackCount and Permanent tiers add neither cooldown nor value.
INSTANTIATE_TEST_SUITE_P(
    PassiveAbilities, FoldingOverTiers,
    ::testing::Values(
        FoldCase{"ThreeMeteorTiersAddUpAndTheLastContextWins",
                 {{PassiveAbility::Meteor, Time, 2500, 0.5f, 3}, {PassiveAbility::Meteor, Time, 3000, 0.25f, 0},
                  {PassiveAbility::Meteor, Time, 1400, 0.25f, 5}},
                 {{PassiveAbility::Meteor, 6.f, 1.f, 5.f}}},
        FoldCase{"AZeroContextKeepsTheEarlierOne",
                 {{PassiveAbility::Meteor, Time, 2500, 0.5f, 3}, {PassiveAbility::Meteor, Time, 3000, 0.25f, 5},
                  {PassiveAbility::Meteor, Time, 1400, 0.25f, 0}},
                 {{PassiveAbility::Meteor, 6.f, 1.f, 5.f}}},
        FoldCase{"TwoAbilitiesInTheOrderFirstMet",
                 {{PassiveAbility::Headshot, Time, 4000, 2.f, 0}, {PassiveAbility::Meteor, Time, 1000, 1.f, 2}},
                 {{PassiveAbility::Headshot, 4.f, 2.f, 0.f}, {PassiveAbility::Meteor, 1.f, 1.f, 2.f}}},
        FoldCase{"UntimedTiersAddNothing",
                 {{PassiveAbility::Headshot, CooldownType::AttackCount, 4000, 2.f, 0},
                  {PassiveAbility::Headshot, CooldownType::Permanent, 4000, 2.f, 0},
                  {PassiveAbility::Headshot, Time, 1000, 1.f, 0}},
                 {{PassiveAbility::Headshot, 1.f, 1.f, 0.f}}},
        FoldCase{"WholeSecondsRoundHalvesToEven",
                 {{PassiveAbility::Spawn, Time, 1500, 1.f, 0}, {PassiveAbility::Spawn, Time, 2500, 1.f, 0},
                  {PassiveAbility::Spawn, Time, 500, 1.f, 0}, {PassiveAbility::Spawn, Time, 499, 1.f, 0},
                  {PassiveAbility::Spawn, Time, 1499, 1.f, 0}},
                 {{PassiveAbility::Spawn, 2.f + 2.f + 0.f + 0.f + 1.f, 5.f, 0.f}}}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

// Notes what the abilities report on the bus.
class AbilityWitness : public Code::Core::IBaseEventReceiver {
public:
    // Tests read these lists instead of asking the systems, so what counts is what was announced.
    // Records of no interest to the abilities are filtered out: ordinary shots, and spawns that
    // are not summons.
    void OnEvent(Code::Core::IEvent& event) override {
        if (auto* updated = event.As<Code::Events::OnAbilitiesUpdated>()) {
            ++updates;
            // Kept as a bare address and only compared, to tell whether each frame publishes the
            // same table object.
            lastTable = updated->abilities.get();
            // Refilled on each update, so the list shows the latest frame's cooldowns and is empty
            // when no ability is on the field.
            lastCooldowns.clear();
            for (const auto& entry : updated->abilities->Entries()) lastCooldowns.push_back(entry.data);
        } else if (auto* done = event.As<Code::Events::OnPassiveAbilityDone>()) {
            doneFor.push_back(done->UnitController);
        } else if (auto* special = event.As<Code::Events::OnSummonerSpecial>()) {
            specials.push_back(special->Unit);
        } else if (auto* shot = event.As<Code::Events::OnSpawnProjectile>()) {
            // Ordinary attacks raise the same record; the sure critical hit is what marks a shot
            // as the headshot's.
            if (shot->unitProjectileData && shot->unitProjectileData->guaranteedCrit)
                sureShots.push_back({shot->thrower, shot->target, engine::FrameTime::SinceStart()});
        } else if (auto* created = event.As<Code::Events::OnEnemyCreate>()) {
            if (created->unitInitData && created->unitInitData->isSummon) enemySummons.push_back(*created->unitInitData);
        } else if (auto* summoned = event.As<Code::Events::OnSpawnNewUnit>()) {
            if (summoned->isSummoned) allySummons.push_back(summoned->unitID);
        } else if (event.As<Code::Events::OnSpecialSummonDone>()) {
            ++summonsDone;
        }
    }
    struct Shot {
        engine::Ref<Code::Gameplay::Units::UnitController> thrower;
        engine::Ref<Code::Gameplay::Units::IDamageable> target;
        double at;
    };
    std::vector<Shot> sureShots;
    std::vector<Code::Gameplay::Units::UnitInitData> enemySummons;
    std::vector<int32_t> allySummons;
    int summonsDone = 0;
    int updates = 0;
    const void* lastTable = nullptr;
    std::vector<Code::Systems::UnitCooldownData> lastCooldowns;
    std::vector<engine::Ref<Code::Gameplay::Units::UnitController>> doneFor;
    std::vector<engine::Ref<Code::Gameplay::Units::UnitController>> specials;
};

// Four rows carry abilities here, a marksman and a summoner for each side; the base fixture sets
// none on its own rows, so those can stand on the field without adding cooldowns.
class PassiveAbilityBattleTest : public ArmyBattleTest {
protected:
    static constexpr int32_t kMarksman = 1101;
    static constexpr int32_t kSummoner = 3101;
    static constexpr int32_t kEnemyMarksman = 13001;
    static constexpr int32_t kEnemySummoner = 16001;

    void SetUp() override {
        ArmyBattleTest::SetUp();
        // The base SetUp may have stopped at its assertion with the battle half built, and a fatal
        // failure there does not stop this function.
        if (HasFatalFailure()) return;
        auto marksman = MakeRow(kMarksman, UnitType::Archer, UnitCategory::Ranged, 60.f);
        marksman->ability = PassiveAbility::Headshot;
        marksman->cooldownType = CooldownType::Time;
        marksman->cooldownValue = 2000;
        // For a headshot the value is the number of opponents to mark.
        marksman->abilityValue = 2.f;
        army_.units[kMarksman] = marksman;
        auto summoner = MakeRow(kSummoner, UnitType::ArcaneMage, UnitCategory::Magic, 70.f);
        summoner->ability = PassiveAbility::Spawn;
        summoner->cooldownType = CooldownType::Time;
        summoner->cooldownValue = 1000;
        // For the summoner the value is its limit of living summons, and the context the id of the
        // row to field, 201 held as a float.
        summoner->abilityValue = 1.f;
        summoner->context = static_cast<float>(kBlademaster);
        army_.units[kSummoner] = summoner;
        // A copy keeps the ability, cooldown and value, so both sides are tested with the same
        // numbers; id, team and template path have to be set anew.
        auto enemyMarksman = std::make_shared<UnitInstance>(*marksman);
        enemyMarksman->id = kEnemyMarksman;
        enemyMarksman->type = UnitType::EnemyRanged;
        enemyMarksman->team = UnitTeam::Enemy;
        enemyMarksman->unitControllerTemplate = "Prefabs/Units/Army" + std::to_string(kEnemyMarksman);
        army_.units[kEnemyMarksman] = enemyMarksman;
        auto enemySummoner = std::make_shared<UnitInstance>(*summoner);
        enemySummoner->id = kEnemySummoner;
        enemySummoner->type = UnitType::EnemySummoner;
        enemySummoner->team = UnitTeam::Enemy;
        // The copied context would field the allies' blademaster; the enemy's summoner calls an
        // enemy row.
        enemySummoner->context = static_cast<float>(kEnemy);
        enemySummoner->unitControllerTemplate = "Prefabs/Units/Army" + std::to_string(kEnemySummoner);
        army_.units[kEnemySummoner] = enemySummoner;
        // The base SetUp registered placeholders before these four rows existed.
        auto settings = Code::Data::GameplayData::VFXSystemSettings::Load();
        Code::Systems::BattleTemplates::RegisterPlaceholders(*services_, &settings);
        // Has to be in place before StartBattle, since the host makes its systems from the
        // factories, and Passive relies on this type for its cast.
        host_->factory.PassiveAbilitySystem = [this] { return std::make_unique<PassiveAbilitySystem>(&army_); };
        StartBattle();
        NoteSpawns();
        Bus().Register<Code::Events::OnAbilitiesUpdated>(&witness_, 5);
        Bus().Register<Code::Events::OnPassiveAbilityDone>(&witness_, 5);
        Bus().Register<Code::Events::OnSummonerSpecial>(&witness_, 5);
        Bus().Register<Code::Events::OnSpawnProjectile>(&witness_, 5);
        Bus().Register<Code::Events::OnEnemyCreate>(&witness_, 5);
        Bus().Register<Code::Events::OnSpawnNewUnit>(&witness_, 5);
        Bus().Register<Code::Events::OnSpecialSummonDone>(&witness_, 5);
    }
    // Returns the reference it was given, so spawning and placing fit in one expression. The unit
    // may walk on from here with the next frame.
    UnitRef Place(UnitRef unit, float x, float y = 0.f) {
        unit->GetTransform().SetPosition({x, y, 0.f});
        return unit;
    }
    PassiveAbilitySystem& Passive() { return static_cast<PassiveAbilitySystem&>(*host_->PassiveAbilitySystem); }
    // Null for a unit without an entry. The pointer is borrowed from the entry: a test that looks
    // at an ability after its owner died holds the shared pointer instead.
    Abilities::BasePassiveAbility* FirstAbility(const UnitRef& unit) {
        const auto* entry = Passive().AbilitiesOf(*unit);
        return entry ? entry->first.get() : nullptr;
    }
    // Runs frames until the unit's first ability runs.
    bool RunUntilExecuting(const UnitRef& unit, int limit = 400) {
        // Checks before stepping, so a run already under way costs no frame. The limit of 400
        // frames is about 6.7 s, more than three of the marksman's 2 s cooldowns.
        for (int i = 0; i < limit; ++i) {
            if (FirstAbility(unit) && FirstAbility(unit)->IsExecuted) return true;
            Frames(1);
        }
        return false;
    }
    // Running tweens apart from the damage numbers': the shots' numbers fade on their own
    // whatever the abilities do, so they are sent back to their pool before counting (after
    // the battle's end the spawner and its numbers are gone already).
    int TweensBesideDamageNumbers() {
        if (host_->SpawnSystem) {
            // A copy of the list, since sending a number back to its pool may change the original
            // while it is walked.
            const auto numbers = host_->SpawnSystem->spawnedTexts;
            for (const auto& ref : numbers)
                if (Code::Gameplay::FloatingTextPopUp* popup = ref.Get()) popup->ReturnPool();
        }
        return engine::TweenManager::Main().ActiveCount();
    }

    AbilityWitness witness_;
};

// Calls the factory directly with cooldown 3, value 2 and context 1; the value 2 is what the
// headshot's target count repeats.
TEST_F(PassiveAbilityBattleTest, TheFactoryBuildsTheHeadshotAndTheSummonerAndNothingForTheOtherIds) {
    UnitRef unit = SpawnAlly(kFootman);
    ASSERT_TRUE(unit);
    auto make = [&](PassiveAbility id) {
        return Passive().CreateAbility(PassiveAbilitySystem::FoldedAbility{id, 3.f, 2.f, 1.f}, unit, 1.f);
    };
    auto spawn = make(PassiveAbility::Spawn);
    auto headshot = make(PassiveAbility::Headshot);
    EXPECT_NE(dynamic_cast<Abilities::Spawn*>(spawn.get()), nullptr);
    EXPECT_NE(dynamic_cast<Abilities::Headshot*>(headshot.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Abilities::Headshot*>(headshot.get())->HeadshotTargetCount(), 2);
    for (PassiveAbility id : {PassiveAbility::AirSlice, PassiveAbility::MultiShot, PassiveAbility::None})
        EXPECT_EQ(make(id), nullptr);
    spawn->Destroy();
    headshot->Destroy();
}

TEST_F(PassiveAbilityBattleTest, CooldownsArePublishedEveryFrameAndRestartAfterARun) {
    Frames(1);
    EXPECT_GT(witness_.updates, 0);
    // An empty table is published too, so listeners hear of a frame without abilities.
    EXPECT_TRUE(witness_.lastCooldowns.empty());
    const void* table = witness_.lastTable;

    UnitRef marksman = SpawnAlly(kMarksman);
    ASSERT_TRUE(marksman);
    Frames(30);  // half a second
    ASSERT_EQ(witness_.lastCooldowns.size(), 1u);
    // The one table object is refilled, not replaced, so its address survives a change of entries.
    EXPECT_EQ(witness_.lastTable, table);
    // 30 frames take 0.5 s off the 2 s: 1.5 s are left, which is 1.5 / 2 = 0.75 of the cooldown.
    EXPECT_NEAR(witness_.lastCooldowns[0].cooldown, 1.5f, 0.05f);
    EXPECT_NEAR(witness_.lastCooldowns[0].percentageCooldown, 0.75f, 0.03f);

    // No opponent: the run ends 0.3 s after its start with a reset and a full cooldown.
    ASSERT_TRUE(RunUntilExecuting(marksman));
    EXPECT_LE(witness_.lastCooldowns[0].cooldown, 0.f);
    witness_.doneFor.clear();
    // 25 frames are about 0.42 s: the run ends at 0.3 s and some 0.12 s of the new cooldown pass,
    // leaving about 0.94 of it.
    Frames(25);
    ASSERT_FALSE(witness_.doneFor.empty());
    EXPECT_EQ(witness_.doneFor[0].Get(), marksman.Get());
    EXPECT_FALSE(FirstAbility(marksman)->IsExecuted);
    EXPECT_GT(witness_.lastCooldowns[0].percentageCooldown, 0.8f);
}

struct InterruptCase {
    const char* name;
    void (*interrupt)(Code::Core::EventBus&, const engine::Ref<Code::Gameplay::Units::UnitController>&);
};

// Names the row in test listings.
void PrintTo(const InterruptCase& c, std::ostream* out) { *out << c.name; }

class InterruptingARun : public PassiveAbilityBattleTest, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(InterruptingARun, ResetsTheRunningAbilityAndHandsTheUnitBack) {
    SpawnEnemy();
    UnitRef marksman = SpawnAlly(kMarksman);
    // Pushed or stunned while waiting, the timer runs on.
    Frames(10);
    const float before = FirstAbility(marksman)->GetCooldown();
    GetParam().interrupt(Bus(), marksman);
    // An ability that is waiting is not reset; otherwise a unit pushed again and again would never
    // come to use it.
    EXPECT_FLOAT_EQ(FirstAbility(marksman)->GetCooldown(), before);

    ASSERT_TRUE(RunUntilExecuting(marksman));
    EXPECT_TRUE(Passive().IsTimeBasedPassiveAbilityExecuting(*marksman));
    witness_.doneFor.clear();
    // The raise is handled at once: the run is over, the owner handed back once and the cooldown
    // full again at 2 s, with no frame in between.
    GetParam().interrupt(Bus(), marksman);
    EXPECT_FALSE(Passive().IsTimeBasedPassiveAbilityExecuting(*marksman));
    ASSERT_EQ(witness_.doneFor.size(), 1u);
    EXPECT_FLOAT_EQ(FirstAbility(marksman)->GetCooldown(), 2.f);
}

INSTANTIATE_TEST_SUITE_P(
    PassiveAbilities, InterruptingARun,
    ::testing::Values(InterruptCase{"Push",
                                    [](Code::Core::EventBus& bus, const auto& unit) {
                                        bus.Raise(Code::Events::OnUnitPushed(unit, nullptr));
                                    }},
                      InterruptCase{"Stun",
                                    [](Code::Core::EventBus& bus, const auto& unit) {
                                        auto list = std::make_shared<const Code::Events::DamageableList>(
                                            Code::Events::DamageableList{Code::Events::DamageableRef(unit)});
                                        bus.Raise(Code::Events::OnStunEnemies(list, nullptr));
                                    }}),
    [](const ::testing::TestParamInfo<InterruptCase>& info) { return std::string(info.param.name); });

// The three ends differ. A won wave keeps the abilities and restarts their cooldowns, a lost one
// drops them, and the battle's end is raised in the middle of a run to show that its tweens are
// gone too.
TEST_F(PassiveAbilityBattleTest, AWonWaveResetsRunsAndALostWaveOrTheBattlesEndLeaveNothingScheduled) {
    SpawnEnemy();
    UnitRef marksman = SpawnAlly(kMarksman);
    ASSERT_TRUE(RunUntilExecuting(marksman));
    Bus().Raise(Code::Events::OnWaveFinished(nullptr, nullptr, true));
    EXPECT_FALSE(FirstAbility(marksman)->IsExecuted);
    EXPECT_FLOAT_EQ(FirstAbility(marksman)->GetCooldown(), 2.f);
    // The published table is emptied by the wave's end and filled again by the next frame.
    EXPECT_TRUE(Passive().Cooldowns().empty());
    Frames(1);
    EXPECT_EQ(Passive().Cooldowns().size(), 1u);

    // The baseline for later counts. They are compared with less-or-equal, since other tweens
    // running now may end meanwhile.
    const int idle = TweensBesideDamageNumbers();
    ASSERT_TRUE(RunUntilExecuting(marksman));
    // 22 frames are about 0.37 s, just past the 0.3 s at which a run starts to mark.
    Frames(22);  // marking has begun
    EXPECT_GT(TweensBesideDamageNumbers(), idle);
    Bus().Raise(Code::Events::OnWaveFinished(nullptr, nullptr, false));
    EXPECT_TRUE(Passive().ActiveAbilities().empty());
    Frames(1);
    EXPECT_LE(TweensBesideDamageNumbers(), idle);

    // A new army, mid-run at the battle's end.
    UnitRef again = SpawnAlly(kMarksman);
    ASSERT_TRUE(RunUntilExecuting(again));
    Frames(22);
    Bus().Raise(Code::Events::OnGameplayFinished());
    Frames(1);
    EXPECT_LE(TweensBesideDamageNumbers(), idle);
}

TEST_F(PassiveAbilityBattleTest, AnOwnersDeathMidRunStopsEverythingItsAbilityScheduled) {
    UnitRef marksman = Place(SpawnAlly(kMarksman), 0.f);
    Place(SpawnEnemy(kEnemy), 4.f);
    ASSERT_TRUE(RunUntilExecuting(marksman));
    // Holds the ability past its owner's death, when the system lets go of it, so its remaining
    // work can still be queried.
    std::shared_ptr<Abilities::BasePassiveAbility> held = Passive().AbilitiesOf(*marksman)->first;
    auto* headshot = dynamic_cast<Abilities::Headshot*>(held.get());
    Frames(22);  // marking has begun
    ASSERT_TRUE(headshot->HasScheduledWork());
    marksman->TakeDamage(1e9f, false, false, {}, {});
    // The entry is gone inside the damage call, while the ability's scheduled work is checked a
    // frame later, once the pending destruction has been carried out.
    EXPECT_EQ(Passive().AbilitiesOf(*marksman), nullptr);
    Frames(1);
    EXPECT_FALSE(headshot->HasScheduledWork());
    EXPECT_EQ(headshot->MarkCount(), 0u);
    EXPECT_EQ(Passive().PendingDestructions(), 0u);
    // 200 frames are about 3.3 s, longer than a whole run with its 2.5 s fail-safe, so a forgotten
    // shot would have shown up.
    Frames(200);
    EXPECT_TRUE(witness_.sureShots.empty());
}

TEST_F(PassiveAbilityBattleTest, APooledUnitStartsWithNoAbilityOfItsPreviousLife) {
    UnitRef marksman = SpawnAlly(kMarksman);
    Abilities::BasePassiveAbility* old = FirstAbility(marksman);
    ASSERT_NE(old, nullptr);
    // Announced again to the abilities without a death they heard of, as when a pool lends out
    // a unit whose end went by unannounced.
    Code::Events::OnUnitSpawned again(marksman, army_.units[kMarksman], false, nullptr, false, {}, 0.f, false, false);
    // Given to the ability system alone; raised on the bus, the record would reach the other
    // receivers as a second spawn.
    Passive().OnEvent(again);
    const auto* entry = Passive().AbilitiesOf(*marksman);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->abilities.size(), 1u);
    EXPECT_NE(entry->first.get(), old);
    EXPECT_EQ(Passive().PendingDestructions(), 1u);
}

TEST_F(PassiveAbilityBattleTest, ASummonerFieldsOneSummonBesideItUpToItsLimit) {
    UnitRef summoner = SpawnAlly(kSummoner);
    ASSERT_TRUE(summoner);
    int summons = 0;
    UnitRef summon;
    for (int i = 0; i < 400 && summons == 0; ++i) {
        Frames(1);
        summons = 0;
        for (const auto& ref : host_->SpawnSystem->unitsInTheScene)
            if (ref && ref->UnitID == kBlademaster && !ref->IsDead()) {
                ++summons;
                summon = ref;
            }
    }
    ASSERT_EQ(summons, 1);
    EXPECT_FALSE(summon->IsEnemy());
    EXPECT_EQ(witness_.specials.size(), 1u);
    // At the limit the cooldown runs out without a request.
    Frames(150);
    // 150 frames, 2.5 s, are more than two cooldowns of 1 s, yet the one summon allowed is still
    // alive.
    EXPECT_EQ(witness_.specials.size(), 1u);
    auto* spawn = dynamic_cast<Abilities::Spawn*>(FirstAbility(summoner));
    ASSERT_NE(spawn, nullptr);
    EXPECT_TRUE(spawn->isLimitReached);
    // Once the summon is gone the place is free again.
    Kill(summon, false);
    // Five frames are enough: the cooldown ran out long ago and the limit alone held the next
    // request back.
    Frames(5);
    EXPECT_EQ(witness_.specials.size(), 2u);
}

// A marksman of either side marks the two nearest of its opponents and shoots each once with a
// sure critical hit, 0.1 s apart; its own side is never aimed at.
class MarksmanOfEitherSide : public PassiveAbilityBattleTest, public ::testing::WithParamInterface<bool> {};

// The field is mirrored for the enemy's side by the sign of ahead, so both runs check the same
// distances: opponents at 4, about 6.3 and 25, with a friend at 1.
TEST_P(MarksmanOfEitherSide, MarksAndShootsTheTwoNearestOpponents) {
    const bool enemyOwner = GetParam();
    const float ahead = enemyOwner ? -1.f : 1.f;
    // The army fielded at the battle's start stands far off.
    for (const auto& ref : host_->SpawnSystem->unitsInTheScene)
        if (ref) ref->GetTransform().SetPosition({ahead * 80.f, 0.f, 0.f});
    auto opponent = [&] { return enemyOwner ? SpawnAlly(kArcher) : SpawnEnemy(kEnemy); };
    UnitRef marksman = Place(enemyOwner ? SpawnEnemy(kEnemyMarksman) : SpawnAlly(kMarksman), 0.f);
    // Friends of the marksman stand closer than any opponent.
    Place(enemyOwner ? SpawnEnemy(kEnemy) : SpawnAlly(kFootman), ahead * 1.f);
    UnitRef nearest = Place(opponent(), ahead * 4.f);
    UnitRef second = Place(opponent(), ahead * 6.f, 2.f);
    UnitRef far = Place(opponent(), ahead * 25.f);
    ASSERT_TRUE(marksman && nearest && second && far);

    // A death would end the run, so the marksman gets a million health before the wait for its
    // cooldown.
    marksman->statsState->SetMaxHealth(1e6f);
    marksman->statsState->RestoreHP();
    ASSERT_TRUE(RunUntilExecuting(marksman));
    std::shared_ptr<Abilities::BasePassiveAbility> held = Passive().AbilitiesOf(*marksman)->first;
    auto* headshot = dynamic_cast<Abilities::Headshot*>(held.get());
    ASSERT_NE(headshot, nullptr);
    // 90 frames are 1.5 s, less than the fail-safe needs, so a run that is over by then ended
    // through its shots.
    for (int i = 0; i < 90 && headshot->IsExecuted; ++i) Frames(1);
    std::vector<AbilityWitness::Shot> shots;
    for (const auto& shot : witness_.sureShots)
        if (shot.thrower.Address() == marksman.Address()) shots.push_back(shot);
    ASSERT_EQ(shots.size(), 2u);
    // The two nearest when the marking began; both sides have walked a little by then.
    auto address = [](const UnitRef& unit) {
        // The shot's target is held as IDamageable, whose part of the unit may lie at another
        // address than the UnitController, so the cast comes before the comparison.
        return static_cast<const void*>(static_cast<Code::Gameplay::Units::IDamageable*>(unit.Get()));
    };
    // A set leaves the order of the two shots open, and it would hold one entry if both had gone
    // to the same opponent.
    const std::set<const void*> targets = {shots[0].target.Address(), shots[1].target.Address()};
    EXPECT_EQ(targets, (std::set<const void*>{address(nearest), address(second)}));
    EXPECT_NEAR(shots[1].at - shots[0].at, 0.1, 0.02);
    EXPECT_FALSE(headshot->IsExecuted);
}

INSTANTIATE_TEST_SUITE_P(PassiveAbilities, MarksmanOfEitherSide, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "EnemyMarksman" : "AllyMarksman");
                         });

TEST_F(PassiveAbilityBattleTest, ARunWhoseAttackNeverLandsEndsByItsFailSafe) {
    UnitRef marksman = Place(SpawnAlly(kMarksman), 0.f);
    marksman->statsState->SetMaxHealth(1e6f);
    marksman->statsState->RestoreHP();
    Place(SpawnEnemy(kEnemy), 4.f);
    ASSERT_TRUE(RunUntilExecuting(marksman));
    std::shared_ptr<Abilities::BasePassiveAbility> held = Passive().AbilitiesOf(*marksman)->first;
    auto* headshot = dynamic_cast<Abilities::Headshot*>(held.get());
    ASSERT_NE(headshot, nullptr);
    // The expected 2.8 s are 168 frames, well inside the loop's limit of 400, so a run that never
    // ends fails the check after the loop.
    int framesRunning = 0;
    // The attack animation never reaches its event.
    while (headshot->IsExecuted && framesRunning < 400) {
        // Cleared before each frame, since an attack begun in the last one may have set it again.
        marksman->OnAttackCallback = nullptr;
        Frames(1);
        ++framesRunning;
    }
    EXPECT_FALSE(headshot->IsExecuted);
    // 0.3 s to the marking, then 2.5 s of real time.
    EXPECT_NEAR(framesRunning / 60.0, 2.8, 0.1);
    EXPECT_EQ(headshot->MarkCount(), 0u);
    EXPECT_TRUE(witness_.sureShots.empty());
}

// The factors multiply: damage 2 * 1.5 = 3 and health 3 * 0.5 = 1.5. The first wave keeps its
// default modifiers, so the results show that the last one was taken.
TEST_F(PassiveAbilityBattleTest, AnEnemySummonTakesTheWavesAndStagesModifiersAndAppearsAheadOfItsSummoner) {
    class ModifierFlow : public NoFlow {
    public:
        std::shared_ptr<StageInstance> stage = std::make_shared<StageInstance>();
        std::shared_ptr<StageInstance> CurrentStage() const override { return stage; }
    };
    auto flow = std::make_shared<ModifierFlow>();
    flow->stage->damageModifier = 2.f;
    flow->stage->healthModifier = 3.f;
    auto last = std::make_shared<WaveInstance>();
    last->damageModifier = 1.5f;
    last->healthModifier = 0.5f;
    // No current wave: the stage's last wave stands in.
    flow->stage->waves = {std::make_shared<WaveInstance>(), last};
    // Replaces the NoFlow given in SetUp, which has no stage, before the summoner is fielded.
    Code::Systems::BattleFlow::SetServices(flow);

    UnitRef summoner = Place(SpawnEnemy(kEnemySummoner), 10.f, 1.f);
    for (int i = 0; i < 300 && witness_.summonsDone == 0; ++i) Frames(1);
    ASSERT_EQ(witness_.enemySummons.size(), 1u);
    const auto& init = witness_.enemySummons[0];
    EXPECT_TRUE(init.isEnemy);
    EXPECT_EQ(init.summonerUnit.Get(), summoner.Get());
    EXPECT_FLOAT_EQ(init.damageModifier, 3.f);
    EXPECT_FLOAT_EQ(init.healthModifier, 1.5f);
    // The centre is the point three units to the left of the summoner, which is ahead for an
    // enemy; the summon may appear up to three units from it.
    EXPECT_LE(engine::Vector3::Distance(init.position, summoner->GetTransform().GetPosition() +
                                                           engine::Vector3(-3.f, 0.f, 0.f)),
              3.001f);
    EXPECT_TRUE(witness_.allySummons.empty());
}

struct SummonerFateCase {
    const char* name;
    void (*befall)(PassiveAbilityBattleTest&, Code::Core::EventBus&, const engine::Ref<Code::Gameplay::Units::UnitController>&);
};

// Names the row in test listings.
void PrintTo(const SummonerFateCase& c, std::ostream* out) { *out << c.name; }

class SummonerStoppedBeforeTheEvent : public PassiveAbilityBattleTest,
                                      public ::testing::WithParamInterface<SummonerFateCase> {};

// The request and the summon are separate: the ability asks, and the animation's event fields the
// unit later. The fate strikes between the two.
TEST_P(SummonerStoppedBeforeTheEvent, FieldsNothing) {
    UnitRef summoner = SpawnAlly(kSummoner);
    for (int i = 0; i < 300 && witness_.specials.empty(); ++i) Frames(1);
    ASSERT_EQ(witness_.specials.size(), 1u);
    GetParam().befall(*this, Bus(), summoner);
    // Until the next request, if one comes: the special's event has long passed by then.
    for (int i = 0; i < 120 && witness_.specials.size() == 1; ++i) Frames(1);
    // The wait stops at a second request, because a summon after that one would be legitimate.
    EXPECT_TRUE(witness_.allySummons.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PassiveAbilities, SummonerStoppedBeforeTheEvent,
    ::testing::Values(SummonerFateCase{"Died",
                                       [](PassiveAbilityBattleTest&, Code::Core::EventBus& bus, const auto& unit) {
                                           unit->TakeDamage(1e9f, false, false, {}, {});
                                           (void)bus;
                                       }}),
    [](const ::testing::TestParamInfo<SummonerFateCase>& info) { return std::string(info.param.name); });

// A summoner is locked in its summon: a stun holds its animation but neither calls the summon
// off nor moves it out of its summon, and the summon comes once the stun is over.
TEST_F(PassiveAbilityBattleTest, AStunnedSummonerKeepsItsLockAndSummonsOnceTheStunIsOver) {
    UnitRef summoner = SpawnAlly(kSummoner);
    for (int i = 0; i < 300 && witness_.specials.empty(); ++i) Frames(1);
    ASSERT_EQ(witness_.specials.size(), 1u);
    auto& states = *host_->UnitStateSystem;
    ASSERT_TRUE(states.IsSummonLocked(*summoner));
    auto list = std::make_shared<const Code::Events::DamageableList>(
        Code::Events::DamageableList{Code::Events::DamageableRef(summoner)});
    Bus().Raise(Code::Events::OnStunEnemies(list, nullptr));
    EXPECT_TRUE(states.IsSummonLocked(*summoner));
    EXPECT_EQ(states.StateTypeOf(*summoner), Code::Gameplay::Units::UnitState::Summon);
    for (int i = 0; i < 600 && witness_.allySummons.empty(); ++i) Frames(1);
    EXPECT_EQ(witness_.allySummons.size(), 1u);
    // The lock has to go with the summon, or the unit could not be decided again.
    EXPECT_FALSE(states.IsSummonLocked(*summoner));
}

// The shipped grave caller, its summon asked for and the wave lost before the summon's event:
// the wave's units are cleared, and the caller's body, back from its pool in the restarted wave,
// is free to be decided instead of standing idle until its next summon.
TEST_F(PassiveAbilityBattleTest, ACallerClearedMidSummonByALostWaveComesBackUnlocked) {
    std::shared_ptr<UnitInstance> caller;
    // If several rows match, the last one is used. The row is copied, so the changes below stay in
    // this test.
    for (const auto& row : Code::Data::GameplayData::UnitCollection::Load().unitSourceData)
        if (row.type == UnitType::EnemySummoner && row.tier == 1) caller = std::make_shared<UnitInstance>(row);
    ASSERT_TRUE(caller) << "the game ships a grave caller";
    ASSERT_EQ(caller->ability, PassiveAbility::Spawn);
    // Its runts are the fixture's enemy; anything else of the row is as shipped.
    caller->context = static_cast<float>(kEnemy);
    army_.units[caller->id] = caller;
    // Needed again while the battle is running, since the shipped row's template path is not among
    // those registered in SetUp.
    auto settings = Code::Data::GameplayData::VFXSystemSettings::Load();
    Code::Systems::BattleTemplates::RegisterPlaceholders(*services_, &settings);
    // Someone of each side stays on the field beside the caller.
    Place(SpawnEnemy(kEnemy), 30.f);
    UnitRef first = Place(SpawnEnemy(caller->id), 20.f);
    ASSERT_TRUE(first);
    for (int i = 0; i < 900 && witness_.specials.empty(); ++i) Frames(1);
    ASSERT_EQ(witness_.specials.size(), 1u);
    auto& states = *host_->UnitStateSystem;
    ASSERT_TRUE(states.IsSummonLocked(*first));
    // Its ability's run is over a tick after the request; the summon's event is still to come.
    Frames(5);
    // Still locked after the ability's own run has ended: the lock belongs to the unit's state and
    // outlasts the run, which is why clearing the abilities alone would not free it.
    ASSERT_TRUE(states.IsSummonLocked(*first));
    ASSERT_EQ(witness_.summonsDone, 0);
    Bus().Raise(Code::Events::OnWaveFinished(nullptr, nullptr, false));
    Frames(2);
    UnitRef again = Place(SpawnEnemy(caller->id), 20.f);
    ASSERT_TRUE(again);
    // Without the same body the test would prove nothing, as a new unit has no lock to inherit.
    EXPECT_EQ(again.Address(), first.Address()) << "the pool lends the same body";
    EXPECT_FALSE(states.IsSummonLocked(*again));
    Frames(2);
    EXPECT_NE(states.StateTypeOf(*again), Code::Gameplay::Units::UnitState::Summon);
    EXPECT_TRUE(witness_.enemySummons.empty());
}

TEST_F(PassiveAbilityBattleTest, SummonsLeaveTheFieldWithTheBattle) {
    SpawnAlly(kSummoner);
    for (int i = 0; i < 300 && witness_.summonsDone == 0; ++i) Frames(1);
    ASSERT_EQ(witness_.allySummons.size(), 1u);
    // Taken before the end is raised, because the scene's list may be emptied by it.
    std::vector<UnitRef> summons;
    for (const auto& ref : host_->SpawnSystem->unitsInTheScene)
        if (ref && ref->UnitID == kBlademaster) summons.emplace_back(ref);
    ASSERT_EQ(summons.size(), 1u);
    Bus().Raise(Code::Events::OnGameplayFinished());
    Frames(2);
    // A summon may be gone, switched off in its pool or dead; any of the three counts as off the
    // field.
    for (const UnitRef& summon : summons) EXPECT_TRUE(!summon || !summon->GetObject().IsActiveInHierarchy() || summon->IsDead());
}

// Notes the haste's records and the hand-backs in the order they arrive, after the battle's
// own receivers.
class HasteJournal : public Code::Core::IBaseEventReceiver {
public:
    std::vector<std::string> lines;
    void OnEvent(Code::Core::IEvent& event) override {
        // The text of 0.6 is 0.600000, and its first three characters make the line on 0.6; this
        // holds for values below 10.
        if (auto* on = event.As<Code::Events::OnHasteExecuted>()) lines.push_back("on " + std::to_string(on->speedValue).substr(0, 3));
        else if (event.As<Code::Events::OnHasteFinished>()) lines.push_back("off");
        else if (event.As<Code::Events::OnPassiveAbilityDone>()) lines.push_back("done");
    }
};

// No unit row names a haste yet; built by hand it announces its bonus, keeps it two seconds of
// game time, and announces the end before handing its owner back. An outside reset or its
// destruction ends a haste that is on, once, and leaves no timer behind.
TEST_F(PassiveAbilityBattleTest, AHasteAnnouncesItsBonusForTwoSecondsAndItsEndOnce) {
    UnitRef owner = SpawnAlly(kFootman);
    ASSERT_TRUE(owner);
    HasteJournal journal;
    Bus().Register<Code::Events::OnHasteExecuted>(&journal, 100);
    Bus().Register<Code::Events::OnHasteFinished>(&journal, 100);
    Bus().Register<Code::Events::OnPassiveAbilityDone>(&journal, 100);
    // Kept out of the ability system, so its cooldown of 5 is not counted down and the test starts
    // each run itself.
    auto haste = std::make_shared<Abilities::Haste>(PassiveAbility::None, owner, 5.f, 0.3f, 0.f);
    EXPECT_FLOAT_EQ(haste->SpeedValue(), 0.3f);
    // An upgrade by 1 takes the value from 0.3 to 0.6, the number the journal lines below expect.
    haste->Upgrade(1.f);
    EXPECT_FLOAT_EQ(haste->SpeedValue(), 0.6f);

    haste->ExecuteAbility();
    EXPECT_EQ(journal.lines, std::vector<std::string>{"on 0.6"});
    EXPECT_FLOAT_EQ(host_->UnitStateSystem->HasteSpeedValue(), 0.6f);
    // 110 frames are 1.83 s and the haste is still on; 20 more make 2.17 s, past its two seconds.
    Frames(110);
    EXPECT_TRUE(haste->IsHasteOn());
    Frames(20);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"on 0.6", "off", "done"}));
    EXPECT_FALSE(haste->IsExecuted);
    EXPECT_FLOAT_EQ(host_->UnitStateSystem->HasteSpeedValue(), 0.f);

    journal.lines.clear();
    haste->ExecuteAbility();
    haste->Reset();
    // 150 frames, 2.5 s, outlast the two seconds, so a timer left by the reset would add a second
    // off to the journal.
    Frames(150);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"on 0.6", "off", "done"}));
    EXPECT_FALSE(haste->HasScheduledWork());

    journal.lines.clear();
    haste->ExecuteAbility();
    // The second call adds no line to the journal. Destruction also raises no done, unlike the end
    // of the time or a reset.
    haste->Destroy();
    haste->Destroy();
    Frames(150);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"on 0.6", "off"}));
    EXPECT_FALSE(haste->HasScheduledWork());
    // The journal is a local and the bus outlives this test body, so it has to be unregistered
    // before it goes.
    Bus().Unregister<Code::Events::OnHasteExecuted>(&journal);
    Bus().Unregister<Code::Events::OnHasteFinished>(&journal);
    Bus().Unregister<Code::Events::OnPassiveAbilityDone>(&journal);
}

}  // namespace
}  // namespace abilitiestest
