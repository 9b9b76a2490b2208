/*
 * Checks the event records as values and as passengers on the bus. A compile-time pass over the
 * tuple of record types proves that they qualify as bus events, and a set of their keys proves
 * that no two share one. The remaining tests build single records and read their fields back,
 * mostly to pin the order of constructor arguments whose types would let a swap compile. Two of
 * them involve more than one object: the projectile test installs a static rule that the
 * constructor consults, and the last test raises a record on a real bus with two receivers.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "src/core/EventBus.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/AnalyticsEvents.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/core/events/UnitEvents.h"
// The full enumerations, to check that the records' declarations of them agree.
#include "src/data/enums/DungeonType.h"
#include "src/data/enums/ItemType.h"
#include "src/data/enums/RewardType.h"
#include "src/data/enums/StageEndReason.h"
#include "src/data/enums/StatusType.h"
#include "src/data/enums/UnitProjectileType.h"

namespace Code::Events {
namespace {

using AllRecords = std::tuple<
    // application and battle flow
    OnGameExit, OnGameplayStarted, OnGameplayFinished, OnGameplayStateLoaded, OnBattleStateLoaded,
    OnBattlePaused, OnBattleResumed,
    // units and hits
    OnSpawnNewUnit, OnEnemyCreate, OnUnitSpawned, OnBossSpawned, OnUnitDeath, OnUnitHit,
    OnProjectileHit, OnUnitAttack, OnUnitIdle, OnUnitMove, OnUnitDamaged, OnBossDied,
    // stages, waves, dungeons
    OnStageStarted, OnStageFinished, OnStageChanged, OnWaveStarted, OnWaveFinished, OnWaveSpawnDone,
    OnAllyUnitsReachedFormation, OnDungeonStarted, OnDungeonFinished, OnDungeonReset,
    OnDungeonInfoWindowOpened,
    // statuses
    OnBurnEnemies, OnFreezeEnemy, OnPoisonEnemies, OnPushEnemies, OnSlowEnemies, OnSnareEnemies,
    OnStunEnemies, OnFreezeDone, OnPushDone, OnStunDone, OnUnitPushed, OnUnitFreezed,
    // projectiles, floating texts, camera
    OnSpawnProjectile, OnProjectileSpawned, OnProjectileRemoved, OnSpawnFloatingText, OnCameraShaked,
    // abilities and unit states
    OnAttackTime, OnPassiveAbilityDone, OnAbilitiesUpdated, OnUnitAttackDone, OnHasteExecuted,
    OnHasteFinished, OnSpecialSummonDone, OnSummonerSpecial,
    // progression and interface
    OnCurrencyChanged, OnIdleRewardClaim, OnSummonTableUpgradeStarted, OnSummonTableUpgradeCompleted,
    OnSpawnRewardFromIdleIncome, OnExperienceGained, OnGatheredResource, OnMetaStateLoaded,
    OnMetaFeatureUnlocked, OnItemEquipped, OnItemInfoWindowOpened, OnItemInfoWindowClosed,
    // analytics
    OnAltarUpgradeStartedAnalytic, OnAltarUpgradeFinishedAnalytic, OnStageStartedAnalytic,
    OnStageFinishedAnalytic, OnWaveStartedAnalytic, OnWaveFinishedAnalytic, OnDungeonStartedAnalytic,
    OnDungeonFinishedAnalytic>;

// Takes a pointer so that the record types can be deduced from a null argument; no tuple and no
// record is ever constructed. The keys go into a set, which drops duplicates, and the caller
// compares sizes.
template <class... T>
std::set<Core::EventTypeId> KeysOf(std::tuple<T...>*) {
    // Stops the build, rather than failing a test, when a listed type does not satisfy the bus's
    // concept.
    static_assert((Core::EventRecord<T> && ...), "every record travels on the bus");
    return {Core::EventTypeOf<T>()...};
}

TEST(EventCatalogue, EveryRecordHasItsOwnTypeKey) {
    // Two records with the same key, or one record listed twice in the tuple, make the set smaller
    // than the tuple.
    EXPECT_EQ(KeysOf(static_cast<AllRecords*>(nullptr)).size(), std::tuple_size_v<AllRecords>);
}

TEST(EventCatalogue, AReceiverTellsRecordsApartByType) {
    OnCameraShaked shake(0.2f, 0.35f);
    Core::IEvent& asEvent = shake;
    EXPECT_TRUE(asEvent.Is<OnCameraShaked>());
    // Asking for the wrong type yields null instead of a reinterpreted record, so receivers can
    // branch on the result.
    EXPECT_EQ(asEvent.As<OnProjectileRemoved>(), nullptr);
    ASSERT_NE(asEvent.As<OnCameraShaked>(), nullptr);
    EXPECT_FLOAT_EQ(asEvent.As<OnCameraShaked>()->magnitude, 0.35f);
}

TEST(EventCatalogue, UnitDeathTakesItsRewardPackBeforeTheInstantKillFlag) {
    // The last two arguments are both bool, so exchanging them would still compile. The two
    // records here use opposite values, (true, false) and then (false, true), which makes a swap
    // fail on either one.
    const OnUnitDeath exploded({}, true, nullptr, true, false);
    EXPECT_TRUE(exploded.isEnemy);
    EXPECT_TRUE(exploded.instantKilling);
    EXPECT_FALSE(exploded.cleanup);
    const OnUnitDeath removed({}, false, nullptr, false, true);
    EXPECT_FALSE(removed.instantKilling);
    EXPECT_TRUE(removed.cleanup);
}

TEST(EventCatalogue, ProjectileHitPacksDurationThenValue) {
    auto statuses = std::make_shared<StatusTypeList>();
    const OnProjectileHit hit(nullptr, {}, {}, 12.f, 0.f, true, statuses, false, {1.f, 2.f, 0.f},
                              static_cast<UnitProjectileType>(0), 3.f, 0.25f);
    // The last two arguments end up in one pair: 3 is the duration and comes first, 0.25 is the
    // value and comes second.
    EXPECT_EQ(hit.statusValues, (std::pair{3.f, 0.25f}));
    EXPECT_EQ(hit.StatusTypes, statuses);  // the projectile's own list, not a copy
    EXPECT_FLOAT_EQ(hit.damage, 12.f);
    EXPECT_TRUE(hit.isEnemyAttacking);
}

TEST(EventCatalogue, GameplayStateLoadedIsFromInGameOnlyForTheBattleState) {
    // 20 is the one state expected to give true. Its neighbour 21 is in the table so that a
    // comparison such as "20 or above" would be caught.
    const std::vector<std::pair<int32_t, bool>> cases = {
        {0, false}, {10, false}, {20, true}, {21, false}, {30, false}, {50, false}, {60, false}};
    for (const auto& [state, expected] : cases) {
        SCOPED_TRACE(state);
        EXPECT_EQ(OnGameplayStateLoaded(static_cast<GameStateType>(state)).comingFromIngame, expected);
    }
}

TEST(EventCatalogue, SpawnProjectileRaisesOnlyTheAimPointsHeight) {
    const engine::Vector3 spawn(1.f, 2.f, 3.f);
    const engine::Vector3 aim(4.f, 5.f, 6.f);
    const auto kind = static_cast<UnitProjectileType>(0);

    // With no rule installed every target has offset 0.
    EXPECT_EQ(OnSpawnProjectile(kind, {}, {}, spawn, aim, nullptr).targetPosition, aim);

    // The rule is static, so it applies to records built from now on, whichever code builds them.
    // It gives an offset of 4, which takes the aim height from 5 to 9 and leaves x and z alone.
    OnSpawnProjectile::SetAimOffsetRule([](const DamageableRef&) { return 4.f; });
    const OnSpawnProjectile shot(kind, {}, {}, spawn, aim, nullptr);
    // The rule is removed before the checks so that it can't leak into later tests. The height of
    // 9 still holds afterwards because it was worked out when the record was constructed.
    OnSpawnProjectile::SetAimOffsetRule(nullptr);
    EXPECT_EQ(shot.targetPosition, engine::Vector3(4.f, 9.f, 6.f));
    EXPECT_EQ(shot.spawnPosition, spawn);
}

TEST(EventCatalogue, ACopyOnTheBusSharesWhatTheRecordRefersTo) {
    // Lists that records carry are the raiser's own: every receiver sees the same list.
    struct Reader : Core::IBaseEventReceiver {
        // A bare address, kept for comparison only; the test's own shared pointer keeps the list
        // alive.
        const DamageableList* seen = nullptr;
        void OnEvent(Core::IEvent& e) override { seen = e.As<OnStunEnemies>()->enemies.get(); }
    } first, second;
    Core::EventBus bus;
    bus.Register<OnStunEnemies>(&first);
    bus.Register<OnStunEnemies>(&second);
    auto enemies = std::make_shared<const DamageableList>(3);
    // The record is a temporary, and the receivers are inspected straight after this call, so
    // delivery has to happen inside Raise.
    bus.Raise(OnStunEnemies(enemies, nullptr));
    EXPECT_EQ(first.seen, enemies.get());
    EXPECT_EQ(second.seen, enemies.get());
}

}  // namespace
}  // namespace Code::Events
