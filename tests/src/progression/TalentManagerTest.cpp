/*
 * Runs TalentManager over a small talent tree written to a temporary data folder, and checks its
 * layout, the rules for raising a level, prices, bonus totals and the saved text. SetUp writes the
 * tree before the fixture opens on that folder, then Start builds a wallet and a manager that
 * reads both the tree and the stored levels. Tests raise talents through Buy, which fills the
 * wallet first, and act out a restart with ReopenStore followed by Start. A parameterised suite
 * stores hand-written save texts and starts again to see what is read from them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/core/EventBus.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/SoundManager.h"
#include "src/progression/TalentManager.h"
#include "tests/src/progression/StoreFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::TalentTreeNodeType;
using Code::Managers::TalentManager;
using Code::UI::TalentConnectionDefinition;

// A small tree written as the designer data of the test:
//   row 0: 1 (centre, AllDamage 0.1 x2, price 1)
//   row 1: 2 (right, parents 0 and 1, MeleeDamage 0.05 x3, price 2.5), 3 (left, parent 1,
//          AllDamage 0.2 x1, price 1), 4 (column 5, parent 99 which names no talent)
//   row 2: 5 (centre, parents 2 and 3, MeleeCount 1 x2, price 1)
//   a second row with id 3, which loses to the first.
constexpr const char* kTree = R"({"talentSourceData": [
  {"ID": 1, "ParentTalentId": [], "RowIndex": 0, "Position": 0, "Type": 1, "Icon": "T1", "MaxLevel": 2, "BonusValue": 0.1, "Price": 1},
  {"ID": 2, "ParentTalentId": [0, 1], "RowIndex": 1, "Position": 1, "Type": 11, "Icon": "T2", "MaxLevel": 3, "BonusValue": 0.05, "Price": 2.5},
  {"ID": 3, "ParentTalentId": [1], "RowIndex": 1, "Position": -1, "Type": 1, "Icon": "T3", "MaxLevel": 1, "BonusValue": 0.2, "Price": 1},
  {"ID": 4, "ParentTalentId": [99], "RowIndex": 1, "Position": 5, "Type": 2, "Icon": "", "MaxLevel": 1, "BonusValue": 0.3, "Price": 1},
  {"ID": 5, "ParentTalentId": [2, 3], "RowIndex": 2, "Position": 0, "Type": 13, "Icon": "T5", "MaxLevel": 2, "BonusValue": 1, "Price": 1},
  {"ID": 3, "ParentTalentId": [], "RowIndex": 4, "Position": 0, "Type": 2, "Icon": "Dup", "MaxLevel": 9, "BonusValue": 9, "Price": 9}
]})";

// The manager works on a raw pointer to the wallet, and the wallet on one to the bus. Members are
// therefore declared in the order bus, wallet, talents, so that they are destroyed in the reverse
// order.
class Talents : public progressiontest::StoreFixture {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_ / "Data/SO/DataCollection");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before Start reads it.
        std::ofstream(root_ / "Data/SO/DataCollection/TalentCollection.json") << kTree;
        OpenFixture("soulmarch_talents_", root_.c_str());
        // OnPlaySound is static and outlives the test, while the handler captures this. The token
        // is kept so that TearDown can remove the handler before the fixture is gone.
        sound_ = Code::Managers::SoundManager::OnPlaySound.Subscribe([this](SoundClipType clip, std::optional<float>) {
            if (clip == SoundClipType::UnitUpgrade) ++upgradeSounds;
        });
        Start();
    }
    void TearDown() override {
        Code::Managers::SoundManager::OnPlaySound.Unsubscribe(sound_);
        // The manager goes before the wallet it points to, and both go before the fixture is
        // closed.
        talents.reset();
        wallet.reset();
        CloseFixture();
    }
    // The wallet and the tree, as a start of the game makes them; again for a restart.
    void Start() {
        // On a restart the old manager has to be dropped first, because the next line replaces the
        // wallet it still points to.
        talents.reset();
        wallet = std::make_unique<Code::Managers::CurrencyManager>();
        wallet->SetDependencies(&bus, nullptr, nullptr);
        wallet->Init();
        talents = std::make_unique<TalentManager>();
        talents->SetDependencies(wallet.get());
        talents->Init();
    }
    void Tokens(int32_t count) {
        // Sets the balance to count by adding the difference: with 10 tokens held, Tokens(2)
        // changes the wallet by -8.
        wallet->ChangeCurrency(count - wallet->GetCurrencyCount(CurrencyType::TalentToken), CurrencyType::TalentToken);
    }
    int32_t Tokens() const { return wallet->GetCurrencyCount(CurrencyType::TalentToken); }
    int32_t Level(int32_t id) const { return talents->GetTalent(id)->CurrentLevel; }
    // Buys levels with tokens enough for each.
    void Buy(int32_t id, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The balance is set to 10 again before each level, so earlier spending never blocks a
            // buy. After Buy(2) the wallet holds 8, which is why tests that care about the balance
            // set it themselves afterwards.
            Tokens(10);
            // A failed ASSERT leaves only Buy, not the test that called it, so later checks still
            // run.
            ASSERT_TRUE(talents->IncreaseLevel(id)) << "talent " << id;
        }
    }
    // An empty optional means nothing blocks the talent, and it is shown as "none" to keep the
    // comparisons on plain strings.
    std::string Reason(int32_t id) const { return talents->GetIncreaseLevelBlockReason(id).value_or("none"); }

    Code::Core::EventBus bus;
    std::unique_ptr<Code::Managers::CurrencyManager> wallet;
    std::unique_ptr<TalentManager> talents;
    int upgradeSounds = 0;

private:
    // The fixture's data root.
    testsupport::TempFolder rootFolder_{"talents_data"};
    // Initialised from rootFolder_, so it must stay declared after it.
    const std::filesystem::path root_ = rootFolder_.path();
    uint64_t sound_ = 0;
};

TEST_F(Talents, RowsByColumnLinesFromEveryParentAndTheStateRecord) {
    // The repeated row with id 3 sits in row 4 but is dropped before the layout is built.
    // Otherwise the highest row would be 4.
    EXPECT_EQ(talents->maxRowIndex, 2);
    ASSERT_EQ(talents->talentsByRowIndex.size(), 3u);
    EXPECT_EQ(*talents->talentsByRowIndex.Find(1), (std::vector<int32_t>{3, 4, 2})) << "left, column 5 as centre, right";
    EXPECT_EQ(talents->GetTalent(3)->MaxLevel, 1) << "the first row of an id wins";
    // Each entry reads parent row, parent place, child row, child place, where a place is the
    // index in the sorted row and not the Position of the data. Talent 2 is third in row 1, so its
    // line from talent 1 is {0, 0, 1, 2} and its line to talent 5 is {1, 2, 2, 0}.
    EXPECT_EQ(talents->connections, (std::vector<TalentConnectionDefinition>{
                                        {0, 0, 1, 2}, {0, 0, 1, 0}, {1, 2, 2, 0}, {1, 0, 2, 0}}))
        << "parent 0 means none and parent 99 names no talent: neither draws a line";

    const Code::UI::TalentStateData state = talents->BuildTalentStateData();
    std::vector<int32_t> ids;
    for (const auto& node : state.allTalents) {
        ids.push_back(node.talentId);
        EXPECT_EQ(node.currentLevel, 0);
        EXPECT_EQ(node.progress01, 0.f);
    }
    // Nodes come row by row, and within a row in the sorted order: 1, then 3, 4, 2, then 5.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 4, 2, 5}));
    EXPECT_EQ(state.maxRowIndex, 2);
    // The state carries a pointer to the list and no copy, so it must not be used after the
    // manager is gone.
    EXPECT_EQ(state.allConnections, &talents->connections) << "the manager's own list";
    EXPECT_FALSE(talents->TryBuildNodeData(42).has_value());
    // Talents at level 0 are left out of the text, so an untouched tree saves as an empty string.
    EXPECT_EQ(talents->BuildSaveText(), "");
}

TEST_F(Talents, ParentRuleMaximumLevelsAndTheReasonsInOrder) {
    // With no tokens each talent also fails on price, so these lines show the order of the tests:
    // an unknown id and the parent rules are reported ahead of the missing tokens.
    Tokens(0);
    EXPECT_EQ(Reason(42), "Talent not found.");
    EXPECT_EQ(Reason(1), "Not enough talent tokens!");
    EXPECT_EQ(Reason(2), "Required parent talent is not fully upgraded.");
    EXPECT_EQ(Reason(4), "Required parent talent is missing.");
    EXPECT_FALSE(talents->CanIncreaseLevel(2));
    // True with an empty wallet: this call looks at the maximum and the parents only, and the
    // price is left to IsAffordable and IncreaseLevel.
    EXPECT_TRUE(talents->CanIncreaseLevel(1));

    Buy(1);
    EXPECT_FALSE(talents->CanIncreaseLevel(2)) << "one level of two is not enough for the children";
    Buy(1);
    EXPECT_EQ(Level(1), 2);
    EXPECT_TRUE(talents->CanIncreaseLevel(2)) << "the parent id 0 is ignored";
    Tokens(0);
    EXPECT_EQ(Reason(1), "Talent is already at maximum level.") << "ahead of the missing tokens";
    EXPECT_FALSE(talents->CanIncreaseLevel(1));
    // Tokens are plentiful here, so the refusal can only come from the maximum.
    Tokens(10);
    EXPECT_FALSE(talents->IncreaseLevel(1)) << "no level past the maximum";
    EXPECT_EQ(Level(1), 2);
    EXPECT_EQ(Reason(4), "Required parent talent is missing.") << "blocked for good";

    Buy(3);
    // Two of the three levels of talent 2, which leaves one parent of talent 5 short while talent
    // 3 is already full.
    Buy(2, 2);
    EXPECT_FALSE(talents->CanIncreaseLevel(5)) << "talent 2 is not full yet";
    Buy(2);
    EXPECT_TRUE(talents->CanIncreaseLevel(5)) << "both parents full";
}

TEST_F(Talents, TheBuyItselfTestsThePriceAndSpendsItsWholePart) {
    Buy(1, 2);
    // The two buys above have already played the sound twice, so the count starts over.
    upgradeSounds = 0;
    // A price of 2.5 with 2 tokens: refused inside the buy, nothing spent or raised or saved.
    Tokens(2);
    const std::string saved = Stored(TalentManager::SaveKey);
    EXPECT_FALSE(talents->IsAffordable(2));
    // The level and parent rules would let this pass, as talent 1 is full. It is the comparison of
    // 2 tokens with 2.5 that refuses it.
    EXPECT_FALSE(talents->IncreaseLevel(2));
    EXPECT_EQ(Tokens(), 2);
    EXPECT_EQ(Level(2), 0);
    EXPECT_EQ(talents->GetTalentValue(TalentTreeNodeType::MeleeDamage), 0.f);
    EXPECT_EQ(Stored(TalentManager::SaveKey), saved);
    EXPECT_EQ(upgradeSounds, 0);

    // With 3 tokens it costs the whole part of the price.
    Tokens(3);
    EXPECT_TRUE(talents->IncreaseLevel(2));
    // The price 2.5 is cut to 2 when it is spent, so 3 tokens leave 1. Rounding up would leave 0.
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(Level(2), 1);
    EXPECT_EQ(upgradeSounds, 1);
    // No test code called SaveData, so a successful buy stores the levels by itself.
    EXPECT_EQ(Stored(TalentManager::SaveKey), "1:2|2:1");
}

TEST_F(Talents, TotalsByKindFollowEveryLevelAndSurviveARestart) {
    for (const auto& entry : engine::EnumNames<TalentTreeNodeType>::entries)
        EXPECT_EQ(talents->GetTalentValue(entry.value), 0.f) << entry.name;
    Buy(1, 2);
    Buy(3);
    Buy(2, 3);
    Buy(5);
    // Two talents of one kind add up: 0.1 x 2 + 0.2 x 1.
    EXPECT_FLOAT_EQ(talents->GetTalentValue(TalentTreeNodeType::AllDamage), 0.4f);
    EXPECT_FLOAT_EQ(talents->GetTalentValue(TalentTreeNodeType::MeleeDamage), 0.15f);
    EXPECT_FLOAT_EQ(talents->GetTalentValue(TalentTreeNodeType::MeleeCount), 1.f);
    EXPECT_EQ(talents->GetTalentValue(TalentTreeNodeType::AllHealth), 0.f);
    EXPECT_EQ(talents->GetTalentValue(static_cast<TalentTreeNodeType>(77)), 0.f) << "a kind without an entry";

    // The saved text: raised talents only, in data order, "id:level" joined by "|".
    EXPECT_EQ(Stored(TalentManager::SaveKey), "1:2|2:3|3:1|5:1");
    // Kept to be compared exactly after the restart: the total rebuilt from the saved levels has
    // to be the same float as the one reached buy by buy, not just a close one.
    const float allDamage = talents->GetTalentValue(TalentTreeNodeType::AllDamage);
    ReopenStore();
    Start();
    EXPECT_EQ(Level(1), 2);
    EXPECT_EQ(Level(2), 3);
    EXPECT_EQ(Level(3), 1);
    EXPECT_EQ(Level(4), 0);
    EXPECT_EQ(Level(5), 1);
    EXPECT_EQ(talents->GetTalentValue(TalentTreeNodeType::AllDamage), allDamage);
    EXPECT_FLOAT_EQ(talents->GetTalentValue(TalentTreeNodeType::MeleeCount), 1.f);
    talents->OnDestroy();
    EXPECT_EQ(Stored(TalentManager::SaveKey), "1:2|2:3|3:1|5:1");
    // Index 3 follows the display order 1, 3, 4, 2, 5, so it is talent 2 with its three levels.
    EXPECT_EQ(talents->BuildTalentStateData().allTalents[3].currentLevel, 3) << "talent 2 in its row";
    // The text was read without a fault, so no copy was set aside.
    EXPECT_FALSE(Store().HasKey(std::string(TalentManager::SaveKey) + ".unreadable"));
}

TEST_F(Talents, HighestRaisableIdDecidesAndOnlyItsPriceCounts) {
    // Talent 1 is the only one without a parent in the way: 2 and 3 wait for it, 4 has a parent
    // that does not exist, and 5 waits for 2 and 3.
    EXPECT_EQ(talents->GetHighestUpgradeableTalentId(), 1);
    Buy(1, 2);
    Buy(3);
    // 2 and 3 are open, 3 is full: the largest raisable id is 2, whatever it costs.
    EXPECT_EQ(talents->GetHighestUpgradeableTalentId(), 2);
    Tokens(1);
    // One token would pay for a talent of price 1, but only the talent with the highest raisable
    // id is looked at.
    EXPECT_FALSE(talents->IsTalentsUpgradeable()) << "talent 2 costs 2 whole tokens";
    Tokens(2);
    EXPECT_TRUE(talents->IsTalentsUpgradeable());
    // The same 2 tokens give two answers: the check above uses the whole part, 2, while
    // IsAffordable uses 2.5. A buy would still be refused.
    EXPECT_FALSE(talents->IsAffordable(2)) << "the page compares the real price";
}

struct SavedTextCase {
    const char* name;
    const char* text;
    std::vector<int32_t> levels;  // of talents 1 to 5
    // True when part of the text could not be taken as written. The whole original is then
    // expected under the save key with ".unreadable" added.
    bool setAside;
};

// Names the row in test listings.
void PrintTo(const SavedTextCase& c, std::ostream* out) { *out << c.name; }

// SetUp of the base has already started a manager on a store without this text, so the test body
// stores its text and calls Start a second time.
class SavedTexts : public Talents, public ::testing::WithParamInterface<SavedTextCase> {};

TEST_P(SavedTexts, WhatReadsIsKeptAndAnythingElseIsSetAsideAndReported) {
    const SavedTextCase& c = GetParam();
    Store().SetString(TalentManager::SaveKey, c.text);
    Start();
    std::vector<int32_t> levels;
    for (int32_t id = 1; id <= 5; ++id) levels.push_back(Level(id));
    EXPECT_EQ(levels, c.levels);
    const std::string aside = std::string(TalentManager::SaveKey) + ".unreadable";
    if (c.setAside) {
        EXPECT_EQ(Stored(aside), c.text);
        EXPECT_TRUE(LoggedContaining("TalentManager: the saved levels under \"TalentLevels\" do not all read"));
    } else {
        EXPECT_FALSE(Store().HasKey(aside));
    }
    // The next save writes what was read; the original stays aside.
    talents->SaveData();
    if (c.setAside) { EXPECT_EQ(Stored(aside), c.text); }
}

// In the third row 3:1 and 1:1 count. The repeat of 3, the id x, the bare 7 and the triple 2:1:1
// change nothing but cause the copy. In the last row talent 2 keeps level 1 although its parent is
// at 0, so loading does not apply the parent rule. The names become part of the test names, which
// is why they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Talents, SavedTexts,
    ::testing::Values(SavedTextCase{"Plain", "1:2|3:1", {2, 0, 1, 0, 0}, false},
                      SavedTextCase{"EmptyPiecesAreNoFault", "|1:1||", {1, 0, 0, 0, 0}, false},
                      SavedTextCase{"RepeatsBadPairsAndBareIds", "3:1|1:1|3:4|x:1|7|2:1:1", {1, 0, 1, 0, 0}, true},
                      SavedTextCase{"UnknownId", "1:1|42:3", {1, 0, 0, 0, 0}, true},
                      SavedTextCase{"LevelAboveTheMaximumIsClamped", "1:7", {2, 0, 0, 0, 0}, true},
                      SavedTextCase{"NegativeLevel", "1:-1|2:1", {0, 1, 0, 0, 0}, true}),
    [](const ::testing::TestParamInfo<SavedTextCase>& info) { return info.param.name; });

TEST(TalentData, MissingCollectionStopsTheStart) {
    const testsupport::TempFolder empty("no_talent_data");
    // The environment points at the folder, so the folder is declared first and removed last.
    const testsupport::TestEnvironment env({.assets = empty.path()});
    TalentManager talents;
    try {
        // No wallet has been set, as Init is expected to stop at the missing collection. The full
        // message is compared because it names the path that was looked up.
        talents.Init();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "TalentCollection not found at Resources path: Data/SO/DataCollection/TalentCollection");
    }
}

}  // namespace
