/*
 * Carries one run of the game from start to exit status: Run turns whatever RunGame throws into a
 * log line and status 1, and RunGame does the setup in a fixed order, runs the loop and flushes
 * the store. Checks of the game's data come before the player's store is opened, so a refused
 * start leaves saved progress alone. Signals and window events meet in the engine's quit request,
 * and PumpEvents, hooked to the start of each windowed frame, translates the SDL queue into engine
 * input. Objects in RunGame are declared so that their reverse destruction takes the hooks down
 * first, then the engine, then SDL events, then the store.
 */
#include "src/app/Host.h"

#include <signal.h>

#include <csignal>
#include <exception>
#include <filesystem>
#include <optional>

#include <SDL.h>

#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/store/Prefs.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "src/app/GameSetup.h"
#include "src/core/GameFolders.h"
#include "src/data/validation/GameDataValidator.h"

namespace Code::App {

using namespace engine;

namespace {

constexpr int kFrameRate = 60;

// A signal that arrives while the game starts, before the engine exists, stands until the
// engine's first run takes it.
extern "C" void OnQuitSignal(int) { engine::App::RequestQuitFromSignal(); }

// Gives no value for a key the game has no name for. PumpEvents then drops both its press and its
// release, so the engine never sees half of a pair.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: break;
    }
    // The three ranges map by offset, which relies on Key listing F1 to F12, A to Z and Alpha0 to
    // Alpha9 in unbroken order. For example SDLK_F3 lies 2 above SDLK_F1 and becomes Key::F1 + 2.
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    // SDL names a letter key by its lower-case character whether or not Shift is held, so upper
    // case needs no range of its own.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    // Only the main digit row matches. The keypad digits have other SDL codes and fall through to
    // no value.
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    return std::nullopt;
}

// Closes the process-wide store when the run ends, however it ends.
struct StoreScope {
    ~StoreScope() { Prefs::SetCurrent(nullptr); }
};

}  // namespace

// Calling it again is harmless: it sets the same handlers and the same mask.
void Host::InstallQuitSignals() {
    // Zeroed, so no flags are set: the handler stays in place after the first signal, and a
    // blocking call that a signal interrupts may return early instead of being restarted.
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A program that started the game with these signals blocked would keep them from it; one
    // that came while the game was being loaded waits there, and is taken now.
    sigset_t quit;
    // Unblocking comes after both handlers are in place. The other way round, a signal already
    // waiting would take its default action and end the process without the clean quit. The mask
    // belongs to the calling thread, and threads it starts later inherit it.
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &quit, nullptr);
}

Host::Host(HostOptions options) : options_(std::move(options)) {}

// No exception leaves this method. By the time a handler logs, RunGame's locals are already
// destroyed, so the engine and the store scope are gone. Handlers are tried from the top, which is
// why the one for a folder in use stands before the general one.
int Host::Run() {
    try {
        return RunGame();
    } catch (const StoreInUseError& e) {
        // The other game's lock was refused before anything of the folder was read or written.
        Log::Error("Another game has the data folder {} open, so this one does not start: one game at a time "
                   "can play on a folder. Close the other game first, or give this one another folder with "
                   "--data-dir.",
                   e.Folder().string());
    } catch (const std::exception& e) {
        Log::Error("The game stopped: {}", e.what());
    } catch (...) {
        Log::Error("The game stopped on an unknown error");
    }
    return 1;
}

// The early returns of 1 all come before the store is opened. After that point a failure is thrown
// and reported by Run, except for a missing screenshot, which only changes the status.
int Host::RunGame() {
    // Our own handlers turn the signals into the engine's quit, so SDL must not take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    InstallQuitSignals();  // done before main already; a host made elsewhere needs them too
    engine::App::SetVersion(SOULMARCH_APP_VERSION);

    // A folder given on the command line wins and the search is not made at all.
    if (options_.assetsDir) {
        engine::DataAssets::SetRoot(*options_.assetsDir);
    } else if (auto found = Code::Core::GameFolders::FindAssets()) {
        engine::DataAssets::SetRoot(*found);
    } else {
        Log::Error("The game's data was not found next to the program ({}); give its folder with --assets DIR",
                   engine::App::ExecutableFolder().string());
        return 1;
    }
    // An --assets folder is taken above without a look at it, so a mistyped one is caught here,
    // before the validator tries to read from it.
    if (!std::filesystem::is_directory(engine::DataAssets::Root())) {
        Log::Error("The game's data folder {} does not exist", engine::DataAssets::Root().string());
        return 1;
    }

    // Broken designer data is refused here, with every fault at once, before anything is opened
    // or saved, rather than failing later in a battle.
    const auto violations = Code::Tools::ValidateGameData(engine::DataAssets::Root());
    if (!violations.empty()) {
        Log::Error("The game data is invalid:\n{}", Code::Tools::FormatViolationReport(violations));
        return 1;
    }

    // Declared before the engine and therefore destroyed after it, so code that runs while the
    // engine is torn down still finds the store.
    StoreScope storeScope;
    std::filesystem::path dataDir = options_.dataDir ? *options_.dataDir : Code::Core::GameFolders::DefaultDataFolder();
    Prefs::SetCurrent(Prefs::Open(dataDir));
    Log::Info("Progress is kept in {}", Prefs::Current().Path().string());
    if (Prefs::Current().StartedAfresh())
        Log::Warning("The preference store {} was an empty file, with no progress in it: it was started afresh, "
                     "as on a first run",
                     Prefs::Current().Path().string());
    // The remote settings stand-in: a small local file beside the store, its defaults without it.
    std::string remoteError;
    if (!engine::AnalyticsService::LoadRemoteConfig(dataDir / engine::AnalyticsService::RemoteConfigFileName, &remoteError))
        Log::Warning("{}; the remote settings keep their defaults", remoteError);
    // Seeded before the engine, the templates and the first scene are made, so that any random
    // number drawn during their setup already belongs to the repeatable sequence.
    if (options_.seed) Random::InitState(*options_.seed);

    // A failure throws before eventsScope exists, so the subsystem is shut down only where it was
    // started. Headless runs touch neither.
    if (!options_.headless && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start window events: ") + SDL_GetError());
    struct EventsScope {
        bool on;
        ~EventsScope() {
            if (on) SDL_QuitSubSystem(SDL_INIT_EVENTS);
        }
    } eventsScope{!options_.headless};

    Engine engine(options_.headless ? EngineMode::Headless : EngineMode::Windowed);
    FrameTime::SetTargetFrameRate(kFrameRate);
    Graphics::Get().Open(RendererOptions{.headless = options_.headless});
    if (!options_.headless) Log::Info("Drawing with the {} renderer", Graphics::Get().GetRenderer().BackendName());

    // Sound opens here (silent headless, or when no device opens); the game runs without it.
    try {
        AudioSystem::Get();
    } catch (const std::exception& e) {
        Log::Warning("Sound is off: {}", e.what());
    }

    // Stays empty in a headless run, which has no event queue to read. The hook captures the
    // engine by reference, and the token is declared after the engine so that it goes first.
    HookToken events;
    if (!options_.headless) events = engine.AddHook(EnginePhase::BeginFrame, [this, &engine] { PumpEvents(engine); });
    // The hook below holds a reference to this flag, so it must be declared before the hook's
    // token. It limits the run to one request, though the time condition stays true on every later
    // frame.
    bool screenshotAsked = false;
    HookToken screenshot;
    if (options_.screenshot)
        screenshot = engine.AddHook(EnginePhase::Frame, [this, &screenshotAsked] {
            // The small tolerance absorbs rounding in a clock built from many steps. With --at 2
            // and steps of 1/60 s, frame 120 may read a hair under 2; without the tolerance the
            // picture would slip a frame, or be missed when the run also ends at 2 s.
            if (!screenshotAsked && FrameTime::UnscaledSinceStart() + 1e-9 >= options_.screenshotAt) {
                Graphics::Get().RequestScreenshot(*options_.screenshot);
                screenshotAsked = true;
            }
        });

    // Registration comes before the load, which asks for a scene by what GameSetup has registered.
    GameSetup::RegisterTemplates();
    GameSetup::RegisterScenes();
    Scenes::Load(GameSetup::FirstScene());

    // Apart from a help request, Parse lets at most one of the two limits through. With neither,
    // the run lasts until something asks for a quit.
    RunLimits limits;
    limits.frames = options_.frames;
    limits.seconds = options_.seconds;
    int64_t frames = engine.Run(limits);
    Log::Info("Quit after {} frames", frames);

    int status = 0;
    // Checked only after the loop, since the request is made in one place and the writing reported
    // in another. A run that otherwise quit cleanly still returns 1 without its picture, so a
    // script can rely on the status.
    if (options_.screenshot && Graphics::Get().GetScreenshotState() != Graphics::ScreenshotState::Written) {
        if (Graphics::Get().GetScreenshotState() == Graphics::ScreenshotState::Failed)
            Log::Error("No screenshot: {}", Graphics::Get().ScreenshotError());
        else
            Log::Error("No screenshot: the run ended before the game time reached {} s", options_.screenshotAt);
        status = 1;
    }
    // Reached with or without the screenshot. A run that threw never gets here.
    Prefs::Current().Flush();
    return status;
}

// Empties the whole queue on each call, so everything that arrived since the last frame is fed
// before the frame goes on.
void Host::PumpEvents(Engine& engine) {
    // SDL counts y down from the top edge and the engine counts it up from the bottom, so pointer
    // positions are flipped. On a screen 960 high, a click at y 100 is fed as 860.
    const float height = Graphics::Get().ScreenSize().y;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine::App::RequestQuit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Press and release are filtered by the same button, so the other buttons cannot
                // leave the pointer half pressed.
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::FeedPointerDown({static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::FeedPointerUp({static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEWHEEL:
                // A scroll is an amount and not a position, so its y is not flipped. It goes to
                // the canvas event system directly and not through Input.
                CanvasSystem::Get().Events().FeedScroll(
                    {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_MOUSEMOTION:
                Input::FeedPointerMove({static_cast<float>(e.motion.x), height - static_cast<float>(e.motion.y)});
                break;
            case SDL_KEYDOWN:
                // While a key is held the system sends repeated presses; only the first is fed, so
                // holding a key counts as one press.
                if (!e.key.repeat)
                    if (auto key = KeyOf(e.key.keysym.sym)) Input::FeedKeyDown(*key);
                break;
            case SDL_KEYUP:
                if (auto key = KeyOf(e.key.keysym.sym)) Input::FeedKeyUp(*key);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.NotifyFocusChanged(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine.NotifyFocusChanged(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The flag lets only real changes through. SDL also reports a restore when
                        // a maximised window returns to its normal size, with no minimise before
                        // it. Minimise, restore, maximise gives pause on, pause off, then nothing.
                        if (!minimised_) engine.NotifyPauseChanged(true);
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (minimised_) engine.NotifyPauseChanged(false);
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        // SDL follows the closing of the last window with SDL_QUIT as well, so the
                        // quit may be requested twice.
                        engine::App::RequestQuit();
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace Code::App
