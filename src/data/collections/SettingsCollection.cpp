/*
 * Loads the global tuning values from one JSON data asset into plain fields of a single object.
 * Load fetches the document and FromJson copies the values from its top level, without deriving,
 * clamping or cross-checking them, so code that uses a setting sees the number the asset holds.
 */
#include "src/data/collections/SettingsCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

SettingsCollection SettingsCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

SettingsCollection SettingsCollection::FromJson(const Json& document, const std::string& source) {
    // Numeric members start at zero and the string starts empty, so a setting that is declared but
    // not listed in the read below keeps that default whatever the asset says.
    SettingsCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // Arguments alternate between a key and the member it fills, and the pairs follow the
        // declaration order. Add a new setting as a whole pair. Many neighbours share the type
        // int32_t, so pairing a key with the wrong member still compiles and silently loads one
        // setting into another. Units are kept as stored: an AbilityResetCD of 1500 stays 1500
        // milliseconds, while MaxRewardTime is in seconds, so convert before comparing the two.
        RecordReader::Fields(
            doc, "TickRate", collection.TickRate, "BaseCritDamage", collection.BaseCritDamage,
            "BaseUnitSpeed", collection.BaseUnitSpeed, "BaseArmyTier", collection.BaseArmyTier,
            "BaseGameSpeed", collection.BaseGameSpeed, "InitialSoulCount", collection.InitialSoulCount,
            "DungeonResetCooldown", collection.DungeonResetCooldown, "SkillFormatString",
            collection.SkillFormatString, "MeleeUnitDropWeight", collection.MeleeUnitDropWeight,
            "MeleeUtilityDropWeight", collection.MeleeUtilityDropWeight, "RangedUnitDropWeight",
            collection.RangedUnitDropWeight, "RangedUtilityDropWeight", collection.RangedUtilityDropWeight,
            "SupportUnitDropWeight", collection.SupportUnitDropWeight, "SupportUtilityDropWeight",
            collection.SupportUtilityDropWeight, "MagicUnitDropWeight", collection.MagicUnitDropWeight,
            "MagicUtilityDropWeight", collection.MagicUtilityDropWeight, "BlessingDropWeight",
            collection.BlessingDropWeight, "MeleeGemDropWeight", collection.MeleeGemDropWeight,
            "RangedGemDropWeight", collection.RangedGemDropWeight, "SupportGemDropWeight",
            collection.SupportGemDropWeight, "MagicGemDropWeight", collection.MagicGemDropWeight,
            "MaxItemLvl", collection.MaxItemLvl, "IdleCoinChapterMultiplier",
            collection.IdleCoinChapterMultiplier, "MaxRewardTime", collection.MaxRewardTime, "UpdateCooldown",
            collection.UpdateCooldown, "CoinRewardPerHour", collection.CoinRewardPerHour, "SoulRewardPerHour",
            collection.SoulRewardPerHour, "TalentRewardPerHour", collection.TalentRewardPerHour,
            "HeroCardRewardPerHour", collection.HeroCardRewardPerHour, "OfflineRewardOpeningThreshold",
            collection.OfflineRewardOpeningThreshold, "BattleTransitionDuration",
            collection.BattleTransitionDuration, "MeleeUnitMax", collection.MeleeUnitMax, "MeleeUtilityMax",
            collection.MeleeUtilityMax, "RangedUnitMax", collection.RangedUnitMax, "RangedUtilityMax",
            collection.RangedUtilityMax, "MagicUnitMax", collection.MagicUnitMax, "MagicUtilityMax",
            collection.MagicUtilityMax, "SupportUnitMax", collection.SupportUnitMax, "SupportUtilityMax",
            collection.SupportUtilityMax, "BlessingMax", collection.BlessingMax, "AbilityResetCD",
            collection.AbilityResetCD, "MeleeGemMax", collection.MeleeGemMax, "RangedGemMax",
            collection.RangedGemMax, "SupportGemMax", collection.SupportGemMax, "MagicGemMax",
            collection.MagicGemMax, "ItemLevelStartingWeight", collection.ItemLevelStartingWeight,
            "ItemLevelWeightDecreasingAmount", collection.ItemLevelWeightDecreasingAmount);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
