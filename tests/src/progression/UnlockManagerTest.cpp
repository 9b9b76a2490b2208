/*
 * Checks how UnlockManager decides whether items, features, units and dungeons are open, which
 * texts it shows for closed ones, and how acknowledged content is remembered. The fixture starts a
 * whole game, and Progress then sets the last completed stage and wave directly, so each check
 * sees the new progress at once. Features and units follow different rules for the same kinds of
 * gate, and the debug switch affects the feature rule but not the unit rule. A last test loads
 * data with a repeated gate and expects Init to throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/core/events/EventFieldTypes.h"
#include "tests/src/progression/CampaignFixture.h"

namespace {

using Code::Data::GameplayData::ContentType;
using Code::Data::GameplayData::ItemType;
using Code::Data::GameplayData::UnitType;
using Code::Data::GameplayData::UnlockType;
using Code::Managers::MetaFeatureType;
using Code::StateManagement::GameStateType;

class UnlockGates : public campaigntest::CampaignTest {
protected:
    void SetUp() override {
        // The base has to be set up first, since Start brings up the game on top of it and every
        // test here uses that game.
        CampaignTest::SetUp();
        Start();
    }
    Code::Managers::UnlockManager& Unlock() { return game->unlock; }
    // Stage and wave are set independently, even to pairs that play could not reach, so a test can
    // show which of the two a gate reads.
    void Progress(int32_t stageId, int32_t waveId) {
        game->stage.stageSaveData.lastCompletedStageID = stageId;
        game->stage.stageSaveData.lastCompletedWaveID = waveId;
    }
};

struct FeatureCase {
    const char* what;
    ItemType item;
    int32_t lastStage;
    int32_t lastWave;
    bool debug;
    bool unlocked;
};

// The feature rule over the item gates of the fixture: MeleeBuff StageFinished 5, RangedGem
// WaveFinished 1003, MagicUnit ChapterFinished 2, MeleeUnit without a gate.
TEST_F(UnlockGates, FeatureRuleTable) {
    const FeatureCase cases[] = {
        {"stage gate below its stage", ItemType::MeleeBuff, 4, 9999, false, false},
        {"stage gate at its stage", ItemType::MeleeBuff, 5, 0, false, true},
        {"stage gate past its stage", ItemType::MeleeBuff, 6, 0, false, true},
        {"wave gate reads the wave id, not the stage id", ItemType::RangedGem, 5000, 1002, false, false},
        {"wave gate at its wave", ItemType::RangedGem, 0, 1003, false, true},
        {"chapter gate is always open", ItemType::MagicUnit, 0, 0, false, true},
        {"no gate is open", ItemType::MeleeUnit, 0, 0, false, true},
        {"debug switch opens a closed gate", ItemType::MeleeBuff, 0, 0, true, true},
    };
    for (const FeatureCase& c : cases) {
        SCOPED_TRACE(c.what);
        Progress(c.lastStage, c.lastWave);
        // Set in every row, so an open switch from one row cannot carry over into the next.
        Unlock().isAllSkillsUnlocked_debug = c.debug;
        EXPECT_EQ(Unlock().IsItemUnlocked(c.item), c.unlocked);
    }
}

TEST_F(UnlockGates, FeatureRuleForNamedFeaturesBuffsAndSlots) {
    Progress(101, 1001);
    EXPECT_TRUE(Unlock().IsFeatureAvailable("Dungeons"));
    EXPECT_FALSE(Unlock().IsMetaFeatureUnlocked(MetaFeatureType::Heroes));
    EXPECT_FALSE(Unlock().IsMetaFeatureUnlocked(MetaFeatureType::Talents));
    // The feature rule does not compare a chapter gate with anything, so it is open at whatever
    // progress.
    EXPECT_TRUE(Unlock().IsMetaFeatureUnlocked(MetaFeatureType::AutoSummon));  // ChapterFinished
    EXPECT_TRUE(Unlock().IsMetaFeatureUnlocked(MetaFeatureType::IdleRewards));  // no gate
    EXPECT_FALSE(Unlock().IsBuffUnlocked("MeleeDamage"));
    EXPECT_TRUE(Unlock().IsBuffUnlocked("RangedDamage"));
    // FirstSlot and ThirdSlot open at 101, SecondSlot at 102: each is counted by itself.
    EXPECT_EQ(Unlock().GetUnlockSlotCount(), 2);
    Progress(102, 1002);
    // Stage 102 adds SecondSlot to the two that were open at 101. One slot is still closed, and
    // only the debug switch below brings the count to 4.
    EXPECT_EQ(Unlock().GetUnlockSlotCount(), 3);
    EXPECT_TRUE(Unlock().IsBuffUnlocked("MeleeDamage"));

    // Progress goes back to nothing, so whatever is open after the next line is open because of
    // the debug switch.
    Progress(0, 0);
    Unlock().Debug_UnlockAll();
    EXPECT_EQ(Unlock().GetUnlockSlotCount(), 4);
    EXPECT_TRUE(Unlock().IsMetaFeatureUnlocked(MetaFeatureType::Heroes));
}

struct UnitCase {
    const char* what;
    const char* name;
    int32_t lastStage;
    int32_t lastWave;
    bool unlocked;
};

// The unit rule over the unit gates of the fixture: Knight ChapterFinished 2, Hunter WaveFinished
// 1002, Zeus with the type None and 201.
TEST_F(UnlockGates, UnitRuleTable) {
    // Here a chapter gate is compared with the stage id, where the feature rule leaves it open:
    // Knight with value 2 is closed at stage 1 and open at stage 2. A name that matches no unit
    // type has no gate to fail and counts as open.
    const UnitCase cases[] = {
        {"chapter gate compares the stage id", "Knight", 1, 0, false},
        {"chapter gate open once the stage id reaches it", "Knight", 2, 0, true},
        {"by number as well as by name", "620", 2, 0, true},
        {"wave gate below its wave", "Hunter", 9999, 1001, false},
        {"wave gate at its wave", "Hunter", 0, 1002, true},
        {"None gate compares the stage id", "Zeus", 200, 9999, false},
        {"None gate open at its stage", "Zeus", 201, 0, true},
        {"type without a gate", "Pope", 0, 0, true},
        {"not a member name", "Dragon", 0, 0, true},
        {"the None member", "None", 0, 0, true},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Progress(c.lastStage, c.lastWave);
        EXPECT_EQ(Unlock().IsUnitUnlocked(c.name), c.unlocked);
        // Heroes are expected to follow the unit rule in every row.
        EXPECT_EQ(Unlock().IsHeroUnlocked(c.name), c.unlocked);
    }
}

TEST_F(UnlockGates, DebugSwitchLeavesUnitsHeroesAndDungeonsClosed) {
    Unlock().Debug_UnlockAll();
    EXPECT_FALSE(Unlock().IsUnitUnlocked("Knight"));
    EXPECT_FALSE(Unlock().IsHeroUnlocked("Hunter"));
    // The switch opens the Heroes feature but not the dungeon of the same name, so the two
    // questions cannot stand in for each other.
    EXPECT_FALSE(Unlock().IsDungeonUnlocked("Heroes"));
    EXPECT_TRUE(Unlock().IsDungeonUnlocked("Resources"));
    Progress(102, 0);
    EXPECT_TRUE(Unlock().IsDungeonUnlocked("Heroes"));
}

TEST_F(UnlockGates, SpecialUnitsIgnoreTheArcher) {
    // Only the Archer's gate (StageFinished 0) is met.
    EXPECT_FALSE(Unlock().IsSpecialUnitUnlocked());
    // Wave 1002 meets the gate of Hunter while Knight and Zeus stay closed at stage 0, so one
    // special unit is enough.
    Progress(0, 1002);
    EXPECT_TRUE(Unlock().IsSpecialUnitUnlocked());
    Unlock().unitUnlockConditions.clear();
    // At least one met gate is needed, so an empty list means no. That differs from
    // IsUnitUnlocked, where a type without a gate is open.
    EXPECT_FALSE(Unlock().IsSpecialUnitUnlocked());
}

TEST_F(UnlockGates, NextUnlockingItemIsTheNearestStageAhead) {
    // Item stage gates at 3, 5, 5 and 9.
    Progress(4, 0);
    // At stage 4 the gates ahead are 5, 5 and 9. The nearest is 5, and both items that share it
    // count as next. The gate at 3 is already passed.
    EXPECT_TRUE(Unlock().IsNextUnlocking(ItemType::MeleeBuff));
    EXPECT_TRUE(Unlock().IsNextUnlocking(ItemType::MagicGem));
    EXPECT_FALSE(Unlock().IsNextUnlocking(ItemType::SupportUnit));
    EXPECT_FALSE(Unlock().IsNextUnlocking(ItemType::Blessing));
    // This item has a wave gate and the next one has none, so neither takes part in the search for
    // the nearest stage.
    EXPECT_FALSE(Unlock().IsNextUnlocking(ItemType::RangedGem));
    EXPECT_FALSE(Unlock().IsNextUnlocking(ItemType::MeleeUnit));
    // The last gate is at 9 and a gate equal to the current stage is no longer ahead, so nothing
    // is left to unlock.
    Progress(9, 0);
    for (ItemType type : {ItemType::MeleeBuff, ItemType::MagicGem, ItemType::SupportUnit, ItemType::Blessing})
        EXPECT_FALSE(Unlock().IsNextUnlocking(type));
}

TEST_F(UnlockGates, LockTexts) {
    EXPECT_EQ(Unlock().GetUnlockConditionText(static_cast<GameStateType>(30)), "Beat\nOld Road");
    EXPECT_EQ(Unlock().GetUnlockConditionText(static_cast<GameStateType>(40)), "Beat\nGreen Fields");
    EXPECT_EQ(Unlock().GetUnlockConditionText(static_cast<GameStateType>(60)), "");  // a wave gate
    EXPECT_EQ(Unlock().GetUnlockConditionText(static_cast<GameStateType>(10)), "");
    // The wave id 1002 is shown to the player as a wave within a stage. For Knight's chapter gate
    // there is no such text, only "Locked".
    EXPECT_EQ(Unlock().GetUnitUnlockText(UnitType::Hunter), "Clear Wave 2 of Stage 1");
    EXPECT_EQ(Unlock().GetUnitUnlockText(UnitType::Knight), "Locked");
    EXPECT_EQ(Unlock().GetMetaFeatureUnlockText("Heroes"), "Beat\nOld Road");
    EXPECT_EQ(Unlock().GetMetaFeatureUnlockText("Unknown"), "Locked");
    // The dungeon text keeps the stage name on the same line, whereas the feature text for the
    // same stage breaks before it.
    EXPECT_EQ(Unlock().GetDungeonUnlockText("Heroes"), "Beat Old Road");
    EXPECT_EQ(Unlock().GetDungeonUnlockText("Talents"), "Locked");
    // A stage id the catalogue lacks names the current stage.
    EXPECT_EQ(Unlock().GetItemUnlockText(ItemType::MeleeBuff), "Beat\nGreen Fields");
    EXPECT_EQ(Unlock().GetItemUnlockText(ItemType::RangedGem), "Locked");
    EXPECT_EQ(Unlock().GetUnlockValue(UnitType::Hunter), 1002);
    EXPECT_EQ(Unlock().GetUnlockValue(UnitType::Spartan), 0);
}

TEST_F(UnlockGates, AnnouncementFlags) {
    EXPECT_TRUE(Unlock().ShowUnlockWindow("MeleeBuff", ContentType::ItemType));
    EXPECT_FALSE(Unlock().ShowUnlockWindow("RangedGem", ContentType::ItemType));
    EXPECT_TRUE(Unlock().ShowUnlockWindow("Knight", ContentType::UnitType));
    EXPECT_TRUE(Unlock().ShowUnlockWindow("Heroes", ContentType::FeatureUnlock));
    // The same name gives true as a feature and false as a dungeon, so the content type decides
    // which entry is looked up.
    EXPECT_FALSE(Unlock().ShowUnlockWindow("Heroes", ContentType::DungeonUnlock));
    EXPECT_FALSE(Unlock().ShowUnlockWindow("MeleeDamage", ContentType::ItemBuff));
    // A name without an entry announces nothing.
    EXPECT_FALSE(Unlock().ShowUnlockWindow("Missing", ContentType::FeatureUnlock));
    EXPECT_FALSE(Unlock().ShowUnlockWindow("Ignored", ContentType::None));
}

TEST_F(UnlockGates, AcknowledgedContentOutlivesARestart) {
    EXPECT_FALSE(Unlock().IsContentUnlocked("Heroes"));
    // The store keeps the mark under the bare content name, and only the value 1 counts as
    // acknowledged: 2 does not.
    Store().SetInt("Talents", 2);
    EXPECT_FALSE(Unlock().IsContentUnlocked("Talents"));
    Unlock().UnlockContent("Heroes");
    EXPECT_TRUE(Unlock().IsContentUnlocked("Heroes"));
    // Flushed before the store is reopened, so the mark has been written out by the time the
    // second Start reads it.
    Store().Flush();
    ReopenStore();
    Start();
    EXPECT_TRUE(Unlock().IsContentUnlocked("Heroes"));
    EXPECT_EQ(Store().GetInt("Heroes"), 1);
}

TEST_F(UnlockGates, ConditionComparisonAlone) {
    Progress(5, 1003);
    // The switch is on throughout, yet closed conditions below still answer false: this comparison
    // looks at progress alone, and the switch acts in the methods above it.
    Unlock().Debug_UnlockAll();
    // Reaching the value is enough: with stage 5 completed, 5 is met and 6 is not.
    EXPECT_TRUE(Unlock().IsConditionSatisfied(UnlockType::StageFinished, 5));
    EXPECT_FALSE(Unlock().IsConditionSatisfied(UnlockType::StageFinished, 6));
    EXPECT_FALSE(Unlock().IsConditionSatisfied(UnlockType::WaveFinished, 1004));
    EXPECT_TRUE(Unlock().IsConditionSatisfied(UnlockType::ChapterFinished, 99));
}

}  // namespace

namespace {

using UnlockData = campaigntest::CampaignTest;

TEST_F(UnlockData, RepeatedGateStopsInit) {
    // The root is changed before Init so that the manager loads the data with the repeated gate.
    // The suite uses the plain campaign fixture, so no game has been started on the regular data.
    engine::DataAssets::SetRoot(SOULMARCH_TESTS_DIR "/src/progression/fixtures/badunlock");
    Code::Managers::UnlockManager repeated;
    EXPECT_THROW(repeated.Init(), std::runtime_error);
}

}  // namespace
