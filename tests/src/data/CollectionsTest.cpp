/*
 * Loads the data collections from a small fixture data set and compares their rows with known
 * values, then feeds some of them faulty documents and checks the error text. The TEST_F cases run
 * on DataFixture, which points the asset root at the fixtures, so Load without an argument finds
 * the test rows; a changed fixture row therefore needs a matching change here. The plain TEST
 * cases call FromJson on inline documents or build fresh records, and need no asset root.
 */
#include <gtest/gtest.h>

#include "src/data/collections/AbilityIconCollection.h"
#include "src/data/collections/AllyFormationCollection.h"
#include "src/data/collections/AltarIconCollection.h"
#include "src/data/collections/AltarStatsCollection.h"
#include "src/data/collections/AltarVisualCollection.h"
#include "src/data/collections/BossPortraitCollection.h"
#include "src/data/collections/CatapultProjectileCollection.h"
#include "src/data/collections/ChapterCollection.h"
#include "src/data/collections/DungeonCollection.h"
#include "src/data/collections/DungeonEndBackgroundCollection.h"
#include "src/data/collections/EnemyProjectileCollection.h"
#include "src/data/collections/HeroUpgradeCollection.h"
#include "src/data/collections/ItemCollection.h"
#include "src/data/collections/ItemLevelsCollection.h"
#include "src/data/collections/ProjectColorCollection.h"
#include "src/data/collections/ProjectTextCollection.h"
#include "src/data/collections/RewardCollection.h"
#include "src/data/collections/RewardIconCollection.h"
#include "src/data/collections/SettingsCollection.h"
#include "src/data/collections/StagesCollection.h"
#include "src/data/collections/TalentCollection.h"
#include "src/data/collections/UnitCategoryIconCollection.h"
#include "src/data/collections/UnitCollection.h"
#include "src/data/collections/UnitIconCollection.h"
#include "src/data/collections/UnlockableCollection.h"
#include "src/data/collections/UtilityCardIconCollection.h"
#include "src/data/collections/VFXSystemSettings.h"
#include "src/data/collections/WavesCollection.h"
#include "tests/src/data/DataFixture.h"

using namespace Code::Data::GameplayData;
using engine::Color;

namespace {

// Fails the test unless loading throws an asset error whose message holds every given part.
template <class Fn>
void ExpectAssetError(Fn&& load, std::initializer_list<std::string> parts) {
    // Other exception types are not caught here and fail the test through GoogleTest.
    try {
        load();
        // Reached when load returns normally; the failure is recorded without throwing, so the
        // handler below is not entered.
        ADD_FAILURE() << "expected an asset error";
    } catch (const engine::AssetError& e) {
        for (const std::string& part : parts)
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
}

}  // namespace

using Collections = DataFixture;

// Collections is an alias of DataFixture, so these tests get its set-up while the runner lists
// them under Collections. The paths are compared character by character, and a file name need not
// match its class: ItemCollection loads ItemsCollection.
TEST_F(Collections, LoadPathsAreTheDataAssetPaths) {
    EXPECT_STREQ(ItemCollection::Path, "Data/SO/DataCollection/ItemsCollection");
    EXPECT_STREQ(RewardCollection::Path, "Data/SO/DataCollection/RewardsCollection");
    EXPECT_STREQ(UnitCollection::Path, "Data/SO/DataCollection/UnitCollection");
    EXPECT_STREQ(VFXSystemSettings::Path, "Settings/VFXSystemSettings");
}

TEST_F(Collections, UnitRowsReadEveryField) {
    UnitCollection units = UnitCollection::Load();
    // ASSERT instead of EXPECT, because the lines below index rows up to 4 and must not run on a
    // shorter list.
    ASSERT_EQ(units.unitSourceData.size(), 6u);
    const UnitData& footman = units.unitSourceData[0];
    EXPECT_EQ(footman.id, 10);
    EXPECT_EQ(footman.type, UnitType::Footman);
    EXPECT_EQ(footman.team, UnitTeam::Ally);
    EXPECT_EQ(footman.group, UnitGroup::Soldier);
    EXPECT_EQ(footman.category, UnitCategory::Melee);
    EXPECT_EQ(footman.unitControllerTemplate, "Prefabs/Units/Footman");
    EXPECT_FLOAT_EQ(footman.range, 1.5f);
    EXPECT_EQ(footman.targetType, UnitTargetType::First);
    EXPECT_EQ(footman.ability, PassiveAbility::BlockChance);
    EXPECT_FLOAT_EQ(footman.abilityValue, 0.05f);
    EXPECT_EQ(footman.displayName, "Footman");
    // Fields left out keep the record's defaults.
    EXPECT_EQ(units.unitSourceData[1].visual, "");
    EXPECT_EQ(units.unitSourceData[1].group, UnitGroup::None);
    EXPECT_EQ(units.unitSourceData[4].cooldownType, CooldownType::Time);
    EXPECT_EQ(units.unitSourceData[3].projectile, UnitProjectileType::Arrow);
}

TEST_F(Collections, CampaignRows) {
    StagesCollection stages = StagesCollection::Load();
    ASSERT_EQ(stages.stagesSourceData.size(), 2u);
    EXPECT_EQ(stages.stagesSourceData[0].waves, (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(stages.stagesSourceData[0].stageBottomBG, "bg_fields_bottom");
    EXPECT_FLOAT_EQ(stages.stagesSourceData[1].enemiesHealth, 1.2f);

    WavesCollection waves = WavesCollection::Load();
    ASSERT_EQ(waves.wavesSourceData.size(), 2u);
    ASSERT_EQ(waves.wavesSourceData[0].enemies.size(), 2u);
    EXPECT_EQ(waves.wavesSourceData[0].enemies[1].enemyId, 1100);
    EXPECT_EQ(waves.wavesSourceData[0].enemies[1].unitType, UnitType::EnemyTank);
    EXPECT_EQ(waves.wavesSourceData[0].enemies[0].enemyQuantity, 2);
    EXPECT_TRUE(waves.wavesSourceData[1].enemies.empty());

    ChapterCollection chapters = ChapterCollection::Load();
    ASSERT_EQ(chapters.chaptersSourceData.size(), 1u);
    EXPECT_EQ(chapters.chaptersSourceData[0].stages, (std::vector<int32_t>{1, 2}));

    DungeonCollection dungeons = DungeonCollection::Load();
    ASSERT_EQ(dungeons.dungeonSourceData.size(), 1u);
    EXPECT_EQ(dungeons.dungeonSourceData[0].dungeonType, DungeonType::Resources);
    EXPECT_EQ(dungeons.dungeonSourceData[0].finishRewardID, 600);
}

TEST_F(Collections, CardsAltarAndLevels) {
    ItemCollection items = ItemCollection::Load();
    ASSERT_EQ(items.itemsSourceData.size(), 2u);
    EXPECT_EQ(items.itemsSourceData[0].type, ItemType::MeleeUnit);
    EXPECT_EQ(items.itemsSourceData[0].actionType, ActionType::Spawn);
    EXPECT_EQ(items.itemsSourceData[0].weights, 40);
    EXPECT_EQ(items.itemsSourceData[1].actionType, ActionType::Damage);

    ItemLevelsCollection levels = ItemLevelsCollection::Load();
    ASSERT_EQ(levels.itemLevelsData.size(), 2u);
    EXPECT_EQ(levels.itemLevelsData[0].godlyMax, 10);
    EXPECT_EQ(levels.itemLevelsData[1].commonMin, 2);
    EXPECT_EQ(levels.itemLevelsData[1].godlyMax, 0);

    AltarStatsCollection altar = AltarStatsCollection::Load();
    ASSERT_EQ(altar.altarStatsSourceData.size(), 2u);
    EXPECT_EQ(altar.altarStatsSourceData[1].tierChances.size(), 8u);
    EXPECT_FLOAT_EQ(altar.altarStatsSourceData[1].tierChances[3], 2.f);

    AltarVisualCollection visuals = AltarVisualCollection::Load();
    ASSERT_EQ(visuals.altarVisualsSourceData.size(), 1u);
    EXPECT_TRUE(visuals.altarVisualsSourceData[0].altarBaseActive);
    EXPECT_EQ(visuals.altarVisualsSourceData[0].altarColor, Color(1.f, 128.f / 255.f, 0.f, 1.f));
}

TEST_F(Collections, RewardsHeroesTalentsAndUnlocks) {
    RewardCollection rewards = RewardCollection::Load();
    ASSERT_EQ(rewards.rewardCollection.size(), 2u);
    EXPECT_EQ(rewards.rewardCollection[0].rewardType, RewardType::Coins);
    ASSERT_EQ(rewards.rewardCollection[1].weights.size(), 2u);
    EXPECT_FLOAT_EQ(rewards.rewardCollection[1].weights[0].GetWeight(), 3.f);
    EXPECT_EQ(rewards.rewardCollection[1].weights[1].index, 1);

    HeroUpgradeCollection heroes = HeroUpgradeCollection::Load();
    ASSERT_EQ(heroes.heroUpgradeCollection.size(), 1u);
    EXPECT_EQ(heroes.heroUpgradeCollection[0].Parent, UnitType::Knight);
    EXPECT_FLOAT_EQ(heroes.heroUpgradeCollection[0].statModifier, 0.5f);

    TalentCollection talents = TalentCollection::Load();
    ASSERT_EQ(talents.talentSourceData.size(), 2u);
    EXPECT_EQ(talents.talentSourceData[0].MaxLevel, 5);
    EXPECT_EQ(talents.talentSourceData[1].MaxLevel, 1) << "a row without MaxLevel keeps the default 1";
    EXPECT_EQ(talents.talentSourceData[1].Position, TalentTreeNodePosition::Left);
    EXPECT_EQ(talents.talentSourceData[1].Type, TalentTreeNodeType::MeleeBlockChance);
    EXPECT_EQ(talents.talentSourceData[1].ParentTalentId, (std::vector<int32_t>{1}));

    UnlockableCollection unlocks = UnlockableCollection::Load();
    ASSERT_EQ(unlocks.Unlockables.size(), 2u);
    EXPECT_EQ(unlocks.Unlockables[0].contentType, ContentType::ItemType);
    EXPECT_TRUE(unlocks.Unlockables[0].showUnlockWindow);
    EXPECT_FALSE(unlocks.Unlockables[1].showUnlockWindow);
    EXPECT_EQ(unlocks.Unlockables[1].unlockType, UnlockType::WaveFinished);
}

TEST_F(Collections, SettingsAndFormation) {
    SettingsCollection settings = SettingsCollection::Load();
    EXPECT_FLOAT_EQ(settings.TickRate, 0.5f);
    EXPECT_FLOAT_EQ(settings.BaseCritDamage, 1.5f);
    // Kept as raw text. In .NET notation 0.# means at least one digit before the point and at most
    // one after it, so 2.50 would read 2.5.
    EXPECT_EQ(settings.SkillFormatString, "{0:0.#}");
    EXPECT_EQ(settings.MaxItemLvl, 10);
    EXPECT_EQ(settings.MagicGemMax, 3);
    EXPECT_EQ(settings.ItemLevelWeightDecreasingAmount, 20);
    EXPECT_EQ(settings.RangedUnitDropWeight, 0) << "values left out are 0";

    AllyFormationCollection formation = AllyFormationCollection::Load();
    EXPECT_FLOAT_EQ(formation.bottomYLimit, -6.f);
    EXPECT_FLOAT_EQ(formation.noise, 0.25f);
    EXPECT_EQ(formation.minYStepDivider, 4);
}

TEST_F(Collections, PictureTables) {
    // A missing key makes at throw, which fails the test instead of yielding an empty text. The
    // collection is a temporary that lives until the end of the statement, long enough for the
    // comparison.
    EXPECT_EQ(UnitIconCollection::Load().unitIcons.at("First"), "UnitIconCollection_first");
    EXPECT_EQ(UnitCategoryIconCollection::Load().categoryIcons.at("Second"),
              "UnitCategoryIconCollection_second");
    EXPECT_EQ(AbilityIconCollection::Load().abilityIcons.size(), 2u);
    EXPECT_EQ(UtilityCardIconCollection::Load().utilityCardIcons.size(), 2u);
    EXPECT_EQ(AltarIconCollection::Load().altarIcons.size(), 2u);
    EXPECT_EQ(RewardIconCollection::Load().rewardIcons.count("First"), 1u);
    EXPECT_EQ(CatapultProjectileCollection::Load().projectilCollection.at("ballista"), "bolt");
    // Boss portraits are keyed by number and the dungeon backgrounds below by enumeration value,
    // while the unit icons above use text keys.
    EXPECT_EQ(BossPortraitCollection::Load().bossPortraits.at(1700), "boss_portrait");

    DungeonEndBackgroundCollection ends = DungeonEndBackgroundCollection::Load();
    EXPECT_EQ(ends.winBackgrounds.at(DungeonType::Heroes), "win_heroes");
    EXPECT_EQ(ends.loseBackgrounds.size(), 1u);

    EnemyProjectileCollection projectiles = EnemyProjectileCollection::Load();
    ASSERT_EQ(projectiles.enemyProjectiles.size(), 2u);
    EXPECT_EQ(projectiles.enemyProjectiles[1].projectileType, UnitProjectileType::Stone);
    EXPECT_EQ(projectiles.enemyProjectiles[1].Projectile, "Prefabs/Projectiles/EnemyStone");
}

TEST_F(Collections, ColourLookupsFallBackToNeutralValues) {
    ProjectColorCollection colors = ProjectColorCollection::Load();
    const Color white = Color::White();

    // The rarity lookup returns a pointer to the stored entry, or null when there is none, so
    // callers have to test it. The button, category and reward lookups below return a colour by
    // value and give white instead.
    const ItemColorData* epic = colors.GetRarityColorData("Epic");
    ASSERT_NE(epic, nullptr);
    EXPECT_EQ(epic->backgroundColor, Color(128.f / 255.f, 0.f, 1.f, 1.f));
    // A channel of 0.5 would be 127.5 of 255, so this colour cannot come from two-digit hex
    // channels; fractional channels are read as well.
    EXPECT_EQ(epic->shineColor, Color(0.5f, 0.f, 1.f, 0.5f));
    EXPECT_EQ(epic->frameColor, Color(64.f / 255.f, 0.f, 128.f / 255.f, 1.f));
    // Pointer equality: RarityType::Epic has the number 4, so the text 4 has to lead to the very
    // same entry as the name.
    EXPECT_EQ(colors.GetRarityColorData("4"), epic) << "screens pass the rarity number as text";
    // Names match by exact case, so this is no rarity at all, while Godly below is a rarity that
    // has no row.
    EXPECT_EQ(colors.GetRarityColorData("epic"), nullptr);
    EXPECT_EQ(colors.GetRarityColorData("gold"), nullptr);
    EXPECT_EQ(colors.GetRarityColorData("Godly"), nullptr) << "a rarity without an entry";
    EXPECT_EQ(colors.GetRarityColorData(""), nullptr);

    EXPECT_EQ(colors.GetButtonColor(ButtonType::GreenButton), Color(0.f, 1.f, 0.f, 1.f))
        << "the first row wins";
    EXPECT_EQ(colors.GetButtonColor(ButtonType::RedButton), Color(1.f, 0.f, 0.f, 1.f));
    // There is no row for blue, so the neutral white comes back; callers cannot tell it from a row
    // that is really white.
    EXPECT_EQ(colors.GetButtonColor(ButtonType::BlueButton), white);
    EXPECT_EQ(colors.GetUnitCategoryColor(UnitCategory::Melee), Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(colors.GetUnitCategoryColor(UnitCategory::Magic), white);
    EXPECT_EQ(colors.GetRewardBgColor(RewardType::Coins), Color(1.f, 215.f / 255.f, 0.f, 1.f));
    EXPECT_EQ(colors.GetRewardBgColor(RewardType::KeyRed), white);
    EXPECT_EQ(colors.GetSliderColor(true), Color(0.2f, 0.8f, 0.2f, 1.f));
    EXPECT_EQ(colors.GetSliderColor(false), Color(0.2f, 0.2f, 0.2f, 1.f));
    EXPECT_EQ(colors.heroColors.at(UnitType::Knight), Color(0.2f, 0.4f, 1.f, 1.f));
    EXPECT_EQ(colors.altarColors.size(), 1u);
}

TEST_F(Collections, ColourLookupsOnAnEmptyTable) {
    // An empty object is a valid document: absent tables load as empty and raise no error. The
    // second argument is the name used in error messages, so no asset is read.
    ProjectColorCollection empty = ProjectColorCollection::FromJson(Json::object(), "empty");
    EXPECT_EQ(empty.GetRarityColorData("Common"), nullptr);
    EXPECT_EQ(empty.GetButtonColor(ButtonType::YellowButton), Color::White());
    EXPECT_EQ(empty.GetUnitCategoryColor(UnitCategory::Hero), Color::White());
    EXPECT_EQ(empty.GetRewardBgColor(RewardType::Souls), Color::White());
}

TEST_F(Collections, SkillRarityTexts) {
    ProjectTextCollection texts = ProjectTextCollection::Load();
    ASSERT_NE(texts.GetSkillRarityText(3), nullptr);
    EXPECT_EQ(*texts.GetSkillRarityText(3), "Rare") << "the first entry of an id wins";
    EXPECT_EQ(*texts.GetSkillRarityText(1), "Common");
    EXPECT_EQ(texts.GetSkillRarityText(2), nullptr);
}

TEST_F(Collections, EffectSettingsTakeTheFirstRowOfAKind) {
    VFXSystemSettings settings = VFXSystemSettings::Load();
    // Three rows but two kinds, as the table size below shows: one kind occurs twice, and the
    // lookup gives its first row.
    ASSERT_EQ(settings.vfxPairs.size(), 3u);
    // Lookups go through a table that PrepareTemplates builds from the rows, so before that call
    // they find nothing even though the rows are loaded.
    EXPECT_EQ(settings.GetEffectAsset(VFXType::Heal), nullptr) << "not prepared yet";

    settings.PrepareTemplates();
    settings.PrepareTemplates();
    ASSERT_EQ(settings.visualEffectsByType->size(), 2u) << "preparing twice gives the same table";
    const VFXPair* heal = settings.GetEffectAsset(VFXType::Heal);
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->asset, "Effects/Heal");
    const VFXPair* chain = settings.GetEffectAsset(VFXType::ChainLightning);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->renderMode, VFXRenderMode::Line);
    EXPECT_FLOAT_EQ(chain->lineWidth, 0.3f);
    // The curve is kept as JSON, and comparing parsed values ignores spacing.
    EXPECT_EQ(chain->lineWidthCurve, Json::parse("[[0, 1], [1, 0]]"));
    EXPECT_EQ(settings.GetEffectAsset(VFXType::Meteor), nullptr);

    // A row that leaves the line settings out keeps the defaults of a new row.
    const VFXPair& later = settings.vfxPairs[2];
    EXPECT_FLOAT_EQ(later.lineWidth, 0.1f);
    EXPECT_FLOAT_EQ(later.lineLifetime, 0.2f);
    EXPECT_EQ(later.lineColor, Color::White());
}

// Builds records without any document, so these are the defaults in the types themselves. The line
// values match those expected of the loaded row above that leaves them out, so a changed default
// has to be changed in both tests.
TEST(RecordDefaults, NewRecords) {
    EXPECT_EQ(TalentSourceData{}.MaxLevel, 1);
    VFXPair pair;
    EXPECT_FLOAT_EQ(pair.lineWidth, 0.1f);
    EXPECT_FLOAT_EQ(pair.lineLifetime, 0.2f);
    EXPECT_EQ(pair.lineColor, Color(1.f, 1.f, 1.f, 1.f));
    EXPECT_TRUE(TalentCollection{}.talentSourceData.empty());
    EXPECT_TRUE(ProjectColorCollection{}.itemColors.empty());
    EXPECT_TRUE(EnemyProjectileCollection{}.enemyProjectiles.empty());
}

TEST_F(Collections, BrokenAssetsNameThePathAndTheField) {
    // Load also takes a path, used here instead of the default one. Rows are counted from zero, so
    // index 1 is the second unit, and the message names asset, list, row and field to lead to the
    // fault.
    ExpectAssetError([] { UnitCollection::Load("Broken/UnitCollection"); },
                     {"Broken/UnitCollection", "unitSourceData[1].health", "expected a number"});
    // Text that does not parse here and a missing asset below both have to surface as an
    // AssetError naming the path, not as an exception of the parser or the file system.
    ExpectAssetError([] { UnitCollection::Load("Broken/NotJson"); }, {"Broken/NotJson"});
    ExpectAssetError([] { StagesCollection::Load("Broken/Missing"); }, {"Broken/Missing"});
}

TEST(CollectionDocuments, FaultsInDocuments) {
    struct Case {
        const char* what;
        const char* document;
        std::string expected;
    };
    // The expected paths show how a fault is located: fields are joined by dots and list entries
    // get a zero-based index, as in wavesSourceData[0].enemies[0].enemyId. Enumerations are
    // written as numbers, so the name EnemyTank is refused. 99999999999 exceeds the 32-bit maximum
    // of 2147483647 and must raise an error, not wrap; that row checks the field path and leaves
    // the reason open.
    const Case cases[] = {
        {"root not an object", "[1, 2]", "the document must be a JSON object"},
        {"list not a list", R"({"wavesSourceData": {"id": 1}})", "wavesSourceData: expected a list"},
        {"nested entry", R"({"wavesSourceData": [{"enemies": [{"enemyId": "x"}]}]})",
         "wavesSourceData[0].enemies[0].enemyId: expected a whole number"},
        {"enumeration as text", R"({"wavesSourceData": [{"enemies": [{"unitType": "EnemyTank"}]}]})",
         "wavesSourceData[0].enemies[0].unitType: expected a whole number"},
        {"number out of range", R"({"wavesSourceData": [{"id": 99999999999}]})", "wavesSourceData[0].id"},
    };
    for (const Case& c : cases) {
        // Adds the row's label to failures raised inside ExpectAssetError, which would otherwise
        // all point at the same lines of the helper.
        SCOPED_TRACE(c.what);
        ExpectAssetError([&] { WavesCollection::FromJson(Json::parse(c.document), "fixture/Waves"); },
                         {"fixture/Waves", c.expected});
    }
}

TEST(CollectionDocuments, DictionaryFaults) {
    // This dictionary with enumeration keys is written as a list of Key and Value pairs, so
    // nothing in JSON itself prevents a repeat. Both entries use 620; the second is refused, and
    // index 1 names it, instead of replacing the first colour.
    ExpectAssetError(
        [] {
            ProjectColorCollection::FromJson(
                Json::parse(
                    R"({"heroColors": [{"Key": 620, "Value": "#FFFFFF"}, {"Key": 620, "Value": "#000000"}]})"),
                "colors");
        },
        {"colors", "heroColors[1]", "repeated key"});
    // The word green is not read as a colour; the entries above use hex texts such as #FFFFFF.
    ExpectAssetError(
        [] { ProjectColorCollection::FromJson(Json::parse(R"({"SliderOnColor": "green"})"), "colors"); },
        {"colors", "SliderOnColor", "expected a colour"});
    // This dictionary is a JSON object, so the fault is located by its key, unitIcons.a, and not
    // by an index.
    ExpectAssetError([] { UnitIconCollection::FromJson(Json::parse(R"({"unitIcons": {"a": 3}})"), "icons"); },
                     {"icons", "unitIcons.a", "expected a text"});
}
