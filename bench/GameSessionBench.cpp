// The whole game headless on the shipped data.
//
// StartToFirstBattleFrame: from an empty engine to the first frame in which the battle runs,
// the data check of the host included, against the baseline of an engine that starts and runs
// one frame of an empty scene.
//
// SessionMemory: a session on the virtual clock (the opening tutorial played, then the battle
// left to itself), with the resident set sampled every simulated minute. It runs only when asked
// for with --session_minutes=N (e.g. 30): an N-minute session and, as its baseline in the same
// run, a one-minute session. A session takes seconds of real time, so the short smoke run
// leaves it out. Counters: the resident set after
// start-up, its highest sample, its last sample, and the growth per minute over the second half
// of the session (0 for a flat session), all in MB; the process's high-water mark as well.
//
// MainRoad: with --main_road_minutes=N (e.g. 10), N simulated minutes of the main road headless
// from a store past the opening tutorial, once drawing only the frames asked for (as a headless
// run does) and once drawing every frame; each against the N minutes it simulates
// ("x_real_time" is simulated time over wall time).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "engine/store/Prefs.h"
#include "src/app/GameSetup.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/core/Main.h"
#include "src/screens/BaseGameState.h"
#include "src/widgets/GameAction.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowAction.h"
#include "src/screens/WindowStateManager.h"
#include "src/data/validation/GameDataValidator.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;
int g_sessionMinutes = 0;
int g_mainRoadMinutes = 0;

double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HighWaterMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A fresh store in a temporary folder for one run, closed and removed afterwards.
class FreshStore {
public:
    FreshStore() { engine::Prefs::SetCurrent(engine::Prefs::Open(folder_.path())); }
    ~FreshStore() { engine::Prefs::SetCurrent(nullptr); }

private:
    testsupport::TempFolder folder_{"bench"};
};

bool BattleRunning() {
    auto* host = Code::Systems::MainGameplaySystem::Instance.Get();
    return host && host->IsBattleRunning();
}

bool MainPageEntered() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    if (!main || !main->IsInitialised() || !main->GameStateManager) return false;
    auto* page = main->GameStateManager->CurrentState;
    return page && page->IsEntered();
}

// The host's start: the data check, the engine with its off-screen surface, the game's scenes
// and templates, the first scene.
std::unique_ptr<engine::Engine> StartGame() {
    if (!Code::Tools::ValidateGameData(engine::DataAssets::Root()).empty()) std::abort();
    auto engine = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
    engine::Graphics::Get().Open(engine::RendererOptions{.headless = true});
    Code::App::GameSetup::RegisterTemplates();
    Code::App::GameSetup::RegisterScenes();
    engine::Scenes::Load(Code::App::GameSetup::FirstScene());
    return engine;
}

void EndGame(std::unique_ptr<engine::Engine>& engine) {
    engine->NotifyQuit();
    engine.reset();
    Code::Systems::BattleFlow::SetServices(nullptr);
}

void Setup() {
    engine::Log::SetEchoToStderr(false);
    engine::DataAssets::SetRoot(SOULMARCH_ASSETS_DIR);
    engine::App::SetVersion("bench");
}

void BM_EmptyEngineFirstFrame(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        auto engine = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        engine::Graphics::Get().Open(engine::RendererOptions{.headless = true});
        engine::Scenes::Register("Empty", [](engine::Scene) { engine::CreateObject("Nothing"); });
        engine::Scenes::Load("Empty");
        engine->RunFrame();
        engine->RunFrame();
        engine.reset();
    }
}
BENCHMARK(BM_EmptyEngineFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StartToFirstBattleFrame(benchmark::State& state) {
    Setup();
    int frames = 0;
    for (auto _ : state) {
        FreshStore store;
        auto engine = StartGame();
        frames = 0;
        // The frame that first walks a running battle.
        while (!BattleRunning() && frames < 600) {
            engine->RunFrame();
            ++frames;
        }
        engine->RunFrame();
        ++frames;
        state.PauseTiming();
        if (!BattleRunning()) state.SkipWithError("the battle never started");
        EndGame(engine);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToFirstBattleFrame)->Unit(benchmark::kMillisecond);

// The opening tutorial holds the battle until the first summon is pressed and its card
// equipped; the session plays it as the summon and Equip buttons would.
void PlayOpeningTutorial(engine::Engine& engine) {
    Code::Core::Main& main = *Code::Core::Main::Instance.Get();
    for (int i = 0; i < 120 && engine::FrameTime::TimeScale() != 0.f; ++i) engine.RunFrame();
    main.GameStateManager->HandleGameAction(Code::StateManagement::GameAction::SummoningSequence);
    for (int i = 0; i < 600 && !main.WindowStateManager->CurrentState; ++i) engine.RunFrame();
    for (int i = 0; i < 40; ++i) engine.RunFrame();
    main.WindowStateManager->HandleAction(Code::StateManagement::WindowAction::Equip);
    if (main.WindowStateManager->CurrentState)
        main.WindowStateManager->HandleAction(Code::StateManagement::WindowAction::Sell);
}

void BM_SessionMemory(benchmark::State& state) {
    Setup();
    const int minutes = static_cast<int>(state.range(0));
    std::vector<double> samples;
    double afterStart = 0.0;
    for (auto _ : state) {
        FreshStore store;
        engine::Random::InitState(3);
        auto engine = StartGame();
        for (int i = 0; i < 600 && !MainPageEntered(); ++i) engine->RunFrame();
        PlayOpeningTutorial(*engine);
        afterStart = ResidentMB();
        samples.clear();
        for (int minute = 0; minute < minutes; ++minute) {
            for (int frame = 0; frame < kFramesPerMinute; ++frame) engine->RunFrame();
            samples.push_back(ResidentMB());
        }
        EndGame(engine);
    }
    const double peak = samples.empty() ? afterStart : *std::max_element(samples.begin(), samples.end());
    const double last = samples.empty() ? afterStart : samples.back();
    double growth = 0.0;
    if (samples.size() >= 4) {
        const size_t half = samples.size() / 2;
        growth = (samples.back() - samples[half]) / static_cast<double>(samples.size() - 1 - half);
    }
    state.counters["rss_after_start_MB"] = afterStart;
    state.counters["rss_peak_MB"] = peak;
    state.counters["rss_last_MB"] = last;
    state.counters["rss_growth_MB_per_min"] = growth;
    state.counters["high_water_MB"] = HighWaterMB();
    if (std::getenv("SOULMARCH_BENCH_SAMPLES")) {
        for (size_t i = 0; i < samples.size(); ++i) std::fprintf(stderr, "minute %zu: %.1f MB\n", i + 1, samples[i]);
    }
}

// Plays the opening tutorial on a fresh store and quits, leaving the store past it.
void PrepareStorePastTutorial() {
    engine::Random::InitState(3);
    auto engine = StartGame();
    for (int i = 0; i < 600 && !MainPageEntered(); ++i) engine->RunFrame();
    PlayOpeningTutorial(*engine);
    for (int i = 0; i < 60; ++i) engine->RunFrame();
    EndGame(engine);
}

void BM_MainRoad(benchmark::State& state) {
    Setup();
    const bool drawEveryFrame = state.range(0) != 0;
    const int64_t frames = static_cast<int64_t>(g_mainRoadMinutes) * kFramesPerMinute;
    double wall = 0.0;
    int64_t drawn = 0;
    int64_t battleFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshStore store;
        PrepareStorePastTutorial();
        engine::Random::InitState(4);
        auto engine = StartGame();
        engine::Graphics::Get().SetDrawEveryFrame(drawEveryFrame);
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        for (int64_t frame = 0; frame < frames; ++frame) {
            engine->RunFrame();
            if (BattleRunning()) ++battleFrames;
        }
        state.PauseTiming();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        drawn = engine::Graphics::Get().FramesDrawn();
        EndGame(engine);
        state.ResumeTiming();
    }
    const double simulated = static_cast<double>(frames) / 60.0 * static_cast<double>(state.iterations());
    state.counters["simulated_s"] = simulated;
    state.counters["wall_s"] = wall;
    state.counters["x_real_time"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["frames_drawn"] = static_cast<double>(drawn);
    // How much of the road was spent fighting (the rest: marching between waves and stages).
    state.counters["battle_s"] = static_cast<double>(battleFrames) / 60.0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--session_minutes=", 18) == 0) g_sessionMinutes = std::atoi(argv[i] + 18);
        else if (std::strncmp(argv[i], "--main_road_minutes=", 20) == 0) g_mainRoadMinutes = std::atoi(argv[i] + 20);
        else args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    // The one-minute session is the baseline of the longer one asked for on the command line.
    if (g_sessionMinutes > 0) {
        auto* session = benchmark::RegisterBenchmark("BM_SessionMemory", BM_SessionMemory);
        session->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
        if (g_sessionMinutes > 1) session->Arg(g_sessionMinutes);
    }
    // Drawing only what is asked for against drawing every frame, in one run.
    if (g_mainRoadMinutes > 0)
        benchmark::RegisterBenchmark("BM_MainRoad", BM_MainRoad)
            ->ArgName("draw_every_frame")
            ->Arg(0)
            ->Arg(1)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
