// battle-preview: builds the battle scene from the shipped unit data with two small armies,
// hits them for a while so that health bars, floating numbers and effects show, and writes a
// screenshot. With --statuses, stone throwers, snowball throwers and flame lancers of the
// shipped rows strike a line of stone brutes through the real hit rules and status system, so
// that stones, snowballs, their arrival effects and the stun, freeze and burn looks show. With
// --abilities, the meteor, star fall, arrow rain and lightning storm heroes of the shipped rows
// cast their abilities on that line, so that falling strikes and area effects show. With
// --living-shot, the shipped cannoneers load soldiers of the melee line into their large stones
// and throw them onto that line, where they join the fight.
//
//   battle-preview [--headless] [--statuses | --abilities | --living-shot] [--out FILE.png] [--at SECONDS]

#include <SDL.h>

#include <any>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "src/core/GameFolders.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/store/Prefs.h"
#include "src/abilities/PassiveAbilitySystem.h"
#include "src/abilities/passive/TimeBasedPassiveAbilities.h"
#include "src/battle/BattleScene.h"
#include "src/battle/EnemyArmy.h"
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
#include "src/battle/BattleTemplates.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitInitData.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/battle/effects/VFXSystem.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/Main.h"
#include "src/core/RoutineRunner.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/collections/EnemyProjectileCollection.h"
#include "src/data/collections/UnitCollection.h"
#include "src/data/collections/VFXSystemSettings.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/stats/UnitStatsState.h"

namespace {

using namespace Code::Data::GameplayData;
using Code::Gameplay::Units::UnitController;

// The shipped unit rows; no sound.
class PreviewServices : public Code::Systems::IBattleServices {
public:
    PreviewServices() {
        for (const UnitData& row : UnitCollection::Load().unitSourceData) units[row.id] = std::make_shared<UnitInstance>(row);
        for (const auto& pair : EnemyProjectileCollection::Load().enemyProjectiles)
            projectiles.emplace(pair.projectileType, pair.Projectile);
    }
    const UnitTable& Units() const override { return units; }
    std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const override {
        auto it = units.find(id);
        return it == units.end() ? nullptr : it->second;
    }
    ProjectileTable GetProjectileDictionary() const override { return projectiles; }
    std::shared_ptr<StageInstance> CurrentStage() const override { return nullptr; }
    float BaseCritDamage() const override { return 1.5f; }
    void PlaySound(SoundClipType) override {}

    UnitTable units;
    ProjectileTable projectiles;
};

// The entry component without the managers and without the main page, whose screen needs them.
class PreviewMain : public Code::Core::Main {
protected:
    void CreateManagers() override {}
    void InitManagers() override {}
    void EnterFirstPage() override {}
};

// Gives every spawned unit its numbers, as the stats system will.
class StatsGiver : public Code::Core::IBaseEventReceiver {
public:
    void OnEvent(Code::Core::IEvent& event) override {
        auto* spawned = event.As<Code::Events::OnUnitSpawned>();
        if (!spawned || !spawned->unit || !spawned->unitData) return;
        spawned->unit->SetStatsState(std::make_shared<UnitStatsState>(
            *spawned->unitData, spawned->unit, std::span<const std::shared_ptr<UnitInstance>>(), 1.f, 1.f,
            UnitStatsSources{}));
    }
};

// A battle system that does nothing: the preview shows spawning, units, bars, numbers and
// effects, and leaves targeting, states and the wave flow out.
template <class Base, class Record = void>
class Quiet;

template <class Base>
class Quiet<Base, void> : public Base {
public:
    void Init(std::any) override {}
    void OnUpdate() override {}
    void OnDestroy() override {}
    void SubscribeEvents() override {}
    void UnsubscribeEvents() override {}
};

template <class Base, class Record>
class Quiet : public Quiet<Base, void> {
public:
    using Quiet<Base, void>::Init;
    void Init(Record) override {}
};

class QuietInventory : public Quiet<Code::Systems::IInventorySystem, Code::Systems::InventorySystemData> {
public:
    void ExecuteCards() override {}
    std::shared_ptr<UnitInstance> GetCurrentlyEquippedMeleeUnit() const override { return melee; }
    // The unit of the melee card the preview pretends is equipped, or none.
    inline static std::shared_ptr<UnitInstance> melee;
};

class QuietArmy : public Code::Gameplay::EnemyArmy {
public:
    void SubscribeEvents() override {}
    void UnsubscribeEvents() override {}
};

Code::Systems::BattleSystemFactory PreviewSystems() {
    using namespace Code::Systems;
    BattleSystemFactory f = BattleSystemFactory::Default();
    f.UnitStateSystem = [] { return std::make_unique<Quiet<UnitStateSystem, UnitStateInitData>>(); };
    f.EnemySystem = [] { return std::make_unique<Quiet<EnemySystem, std::shared_ptr<StageInstance>>>(); };
    f.CollisionSystem = [] { return std::make_unique<Quiet<CollisionSystem>>(); };
    f.StatusSystem = [] { return std::make_unique<Quiet<StatusSystem>>(); };
    f.ProjectileSystem = [] { return std::make_unique<Quiet<ProjectileSystem>>(); };
    f.CombatSystem = [] { return std::make_unique<Quiet<CombatSystem, CombatSystemInitData>>(); };
    f.StatsSystem = [] { return std::make_unique<Quiet<IStatsSystem, StatsSystemData>>(); };
    f.PassiveAbilitySystem = [] { return std::make_unique<Quiet<IPassiveAbilitySystem>>(); };
    f.InventorySystem = [] { return std::make_unique<QuietInventory>(); };
    f.SceneTransitionSystem = [] {
        return std::make_unique<Quiet<SceneTransitionSystem, SceneTransitionInitializationData>>();
    };
    return f;
}

// The preview's systems with the real hit rules, collisions, projectiles and statuses: units
// stand where they are placed and the preview makes them strike.
Code::Systems::BattleSystemFactory StatusSystems() {
    using namespace Code::Systems;
    BattleSystemFactory f = PreviewSystems();
    f.CollisionSystem = [] { return std::make_unique<CollisionSystem>(); };
    f.StatusSystem = [] { return std::make_unique<StatusSystem>(); };
    f.ProjectileSystem = [] { return std::make_unique<ProjectileSystem>(); };
    f.CombatSystem = [] { return std::make_unique<CombatSystem>(); };
    return f;
}

// The first row of each kind of the given team, up to count.
std::vector<int32_t> Pick(const PreviewServices& services, UnitTeam team, size_t count) {
    std::vector<int32_t> ids;
    std::vector<UnitType> seen;
    for (const auto& [id, row] : services.units) {
        if (row->team != team || row->tier != 1 || std::find(seen.begin(), seen.end(), row->type) != seen.end()) continue;
        seen.push_back(row->type);
        ids.push_back(id);
        if (ids.size() == count) break;
    }
    return ids;
}

// Every ally strikes the enemy across from it every 40 frames (staggered): throwers launch
// their row's projectile at it, as a ranged attack does; the others hit it where it stands.
void Strike(Code::Core::EventBus& bus, const std::vector<engine::Ref<UnitController>>& units, int frame) {
    std::vector<UnitController*> allies, enemies;
    for (const auto& ref : units)
        if (UnitController* unit = ref.Get(); unit && unit->IsAlive()) (unit->IsEnemy() ? enemies : allies).push_back(unit);
    for (size_t i = 0; i < allies.size() && i < enemies.size(); ++i) {
        if ((frame + static_cast<int>(i) * 9) % 40 != 0) continue;
        UnitController* ally = allies[i];
        UnitController* enemy = enemies[i];
        const auto& stats = ally->statsState;
        Code::Events::DamageableRef target(enemy->GetUnitRef());
        if (ally->UnitData->projectile == UnitProjectileType::None) {
            bus.Raise(Code::Events::OnUnitHit(ally->GetUnitRef(), target, stats->Attack(), 0.f, 1.f, false, false, 0,
                                              ally->GetTransform().GetPosition().XY()));
            continue;
        }
        auto shot = std::make_shared<Code::Gameplay::Units::UnitProjectileData>();
        shot->damage = stats->Attack();
        shot->areaOfEffect = stats->AreaOfEffect();
        bus.Raise(Code::Events::OnSpawnProjectile(ally->UnitData->projectile, target, ally->GetUnitRef(),
                                                  ally->GetTransform().GetPosition() + engine::Vector3(0.4f, 0.3f, 0.f),
                                                  enemy->GetTransform().GetPosition(), shot));
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    bool statuses = false;
    bool abilities = false;
    bool livingShot = false;
    std::filesystem::path out = "battle-preview.png";
    double at = 1.5;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") headless = true;
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--at" && i + 1 < argc) at = std::atof(argv[++i]);
        else if (a == "--statuses") statuses = true;
        else if (a == "--abilities") statuses = abilities = true;
        else if (a == "--living-shot") statuses = abilities = livingShot = true;
        else {
            std::fprintf(stderr,
                         "usage: battle-preview [--headless] [--statuses | --abilities | --living-shot] [--out FILE.png] "
                         "[--at SECONDS]\n");
            return 2;
        }
    }
    try {
        const std::filesystem::path store = std::filesystem::temp_directory_path() / "battle-preview-store";
        engine::Prefs::SetCurrent(engine::Prefs::Open(store));
        engine::Random::InitState(11);
        const auto assets = Code::Core::GameFolders::FindAssets();
        if (!assets) throw std::runtime_error("the game's data was not found next to the program");
        engine::DataAssets::SetRoot(*assets);
        if (!headless && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
        engine::Engine eng(headless ? engine::EngineMode::Headless : engine::EngineMode::Windowed);
        engine::Graphics::Get().Open(engine::RendererOptions{.headless = headless});
        engine::HookToken pump;
        if (!headless) pump = eng.AddHook(engine::EnginePhase::BeginFrame, [] { SDL_PumpEvents(); });

        auto services = std::make_shared<PreviewServices>();
        const VFXSystemSettings vfx = VFXSystemSettings::Load();
        Code::Systems::BattleTemplates::RegisterPlaceholders(*services, &vfx);

        // The main screen's scene, empty here: the preview builds its own objects once it loaded.
        engine::Scenes::Register("Gameplay", [](engine::Scene) {});
        engine::SceneObject* mainObject = engine::CreateObject("Main");
        auto* runner = mainObject->AddComponent<Code::Core::RoutineRunner>();
        auto* main = mainObject->AddComponent<PreviewMain>();
        main->RoutineRunner = engine::Ref<Code::Core::RoutineRunner>(runner);
        auto* host = Code::Systems::BattleScene::Build(services);
        host->factory = statuses ? StatusSystems() : PreviewSystems();
        if (abilities) Code::Systems::PassiveAbilitySystem::Install(host->factory);
        host->enemyArmy = engine::Ref<Code::Gameplay::EnemyArmy>(
            engine::CreateObject("QuietArmy", &host->GetTransform())->AddComponent<QuietArmy>());
        main->MainGameplaySystem = engine::Ref<Code::Systems::MainGameplaySystem>(host);
        for (int i = 0; i < 6; ++i) eng.RunFrame();

        engine::SceneObject* cameraObject = engine::CreateObject("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainTag);
        cameraObject->GetTransform().SetPosition({0.f, 1.f, -10.f});
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 8.f;

        StatsGiver stats;
        Code::Core::EventBus& bus = *main->EventBus;
        bus.Register<Code::Events::OnUnitSpawned>(&stats, 0);
        bus.Raise(Code::Events::OnGameplayStarted(static_cast<Code::Events::GameStateType>(10)));

        std::vector<int32_t> allies = Pick(*services, UnitTeam::Ally, 4);
        std::vector<int32_t> enemies = Pick(*services, UnitTeam::Enemy, 4);
        // The stunner, the freezer and the burner of the shipped rows, against stone brutes.
        constexpr int32_t kCatapult = 6401, kIceMage = 3204, kFlameLancer = 3404, kStoneBrute = 11001;
        // The soldier thrower and the soldier it throws.
        constexpr int32_t kCannoneer = 2301, kFootman = 101;
        // The meteor, star fall, arrow rain and lightning storm heroes.
        constexpr int32_t kInfernal = 6801, kArcane = 7001, kHunter = 6101, kZeus = 7101;
        if (statuses) {
            allies = livingShot  ? std::vector<int32_t>{kCannoneer, kCannoneer}
                     : abilities ? std::vector<int32_t>{kInfernal, kArcane, kHunter, kZeus}
                                 : std::vector<int32_t>{kCatapult, kIceMage, kFlameLancer, kIceMage};
            if (livingShot) QuietInventory::melee = services->GetUnitData(kFootman);
            enemies = {kStoneBrute, kStoneBrute, kStoneBrute, kStoneBrute};
        }
        for (size_t i = 0; i < allies.size(); ++i)
            bus.Raise(Code::Events::OnSpawnNewUnit(allies[i], {}, engine::Vector2((statuses && allies[i] == kFlameLancer ? 1.8f : -3.f) + 0.6f * (i % 2), 3.f - 2.f * i)));
        for (size_t i = 0; i < enemies.size(); ++i) {
            auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
            init->data = services->GetUnitData(enemies[i]);
            init->isEnemy = true;
            init->isSummon = true;
            init->healthModifier = statuses ? 40.f : 1.f;
            init->position = {3.f - 0.6f * (i % 2), 3.f - 2.f * i, 3.f - 2.f * i};
            bus.Raise(Code::Events::OnEnemyCreate(enemies[i], init));
        }
        std::vector<engine::Ref<UnitController>> units = host->SpawnSystem->unitsInTheScene;
        for (auto& unit : units) unit->DirectUnit(!unit->IsEnemy());
        // A preview shows every status at once: each strike lands the status its kind carries.
        if (statuses)
            for (auto& unit : units)
                if (!unit->IsEnemy())
                    for (SkillStat chance : {SkillStat::StunChance, SkillStat::FreezeChance, SkillStat::BurnChance})
                        unit->statsState->characterStats[chance] = 1.f;

        // The heroes cast at once, a little apart, and only their abilities strike.
        if (abilities) {
            auto& passive = static_cast<Code::Systems::PassiveAbilitySystem&>(*host->PassiveAbilitySystem);
            float delay = 0.f;
            for (auto& unit : units) {
                const auto* entry = unit->IsEnemy() ? nullptr : passive.AbilitiesOf(*unit);
                if (!entry) continue;
                for (const auto& ability : entry->abilities)
                    if (auto* timed = dynamic_cast<Code::Gameplay::Units::PassiveAbilities::TimeBasedPassiveAbilities*>(ability.get()))
                        timed->cooldownTimer = delay;
                delay += 0.15f;
            }
        }
        // Blows land every few frames; some are critical, some heal.
        bool asked = false;
        for (int frame = 0; frame < 600; ++frame) {
            if (statuses) {
                if (!abilities) Strike(bus, units, frame);
            } else if (frame % 7 == 0 && !units.empty()) {
                UnitController* unit = units[engine::Random::Range(0, static_cast<int>(units.size()))].Get();
                if (unit && unit->IsAlive()) {
                    if (frame % 5 == 0) {
                        unit->statsState->HealAbsolute(15);
                    } else {
                        const float damage = unit->statsState->MaxHealth() * engine::Random::Range(0.05f, 0.2f);
                        unit->TakeDamage(damage, frame % 3 == 0, false, {}, StatusType::None);
                    }
                }
            }
            if (!asked && engine::FrameTime::SinceStart() >= at) {
                engine::Graphics::Get().RequestScreenshot(out);
                asked = true;
            }
            // A window runs on the real clock: about sixty frames a second.
            if (!headless) SDL_Delay(16);
            eng.RunFrame();
            if (asked && engine::Graphics::Get().GetScreenshotState() != engine::Graphics::ScreenshotState::Pending) break;
        }
        if (engine::Graphics::Get().GetScreenshotState() != engine::Graphics::ScreenshotState::Written) {
            engine::Log::Error("No screenshot: {}", engine::Graphics::Get().ScreenshotError());
            return 1;
        }
        engine::Log::Info("Screenshot written to {}", out.string());
        bus.Raise(Code::Events::OnGameplayFinished());
        eng.RunFrame();
    } catch (const std::exception& e) {
        engine::Log::Error("battle-preview: {}", e.what());
        return 1;
    }
    if (!headless) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    return 0;
}
