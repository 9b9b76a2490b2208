#pragma once

// A headless battle with the real battle host and its twelve systems on hand-made unit rows: the
// stats system and the card inventory read a catalogue double, the spawner places real pooled
// units, and a test raises the bus records the screens and the flow would raise.

#include <unistd.h>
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

namespace abilitiestest {

// The entry component's start-up without the game's managers and without opening the main
// page: the battle is started by the test.
class ArmyMain : public Code::Core::Main {
public:
    void OnFirstFrame() override {
        EventBus = std::make_unique<Code::Core::EventBus>();
        CreateObjects();
        InitObjects();
        if (Code::Core::IBattleHost* host = MainGameplaySystem.Get()) host->SubscribeToEvents();
    }

protected:
    void CreateManagers() override {}
    void InitManagers() override {}
};

// The battle's view of the catalogue double's rows.
class ArmyBattleServices : public Code::Systems::IBattleServices {
public:
    explicit ArmyBattleServices(const UnitTable& units) : units_(units) {}
    const UnitTable& Units() const override { return units_; }
    std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const override {
        auto it = units_.find(id);
        return it == units_.end() ? nullptr : it->second;
    }
    ProjectileTable GetProjectileDictionary() const override { return {}; }
    std::shared_ptr<StageInstance> CurrentStage() const override { return nullptr; }
    float BaseCritDamage() const override { return 1.5f; }
    void PlaySound(SoundClipType) override {}

private:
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
        echo_ = engine::Log::IsEchoToStderr();
        engine::Log::SetEchoToStderr(false);
        folder_ = std::filesystem::temp_directory_path() /
                  ("soulmarch_army_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        previousStore_ = engine::Prefs::SetCurrent(engine::Prefs::Open(folder_ / "prefs"));
        engine::DataAssets::UnloadAll();
        engine::DataAssets::SetRoot(SOULMARCH_ASSETS_DIR);
        engine::Random::InitState(11);
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        Code::Systems::BattleFlow::SetServices(std::make_shared<NoFlow>());

        army_.units[kFootman] = MakeRow(kFootman, UnitType::Footman, UnitCategory::Melee);
        army_.units[kBlademaster] = MakeRow(kBlademaster, UnitType::Blademaster, UnitCategory::Melee, 90.f, 16.f);
        army_.units[kArcher] = MakeRow(kArcher, UnitType::Archer, UnitCategory::Ranged, 60.f);
        army_.units[kMage] = MakeRow(kMage, UnitType::ArcaneMage, UnitCategory::Magic, 70.f);
        army_.units[kHero] = MakeRow(kHero, UnitType::Hunter, UnitCategory::Hero, 200.f);
        army_.units[kEnemy] = MakeRow(kEnemy, UnitType::EnemyMinion, UnitCategory::Minion, 100.f, 20.f);
        army_.units[kEnemy]->team = UnitTeam::Enemy;
        army_.initialItem = std::make_shared<ItemInstance>(
            MakeCard(10, ItemType::MeleeUnit, ActionType::Spawn, UnitCategory::Melee, 1, kFootman, 1.f));

        services_ = std::make_shared<ArmyBattleServices>(army_.units);
        auto settings = Code::Data::GameplayData::VFXSystemSettings::Load();
        Code::Systems::BattleTemplates::RegisterPlaceholders(*services_, &settings);

        engine::SceneObject* mainObject = engine::CreateObject("Main");
        main_ = mainObject->AddComponent<ArmyMain>();
        host_ = Code::Systems::BattleScene::Build(services_);
        host_->factory.StatsSystem = [this] { return std::make_unique<Code::Systems::StatsSystem>(&army_); };
        host_->factory.InventorySystem = [this] { return std::make_unique<Code::Systems::InventorySystem>(&army_); };
        main_->MainGameplaySystem = engine::Ref<Code::Systems::MainGameplaySystem>(host_);
        engine_->RunFrame();
        ASSERT_NE(main_->EventBus, nullptr);
    }

    void TearDown() override {
        engine_.reset();
        Code::Systems::BattleFlow::SetServices(nullptr);
        engine::Prefs::SetCurrent(std::move(previousStore_));
        std::filesystem::remove_all(folder_);
        engine::Log::SetEchoToStderr(echo_);
    }

    Code::Core::EventBus& Bus() { return *main_->EventBus; }
    Code::Systems::StatsSystem& Stats() { return *Code::Systems::StatsSystem::Of(*host_); }
    Code::Systems::InventorySystem& Inventory() { return *Code::Systems::InventorySystem::Of(*host_); }

    // The main screen's start of a battle.
    void StartBattle() {
        Bus().Raise(Code::Events::OnGameplayStarted(static_cast<Code::Events::GameStateType>(10)));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }

    // Spawns one ally of the row and returns it (the last ally announced).
    UnitRef SpawnAlly(int32_t id, float remainingHP = 0.f) {
        lastSpawned_ = {};
        Bus().Raise(Code::Events::OnSpawnNewUnit(id, {}, std::nullopt, remainingHP, false, false, {}));
        return lastSpawned_;
    }
    UnitRef SpawnEnemy(int32_t id = kEnemy) {
        auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
        init->data = army_.units.at(id);
        init->isEnemy = true;
        lastSpawned_ = {};
        Bus().Raise(Code::Events::OnEnemyCreate(id, init));
        return lastSpawned_;
    }
    void Kill(const UnitRef& unit, bool isEnemy) {
        Bus().Raise(Code::Events::OnUnitDeath(Code::Events::DamageableRef(unit), isEnemy, nullptr, false, true));
    }

    // Notes the last unit announced, so a spawn helper can hand it back.
    class SpawnNote : public Code::Core::IBaseEventReceiver {
    public:
        explicit SpawnNote(UnitRef& into) : into_(into) {}
        void OnEvent(Code::Core::IEvent& event) override {
            if (auto* spawned = event.As<Code::Events::OnUnitSpawned>()) into_ = spawned->unit;
        }

    private:
        UnitRef& into_;
    };
    // Registers the note after the battle systems, so it sees every announcement.
    void NoteSpawns() { Bus().Register<Code::Events::OnUnitSpawned>(&note_, 100); }

    FakeArmyServices army_;
    std::shared_ptr<ArmyBattleServices> services_;
    std::unique_ptr<engine::Engine> engine_;
    ArmyMain* main_ = nullptr;
    Code::Systems::MainGameplaySystem* host_ = nullptr;
    UnitRef lastSpawned_;
    SpawnNote note_{lastSpawned_};

private:
    bool echo_ = true;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Prefs> previousStore_;
};

}  // namespace abilitiestest
