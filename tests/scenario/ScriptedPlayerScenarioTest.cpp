// The scripted player on a fresh game: playing through pointer presses as a person would, it
// wins the first stage within the minutes a new player should need.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TestEnvironment.h"
#include "tools/scripted-player/ScriptedPlayer.h"

namespace {

// A fresh game in the environment's folder, which goes with the environment.
tools::ScriptedPlayer::Options Fresh(const testsupport::TestEnvironment& env, uint32_t seed, bool summon) {
    tools::ScriptedPlayer::Options options;
    options.seed = seed;
    options.summon = summon;
    options.storeFolder = env.Folder() / "store";
    return options;
}

TEST(ScriptedPlayerScenario, ThePlayerWinsTheFirstStageWithinFourMinutes) {
    const testsupport::TestEnvironment env({.label = "scenario_player", .openStore = false});
    tools::ScriptedPlayer player(Fresh(env, 3, true));
    const bool won = player.PlayUntil([](const tools::ScriptedPlayer& p) { return p.FirstStageWonAt() >= 0.0; }, 4.0);
    ASSERT_TRUE(won) << player.Describe();
    EXPECT_GT(player.Summons(), 0);
    EXPECT_GT(player.Equips(), 0);
}

}  // namespace
