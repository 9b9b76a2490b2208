/*
 * Checks the designer data under an assets root against the rules the game relies on and gathers
 * what it finds as a list of violations. ValidateGameData runs one Checker: Run loads the
 * collections, indexes units, rewards, stages and waves by id, then calls the Check methods in
 * turn. A collection that can't be read becomes a violation and stays an empty optional, so the
 * checks built on it step aside while others go on. CheckUnlocks records the unlock gates that
 * CheckOrderOfContent reads later. FormatViolationReport turns the finished list into readable
 * text.
 */
#include "src/data/validation/GameDataValidator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/DataAssets.h"
#include "engine/assets/SpriteCatalog.h"
#include "src/data/collections/AbilityIconCollection.h"
#include "src/data/collections/AllyFormationCollection.h"
#include "src/data/collections/AltarIconCollection.h"
#include "src/data/collections/AltarStatsCollection.h"
#include "src/data/collections/AltarVisualCollection.h"
#include "src/data/collections/BossPortraitCollection.h"
#include "src/data/collections/CatapultProjectileCollection.h"
#include "src/data/collections/ChapterCollection.h"
#include "src/data/collections/DungeonCollection.h"
#include "src/data/records/DungeonData.h"
#include "src/data/collections/DungeonEndBackgroundCollection.h"
#include "src/data/collections/EnemyProjectileCollection.h"
#include "src/data/collections/HeroUpgradeCollection.h"
#include "src/data/collections/ItemCollection.h"
#include "src/data/collections/ItemLevelsCollection.h"
#include "src/data/collections/ProjectColorCollection.h"
#include "src/data/collections/ProjectTextCollection.h"
#include "src/data/collections/RewardCollection.h"
#include "src/data/collections/RewardIconCollection.h"
#include "src/data/collections/SoundClipsCollection.h"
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
#include "engine/json/EnumNames.h"
#include "src/data/enums/ButtonType.h"
#include "src/data/enums/EnumText.h"
#include "src/data/enums/HeroType.h"
#include "src/data/enums/PassiveAbility.h"
#include "src/data/enums/RarityType.h"
#include "src/data/enums/SoundClipType.h"
#include "src/data/enums/TalentTreeNodeType.h"
#include "src/data/enums/UnitTypeBlocks.h"
#include "src/data/enums/VFXType.h"

namespace Code::Tools {

using namespace Code::Data::GameplayData;
using Json = nlohmann::ordered_json;

namespace {

// A value counts as defined when the enum's name table has an entry for it. A cast from a number
// can leave an enum holding a value that matches no member, and this catches it. None is a named
// member in the enums that have one, so callers that refuse None test for it separately.
template <class E>
bool IsDefined(E value) {
    return engine::FindEnumName(value).has_value();
}
// The member with exactly this name, numbers not accepted.
template <class E>
std::optional<E> MemberNamed(std::string_view name) {
    // Gives nothing for an unknown name. CheckUnlocks uses it on the text of an unlock row and
    // CheckIcons on the keys of the ability icon table, where an enum member is stored as a word.
    return engine::EnumFromName<E>(name);
}

// Files that have no collection class of their own: the floating-number template and the unit
// animation sets. The sound clip table is read field by field too, so that every fault is named.
constexpr const char* kFloatingTextPath = "Prefabs/FloatingText";
// Both paths are relative to the assets root and carry no extension, because ReadDocument adds
// .json itself.
constexpr const char* kUnitAnimationsPath = "Anim/UnitAnimations";

// The card rarities, 1 to the highest RarityType (None is not one).
constexpr int kRarityCount = static_cast<int>(std::size(engine::EnumNames<RarityType>::entries)) - 1;
// The limits 5, 3, 10 stages and 10 dungeons are also spelled out as digits in their messages, so
// a changed constant needs its message changed with it. Only kMinAltarLevels is written into its
// message from the constant.
constexpr int kMaxWavesPerStage = 5;
constexpr int kMinChapters = 3;
constexpr int kMinStagesPerChapter = 10;
constexpr int kMinAltarLevels = 10;
constexpr int kMinDungeonsPerLine = 10;

// The effect kinds the battle asks for, each of which needs a setting row.
constexpr VFXType kRequiredEffectKinds[] = {
    VFXType::GrenadeExplode,     VFXType::Poison,           VFXType::ThunderStormCloud, VFXType::ThunderStormStrike,
    VFXType::Slam,               VFXType::HeadshotMark,     VFXType::StarFall,          VFXType::StarFallHit,
    VFXType::Pindown,            VFXType::NatureShotExplosion, VFXType::GrenaiderExplosion, VFXType::Blizzard,
    VFXType::ArcaneOrbHit,       VFXType::Heal,             VFXType::CatapultHit,       VFXType::FireballHit,
    VFXType::UnitUpgrade,        VFXType::BomberExplosion,  VFXType::ArrowRain,         VFXType::ArrowRainLanding,
    VFXType::Haste,              VFXType::FireballExplosion, VFXType::Freeze,           VFXType::PriestHeal,
    VFXType::Revive,             VFXType::Meteor,
};

// The list is built on the first call and shared by later ones. A name must match the contentValue
// of its unlock row letter for letter, because CheckUnlocks looks it up as a key in featureGates_.
const std::vector<std::string>& RequiredFeatures() {
    static const std::vector<std::string> f = {"AutoSummon", "IdleRewards", "Dungeons",   "Heroes",      "Talents",
                                               "FirstSlot",  "SecondSlot",  "ThirdSlot",  "FourthSlot",  "MetaUpgrade",
                                               "ExtraSummon"};
    return f;
}

// A hero has the same number in HeroType and UnitType, so a cast through int and a name lookup
// tell whether a unit kind is a hero. Renumbering a hero in one enum alone would break this test
// and the casts back in CheckHeroes and CheckColoursAndTexts.
bool IsHeroKind(UnitType t) { return IsDefined(static_cast<HeroType>(static_cast<int>(t))); }
// A kind outside the number blocks gives a null block and counts as no ally. Heroes are left out
// although they fight on the ally team, so CheckUnits can ask ordinary allies for equal tier
// counts without holding heroes to that rule.
bool IsAllyKind(UnitType t) {
    const UnitTypeBlock* block = UnitTypeBlockOf(t);
    return block && block->team == UnitTeam::Ally && block->category != UnitCategory::Hero;
}
// A null block gives false here too, so false alone does not mean ally. CheckUnits therefore turns
// away rows without a block before it uses this answer.
bool IsEnemyKind(UnitType t) {
    const UnitTypeBlock* block = UnitTypeBlockOf(t);
    return block && block->team == UnitTeam::Enemy;
}
// The fighting category a unit kind belongs to by its number block.
UnitCategory CategoryOfKind(UnitType t) {
    const UnitTypeBlock* block = UnitTypeBlockOf(t);
    return block ? block->category : UnitCategory::None;
}
// The category an item slot acts on, and its role (Gem, Unit, Buff; Blessing for all).
UnitCategory CategoryOfSlot(ItemType t) {
    // CheckCards expects a card's target to equal this result, so a new item slot must be added
    // here or its cards will be measured against None. The three roles of one kind share a
    // category: MeleeGem, MeleeUnit and MeleeBuff all give Melee.
    switch (t) {
        case ItemType::MeleeGem: case ItemType::MeleeUnit: case ItemType::MeleeBuff: return UnitCategory::Melee;
        case ItemType::RangedGem: case ItemType::RangedUnit: case ItemType::RangedBuff: return UnitCategory::Ranged;
        case ItemType::SupportGem: case ItemType::SupportUnit: case ItemType::SupportBuff: return UnitCategory::Support;
        case ItemType::MagicGem: case ItemType::MagicUnit: case ItemType::MagicBuff: return UnitCategory::Magic;
        case ItemType::Blessing: return UnitCategory::All;
        default: return UnitCategory::None;
    }
}
// This test and IsGemSlot choose the rules a card is held to in CheckCards. A slot that neither of
// them names falls under the buff and blessing rules, so a new unit or gem slot has to be listed
// here.
bool IsUnitSlot(ItemType t) {
    return t == ItemType::MeleeUnit || t == ItemType::RangedUnit || t == ItemType::SupportUnit || t == ItemType::MagicUnit;
}
bool IsGemSlot(ItemType t) {
    return t == ItemType::MeleeGem || t == ItemType::RangedGem || t == ItemType::SupportGem || t == ItemType::MagicGem;
}
// These four passives are the status effects that CheckOrderOfContent keeps out of the first
// chapter, for ally units as well as for the enemies in waves.
bool IsStatusPassive(PassiveAbility a) {
    return a == PassiveAbility::StunChance || a == PassiveAbility::FreezeChance || a == PassiveAbility::PushChance ||
           a == PassiveAbility::BurnChance;
}

// Counts in two passes: first the placeholders that start with {0, then those that start with
// another digit. "{0} of {1}" gives 1 + 1 = 2, "{0:F1}" gives 1 and "{name}" gives 0. Callers want
// exactly 1 and then look for {0 themselves, since a lone {1} also counts 1. The cast to unsigned
// char is needed because isdigit is undefined for the negative values a plain char can take in
// non-ASCII text.
int CountPlaceholders(const std::string& text) {
    int n = 0;
    for (size_t p = text.find("{0"); p != std::string::npos; p = text.find("{0", p + 1)) ++n;
    // Any other numbered placeholder counts too: the formats take one argument.
    for (size_t p = text.find('{'); p != std::string::npos; p = text.find('{', p + 1))
        if (p + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[p + 1])) && text[p + 1] != '0') ++n;
    return n;
}

// A stream prints six significant digits and no trailing zeros by default, so 100.0 becomes 100
// and 99.5 stays 99.5. std::to_string would give 100.000000 and make the messages harder to read.
std::string Str(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Holds the loaded data, the indexes built from it and the violations found so far, all for a
// single run. The gate maps and indexes are never cleared and the result is moved out at the end,
// so another run needs a new Checker.
class Checker {
public:
    // The path is taken by value and moved in, so the Checker keeps its own root whatever the
    // caller does with the original.
    explicit Checker(std::filesystem::path root) : root_(std::move(root)) {}

    std::vector<Violation> Run();

private:
    // Violations stay in the order they are found. An empty row means the fault concerns the whole
    // collection and an empty field that it concerns the whole row; the report leaves out
    // whichever is empty.
    void Add(std::string collection, std::string row, std::string field, std::string message) {
        out_.push_back({std::move(collection), std::move(row), std::move(field), std::move(message)});
    }

    // Reads one data file; a missing or broken file becomes a violation and gives nothing.
    std::optional<Json> ReadDocument(const std::string& path, const std::string& name) {
        std::ifstream in(root_ / (path + ".json"));
        // A stream that could not be opened tests as false. The message carries the full path,
        // root included, because a wrong root makes the files look missing just the same.
        if (!in) {
            Add(name, "", "", "data file not found: " + (root_ / (path + ".json")).string());
            return std::nullopt;
        }
        std::stringstream text;
        text << in.rdbuf();
        // The last argument turns exceptions off, so bad text comes back as a discarded value
        // instead of a throw; the null before it means no parser callback. An empty file is no
        // valid JSON either and ends in the branch below.
        Json doc = Json::parse(text.str(), nullptr, false);
        if (doc.is_discarded()) {
            Add(name, "", "", "not valid JSON: " + path);
            return std::nullopt;
        }
        return doc;
    }

    // Loads a collection through the game's own reader.
    template <class C>
    std::optional<C> Load(const std::string& name) {
        // C has to offer a static Path and a static FromJson that takes the document and the path.
        // When FromJson throws, its text becomes the message and the whole collection stays
        // unloaded, so a reader's complaint is reported once and the row rules for that collection
        // wait until it is mended.
        std::optional<Json> doc = ReadDocument(C::Path, name);
        if (!doc) return std::nullopt;
        try {
            return C::FromJson(*doc, C::Path);
        } catch (const std::exception& e) {
            Add(name, "", "", e.what());
            return std::nullopt;
        }
    }

    // Also false when the catalogue itself did not load, so a caller that reports a missing sprite
    // has to test sprites_ as well, as CheckIcons does.
    bool HasSprite(const std::string& name) const { return sprites_ && sprites_->Has(name); }
    // An empty name is reported with or without the catalogue. An unknown name is reported only
    // when the catalogue loaded, since otherwise one broken Sprites file would bring a violation
    // for every sprite named in the data.
    void CheckSprite(const std::string& collection, const std::string& row, const std::string& field,
                     const std::string& name) {
        if (name.empty())
            Add(collection, row, field, "no sprite named");
        else if (sprites_ && !sprites_->Has(name))
            Add(collection, row, field, "sprite \"" + name + "\" has no placeholder art in Art/Sprites");
    }
    // Works for a table whose keys can be written to a stream, such as names or unit ids, and
    // whose values are sprite names. The printed key becomes the row label of the violation.
    template <class Map>
    void CheckIconTable(const std::string& collection, const Map& table) {
        for (const auto& [key, sprite] : table) {
            std::ostringstream k;
            k << key;
            CheckSprite(collection, k.str(), "Value", sprite);
        }
    }

    void CheckSettings();
    void CheckUnits();
    void CheckCards();
    void CheckAltar();
    void CheckCampaign();
    void CheckRewards();
    void CheckDungeons();
    void CheckHeroes();
    void CheckTalents();
    void CheckUnlocks();
    void CheckOrderOfContent();
    void CheckBalance();
    void CheckIcons();
    void CheckColoursAndTexts();
    void CheckEffects();
    void CheckSounds();
    void CheckAnimations();
    static std::string RarityName(int tier);

    // The stage id whose win opens a content key, or 0 when open from the start.
    int GateStage(const std::map<std::string, int>& gates, const std::string& key) const {
        // A key without a row counts as open from the start. CheckUnlocks demands rows for
        // features, item slots, dungeon lines and heroes, but not for ordinary units or buffs, so
        // for these an absent row is a valid way to say that nothing gates them.
        auto it = gates.find(key);
        return it == gates.end() ? 0 : it->second;
    }
    // The position in the campaign of a stage id (0 for open content, a huge number when unknown).
    int StagePosition(int stageId) const {
        // Positions are compared instead of ids because ids only have to rise and may leave gaps:
        // stages 10, 20 and 30 stand at positions 1, 2 and 3. An unknown stage gets 1073741824,
        // later than any real position, so content behind it never passes as open in time.
        if (stageId <= 0) return 0;
        auto it = stagePosition_.find(stageId);
        return it == stagePosition_.end() ? 1 << 30 : it->second;
    }

    std::filesystem::path root_;
    std::vector<Violation> out_;

    // Each of these optionals is empty when its data could not be read or was refused by its
    // reader. A Check method has to test the ones it reaches into first, because dereferencing an
    // empty optional is undefined.
    std::optional<engine::SpriteCatalog> sprites_;
    std::optional<SettingsCollection> settings_;
    std::optional<UnitCollection> units_;
    std::optional<ItemCollection> items_;
    std::optional<ItemLevelsCollection> itemLevels_;
    std::optional<StagesCollection> stages_;
    std::optional<WavesCollection> waves_;
    std::optional<ChapterCollection> chapters_;
    std::optional<DungeonCollection> dungeons_;
    std::optional<RewardCollection> rewards_;
    std::optional<TalentCollection> talents_;
    std::optional<HeroUpgradeCollection> heroUpgrades_;
    std::optional<AltarStatsCollection> altarStats_;
    std::optional<AltarVisualCollection> altarVisuals_;
    std::optional<UnlockableCollection> unlocks_;
    std::optional<AllyFormationCollection> formation_;
    std::optional<EnemyProjectileCollection> projectiles_;
    std::optional<CatapultProjectileCollection> catapult_;
    std::optional<BossPortraitCollection> portraits_;
    std::optional<UnitIconCollection> unitIcons_;
    std::optional<UnitCategoryIconCollection> categoryIcons_;
    std::optional<AbilityIconCollection> abilityIcons_;
    std::optional<UtilityCardIconCollection> utilityIcons_;
    std::optional<AltarIconCollection> altarIcons_;
    std::optional<RewardIconCollection> rewardIcons_;
    std::optional<ProjectColorCollection> colours_;
    std::optional<ProjectTextCollection> texts_;
    std::optional<DungeonEndBackgroundCollection> endBackgrounds_;
    std::optional<VFXSystemSettings> effects_;

    // Both maps point into the vectors held by units_ and rewards_, so those collections must not
    // be replaced or resized once Run has filled the maps. With a repeated id the first row wins,
    // since emplace leaves an existing entry alone.
    std::map<int, const UnitData*> unitById_;
    std::map<int, const RewardData*> rewardById_;
    std::map<int, int> stagePosition_;  // stage id -> 1-based position in table order
    // Lets CheckUnlocks test the wave named by a WaveFinished row. Only existence matters there,
    // so unlike stages no position is kept.
    std::set<int> waveIds_;
    // Unlock gates by content key ("Footman", "MagicUnit", "MeleeBuff_CritChance"), as stage ids.
    std::map<std::string, int> unitGates_, itemGates_, buffGates_, featureGates_, dungeonGates_;
};

std::vector<Violation> Checker::Run() {
    // The sprite catalogue is read by hand because it names its path kAssetPath, while Load
    // expects a member called Path. The handling of a throwing reader is otherwise the same.
    if (std::optional<Json> art = ReadDocument(engine::SpriteCatalog::kAssetPath, "Sprites")) {
        try {
            sprites_ = engine::SpriteCatalog::FromJson(*art, engine::SpriteCatalog::kAssetPath);
        } catch (const std::exception& e) {
            Add("Sprites", "", "", e.what());
        }
    }
    // The names passed to Load are the labels a failed load is reported under, and the Check
    // methods repeat them as literals. Both spellings must stay equal, or the faults of one
    // collection would appear under two labels.
    settings_ = Load<SettingsCollection>("SettingsCollection");
    units_ = Load<UnitCollection>("UnitCollection");
    items_ = Load<ItemCollection>("ItemsCollection");
    itemLevels_ = Load<ItemLevelsCollection>("ItemLevelsCollection");
    stages_ = Load<StagesCollection>("StagesCollection");
    waves_ = Load<WavesCollection>("WavesCollection");
    chapters_ = Load<ChapterCollection>("ChapterCollection");
    dungeons_ = Load<DungeonCollection>("DungeonCollection");
    rewards_ = Load<RewardCollection>("RewardsCollection");
    talents_ = Load<TalentCollection>("TalentCollection");
    heroUpgrades_ = Load<HeroUpgradeCollection>("HeroUpgradeCollection");
    altarStats_ = Load<AltarStatsCollection>("AltarStatsCollection");
    altarVisuals_ = Load<AltarVisualCollection>("AltarVisualCollection");
    unlocks_ = Load<UnlockableCollection>("UnlockableCollection");
    formation_ = Load<AllyFormationCollection>("AllyFormationCollection");
    projectiles_ = Load<EnemyProjectileCollection>("EnemyProjectileCollection");
    catapult_ = Load<CatapultProjectileCollection>("CatapultProjectileCollection");
    portraits_ = Load<BossPortraitCollection>("BossPortraitCollection");
    unitIcons_ = Load<UnitIconCollection>("UnitIconCollection");
    categoryIcons_ = Load<UnitCategoryIconCollection>("UnitCategoryIconCollection");
    abilityIcons_ = Load<AbilityIconCollection>("AbilityIconCollection");
    utilityIcons_ = Load<UtilityCardIconCollection>("UtilityCardIconCollection");
    altarIcons_ = Load<AltarIconCollection>("AltarIconCollection");
    rewardIcons_ = Load<RewardIconCollection>("RewardIconCollection");
    colours_ = Load<ProjectColorCollection>("ProjectColorCollection");
    texts_ = Load<ProjectTextCollection>("ProjectTextCollection");
    endBackgrounds_ = Load<DungeonEndBackgroundCollection>("DungeonEndBackgroundCollection");
    effects_ = Load<VFXSystemSettings>("VFXSystemSettings");

    // The indexes have to be complete before the first check runs, because the checks look ids up
    // across collections. An index whose collection did not load stays empty and finds nothing.
    if (units_)
        for (const UnitData& u : units_->unitSourceData) unitById_.emplace(u.id, &u);
    if (rewards_)
        for (const RewardData& r : rewards_->rewardCollection) rewardById_.emplace(r.id, &r);
    // Adding 1 makes positions start at 1, which leaves 0 free to mean open from the start in
    // StagePosition.
    if (stages_)
        for (size_t i = 0; i < stages_->stagesSourceData.size(); ++i)
            stagePosition_.emplace(stages_->stagesSourceData[i].id, static_cast<int>(i) + 1);
    if (waves_)
        for (const WaveData& w : waves_->wavesSourceData) waveIds_.insert(w.id);

    // Apart from CheckUnlocks, which has to come before CheckOrderOfContent, these calls could
    // change places. They share only the loaded data and the indexes and write to nothing but the
    // result, so their order merely sets the order of the report.
    CheckSettings();
    CheckUnits();
    CheckUnlocks();
    CheckCards();
    CheckAltar();
    CheckCampaign();
    CheckRewards();
    CheckDungeons();
    CheckHeroes();
    CheckTalents();
    CheckOrderOfContent();
    CheckBalance();
    CheckIcons();
    CheckColoursAndTexts();
    CheckEffects();
    CheckSounds();
    CheckAnimations();
    // out_ is a member, so a plain return would copy it; the move hands the strings over instead
    // and leaves the Checker without a usable result.
    return std::move(out_);
}

// Tests the settings one by one, then the ties between them. The ally formation is tested at the
// end of the same method, so it too waits for the settings to load.
void Checker::CheckSettings() {
    if (!settings_) return;
    const SettingsCollection& s = *settings_;
    const std::string c = "SettingsCollection";
    // Asking for not above 0, instead of at most 0, also refuses NaN when the value is a floating
    // one, because a comparison with NaN is always false. The same form is used in many of the
    // checks below and should be kept when they are edited.
    if (!(s.TickRate > 0)) Add(c, "", "TickRate", "must be above 0");
    if (!(s.BaseGameSpeed > 0)) Add(c, "", "BaseGameSpeed", "must be above 0");
    if (s.BattleTransitionDuration <= 0) Add(c, "", "BattleTransitionDuration", "must be above 0 (it divides the march distance)");
    if (s.InitialSoulCount < 1) Add(c, "", "InitialSoulCount", "must be at least 1");
    if (s.BaseUnitSpeed <= 0) Add(c, "", "BaseUnitSpeed", "must be above 0");
    if (!(s.BaseCritDamage >= 1)) Add(c, "", "BaseCritDamage", "must be at least 1");
    if (s.MaxItemLvl < 1) Add(c, "", "MaxItemLvl", "must be at least 1");
    if (s.DungeonResetCooldown <= 0) Add(c, "", "DungeonResetCooldown", "must be above 0");
    if (s.MaxRewardTime <= 0) Add(c, "", "MaxRewardTime", "must be above 0");
    // Both ends are allowed: with a MaxRewardTime of 100, a threshold of 0 or 100 passes while 101
    // fails. A threshold past the maximum could never be reached by a time that is capped there.
    if (s.OfflineRewardOpeningThreshold < 0 || s.OfflineRewardOpeningThreshold > s.MaxRewardTime)
        Add(c, "", "OfflineRewardOpeningThreshold", "must lie between 0 and MaxRewardTime");
    if (s.ItemLevelStartingWeight <= 0) Add(c, "", "ItemLevelStartingWeight", "must be above 0");
    if (s.ItemLevelWeightDecreasingAmount < 0) Add(c, "", "ItemLevelWeightDecreasingAmount", "must not be negative");
    // The search leaves out the closing brace, so a format suffix such as {0:F1} is accepted,
    // while the count refuses a second placeholder. Talent descriptions are held to a stricter
    // form in CheckTalents.
    if (CountPlaceholders(s.SkillFormatString) != 1 || s.SkillFormatString.find("{0") == std::string::npos)
        Add(c, "", "SkillFormatString", "must hold exactly one placeholder {0}");
    // Pairs each setting with its own field name so that one loop can judge them all and still
    // name the faulty one. A new offset setting is checked only once it is added here.
    const std::pair<const char*, int> offsets[] = {
        {"MeleeUnitMax", s.MeleeUnitMax}, {"MeleeUtilityMax", s.MeleeUtilityMax}, {"RangedUnitMax", s.RangedUnitMax},
        {"RangedUtilityMax", s.RangedUtilityMax}, {"MagicUnitMax", s.MagicUnitMax}, {"MagicUtilityMax", s.MagicUtilityMax},
        {"SupportUnitMax", s.SupportUnitMax}, {"SupportUtilityMax", s.SupportUtilityMax}, {"BlessingMax", s.BlessingMax},
        {"MeleeGemMax", s.MeleeGemMax}, {"RangedGemMax", s.RangedGemMax}, {"SupportGemMax", s.SupportGemMax},
        {"MagicGemMax", s.MagicGemMax}};
    // The upper bound is exclusive: with a MaxItemLvl of 50 the offsets 0 to 49 pass and 50 fails,
    // so even the largest offset stays below the highest level.
    for (auto [name, v] : offsets)
        if (v < 0 || v >= s.MaxItemLvl) Add(c, "", name, "level offset must lie between 0 and MaxItemLvl - 1");
    const std::pair<const char*, int> weights[] = {
        {"MeleeUnitDropWeight", s.MeleeUnitDropWeight}, {"MeleeUtilityDropWeight", s.MeleeUtilityDropWeight},
        {"RangedUnitDropWeight", s.RangedUnitDropWeight}, {"RangedUtilityDropWeight", s.RangedUtilityDropWeight},
        {"SupportUnitDropWeight", s.SupportUnitDropWeight}, {"SupportUtilityDropWeight", s.SupportUtilityDropWeight},
        {"MagicUnitDropWeight", s.MagicUnitDropWeight}, {"MagicUtilityDropWeight", s.MagicUtilityDropWeight},
        {"BlessingDropWeight", s.BlessingDropWeight}, {"MeleeGemDropWeight", s.MeleeGemDropWeight},
        {"RangedGemDropWeight", s.RangedGemDropWeight}, {"SupportGemDropWeight", s.SupportGemDropWeight},
        {"MagicGemDropWeight", s.MagicGemDropWeight}};
    // Zero passes for each weight in this loop. MeleeUnitDropWeight alone is held above 0 by the
    // test that follows, so a negative value there is reported by both.
    for (auto [name, v] : weights)
        if (v < 0) Add(c, "", name, "drop weight must not be negative");
    // The slot open from the first run must be able to come out of a summon.
    if (s.MeleeUnitDropWeight <= 0) Add(c, "", "MeleeUnitDropWeight", "must be above 0: MeleeUnit is open from the start");
    if (formation_) {
        const std::string f = "AllyFormationCollection";
        // Equal limits are refused as well, since they would leave no height between them.
        if (!(formation_->topYLimit > formation_->bottomYLimit)) Add(f, "", "topYLimit", "must be above bottomYLimit");
        if (formation_->minYStepDivider <= 0) Add(f, "", "minYStepDivider", "must be above 0");
        if (formation_->noise < 0) Add(f, "", "noise", "must not be negative");
    }
}

// Works in two passes. The first judges each row by itself and collects the tiers found for its
// kind; the second walks the UnitType enum to find kinds without rows, gaps in the tiers and ally
// kinds with unequal tier counts.
void Checker::CheckUnits() {
    if (!units_) return;
    const std::string c = "UnitCollection";
    std::set<int> seen;
    std::map<UnitType, std::set<int>> tiers;
    // Gathers the projectile kinds that have a template, as plain ints, so each unit row needs
    // just one lookup. None needs no template and is let through below.
    std::set<int> projectileKinds;
    if (projectiles_)
        for (const ProjectilePair& p : projectiles_->enemyProjectiles) projectileKinds.insert(static_cast<int>(p.projectileType));
    for (size_t i = 0; i < units_->unitSourceData.size(); ++i) {
        const UnitData& u = units_->unitSourceData[i];
        std::string row = "id " + std::to_string(u.id);
        if (u.id <= 0) Add(c, row, "id", "must be above 0");
        if (!seen.insert(u.id).second) Add(c, row, "id", "repeated unit id");
        // Team and category are judged against the number block, so without one the rest of the
        // row can't be checked. The row is skipped before its tier is collected, which keeps it
        // out of the second pass as well.
        if (!UnitTypeBlockOf(u.type)) {
            Add(c, row, "type", "names no unit kind");
            continue;
        }
        if (u.tier < 1) Add(c, row, "tier", "must be at least 1");
        // Tiers are collected per kind, so a repeat is a fault only within one kind. The same set
        // is read again after the loop to look for gaps.
        if (!tiers[u.type].insert(u.tier).second) Add(c, row, "tier", "a second row for this kind and tier");
        bool enemy = IsEnemyKind(u.type);
        if (u.team != (enemy ? UnitTeam::Enemy : UnitTeam::Ally))
            Add(c, row, "team", enemy ? "an enemy kind must be on team Enemy" : "an ally or hero kind must be on team Ally");
        // Only ally and hero rows have to match the category of their block. An enemy row may use
        // whichever named category it likes except None, which the next test refuses for all rows.
        if (!enemy && u.category != CategoryOfKind(u.type))
            Add(c, row, "category", "does not match the kind's block (" + EnumToString(CategoryOfKind(u.type)) + ")");
        if (!IsDefined(u.category) || u.category == UnitCategory::None) Add(c, row, "category", "names no category");
        // An unnamed projectile kind is reported once and not looked up as well, since it could
        // not have a template worth naming in the message.
        if (!IsDefined(u.projectile)) Add(c, row, "projectile", "names no projectile kind");
        else if (u.projectile != UnitProjectileType::None && !projectileKinds.count(static_cast<int>(u.projectile)))
            Add(c, row, "projectile", "no projectile template for " + EnumToString(u.projectile) + " in EnemyProjectileCollection");
        if (!IsDefined(u.ability)) Add(c, row, "ability", "names no ability");
        if (!IsDefined(u.cooldownType)) Add(c, row, "cooldownType", "names no cooldown kind");
        if (!IsDefined(u.targetType)) Add(c, row, "targetType", "names no target kind");
        if (!(u.health > 0)) Add(c, row, "health", "must be above 0");
        if (!(u.damage >= 0)) Add(c, row, "damage", "must not be negative");
        if (!(u.attackSpeed > 0)) Add(c, row, "attackSpeed", "must be above 0 (the attack cooldown is its inverse)");
        if (!(u.range > 0)) Add(c, row, "range", "must be above 0");
        if (!(u.moveSpeed > 0)) Add(c, row, "moveSpeed", "must be above 0");
        if (!(u.cpModifier > 0)) Add(c, row, "cpModifier", "must be above 0");
        if (u.aoe < 0) Add(c, row, "aoe", "must not be negative");
        if (u.aoePercentDamage < 0 || u.aoePercentDamage > 1) Add(c, row, "aoePercentDamage", "must lie between 0 and 1");
        if (u.visual.empty()) Add(c, row, "visual", "empty");
        if (u.unitControllerTemplate.empty()) Add(c, row, "unitControllerTemplate", "empty");
        if (u.displayName.empty()) Add(c, row, "displayName", "empty");
        // The value is a fraction with both ends left out: 0.15 passes, while 15 typed as a
        // percentage, a plain 0 and a plain 1 all fail.
        if (IsChancePassive(u.ability) && !(u.abilityValue > 0 && u.abilityValue < 1))
            Add(c, row, "abilityValue", "a chance passive adds a fraction between 0 and 1");
        // Only the first tier has to bring a cooldown of its own. A higher tier of the same timed
        // ability passes with 0.
        if (u.cooldownType == CooldownType::Time && u.tier == 1 && u.cooldownValue <= 0)
            Add(c, row, "cooldownValue", "a timed ability needs a positive cooldown on its first tier");
        if (u.cooldownType == CooldownType::Time && u.ability == PassiveAbility::None)
            Add(c, row, "ability", "a timed cooldown without an ability");
        if (u.ability == PassiveAbility::Spawn) {
            // A higher tier adds to its line's first tier: 0 keeps the summoned unit, and its
            // share of the limit may be a fraction.
            const bool adds = u.tier > 1;
            // context is cast to int and looked up as a unit id. On tier 2 a context of 0 and an
            // abilityValue of 0.5 are fine, because they add nothing or only a share to the first
            // tier; on tier 1 the same abilityValue fails the limit of at least 1, and the context
            // has to name a unit.
            auto it = unitById_.find(static_cast<int>(u.context));
            if (it == unitById_.end() && !(adds && u.context == 0))
                Add(c, row, "context", "the summoned unit id names no unit");
            if (adds ? u.abilityValue < 0 : u.abilityValue < 1)
                Add(c, row, "abilityValue", adds ? "a tier's share of the summon limit must not be negative"
                                                 : "the summon limit must be at least 1");
        }
    }
    // A row per tier for every ally kind, heroes and the eight enemies.
    int allyTiers = 0;
    // Walking the enum instead of the rows is what makes a kind without any row visible. Kinds
    // that are neither ally, hero nor enemy are passed over, as they need no unit row.
    for (const auto& entry : engine::EnumNames<UnitType>::entries) {
        UnitType t = entry.value;
        if (!IsAllyKind(t) && !IsHeroKind(t) && !IsEnemyKind(t)) continue;
        auto it = tiers.find(t);
        if (it == tiers.end()) {
            Add(c, std::string(entry.name), "type", "no unit row for this kind");
            continue;
        }
        // The set is sorted, so its last element is the highest tier, and it can't be empty
        // because a kind enters the map together with a tier. Tiers 1, 2 and 4 give a top of 4 and
        // one violation for the missing 3.
        int top = *it->second.rbegin();
        for (int tier = 1; tier <= top; ++tier)
            if (!it->second.count(tier)) Add(c, std::string(entry.name), "tier", "tier " + std::to_string(tier) + " is missing");
        // The first ally kind in enum order sets the expected count and the later ones are
        // measured against it. Tops of 8, 8 and 7 report the third kind; if the first kind is the
        // odd one, the others are the ones reported.
        if (IsAllyKind(t)) {
            if (allyTiers == 0) allyTiers = top;
            else if (top != allyTiers) Add(c, std::string(entry.name), "tier", "ally kinds must all have the same number of tiers");
        }
    }
    // Runs after the loop because the shared count is known only then. A count of 0 means no ally
    // kind supplied one, and the gaps behind that have been reported above.
    if (allyTiers != 0 && allyTiers < kRarityCount)
        Add(c, "", "tier", "ally kinds need a tier for each of the " + std::to_string(kRarityCount) + " rarities");
}

// Tests each unlock row and records its gate under the content name, then looks for content that
// must have a row and has none. A row whose unlock value is wrong is still recorded, so its
// content is not reported as missing on top of that.
void Checker::CheckUnlocks() {
    if (!unlocks_) return;
    const std::string c = "UnlockableCollection";
    for (size_t i = 0; i < unlocks_->Unlockables.size(); ++i) {
        const UnlockableData& u = unlocks_->Unlockables[i];
        std::string row = "[" + std::to_string(i) + "] " + u.contentValue;
        // Stays null when the content kind is unknown, which keeps such a row out of the gate maps
        // further down.
        std::map<std::string, int>* group = nullptr;
        switch (u.contentType) {
            case ContentType::ItemType: {
                auto t = MemberNamed<ItemType>(u.contentValue);
                if (!t || *t == ItemType::None)
                    Add(c, row, "contentValue", "names no item type");
                group = &itemGates_;
                break;
            }
            case ContentType::UnitType: {
                auto t = MemberNamed<UnitType>(u.contentValue);
                if (!t || *t == UnitType::None)
                    Add(c, row, "contentValue", "names no unit type");
                group = &unitGates_;
                break;
            }
            // Feature names have no enum behind them, so nothing is tested here. A misspelt
            // feature shows up below instead, as a required name without a row.
            case ContentType::FeatureUnlock: group = &featureGates_; break;
            case ContentType::DungeonUnlock: {
                auto t = MemberNamed<DungeonType>(u.contentValue);
                if (!t || *t == DungeonType::None)
                    Add(c, row, "contentValue", "names no dungeon line");
                group = &dungeonGates_;
                break;
            }
            case ContentType::ItemBuff: {
                // The key joins slot and action with an underscore, and CheckOrderOfContent builds
                // the same form when it asks for a buff's gate. If one of the two changes, the
                // other has to follow, or the gates would no longer be found.
                bool found = false;
                if (items_)
                    for (const ItemData& it : items_->itemsSourceData)
                        if (EnumToString(it.type) + "_" + EnumToString(it.actionType) == u.contentValue) found = true;
                if (!found) Add(c, row, "contentValue", "no card has this slot and action");
                group = &buffGates_;
                break;
            }
            default: Add(c, row, "contentType", "names no content kind"); break;
        }
        if (u.unlockType == UnlockType::StageFinished) {
            // A StageFinished row with the value 0 is valid and means open from the start. Any
            // other value has to be the id of a stage in the table.
            if (u.unlockValue != 0 && !stagePosition_.count(u.unlockValue))
                Add(c, row, "unlockValue", "stage " + std::to_string(u.unlockValue) + " does not exist");
        } else if (u.unlockType == UnlockType::WaveFinished) {
            if (!waveIds_.count(u.unlockValue)) Add(c, row, "unlockValue", "wave " + std::to_string(u.unlockValue) + " does not exist");
        } else {
            Add(c, row, "unlockType", "use StageFinished or WaveFinished");
        }
        // Records the stage id for a StageFinished row and 0 for other unlock kinds, so the order
        // checks see a wave gate as position 0. emplace refuses a name that is already there,
        // which both reveals the repeat and keeps the first row's gate.
        if (group && !group->emplace(u.contentValue, u.unlockType == UnlockType::StageFinished ? u.unlockValue : 0).second)
            Add(c, row, "contentValue", "a second row for the same content");
    }
    // From here on the search runs the other way, from the names that are wanted to the rows.
    // Content that is open from the start needs its row too, with the value 0 to say so.
    for (const std::string& f : RequiredFeatures())
        if (!featureGates_.count(f)) Add(c, f, "contentValue", "no unlock row for the feature \"" + f + "\"");
    for (const auto& e : engine::EnumNames<ItemType>::entries)
        if (e.value != ItemType::None && !itemGates_.count(std::string(e.name)))
            Add(c, std::string(e.name), "contentValue", "no unlock row for the item slot");
    for (const auto& e : engine::EnumNames<DungeonType>::entries)
        if (e.value != DungeonType::None && !dungeonGates_.count(std::string(e.name)))
            Add(c, std::string(e.name), "contentValue", "no unlock row for the dungeon line");
    // Heroes are looked up among the unit gates, because their rows use the UnitType content kind.
    // This relies on a hero having the same name in HeroType and UnitType.
    for (const auto& e : engine::EnumNames<HeroType>::entries)
        if (!unitGates_.count(std::string(e.name))) Add(c, std::string(e.name), "contentValue", "no unlock row for the hero");
}

// Holds a card first to the rules shared by all slots and then to those of its role. The role
// decides what actionValue and the stat range mean, so the slot has to be valid before anything
// else is judged.
void Checker::CheckCards() {
    if (!items_) return;
    const std::string c = "ItemsCollection";
    std::set<int> ids;
    // Card pictures may come from the utility icons or the unit icons, so the names of both tables
    // are joined into one set. CheckTalents builds the same set for talent icons.
    std::set<std::string> iconNames;
    if (utilityIcons_)
        for (const auto& [k, v] : utilityIcons_->utilityCardIcons) iconNames.insert(k);
    if (unitIcons_)
        for (const auto& [k, v] : unitIcons_->unitIcons) iconNames.insert(k);
    for (const ItemData& it : items_->itemsSourceData) {
        std::string row = "id " + std::to_string(it.id);
        if (it.id <= 0) Add(c, row, "id", "must be above 0");
        if (!ids.insert(it.id).second) Add(c, row, "id", "repeated card id");
        // Without a valid slot there is no category, role or pool to judge the card by, so the
        // remaining rules are skipped for this row.
        if (!IsDefined(it.type) || it.type == ItemType::None) {
            Add(c, row, "type", "names no item slot");
            continue;
        }
        if (it.tier < 1 || it.tier > kRarityCount) Add(c, row, "tier", "must be a rarity from 1 to 8");
        if (it.name.empty()) Add(c, row, "name", "empty");
        if (it.statModifierMin > it.statModifierMax) Add(c, row, "statModifierMin", "above statModifierMax");
        if (it.sellValueMin > it.sellValueMax) Add(c, row, "sellValueMin", "above sellValueMax");
        if (it.weights <= 0) Add(c, row, "weights", "must be above 0");
        // The target repeats what the slot already says, and the two have to agree: a MeleeBuff
        // card targets Melee and a Blessing targets All.
        if (it.target != CategoryOfSlot(it.type)) Add(c, row, "target", "must be " + EnumToString(CategoryOfSlot(it.type)) + " for this slot");
        if (!iconNames.count(it.visual)) Add(c, row, "visual", "\"" + it.visual + "\" has no card icon");
        // For a unit card actionValue is the id of the unit it fields. That unit has to exist
        // before its team, category and visual can be compared with the card's.
        if (IsUnitSlot(it.type)) {
            if (it.actionType != ActionType::Spawn) Add(c, row, "actionType", "a unit slot card must be Spawn");
            auto u = unitById_.find(it.actionValue);
            if (u == unitById_.end()) {
                Add(c, row, "actionValue", "unit " + std::to_string(it.actionValue) + " does not exist");
            } else {
                if (u->second->team != UnitTeam::Ally || u->second->category != it.target)
                    Add(c, row, "actionValue", "unit " + std::to_string(it.actionValue) + " is not an ally of the card's category");
                // The card shows the unit it puts on the field, so both have to use the same
                // visual name. Changing a unit's visual means changing its cards too.
                if (u->second->visual != it.visual) Add(c, row, "visual", "must be the fielded unit's visual");
            }
        } else if (IsGemSlot(it.type)) {
            if (it.actionType != ActionType::Gem) Add(c, row, "actionType", "a gem slot card must be Gem");
            if (!(it.statModifierMin > 0)) Add(c, row, "statModifierMin", "a gem must add at least part of a unit");
        } else {
            // Reached by the slots that are neither unit nor gem. An action passes when it is a
            // named member other than None, Spawn and Gem, and EnemyDebuff is further kept for the
            // blessing.
            if (it.actionType == ActionType::Spawn || it.actionType == ActionType::Gem || !IsDefined(it.actionType) ||
                it.actionType == ActionType::None)
                Add(c, row, "actionType", "a buff or blessing card must raise a stat");
            if (it.actionType == ActionType::EnemyDebuff && it.type != ItemType::Blessing)
                Add(c, row, "actionType", "only the blessing weakens enemies");
            if (!(it.statModifierMin > 0)) Add(c, row, "statModifierMin", "must be above 0");
        }
    }
    // Card 10 is tied to the first run by its id, so its slot, action, name and unit are all fixed
    // here. CheckOrderOfContent adds that its unit must be open from the start.
    if (!ids.count(10)) {
        Add(c, "id 10", "id", "the first-run card 10 is missing");
    } else {
        for (const ItemData& it : items_->itemsSourceData) {
            if (it.id != 10) continue;
            if (it.type != ItemType::MeleeUnit || it.actionType != ActionType::Spawn)
                Add(c, "id 10", "type", "the first-run card must be a MeleeUnit Spawn card");
            if (it.name != "Soldier") Add(c, "id 10", "name", "the first-run card must be named \"Soldier\" (the seen-cards seed)");
            // A unit that can't be found is passed over, because the rule for unit slot cards
            // above already names it.
            auto u = unitById_.find(it.actionValue);
            if (u != unitById_.end() && u->second->type != UnitType::Footman)
                Add(c, "id 10", "actionValue", "must name the melee soldier (Footman) row");
            // Stops at the first card 10. A second one has been reported as a repeated id and
            // needs no further judging.
            break;
        }
    }
}

// The table is read as a ladder: a row's position decides which level it must be, and whether a
// price and a duration are required.
void Checker::CheckAltar() {
    if (!altarStats_) return;
    const std::string c = "AltarStatsCollection";
    const auto& rows = altarStats_->altarStatsSourceData;
    if (static_cast<int>(rows.size()) < kMinAltarLevels)
        Add(c, "", "", "needs at least " + std::to_string(kMinAltarLevels) + " levels, has " + std::to_string(rows.size()));
    std::set<std::string> visualNames;
    if (altarVisuals_)
        for (const AltarVisualData& v : altarVisuals_->altarVisualsSourceData) visualNames.insert(v.name);
    std::set<int> ids;
    int runs = 0;
    std::string last;
    for (size_t i = 0; i < rows.size(); ++i) {
        const AltarStatsData& r = rows[i];
        std::string row = "level " + std::to_string(r.level);
        if (!ids.insert(r.id).second) Add(c, row, "id", "repeated id");
        // The level follows from the position, so the third row has to be level 3. A row that is
        // left out makes each row after it report.
        if (r.level != static_cast<int>(i) + 1) Add(c, row, "level", "levels must run 1, 2, 3 ... in table order");
        // The chances are added up only when there is one per rarity. A short row therefore gives
        // one violation about its length and not a second about its sum.
        if (r.tierChances.size() != static_cast<size_t>(kRarityCount)) {
            Add(c, row, "tierChances", "must hold exactly 8 chances (one per rarity), has " + std::to_string(r.tierChances.size()));
        } else {
            double sum = 0;
            for (float w : r.tierChances) {
                if (w < 0) Add(c, row, "tierChances", "a chance is negative");
                sum += w;
            }
            // The chances are floats, so decimal values may not add up to exactly 100. The
            // allowance lets a sum of 99.995 pass and still refuses 99.9.
            if (std::abs(sum - 100.0) > 0.01) Add(c, row, "tierChances", "percentages sum to " + Str(sum) + ", not 100");
        }
        // The first level may cost 0 but not less, and each later one has to cost something.
        if (r.upgradePrice < 0 || (i > 0 && r.upgradePrice <= 0)) Add(c, row, "upgradePrice", "must be above 0 past the first level");
        // The last row has no level above it to upgrade to, so its duration is not judged. When a
        // level is appended, the former top level needs a duration.
        if (i + 1 < rows.size() && r.upgradeDuration <= 0) Add(c, row, "upgradeDuration", "must be above 0 below the top level");
        if (!visualNames.count(r.visual)) Add(c, row, "visual", "\"" + r.visual + "\" is not in AltarVisualCollection");
        if (altarIcons_ && !altarIcons_->altarIcons.count(r.visual)) Add(c, row, "visual", "\"" + r.visual + "\" has no altar icon");
        // Counts how often the visual changes from one row to the next: A, A, B, B, C makes three
        // runs. A visual that comes back after another one starts a new run, so A, B, A counts
        // three as well.
        if (r.visual != last) ++runs, last = r.visual;
    }
    if (!rows.empty() && runs < kRarityCount)
        Add(c, "", "visual", "needs a run of equal visuals for each of the 8 rarities, has " + std::to_string(runs));
    // The visual table is checked for sprites here, row by row, even for visuals that no altar
    // level uses.
    if (altarVisuals_)
        for (const AltarVisualData& v : altarVisuals_->altarVisualsSourceData) {
            CheckSprite("AltarVisualCollection", v.name, "altarSprite", v.altarSprite);
            CheckSprite("AltarVisualCollection", v.name, "altarBaseSprite", v.altarBaseSprite);
        }
}

// Waves, stages, chapters and item levels are checked together because they name each other by id.
// A stage lists its waves and a wave names its stage; a chapter lists its stages and a stage names
// its chapter; both directions have to agree. When waves, stages or chapters did not load, the
// whole method steps aside, item levels included.
void Checker::CheckCampaign() {
    if (!stages_ || !waves_ || !chapters_) return;
    const auto& stages = stages_->stagesSourceData;
    const auto& waves = waves_->wavesSourceData;
    std::map<int, const WaveData*> waveById;
    int lastWave = 0;
    for (size_t i = 0; i < waves.size(); ++i) {
        const WaveData& w = waves[i];
        std::string row = "id " + std::to_string(w.id);
        // The comparison is with the row just before, and lastWave moves on even after a fault.
        // Ids 1, 5, 3, 4 therefore report only the 3, since 4 is above 3 again.
        if (i > 0 && w.id <= lastWave) Add("WavesCollection", row, "id", "wave ids must rise in table order (after " + std::to_string(lastWave) + ")");
        lastWave = w.id;
        if (!waveById.emplace(w.id, &w).second) Add("WavesCollection", row, "id", "repeated wave id");
        if (!stagePosition_.count(w.stage)) Add("WavesCollection", row, "stage", "stage " + std::to_string(w.stage) + " does not exist");
        if (w.enemies.empty()) Add("WavesCollection", row, "enemies", "a wave needs at least one enemy");
        for (size_t e = 0; e < w.enemies.size(); ++e) {
            const EnemyInfo& en = w.enemies[e];
            std::string f = "enemies[" + std::to_string(e) + "]";
            // The tests go from existence to team to type and stop at the first failure, because
            // each needs the answer before it. One wrong id gives one violation and not three.
            auto u = unitById_.find(en.enemyId);
            if (u == unitById_.end()) Add("WavesCollection", row, f + ".enemyId", "unit " + std::to_string(en.enemyId) + " does not exist");
            else if (u->second->team != UnitTeam::Enemy) Add("WavesCollection", row, f + ".enemyId", "unit " + std::to_string(en.enemyId) + " is not an enemy");
            else if (u->second->type != en.unitType) Add("WavesCollection", row, f + ".unitType", "does not match the unit's type");
            if (en.enemyQuantity < 1) Add("WavesCollection", row, f + ".enemyQuantity", "must be at least 1");
        }
        if (!(w.healthModifier > 0)) Add("WavesCollection", row, "healthModifier", "must be above 0");
        if (!(w.damageModifier > 0)) Add("WavesCollection", row, "damageModifier", "must be above 0");
        if (w.rewardModifier < 0) Add("WavesCollection", row, "rewardModifier", "must not be negative");
        if (!rewardById_.count(w.finishRewardID)) Add("WavesCollection", row, "finishRewardID", "reward " + std::to_string(w.finishRewardID) + " does not exist");
    }
    if (stages.empty()) Add("StagesCollection", "", "", "the campaign has no stage");
    int lastStage = 0;
    std::map<int, int> stageChapter;
    for (size_t i = 0; i < stages.size(); ++i) {
        const StageData& s = stages[i];
        std::string row = "id " + std::to_string(s.id);
        if (i > 0 && s.id <= lastStage) Add("StagesCollection", row, "id", "stage ids must rise in table order (after " + std::to_string(lastStage) + ")");
        lastStage = s.id;
        // Remembers which chapter a stage claims for itself, so the chapter pass below can compare
        // the claim with the chapter's own list.
        stageChapter[s.id] = s.chapter;
        if (s.progress != static_cast<int>(i) + 1) Add("StagesCollection", row, "progress", "stage numbers must run 1, 2, 3 ... in table order");
        if (s.waves.empty()) Add("StagesCollection", row, "waves", "a stage needs at least one wave");
        if (static_cast<int>(s.waves.size()) > kMaxWavesPerStage) Add("StagesCollection", row, "waves", "at most 5 waves (the wave bar shows 5 marks)");
        // The next wave is found by table order, so a stage's waves must stand together and in order.
        std::vector<int> inTable;
        // Collects the stage's waves by what the wave rows say, in table order. The result is
        // later compared with the stage's list as a whole, so a wave that is missing, extra or
        // swapped makes the two differ.
        for (const WaveData& w : waves)
            if (w.stage == s.id) inTable.push_back(w.id);
        for (size_t k = 0; k < s.waves.size(); ++k) {
            // An unknown wave ends the judging of this entry only; the other waves of the stage
            // are still checked.
            auto w = waveById.find(s.waves[k]);
            if (w == waveById.end()) {
                Add("StagesCollection", row, "waves[" + std::to_string(k) + "]", "wave " + std::to_string(s.waves[k]) + " does not exist");
                continue;
            }
            if (w->second->stage != s.id) Add("StagesCollection", row, "waves[" + std::to_string(k) + "]", "wave belongs to stage " + std::to_string(w->second->stage));
            // k starts at 0 and progress at 1, so the second wave listed must have progress 2. The
            // violation is filed under WavesCollection because that is where the number has to be
            // changed.
            if (w->second->progress != static_cast<int>(k) + 1) Add("WavesCollection", "id " + std::to_string(w->first), "progress", "must be its place in the stage (" + std::to_string(k + 1) + ")");
        }
        if (inTable != s.waves) Add("StagesCollection", row, "waves", "must list the stage's waves in table order");
        else if (!inTable.empty()) {
            // Finds where the stage's first wave stands; the search has to end inside the table
            // because inTable took its ids from there. With table ids 1, 2, 3 and a stage that
            // owns 1 and 3, first is 0, and row 1 holds id 2 where 3 is expected, so wave 3 is
            // reported. One report per stage is enough, hence the break.
            size_t first = 0;
            while (waves[first].id != inTable.front()) ++first;
            for (size_t k = 0; k < inTable.size(); ++k)
                if (first + k >= waves.size() || waves[first + k].id != inTable[k]) {
                    Add("WavesCollection", "id " + std::to_string(inTable[k]), "stage", "the waves of stage " + std::to_string(s.id) + " must stand together in the table");
                    break;
                }
        }
        if (!(s.enemiesHealth > 0)) Add("StagesCollection", row, "enemiesHealth", "must be above 0");
        if (!(s.enemiesDamage > 0)) Add("StagesCollection", row, "enemiesDamage", "must be above 0");
        if (!rewardById_.count(s.rewardID)) Add("StagesCollection", row, "rewardID", "reward " + std::to_string(s.rewardID) + " does not exist");
        CheckSprite("StagesCollection", row, "stageBG", s.stageBG);
        CheckSprite("StagesCollection", row, "stageBottomBG", s.stageBottomBG);
        CheckSprite("StagesCollection", row, "visual", s.visual);
        if (s.name.empty()) Add("StagesCollection", row, "name", "empty");
    }
    const auto& chapters = chapters_->chaptersSourceData;
    if (static_cast<int>(chapters.size()) < kMinChapters) Add("ChapterCollection", "", "", "needs at least 3 chapters");
    // Counts how often a stage is listed over all chapters. A stage without an entry afterwards is
    // in no list at all, which the loop after the chapters reports.
    std::map<int, int> stageSeen;
    for (size_t i = 0; i < chapters.size(); ++i) {
        const ChapterData& ch = chapters[i];
        std::string row = "id " + std::to_string(ch.id);
        if (ch.progress != static_cast<int>(i) + 1) Add("ChapterCollection", row, "progress", "chapter numbers must run 1, 2, 3 ...");
        if (static_cast<int>(ch.stages.size()) < kMinStagesPerChapter) Add("ChapterCollection", row, "stages", "needs at least 10 stages");
        for (int sid : ch.stages) {
            // A listed stage has to exist and to name this chapter in its own row, so moving a
            // stage to another chapter takes a change in both collections.
            auto it = stageChapter.find(sid);
            if (it == stageChapter.end()) Add("ChapterCollection", row, "stages", "stage " + std::to_string(sid) + " does not exist");
            else if (it->second != ch.id) Add("ChapterCollection", row, "stages", "stage " + std::to_string(sid) + " names chapter " + std::to_string(it->second));
            if (++stageSeen[sid] > 1) Add("ChapterCollection", row, "stages", "stage " + std::to_string(sid) + " is in more than one chapter");
        }
    }
    for (const StageData& s : stages)
        if (!stageSeen.count(s.id)) Add("StagesCollection", "id " + std::to_string(s.id), "chapter", "the stage is in no chapter's list");
    if (itemLevels_) {
        const std::string c = "ItemLevelsCollection";
        const auto& rows = itemLevels_->itemLevelsData;
        // Holds the stages that have a row of their own, first to refuse a second row and then to
        // find the stages without one.
        std::set<int> covered;
        for (size_t i = 0; i < rows.size(); ++i) {
            const ItemLevelsData& r = rows[i];
            std::string row = "stageID " + std::to_string(r.stageID);
            if (!stagePosition_.count(r.stageID)) Add(c, row, "stageID", "stage does not exist");
            if (!covered.insert(r.stageID).second) Add(c, row, "stageID", "a second row for the stage");
            // Turns the row into a table of named ranges so that one loop can judge all rarities.
            // The name with Min or Max added gives the field label, as in rareMin.
            const std::pair<const char*, std::pair<int, int>> ranges[] = {
                {"common", {r.commonMin, r.commonMax}}, {"uncommon", {r.uncommonMin, r.uncommonMax}},
                {"rare", {r.rareMin, r.rareMax}}, {"epic", {r.epicMin, r.epicMax}},
                {"legendary", {r.legendaryMin, r.legendaryMax}}, {"mythic", {r.mythicMin, r.mythicMax}},
                {"transcendent", {r.transcendentMin, r.transcendentMax}}, {"godly", {r.godlyMin, r.godlyMax}}};
            for (auto [name, mm] : ranges) {
                // A range may be a single level, so 5 to 5 passes and 6 to 5 fails. The upper
                // bound can be tested only when the settings loaded, since MaxItemLvl comes from
                // there.
                if (mm.first < 1) Add(c, row, std::string(name) + "Min", "must be at least 1");
                if (mm.first > mm.second) Add(c, row, std::string(name) + "Min", "above its maximum");
                if (settings_ && mm.second > settings_->MaxItemLvl) Add(c, row, std::string(name) + "Max", "above MaxItemLvl");
            }
        }
        for (const StageData& s : stages)
            if (!covered.count(s.id)) Add(c, "stageID " + std::to_string(s.id), "stageID", "no item level row for the stage");
        if (rows.empty()) Add(c, "", "", "needs a row (the last one serves stages without their own)");
    }
}

// Works in three parts: each row by itself, then the graph that rows form by listing one another,
// then the key rows that supply the dungeon entries.
void Checker::CheckRewards() {
    if (!rewards_) return;
    const std::string c = "RewardsCollection";
    std::set<int> ids;
    for (const RewardData& r : rewards_->rewardCollection) {
        std::string row = "id " + std::to_string(r.id);
        if (!ids.insert(r.id).second) Add(c, row, "id", "repeated reward id");
        if (!IsDefined(r.rewardType) || r.rewardType == RewardType::None) Add(c, row, "rewardType", "names no reward kind");
        if (r.minRewardCount > r.maxRewardCount) Add(c, row, "minRewardCount", "above maxRewardCount");
        if (r.minRewardCount < 0) Add(c, row, "minRewardCount", "must not be negative");
        // Only the two pack kinds have to list rewards. The tests for listed ids and weights below
        // apply to any row that has them, whatever its kind.
        bool pack = r.rewardType == RewardType::Pack || r.rewardType == RewardType::HeroPack;
        if (pack && r.rewardList.empty()) Add(c, row, "rewardList", "a pack lists at least one reward");
        for (size_t k = 0; k < r.rewardList.size(); ++k)
            if (!rewardById_.count(r.rewardList[k]))
                Add(c, row, "rewardList[" + std::to_string(k) + "]", "reward " + std::to_string(r.rewardList[k]) + " does not exist");
        // Leaving the weights out is allowed. When they are there, each entry points into
        // rewardList by index, so with three rewards the indexes 0 to 2 are valid.
        if (!r.weights.empty()) {
            if (r.weights.size() != r.rewardList.size())
                Add(c, row, "weights", "must have one weight per listed reward (otherwise every reward is paid)");
            double total = 0;
            for (size_t k = 0; k < r.weights.size(); ++k) {
                if (r.weights[k].index < 0 || r.weights[k].index >= static_cast<int>(r.rewardList.size()))
                    Add(c, row, "weights[" + std::to_string(k) + "].index", "points outside rewardList");
                // Only positive weights are added, so a negative one can't cancel them: 3 and -5
                // give a total of 3. The total must end above 0, because otherwise nothing could
                // be drawn.
                if (r.weights[k].Weight > 0) total += r.weights[k].Weight;
            }
            if (total <= 0) Add(c, row, "weights", "a weighted pack needs a positive total weight");
        }
    }
    // Pack rows must not contain themselves, directly or through other packs.
    std::map<int, int> state;  // 0 new, 1 on the path, 2 done
    // Keeps a loop from being reported again when another pack leads into the same row.
    std::set<int> reported;
    // A depth-first walk: a child still on the path closes a loop, and a finished child is
    // skipped, so a pack shared by several others is explored once. If 5 lists 6, 6 lists 7 and 7
    // lists 6, the fault is filed under id 6 as 6 -> 7 -> 6, without the 5 that merely leads in.
    // It is a std::function because the lambda has to call itself by name.
    std::function<void(int, std::vector<int>&)> walk = [&](int id, std::vector<int>& path) {
        auto it = rewardById_.find(id);
        if (it == rewardById_.end()) return;
        state[id] = 1;
        path.push_back(id);
        for (int child : it->second->rewardList) {
            if (state[child] == 1) {
                if (reported.insert(child).second) {
                    std::string loop;
                    auto from = std::find(path.begin(), path.end(), child);
                    for (auto p = from; p != path.end(); ++p) loop += std::to_string(*p) + " -> ";
                    Add(c, "id " + std::to_string(child), "rewardList", "pack cycle: " + loop + std::to_string(child));
                }
            } else if (state[child] == 0) {
                walk(child, path);
            }
        }
        // Once its children are done the row leaves the path. If it stayed, a later visit to it
        // through another pack would look like a loop or put finished rows into the text of one.
        path.pop_back();
        state[id] = 2;
    };
    // Starts from each row not reached yet, since a loop may lie apart from the packs walked so
    // far.
    for (const RewardData& r : rewards_->rewardCollection)
        if (state[r.id] == 0) {
            std::vector<int> path;
            walk(r.id, path);
        }
    // The order of the key rows matters: the first row of a kind is held to the minimum of 1,
    // while the maximum applies to all rows of that kind. A new key row placed above the old one
    // takes over its role.
    for (RewardType key : {RewardType::KeyGolden, RewardType::KeyBlue, RewardType::KeyRed}) {
        bool found = false;
        for (const RewardData& r : rewards_->rewardCollection) {
            if (r.rewardType != key) continue;
            // A line holds at most MaxDungeonKeyCount keys, so no key row may roll more.
            if (r.maxRewardCount > MaxDungeonKeyCount)
                Add(c, "id " + std::to_string(r.id), "maxRewardCount",
                    "a key row may give at most " + std::to_string(MaxDungeonKeyCount) + " entries, the most a dungeon line holds");
            // The refill rolls the first row of each key kind.
            if (found) continue;
            found = true;
            if (r.minRewardCount < 1) Add(c, "id " + std::to_string(r.id), "minRewardCount", "a key row must give at least one entry");
        }
        if (!found) Add(c, EnumToString(key), "rewardType", "no key row for the dungeon line's daily entries");
    }
}

void Checker::CheckDungeons() {
    if (!dungeons_) return;
    const std::string c = "DungeonCollection";
    std::map<DungeonType, int> count;
    std::set<int> ids;
    for (const DungeonData& d : dungeons_->dungeonSourceData) {
        std::string row = "id " + std::to_string(d.id);
        if (!ids.insert(d.id).second) Add(c, row, "id", "repeated dungeon id");
        // A row without a valid line can't be numbered, so it is skipped and does not shift the
        // count of any line.
        if (!IsDefined(d.dungeonType) || d.dungeonType == DungeonType::None) {
            Add(c, row, "dungeonType", "names no dungeon line");
            continue;
        }
        // Counts the dungeons of a line in the order they appear. Rows of different lines may be
        // mixed in the table, and each line still has to run 1, 2, 3 on its own.
        int n = ++count[d.dungeonType];
        if (d.progress != n) Add(c, row, "progress", "must be its place in the line (" + std::to_string(n) + ")");
        if (d.enemies.empty()) Add(c, row, "enemies", "a dungeon needs at least one enemy");
        for (size_t e = 0; e < d.enemies.size(); ++e) {
            auto u = unitById_.find(d.enemies[e].enemyId);
            std::string f = "enemies[" + std::to_string(e) + "]";
            if (u == unitById_.end() || u->second->team != UnitTeam::Enemy) Add(c, row, f + ".enemyId", "names no enemy unit");
            else if (u->second->type != d.enemies[e].unitType) Add(c, row, f + ".unitType", "does not match the unit's type");
            if (d.enemies[e].enemyQuantity < 1) Add(c, row, f + ".enemyQuantity", "must be at least 1");
        }
        if (!rewardById_.count(d.finishRewardID)) Add(c, row, "finishRewardID", "reward " + std::to_string(d.finishRewardID) + " does not exist");
        // Both modifiers share one violation, filed under healthModifier, so a report there may be
        // about damageModifier.
        if (!(d.healthModifier > 0) || !(d.damageModifier > 0)) Add(c, row, "healthModifier", "modifiers must be above 0");
        if (d.dungeonDisplayName.empty()) Add(c, row, "dungeonDisplayName", "empty");
    }
    for (const auto& e : engine::EnumNames<DungeonType>::entries) {
        if (e.value == DungeonType::None) continue;
        // Reading the count through the index operator gives 0 for a line without a single row,
        // which then fails the minimum like a line that is too short.
        if (count[e.value] < kMinDungeonsPerLine) Add(c, std::string(e.name), "dungeonType", "a line needs at least 10 dungeons");
        if (endBackgrounds_) {
            auto w = endBackgrounds_->winBackgrounds.find(e.value);
            auto l = endBackgrounds_->loseBackgrounds.find(e.value);
            if (w == endBackgrounds_->winBackgrounds.end()) Add("DungeonEndBackgroundCollection", std::string(e.name), "winBackgrounds", "no picture");
            else CheckSprite("DungeonEndBackgroundCollection", std::string(e.name), "winBackgrounds", w->second);
            if (l == endBackgrounds_->loseBackgrounds.end()) Add("DungeonEndBackgroundCollection", std::string(e.name), "loseBackgrounds", "no picture");
            else CheckSprite("DungeonEndBackgroundCollection", std::string(e.name), "loseBackgrounds", l->second);
        }
    }
}

// Sorts the upgrade rows into one ladder per hero, keeping table order, and then judges each
// ladder as a sequence. The ladders hold pointers into heroUpgrades_, which stays unchanged for
// the length of the method.
void Checker::CheckHeroes() {
    if (!heroUpgrades_) return;
    const std::string c = "HeroUpgradeCollection";
    std::map<UnitType, std::vector<const HeroUpgradeData*>> ladders;
    std::set<int> ids;
    for (const HeroUpgradeData& h : heroUpgrades_->heroUpgradeCollection) {
        std::string row = "ID " + std::to_string(h.ID);
        if (!ids.insert(h.ID).second) Add(c, row, "ID", "repeated id");
        if (!IsHeroKind(h.Parent)) {
            Add(c, row, "Parent", "names no hero");
            continue;
        }
        ladders[h.Parent].push_back(&h);
        if (h.Category != UnitCategory::Hero) Add(c, row, "Category", "must be Hero");
        if (h.Price <= 0) Add(c, row, "Price", "must be above 0");
        if (h.statModifier < 0) Add(c, row, "statModifier", "must not be negative");
        CheckSprite(c, row, "Icon", h.Icon);
        // An upgrade has to lead to a unit that exists, so the hero's kind and tier are looked for
        // together among the unit rows. Adding a tier to a ladder means adding the unit row first.
        bool unitFound = false;
        if (units_)
            for (const UnitData& u : units_->unitSourceData)
                if (u.type == h.Parent && u.tier == h.Tier) unitFound = true;
        if (!unitFound) Add(c, row, "Tier", "no " + EnumToString(h.Parent) + " unit row of tier " + std::to_string(h.Tier));
        // Rarity is stored times 100: 300 gives rarity 3 with nothing left over and passes, while
        // 350 also divides to 3 but leaves 50 and fails. The text lookup is tried only for a
        // number of the right form.
        int rarity = h.Rarity / 100;
        if (rarity < 1 || rarity > kRarityCount || h.Rarity % 100 != 0) Add(c, row, "Rarity", "must be a rarity number times 100");
        else if (texts_ && !texts_->GetSkillRarityText(h.Rarity)) Add(c, row, "Rarity", "no skill rarity text for " + std::to_string(h.Rarity));
        if (unitIcons_ && !unitIcons_->unitIcons.count(h.Visual)) Add(c, row, "Visual", "\"" + h.Visual + "\" has no unit icon");
    }
    for (const auto& e : engine::EnumNames<HeroType>::entries) {
        // Goes from HeroType to UnitType by number, the reverse of the cast in IsHeroKind, because
        // the ladders are keyed by unit kind.
        UnitType t = static_cast<UnitType>(static_cast<int>(e.value));
        auto it = ladders.find(t);
        if (it == ladders.end()) {
            Add(c, std::string(e.name), "Parent", "the hero has no upgrade ladder");
            continue;
        }
        // Levels must rise by exactly 1, while tier and statModifier may stay equal and must only
        // not fall. Tiers 1, 1, 2 pass; 1, 2, 1 reports the third row. The first row has no row
        // before it, so its statModifier is not compared.
        int lastTier = 0;
        for (size_t k = 0; k < it->second.size(); ++k) {
            const HeroUpgradeData* h = it->second[k];
            if (h->Level != static_cast<int>(k) + 1) Add(c, "ID " + std::to_string(h->ID), "Level", "levels must run 1, 2, 3 ... in table order");
            if (h->Tier < lastTier) Add(c, "ID " + std::to_string(h->ID), "Tier", "a hero's tier never falls with its level");
            lastTier = h->Tier;
            if (k > 0 && h->statModifier < it->second[k - 1]->statModifier) Add(c, "ID " + std::to_string(h->ID), "statModifier", "falls with the level");
        }
        if (it->second.size() < 2) Add(c, std::string(e.name), "Level", "a ladder needs at least two levels");
    }
}

// Needs two passes because a parent may stand later in the table than its child. byId has to be
// complete before the parents are looked up.
void Checker::CheckTalents() {
    if (!talents_) return;
    const std::string c = "TalentCollection";
    std::map<int, const TalentSourceData*> byId;
    std::set<int> kinds;
    std::set<std::string> icons;
    if (utilityIcons_)
        for (const auto& [k, v] : utilityIcons_->utilityCardIcons) icons.insert(k);
    if (unitIcons_)
        for (const auto& [k, v] : unitIcons_->unitIcons) icons.insert(k);
    for (const TalentSourceData& t : talents_->talentSourceData) {
        std::string row = "ID " + std::to_string(t.ID);
        if (t.ID <= 0) Add(c, row, "ID", "must be above 0");
        if (!byId.emplace(t.ID, &t).second) Add(c, row, "ID", "repeated talent id");
        if (!IsDefined(t.Type)) Add(c, row, "Type", "names no talent kind");
        // Collects the kinds that have a talent, for the closing loop that asks for at least one
        // of each.
        kinds.insert(static_cast<int>(t.Type));
        if (!IsDefined(t.Position)) Add(c, row, "Position", "must be Left, Center or Right");
        if (t.MaxLevel < 1) Add(c, row, "MaxLevel", "must be at least 1");
        if (!(t.Price > 0)) Add(c, row, "Price", "must be above 0");
        if (!(t.BonusValue > 0)) Add(c, row, "BonusValue", "must be above 0");
        // The closing brace is part of the search here, so a format suffix is refused: "{0}"
        // passes and "{0:F1}" fails, although SkillFormatString in the settings may have one.
        if (CountPlaceholders(t.Description) != 1 || t.Description.find("{0}") == std::string::npos)
            Add(c, row, "Description", "must hold exactly one {0}");
        if (!icons.count(t.Icon)) Add(c, row, "Icon", "\"" + t.Icon + "\" is not a card icon name");
    }
    for (const TalentSourceData& t : talents_->talentSourceData)
        for (int p : t.ParentTalentId) {
            // A parent id of 0 or below stands for no parent and is passed over.
            if (p <= 0) continue;
            // Asking for a strictly earlier row also rules out loops. RowIndex gets smaller with
            // each step up to a parent, so no talent can be its own ancestor.
            auto it = byId.find(p);
            if (it == byId.end()) Add(c, "ID " + std::to_string(t.ID), "ParentTalentId", "talent " + std::to_string(p) + " does not exist (the talent could never be raised)");
            else if (it->second->RowIndex >= t.RowIndex) Add(c, "ID " + std::to_string(t.ID), "ParentTalentId", "a parent must stand in an earlier row");
        }
    for (const auto& e : engine::EnumNames<TalentTreeNodeType>::entries)
        if (!kinds.count(static_cast<int>(e.value))) Add(c, std::string(e.name), "Type", "no talent of this kind");
}

// Compares when content opens. Each gate is turned into a campaign position, 0 for open from the
// start and 1 for the first stage, so units, slots, buffs and waves can be measured against one
// another.
void Checker::CheckOrderOfContent() {
    if (!units_ || !items_ || !unlocks_) return;
    const std::string c = "UnlockableCollection";
    auto posOfGate = [&](const std::map<std::string, int>& g, const std::string& key) { return StagePosition(GateStage(g, key)); };
    // The position of the last stage listed in the first chapter. It stays 0 when there is no such
    // stage, and then only content that is open from the start counts as too early.
    int firstChapterEnd = 0;
    if (chapters_ && !chapters_->chaptersSourceData.empty() && !chapters_->chaptersSourceData.front().stages.empty())
        firstChapterEnd = StagePosition(chapters_->chaptersSourceData.front().stages.back());
    // Units: status effects, timed abilities and summoners wait until after the first chapter.
    for (const UnitData& u : units_->unitSourceData) {
        if (u.team != UnitTeam::Ally) continue;
        bool later = IsStatusPassive(u.ability) || u.cooldownType == CooldownType::Time || u.ability == PassiveAbility::Spawn ||
                     u.category == UnitCategory::Magic || u.category == UnitCategory::Hero;
        // The last stage of the chapter still counts as too early: when it stands at position 10,
        // a gate at 10 fails and one at 11 passes. A unit without an unlock row has position 0 and
        // fails if it belongs to the later kinds.
        int pos = posOfGate(unitGates_, EnumToString(u.type));
        if (later && pos <= firstChapterEnd)
            Add(c, EnumToString(u.type), "unlockValue", "a unit with status effects, timed abilities or magic must open after the first chapter");
    }
    if (waves_)
        for (const WaveData& w : waves_->wavesSourceData)
            for (const EnemyInfo& e : w.enemies) {
                auto u = unitById_.find(e.enemyId);
                if (u == unitById_.end()) continue;
                // For an enemy the stage its wave belongs to decides, not an unlock gate. Unlike
                // for allies, its category plays no part.
                bool later = u->second->cooldownType == CooldownType::Time || IsStatusPassive(u->second->ability);
                if (later && StagePosition(w.stage) <= firstChapterEnd)
                    Add("WavesCollection", "id " + std::to_string(w.id), "enemies", EnumToString(e.unitType) + " uses a timed ability or status effect in the first chapter");
            }
    for (const char* magic : {"MagicUnit", "MagicGem", "MagicBuff"})
        if (posOfGate(itemGates_, magic) <= firstChapterEnd) Add(c, magic, "unlockValue", "magic cards must open after the first chapter");
    // Every rarity of every slot must have a card whose content opens with the slot, so that a
    // summon never finds an empty pool; and a unit card's unit never opens before its slot.
    std::set<int> rollable;
    if (altarStats_)
        for (const AltarStatsData& r : altarStats_->altarStatsSourceData)
            for (size_t i = 0; i < r.tierChances.size(); ++i)
                if (r.tierChances[i] > 0) rollable.insert(static_cast<int>(i) + 1);
    for (const auto& e : engine::EnumNames<ItemType>::entries) {
        if (e.value == ItemType::None) continue;
        std::string slot(e.name);
        int slotPos = posOfGate(itemGates_, slot);
        for (int tier : rollable) {
            // Two flags tell apart the two ways a pool can fail: any is false when no card exists
            // at all, while ready is false when cards exist but all open too late.
            bool ready = false, any = false;
            for (const ItemData& it : items_->itemsSourceData) {
                if (it.type != e.value || it.tier != tier) continue;
                any = true;
                // A card opens with whatever it needs: a unit card with its unit, any other card
                // with its slot and action. A unit card whose unit is unknown gets the huge
                // position and so can't make a pool ready.
                int pos;
                if (it.actionType == ActionType::Spawn) {
                    auto u = unitById_.find(it.actionValue);
                    pos = u == unitById_.end() ? 1 << 30 : posOfGate(unitGates_, EnumToString(u->second->type));
                } else {
                    pos = posOfGate(buffGates_, slot + "_" + EnumToString(it.actionType));
                }
                // One card that opens no later than its slot is enough. For a slot at position 4,
                // a card at 0 or 4 makes the pool ready and a card at 5 does not help.
                if (pos <= slotPos) ready = true;
            }
            if (!any) Add("ItemsCollection", slot + " " + RarityName(tier), "tier", "no card of this slot and rarity, which the altar can roll");
            else if (!ready) Add("ItemsCollection", slot + " " + RarityName(tier), "actionValue", "no card of this slot and rarity is open when the slot opens");
        }
    }
    // The first-run card's unit is open from the start.
    for (const ItemData& it : items_->itemsSourceData)
        if (it.id == 10) {
            auto u = unitById_.find(it.actionValue);
            if (u != unitById_.end() && posOfGate(unitGates_, EnumToString(u->second->type)) > 0)
                Add(c, EnumToString(u->second->type), "unlockValue", "the first-run card's unit must be open from the start");
        }
    if (posOfGate(itemGates_, "MeleeUnit") > 0) Add(c, "MeleeUnit", "unlockValue", "the first-run slot must be open from the start");
}

// The tier is used directly as the RarityType value. Callers pass either a number from 1 to
// kRarityCount or a tierChances index plus 1.
std::string Checker::RarityName(int tier) { return EnumToString(static_cast<RarityType>(tier)); }

void Checker::CheckBalance() {
    // Waves and units that can't be found are skipped further down, because CheckCampaign reports
    // them. Such a stage counts as weaker than intended, so a missing wave can also bring a
    // violation here.
    if (!stages_ || !waves_ || !units_) return;
    // A stage's strength: per wave, the enemies' total health times their total damage per second,
    // each with its modifiers, summed over the waves. Each stage must be stronger than the last.
    std::map<int, const WaveData*> waveById;
    for (const WaveData& w : waves_->wavesSourceData) waveById[w.id] = &w;
    double previous = 0;
    int previousId = 0;
    for (const StageData& s : stages_->stagesSourceData) {
        double strength = 0;
        for (int wid : s.waves) {
            auto w = waveById.find(wid);
            if (w == waveById.end()) continue;
            // Ten enemies with 100 health, 5 damage and 2 attacks per second give hp 1000 and dps
            // 100, a strength of 100000 when all modifiers are 1. The same ten split over two
            // waves give 500 x 50 twice, or 50000, so enemies that come together count as harder.
            double hp = 0, dps = 0;
            for (const EnemyInfo& e : w->second->enemies) {
                auto u = unitById_.find(e.enemyId);
                if (u == unitById_.end()) continue;
                hp += e.enemyQuantity * u->second->health;
                dps += e.enemyQuantity * u->second->damage * u->second->attackSpeed;
            }
            // Wave and stage modifiers multiply each other: a healthModifier of 2 with an
            // enemiesHealth of 1.5 triples the health part, and the damage part works the same
            // way.
            strength += hp * w->second->healthModifier * s.enemiesHealth * dps * w->second->damageModifier * s.enemiesDamage;
        }
        // The first stage has nothing to be measured against, and an equal strength is a fault
        // too. previous moves on even after a failure, so strengths of 10, 30, 20 and 25 report
        // only the 20.
        if (previousId != 0 && !(strength > previous))
            Add("StagesCollection", "id " + std::to_string(s.id), "enemies", "not harder than stage " + std::to_string(previousId) + " (" + Str(strength) + " against " + Str(previous) + ")");
        previous = strength;
        previousId = s.id;
    }
}

// First checks that the sprites named in the icon tables exist, then that the tables hold the
// icons the other data asks for. Tables are guarded one by one, so a table that did not load does
// not stop the rest.
void Checker::CheckIcons() {
    if (unitIcons_) CheckIconTable("UnitIconCollection", unitIcons_->unitIcons);
    if (categoryIcons_) CheckIconTable("UnitCategoryIconCollection", categoryIcons_->categoryIcons);
    if (abilityIcons_) CheckIconTable("AbilityIconCollection", abilityIcons_->abilityIcons);
    if (utilityIcons_) CheckIconTable("UtilityCardIconCollection", utilityIcons_->utilityCardIcons);
    if (altarIcons_) CheckIconTable("AltarIconCollection", altarIcons_->altarIcons);
    if (rewardIcons_) CheckIconTable("RewardIconCollection", rewardIcons_->rewardIcons);
    if (catapult_) CheckIconTable("CatapultProjectileCollection", catapult_->projectilCollection);
    // Portraits are keyed by unit id, so besides its sprite each key has to name an existing unit.
    if (portraits_) {
        CheckIconTable("BossPortraitCollection", portraits_->bossPortraits);
        for (const auto& [id, sprite] : portraits_->bossPortraits)
            if (!unitById_.count(id)) Add("BossPortraitCollection", std::to_string(id), "Key", "names no unit");
    }
    // Cards and talents find their picture by name in the two tables taken as one set. A name in
    // both would leave it open which picture is meant.
    if (utilityIcons_ && unitIcons_)
        for (const auto& [k, v] : utilityIcons_->utilityCardIcons)
            if (unitIcons_->unitIcons.count(k)) Add("UtilityCardIconCollection", k, "Key", "the name is also a unit icon (card icon names must be unique)");
    if (units_) {
        for (const UnitData& u : units_->unitSourceData) {
            std::string row = "id " + std::to_string(u.id);
            // A unit's visual is a key into several tables at once: the unit icons, the sprite
            // catalogue and, for ally melee units, the thrown pictures. Renaming it means renaming
            // it in all of them.
            if (unitIcons_ && !unitIcons_->unitIcons.count(u.visual)) Add("UnitIconCollection", u.visual, "", "no icon for the visual of unit " + std::to_string(u.id));
            if (!HasSprite(u.visual) && sprites_) Add("UnitCollection", row, "visual", "\"" + u.visual + "\" has no placeholder art");
            if (catapult_ && u.category == UnitCategory::Melee && u.team == UnitTeam::Ally && !catapult_->projectilCollection.count(u.visual))
                Add("CatapultProjectileCollection", u.visual, "", "no thrown picture for the melee unit");
            if (abilityIcons_ && u.category == UnitCategory::Hero && !abilityIcons_->abilityIcons.count(EnumToString(u.ability)))
                Add("AbilityIconCollection", EnumToString(u.ability), "", "no icon for the hero ability");
            // The portrait is looked up by the id of the row and not by the kind, so each row of
            // the boss needs its own.
            if (u.type == UnitType::EnemyBoss && portraits_ && !portraits_->bossPortraits.count(u.id))
                Add("BossPortraitCollection", std::to_string(u.id), "", "no portrait for the boss");
        }
    }
    // The reverse test for the ability icons. Their keys are plain text, so renaming an ability in
    // the enum would otherwise leave an icon that nothing can find.
    if (abilityIcons_)
        for (const auto& [name, sprite] : abilityIcons_->abilityIcons)
            if (!MemberNamed<PassiveAbility>(name))
                Add("AbilityIconCollection", name, "Key", "names no ability");
    if (categoryIcons_)
        for (const char* cat : {"MeleeUnit", "RangedUnit", "SupportUnit", "MagicUnit", "HeroUnit"})
            if (!categoryIcons_->categoryIcons.count(cat)) Add("UnitCategoryIconCollection", cat, "", "no category icon");
    // Reward icons are looked up by name, with one for each reward in this list and one more for
    // each hero, whose HeroType name is the key.
    if (rewardIcons_) {
        for (const char* name : {"Coins", "Souls", "TalentToken", "Hero", "HeroPack", "KeyGolden", "KeyBlue", "KeyRed"})
            if (!rewardIcons_->rewardIcons.count(name)) Add("RewardIconCollection", name, "", "no reward icon");
        for (const auto& e : engine::EnumNames<HeroType>::entries)
            if (!rewardIcons_->rewardIcons.count(std::string(e.name))) Add("RewardIconCollection", std::string(e.name), "", "no hero card icon");
    }
}

// Goes from the enums and the rarity range to the tables, so a new rarity, hero or button type is
// reported here until it has its colours and texts.
void Checker::CheckColoursAndTexts() {
    if (colours_) {
        const std::string c = "ProjectColorCollection";
        for (int r = 1; r <= kRarityCount; ++r) {
            if (!colours_->itemColors.count(static_cast<RarityType>(r))) Add(c, RarityName(r), "itemColors", "no card colours");
            if (!colours_->altarColors.count(static_cast<RarityType>(r))) Add(c, RarityName(r), "altarColors", "no altar colours");
        }
        // The hero colours are keyed by UnitType, so the HeroType value is cast across by its
        // number.
        for (const auto& e : engine::EnumNames<HeroType>::entries)
            if (!colours_->heroColors.count(static_cast<UnitType>(static_cast<int>(e.value)))) Add(c, std::string(e.name), "heroColors", "no hero colour");
        for (const auto& e : engine::EnumNames<ButtonType>::entries)
            if (e.value != ButtonType::None) {
                // The button presets are a list and not a map, so each type has to be searched
                // for. One matching row is enough.
                bool found = false;
                for (const ButtonColorData& b : colours_->buttonColors) found = found || b.buttonType == e.value;
                if (!found) Add(c, std::string(e.name), "buttonColors", "no button preset");
            }
        for (UnitCategory cat : {UnitCategory::Melee, UnitCategory::Ranged, UnitCategory::Support, UnitCategory::Magic, UnitCategory::Hero})
            if (!colours_->unitCategoryColors.count(cat)) Add(c, EnumToString(cat), "unitCategoryColors", "no category colour");
        // An alpha of 0 or less is taken as a colour that was not set. Both sliders are reported
        // under SliderOnColor.
        if (colours_->SliderOnColor.a <= 0 || colours_->SliderOffColor.a <= 0) Add(c, "", "SliderOnColor", "slider colours must be set");
    }
    // The texts are keyed by rarity times 100, the same form CheckHeroes uses: rarity 3 is looked
    // up as 300.
    if (texts_)
        for (int r = 1; r <= kRarityCount; ++r)
            if (!texts_->GetSkillRarityText(r * 100)) Add("ProjectTextCollection", std::to_string(r * 100), "skillRarityTexts", "no text for the rarity");
}

// The two halves do not depend on each other. The effect settings come from a loaded collection
// and the floating text from its own document, so a failure in one leaves the other checked.
void Checker::CheckEffects() {
    if (effects_) {
        const std::string c = "VFXSystemSettings";
        std::set<int> kinds;
        for (size_t i = 0; i < effects_->vfxPairs.size(); ++i) {
            const VFXPair& p = effects_->vfxPairs[i];
            std::string row = "[" + std::to_string(i) + "] " + EnumToString(p.type);
            if (!kinds.insert(static_cast<int>(p.type)).second) Add(c, row, "type", "a second row for the kind (the first wins)");
            if (p.asset.empty()) Add(c, row, "asset", "empty");
            if (p.vfxObject.empty()) Add(c, row, "vfxObject", "empty");
            // Only the Line mode has to bring a line template and a width above 0. For other modes
            // these fields are not looked at.
            if (p.renderMode == VFXRenderMode::Line && (p.lineVfxObject.empty() || !(p.lineWidth > 0)))
                Add(c, row, "lineVfxObject", "a line effect needs a line template and width");
        }
        // Turns the search round to find effect kinds without a setting. A new effect is covered
        // only once it is added to kRequiredEffectKinds.
        for (VFXType k : kRequiredEffectKinds)
            if (!kinds.count(static_cast<int>(k))) Add(c, EnumToString(k), "type", "no setting for an effect the battle asks for");
    }
    if (std::optional<Json> doc = ReadDocument(kFloatingTextPath, "FloatingText")) {
        const std::string c = "FloatingText";
        for (const char* f : {"standardDamageColor", "criticalDamageColor", "fortDamageColor", "dodgeColor", "healColor",
                              "poisonDamageColor", "gatherColor", "gemPickUpColor", "xpColor"}) {
            auto it = doc->find(f);
            // The tests run from left to right, so get is called only on a value that is there and
            // known to be text. When the document is not an object, find gives end and each field
            // is reported.
            if (it == doc->end() || !it->is_string() || !engine::ParseHexColor(it->get<std::string>())) Add(c, "", f, "needs a colour \"#RRGGBB\"");
        }
        for (const char* f : {"moveSpeed", "smallerSize", "standardSize", "healingSize", "biggerSize", "criticalSize"}) {
            auto it = doc->find(f);
            // The type is tested before the value is read, so a number written as text, such as
            // "2", is refused and not converted.
            if (it == doc->end() || !it->is_number() || !(it->get<double>() > 0)) Add(c, "", f, "needs a number above 0");
        }
    }
}

// Goes through the lists the collection names, checks each clip row and keeps track of which sound
// kinds are answered. A kind must be answered by one row only, and each kind but None must have a
// row.
void Checker::CheckSounds() {
    std::optional<Json> doc = ReadDocument(Code::Managers::SoundClipsCollection::AssetPath, "SoundClipsCollection");
    if (!doc) return;
    const std::string c = "SoundClipsCollection";
    // Maps the number of a sound kind to the row that claimed it first, so a clash can name both
    // rows.
    std::map<int, std::string> seen;
    for (const char* list : Code::Managers::SoundClipsCollection::ListNames) {
        auto it = doc->find(list);
        if (it == doc->end() || !it->is_array()) {
            Add(c, "", list, "needs a list of clip rows");
            continue;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& r = (*it)[i];
            std::string row = std::string(list) + "[" + std::to_string(i) + "]";
            if (!r.is_object()) {
                Add(c, row, "", "expected an object");
                continue;
            }
            // contains has to come before the index operator, because on a const object indexing a
            // key that is not there is undefined in nlohmann json.
            if (!r.contains("clip") || !r["clip"].is_string() || r["clip"].get<std::string>().empty()) Add(c, row, "clip", "needs a clip name");
            if (!r.contains("volume") || !r["volume"].is_number() || r["volume"].get<double>() < 0 || r["volume"].get<double>() > 1)
                Add(c, row, "volume", "needs a volume from 0 to 1");
            // The pitch bounds are optional. They are compared only when both are there and both
            // are numbers.
            if (r.contains("minPitch") && r.contains("maxPitch") && r["minPitch"].is_number() && r["maxPitch"].is_number() &&
                r["minPitch"].get<double>() > r["maxPitch"].get<double>())
                Add(c, row, "minPitch", "above maxPitch");
            if (!r.contains("clipTypes") || !r["clipTypes"].is_array()) {
                Add(c, row, "clipTypes", "needs a list of sound kinds");
                continue;
            }
            for (const Json& t : r["clipTypes"]) {
                // Only a whole number can be a sound kind. A kind written as text or as a fraction
                // gives nothing and is reported with its raw value.
                const std::optional<std::string_view> kind =
                    t.is_number_integer() ? engine::FindEnumName(static_cast<SoundClipType>(t.get<int>())) : std::nullopt;
                if (!kind) {
                    Add(c, row, "clipTypes", "names no sound kind: " + t.dump());
                    continue;
                }
                // emplace keeps the first row and hands it back through pos, so the message can
                // say which row already answers the kind. A kind listed twice within one row is
                // reported too, against that same row.
                auto [pos, fresh] = seen.emplace(t.get<int>(), row);
                if (!fresh) Add(c, row, "clipTypes", std::string(*kind) + " is already answered by " + pos->second);
            }
        }
    }
    for (const auto& [value, name] : engine::EnumNames<SoundClipType>::entries)
        if (value != SoundClipType::None && !seen.count(static_cast<int>(value)))
            Add(c, std::string(name), "clipTypes", "no clip for the sound kind");
}

// Checks that each animation set declares its triggers and raises the events in the list below,
// then that each unit kind has a set of its own name.
void Checker::CheckAnimations() {
    std::optional<Json> doc = ReadDocument(kUnitAnimationsPath, "UnitAnimations");
    if (!doc) return;
    const std::string c = "UnitAnimations";
    std::set<std::string> kinds;
    auto controllers = doc->find("controllers");
    if (controllers == doc->end() || !controllers->is_array()) {
        Add(c, "", "controllers", "needs a list of animation sets");
        return;
    }
    for (size_t i = 0; i < controllers->size(); ++i) {
        const Json& ctl = (*controllers)[i];
        std::string name = ctl.value("name", std::string());
        // A set without a name is labelled by its index, so the report can still point to it.
        std::string row = name.empty() ? "[" + std::to_string(i) + "]" : name;
        kinds.insert(name);
        // The parameters are gathered before the states, because a state's trigger has to be one
        // of them.
        std::set<std::string> params;
        if (ctl.contains("parameters") && ctl["parameters"].is_array())
            for (const Json& p : ctl["parameters"]) params.insert(p.value("name", std::string()));
        // Collects event functions over all clips of the set. It does not matter which state
        // raises OnDeath, as long as one of them does.
        std::set<std::string> functions;
        if (!ctl.contains("states") || !ctl["states"].is_array()) {
            Add(c, row, "states", "needs a list of states");
            continue;
        }
        for (const Json& st : ctl["states"]) {
            std::string sname = st.value("name", std::string());
            std::string trig = st.value("trigger", std::string());
            if (!trig.empty() && !params.count(trig)) Add(c, row, "states." + sname + ".trigger", "trigger \"" + trig + "\" is not declared");
            // The conditional gives a temporary, whose life the const reference extends to the end
            // of the loop body. A state without a clip gets a null value here, so its length
            // becomes 0 and is reported below.
            const Json& clip = st.contains("clip") ? st["clip"] : Json();
            double length = clip.is_object() ? clip.value("length", 0.0) : 0.0;
            if (!(length > 0)) Add(c, row, "states." + sname + ".clip.length", "must be above 0");
            if (clip.is_object() && clip.contains("events"))
                for (const Json& ev : clip["events"]) {
                    // An event without a time gets -1 and so falls outside the clip. With a length
                    // of 1.2, times from 0 up to and including 1.2 pass.
                    double t = ev.value("time", -1.0);
                    if (t < 0 || t > length) Add(c, row, "states." + sname + ".clip.events", "event time outside the clip");
                    functions.insert(ev.value("function", std::string()));
                }
        }
        // These names must match the event functions and trigger parameters in the data exactly. A
        // set needs them all, whichever unit it belongs to.
        for (const char* f : {"OnAttack", "OnDeath", "OnSpecialAttack"})
            if (!functions.count(f)) Add(c, row, "states", std::string("no clip raises ") + f);
        for (const char* t : {"IdleTrigger", "WalkTrigger", "AttackTrigger", "DeathTrigger"})
            if (!params.count(t)) Add(c, row, "parameters", std::string("trigger ") + t + " is not declared");
    }
    // A unit finds its set by the name of its kind. Adding the kind to the set after the report
    // keeps the other tiers of the same unit from repeating it.
    if (units_)
        for (const UnitData& u : units_->unitSourceData)
            if (!kinds.count(EnumToString(u.type))) {
                Add(c, EnumToString(u.type), "", "no animation set for the unit kind");
                kinds.insert(EnumToString(u.type));
            }
}

}  // namespace

// Uses a fresh Checker for each call, so calls share no state. An empty list means that no rule
// was found broken.
std::vector<Violation> ValidateGameData(const std::filesystem::path& assetsRoot) { return Checker(assetsRoot).Run(); }

// An empty list gives an empty text, so a caller can test the result itself. One violation prints
// a heading with "1 violation" and an indented line such as "UnitCollection [id 7] health: must be
// above 0"; an empty row or field is left out together with its brackets or space.
std::string FormatViolationReport(const std::vector<Violation>& violations) {
    if (violations.empty()) return {};
    std::ostringstream out;
    out << "Designer data is invalid: " << violations.size() << (violations.size() == 1 ? " violation" : " violations") << "\n";
    for (const Violation& v : violations) {
        out << "  " << v.collection;
        if (!v.row.empty()) out << " [" << v.row << "]";
        if (!v.field.empty()) out << " " << v.field;
        out << ": " << v.message << "\n";
    }
    return out.str();
}

}  // namespace Code::Tools
