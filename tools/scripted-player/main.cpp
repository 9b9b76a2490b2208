// scripted-player: plays the campaign headless with the scripted player, one seed after
// another, and prints when the first stage and the first chapter were won and the wallet
// along the way.
//
//   scripted-player [--seeds N] [--first-seed S] [--minutes M] [--no-summon] [--shots DIR]
//                   [--store DIR]
//
// With --shots it plays the first seed only until it has pictured the battle zoomed out
// mid-fight, both armies locked in a fight, between two waves and at rest. With --store it plays the first seed for the minutes
// and leaves its saved game in DIR, where the game can go on with it (--data-dir DIR).
// Every press that its control did not take is printed, with where it was and what took it,
// and makes the run end with status 1.

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/Main.h"
#include "tools/scripted-player/ScriptedPlayer.h"

namespace {

float CameraSize() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->orthographicSize : 0.f;
}

// The battle is in view: the darkening between waves and stages is clear.
bool ScreenOpen() {
    engine::Camera* camera = engine::Camera::Main();
    auto* dark = camera ? camera->GetObject().GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    return !dark || !dark->IsEnabled() || dark->color.a <= 0.01f;
}

// At least `least` units a side, and an ally and an enemy within reach of a blow.
bool Fighting(size_t least) {
    auto* main = Code::Core::Main::Instance.Get();
    auto* host = main ? dynamic_cast<Code::Systems::MainGameplaySystem*>(main->MainGameplaySystem.Get()) : nullptr;
    if (!host || !host->IsBattleRunning()) return false;
    std::vector<engine::Vector3> allies, enemies;
    for (const auto& ref : host->GetAllUnits())
        if (auto* unit = ref.Get()) (unit->IsEnemy() ? enemies : allies).push_back(unit->GetTransform().GetPosition());
    if (allies.size() < least || enemies.size() < least) return false;
    for (const auto& a : allies)
        for (const auto& e : enemies)
            if (std::hypot(a.x - e.x, a.y - e.y) < 4.f) return true;
    return false;
}

// Plays until each of the three pictures was taken (or an hour is over).
int TakeShots(uint32_t seed, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    tools::ScriptedPlayer::Options options;
    options.seed = seed;
    options.storeFolder = std::filesystem::temp_directory_path() / ("soulmarch_scripted_shots_" + std::to_string(::getpid()));
    tools::ScriptedPlayer player(options);
    using P = const tools::ScriptedPlayer&;
    const auto take = [&](const char* name, auto pred) {
        const bool seen = player.PlayUntil(pred, player.Minutes() + 20.0);
        player.Screenshot(folder / name);
        player.Step();
        std::printf("%s: %s at minute %.2f, camera size %.1f\n", name, seen ? "taken" : "not seen", player.Minutes(),
                    CameraSize());
        std::fflush(stdout);
    };
    // The armies spread widest once the fight is on.
    take("zoomed.png", [](P p) { return p.Minutes() > 6.0 && !p.WindowOpen() && ScreenOpen() && CameraSize() > 52.5f; });
    // Both armies locked in a fight, as a player watches it.
    take("fight.png", [](P p) { return p.Minutes() > 6.0 && !p.WindowOpen() && ScreenOpen() && Fighting(2); });
    const int won = player.WavesWon();
    take("between.png", [won](P p) {
        return p.WavesWon() > won && !p.WindowOpen() && p.Minutes() - p.LastWaveWonAt() > 1.2 / 60.0;
    });
    take("rest.png", [](P p) { return !p.WindowOpen() && CameraSize() < 50.5f; });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 10;
    uint32_t firstSeed = 1;
    double minutes = 45.0;
    bool summon = true;
    std::filesystem::path shots;
    std::filesystem::path store;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seeds" && hasValue) seeds = std::atoi(argv[++i]);
        else if (arg == "--first-seed" && hasValue) firstSeed = static_cast<uint32_t>(std::atoi(argv[++i]));
        else if (arg == "--minutes" && hasValue) minutes = std::atof(argv[++i]);
        else if (arg == "--no-summon") summon = false;
        else if (arg == "--shots" && hasValue) shots = argv[++i];
        else if (arg == "--store" && hasValue) store = argv[++i];
        else {
            std::fprintf(stderr, "usage: scripted-player [--seeds N] [--first-seed S] [--minutes M] [--no-summon] "
                                 "[--shots DIR] [--store DIR]\n");
            return 2;
        }
    }
    if (!shots.empty()) return TakeShots(firstSeed, shots);
    if (!store.empty()) {
        tools::ScriptedPlayer::Options options;
        options.seed = firstSeed;
        options.storeFolder = store;
        options.keepStore = true;
        tools::ScriptedPlayer player(options);
        player.PlayUntil([](const tools::ScriptedPlayer&) { return false; }, minutes);
        std::printf("%s\n", player.Describe().c_str());
        return 0;
    }
    size_t faults = 0;
    for (int s = 0; s < seeds; ++s) {
        tools::ScriptedPlayer::Options options;
        options.seed = firstSeed + static_cast<uint32_t>(s);
        options.summon = summon;
        options.storeFolder = std::filesystem::temp_directory_path() /
                              ("soulmarch_scripted_" + std::to_string(::getpid()) + "_" + std::to_string(options.seed));
        tools::ScriptedPlayer player(options);
        player.PlayUntil([](const tools::ScriptedPlayer& p) { return p.FirstChapterWonAt() >= 0.0; }, minutes);
        std::printf("seed %u: first stage %s, first chapter %s, stages won %d, waves lost %d, summons %d, equips %d, "
                    "sold %d, altar upgrades %d, presses %d (%d where a tutorial pointed), presses not taken %zu\n",
                    options.seed,
                    player.FirstStageWonAt() < 0 ? "not won" : (std::to_string(player.FirstStageWonAt()) + " min").c_str(),
                    player.FirstChapterWonAt() < 0 ? "not won"
                                                   : (std::to_string(player.FirstChapterWonAt()) + " min").c_str(),
                    player.StagesWon(), player.WavesLost(), player.Summons(), player.Equips(), player.Sales(),
                    player.AltarUpgrades(), player.Presses(), player.TutorialPresses(), player.Faults().size());
        for (const std::string& fault : player.Faults()) std::printf("  not taken: %s\n", fault.c_str());
        faults += player.Faults().size();
        std::printf("  wallet (minute: coins, souls, altar level, stage):");
        for (const auto& w : player.Wallet())
            if (minutes <= 12.0 || static_cast<int>(w.minute) % 5 == 0)
                std::printf(" %.0f: %d, %d, %d, %d;", w.minute, w.coins, w.souls, w.altarLevel, w.stageId);
        std::printf("\n");
        std::fflush(stdout);
    }
    // A press the game did not take is a fault of the game or of the player: the run fails.
    return faults == 0 ? 0 : 1;
}
