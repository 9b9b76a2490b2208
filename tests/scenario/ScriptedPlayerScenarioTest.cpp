// The scripted player on a fresh game: playing through pointer presses as a person would, it
// wins the first stage within the minutes a new player should need.

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/scripted-player/ScriptedPlayer.h"

namespace {

tools::ScriptedPlayer::Options Fresh(uint32_t seed, bool summon) {
    tools::ScriptedPlayer::Options options;
    options.seed = seed;
    options.summon = summon;
    options.storeFolder = std::filesystem::temp_directory_path() /
                          ("soulmarch_scenario_player_" + std::to_string(::getpid()) + "_" + std::to_string(seed) +
                           (summon ? "_summon" : "_idle"));
    return options;
}

TEST(ScriptedPlayerScenario, ThePlayerWinsTheFirstStageWithinFourMinutes) {
    tools::ScriptedPlayer player(Fresh(3, true));
    const bool won = player.PlayUntil([](const tools::ScriptedPlayer& p) { return p.FirstStageWonAt() >= 0.0; }, 4.0);
    ASSERT_TRUE(won) << player.Describe();
    EXPECT_GT(player.Summons(), 0);
    EXPECT_GT(player.Equips(), 0);
}

}  // namespace
