// Stores written before the game starts whose numbers lie past their field's range: the real game
// on the shipped data starts on each, and what it draws and what it writes back are read. A value
// that its record's own rule can bring back is kept so; any other is set aside with its record,
// and nothing that cannot be below 0 is drawn or written below 0.

#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "src/core/AppTiming.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/IdleRewardManager.h"
#include "src/screens/views/CurrencyPanelController.h"
#include "src/screens/windows/IdleRewardWindowState.h"
#include "src/screens/windows/IdleRewardWindowStateController.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/items/IdleRewardDisplay.h"
#include "tests/scenario/DungeonGame.h"

namespace {

using Code::Managers::AltarManager;
using Code::Managers::CurrencyManager;
using Code::Managers::IdleRewardManager;
using Code::StateManagement::WindowStateType;
using dungeonscenario::DungeonGame;

// The text of every label drawn on the screen now, markup taken out.
std::vector<std::string> DrawnTexts() {
    // With no engine running the list comes back empty, so a loop over it checks nothing.
    std::vector<std::string> texts;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return texts;
    // The walk covers the engine's whole object registry, so labels in windows and popups are
    // found without knowing where they hang. An object under an inactive parent is left out, while
    // a label that is merely covered by another still counts as drawn.
    for (const auto& object : engine::detail::EngineAccess::ObjectsOf(*engine).Objects()) {
        if (!object || !object->IsActiveInHierarchy()) continue;
        if (auto* label = object->GetComponent<engine::Label>()) texts.push_back(engine::RichText::StripTags(label->GetText()));
    }
    return texts;
}

// A number below 0 in a text: a minus sign before a digit that follows no letter or digit
// (a range such as "3-7" is not one).
bool ShowsANegativeNumber(const std::string& text) {
    // The character before the minus decides: "-5", "x -5" and "(-5)" match, while in "3-7" the 3
    // before the minus rules it out. The pattern is static, so it is built once for all the labels
    // checked.
    static const std::regex negative("(^|[^0-9A-Za-z])-[0-9]");
    return std::regex_search(text, negative);
}

// Reads what the panel shows, not what the manager holds. Without a panel it gives "?", which
// fails a comparison with a number instead of crashing. UIHelper's instance must exist already, so
// call it only on a booted game.
std::string Coins() {
    auto* panel = Code::Core::UIHelper::Instance->currencyPanel.Get();
    return panel ? engine::RichText::StripTags(panel->coinsCurrencyText->GetText()) : "?";
}
std::string Souls() {
    auto* panel = Code::Core::UIHelper::Instance->currencyPanel.Get();
    return panel ? engine::RichText::StripTags(panel->soulsCurrencyText->GetText()) : "?";
}

// The wallet with coins and souls as given (numbers as stored), the other entries as a first
// run has them.
std::string Wallet(const std::string& coins, const std::string& souls) {
    // The numbers are spliced in as raw text, so a value no 32-bit field can hold, such as 1e30,
    // still reaches the store as a JSON number. Key 400 holds the coins and 500 the souls.
    return R"({"currencies":{"_serializedList":[{"Key":400,"Value":)" + coins + R"(},{"Key":500,"Value":)" + souls +
           R"(},{"Key":300,"Value":2}]}})";
}

// The second entry of isAutoSummoning is true on purpose: a case reads it back after the quit to
// see that a bad level did not cost the rest of the record.
std::string Altar(const std::string& level) {
    return R"({"altarLevel":)" + level +
           R"(,"isUpgrading":false,"upgradeEndUtcTicks":0,"upgradeStartUtcTicks":0,"upgradeTotalSeconds":0,)"
           R"("isAutoSummoning":[true,true,false,false,false,false,false,false]})";
}

// Idle income of two hours collected, coins waiting at the given count, the last count an hour ago.
std::string Idle(const std::string& coins) {
    // Counted back from the same start moment that the test passes to Boot, so the gap is one hour
    // whatever the real date.
    const int64_t hourAgo = dungeonscenario::StartMoment().AddHours(-1.0).Ticks();
    return R"({"accumulatedSeconds":7200.0,"lastTickUtcTicks":)" + std::to_string(hourAgo) + R"(,"pendingCoins":)" +
           coins + R"(,"pendingSouls":3,"pendingTalents":0,"pendingCards":0,"coinCarrySeconds":0.0,)"
           R"("soulCarrySeconds":0.0,"talentCarrySeconds":0.0,"cardCarrySeconds":0.0})";
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct StoreCase {
    const char* name;
    const char* key;
    // JSON text put under the key before the boot. An empty string means that the key gets the
    // integer INT64_MAX instead.
    std::string stored;
    // Checks the running game (what it draws) and then the store the quit left.
    std::function<void(DungeonGame&)> whileRunning;
    // Gets the store reopened from disk after the game is gone, so it sees only what was really
    // saved.
    std::function<void(engine::Prefs&)> afterQuit;
};

class SavedNumbers : public ::testing::TestWithParam<StoreCase> {
protected:
    // Lives as long as the fixture, so the folder is removed even when an ASSERT ends the test
    // early, and only after the test body's own game has been destroyed.
    struct Folder {
        Folder() {
            // Process id and test name keep cases that run side by side apart. A parameterised
            // test's name contains a slash, so the path is two levels deep and needs
            // create_directories.
            path = std::filesystem::temp_directory_path() /
                   ("saved-numbers-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
        }
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    } folder_;
};

// GoogleTest finds this by argument lookup; without it a failure would print the row as raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

std::string SetAside(const char* key) { return std::string(key) + ".unreadable"; }

// The wallet is set aside whole, as any unreadable one: the game starts with the first-run
// wallet and shows it.
void WalletSetAside(DungeonGame& game, const std::string& stored) {
    // The text must match to the last character: the bad record is kept as it was, including the
    // 40 souls that were readable.
    EXPECT_EQ(engine::Prefs::Current().GetString(SetAside(CurrencyManager::SaveKey)), stored);
    EXPECT_EQ(Coins(), "0");
    EXPECT_EQ(game.TheMain().CurrencyManager()->GetCurrencyCount(Code::Data::GameplayData::CurrencyType::Coins), 0);
}

// The lambdas capture nothing, so a row that checks the set-aside text builds it again and both
// calls must have the same arguments. Cut down to 32 bits, 2147483648 would become -2147483648 and
// 9223372036854775807 would become -1, which is why the rows look for a minus sign.
const StoreCase kCases[] = {
    {"CoinsOnePastTheLargest", CurrencyManager::SaveKey, Wallet("2147483648", "40"),
     [](DungeonGame& game) { WalletSetAside(game, Wallet("2147483648", "40")); },
     [](engine::Prefs& store) { EXPECT_EQ(store.GetString(CurrencyManager::SaveKey).find('-'), std::string::npos); }},
    {"CoinsAsARealPastTheRange", CurrencyManager::SaveKey, Wallet("1e30", "40"),
     [](DungeonGame& game) { WalletSetAside(game, Wallet("1e30", "40")); },
     [](engine::Prefs& store) { EXPECT_EQ(store.GetString(CurrencyManager::SaveKey).find('-'), std::string::npos); }},
    {"CoinsAtTheLargest64BitCount", CurrencyManager::SaveKey, Wallet("9223372036854775807", "40"),
     [](DungeonGame& game) { WalletSetAside(game, Wallet("9223372036854775807", "40")); },
     [](engine::Prefs& store) { EXPECT_EQ(store.GetString(CurrencyManager::SaveKey).find('-'), std::string::npos); }},
    {"SoulsAtTheLargest64BitCount", CurrencyManager::SaveKey, Wallet("120", "9223372036854775807"),
     [](DungeonGame& game) {
         // The 120 coins would fit, yet one entry out of range sets the whole wallet aside.
         EXPECT_EQ(engine::Prefs::Current().GetString(SetAside(CurrencyManager::SaveKey)), Wallet("120", "9223372036854775807"));
         // Panel and manager are compared with each other, so the check does not depend on how
         // many souls a first run gives.
         EXPECT_EQ(Souls(), std::to_string(game.TheMain().CurrencyManager()->GetCurrencyCount(
                                Code::Data::GameplayData::CurrencyType::Souls)));
     },
     [](engine::Prefs& store) { EXPECT_EQ(store.GetString(CurrencyManager::SaveKey).find('-'), std::string::npos); }},
    {"CoinsAtTheLargest32BitCountEarnMore", CurrencyManager::SaveKey, Wallet("2147483647", "40"),
     [](DungeonGame& game) {
         // 2147483647 + 35 would wrap to -2147483614 in 32 bits; the count has to stop at the top
         // instead.
         game.TheMain().CurrencyManager()->AddCurrency(35, Code::Data::GameplayData::CurrencyType::Coins);
         game.RunFrames(60);
         EXPECT_FALSE(ShowsANegativeNumber(Coins())) << Coins();
     },
     [](engine::Prefs& store) {
         EXPECT_NE(store.GetString(CurrencyManager::SaveKey).find(R"({"Key":400,"Value":2147483647})"), std::string::npos)
             << store.GetString(CurrencyManager::SaveKey);
     }},
    {"AltarLevelAtTheLargest64BitCount", AltarManager::AltarSaveKey, Altar("9223372036854775807"),
     [](DungeonGame& game) {
         // Asked of the running game, so the case still holds when the altar's data gains levels.
         const int32_t highest = game.TheMain().AltarManager()->GetMaxAltarLevel();
         EXPECT_EQ(game.TheMain().AltarManager()->CurrentLevel(), highest);
     },
     [](engine::Prefs& store) {
         auto saved = engine::ReadJson<Code::Managers::AltarSaveData>(store.GetString(AltarManager::AltarSaveKey));
         ASSERT_TRUE(saved);
         // Above 1 tells a level brought down to the ceiling from one reset to the bottom.
         EXPECT_GT(saved->altarLevel, 1);
         EXPECT_TRUE(saved->isAutoSummoning[1]) << "the rest of the record is kept";
     }},
    {"AltarLevelAMillion", AltarManager::AltarSaveKey, Altar("1000000"),
     [](DungeonGame& game) {
         const int32_t highest = game.TheMain().AltarManager()->GetMaxAltarLevel();
         bool shown = false;
         for (const std::string& text : DrawnTexts())
             shown = shown || text.find("Level " + std::to_string(highest)) != std::string::npos;
         EXPECT_TRUE(shown) << "the altar's button names the highest level";
     },
     [](engine::Prefs& store) {
         auto saved = engine::ReadJson<Code::Managers::AltarSaveData>(store.GetString(AltarManager::AltarSaveKey));
         ASSERT_TRUE(saved);
         // The lowered level must reach the store too, not just the screen.
         EXPECT_LT(saved->altarLevel, 1000000);
         EXPECT_GT(saved->altarLevel, 1);
     }},
    {"IdleCoinsWaitingAtTheLargestCount", IdleRewardManager::SaveKey, Idle("2147483647"),
     [](DungeonGame& game) {
         // A failed ASSERT leaves only this lambda, before the window is used below; the test body
         // still goes on to quit and check the store.
         ASSERT_TRUE(game.RunUntil([&] { return game.OpenWindow() == WindowStateType::IdleRewards; }, 300));
         game.RunFrames(60);
         auto* view = game.WindowAs<Code::StateManagement::IdleRewardWindowState>()->WindowController.Get();
         ASSERT_NE(view, nullptr);
         const std::string coins = engine::RichText::StripTags(view->claimedCoin->AmountText->GetText());
         EXPECT_FALSE(ShowsANegativeNumber(coins)) << coins;
         // Idle() leaves an hour uncounted, so income may be added to a count that is already
         // full.
         EXPECT_EQ(game.TheMain().IdleRewardManager()->ClaimableCoins(), INT32_MAX);
         game.Shot("saved_numbers_idle");
     },
     [](engine::Prefs& store) {
         auto saved = engine::ReadJson<Code::Managers::IdleRewardSaveData>(store.GetString(IdleRewardManager::SaveKey));
         ASSERT_TRUE(saved);
         // Nothing was claimed, so the full count must survive the quit.
         EXPECT_EQ(saved->pendingCoins, INT32_MAX);
     }},
    {"IdleCoinsWaitingPastTheRange", IdleRewardManager::SaveKey, Idle("2147483648"),
     [](DungeonGame& game) {
         // One more than the case before: 2147483648 does not fit, so the record goes aside with
         // its 7200 seconds and nothing is left to claim.
         EXPECT_EQ(engine::Prefs::Current().GetString(SetAside(IdleRewardManager::SaveKey)), Idle("2147483648"));
         EXPECT_EQ(game.TheMain().IdleRewardManager()->ClaimableCoins(), 0);
     },
     [](engine::Prefs& store) { EXPECT_EQ(store.GetString(IdleRewardManager::SaveKey).find('-'), std::string::npos); }},
    {"PlaytimeAtTheLargestCount", Code::Core::AppTiming::PlaytimeKey, "",
     [](DungeonGame& game) { game.RunFrames(120); },
     [](engine::Prefs& store) { EXPECT_EQ(store.GetInt(Code::Core::AppTiming::PlaytimeKey, 0), INT64_MAX); }},
};

TEST_P(SavedNumbers, NothingBelowZeroIsDrawnOrWrittenBack) {
    const StoreCase& c = GetParam();
    auto game = std::make_unique<DungeonGame>(folder_.path);
    // The callback fills the store during Boot, ahead of the game's start on it.
    ASSERT_TRUE(game->Boot(29, true, dungeonscenario::StartMoment(), [&](engine::Prefs& store) {
        if (c.stored.empty()) store.SetInt(c.key, INT64_MAX);
        else store.SetString(c.key, c.stored);
    }));
    game->RunFrames(120);
    c.whileRunning(*game);
    // Runs after the case's own steps, so a window opened there is swept as well.
    for (const std::string& text : DrawnTexts()) EXPECT_FALSE(ShowsANegativeNumber(text)) << text;
    // The order matters: the quit saves, the reset destroys the game, and only then is the folder
    // opened again to read the result.
    game->Quit();
    game.reset();

    auto store = engine::Prefs::OpenReadOnly(folder_.path);
    ASSERT_NE(store, nullptr);
    c.afterQuit(*store);
}

INSTANTIATE_TEST_SUITE_P(Store, SavedNumbers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

}  // namespace
