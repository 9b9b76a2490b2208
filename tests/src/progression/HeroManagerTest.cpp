/*
 * Checks the hero roster on the campaign fixture: its saved record, upgrade prices, deck slots and
 * unlocks. Tests set stage progress and card counts directly, call HeroManager, then read its
 * in-memory record or the stored JSON. Stage progress decides how many deck slots are open, so a
 * test that equips heroes has to open slots first. A restart is played by ReopenStore followed by
 * Start, which loads whatever the store then holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/progression/SoundManager.h"
#include "tests/src/progression/CampaignFixture.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::HeroType;
using Code::Data::GameplayData::PassiveAbility;
using Code::Data::GameplayData::UnitType;
using Code::Managers::HeroManager;

// SetUp has already run Start once, so a test that needs a particular record writes it to the
// store and calls Start again.
class Heroes : public campaigntest::CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        Start();
    }
    HeroManager& Hero() { return game->heroes; }
    // Sets progress by writing the fields in memory, without playing a stage. Slot counts and
    // unlock checks made afterwards follow the new values.
    void Progress(int32_t stageId, int32_t waveId) {
        game->stage.stageSaveData.lastCompletedStageID = stageId;
        game->stage.stageSaveData.lastCompletedWaveID = waveId;
    }
    // Sets the count rather than adding to it. A hero's cards are the currency with the same
    // number as its unit type, hence the cast, and ChangeCurrency takes a difference: going from
    // 39 cards to 40 passes 1.
    void Cards(UnitType hero, int32_t count) {
        const auto currency = static_cast<CurrencyType>(hero);
        game->currency.ChangeCurrency(count - game->currency.GetCurrencyCount(currency), currency);
    }
    int32_t CardsOf(UnitType hero) { return game->currency.GetCurrencyCount(static_cast<CurrencyType>(hero)); }
    // The result of Find is used unchecked, so the hero must be in the record.
    int32_t Level(UnitType hero) { return Hero().heroSaveData.metaData.Find(hero)->Level; }
};

TEST_F(Heroes, FirstRunRecordAndRestart) {
    // Loading alone writes nothing; the record first appears when a hero is equipped below.
    EXPECT_FALSE(Store().HasKey(HeroManager::SaveKey));
    ASSERT_EQ(Hero().heroSaveData.metaData.size(), 14u);
    EXPECT_EQ(Hero().heroSaveData.metaData.begin()->first, UnitType::Hunter);
    EXPECT_TRUE(Hero().heroSaveData.deckUnits.empty());
    // The categories have an order of their own, with Knight first, whereas the record begins with
    // Hunter.
    EXPECT_EQ(Hero().GetUnitCategories(),
              (std::vector<UnitType>{UnitType::Knight, UnitType::Hunter, UnitType::Pope, UnitType::Zeus}));
    EXPECT_EQ(Hero().GetHeroAbilityIcon(PassiveAbility::StunChance), "icon_stun");

    // Without this progress no slot is open and both EquipHero calls would do nothing.
    Progress(201, 0);
    Hero().EquipHero(UnitType::Hunter);
    Hero().EquipHero(UnitType::Knight);
    const std::string stored = Stored(HeroManager::SaveKey);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    // Heroes are keyed by name here, while the deck at the record's end holds numbers.
    EXPECT_EQ(stored.rfind(R"({"metaData":{"Hunter":{"Tier":1,"Level":1,"UnitType":610,"IsUnlocked":false},)"
                           R"("Knight":{"Tier":1,"Level":1,"UnitType":620,"IsUnlocked":false},)",
                           0),
              0u);
    EXPECT_NE(stored.find(R"("Pirate":{"Tier":1,"Level":1,"UnitType":750,"IsUnlocked":false}},"deckUnits":[610,620]})"),
              std::string::npos);

    ReopenStore();
    Start();
    EXPECT_EQ(Hero().heroSaveData.deckUnits, (std::vector<UnitType>{UnitType::Hunter, UnitType::Knight}));
    // A pause with nothing changed has to write the same text again.
    Hero().OnAppPaused();
    EXPECT_EQ(Stored(HeroManager::SaveKey), stored);
}

TEST_F(Heroes, RecordsThatGiveNoHeroesAreReplacedWhole) {
    const std::string texts[] = {
        "",
        "not json at all",
        R"({"metaData":{},"deckUnits":[620]})",
        R"({"deckUnits":[620]})",
        R"({"metaData":{"Dragon":{"Level":3}}})",
    };
    // A deck is dropped along with a roster that gives no heroes: the two texts that list 620
    // still end with an empty deck.
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Store().SetString(HeroManager::SaveKey, text);
        Start();
        EXPECT_EQ(Hero().heroSaveData.metaData.size(), 14u);
        EXPECT_TRUE(Hero().heroSaveData.deckUnits.empty());
    }
    // The loop reuses one key for text set aside, so what remains is the last record, whose only
    // hero has an unknown name.
    EXPECT_EQ(Stored(std::string(HeroManager::SaveKey) + ".unreadable"), R"({"metaData":{"Dragon":{"Level":3}}})");

    // Numbers are read as keys too, and a record without a deck gets an empty one.
    Store().SetString(HeroManager::SaveKey, R"({"metaData":{"620":{"Tier":2,"Level":3,"UnitType":620,"IsUnlocked":true}}})");
    // Key 620 is the Knight's number, so the level and unlock mark below are his.
    Start();
    EXPECT_EQ(Level(UnitType::Knight), 3);
    EXPECT_TRUE(Hero().IsHeroUnlocked(HeroType::Knight));
    EXPECT_TRUE(Hero().heroSaveData.deckUnits.empty());
}

TEST_F(Heroes, UpgradesCostTheCurrentRowUntilComplete) {
    Cards(UnitType::Knight, 100);
    EXPECT_TRUE(Hero().IsHeroUpgradeable(UnitType::Knight));
    // The Knight pays 10 cards for level 2 and 20 for level 3: 100, 90, 70. Level 3 also brings
    // tier 2.
    Hero().UpgradeHero(UnitType::Knight);
    EXPECT_EQ(Level(UnitType::Knight), 2);
    EXPECT_EQ(CardsOf(UnitType::Knight), 90);
    Hero().UpgradeHero(UnitType::Knight);
    EXPECT_EQ(Level(UnitType::Knight), 3);
    EXPECT_EQ(Hero().heroSaveData.metaData.Find(UnitType::Knight)->Tier, 2);
    EXPECT_EQ(CardsOf(UnitType::Knight), 70);
    // 70 cards are left, so it is the lack of a further level that stops him, and another call
    // must not charge anything.
    EXPECT_FALSE(Hero().IsHeroUpgradeable(UnitType::Knight));
    Hero().UpgradeHero(UnitType::Knight);
    EXPECT_EQ(Level(UnitType::Knight), 3);
    EXPECT_EQ(CardsOf(UnitType::Knight), 70);

    // One card short: the Hunter's first upgrade goes through with 5 in the UpgradeAll test.
    Cards(UnitType::Hunter, 4);
    EXPECT_FALSE(Hero().IsHeroUpgradeable(UnitType::Hunter));
    EXPECT_FALSE(Hero().IsHeroUpgradeable(UnitType::Pirate));  // no rows
}

TEST_F(Heroes, LevelWithoutARowFallsBackByPosition) {
    Hero().heroSaveData.metaData.Find(UnitType::Pope)->Level = 2;
    // Pope has rows of levels 1 and 3: the price is the next row's, the current row the second.
    ASSERT_NE(Hero().GetCurrentUpgradeData(UnitType::Pope), nullptr);
    EXPECT_EQ(Hero().GetCurrentUpgradeData(UnitType::Pope)->Level, 3);
    EXPECT_EQ(Hero().GetNextTierUpgradeData(UnitType::Pope)->Level, 3);
    EXPECT_EQ(Hero().GetNextTierUpgradeData(UnitType::Knight)->Level, 2);
    // The price is 40 cards: 39 are refused, while exactly 40 are enough and leave 0.
    Cards(UnitType::Pope, 39);
    EXPECT_FALSE(Hero().IsHeroUpgradeable(UnitType::Pope));
    Cards(UnitType::Pope, 40);
    Hero().UpgradeHero(UnitType::Pope);
    EXPECT_EQ(Level(UnitType::Pope), 3);
    EXPECT_EQ(CardsOf(UnitType::Pope), 0);
}

TEST_F(Heroes, UpgradeAllRaisesEachAffordableHeroOneLevel) {
    int32_t sounds = 0;
    // The handler holds a reference to a local counter and the event is static, so it has to be
    // unsubscribed before the test returns.
    const uint64_t listening = Code::Managers::SoundManager::OnPlaySound.Subscribe(
        [&](Code::Data::GameplayData::SoundClipType clip, std::optional<float>) {
            if (clip == Code::Data::GameplayData::SoundClipType::TalentUpgrade) ++sounds;
        });
    Cards(UnitType::Knight, 1000);
    Cards(UnitType::Hunter, 5);
    // The first call raises both Knight and Hunter to level 2 with a single sound. The second
    // takes only the Knight on, to level 3.
    Hero().UpgradeAll();
    Hero().UpgradeAll();  // nothing affordable but the Knight: still one sound
    Code::Managers::SoundManager::OnPlaySound.Unsubscribe(listening);
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(Level(UnitType::Knight), 3);
    // At level 3 the Knight has nothing left to buy, so he is put back to 2 to make the stage gate
    // the only thing in the way below.
    Hero().heroSaveData.metaData.Find(UnitType::Knight)->Level = 2;
    EXPECT_EQ(Level(UnitType::Knight), 2);
    EXPECT_EQ(Level(UnitType::Hunter), 2);
    EXPECT_EQ(Level(UnitType::Pope), 1);
    // No pause was reported, so UpgradeAll itself stored the record.
    EXPECT_TRUE(Store().HasKey(HeroManager::SaveKey));

    // The Knight can still afford a level, but "MetaUpgrade" opens only at stage 101.
    EXPECT_FALSE(Hero().AnyUnitUpgradeAffordable());
    Progress(101, 0);
    EXPECT_TRUE(Hero().AnyUnitUpgradeAffordable());
}

TEST_F(Heroes, DeckRules) {
    // No hero slot: nothing is equipped and nothing removed.
    Hero().EquipHero(UnitType::Knight);
    EXPECT_TRUE(Hero().heroSaveData.deckUnits.empty());
    EXPECT_FALSE(Store().HasKey(HeroManager::SaveKey));

    Progress(102, 0);  // three slots
    for (UnitType hero : {UnitType::Knight, UnitType::Hunter, UnitType::Pope}) Hero().EquipHero(hero);
    // The three slots are full, so Zeus takes the place of the last hero, Pope.
    Hero().EquipHero(UnitType::Zeus);
    EXPECT_EQ(Hero().heroSaveData.deckUnits,
              (std::vector<UnitType>{UnitType::Knight, UnitType::Hunter, UnitType::Zeus}));
    // Equipping a hero already in the deck neither duplicates nor moves him.
    Hero().EquipHero(UnitType::Knight);
    EXPECT_EQ(Hero().heroSaveData.deckUnits.size(), 3u);
    Hero().UnequipHero(UnitType::Hunter);
    // Pirate is not in the deck, and removing him changes nothing.
    Hero().UnequipHero(UnitType::Pirate);
    EXPECT_EQ(Hero().heroSaveData.deckUnits, (std::vector<UnitType>{UnitType::Knight, UnitType::Zeus}));
    EXPECT_TRUE(Logged("HeroManager: EquipHero: Zeus"));
    EXPECT_TRUE(Logged("HeroManager: UnequipHero: Hunter"));

    // Rows come back in deck order, so the Knight's is first.
    const auto rows = Hero().GetDeckUnits();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Parent, UnitType::Knight);
}

TEST_F(Heroes, BestDeckByCombatPowerOrAtRandom) {
    Progress(101, 1002);  // Knight, Hunter and Pope unlocked; two slots
    EXPECT_EQ(Hero().GetUnlockedHeroes(), (std::vector<UnitType>{UnitType::Knight, UnitType::Hunter, UnitType::Pope}));
    Hero().EquipBest(false);
    // Hunter 300 + 10 against Knight and Pope at 100 + 10: equal powers keep the list order.
    EXPECT_EQ(Hero().heroSaveData.deckUnits, (std::vector<UnitType>{UnitType::Hunter, UnitType::Knight}));

    // A random deck cannot be predicted, so only its size and the absence of a duplicate are
    // checked.
    Hero().EquipBest(true);
    ASSERT_EQ(Hero().heroSaveData.deckUnits.size(), 2u);
    EXPECT_NE(Hero().heroSaveData.deckUnits[0], Hero().heroSaveData.deckUnits[1]);

    Progress(201, 0);  // four slots, but only Knight, Pope and Zeus pass
    Hero().EquipBest(false);
    // A slot with no hero to fill it stays empty: three heroes for four slots.
    EXPECT_EQ(Hero().heroSaveData.deckUnits.size(), 3u);
}

TEST_F(Heroes, UnlockMarks) {
    EXPECT_FALSE(Hero().IsHeroUnlocked(HeroType::Zeus));
    Hero().UnlockHero(HeroType::Zeus);
    EXPECT_TRUE(Hero().IsHeroUnlocked(HeroType::Zeus));
    // No pause is reported before this, so the unlock mark has to reach the store without one.
    ReopenStore();
    Start();
    EXPECT_TRUE(Hero().IsHeroUnlocked(HeroType::Zeus));
}

}  // namespace

TEST_F(Heroes, SlotsOpenedByUnlockAllStayOpenAfterARestartAndTheDeckKeepsItsHeroes) {
    // No stage won: every slot is shut until the developer menu's Unlock all.
    EXPECT_EQ(game->unlock.GetUnlockSlotCount(), 0);
    // This must come before equipping, because with no open slot EquipHero does nothing.
    game->unlock.Debug_UnlockAll();
    EXPECT_EQ(game->unlock.GetUnlockSlotCount(), 4);
    Hero().EquipHero(UnitType::Knight);
    Hero().EquipHero(UnitType::Hunter);

    ReopenStore();
    Start();
    EXPECT_FALSE(game->unlock.isAllSkillsUnlocked_debug) << "the switch itself lasts one run";
    // The debug switch is off again, so the four open slots come from what was stored and not from
    // the switch.
    EXPECT_EQ(game->unlock.GetUnlockSlotCount(), 4);
    for (const char* slot : Code::Managers::UnlockManager::HeroSlotKeys) EXPECT_TRUE(game->unlock.IsFeatureAvailable(slot)) << slot;
    EXPECT_EQ(Hero().heroSaveData.deckUnits, (std::vector<UnitType>{UnitType::Knight, UnitType::Hunter}));
    // The message belongs to the repair tested below; with the unlocks on record, it must not be
    // needed here.
    EXPECT_FALSE(LoggedContaining("whose unlock was not recorded"));
}

TEST_F(Heroes, ADeckHeroInASlotWhoseUnlockWasNotRecordedKeepsItsPlace) {
    // A store from a run whose Unlock all left no record: the first and third slots open at stage
    // 101, the second only at 102, and the deck holds two heroes.
    Store().SetString("StageSaveData", R"({"lastCompletedStageID":101,"lastCompletedWaveID":1001})");
    Store().SetString(HeroManager::SaveKey, R"({"metaData":{"Knight":{"Tier":1,"Level":1,"UnitType":620,"IsUnlocked":true},)"
                                            R"("Hunter":{"Tier":1,"Level":1,"UnitType":610,"IsUnlocked":true}},)"
                                            R"("deckUnits":[620,610]})");
    ReopenStore();
    Start();
    // Deck position decides the slot: Knight, listed first, holds the first slot and Hunter the
    // second, which stage 101 alone would leave shut.
    EXPECT_EQ(Hero().heroSaveData.deckUnits, (std::vector<UnitType>{UnitType::Knight, UnitType::Hunter}));
    EXPECT_TRUE(game->unlock.IsFeatureAvailable("SecondSlot"));
    // The first and third slots are open by progress, and the second because Hunter holds it.
    EXPECT_EQ(game->unlock.GetUnlockSlotCount(), 3);
    // The repair is also written to the store, so the slot no longer depends on a hero holding it.
    EXPECT_EQ(Store().GetInt("SecondSlot", 0), 1);
    EXPECT_TRUE(Logged("HeroManager: Hunter holds the deck slot SecondSlot, whose unlock was not recorded; the slot stays open"));
    // The fourth slot holds no hero and stays shut.
    EXPECT_FALSE(game->unlock.IsFeatureAvailable("FourthSlot"));

    // Equipping into the full deck replaces the last hero, as with any deck of open slots.
    Hero().EquipHero(UnitType::Pope);
    // Three slots are open and two are held, so Pope joins in third place and nobody leaves the
    // deck.
    EXPECT_EQ(Hero().heroSaveData.deckUnits, (std::vector<UnitType>{UnitType::Knight, UnitType::Hunter, UnitType::Pope}));
}
