/*
 * Builds a battle over a hand-filled catalogue: SetUp fills army_ with rows, wraps its unit table
 * in the battle's service interface, registers placeholder templates for those rows and gives the
 * host factories that make the stats and inventory systems on the same army_. A test then calls
 * StartBattle and works through the bus. The spawn helpers raise a request and return what the
 * note receiver wrote into lastSpawned_ while that raise ran, so NoteSpawns has to come before
 * them. TearDown ends the game before the environment.
 */
#pragma once

// A headless battle with the real battle host and its twelve systems on hand-made unit rows: the
// stats system and the card inventory read a catalogue double, the spawner places real pooled
// units, and a test raises the bus records the screens and the flow would raise.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "src/abilities/InventorySystem.h"
#include "src/abilities/StatsSystem.h"
#include "src/battle/BattleScene.h"
#include "src/battle/BattleTemplates.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitInitData.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/collections/VFXSystemSettings.h"
#include "src/data/stats/ITalentValueSource.h"
#include "tests/src/abilities/FakeArmyServices.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TestEnvironment.h"

namespace abilitiestest {

// The battle's view of the catalogue double's rows.
class ArmyBattleServices : public Code::Systems::IBattleServices {
public:
    explicit ArmyBattleServices(const UnitTable& units) : units_(units) {}
    const UnitTable& Units() const override { return units_; }
    std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const override {
        auto it = units_.find(id);
        return it == units_.end() ? nullptr : it->second;
    }
    ProjectileTable GetProjectileDictionary() const override { return projectiles; }
    std::shared_ptr<StageInstance> CurrentStage() const override { return nullptr; }
    float BaseCritDamage() const override { return 1.5f; }
    void PlaySound(SoundClipType) override {}

    // The projectile templates by kind; none unless a test gives them, so shots do not fly.
    ProjectileTable projectiles;

private:
    // A reference to the catalogue's own table, so rows a derived fixture adds later are seen
    // through it, and the table has to outlive this object.
    const UnitTable& units_;
};

// No stage, no rewards and no screens.
class NoFlow : public Code::Systems::IBattleFlowServices {
public:
    std::shared_ptr<StageInstance> CurrentStage() const override { return nullptr; }
    std::shared_ptr<WaveInstance> CurrentWave() const override { return nullptr; }
    int32_t GetStageTrails(const StageInstance*) const override { return 0; }
    std::shared_ptr<RewardPack> GetRewardByID(int32_t, float) override { return nullptr; }
    int32_t BaseUnitSpeed() const override { return 1; }
    int32_t BattleTransitionDuration() const override { return 2; }
    void HandleGameAction(Code::Systems::BattleAction, std::any) override {}
    void SetBattleText(std::optional<std::string>) override {}
};

// Bought talents by kind.
class FakeTalents : public ITalentValueSource {
public:
    std::map<TalentTreeNodeType, float> values;
    float GetTalentValue(TalentTreeNodeType type) const override {
        auto it = values.find(type);
        return it == values.end() ? 0.f : it->second;
    }
};

// The visual and the controller template are derived from the id: 101 gives Unit_101 and
// Prefabs/Units/Army101. A row copied under a new id therefore needs its template path set again.
// The team is left as the row's constructor sets it, so enemy rows set it themselves.
inline std::shared_ptr<UnitInstance> MakeRow(int32_t id, UnitType type, UnitCategory category, float health = 100.f,
                                             float damage = 10.f) {
    auto row = std::make_shared<UnitInstance>();
    row->id = id;
    row->tier = 1;
    row->type = type;
    row->category = category;
    row->health = health;
    row->damage = damage;
    row->attackSpeed = 1.f;
    row->moveSpeed = 2.f;
    row->range = 1.f;
    row->visual = "Unit_" + std::to_string(id);
    row->unitControllerTemplate = "Prefabs/Units/Army" + std::to_string(id);
    return row;
}

class ArmyBattleTest : public ::testing::Test {
protected:
    using UnitController = Code::Gameplay::Units::UnitController;
    using UnitRef = engine::Ref<UnitController>;

    static constexpr int32_t kFootman = 101;
    static constexpr int32_t kBlademaster = 201;
    static constexpr int32_t kArcher = 1001;
    static constexpr int32_t kMage = 3001;
    static constexpr int32_t kHero = 6101;
    static constexpr int32_t kEnemy = 12001;

    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "army", .seed = 11, .storeFolder = "prefs"});
        game_.emplace(testsupport::HeadlessGame::Options{.flow = std::make_shared<NoFlow>()});

        army_.units[kFootman] = MakeRow(kFootman, UnitType::Footman, UnitCategory::Melee);
        army_.units[kBlademaster] = MakeRow(kBlademaster, UnitType::Blademaster, UnitCategory::Melee, 90.f, 16.f);
        army_.units[kArcher] = MakeRow(kArcher, UnitType::Archer, UnitCategory::Ranged, 60.f);
        army_.units[kMage] = MakeRow(kMage, UnitType::ArcaneMage, UnitCategory::Magic, 70.f);
        army_.units[kHero] = MakeRow(kHero, UnitType::Hunter, UnitCategory::Hero, 200.f);
        army_.units[kEnemy] = MakeRow(kEnemy, UnitType::EnemyMinion, UnitCategory::Minion, 100.f, 20.f);
        army_.units[kEnemy]->team = UnitTeam::Enemy;
        // The card's action value is the footman's id, 101, so the starting melee unit card names
        // a row this catalogue has.
        army_.initialItem = std::make_shared<ItemInstance>(
            MakeCard(10, ItemType::MeleeUnit, ActionType::Spawn, UnitCategory::Melee, 1, kFootman, 1.f));

        services_ = std::make_shared<ArmyBattleServices>(army_.units);
        // The rows have to be in place by now: placeholders are registered for the units the
        // services list, and rows added later need a second registration.
        auto settings = Code::Data::GameplayData::VFXSystemSettings::Load();
        Code::Systems::BattleTemplates::RegisterPlaceholders(*services_, &settings);

        main_ = &game_->Main();
        host_ = Code::Systems::BattleScene::Build(services_);
        // These run when the host makes its systems, not here, which is why a derived fixture can
        // still put in another factory between this SetUp and StartBattle. Both hand out a pointer
        // to army_, so army_ must outlive the systems.
        host_->factory.StatsSystem = [this] { return std::make_unique<Code::Systems::StatsSystem>(&army_); };
        host_->factory.InventorySystem = [this] { return std::make_unique<Code::Systems::InventorySystem>(&army_); };
        game_->SetBattleHost(host_);
        game_->Frames(1);
        // A fatal assertion returns from this function alone; a derived SetUp has to test
        // HasFatalFailure before it goes on.
        ASSERT_NE(main_->EventBus, nullptr);
    }

    // Reverse of SetUp: the game is taken down while the environment it was built in still stands,
    // and before the doubles and note_ that its systems and bus point to are destroyed as members.
    void TearDown() override {
        game_.reset();
        env_.reset();
    }

    Code::Core::EventBus& Bus() { return game_->Bus(); }
    Code::Systems::StatsSystem& Stats() { return *Code::Systems::StatsSystem::Of(*host_); }
    Code::Systems::InventorySystem& Inventory() { return *Code::Systems::InventorySystem::Of(*host_); }

    // The main screen's start of a battle.
    void StartBattle() { game_->StartBattle(); }
    void Frames(int n) { game_->Frames(n); }

    // Spawns one ally of the row and returns it (the last ally announced).
    UnitRef SpawnAlly(int32_t id, float remainingHP = 0.f) {
        // Emptied first, so a request that announces nothing gives back an empty reference and not
        // the unit of an earlier call.
        lastSpawned_ = {};
        Bus().Raise(Code::Events::OnSpawnNewUnit(id, {}, std::nullopt, remainingHP, false, false, {}));
        return lastSpawned_;
    }
    UnitRef SpawnEnemy(int32_t id = kEnemy) {
        auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
        // The at call throws for an id without a row, so a mistyped id ends the test here instead
        // of raising a record with no data.
        init->data = army_.units.at(id);
        init->isEnemy = true;
        lastSpawned_ = {};
        Bus().Raise(Code::Events::OnEnemyCreate(id, init));
        return lastSpawned_;
    }
    // Raises the death record directly and deals no damage itself, so what follows is what the
    // receivers of that record do.
    void Kill(const UnitRef& unit, bool isEnemy) {
        Bus().Raise(Code::Events::OnUnitDeath(Code::Events::DamageableRef(unit), isEnemy, nullptr, false, true));
    }

    // Notes the last unit announced, so a spawn helper can hand it back.
    class SpawnNote : public Code::Core::IBaseEventReceiver {
    public:
        explicit SpawnNote(UnitRef& into) : into_(into) {}
        // Each announcement overwrites the slot, whoever asked for the unit, so the helpers read
        // it straight after their own raise.
        void OnEvent(Code::Core::IEvent& event) override {
            if (auto* spawned = event.As<Code::Events::OnUnitSpawned>()) into_ = spawned->unit;
        }

    private:
        UnitRef& into_;
    };
    // Registers the note after the battle systems, so it sees every announcement.
    void NoteSpawns() { Bus().Register<Code::Events::OnUnitSpawned>(&note_, 100); }

    // Declared before services_, which refers to its unit table, so it is destroyed after it.
    FakeArmyServices army_;
    std::shared_ptr<ArmyBattleServices> services_;
    std::optional<testsupport::TestEnvironment> env_;
    std::optional<testsupport::HeadlessGame> game_;
    Code::Core::Main* main_ = nullptr;
    Code::Systems::MainGameplaySystem* host_ = nullptr;
    UnitRef lastSpawned_;
    SpawnNote note_{lastSpawned_};
};

}  // namespace abilitiestest
