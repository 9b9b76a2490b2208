// The scripted player on a fresh game: playing only through pointer presses at what is drawn,
// following the tutorials where they point, it wins the first stage and upgrades the altar
// through its window within the minutes a new player should need, and every one of its presses
// is taken by the control it was meant for.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/SceneObject.h"
#include "src/core/Main.h"
#include "src/data/instances/AltarStatsInstance.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/TutorialManager.h"
#include "src/widgets/UIHelper.h"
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

bool TutorialsOfTheAltarDone() {
    auto* main = Code::Core::Main::Instance.Get();
    auto* tutorial = main && main->IsInitialised() ? main->TutorialManager() : nullptr;
    return tutorial && tutorial->IsSummonCompleted() && tutorial->IsEquipCompleted() && tutorial->IsSellCompleted() &&
           tutorial->IsAltarUpgradeCompleted();
}

// The wallet holds the next altar level and an upgrade may start.
bool AltarUpgradeAffordable() {
    auto* main = Code::Core::Main::Instance.Get();
    if (!main || !main->IsInitialised()) return false;
    Code::Managers::AltarManager& altar = *main->AltarManager();
    const auto* next = altar.GetNextData();
    return altar.CanStartUpgrade() && altar.IsUpgradeable() && next &&
           main->CurrencyManager()->HasCurrency(next->upgradePrice, Code::Data::GameplayData::CurrencyType::Coins);
}

TEST(ScriptedPlayerScenario, ThePlayerWinsTheFirstStageAndUpgradesTheAltarWithinFourMinutes) {
    const testsupport::TestEnvironment env({.label = "scenario_player", .openStore = false});
    tools::ScriptedPlayer player(Fresh(env, 3, true));
    const bool done = player.PlayUntil(
        [](const tools::ScriptedPlayer& p) {
            return p.FirstStageWonAt() >= 0.0 && p.AltarUpgrades() > 0 && TutorialsOfTheAltarDone();
        },
        4.0);
    ASSERT_TRUE(done) << player.Describe();
    EXPECT_TRUE(player.Faults().empty()) << player.Describe();
    EXPECT_GT(player.Summons(), 0);
    EXPECT_GT(player.Equips(), 0);
    EXPECT_GT(player.Sales(), 0);
    // The summon, equip, sell and both altar steps were pressed where the hand pointed.
    EXPECT_GE(player.TutorialPresses(), 5) << player.Describe();
}

// A press that something on top takes is the player's fault report, with what lay on top; it
// is not answered in some other way.
TEST(ScriptedPlayerScenario, APressThatSomethingOnTopTakesIsReportedWithWhatTookIt) {
    const testsupport::TestEnvironment env({.label = "scenario_player_covered", .openStore = false});
    tools::ScriptedPlayer player(Fresh(env, 3, true));
    ASSERT_TRUE(player.PlayUntil([](const tools::ScriptedPlayer& p) { return p.Equips() > 0 && !p.WindowOpen(); }, 2.0))
        << player.Describe();
    ASSERT_TRUE(player.Faults().empty()) << player.Describe();
    const int32_t summons = player.Summons();
    // A darkening over the whole screen, as a tutorial step puts up, with no hand pointing.
    Code::Core::UIHelper::Instance->TutorialDarken->SetActive(true);
    ASSERT_TRUE(player.PlayUntil([](const tools::ScriptedPlayer& p) { return !p.Faults().empty(); }, player.Minutes() + 1.5))
        << player.Describe();
    EXPECT_NE(player.Faults().front().find("did not take the press"), std::string::npos) << player.Faults().front();
    EXPECT_NE(player.Faults().front().find("TutorialDarken"), std::string::npos) << player.Faults().front();
    EXPECT_EQ(player.Summons(), summons) << "a press not taken was counted as made";
}

// Once the wallet holds the altar's next level, the upgrade is the player's next step: the card
// on its way up is decided, and no other summon is made before the altar's window. A player who
// summoned again after each card would put the upgrade off until the souls ran out.
TEST(ScriptedPlayerScenario, TheAltarUpgradeComesBeforeAnotherSummon) {
    const testsupport::TestEnvironment env({.label = "scenario_player_altar_first", .openStore = false});
    tools::ScriptedPlayer player(Fresh(env, 3, true));
    // Past the altar's lesson, at the first moment the next level is affordable.
    ASSERT_TRUE(player.PlayUntil(
        [](const tools::ScriptedPlayer& p) {
            return TutorialsOfTheAltarDone() && p.AltarUpgrades() > 0 && AltarUpgradeAffordable();
        },
        6.0))
        << player.Describe();
    const int32_t summons = player.Summons();
    const int32_t upgrades = player.AltarUpgrades();
    ASSERT_TRUE(player.PlayUntil([upgrades](const tools::ScriptedPlayer& p) { return p.AltarUpgrades() > upgrades; },
                                 player.Minutes() + 1.0))
        << player.Describe();
    EXPECT_EQ(player.Summons(), summons) << player.Describe();
    EXPECT_TRUE(player.Faults().empty()) << player.Describe();
}

}  // namespace
