// The army on the shipped data: the real entry component with its managers, the real battle
// host with its twelve systems, a fresh preference store. The battle is started by raising its
// start record as the main screen does, and cards are equipped by raising the record the item
// windows raise.

#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "src/abilities/InventorySaveData.h"
#include "src/abilities/InventorySystem.h"
#include "src/abilities/StatsSystem.h"
#include "src/app/GameMain.h"
#include "src/app/MainBattleFlowServices.h"
#include "src/app/MainBattleServices.h"
#include "src/battle/BattleScene.h"
#include "src/battle/BattleTemplates.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/systems/CollisionSystem.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/systems/EnemySystem.h"
#include "src/abilities/PassiveAbilitySystem.h"
#include "src/abilities/passive/TimeBasedPassiveAbilities.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/battle/systems/IPassiveAbilitySystem.h"
#include "src/battle/systems/ProjectileSystem.h"
#include "src/battle/systems/SceneTransitionSystem.h"
#include "src/battle/systems/StatusSystem.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/battle/effects/BurnStatus.h"
#include "src/battle/effects/FreezeStatus.h"
#include "src/battle/effects/StunStatus.h"
#include "src/core/events/StatusEvents.h"
#include "src/battle/systems/UnitStateSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitInitData.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/RoutineRunner.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/collections/AllyFormationCollection.h"
#include "src/data/collections/VFXSystemSettings.h"
#include "src/data/instances/HeroUpgradeInstance.h"
#include "src/data/instances/ItemInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/UnitStatsState.h"
#include "src/progression/HeroManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/UnitManager.h"
#include "src/widgets/CombatPowerFloatingInfoLine.h"
#include "tests/src/core/DeliveryOrder.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TestEnvironment.h"

namespace armyscenario {
namespace {

using namespace Code::Data::GameplayData;
using Code::Core::Main;
using Code::Gameplay::Units::UnitController;
using Code::Systems::InventorySystem;
using Code::Systems::MainGameplaySystem;
using UnitRef = engine::Ref<UnitController>;

// The combat-power line, noting what it is asked to show.
class NotedPowerLine : public Code::UI::CombatPowerFloatingInfoLine {
public:
    struct Shown {
        int32_t from;
        int32_t to;
        bool increased;
        std::string storedRecord;
        float hostLatest;
    };
    std::vector<Shown> shown;
    void OnCombatPowerUpgraded(int32_t currentPower, int32_t nextCombatPower, bool powerIncreased) override {
        shown.push_back({currentPower, nextCombatPower, powerIncreased,
                         engine::Prefs::Current().GetString(Code::Systems::InventorySaveData::SaveKey),
                         MainGameplaySystem::Instance->GetLatestCombatPower()});
    }
};

class ArmyScenario : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "army_scenario", .seed = 3, .appVersion = "1.0.0"});
        flow_ = std::make_shared<Code::App::MainBattleFlowServices>();
        formation_ = AllyFormationCollection::Load();
        Boot();
    }

    void TearDown() override {
        Quit();
        env_.reset();
    }

    // The game's start on the current store.
    void Boot() {
        // With every manager, short of opening the main page: the scenario raises the battle's
        // start record itself, as the main page does on entry.
        game_.emplace(testsupport::HeadlessGame::Options{.managers = true, .emptyGameplayScene = false, .flow = flow_});
        main_ = &game_->Main();
        auto services = std::make_shared<Code::App::MainBattleServices>();
        host_ = Code::Systems::BattleScene::Build(services);
        Code::Systems::StatsSystem::Install(host_->factory);
        Code::Systems::PassiveAbilitySystem::Install(host_->factory);
        Code::Systems::InventorySystem::Install(host_->factory);
        game_->SetBattleHost(host_);
        line_ = engine::CreateObject("CombatPowerLine")->AddComponent<NotedPowerLine>();
        game_->Frames(1);
        ASSERT_TRUE(main_->IsInitialised());
        // The placeholder art of every catalogue unit and effect, once the catalogue is read.
        auto vfx = VFXSystemSettings::Load();
        Code::Systems::BattleTemplates::RegisterPlaceholders(*services, &vfx);
    }
    // Leaves the battle (if one runs) and closes the game as a player does.
    void Quit() {
        if (!game_) return;
        if (host_ && host_->IsBattleRunning()) game_->FinishBattle();
        game_->PauseAndQuit();
        game_.reset();
        main_ = nullptr;
        host_ = nullptr;
        line_ = nullptr;
    }
    void Restart() {
        Quit();
        env_->ReopenStore();
        engine::DataAssets::UnloadAll();
        Boot();
    }

    Code::Core::EventBus& Bus() { return game_->Bus(); }
    InventorySystem& Inventory() { return *InventorySystem::Of(*host_); }
    void StartBattle() { game_->StartBattle(); }
    void Frames(int n) { game_->Frames(n); }

    // A copy of a shipped card with its modifier set.
    ItemInstance Card(int32_t id, float statModifier) {
        const ItemInstance* catalogue = main_->ItemManager()->FindItem(id);
        EXPECT_NE(catalogue, nullptr) << "card " << id;
        ItemInstance card = catalogue ? *catalogue : ItemInstance{};
        card.statModifier = statModifier;
        return card;
    }
    void Equip(const ItemInstance& card) {
        Bus().Raise(Code::Events::OnItemEquipped(card.type, std::make_shared<ItemInstance>(card)));
    }

    std::vector<UnitRef> Living(UnitCategory category) {
        std::vector<UnitRef> units;
        if (const auto* list = Inventory().GetSpawnedUnits().Find(category))
            for (const UnitRef& unit : *list)
                if (unit && unit->IsAlive()) units.push_back(unit);
        return units;
    }
    static int32_t RowOf(const UnitRef& unit) { return unit && unit->UnitData ? unit->UnitData->id : 0; }
    static const UnitStatsState& StatsOf(const UnitRef& unit) { return *unit->statsState; }

    UnitRef SpawnEnemy(int32_t id) {
        auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
        init->data = main_->UnitManager()->GetUnitData(id);
        init->isEnemy = true;
        const size_t before = host_->CombatSystem->GetEnemyUnits().size();
        Bus().Raise(Code::Events::OnEnemyCreate(id, init));
        const auto& enemies = host_->CombatSystem->GetEnemyUnits();
        if (enemies.size() <= before || !enemies.back()) return {};
        return UnitRef(enemies.back()->Unit());
    }

    // The combat power the equipped cards and the deck heroes are worth.
    float ExpectedCombatPower() {
        float power = 0.f;
        for (const auto& [slot, card] : Inventory().GetInventory()) {
            auto row = main_->UnitManager()->GetUnitData(card.actionValue);
            power += card.GetCombatPower(row.get());
        }
        for (const HeroUpgradeInstance* hero : main_->HeroManager()->GetDeckUnits())
            if (auto row = main_->UnitManager()->GetUnitData(hero->Parent, hero->Tier))
                power += row->GetCombatPower(hero->statModifier);
        return power;
    }
    size_t DeckSize() { return main_->HeroManager()->GetDeckUnits().size(); }
    bool Stored() { return engine::Prefs::Current().HasKey(Code::Systems::InventorySaveData::SaveKey); }
    std::string StoredRecord() {
        return engine::Prefs::Current().GetString(Code::Systems::InventorySaveData::SaveKey);
    }

    static constexpr int32_t kSoldierCard = 10;
    static constexpr int32_t kSoldier = 101;
    static constexpr int32_t kBlademasterCard = 11;
    static constexpr int32_t kBlademaster = 201;
    static constexpr int32_t kMeleeGem = 58;
    static constexpr int32_t kMeleeHealth = 66;
    static constexpr int32_t kMeleeDamage = 67;
    static constexpr int32_t kBlessingOfDamage = 354;
    static constexpr int32_t kBlessingOfEnemyDebuff = 356;
    static constexpr int32_t kMinion = 12001;

    std::optional<testsupport::TestEnvironment> env_;
    std::shared_ptr<Code::App::MainBattleFlowServices> flow_;
    std::optional<testsupport::HeadlessGame> game_;
    Main* main_ = nullptr;
    MainGameplaySystem* host_ = nullptr;
    NotedPowerLine* line_ = nullptr;
    AllyFormationCollection formation_;
};

TEST_F(ArmyScenario, TheArmyFollowsItsCardsAndTheRecordSurvivesARestart) {
    StartBattle();
    ASSERT_TRUE(host_->IsBattleRunning());

    // A fresh store: the first-run card alone, its unit in formation, nothing written yet.
    ASSERT_EQ(Inventory().GetInventory().size(), 1u);
    const ItemInstance* first = Inventory().GetInventory().Find(ItemType::MeleeUnit);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, kSoldierCard);
    EXPECT_EQ(first->level, 1);
    EXPECT_FALSE(Stored());
    std::vector<UnitRef> melee = Living(UnitCategory::Melee);
    ASSERT_EQ(melee.size(), 1u);
    EXPECT_EQ(RowOf(melee[0]), kSoldier);
    // No hero is in the deck yet, so the soldier stands alone in its line, at the band's middle.
    ASSERT_EQ(DeckSize(), 0u);
    EXPECT_TRUE(Living(UnitCategory::Hero).empty());
    const float centre = formation_.bottomYLimit + (formation_.topYLimit - formation_.bottomYLimit) * 0.5f;
    EXPECT_FLOAT_EQ(melee[0]->UnitTransform().GetLocalPosition().y, centre);
    const float healthOfSoldier = StatsOf(melee[0]).MaxHealth();
    const float attackOfSoldier = StatsOf(melee[0]).Attack();
    EXPECT_NEAR(Inventory().GetCombatPower(), ExpectedCombatPower(), 1e-3f);

    // A gem of 1.0 adds one copy and doubles every melee unit's numbers.
    float before = Inventory().GetCombatPower();
    const float regularBefore = Inventory().RegularUnitsCombatPower();
    Equip(Card(kMeleeGem, 1.f));
    melee = Living(UnitCategory::Melee);
    ASSERT_EQ(melee.size(), 2u);
    for (const UnitRef& unit : melee) {
        EXPECT_EQ(RowOf(unit), kSoldier);
        EXPECT_FLOAT_EQ(StatsOf(unit).MaxHealth(), healthOfSoldier * 2.f);
        EXPECT_FLOAT_EQ(StatsOf(unit).Attack(), attackOfSoldier * 2.f);
    }
    EXPECT_TRUE(Stored());
    EXPECT_NEAR(Inventory().GetCombatPower(), ExpectedCombatPower(), 1e-3f);
    EXPECT_FLOAT_EQ(host_->GetLatestCombatPower(), regularBefore);
    ASSERT_FALSE(line_->shown.empty());
    EXPECT_EQ(line_->shown.back().from, static_cast<int32_t>(before));
    EXPECT_EQ(line_->shown.back().to, static_cast<int32_t>(Inventory().GetCombatPower()));

    // A unit card of the same category swaps the units in place, keeping each health share.
    melee[0]->statsState->TakeSelfDamage(melee[0]->statsState->MaxHealth() * 0.5f);
    std::vector<std::pair<float, float>> places;
    for (const UnitRef& unit : melee) {
        const engine::Vector3 p = unit->UnitTransform().GetLocalPosition();
        places.emplace_back(p.x, p.y);
    }
    Equip(Card(kBlademasterCard, 1.f));
    std::vector<UnitRef> swapped = Living(UnitCategory::Melee);
    ASSERT_EQ(swapped.size(), 2u);
    const float healthOfBlademaster = main_->UnitManager()->GetUnitData(kBlademaster)->health * 2.f;
    const float attackOfBlademaster = main_->UnitManager()->GetUnitData(kBlademaster)->damage * 2.f;
    for (size_t i = 0; i < swapped.size(); ++i) {
        EXPECT_EQ(RowOf(swapped[i]), kBlademaster);
        const engine::Vector3 p = swapped[i]->UnitTransform().GetLocalPosition();
        EXPECT_FLOAT_EQ(p.x, places[i].first);
        // The spawner scatters each unit a little in depth around the place it is given.
        EXPECT_NEAR(p.y, places[i].second, host_->SpawnSystem->unitYSpawnPosNoise + 1e-4f);
        EXPECT_FLOAT_EQ(StatsOf(swapped[i]).MaxHealth(), healthOfBlademaster);
        EXPECT_FLOAT_EQ(StatsOf(swapped[i]).Attack(), attackOfBlademaster);
    }
    EXPECT_FLOAT_EQ(StatsOf(swapped[0]).Health(), healthOfBlademaster * 0.5f);
    EXPECT_FLOAT_EQ(StatsOf(swapped[1]).Health(), healthOfBlademaster);

    // A buff raises the category's numbers and comes off exactly when another buff replaces it.
    Equip(Card(kMeleeDamage, 0.25f));
    for (const UnitRef& unit : swapped) EXPECT_FLOAT_EQ(StatsOf(unit).Attack(), attackOfBlademaster / 2.f * 2.25f);
    Equip(Card(kMeleeHealth, 0.1f));
    for (const UnitRef& unit : swapped) {
        EXPECT_FLOAT_EQ(StatsOf(unit).Attack(), attackOfBlademaster);
        EXPECT_FLOAT_EQ(StatsOf(unit).MaxHealth(), healthOfBlademaster * 1.1f);
    }
    EXPECT_FLOAT_EQ(StatsOf(swapped[0]).Health(), healthOfBlademaster * 1.1f * 0.5f);

    // A weakening blessing reaches every enemy; a strengthening one takes it off and raises
    // every ally instead.
    const auto minion = main_->UnitManager()->GetUnitData(kMinion);
    ASSERT_NE(minion, nullptr);
    std::vector<UnitRef> enemies{SpawnEnemy(kMinion), SpawnEnemy(kMinion)};
    for (const UnitRef& enemy : enemies) ASSERT_TRUE(enemy && enemy->statsState);
    const float enemyHealth = StatsOf(enemies[0]).MaxHealth();
    const float enemyAttack = StatsOf(enemies[0]).Attack();
    Equip(Card(kBlessingOfEnemyDebuff, 0.1f));
    for (const UnitRef& enemy : enemies) {
        EXPECT_FLOAT_EQ(StatsOf(enemy).MaxHealth(), enemyHealth * 0.9f);
        EXPECT_FLOAT_EQ(StatsOf(enemy).Attack(), enemyAttack * 0.9f);
    }
    for (const UnitRef& unit : swapped) EXPECT_FLOAT_EQ(StatsOf(unit).Attack(), attackOfBlademaster);
    before = Inventory().GetCombatPower();
    Equip(Card(kBlessingOfDamage, 0.05f));
    for (const UnitRef& enemy : enemies) {
        EXPECT_FLOAT_EQ(StatsOf(enemy).MaxHealth(), enemyHealth);
        EXPECT_FLOAT_EQ(StatsOf(enemy).Attack(), enemyAttack);
    }
    for (const UnitRef& unit : swapped) EXPECT_FLOAT_EQ(StatsOf(unit).Attack(), attackOfBlademaster / 2.f * 2.05f);
    EXPECT_NEAR(Inventory().GetCombatPower(), ExpectedCombatPower(), 1e-3f);
    EXPECT_NE(Inventory().GetCombatPower(), before);

    // The record keeps the slots in the order they were first filled.
    const std::string record = StoredRecord();
    const float regularAtEnd = Inventory().RegularUnitsCombatPower();
    Bus().Raise(Code::Events::OnGameplayFinished());
    EXPECT_FALSE(host_->IsBattleRunning());
    EXPECT_FLOAT_EQ(host_->GetLatestCombatPower(), regularAtEnd);
    EXPECT_EQ(StoredRecord(), record);

    Restart();
    EXPECT_EQ(StoredRecord(), record);
    StartBattle();
    std::vector<ItemType> slots;
    for (const auto& [slot, card] : Inventory().GetInventory()) slots.push_back(slot);
    EXPECT_EQ(slots, (std::vector<ItemType>{ItemType::MeleeUnit, ItemType::MeleeGem, ItemType::MeleeBuff,
                                            ItemType::Blessing}));
    EXPECT_EQ(Inventory().GetInventory().Find(ItemType::MeleeUnit)->id, kBlademasterCard);
    EXPECT_EQ(Inventory().GetInventory().Find(ItemType::Blessing)->id, kBlessingOfDamage);
    std::vector<UnitRef> fielded = Living(UnitCategory::Melee);
    ASSERT_EQ(fielded.size(), 2u);
    for (const UnitRef& unit : fielded) {
        EXPECT_EQ(RowOf(unit), kBlademaster);
        EXPECT_FLOAT_EQ(StatsOf(unit).MaxHealth(), healthOfBlademaster * 1.1f);
        EXPECT_FLOAT_EQ(StatsOf(unit).Health(), healthOfBlademaster * 1.1f);
        EXPECT_FLOAT_EQ(StatsOf(unit).Attack(), attackOfBlademaster / 2.f * 2.05f);
    }
    EXPECT_NEAR(Inventory().GetCombatPower(), ExpectedCombatPower(), 1e-3f);
}

// The card inventory is the one receiver of an equipped card while a battle runs; it applies the
// card (and for a gem its copies) inside the delivery, saves after that, and shows the combat
// power change last, with the record already written.
TEST_F(ArmyScenario, AnEquippedCardIsHandledInItsFixedOrder) {
    StartBattle();
    Code::Tests::DeliveryWatch watch(Bus());
    watch.NameType<Code::Events::OnItemEquipped>();
    watch.NameType<Code::Events::OnUnitDeath>();
    watch.NameType<Code::Events::OnSpawnNewUnit>();
    watch.NameType<Code::Events::OnUnitSpawned>();
    const std::vector<std::pair<Code::Systems::BaseSystem*, std::string>> named{
        {host_->InventorySystem, "InventorySystem"}, {host_->StatsSystem, "StatsSystem"},
        {host_->SpawnSystem, "SpawnSystem"}};
    for (const auto& [system, name] : named)
        watch.Name(dynamic_cast<const Code::Core::IBaseEventReceiver*>(system), name);
    auto ours = [&] {
        std::vector<Code::Tests::Delivery> kept;
        for (const auto& d : watch.Entries())
            if (d.receiver != "?" && d.event != "an unnamed record") kept.push_back(d);
        return kept;
    };
    using Code::Tests::Got;

    // What the store and the first unit's numbers are while each copy is announced.
    std::vector<std::string> recordAtSpawn;
    std::vector<float> firstHealthAtSpawn;
    const UnitRef firstUnit = Living(UnitCategory::Melee).at(0);
    const float builtHealth = StatsOf(firstUnit).MaxHealth();
    Code::Tests::DeliveryLog log;
    Code::Tests::RecordingReceiver late(log, "late");
    late.Listen<Code::Events::OnUnitSpawned>(Bus(), 100);
    late.reaction = [&](Code::Core::IEvent&) {
        recordAtSpawn.push_back(StoredRecord());
        firstHealthAtSpawn.push_back(StatsOf(firstUnit).MaxHealth());
    };

    Equip(Card(kMeleeGem, 2.f));
    EXPECT_EQ(ours(), (std::vector<Code::Tests::Delivery>{
                          Got<Code::Events::OnItemEquipped>("InventorySystem"),
                          Got<Code::Events::OnSpawnNewUnit>("SpawnSystem"),
                          Got<Code::Events::OnUnitSpawned>("StatsSystem"),
                          Got<Code::Events::OnUnitSpawned>("InventorySystem"),
                          Got<Code::Events::OnSpawnNewUnit>("SpawnSystem"),
                          Got<Code::Events::OnUnitSpawned>("StatsSystem"),
                          Got<Code::Events::OnUnitSpawned>("InventorySystem"),
                      }));
    // The gem reached the standing unit before its copies came; nothing was saved before both.
    ASSERT_EQ(recordAtSpawn.size(), 2u);
    for (const std::string& text : recordAtSpawn) EXPECT_EQ(text, "");
    for (float health : firstHealthAtSpawn) EXPECT_FLOAT_EQ(health, builtHealth * 3.f);
    ASSERT_EQ(line_->shown.size(), 1u);
    EXPECT_EQ(line_->shown[0].storedRecord, StoredRecord());
    EXPECT_NE(line_->shown[0].storedRecord, "");
    EXPECT_TRUE(line_->shown[0].increased);

    // A replaced unit card: each old unit leaves before its successor is asked for.
    watch.Clear();
    recordAtSpawn.clear();
    const std::string gemRecord = StoredRecord();
    Equip(Card(kBlademasterCard, 1.f));
    std::vector<Code::Tests::Delivery> swap{Got<Code::Events::OnItemEquipped>("InventorySystem")};
    for (int i = 0; i < 3; ++i) {
        swap.push_back(Got<Code::Events::OnUnitDeath>("StatsSystem"));
        swap.push_back(Got<Code::Events::OnUnitDeath>("InventorySystem"));
        swap.push_back(Got<Code::Events::OnSpawnNewUnit>("SpawnSystem"));
        swap.push_back(Got<Code::Events::OnUnitSpawned>("StatsSystem"));
        swap.push_back(Got<Code::Events::OnUnitSpawned>("InventorySystem"));
    }
    EXPECT_EQ(ours(), swap);
    for (const std::string& text : recordAtSpawn) EXPECT_EQ(text, gemRecord);
    EXPECT_NE(StoredRecord(), gemRecord);

    // Once the battle is over, nothing receives an equipped card.
    Bus().Raise(Code::Events::OnGameplayFinished());
    watch.Clear();
    const std::string finalRecord = StoredRecord();
    Equip(Card(kMeleeDamage, 0.2f));
    for (const auto& d : watch.Entries()) EXPECT_NE(d.event, "OnItemEquipped") << d;
    EXPECT_EQ(StoredRecord(), finalRecord);
}

// Notes that a record of type T was raised.
template <class T>
struct Noticed : Code::Core::IBaseEventReceiver {
    bool got = false;
    void OnEvent(Code::Core::IEvent& e) override { got = got || e.Is<T>(); }
};

// Stone throwers stun, snowball throwers freeze and flame lancers burn the shipped chapter-one
// enemies: every kind lands, ticks or holds, and ends, on units built from the shipped rows.
TEST_F(ArmyScenario, StunsFreezesAndBurnsLandTickAndEndInABattleOfTheShippedUnits) {
    StartBattle();
    // The catapult is the stone thrower; the cannoneer's large stone carries soldiers.
    constexpr int32_t kCatapult = 6401;
    constexpr int32_t kIceMage = 3204;
    constexpr int32_t kFlameLancer = 3404;
    constexpr int32_t kStoneBrute = 11001;
    for (int32_t id : {kCatapult, kCatapult, kIceMage, kIceMage, kFlameLancer, kFlameLancer})
        Bus().Raise(Code::Events::OnSpawnNewUnit(id));
    ASSERT_EQ(main_->UnitManager()->GetUnitData(kCatapult)->projectile, UnitProjectileType::Stone);
    ASSERT_EQ(main_->UnitManager()->GetUnitData(kIceMage)->projectile, UnitProjectileType::Snowball);
    // Tough enough to outlast a stun or a freeze, too weak to beat the army.
    for (int i = 0; i < 8; ++i) {
        auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
        init->data = main_->UnitManager()->GetUnitData(kStoneBrute);
        init->isEnemy = true;
        init->healthModifier = 30.f;
        init->damageModifier = 0.1f;
        Bus().Raise(Code::Events::OnEnemyCreate(kStoneBrute, init));
    }
    ASSERT_GE(host_->CombatSystem->GetEnemyUnits().size(), 8u);

    struct Seen {
        bool applied = false;
        bool acted = false;
        bool ended = false;
    };
    std::map<StatusType, Seen> seen;
    Noticed<Code::Events::OnStunDone> stunEnd;
    Noticed<Code::Events::OnFreezeDone> freezeEnd;
    Bus().Register<Code::Events::OnStunDone>(&stunEnd, 0);
    Bus().Register<Code::Events::OnFreezeDone>(&freezeEnd, 0);

    std::vector<std::shared_ptr<Code::Systems::IUnitStatus>> burns;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        Frames(1);
        for (const auto& status : host_->StatusSystem->statusList) {
            Seen& s = seen[status->EnemyStatus()];
            s.applied = true;
            if (auto* burn = dynamic_cast<Code::Systems::BurnStatus*>(status.get())) {
                if (burn->burnTimes >= 1.f) s.acted = true;
                if (std::find(burns.begin(), burns.end(), status) == burns.end()) burns.push_back(status);
            }
            if (auto* freeze = dynamic_cast<Code::Systems::FreezeStatus*>(status.get()))
                if (auto* unit = freeze->Unit.Get()) s.acted |= unit->UnitVisualController->animatorLocks.contains(StatusType::Freeze);
            if (auto* stun = dynamic_cast<Code::Systems::StunStatus*>(status.get()))
                if (auto* unit = stun->Unit.Get()) s.acted |= unit->UnitVisualController->animatorLocks.contains(StatusType::Stun);
        }
        seen[StatusType::Stun].ended = stunEnd.got;
        seen[StatusType::Freeze].ended = freezeEnd.got;
        // A burn that left the list ran out (or its unit died under it).
        for (const auto& burn : burns)
            if (!burn->IsListed()) seen[StatusType::Burn].ended = true;
        bool all = true;
        for (StatusType kind : {StatusType::Stun, StatusType::Freeze, StatusType::Burn})
            all = all && seen[kind].applied && seen[kind].acted && seen[kind].ended;
        if (all) break;
    }
    for (StatusType kind : {StatusType::Stun, StatusType::Freeze, StatusType::Burn}) {
        const std::string name = engine::EnumToName(kind);
        EXPECT_TRUE(seen[kind].applied) << name;
        EXPECT_TRUE(seen[kind].acted) << name;
        EXPECT_TRUE(seen[kind].ended) << name;
    }
    Bus().Unregister<Code::Events::OnStunDone>(&stunEnd);
    Bus().Unregister<Code::Events::OnFreezeDone>(&freezeEnd);
}

}  // namespace
}  // namespace armyscenario

namespace armyscenario {
namespace {

// Notes what the abilities do on the field: the published cooldowns, the marksman's shots and
// hits, and every summon with its summoner.
class AbilityWatch : public Code::Core::IBaseEventReceiver {
public:
    struct Summon {
        UnitRef unit;
        UnitRef summoner;
        engine::Vector3 summonerAt;
        engine::Vector3 at;
    };
    UnitRef marksman;
    std::map<const void*, std::vector<float>> cooldowns;
    int sureShots = 0;
    int critHits = 0;
    std::vector<Summon> summons;
    size_t mostLiving = 0;

    void OnEvent(Code::Core::IEvent& event) override {
        if (auto* updated = event.As<Code::Events::OnAbilitiesUpdated>()) {
            for (const auto& entry : updated->abilities->Entries())
                cooldowns[entry.unit.Address()].push_back(entry.data.cooldown);
        } else if (auto* shot = event.As<Code::Events::OnSpawnProjectile>()) {
            if (shot->thrower.Address() == marksman.Address() && shot->unitProjectileData &&
                shot->unitProjectileData->guaranteedCrit)
                ++sureShots;
        } else if (auto* hit = event.As<Code::Events::OnProjectileHit>()) {
            if (hit->damageGiven.Address() == marksman.Address() && hit->isCrit) ++critHits;
        } else if (auto* spawned = event.As<Code::Events::OnUnitSpawned>()) {
            UnitController* summoner = spawned->summonerUnit.Get();
            if (!spawned->isSummoned && !(spawned->unitInitData && spawned->unitInitData->isSummon)) return;
            if (!summoner) return;
            UnitController* unit = spawned->unit.Get();
            if (!unit) return;
            summons.push_back({spawned->unit, spawned->summonerUnit, summoner->UnitTransform().GetPosition(),
                               unit->UnitTransform().GetPosition()});
        }
    }
    // The most summons of one summoner alive at once, over the frames it was asked.
    void CountLiving() {
        // A pooled unit lent out again appears once more in the list: each unit counts once.
        std::map<const void*, std::set<const void*>> living;
        for (const Summon& s : summons)
            if (s.unit && s.unit->IsAlive()) living[s.summoner.Address()].insert(s.unit.Address());
        for (const auto& [summoner, units] : living) mostLiving = std::max(mostLiving, units.size());
    }
};

TEST_F(ArmyScenario, MarksmenAndSummonersOfBothSidesUseTheirAbilitiesOnTheShippedData) {
    constexpr int32_t kSniperCard = 101;
    constexpr int32_t kSpiritCard = 191;
    constexpr int32_t kSniper = 1301;
    constexpr int32_t kSpirit = 2501;
    constexpr int32_t kGraveCaller = 16001;
    AbilityWatch watch;
    Bus().Register<Code::Events::OnAbilitiesUpdated>(&watch, 5);
    Bus().Register<Code::Events::OnSpawnProjectile>(&watch, 5);
    Bus().Register<Code::Events::OnProjectileHit>(&watch, 5);
    Bus().Register<Code::Events::OnUnitSpawned>(&watch, 5);
    StartBattle();
    Equip(Card(kSniperCard, 1.f));
    Equip(Card(kSpiritCard, 1.f));
    const std::vector<UnitRef> ranged = Living(UnitCategory::Ranged);
    const std::vector<UnitRef> support = Living(UnitCategory::Support);
    ASSERT_EQ(ranged.size(), 1u);
    ASSERT_EQ(support.size(), 1u);
    ASSERT_EQ(RowOf(ranged[0]), kSniper);
    ASSERT_EQ(RowOf(support[0]), kSpirit);
    watch.marksman = ranged[0];
    UnitRef spirit = support[0];
    UnitRef caller = SpawnEnemy(kGraveCaller);
    ASSERT_TRUE(caller);
    // Sturdy enough to live through a few summons.
    caller->statsState->SetMaxHealth(100000.f);
    caller->statsState->RestoreHP();

    for (int i = 0; i < 60 * 30; ++i) {
        Frames(1);
        watch.CountLiving();
    }

    // Each ability's owner is published, its cooldown counting down between resets.
    for (const UnitRef& owner : {watch.marksman, spirit, caller}) {
        SCOPED_TRACE(RowOf(owner));
        const auto& series = watch.cooldowns[owner.Address()];
        ASSERT_GT(series.size(), 60u);
        EXPECT_LT(series[60], series[0]);
    }
    EXPECT_GT(watch.sureShots, 0);
    EXPECT_GT(watch.critHits, 0);

    // Summons join their summoner's side, beside it, and never more than its limit live at once.
    int allySummons = 0, enemySummons = 0;
    for (const auto& summon : watch.summons) {
        ASSERT_TRUE(summon.unit);
        const bool fromCaller = summon.summoner.Address() == caller.Address();
        EXPECT_EQ(summon.unit->IsEnemy(), fromCaller);
        // Ahead of the summoner, towards its opponents: within the disc of radius 3 centred 3
        // units ahead for the enemy, exactly 3 units ahead for the ally.
        const engine::Vector3 offset = summon.at - summon.summonerAt;
        if (fromCaller) {
            EXPECT_LE(engine::Vector3::Distance(summon.at, summon.summonerAt + engine::Vector3(-3.f, 0.f, 0.f)), 3.01f);
        } else {
            EXPECT_NEAR(offset.x, 3.f, 0.01f);
            // The spawner lays every fielded unit up to a unit up or down in its lane, and its
            // first step may already have moved it a little more.
            EXPECT_NEAR(offset.y, 0.f, 1.5f);
        }
        (fromCaller ? enemySummons : allySummons)++;
    }
    EXPECT_GT(allySummons, 0);
    EXPECT_GT(enemySummons, 0);
    EXPECT_LE(watch.mostLiving, 3u);
}

// Every timed ability of the catalogue on the player's side, and enemies carrying them too, in one
// battle fought to its end; then nothing of the battle is left running.
class EveryAbilityWatch : public Code::Core::IBaseEventReceiver {
public:
    void OnEvent(Code::Core::IEvent& event) override {
        if (auto* done = event.As<Code::Events::OnPassiveAbilityDone>()) {
            if (auto* unit = done->UnitController.Get(); unit && unit->UnitData)
                (unit->IsEnemy() ? enemyRuns : allyRuns).insert(unit->UnitData->id);
        } else if (auto* hit = event.As<Code::Events::OnUnitHit>()) {
            if (auto* giver = hit->damageGiver.Get(); giver && hit->target.Get())
                if (auto* target = hit->target->Unit(); target && target->IsEnemy() == giver->IsEnemy()) ++ownSideHits;
        }
    }
    std::set<int32_t> allyRuns;
    std::set<int32_t> enemyRuns;
    int ownSideHits = 0;
};

TEST_F(ArmyScenario, EveryAbilityOfBothSidesRunsInABattleOfTheShippedDataToItsEnd) {
    // Tier 1 of each line whose row carries a timed ability, and a thrower of living shots: no
    // shipped line carries that one, so the catapult's second tier is given it here.
    const std::vector<int32_t> owners = {601, 1301, 2501, 6101, 6201, 6301, 6402, 6501, 6601,
                                         6701, 6801, 6901, 7001, 7101, 7301, 7401, 7501};
    auto thrower = main_->UnitManager()->GetUnitData(6402);
    ASSERT_TRUE(thrower);
    thrower->ability = Code::Data::GameplayData::PassiveAbility::LivingShot;
    thrower->cooldownType = Code::Data::GameplayData::CooldownType::Time;
    thrower->cooldownValue = 6000;
    thrower->abilityValue = 1.f;
    const int idleTweens = engine::TweenManager::Main().ActiveCount();
    EveryAbilityWatch watch;
    Bus().Register<Code::Events::OnPassiveAbilityDone>(&watch, 5);
    Bus().Register<Code::Events::OnUnitHit>(&watch, 5);
    StartBattle();
    for (int32_t id : owners) {
        Bus().Raise(Code::Events::OnSpawnNewUnit(id, {}, std::nullopt, 0.f, false, false, {}));
        // The player's side outlasts the enemy's, so the battle ends in a win.
        for (const auto& ref : host_->CombatSystem->GetAllyUnits())
            if (auto* unit = ref.Get() ? ref->Unit() : nullptr; unit && unit->UnitData && unit->UnitData->id == id) {
                unit->statsState->SetMaxHealth(unit->statsState->MaxHealth() * 40.f);
                unit->statsState->RestoreHP();
            }
    }
    std::vector<UnitRef> enemies;
    for (int32_t id : owners) enemies.push_back(SpawnEnemy(id));
    for (int i = 0; i < 6; ++i) enemies.push_back(SpawnEnemy(i % 2 ? kMinion : 16001));
    for (const UnitRef& enemy : enemies) ASSERT_TRUE(enemy);
    // The army stands in its formation: the fight begins.
    Bus().Raise(Code::Events::OnAllyUnitsReachedFormation(true));

    // The first casts come within a few seconds, not after the rows' long cooldowns.
    auto& passive = static_cast<Code::Systems::PassiveAbilitySystem&>(*host_->PassiveAbilitySystem);
    float first = 0.5f;
    for (const auto& entry : passive.ActiveAbilities())
        for (const auto& ability : entry.abilities)
            if (auto* timed = dynamic_cast<Code::Gameplay::Units::PassiveAbilities::TimeBasedPassiveAbilities*>(ability.get()))
                timed->cooldownTimer = std::min(timed->cooldownTimer, (first += 0.1f));
    for (const UnitRef& enemy : enemies) {
        enemy->statsState->SetMaxHealth(enemy->statsState->MaxHealth() * 10.f);
        enemy->statsState->RestoreHP();
    }
    // Until one side is gone, or a minute and a half at most; then the battle ends.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        if (host_->CombatSystem->GetEnemyUnits().empty() || host_->CombatSystem->GetAllyUnits().empty()) break;
        Frames(1);
    }
    Bus().Raise(Code::Events::OnGameplayFinished());
    Frames(3);

    // Every ally ability ran at least once (revival needs a fallen card unit, and ran when one fell).
    std::set<int32_t> expected(owners.begin(), owners.end());
    for (int32_t id : expected) {
        if (id == 6601 || id == 6402) continue;
        EXPECT_TRUE(watch.allyRuns.contains(id)) << "ally " << id;
    }
    EXPECT_TRUE(watch.allyRuns.contains(6402)) << "the living shot thrower";
    EXPECT_GE(watch.enemyRuns.size(), 12u) << watch.enemyRuns.size();
    // Nobody's ability struck its own side.
    EXPECT_EQ(watch.ownSideHits, 0);
    EXPECT_FALSE(host_->IsBattleRunning());
    EXPECT_EQ(Code::Systems::VFXSystem::Instance, nullptr);
    EXPECT_LE(engine::TweenManager::Main().ActiveCount(), idleTweens);
}

}  // namespace
}  // namespace armyscenario
