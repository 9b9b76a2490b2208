/*
 * Runs a battle inside a test, with most battle systems replaced by ones that do nothing.
 * BattleTest::SetUp creates the environment, then the game, then the rows, templates and scene
 * host, and ends by registering a receiver that gives spawned units their stats. The host holds a
 * factory of system builders that take effect when a battle starts, so a derived fixture calls
 * this SetUp first and swaps entries afterwards. Time passes only through Frames, and the bus
 * carries requests such as spawning a unit. TearDown drops the game before the environment it runs
 * in.
 */
#pragma once

// A headless battle for tests: the test environment, the headless game with its bus, fixture
// unit rows, placeholder templates and the battle scene with its host.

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
#include "engine/core/Scenes.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "src/battle/BattleScene.h"
#include "src/battle/EnemyArmy.h"
#include "src/battle/BattleTemplates.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/systems/CollisionSystem.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/systems/EnemySystem.h"
#include "src/battle/systems/IInventorySystem.h"
#include "src/battle/systems/IPassiveAbilitySystem.h"
#include "src/battle/systems/ProjectileSystem.h"
#include "src/battle/systems/SceneTransitionSystem.h"
#include "src/battle/systems/IStatsSystem.h"
#include "src/battle/systems/StatusSystem.h"
#include "src/battle/systems/UnitStateSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/IBattleHost.h"
#include "src/core/Main.h"
#include "src/core/RoutineRunner.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/collections/VFXSystemSettings.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/UnitStatsState.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TestEnvironment.h"

namespace battletest {

using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::UnitInstance;

// Unit rows, a stage and sound playing that a test sets up and reads back.
class FakeServices : public Code::Systems::IBattleServices {
public:
    // Rows are held by shared pointer, so changing a row through this map also changes what
    // GetUnitData hands out.
    UnitTable units;
    ProjectileTable projectiles;
    float baseCritDamage = 1.5f;
    std::vector<SoundClipType> sounds;

    const UnitTable& Units() const override { return units; }
    // An unknown id gives null and leaves the table as it was.
    std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const override {
        auto it = units.find(id);
        return it == units.end() ? nullptr : it->second;
    }
    // Returns a copy of the table, while Units returns a reference to the live one.
    ProjectileTable GetProjectileDictionary() const override { return projectiles; }
    // There is no stage, which the inert enemy system tolerates because its Init ignores the
    // record it is given.
    std::shared_ptr<Code::Data::GameplayData::StageInstance> CurrentStage() const override { return nullptr; }
    float BaseCritDamage() const override { return baseCritDamage; }
    void PlaySound(SoundClipType type) override { sounds.push_back(type); }

    // Counts over the whole life of this object, since nothing here empties the list; a test that
    // wants a later stretch clears sounds first.
    int CountOf(SoundClipType type) const {
        int n = 0;
        // The comparison adds 0 or 1, so for sounds A, B, A the count of A is 2.
        for (SoundClipType s : sounds) n += s == type;
        return n;
    }
};

// A row with the given id, type, category, team and numbers.
inline std::shared_ptr<UnitInstance> Row(int32_t id, Code::Data::GameplayData::UnitType type,
                                         Code::Data::GameplayData::UnitCategory category, float health = 100.f,
                                         std::string visual = "Unit_Swordsman") {
    // Only the parameters vary between rows. Tier, damage, attack speed and move speed are the
    // same for each, and a test that needs other values sets them on the returned row.
    auto row = std::make_shared<UnitInstance>();
    row->id = id;
    row->tier = 1;
    row->type = type;
    row->category = category;
    row->health = health;
    row->damage = 10.f;
    row->attackSpeed = 1.f;
    row->moveSpeed = 2.f;
    row->visual = std::move(visual);
    // The path is built from the id, so rows with different ids never share a template: id 1000
    // gives "Prefabs/Units/Unit1000".
    row->unitControllerTemplate = "Prefabs/Units/Unit" + std::to_string(id);
    return row;
}

// Builds every spawned unit's numbers, standing in for the stats system.
class StatsAttacher : public Code::Core::IBaseEventReceiver {
public:
    // Receives events by their base type, so anything that is not a spawn is passed over.
    void OnEvent(Code::Core::IEvent& event) override {
        auto* spawned = event.As<Code::Events::OnUnitSpawned>();
        if (!spawned) return;
        Code::Gameplay::Units::UnitController* unit = spawned->unit.Get();
        // The row is dereferenced below, so a spawn without one, or whose unit is gone, gets no
        // stats.
        if (!unit || !spawned->unitData) return;
        // The row is the only input that differs between units: the span is empty, both floats are
        // 1 and the sources are default-built, which keeps a unit's numbers predictable from its
        // row.
        auto stats = std::make_shared<Code::Data::GameplayData::UnitStatsState>(
            *spawned->unitData, spawned->unit, std::span<const std::shared_ptr<UnitInstance>>(), 1.f, 1.f,
            Code::Data::GameplayData::UnitStatsSources{});
        unit->SetStatsState(stats);
    }
};

// A battle system that takes part in the host's walks and does nothing, so that a test sees
// only the parts under test.
template <class Base, class Record = void>
class Inert;

// The overrides never call Base, so whatever a real system would build in Init or do on an event
// does not happen. This form suits systems whose only Init takes std::any.
template <class Base>
class Inert<Base, void> : public Base {
public:
    void Init(std::any) override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}
    void OnDestroy() override {}
    void SubscribeEvents() override {}
    void UnsubscribeEvents() override {}
};

// For systems that also have an Init with a typed record. Record must match that parameter
// exactly, or the override does not compile.
template <class Base, class Record>
class Inert : public Inert<Base, void> {
public:
    using Inert<Base, void>::Init;
    // Declaring this overload would hide the inherited std::any one, which the using line above
    // keeps visible.
    void Init(Record) override {}
};

class InertInventory : public Inert<Code::Systems::IInventorySystem, Code::Systems::InventorySystemData> {
public:
    // Inert does not cover this call, which the host makes at the end of a battle's start.
    void ExecuteCards() override {}
};

// An enemy formation that takes no part, so enemies stay where the spawner put them.
class InertArmy : public Code::Gameplay::EnemyArmy {
public:
    void SubscribeEvents() override {}
    void UnsubscribeEvents() override {}
};

// Every system but the spawner and the effects inert.
inline Code::Systems::BattleSystemFactory SpawnAndEffectsOnly() {
    using namespace Code::Systems;
    // Starting from the defaults leaves SpawnSystem and VFXSystem with their real builders, as
    // neither is reassigned below.
    BattleSystemFactory f = BattleSystemFactory::Default();
    // Each entry builds a new object per call, so two battles in one test do not share a system.
    f.UnitStateSystem = [] { return std::make_unique<Inert<UnitStateSystem, UnitStateInitData>>(); };
    f.EnemySystem = [] {
        return std::make_unique<Inert<EnemySystem, std::shared_ptr<Code::Data::GameplayData::StageInstance>>>();
    };
    f.CollisionSystem = [] { return std::make_unique<Inert<CollisionSystem>>(); };
    f.StatusSystem = [] { return std::make_unique<Inert<StatusSystem>>(); };
    f.ProjectileSystem = [] { return std::make_unique<Inert<ProjectileSystem>>(); };
    f.CombatSystem = [] { return std::make_unique<Inert<CombatSystem, CombatSystemInitData>>(); };
    f.StatsSystem = [] { return std::make_unique<Inert<IStatsSystem, StatsSystemData>>(); };
    f.PassiveAbilitySystem = [] { return std::make_unique<Inert<IPassiveAbilitySystem>>(); };
    f.InventorySystem = [] { return std::make_unique<InertInventory>(); };
    f.SceneTransitionSystem = [] {
        return std::make_unique<Inert<SceneTransitionSystem, SceneTransitionInitializationData>>();
    };
    return f;
}

class BattleTest : public ::testing::Test {
protected:
    // An id in the unit table. kMainGameplay has the same value 10 but is a state passed to
    // StartBattle, so the two are not interchangeable.
    static constexpr int32_t kAlly = 10;
    static constexpr int32_t kEnemy = 1000;
    static constexpr int32_t kMainGameplay = 10;
    static constexpr int kStartFrames = 6;

    void SetUp() override {
        // AssetsRoot is virtual and called here rather than in a constructor, so a derived
        // fixture's override is the one used.
        env_.emplace(testsupport::TestEnvironment::Options{.label = "battle",
                                                            .seed = 7,
                                                            .assets = AssetsRoot(),
                                                            .storeFolder = "prefs"});
        game_.emplace();

        services_ = std::make_shared<FakeServices>();
        // Rows must exist before the placeholders are registered from them.
        AddRows();
        Code::Systems::BattleTemplates::RegisterPlaceholders(*services_, nullptr);
        auto settings = Code::Data::GameplayData::VFXSystemSettings::Load();
        Code::Systems::BattleTemplates::RegisterPlaceholders(*services_, &settings);

        main_ = &game_->Main();
        host_ = Code::Systems::BattleScene::Build(services_);
        // Replaces the whole factory, so entries set on the host before this point would be lost.
        host_->factory = SpawnAndEffectsOnly();
        // Kept before the next statement overwrites the host's reference, so that a test can still
        // reach or restore the scene's own formation.
        sceneArmy_ = host_->enemyArmy;
        host_->enemyArmy = engine::Ref<Code::Gameplay::EnemyArmy>(
            engine::CreateObject("InertArmy", &host_->GetTransform())->AddComponent<InertArmy>());
        game_->SetBattleHost(host_);
        // Start-up, and the main screen's scene load, are over after a few frames.
        Frames(kStartFrames);
        // A fatal failure skips the test body, but returns only from this function: a derived
        // SetUp that called it still runs on.
        ASSERT_NE(main_->EventBus, nullptr);
        // The flag is read once here, so a test class must clear it before SetUp, for instance in
        // its constructor. The bus gets the address of a fixture member, which outlives the game.
        if (attachStats_) Bus().Register<Code::Events::OnUnitSpawned>(&stats_, 0);
    }

    // Reverses the order of SetUp. main_ and host_ are not reset and must not be used afterwards.
    void TearDown() override {
        game_.reset();
        env_.reset();
    }

    // The data the battle reads: the fixture's own unless a test battles on the shipped data.
    virtual std::filesystem::path AssetsRoot() const { return SOULMARCH_TESTS_DIR "/src/battle/fixtures"; }

    // An override's rows are in place when the placeholders are registered. A row added after
    // SetUp needs another RegisterPlaceholders call before it is spawned.
    virtual void AddRows() {
        using Code::Data::GameplayData::UnitCategory;
        using Code::Data::GameplayData::UnitType;
        services_->units[kAlly] = Row(kAlly, UnitType::Footman, UnitCategory::Melee);
        services_->units[kEnemy] = Row(kEnemy, UnitType::Footman, UnitCategory::Melee, 100.f, "Enemy_Skeleton");
    }

    Code::Core::EventBus& Bus() { return game_->Bus(); }
    void StartBattle(int32_t state = kMainGameplay) { game_->StartBattle(state); }
    void FinishBattle() { game_->FinishBattle(); }
    void Frames(int n) { game_->Frames(n); }
    bool Logged(const std::string& line) const { return env_->Logged(line); }
    std::vector<std::string> LogLines() const { return env_->LogLines(); }

    // Optional, so that SetUp and TearDown decide when the environment and the game begin and end,
    // not the fixture's constructor.
    std::optional<testsupport::TestEnvironment> env_;
    std::optional<testsupport::HeadlessGame> game_;
    std::shared_ptr<FakeServices> services_;
    // Plain pointers into the running game and scene, not owned by the fixture.
    Code::Core::Main* main_ = nullptr;
    Code::Systems::MainGameplaySystem* host_ = nullptr;
    // The enemy formation the battle scene built, which the inert one stands in for.
    engine::Ref<Code::Gameplay::EnemyArmy> sceneArmy_;
    StatsAttacher stats_;
    bool attachStats_ = true;
};

}  // namespace battletest
