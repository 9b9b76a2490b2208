// A dungeon run killed at random moments: the game is forked, plays the resources dungeons by
// pointer presses and is killed with SIGKILL at a random frame or a random write to the store;
// after each kill the store must hold as many wins as keys spent and exactly the rewards of
// those wins, and the next start goes on from there.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/json/Json.h"
#include "engine/platform/TimeSpan.h"
#include "engine/store/Prefs.h"
#include "src/progression/CurrencyType.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/CurrencyState.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/DungeonSaveData.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/states/DungeonsSelectionState.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/screens/windows/DungeonEndWindowState.h"
#include "src/screens/windows/DungeonInfoWindowState.h"
#include "tests/scenario/DungeonGame.h"
#include "tests/support/TestEnvironment.h"

namespace {

using namespace Code::StateManagement;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::DungeonType;
using Code::Managers::DungeonManager;
using Code::Managers::DungeonSaveData;
using dungeonscenario::DungeonGame;

constexpr int kRounds = 14;
constexpr int64_t kTicksPerHour = engine::TimeSpan::TicksPerHour;

// What the store holds after a round.
struct Ledger {
    DungeonSaveData dungeons;
    int32_t coins = 0;
    int32_t souls = 0;
};

std::optional<Ledger> ReadLedger(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder / engine::Prefs::FileName)) return std::nullopt;
    auto store = engine::Prefs::OpenReadOnly(folder);
    auto dungeons = engine::ReadJson<DungeonSaveData>(store->GetString(DungeonManager::SaveKey, ""));
    auto wallet = engine::ReadJson<Code::Managers::CurrencyState>(store->GetString(Code::Managers::CurrencyManager::SaveKey, ""));
    if (!dungeons || !wallet) return std::nullopt;
    Ledger ledger;
    ledger.dungeons = *dungeons;
    if (const int32_t* coins = wallet->currencies.Find(CurrencyType::Coins)) ledger.coins = *coins;
    if (const int32_t* souls = wallet->currencies.Find(CurrencyType::Souls)) ledger.souls = *souls;
    return ledger;
}

// The reward bounds of the resources vault n: coins, souls, and whether it pays both.
struct VaultPay {
    double coinsMin, coinsMax, soulsMin, soulsMax;
    bool both;
};
VaultPay Vault(int n) {
    const double m = std::round((1.0 + 0.15 * (n - 1)) * 100.0) / 100.0;
    return {150.0 * n * m, 220.0 * n * m, (6.0 + n) * m, (10.0 + 2.0 * n) * m, n % 2 == 1};
}

// The child's play: from the main page into the resources line, entering its next dungeon
// and fighting it again and again while keys last.
void Play(DungeonGame& game) {
    auto* main = game.PageAs<GameplayState>();
    if (!main) return;
    // Hours away open the idle income window on the main page; it is closed unclaimed, so
    // the wallet changes only by what the dungeons pay.
    game.RunFrames(3);
    if (game.OpenWindow() != WindowStateType::None) {
        engine::Input::FeedKeyDown(engine::Key::Escape);
        game.RunFrames(1);
        engine::Input::FeedKeyUp(engine::Key::Escape);
        game.RunFrames(1);
    }
    game.Press(*scenario::TabButton(GameStateType::DungeonsSelection));
    for (int step = 0; step < 12; ++step) {
        if (!game.RunUntil([&] { return game.PageIs(GameStateType::DungeonsSelection); }, 240)) return;
        game.RunFrames(40);
        if (game.OpenWindow() != WindowStateType::DungeonInfo) {
            auto* page = game.PageAs<DungeonsSelectionState>();
            game.Press(*page->Controller->resourceDungeonItem->gameActionButton.Get());
        }
        auto* info = game.WindowAs<DungeonInfoWindowState>();
        if (!info || !info->StateData()->isAffordable) return;
        game.Press(*info->WindowController->openButton.Get());
        if (!game.RunUntil([&] { return game.OpenWindow() == WindowStateType::DungeonEnd; }, 60 * 240)) return;
        game.RunFrames(10);
        game.Press(*game.WindowAs<DungeonEndWindowState>()->WindowController->ContinueButtons[0].Get());
    }
}

int writesLeft = -1;
void CountWrite() {
    if (writesLeft > 0 && --writesLeft == 0) raise(SIGKILL);
}

TEST(DungeonKills, KeysAndRewardsStayConsistentAfterEveryKill) {
    // The store's folder outlives each killed game and goes with the test.
    const testsupport::TestEnvironment env({.label = "dungeon_kills", .openStore = false});
    const std::filesystem::path folder = env.Folder() / "store";
    std::mt19937 random(20261230);
    int killed = 0;
    int wonRounds = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::optional<Ledger> before = ReadLedger(folder);
        // Every other round starts 13 hours after the one before, when the keys are due again.
        const int64_t hours = 13 * (round / 2);
        const bool byWrite = round % 3 == 2;
        const int killFrame = std::uniform_int_distribution<int>(5, 700)(random);
        const int killWrite = std::uniform_int_distribution<int>(1, 40)(random);

        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            DungeonGame game(folder);
            const bool fresh = !before.has_value();
            const engine::DateTime at =
                dungeonscenario::StartMoment().Add(engine::TimeSpan::FromTicks(hours * kTicksPerHour));
            if (!game.Boot(static_cast<uint32_t>(100 + round), fresh, at)) _exit(3);
            int frames = 0;
            if (byWrite) {
                writesLeft = killWrite;
                engine::Prefs::SetWriteObserver(&CountWrite);
            } else {
                game.OnEveryFrame([&] {
                    if (++frames == killFrame) raise(SIGKILL);
                });
            }
            Play(game);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
        if (WIFSIGNALED(status)) ++killed;

        const std::optional<Ledger> after = ReadLedger(folder);
        if (!after) {
            ASSERT_FALSE(before.has_value()) << "a kill lost the records";
            continue;
        }
        // A fresh start and a refill both leave the line at two keys.
        const bool refilled = !before || after->dungeons.lastResetTimeTicks != before->dungeons.lastResetTimeTicks;
        const int32_t keysAtStart = refilled ? DungeonManager::MaxKeyCount : before->dungeons.resourceRemainingCount;
        const int32_t progressBefore = before ? before->dungeons.resourceDungeonProgress : 0;
        const int32_t wins = keysAtStart - after->dungeons.resourceRemainingCount;
        ASSERT_GE(wins, 0);
        ASSERT_LE(wins, DungeonManager::MaxKeyCount);
        // The line ends at its tenth vault, which is fought again from then on.
        EXPECT_EQ(after->dungeons.resourceDungeonProgress, std::min(progressBefore + wins, 10))
            << "keys spent without a win recorded";

        const int32_t coinsBefore = before ? before->coins : 0;
        const int32_t soulsBefore = before ? before->souls : after->souls;
        const int32_t coins = after->coins - coinsBefore;
        const int32_t souls = after->souls - soulsBefore;
        double coinsMin = 0, coinsMax = 0, soulsMin = 0, soulsMax = 0;
        for (int won = 1; won <= wins; ++won) {
            const VaultPay pay = Vault(std::min(progressBefore + won, 10));
            coinsMax += pay.coinsMax;
            soulsMax += pay.soulsMax;
            if (pay.both) {
                coinsMin += pay.coinsMin;
                soulsMin += pay.soulsMin;
            }
        }
        if (wins == 0) {
            EXPECT_EQ(coins, 0) << "a reward without a win";
            if (before) { EXPECT_EQ(souls, 0) << "a reward without a win"; }
        } else {
            EXPECT_GT(coins + souls, 0) << "a win without its reward";
            EXPECT_GE(coins, static_cast<int32_t>(coinsMin) - 2);
            EXPECT_LE(coins, static_cast<int32_t>(coinsMax) + 2) << "a reward paid twice";
            if (before) {
                EXPECT_GE(souls, static_cast<int32_t>(soulsMin) - 2);
                EXPECT_LE(souls, static_cast<int32_t>(soulsMax) + 2) << "a reward paid twice";
            }
            ++wonRounds;
        }
    }
    EXPECT_GE(killed, kRounds / 3) << "too few rounds were killed";
    EXPECT_GT(wonRounds, 0) << "no round won a dungeon";
}

}  // namespace
