#pragma once

#include <cstdint>
#include <string>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The global tuning values of the designer data, in declared order; read through the settings manager.
class SettingsCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/SettingsCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a value does not read.
    static SettingsCollection Load(const std::string& path = Path);
    // Reads a document (the values at its top level); source names it in errors.
    static SettingsCollection FromJson(const Json& document, const std::string& source);

    // Seconds per status tick.
    float TickRate = 0.f;
    // Base factor of critical damage.
    float BaseCritDamage = 0.f;
    // Base factor of walking speed.
    int32_t BaseUnitSpeed = 0;
    int32_t BaseArmyTier = 0;
    // Game speed set at start.
    float BaseGameSpeed = 0.f;
    // Souls in a fresh wallet.
    int32_t InitialSoulCount = 0;
    int32_t DungeonResetCooldown = 0;
    // Number format of skill description texts.
    std::string SkillFormatString;
    // Summon weight of a card slot (Utility stands for the Buff slot).
    int32_t MeleeUnitDropWeight = 0;
    int32_t MeleeUtilityDropWeight = 0;
    int32_t RangedUnitDropWeight = 0;
    int32_t RangedUtilityDropWeight = 0;
    int32_t SupportUnitDropWeight = 0;
    int32_t SupportUtilityDropWeight = 0;
    int32_t MagicUnitDropWeight = 0;
    int32_t MagicUtilityDropWeight = 0;
    int32_t BlessingDropWeight = 0;
    int32_t MeleeGemDropWeight = 0;
    int32_t RangedGemDropWeight = 0;
    int32_t SupportGemDropWeight = 0;
    int32_t MagicGemDropWeight = 0;
    // The highest item level.
    int32_t MaxItemLvl = 0;
    float IdleCoinChapterMultiplier = 0.f;
    // Cap of accrued idle time, seconds.
    int32_t MaxRewardTime = 0;
    int32_t UpdateCooldown = 0;
    // Idle income rates per hour.
    int32_t CoinRewardPerHour = 0;
    int32_t SoulRewardPerHour = 0;
    int32_t TalentRewardPerHour = 0;
    int32_t HeroCardRewardPerHour = 0;
    int32_t OfflineRewardOpeningThreshold = 0;
    // Length of the march between waves.
    int32_t BattleTransitionDuration = 0;
    // Per-slot level offsets subtracted from a summoned card's raw level.
    int32_t MeleeUnitMax = 0;
    int32_t MeleeUtilityMax = 0;
    int32_t RangedUnitMax = 0;
    int32_t RangedUtilityMax = 0;
    int32_t MagicUnitMax = 0;
    int32_t MagicUtilityMax = 0;
    int32_t SupportUnitMax = 0;
    int32_t SupportUtilityMax = 0;
    int32_t BlessingMax = 0;
    // Milliseconds of the first cooldown of abilities whose row clears cooldowns.
    int32_t AbilityResetCD = 0;
    // Level offsets of the gem slots.
    int32_t MeleeGemMax = 0;
    int32_t RangedGemMax = 0;
    int32_t SupportGemMax = 0;
    int32_t MagicGemMax = 0;
    // Weights of the item level roll.
    int32_t ItemLevelStartingWeight = 0;
    int32_t ItemLevelWeightDecreasingAmount = 0;
};

}  // namespace Code::Data::GameplayData
