// One headless battle frame (every battle system, the physics step, tweens and animation) with
// 50, 200 and 1000 units a side locked in a fight that nobody wins. Each count is reported
// against the 50-a-side frame of the same run ("ratio_to_50"), with the simulated seconds run
// per wall second, the heap allocations per frame 20 s into the fight and the peak resident
// memory so far. The plain fights at 50 and 200 a side run once more after they have settled
// (BM_BattleFrameSettled), where a frame allocates nothing. The same fights run again with two thirds of the units under
// statuses (a ticking poison on all of them, a freeze holding half of them, each with its effect
// following the unit), and again with a timed ability on every unit (archers are marksmen,
// footmen summoners that may summon nobody), each reported against the plain fight of the same
// size ("ratio_to_plain"): statuses ticking and held with no tick due; abilities with cooldowns
// too long to run out (they only tick and publish) and with 4-second cooldowns (the marksmen
// mark and shoot, the summoners run and reset).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <iterator>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "src/abilities/InventorySystem.h"
#include "src/abilities/PassiveAbilitySystem.h"
#include "src/abilities/StatsSystem.h"
#include "src/battle/BattleScene.h"
#include "src/battle/BattleTemplates.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/IBattleServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/systems/CombatSystem.h"
#include "src/battle/systems/StatusSystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/IBattleHost.h"
#include "src/core/Main.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/collections/VFXSystemSettings.h"
#include "src/data/enums/CooldownType.h"
#include "src/data/enums/PassiveAbility.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitProjectileType.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/RewardPack.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/data/instances/WaveInstance.h"
#include "src/data/stats/UnitStatsState.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TestEnvironment.h"

#include "bench/AllocationCounter.h"

using bench_support::AllocationCount;

namespace {

using namespace Code::Data::GameplayData;

constexpr int32_t kMelee = 10;
constexpr int32_t kArcher = 100;
constexpr int32_t kEnemyMelee = 1000;
constexpr int32_t kEnemyArcher = 1300;

class Services : public Code::Systems::IBattleServices {
public:
    UnitTable units;
    ProjectileTable projectiles;
    const UnitTable& Units() const override { return units; }
    std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const override {
        auto it = units.find(id);
        return it == units.end() ? nullptr : it->second;
    }
    ProjectileTable GetProjectileDictionary() const override { return projectiles; }
    std::shared_ptr<StageInstance> CurrentStage() const override { return nullptr; }
    float BaseCritDamage() const override { return 1.5f; }
    float TickRate() const override { return tickRate; }
    void PlaySound(SoundClipType) override {}
    float tickRate = kDefaultTickRate;
};

class Flow : public Code::Systems::IBattleFlowServices {
public:
    Flow() {
        // The wave's enemies at their rows' full numbers (a modifier of 0 would field them dead).
        stage->damageModifier = stage->healthModifier = 1.f;
        wave->damageModifier = wave->healthModifier = 1.f;
    }
    std::shared_ptr<StageInstance> stage = std::make_shared<StageInstance>();
    std::shared_ptr<WaveInstance> wave = std::make_shared<WaveInstance>();
    std::shared_ptr<StageInstance> CurrentStage() const override { return stage; }
    std::shared_ptr<WaveInstance> CurrentWave() const override { return wave; }
    int32_t GetStageTrails(const StageInstance*) const override { return 1; }
    std::shared_ptr<RewardPack> GetRewardByID(int32_t, float) override { return nullptr; }
    int32_t BaseUnitSpeed() const override { return 1; }
    int32_t BattleTransitionDuration() const override { return 2; }
    void HandleGameAction(Code::Systems::BattleAction, std::any) override {}
    void SetBattleText(std::optional<std::string>) override {}
};

// Gives every spawned unit its numbers, as the stats system does.
class StatsAttacher : public Code::Core::IBaseEventReceiver {
public:
    void OnEvent(Code::Core::IEvent& event) override {
        auto* spawned = event.As<Code::Events::OnUnitSpawned>();
        if (!spawned || !spawned->unit.Get() || !spawned->unitData) return;
        spawned->unit->SetStatsState(std::make_shared<UnitStatsState>(
            *spawned->unitData, spawned->unit, std::span<const std::shared_ptr<UnitInstance>>(), 1.f, 1.f,
            UnitStatsSources{}));
    }
};

std::shared_ptr<UnitInstance> Row(int32_t id, UnitType type, UnitCategory category, float range,
                                  UnitProjectileType projectile) {
    auto row = std::make_shared<UnitInstance>();
    row->id = id;
    row->tier = 1;
    row->type = type;
    row->category = category;
    // Nobody dies: the frame measured is the steady fight.
    row->health = 1e9f;
    row->damage = 1.f;
    row->attackSpeed = 1.f;
    row->moveSpeed = 2.f;
    row->range = range;
    row->projectile = projectile;
    row->visual = "Unit_Swordsman";
    row->unitControllerTemplate = "Prefabs/Units/Bench" + std::to_string(id);
    return row;
}

// Gives a row a timed ability.
void GiveAbility(UnitInstance& row, PassiveAbility ability, int32_t cooldownMs, float value, float context = 0.f) {
    row.ability = ability;
    row.cooldownType = CooldownType::Time;
    row.cooldownValue = cooldownMs;
    row.abilityValue = value;
    row.context = context;
}

// Every timed ability with the values it is cast with in the "every ability" fights.
struct AbilityKind {
    PassiveAbility ability;
    float value;
    float context;
    bool melee;
};
constexpr AbilityKind kEveryAbility[] = {
    {PassiveAbility::Spawn, 0.f, 0.f, true},          {PassiveAbility::Headshot, 2.f, 0.f, false},
    {PassiveAbility::SwordSpin, 1.f, 1.2f, true},     {PassiveAbility::LivingShot, 1.f, 0.f, false},
    {PassiveAbility::ArrowShower, 1.f, 3.f, false},   {PassiveAbility::HealSelf, 0.1f, 0.f, true},
    {PassiveAbility::GlobalBuff, 0.1f, 4.f, true},    {PassiveAbility::Hurricane, 1.f, 0.f, true},
    {PassiveAbility::Meteor, 1.f, 2.f, false},        {PassiveAbility::PoisonWave, 2.f, 1.f, false},
    {PassiveAbility::Starfall, 1.f, 2.f, false},      {PassiveAbility::LightningStorm, 1.f, 3.f, false},
    {PassiveAbility::Shockwave, 1.f, 0.f, false},     {PassiveAbility::IceAge, 1.f, 0.f, false},
    {PassiveAbility::Pindown, 1.f, 1.f, false},       {PassiveAbility::BarrelBomb, 1.f, 0.f, true},
    {PassiveAbility::Revive, 1.f, 0.5f, false},
};
constexpr int32_t kKindCount = static_cast<int32_t>(std::size(kEveryAbility));
constexpr int32_t kAllyKinds = 5000;
constexpr int32_t kEnemyKinds = 6000;

// One battle with `perSide` units a side, fought until everyone has reached its opponent; with
// abilities when abilityCooldownMs is above 0.
class BattleWorld {
public:
    // What runs besides the plain fight: statuses (with their tick length; a very long one holds
    // them without a tick) or timed abilities (when abilityCooldownMs is above 0).
    struct Options {
        bool withStatuses = false;
        float tickRate = Code::Systems::IBattleServices::kDefaultTickRate;
        int32_t abilityCooldownMs = 0;
        // Every timed ability, one kind per unit in turn, instead of marksmen and summoners.
        bool everyAbility = false;
    };
    BattleWorld(int perSide, Options options) {
        const bool withStatuses = options.withStatuses;
        const float tickRate = options.tickRate;
        const int32_t abilityCooldownMs = options.abilityCooldownMs;
        services_ = std::make_shared<Services>();
        services_->tickRate = tickRate;
        services_->units[kMelee] = Row(kMelee, UnitType::Footman, UnitCategory::Melee, 1.5f, UnitProjectileType::None);
        services_->units[kArcher] = Row(kArcher, UnitType::Archer, UnitCategory::Ranged, 9.f, UnitProjectileType::Arrow);
        services_->units[kEnemyMelee] =
            Row(kEnemyMelee, UnitType::EnemyMelee, UnitCategory::Melee, 1.5f, UnitProjectileType::None);
        services_->units[kEnemyArcher] =
            Row(kEnemyArcher, UnitType::EnemyRanged, UnitCategory::Ranged, 9.f, UnitProjectileType::Arrow);
        services_->projectiles[UnitProjectileType::Arrow] = "Prefabs/Projectiles/BenchArrow";
        const bool abilities = abilityCooldownMs > 0;
        const bool everyAbility = abilities && options.everyAbility;
        if (everyAbility) {
            for (int32_t k = 0; k < kKindCount; ++k) {
                const AbilityKind& kind = kEveryAbility[k];
                for (bool enemy : {false, true}) {
                    const int32_t id = (enemy ? kEnemyKinds : kAllyKinds) + k;
                    const UnitType type = enemy ? (kind.melee ? UnitType::EnemyMelee : UnitType::EnemyRanged)
                                                : (kind.melee ? UnitType::Footman : UnitType::Archer);
                    auto row = Row(id, type, kind.melee ? UnitCategory::Melee : UnitCategory::Ranged,
                                   kind.melee ? 1.5f : 9.f, kind.melee ? UnitProjectileType::None : UnitProjectileType::Arrow);
                    if (enemy) row->team = UnitTeam::Enemy;
                    GiveAbility(*row, kind.ability, abilityCooldownMs, kind.value, kind.context);
                    services_->units[id] = row;
                }
            }
        } else if (abilities) {
            // Marksmen mark two; summoners have a limit of 0, so their runs summon nobody.
            for (int32_t melee : {kMelee, kEnemyMelee})
                GiveAbility(*services_->units[melee], PassiveAbility::Spawn, abilityCooldownMs, 0.f);
            for (int32_t archer : {kArcher, kEnemyArcher})
                GiveAbility(*services_->units[archer], PassiveAbility::Headshot, abilityCooldownMs, 2.f);
        }
        auto settings = VFXSystemSettings::Load();
        Code::Systems::BattleTemplates::RegisterPlaceholders(*services_, &settings);

        host_ = Code::Systems::BattleScene::Build(services_);
        // The real stats and inventory always; the abilities only where the run asks for them.
        Code::Systems::StatsSystem::Install(host_->factory);
        if (abilities) Code::Systems::PassiveAbilitySystem::Install(host_->factory);
        Code::Systems::InventorySystem::Install(host_->factory);
        game_.SetBattleHost(host_);
        game_.Frames(1);
        Code::Core::EventBus& bus = game_.Bus();
        bus.Register<Code::Events::OnUnitSpawned>(&stats_, 0);
        game_.StartBattle();
        auto allyRow = [&](int i) {
            if (everyAbility) return kAllyKinds + i % kKindCount;
            return i % 4 == 0 ? kArcher : kMelee;
        };
        for (int i = 0; i < perSide; ++i) {
            const int32_t id = allyRow(i);
            const float y = static_cast<float>(i % 19) - 6.f;
            bus.Raise(Code::Events::OnSpawnNewUnit(id, {}, engine::Vector2(-4.f - static_cast<float>(i / 19), y)));
        }
        for (int i = 0; i < perSide; ++i)
            flow_->wave->shuffledEnemyList.push_back(everyAbility ? kEnemyKinds + i % kKindCount
                                                                  : (i % 4 == 0 ? kEnemyArcher : kEnemyMelee));
        bus.Raise(Code::Events::OnWaveStarted(flow_->stage, flow_->wave));
        bus.Raise(Code::Events::OnAllyUnitsReachedFormation(true));
        // Walk into the fight and let the pools and tables reach their working size.
        game_.Frames(60 * 20);
        if (withStatuses) PutUnderStatuses(bus);
    }
    // Two thirds of each side poisoned for good (a tick every half second), half of those
    // frozen for good; then a few seconds for the effects and tables to settle.
    void PutUnderStatuses(Code::Core::EventBus& bus) {
        auto* combat = host_->CombatSystem;
        for (Code::Events::DamageableList* side : {&combat->GetAllyUnits(), &combat->GetEnemyUnits()}) {
            const Code::Events::DamageableList units = *side;
            for (size_t i = 0; i < units.size(); ++i) {
                if (i % 3 == 0) continue;
                Code::Gameplay::Units::IDamageable* unit = units[i].Get();
                if (!unit || !unit->Unit()) continue;
                auto stats = unit->Unit()->statsState;
                bus.Raise(Code::Events::OnPoisonEnemies(
                    std::make_shared<const Code::Events::DamageableList>(Code::Events::DamageableList{units[i]}), stats,
                    1e6f, 0.01f));
                if (i % 3 == 1) bus.Raise(Code::Events::OnFreezeEnemy(units[i], stats, 1 << 30));
                ++statused_;
            }
        }
        game_.Frames(60 * 3);
    }
    // Fights on until a whole window of frames passes without a heap allocation, for at most
    // maxFrames; the frames fought before the quiet window began, or nothing when none came. A
    // fight thickens for a minute or two after it meets (more units reach an opponent, more pairs
    // touch, more numbers are up at once), and each new peak still grows a pool or a table once.
    std::optional<int> Settle(int window, int maxFrames) {
        int fought = 0;
        int quiet = 0;
        std::size_t before = AllocationCount();
        while (fought < maxFrames && quiet < window) {
            Frame();
            ++fought;
            const std::size_t now = AllocationCount();
            quiet = now == before ? quiet + 1 : 0;
            before = now;
        }
        if (quiet < window) return std::nullopt;
        return fought - window;
    }
    size_t Statused() const { return statused_; }
    size_t Statuses() const { return host_->StatusSystem ? host_->StatusSystem->statusList.size() : 0; }
    ~BattleWorld() { game_.FinishBattle(); }
    void Frame() { game_.Engine().RunFrame(); }

private:
    // The log is not kept: the measured frames would pay for it.
    testsupport::TestEnvironment env_{{.label = "battle_bench", .seed = 11, .storeFolder = "prefs", .captureLog = false}};
    std::shared_ptr<Flow> flow_ = std::make_shared<Flow>();
    std::shared_ptr<Services> services_;
    StatsAttacher stats_;
    // Made after the parts above and ended before them: the battle holds on to them.
    testsupport::HeadlessGame game_{{.cameraSize = 50.f, .flow = flow_}};
    Code::Systems::MainGameplaySystem* host_ = nullptr;
    size_t statused_ = 0;
};

std::map<int, double> g_secondsPerFrame;

// Runs the measured frames of one world and fills the counters shared by both fights.
double MeasureFrames(benchmark::State& state, BattleWorld& world) {
    std::size_t frames = 0;
    double wall = 0.0;
    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.Frame();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    // Read before the counters are filled in: their entries are allocations of their own.
    const std::size_t allocations = AllocationCount() - allocationsBefore;
    const double perFrame = frames ? wall / static_cast<double>(frames) : 0.0;
    state.counters["ms_per_frame"] = perFrame * 1e3;
    state.counters["sim_s_per_wall_s"] = perFrame > 0.0 ? (1.0 / 60.0) / perFrame : 0.0;
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return perFrame;
}

void BM_BattleFrame(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    BattleWorld world(perSide, {});
    const double perFrame = MeasureFrames(state, world);
    g_secondsPerFrame[perSide] = perFrame;
    const double base = g_secondsPerFrame.contains(50) ? g_secondsPerFrame[50] : perFrame;
    state.counters["ratio_to_50"] = base > 0.0 ? perFrame / base : 0.0;
}

// The plain fight once it has settled: fought on past its first 20 s until ten seconds in a row
// allocate nothing (for at most five minutes more), then measured. "settled_after_s" is the
// fight's age when the quiet ten seconds began (0 when they never came); the allocations of the
// frames measured after them are the steady state's.
void BM_BattleFrameSettled(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    BattleWorld world(perSide, {});
    const std::optional<int> fought = world.Settle(60 * 10, 60 * 300);
    MeasureFrames(state, world);
    state.counters["settled_after_s"] = fought ? static_cast<double>(60 * 20 + *fought) / 60.0 : 0.0;
}

// Reports a fight against the plain fight of the same size.
void AgainstPlain(benchmark::State& state, int perSide, double perFrame) {
    const double plain = g_secondsPerFrame.contains(perSide) ? g_secondsPerFrame[perSide] : 0.0;
    state.counters["ratio_to_plain"] = plain > 0.0 ? perFrame / plain : 0.0;
}

void StatusFight(benchmark::State& state, float tickRate) {
    const int perSide = static_cast<int>(state.range(0));
    BattleWorld world(perSide, {.withStatuses = true, .tickRate = tickRate});
    AgainstPlain(state, perSide, MeasureFrames(state, world));
    state.counters["units_under_status"] = static_cast<double>(world.Statused());
    state.counters["statuses"] = static_cast<double>(world.Statuses());
}

// Statuses that tick: a poison tick every half second on each poisoned unit.
void BM_BattleFrameWithStatuses(benchmark::State& state) {
    StatusFight(state, Code::Systems::IBattleServices::kDefaultTickRate);
}

// The same statuses held without a tick (their timers, effects and the status walk alone).
void BM_BattleFrameWithHeldStatuses(benchmark::State& state) { StatusFight(state, 1e6f); }

// Arguments: units a side, ability cooldown in milliseconds.
void BM_BattleFrameWithAbilities(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    BattleWorld world(perSide, {.abilityCooldownMs = static_cast<int32_t>(state.range(1))});
    AgainstPlain(state, perSide, MeasureFrames(state, world));
}

}  // namespace

BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
// One fight a row (a fixed count of frames after the settling). The fight at 1000 a side is left
// out: it still thickens five minutes in, its frame six times dearer than at 20 s.
BENCHMARK(BM_BattleFrameSettled)->Arg(50)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameWithStatuses)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameWithHeldStatuses)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameWithAbilities)
    ->Args({50, 1000000})
    ->Args({200, 1000000})
    ->Args({1000, 1000000})
    ->Args({50, 4000})
    ->Args({200, 4000})
    ->Args({1000, 4000})
    ->Unit(benchmark::kMillisecond);
// Every timed ability in play, one kind per unit in turn on both sides. Arguments: units a side,
// ability cooldown in milliseconds (a cooldown too long to run out leaves the abilities ticking
// after their first casts; 4 seconds keeps them casting).
void BM_BattleFrameWithEveryAbility(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    BattleWorld world(perSide, {.abilityCooldownMs = static_cast<int32_t>(state.range(1)), .everyAbility = true});
    AgainstPlain(state, perSide, MeasureFrames(state, world));
}

// At 1000 a side some sixty arrow rains a side strike every opponent ahead of them each tick:
// the effect and number pools hold at most their limits out, recycling the oldest, so the
// flood runs in bounded memory (peak_rss_mb).
BENCHMARK(BM_BattleFrameWithEveryAbility)
    ->Args({50, 1000000})
    ->Args({200, 1000000})
    ->Args({1000, 1000000})
    ->Args({50, 4000})
    ->Args({200, 4000})
    ->Args({1000, 4000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
