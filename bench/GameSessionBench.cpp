// The whole game headless on the shipped data.
//
// StartToFirstBattleFrame: from an empty engine to the first frame in which the battle runs,
// the data check of the host included, against the baseline of an engine that starts and runs
// one frame of an empty scene.
//
// SessionMemory: a varied session on the virtual clock (a player past the first chapter going
// round the pages, windows, dungeons and heroes by presses; a frame in fifteen drawn), with the
// resident set sampled every simulated minute.
// It runs only when asked for with --session_minutes=N (e.g. 60): an N-minute session and, as
// its baseline in the same run, a one-minute session. Counters: the resident set after
// start-up, its highest sample, its last sample, and the growth per minute over the second half
// of the session (0 for a flat session), all in MB; how far the last third spreads, in percent;
// the process's high-water mark; the rounds of the route and the presses made. With
// SOULMARCH_BENCH_SAMPLES set the per-minute samples go to stderr, with SOULMARCH_BENCH_CACHES
// the drawing caches' sizes beside them; SOULMARCH_BENCH_DRAW_EVERY=N draws one frame in N.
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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/json/Json.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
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
#include "src/progression/StageManager.h"
#include "src/progression/StageSaveData.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/TutorialSaveState.h"
#include "src/screens/states/DungeonState.h"
#include "src/screens/states/DungeonsSelectionState.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/states/HeroState.h"
#include "src/screens/states/TalentsState.h"
#include "src/screens/views/DungeonController.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/screens/views/DungeonsSelectionController.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/views/HeroController.h"
#include "src/screens/views/InventoryController.h"
#include "src/screens/views/TalentsController.h"
#include "src/screens/windows/AutoSummonWindowState.h"
#include "src/screens/windows/DungeonInfoWindowState.h"
#include "src/screens/windows/HeroInfoWindowState.h"
#include "src/screens/windows/IdleRewardWindowState.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/widgets/TalentTreeNodeItemUI.h"
#include "src/widgets/UnitCardItemUI.h"
#include "src/widgets/WindowActionButton.h"
#include "tests/scenario/PlayerInput.h"
#include "tests/scenario/TabBar.h"
#include "tests/scenario/UnlocksTaken.h"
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

// The records of a player past the first chapter with every unlock announcement taken, so that
// the pages of the tab bar, the dungeons and the heroes are open from the start.
void SeedVariedPlayer(engine::Prefs& store) {
    Code::Managers::StageSaveData stage;
    stage.lastCompletedStageID = 110;
    stage.lastCompletedWaveID = 1105;
    store.SetString(Code::Managers::StageManager::SaveKey, engine::WriteJson(stage));
    Code::Managers::TutorialSaveState tutorial;
    tutorial.isSummonCompleted = tutorial.isEquipCompleted = tutorial.isSellCompleted = true;
    tutorial.isAltarUpgradeCompleted = tutorial.isMeleeBuffSummon = tutorial.isDungeonCompleted = true;
    tutorial.isHeroCompleted = tutorial.isTalentsCompleted = true;
    tutorial.isDungeonHeroCompletedFirstStep = tutorial.isDungeonHeroCompletedSecondStep = true;
    store.SetString(Code::Managers::TutorialManager::SaveKey, engine::WriteJson(tutorial));
    scenario::TakeEveryUnlock(store);
}

// A player who goes round the whole interface by pointer presses and the Escape key: the main
// page's windows (altar, auto-summon, idle reward) opened and closed with X or Escape, a few
// summons answered on the card's window, the dungeon selection page with a dungeon entered,
// fought and left and another's info window looked at, the heroes page with a different hero's
// window each round, the talents page with its nodes pressed, and back to the battle. The
// resident set is sampled every simulated minute, whatever the route is doing then.
class VariedSession {
public:
    using GameStateType = Code::StateManagement::GameStateType;
    using WindowStateType = Code::StateManagement::WindowStateType;

    VariedSession(engine::Engine& engine, int minutes) : engine_(engine), frames_(int64_t{minutes} * kFramesPerMinute) {}

    void Play() {
        while (!Over()) {
            MainPageWindows();
            Summons(3);
            Dungeons();
            Heroes();
            Talents();
            ToPage(GameStateType::MainGameplay);
            Run(20 * 60);
            ++round_;
        }
    }
    const std::vector<double>& Samples() const { return samples_; }
    int Rounds() const { return round_; }
    int Presses() const { return presses_; }
    // Pages reached by the tab bar, windows that opened, dungeons entered.
    int Pages() const { return pages_; }
    int Windows() const { return windows_; }
    int DungeonsEntered() const { return dungeons_; }

private:
    bool Over() const { return frame_ >= frames_; }
    void Frame() {
        if (Over()) return;
        // Every fifteenth frame is drawn to the off-screen surface (four a second), so that the
        // texts, sprites and caches of drawing take part without the session taking hours.
        engine::Graphics::Get().SetDrawEveryFrame(frame_ % drawEvery_ == 0);
        engine_.RunFrame();
        ++frame_;
        if (frame_ % kFramesPerMinute == 0) {
            samples_.push_back(ResidentMB());
            if (std::getenv("SOULMARCH_BENCH_CACHES")) {
                engine::Renderer& r = engine::Graphics::Get().GetRenderer();
                std::fprintf(stderr, "minute %lld: %.1f MB; texts %zu (%.1f MB), sized sprites %zu (%.1f MB), sprites %zu\n",
                             static_cast<long long>(frame_ / kFramesPerMinute), samples_.back(), r.Texts().Size(),
                             static_cast<double>(r.Texts().Bytes()) / 1048576.0, r.Sprites().SizedCount(),
                             static_cast<double>(r.Sprites().SizedBytes()) / 1048576.0, r.Sprites().Size());
            }
        }
    }
    void Run(int frames) {
        for (int i = 0; i < frames && !Over(); ++i) Frame();
    }
    bool RunUntil(const std::function<bool()>& pred, int frames) {
        for (int i = 0; i < frames && !Over(); ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
    void Press(engine::Component* control) {
        if (!control || Over() || !control->GetObject().IsActiveInHierarchy()) return;
        const engine::Vector2 at = scenario::ScreenPointOf(*control);
        engine::Input::FeedPointerDown(at);
        Frame();
        engine::Input::FeedPointerUp(at);
        Frame();
        ++presses_;
    }
    void Escape() {
        engine::Input::FeedKeyDown(engine::Key::Escape);
        Frame();
        engine::Input::FeedKeyUp(engine::Key::Escape);
        Frame();
    }
    static Code::Core::Main& Game() { return *Code::Core::Main::Instance.Get(); }
    static Code::StateManagement::BaseGameState* Page() {
        auto* page = Game().GameStateManager->CurrentState;
        return page && page->IsEntered() ? page : nullptr;
    }
    static bool PageIs(GameStateType type) { return Page() && Page()->Type == type; }
    template <class S>
    static S* PageAs() {
        return dynamic_cast<S*>(Page());
    }
    static WindowStateType OpenWindow() {
        auto* window = Game().WindowStateManager->CurrentState;
        return window ? window->Type : WindowStateType::None;
    }
    template <class W>
    static W* WindowAs() {
        return dynamic_cast<W*>(Game().WindowStateManager->CurrentState);
    }
    // Closes the window of that kind with its X, or with Escape on every other round.
    template <class W>
    void Close(bool byX) {
        if (RunUntil([] { return OpenWindow() != WindowStateType::None; }, 30)) ++windows_;
        Run(40);
        W* window = WindowAs<W>();
        auto* view = window ? window->WindowController.Get() : nullptr;
        if (byX && view && !view->CloseButtons.empty()) Press(view->CloseButtons[0].Get());
        else Escape();
        RunUntil([] { return OpenWindow() == WindowStateType::None; }, 60);
        // Whatever still stands in the way (an unlock announcement, a reward) goes with Escape.
        for (int i = 0; i < 5 && OpenWindow() != WindowStateType::None; ++i) Escape();
    }
    void ToPage(GameStateType type) {
        if (PageIs(type)) return;
        Press(scenario::TabButton(type));
        if (RunUntil([type] { return PageIs(type); }, 240)) ++pages_;
        Run(30);
    }

    void MainPageWindows() {
        ToPage(GameStateType::MainGameplay);
        auto* page = PageAs<Code::StateManagement::GameplayState>();
        auto* view = page ? page->Controller.Get() : nullptr;
        if (!view) return;
        const bool byX = round_ % 2 == 0;
        Press(view->summonPanelButton.Get());
        Close<Code::StateManagement::SummonUpgradeWindowState>(byX);
        Press(view->autoSummonPanelButton.Get());
        Close<Code::StateManagement::AutoSummonWindowState>(!byX);
        Press(view->idleRewardPanelButton.Get());
        Close<Code::StateManagement::IdleRewardWindowState>(byX);
    }

    // Summons pressed at the altar; each card is equipped when its window offers it, else sold.
    void Summons(int count) {
        auto* page = PageAs<Code::StateManagement::GameplayState>();
        auto* view = page ? page->Controller.Get() : nullptr;
        auto* panel = view ? view->inventoryController.Get() : nullptr;
        if (!panel) return;
        for (int i = 0; i < count && !Over(); ++i) {
            Press(panel->IsItemWaiting() ? panel->openPanelButton.Get() : panel->summonButton.Get());
            const auto itemWindow = [] {
                return OpenWindow() == WindowStateType::ItemInfo || OpenWindow() == WindowStateType::ItemInfoCompare;
            };
            if (!RunUntil(itemWindow, 240)) continue;
            ++windows_;
            Run(45);
            if (auto* single = WindowAs<Code::StateManagement::ItemInfoWindowState>()) {
                Press(single->WindowController->equipButton.Get());
            } else if (auto* compare = WindowAs<Code::StateManagement::ItemInfoCompareWindowState>()) {
                Press(compare->WindowController->sellButton.Get());
            }
            RunUntil([] { return OpenWindow() != WindowStateType::ItemInfoCompare; }, 60);
            if (OpenWindow() == WindowStateType::ItemInfoCompare) {
                Run(45);
                if (auto* compare = WindowAs<Code::StateManagement::ItemInfoCompareWindowState>())
                    Press(compare->WindowController->sellButton.Get());
            }
            for (int k = 0; k < 5 && OpenWindow() != WindowStateType::None; ++k) Escape();
            Run(30);
        }
    }

    void Dungeons() {
        ToPage(GameStateType::DungeonsSelection);
        auto* page = PageAs<Code::StateManagement::DungeonsSelectionState>();
        auto* view = page ? page->Controller.Get() : nullptr;
        if (!view) return;
        Run(60);
        // The resources dungeon: in, a while of fighting, out by the leave button.
        Press(view->resourceDungeonItem->gameActionButton.Get());
        if (RunUntil([] { return OpenWindow() == WindowStateType::DungeonInfo; }, 30)) {
            Run(40);
            auto* info = WindowAs<Code::StateManagement::DungeonInfoWindowState>();
            if (info && info->WindowController.Get()) Press(info->WindowController->openButton.Get());
            if (RunUntil([] { return PageIs(GameStateType::Dungeons); }, 240)) {
                ++dungeons_;
                Run(30 * 60);
                auto* dungeon = PageAs<Code::StateManagement::DungeonState>();
                auto* fight = dungeon ? dungeon->Controller.Get() : nullptr;
                if (fight && RunUntil([fight] { return fight->IsLeaveButtonRevealed(); }, 600)) Press(fight->leaveButton.Get());
                RunUntil([] { return PageIs(GameStateType::DungeonsSelection); }, 600);
                // A dungeon won or lost ends in its end window; leaving brings back the info window.
                for (int i = 0; i < 5 && OpenWindow() != WindowStateType::None; ++i) {
                    Run(90);
                    Escape();
                }
            }
        }
        page = PageAs<Code::StateManagement::DungeonsSelectionState>();
        view = page ? page->Controller.Get() : nullptr;
        if (!view) return;
        // Another line's info window, looked at and closed.
        auto* other = (round_ % 2 == 0 ? view->heroDungeonItem : view->talentDungeonItem).Get();
        if (other) {
            Press(other->gameActionButton.Get());
            if (OpenWindow() == WindowStateType::DungeonInfo) Close<Code::StateManagement::DungeonInfoWindowState>(round_ % 4 < 2);
        }
    }

    void Heroes() {
        ToPage(GameStateType::Hero);
        auto* page = PageAs<Code::StateManagement::HeroState>();
        auto* view = page ? page->Controller.Get() : nullptr;
        if (!view || view->heroCards.empty()) return;
        Run(30);
        for (int i = 0; i < 2; ++i) {
            const size_t card = static_cast<size_t>(round_ * 2 + i) % view->heroCards.size();
            auto* hero = view->heroCards[card].Get();
            if (!hero) continue;
            Press(hero->unitInfoButton.Get());
            if (OpenWindow() == WindowStateType::HeroInfo) Close<Code::StateManagement::HeroInfoWindowState>(i == 0);
        }
        if (!view->deckCards.empty() && view->deckCards[0].Get()) {
            Press(view->deckCards[0]->unitInfoButton.Get());
            if (OpenWindow() == WindowStateType::HeroInfo) Close<Code::StateManagement::HeroInfoWindowState>(true);
        }
    }

    void Talents() {
        ToPage(GameStateType::Talents);
        auto* page = PageAs<Code::StateManagement::TalentsState>();
        auto* view = page ? page->Controller.Get() : nullptr;
        if (!view) return;
        Run(30);
        for (size_t i = 0; i < 3 && i < view->createdNodes.size(); ++i) {
            auto* node = view->createdNodes[(static_cast<size_t>(round_) * 3 + i) % view->createdNodes.size()].Get();
            if (node) Press(node->talentButton.Get());
            Run(20);
        }
    }

    // SOULMARCH_BENCH_DRAW_EVERY=N draws one frame in N instead (1: every frame, as a window does).
    static int64_t DrawEvery() {
        const char* every = std::getenv("SOULMARCH_BENCH_DRAW_EVERY");
        return every ? std::max(1, std::atoi(every)) : 15;
    }
    int64_t drawEvery_ = DrawEvery();
    engine::Engine& engine_;
    int64_t frames_;
    int64_t frame_ = 0;
    int round_ = 0;
    int presses_ = 0;
    int pages_ = 0;
    int windows_ = 0;
    int dungeons_ = 0;
    std::vector<double> samples_;
};

// Memory of a varied session: the player of VariedSession on a store past the first chapter,
// with frames drawn to the off-screen surface as it goes.
void BM_SessionMemory(benchmark::State& state) {
    Setup();
    const int minutes = static_cast<int>(state.range(0));
    std::vector<double> samples;
    double afterStart = 0.0;
    int rounds = 0;
    int presses = 0;
    int pages = 0;
    int windows = 0;
    int dungeons = 0;
    for (auto _ : state) {
        FreshStore store;
        engine::Clock::SetFixedUtc(engine::DateTime::FromParts(2026, 6, 1, 12, 0, 0));
        SeedVariedPlayer(engine::Prefs::Current());
        engine::Random::InitState(3);
        auto engine = StartGame();
        engine::FrameTime::SetTargetFrameRate(60);
        for (int i = 0; i < 600 && !MainPageEntered(); ++i) engine->RunFrame();
        for (int i = 0; i < 120; ++i) engine->RunFrame();
        afterStart = ResidentMB();
        VariedSession session(*engine, minutes);
        session.Play();
        samples = session.Samples();
        rounds = session.Rounds();
        presses = session.Presses();
        pages = session.Pages();
        windows = session.Windows();
        dungeons = session.DungeonsEntered();
        EndGame(engine);
        engine::Clock::Reset();
    }
    const double peak = samples.empty() ? afterStart : *std::max_element(samples.begin(), samples.end());
    const double last = samples.empty() ? afterStart : samples.back();
    double growth = 0.0;
    if (samples.size() >= 4) {
        const size_t half = samples.size() / 2;
        growth = (samples.back() - samples[half]) / static_cast<double>(samples.size() - 1 - half);
    }
    // How far the last third of the session strays from its own lowest sample, in percent.
    double lastThirdSpread = 0.0;
    if (samples.size() >= 3) {
        const auto begin = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() - samples.size() / 3);
        const double low = *std::min_element(begin, samples.end());
        const double high = *std::max_element(begin, samples.end());
        lastThirdSpread = low > 0.0 ? (high - low) / low * 100.0 : 0.0;
    }
    state.counters["rss_after_start_MB"] = afterStart;
    state.counters["rss_peak_MB"] = peak;
    state.counters["rss_last_MB"] = last;
    state.counters["rss_growth_MB_per_min"] = growth;
    state.counters["rss_last_third_spread_pct"] = lastThirdSpread;
    state.counters["high_water_MB"] = HighWaterMB();
    state.counters["rounds"] = rounds;
    state.counters["presses"] = presses;
    state.counters["pages"] = pages;
    state.counters["windows"] = windows;
    state.counters["dungeons"] = dungeons;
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
