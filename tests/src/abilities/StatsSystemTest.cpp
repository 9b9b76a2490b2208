/*
 * Runs the stats and inventory systems against units made by the real spawner and reads the
 * outcome from each unit's UnitStatsState. StatsOnUnits starts its battle with an empty field, so
 * a test chooses whether cards or units come first; cards go in together through SetInventory or
 * singly through the event raised by Equip. TalentsOnUnits connects its talents in SetUp but
 * leaves StartBattle to the test body, because the first units must already spawn with them. The
 * last test checks the rounding of talent counts alone, with no battle. Expected values follow
 * from small bases, such as a footman's 100 health and 10 attack, so they can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "src/abilities/ICombatPowerDisplay.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/data/enums/StageEndReason.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/VFXSetupData.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/battle/states/StateServices.h"
#include "tests/src/abilities/ArmyBattleFixture.h"

namespace abilitiestest {
namespace {

using Code::Systems::StatsSystem;

// Real units from the real spawner, their numbers made by the stats system as they spawn.
class StatsOnUnits : public ArmyBattleTest {
protected:
    void SetUp() override {
        ArmyBattleTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the failure has to be
        // tested here before the battle is started on a half-built fixture.
        if (HasFatalFailure()) return;
        // An empty inventory, so no unit stands before the test asks for one.
        army_.initialItem = nullptr;
        // The initial item must be cleared before this call, since a battle started with it would
        // already have units standing.
        StartBattle();
        NoteSpawns();
    }

    // A missing unit is reported with EXPECT and gives null, because ASSERT cannot be used in a
    // function that returns a value. Callers that go on to read the numbers check the result with
    // their own ASSERT first. The shared pointer also keeps the numbers readable for as long as
    // the test holds it.
    std::shared_ptr<UnitStatsState> StatsOf(const UnitRef& unit) {
        EXPECT_TRUE(unit);
        return unit ? unit->statsState : nullptr;
    }
    // Equips a card as the item windows do.
    void Equip(const ItemInstance& card) {
        // The event gets its own copy of the card, so a temporary from MakeCard can be passed in.
        Bus().Raise(Code::Events::OnItemEquipped(card.type, std::make_shared<ItemInstance>(card)));
    }
};

// Notes what the combat-power line is asked to show.
class NotedPowerLine : public Code::Systems::ICombatPowerDisplay {
public:
    struct Shown {
        int32_t from;
        int32_t to;
        bool increased;
    };
    void OnCombatPowerUpgraded(int32_t currentPower, int32_t nextCombatPower, bool powerIncreased) override {
        shown.push_back({currentPower, nextCombatPower, powerIncreased});
    }
    std::vector<Shown> shown;
};

// The line shows the old and new totals as whole numbers with their fractions dropped, never
// one more than the army has.
TEST_F(StatsOnUnits, TheCombatPowerLineShowsTheTotalsWithTheirFractionsDropped) {
    auto* line = engine::CreateObject("CombatPowerLine")->AddComponent<NotedPowerLine>();
    // Set before the first card is equipped, so that the rise from 0 is noted as well.
    Code::Systems::ICombatPowerDisplay::Current = engine::Ref<Code::Systems::ICombatPowerDisplay>(line);
    // A card without a unit is worth its modifier times 100: 25.7, then 25.7 + 36 = 61.7.
    Equip(MakeCard(1, ItemType::MeleeBuff, ActionType::Damage, UnitCategory::Melee, 1, 0, 0.257f));
    // The ranged card goes in a different slot from the melee one, so the two add up; the third
    // card shares the melee slot and replaces the 25.7 with 0.
    Equip(MakeCard(2, ItemType::RangedBuff, ActionType::Damage, UnitCategory::Ranged, 1, 0, 0.36f));
    // Back down to 36.
    Equip(MakeCard(3, ItemType::MeleeBuff, ActionType::Damage, UnitCategory::Melee, 1, 0, 0.f));
    // Fatal, because the lines below index the first three entries. It also shows that each equip
    // asked for exactly one display.
    ASSERT_EQ(line->shown.size(), 3u);
    EXPECT_EQ(line->shown[0].from, 0);
    // Rounding to nearest would give 26 here and 62 for the second card; dropping the fraction
    // gives 25 and 61.
    EXPECT_EQ(line->shown[0].to, 25);
    EXPECT_TRUE(line->shown[0].increased);
    EXPECT_EQ(line->shown[1].from, 25);
    EXPECT_EQ(line->shown[1].to, 61);
    EXPECT_EQ(line->shown[2].from, 61);
    EXPECT_EQ(line->shown[2].to, 36);
    EXPECT_FALSE(line->shown[2].increased);
    Code::Systems::ICombatPowerDisplay::Current = {};
}

// The inventory is filled before any unit exists, so the cards can only take effect at spawn. The
// footman gets 10 * 1.2 = 12 attack and the archer 10 * 1.5 = 15. The mage stays at 10 because the
// gem belongs to the support category, and the untouched health values show that damage cards
// change attack alone.
TEST_F(StatsOnUnits, EachUnitTakesOnlyTheCardsOfItsCategoryAsItSpawns) {
    StatsSystem::Inventory cards;
    cards.Set(ItemType::MeleeBuff, MakeCard(1, ItemType::MeleeBuff, ActionType::Damage, UnitCategory::Melee, 1, 0, 0.2f));
    cards.Set(ItemType::RangedBuff, MakeCard(2, ItemType::RangedBuff, ActionType::Damage, UnitCategory::Ranged, 1, 0, 0.5f));
    cards.Set(ItemType::SupportGem, MakeCard(3, ItemType::SupportGem, ActionType::Gem, UnitCategory::Support, 1, 0, 1.f));
    Stats().SetInventory(cards, UnitCategory::None, ActionType::None);

    auto footman = StatsOf(SpawnAlly(kFootman));
    auto archer = StatsOf(SpawnAlly(kArcher));
    auto mage = StatsOf(SpawnAlly(kMage));
    ASSERT_TRUE(footman && archer && mage);
    EXPECT_FLOAT_EQ(footman->Attack(), 12.f);
    EXPECT_FLOAT_EQ(footman->MaxHealth(), 100.f);
    EXPECT_FLOAT_EQ(archer->Attack(), 15.f);
    EXPECT_FLOAT_EQ(archer->MaxHealth(), 60.f);
    EXPECT_FLOAT_EQ(mage->Attack(), 10.f);
    EXPECT_EQ(Stats().AllyStats().size(), 3u);
}

// The spawn asks for half health and the card raises the maximum from 100 to 150. The unit must
// stand at half of the raised maximum, 75, and not at the 50 that half of its base would give.
TEST_F(StatsOnUnits, AHealthCardActsOnTheHealthShareTheSpawnSet) {
    StatsSystem::Inventory cards;
    cards.Set(ItemType::MeleeBuff, MakeCard(1, ItemType::MeleeBuff, ActionType::Health, UnitCategory::Melee, 1, 0, 0.5f));
    Stats().SetInventory(cards, UnitCategory::None, ActionType::None);

    auto footman = StatsOf(SpawnAlly(kFootman, 0.5f));
    ASSERT_TRUE(footman);
    EXPECT_FLOAT_EQ(footman->MaxHealth(), 150.f);
    EXPECT_FLOAT_EQ(footman->Health(), 75.f);
}

// The gem's 1.0 and the damage card's 0.2 are added before they multiply the base: 10 * (1 + 1 +
// 0.2) = 22 attack, while health takes the gem alone, 70 * 2 = 140.
TEST_F(StatsOnUnits, ReEquippingACategoryReappliesItsCardsWithoutStacking) {
    Equip(MakeCard(1, ItemType::MagicGem, ActionType::Gem, UnitCategory::Magic, 1, 0, 1.f));
    Equip(MakeCard(2, ItemType::MagicBuff, ActionType::Damage, UnitCategory::Magic, 1, 0, 0.2f));
    auto mage = StatsOf(SpawnAlly(kMage));
    ASSERT_TRUE(mage);
    EXPECT_FLOAT_EQ(mage->Attack(), 22.f);
    EXPECT_FLOAT_EQ(mage->MaxHealth(), 140.f);

    // Takes the slot of the 0.2 card on a mage that already stands. The numbers are rebuilt from
    // the base, 10 * (1 + 1 + 0.5) = 25; leaving the old card's share in would give 27, and
    // applying the gem twice would also move the health off 140.
    Equip(MakeCard(3, ItemType::MagicBuff, ActionType::Damage, UnitCategory::Magic, 1, 0, 0.5f));
    EXPECT_FLOAT_EQ(mage->Attack(), 25.f);
    EXPECT_FLOAT_EQ(mage->MaxHealth(), 140.f);
}

TEST_F(StatsOnUnits, HeroesHaveNumbersButNoCardsAndNoRestoreAfterAStage) {
    auto hero = StatsOf(SpawnAlly(kHero));
    auto footman = StatsOf(SpawnAlly(kFootman));
    ASSERT_TRUE(hero && footman);
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 200.f);
    // Two allies are on the field but only the footman is listed: heroes get their numbers without
    // joining AllyStats.
    EXPECT_EQ(Stats().AllyStats().size(), 1u);

    Equip(MakeCard(1, ItemType::MeleeBuff, ActionType::Damage, UnitCategory::Melee, 1, 0, 0.3f));
    // Even a card for all categories passes the hero by. The footman takes both cards, 10 * 1.3 =
    // 13 attack and 100 * 1.5 = 150 health.
    Equip(MakeCard(2, ItemType::Blessing, ActionType::Health, UnitCategory::All, 1, 0, 0.5f));
    EXPECT_FLOAT_EQ(hero->Attack(), 10.f);
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 200.f);
    EXPECT_FLOAT_EQ(footman->Attack(), 13.f);
    EXPECT_FLOAT_EQ(footman->MaxHealth(), 150.f);

    hero->TakeSelfDamage(50.f);
    footman->TakeSelfDamage(50.f);
    Code::Events::OnStageFinished won(nullptr, true, Code::Data::GameplayData::StageEndReason::Win, nullptr, 1, false);
    // The handler is called directly instead of through the bus, so the win is delivered to the
    // stats system alone.
    Stats().OnEvent(won);
    // Both units end on 150 for different reasons. The hero is still at 200 - 50, while the
    // footman fell to 100 and was restored to its full 150.
    EXPECT_FLOAT_EQ(hero->Health(), 150.f);
    EXPECT_FLOAT_EQ(footman->Health(), 150.f);
}

TEST_F(StatsOnUnits, BlessingsWeakenEveryEnemyOrStrengthenEveryAlly) {
    auto footman = StatsOf(SpawnAlly(kFootman));
    auto hero = StatsOf(SpawnAlly(kHero));
    auto first = StatsOf(SpawnEnemy());
    ASSERT_TRUE(footman && hero && first);
    // Wounds the enemy to 80 of 100 before the debuff, so the checks can tell how current health
    // follows a changing maximum.
    first->TakeSelfDamage(20.f);

    Equip(MakeCard(1, ItemType::Blessing, ActionType::EnemyDebuff, UnitCategory::All, 1, 0, 0.2f));
    EXPECT_FLOAT_EQ(first->MaxHealth(), 80.f);
    // When the maximum shrinks, health keeps its share: 80 of 100 becomes 64 of 80.
    EXPECT_FLOAT_EQ(first->Health(), 64.f);
    EXPECT_FLOAT_EQ(first->Attack(), 16.f);
    EXPECT_FLOAT_EQ(footman->Attack(), 10.f);
    // An enemy that comes later is weakened as it spawns.
    auto later = StatsOf(SpawnEnemy());
    ASSERT_TRUE(later);
    EXPECT_FLOAT_EQ(later->MaxHealth(), 80.f);
    EXPECT_FLOAT_EQ(later->Attack(), 16.f);

    // This blessing uses the same slot as the debuff, so equipping it lifts the weakening from the
    // enemies and strengthens the regular allies in one step.
    Equip(MakeCard(2, ItemType::Blessing, ActionType::Damage, UnitCategory::All, 1, 0, 0.1f));
    EXPECT_FLOAT_EQ(first->MaxHealth(), 100.f);
    // When the maximum grows back, the gain is added to the current health: 64 + 20 = 84. Keeping
    // the share of 80% would give 80 instead.
    EXPECT_FLOAT_EQ(first->Health(), 84.f);
    EXPECT_FLOAT_EQ(first->Attack(), 20.f);
    EXPECT_FLOAT_EQ(later->MaxHealth(), 100.f);
    EXPECT_FLOAT_EQ(footman->Attack(), 11.f);
    EXPECT_FLOAT_EQ(hero->Attack(), 10.f);
    // Enemies spawned now are left alone.
    auto third = StatsOf(SpawnEnemy());
    ASSERT_TRUE(third);
    EXPECT_FLOAT_EQ(third->Attack(), 20.f);
}

// With nobody else on the field the first call must change nothing, even though the healer itself
// is at 10 of 100.
TEST_F(StatsOnUnits, TheMostWoundedAllyOtherThanTheHealerIsHealed) {
    UnitRef healer = SpawnAlly(kFootman);
    StatsOf(healer)->TakeSelfDamage(90.f);
    Stats().HealNeedUnit(10, healer);
    EXPECT_FLOAT_EQ(StatsOf(healer)->Health(), 10.f);

    auto half = StatsOf(SpawnAlly(kFootman));
    auto weaker = StatsOf(SpawnAlly(kFootman));
    auto hero = StatsOf(SpawnAlly(kHero));
    ASSERT_TRUE(half && weaker && hero);
    half->TakeSelfDamage(50.f);
    weaker->TakeSelfDamage(60.f);
    // Leaves the hero at 10 of 200, by share the most wounded of all, so the heal would land on it
    // if heroes were not passed over.
    hero->TakeSelfDamage(190.f);
    // The regular allies stand at 50 and 40, so the 10 points go to the weaker one and bring it to
    // 50. The healer is still at 10 and is again left out.
    Stats().HealNeedUnit(10, healer);
    EXPECT_FLOAT_EQ(weaker->Health(), 50.f);
    EXPECT_FLOAT_EQ(half->Health(), 50.f);
    EXPECT_FLOAT_EQ(hero->Health(), 10.f);
    EXPECT_FLOAT_EQ(StatsOf(healer)->Health(), 10.f);
}

TEST_F(StatsOnUnits, HealersReachTheStatsSystemAndHealTheirOwnSide) {
    // The healer states' call: heroes are passed over, the most wounded regular ally healed.
    UnitRef healer = SpawnAlly(kFootman);
    auto ally = StatsOf(SpawnAlly(kFootman));
    auto hero = StatsOf(SpawnAlly(kHero));
    UnitRef enemyHealer = SpawnEnemy();
    auto enemy = StatsOf(SpawnEnemy());
    ASSERT_TRUE(ally && hero && enemy && enemyHealer);
    ally->TakeSelfDamage(40.f);
    hero->TakeSelfDamage(190.f);
    // Half of the maximum leaves room for the full 10 points, whatever the enemy's maximum is, so
    // the cap cannot hide part of the heal.
    enemy->TakeSelfDamage(enemy->MaxHealth() / 2.f);
    const float enemyBefore = enemy->Health();

    // The side to heal comes from the unit passed in. For this footman the ally rises from 60 to
    // 70 and the wounded enemy must stay as it was.
    Code::Gameplay::Units::StateServices::HealNeededAllyUnit(10, *healer.Get());
    EXPECT_FLOAT_EQ(ally->Health(), 70.f);
    EXPECT_FLOAT_EQ(hero->Health(), 10.f);
    EXPECT_FLOAT_EQ(enemy->Health(), enemyBefore);

    // An enemy healer heals an enemy, never the player's army.
    Code::Gameplay::Units::StateServices::HealNeededAllyUnit(10, *enemyHealer.Get());
    EXPECT_FLOAT_EQ(enemy->Health(), enemyBefore + 10.f);
    EXPECT_FLOAT_EQ(ally->Health(), 70.f);
}

// The units are still standing when the lists are emptied, so their deaths arrive afterwards for
// numbers the system no longer holds. Those late deaths must leave the ally list empty.
TEST_F(StatsOnUnits, ALostWaveForgetsBothArmies) {
    UnitRef ally = SpawnAlly(kFootman);
    UnitRef enemy = SpawnEnemy();
    ASSERT_TRUE(ally && enemy);
    Code::Events::OnWaveFinished lost(nullptr, nullptr, false);
    Stats().OnEvent(lost);
    EXPECT_EQ(Stats().AllyStats().size(), 0u);
    EXPECT_EQ(Stats().EnemyStats().size(), 0u);
    Kill(ally, false);
    Kill(enemy, true);
    EXPECT_EQ(Stats().AllyStats().size(), 0u);
}

TEST_F(StatsOnUnits, MoraleReachesEveryAllyOnTheFieldHeroesIncludedAndEndsWithItsGiver) {
    UnitRef giver = SpawnAlly(kFootman);
    UnitRef hero = SpawnAlly(kHero);
    ASSERT_TRUE(giver && hero);
    int ended = 0;
    // The duration of 0 sets no end that this test waits for; the buff ends with the giver's
    // death. The callback counts its calls, so ending twice would be noticed as well as not
    // ending.
    StatsOf(giver)->ApplyMoralePassive(0.2f, 0.f, [&] { ++ended; });
    // The hero is absent from AllyStats, yet morale reaches it: 2 * 1.2 = 2.4 move speed and 1 *
    // 1.2 = 1.2 attack speed. The giver gets its own buff too.
    EXPECT_FLOAT_EQ(StatsOf(hero)->MoveSpeed(), 2.4f);
    EXPECT_FLOAT_EQ(StatsOf(hero)->AttackSpeed(), 1.2f);
    EXPECT_FLOAT_EQ(StatsOf(giver)->MoveSpeed(), 2.4f);

    Kill(giver, false);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(StatsOf(hero)->MoveSpeed(), 2.f);
    EXPECT_FLOAT_EQ(StatsOf(hero)->AttackSpeed(), 1.f);
}

// The haste aura of a 2.5 s buff stays on each ally for the whole buff, and the buff's end gives
// back only its own auras: an aura the pool lends to someone else in the meantime stays out.
TEST_F(StatsOnUnits, MoraleHoldsEachHasteAuraForTheBuffAndGivesBackOnlyItsOwn) {
    using Code::Systems::VFXObject;
    using Code::Systems::VFXSystem;
    UnitRef giver = SpawnAlly(kFootman);
    UnitRef ally = SpawnAlly(kArcher);
    ASSERT_TRUE(giver && ally);
    ASSERT_NE(VFXSystem::Instance, nullptr);
    // Finds the active haste effects by the transform they follow, not by who asked for them. An
    // effect that follows no unit is therefore left out of the count, and references that have
    // gone empty are skipped.
    const auto hasteOn = [](const UnitRef& unit) {
        std::vector<VFXObject*> found;
        for (const engine::Ref<VFXObject>& ref : VFXSystem::Instance->ActiveObjects())
            if (VFXObject* effect = ref.Get(); effect && effect->vfxType == Code::Data::GameplayData::VFXType::Haste &&
                                               effect->followTargetTransform.Get() == &unit->UnitTransform())
                found.push_back(effect);
        return found;
    };
    int ended = 0;
    StatsOf(giver)->ApplyMoralePassive(0.2f, 2.5f, [&] { ++ended; });
    ASSERT_EQ(hasteOn(giver).size(), 1u);
    ASSERT_EQ(hasteOn(ally).size(), 1u);

    Frames(90);  // 1.5 s
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(hasteOn(giver).size(), 1u);
    EXPECT_EQ(hasteOn(ally).size(), 1u);

    // Someone else's aura, kept by its own requester, taken from the same pool.
    Code::Systems::VFXSetupData setup{{std::string("UnitPosition"), std::any(engine::Vector3())}};
    // Spawned with a position and no unit to follow, so hasteOn does not count it for the giver or
    // the ally.
    VFXObject* stranger = VFXSystem::Instance->SpawnVFX(Code::Data::GameplayData::VFXType::Haste, setup);
    ASSERT_NE(stranger, nullptr);
    stranger->Keep();
    // A reference can be tested for emptiness after the frames have run; a raw pointer could not
    // show that its effect was destroyed.
    const engine::Ref<VFXObject> strangerRef(stranger);

    // At 60 frames a second, 90 + 72 = 162 frames make 2.7 s, just past the buff's end.
    Frames(72);  // past 2.5 s
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(hasteOn(giver).empty());
    EXPECT_TRUE(hasteOn(ally).empty());
    ASSERT_TRUE(strangerRef);
    EXPECT_TRUE(VFXSystem::Instance->IsActive(*strangerRef.Get()));
    EXPECT_TRUE(strangerRef->IsKept());
    // The buff never held this effect, so the test that took it gives it back.
    strangerRef->ReturnToPool();
}

// Buffs that overlap share each ally's aura: one aura a unit, on until the last buff holding it
// ends, then given back.
TEST_F(StatsOnUnits, OverlappingMoralesShowOneHasteAuraAUnitUntilTheLastEnds) {
    using Code::Systems::VFXObject;
    using Code::Systems::VFXSystem;
    UnitRef first = SpawnAlly(kFootman);
    UnitRef second = SpawnAlly(kFootman);
    UnitRef ally = SpawnAlly(kArcher);
    ASSERT_TRUE(first && second && ally);
    // Returns a count, since a second aura laid over the first by the overlapping buff would show
    // up as 2.
    const auto hasteOn = [](const UnitRef& unit) {
        size_t found = 0;
        for (const engine::Ref<VFXObject>& ref : VFXSystem::Instance->ActiveObjects())
            if (VFXObject* effect = ref.Get(); effect &&
                                               effect->vfxType == Code::Data::GameplayData::VFXType::Haste &&
                                               effect->followTargetTransform.Get() == &unit->UnitTransform())
                ++found;
        return found;
    };
    StatsOf(first)->ApplyMoralePassive(0.2f, 1.f, [] {});
    Frames(30);  // 0.5 s
    StatsOf(second)->ApplyMoralePassive(0.2f, 1.f, [] {});
    for (const UnitRef& unit : {first, second, ally}) EXPECT_EQ(hasteOn(unit), 1u);

    // 66 frames make 1.1 s. The first buff ended at 1.0 s, while the second, begun at 0.5 s, runs
    // until 1.5 s. The auras were first put up by the buff that is now over, so they must not
    // leave with it.
    Frames(36);  // the first buff is over, the second holds on
    EXPECT_FALSE(StatsOf(first)->hasMoralePassive);
    ASSERT_TRUE(StatsOf(second)->hasMoralePassive);
    for (const UnitRef& unit : {first, second, ally}) EXPECT_EQ(hasteOn(unit), 1u);

    // 96 frames make 1.6 s, past the second buff's end as well.
    Frames(30);  // both over
    EXPECT_FALSE(StatsOf(second)->hasMoralePassive);
    for (const UnitRef& unit : {first, second, ally}) EXPECT_EQ(hasteOn(unit), 0u);
    VFXSystem::Pool* pool = VFXSystem::Instance->GetPool(Code::Data::GameplayData::VFXType::Haste);
    // Looks at the pool itself, because hasteOn would miss an aura that had stopped following its
    // unit but was never given back.
    EXPECT_EQ(pool->CountActive(), 0);

    // A buff after them holds the auras afresh.
    StatsOf(first)->ApplyMoralePassive(0.2f, 0.f, [] {});
    for (const UnitRef& unit : {first, second, ally}) EXPECT_EQ(hasteOn(unit), 1u);
    // Ending the buff by hand gives the auras back at once, with no frame run in between.
    StatsOf(first)->ClearMoralePassive();
    for (const UnitRef& unit : {first, second, ally}) EXPECT_EQ(hasteOn(unit), 0u);
}

// An aura that went back early (here by hand) and was lent to someone else since is the other
// requester's: the buff's end leaves it out, and the next buff shows a fresh one.
TEST_F(StatsOnUnits, MoraleLeavesAnAuraLentToSomeoneElseSinceItWentBack) {
    using Code::Systems::VFXObject;
    using Code::Systems::VFXSystem;
    UnitRef giver = SpawnAlly(kFootman);
    ASSERT_TRUE(giver);
    const auto hasteOn = [&] {
        std::vector<VFXObject*> found;
        for (const engine::Ref<VFXObject>& ref : VFXSystem::Instance->ActiveObjects())
            if (VFXObject* effect = ref.Get(); effect &&
                                               effect->vfxType == Code::Data::GameplayData::VFXType::Haste &&
                                               effect->followTargetTransform.Get() == &giver->UnitTransform())
                found.push_back(effect);
        return found;
    };
    StatsOf(giver)->ApplyMoralePassive(0.2f, 0.f, [] {});
    ASSERT_EQ(hasteOn().size(), 1u);
    const engine::Ref<VFXObject> first(hasteOn().front());
    first->ReturnToPool();
    // The pool lends the same effect again, to a stranger that keeps it.
    VFXObject* stranger = VFXSystem::Instance->SpawnVFX(Code::Data::GameplayData::VFXType::Haste,
                                                        Code::Systems::VFXPlacement::At(engine::Vector3()));
    // The case depends on the pool lending the very same object again. With a different one, the
    // checks below would pass without testing anything.
    ASSERT_EQ(stranger, first.Get());
    stranger->Keep();

    // The buff may still remember this object from when it was its aura, but the loan has changed
    // hands, so it has to stay active and kept.
    StatsOf(giver)->ClearMoralePassive();
    EXPECT_TRUE(VFXSystem::Instance->IsActive(*stranger));
    EXPECT_TRUE(stranger->IsKept());

    StatsOf(giver)->ApplyMoralePassive(0.2f, 0.f, [] {});
    ASSERT_EQ(hasteOn().size(), 1u);
    // The earlier aura is still out with the stranger, so the new buff must show another effect on
    // the giver.
    EXPECT_NE(hasteOn().front(), stranger);
    StatsOf(giver)->ClearMoralePassive();
    EXPECT_TRUE(hasteOn().empty());
    EXPECT_TRUE(VFXSystem::Instance->IsActive(*stranger));
    stranger->ReturnToPool();
}

// Talents come from whoever answers for them; here a double stands in for the talent tree.
class TalentsOnUnits : public ArmyBattleTest {
protected:
    void SetUp() override {
        ArmyBattleTest::SetUp();
        if (HasFatalFailure()) return;
        talents_.values = {{TalentTreeNodeType::AllHealth, 0.2f},
                           {TalentTreeNodeType::MeleeDamage, 0.1f},
                           {TalentTreeNodeType::MeleeCount, 2.5f}};
        // The army is given only the address, so the talents are a member of the fixture and last
        // through the whole test body.
        army_.talents = &talents_;
    }
    FakeTalents talents_;
};

TEST_F(TalentsOnUnits, TalentsRaiseTheNumbersAndAddUnitsRoundedHalfToEven) {
    StartBattle();
    // The same pointer is read again after the gem is equipped, so the test relies on the melee
    // entry staying in place while units are added to it.
    const auto* melee = Inventory().GetSpawnedUnits().Find(UnitCategory::Melee);
    ASSERT_NE(melee, nullptr);
    // One unit from the initial item, which this fixture leaves in place, plus the talents' 2.5
    // rounded to 2.
    ASSERT_EQ(melee->size(), 3u);
    for (const UnitRef& unit : *melee) {
        ASSERT_TRUE(unit && unit->statsState);
        EXPECT_FLOAT_EQ(unit->statsState->MaxHealth(), 120.f);
        EXPECT_FLOAT_EQ(unit->statsState->Attack(), 11.f);
    }

    // 1 + 2 (the gem 1.2 rounded up) + 2 (the talents' 2.5 rounded half to even).
    Bus().Raise(Code::Events::OnItemEquipped(
        ItemType::MeleeGem, std::make_shared<ItemInstance>(
                                MakeCard(58, ItemType::MeleeGem, ActionType::Gem, UnitCategory::Melee, 1, 0, 1.2f))));
    ASSERT_EQ(melee->size(), 5u);
    for (const UnitRef& unit : *melee) {
        ASSERT_TRUE(unit && unit->statsState);
        // The health talent and the gem multiply each other: 100 * 1.2 * 2.2 = 264. Adding them
        // first would give 240.
        EXPECT_FLOAT_EQ(unit->statsState->MaxHealth(), 264.f);
        // Attack adds them instead: 10 * (1 + 0.1 + 1.2) = 23, where multiplying would give 24.2.
        EXPECT_FLOAT_EQ(unit->statsState->Attack(), 23.f);
    }
}

TEST(TalentExtras, RoundHalfToEvenPerCategory) {
    engine::Random::InitState(20260314);
    struct Case {
        UnitCategory category;
        TalentTreeNodeType node;
        float total;
        int32_t extra;
    };
    // The halves lie on both sides of an even number: 2.5 goes down to 2, 3.5 up to 4 and 0.5 down
    // to 0, while rounding halves up would give 3, 4 and 1. The 1.6 shows ordinary rounding, and
    // the hero row shows that a melee count adds no heroes.
    const Case cases[] = {
        {UnitCategory::Melee, TalentTreeNodeType::MeleeCount, 2.5f, 2},
        {UnitCategory::Ranged, TalentTreeNodeType::RangerCount, 3.5f, 4},
        {UnitCategory::Support, TalentTreeNodeType::SupportCount, 0.5f, 0},
        {UnitCategory::Magic, TalentTreeNodeType::MageCount, 1.6f, 2},
        {UnitCategory::Hero, TalentTreeNodeType::MeleeCount, 3.f, 0},
    };
    for (const Case& c : cases) {
        FakeArmyServices army;
        FakeTalents talents;
        talents.values[c.node] = c.total;
        army.talents = &talents;
        Code::Systems::InventorySystem inventory(&army);
        // The category is added to the message because every row fails on this same line.
        EXPECT_EQ(inventory.GetExtraUnitCountFromTalents(c.category), c.extra) << static_cast<int>(c.category);
    }
    FakeArmyServices noTalents;
    Code::Systems::InventorySystem inventory(&noTalents);
    // An army that was given no talents adds no units.
    EXPECT_EQ(inventory.GetExtraUnitCountFromTalents(UnitCategory::Melee), 0);
}

}  // namespace
}  // namespace abilitiestest
