/*
 * Gives the rest of the program read access to one loaded settings asset. Init fills an optional,
 * and every value getter goes through Collection to read a field from it. No getter caches,
 * converts or checks a value, so a new Init is seen by the next call. Init has to succeed before
 * the first value is asked for.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/core/BaseManager.h"
#include "src/data/collections/SettingsCollection.h"

namespace Code::Managers {

// Holds the designer's global tuning asset for the whole run and answers each value by name.
// Every getter returns the asset's field of the same name unchanged.
class SettingsManager : public BaseManager {
public:
    // Loads the asset from SettingsCollection::Path; throws engine::AssetError naming the path
    // when it is missing or broken.
    void Init() override;

    // Whether Init has loaded the asset.
    bool IsLoaded() const { return settingsCollection.has_value(); }
    // Dereferences the optional without a check, so calling this, or any value getter, before Init
    // has succeeded is undefined behaviour. Code that may run earlier has to ask IsLoaded first.
    const Code::Data::GameplayData::SettingsCollection& Collection() const { return *settingsCollection; }

    // Numbers are returned by value: a caller that stores one keeps that number even if Init loads
    // the asset again.
    float TickRate() const { return Collection().TickRate; }
    float BaseCritDamage() const { return Collection().BaseCritDamage; }
    int32_t BaseUnitSpeed() const { return Collection().BaseUnitSpeed; }
    float BaseGameSpeed() const { return Collection().BaseGameSpeed; }
    int32_t InitialSoulCount() const { return Collection().InitialSoulCount; }
    int32_t DungeonResetCooldown() const { return Collection().DungeonResetCooldown; }
    // Returned by reference into the held collection, unlike the numbers. The reference must not
    // outlive this manager, so copy the string to keep it longer.
    const std::string& SkillFormatString() const { return Collection().SkillFormatString; }

    // One weight for each pairing of Melee, Ranged, Magic and Support with Gem, Unit and Utility,
    // twelve in all, and a single Blessing weight outside that grid. They are handed out raw:
    // nothing here adds them up or checks that they are positive.
    int32_t MeleeGemDropWeight() const { return Collection().MeleeGemDropWeight; }
    int32_t MeleeUnitDropWeight() const { return Collection().MeleeUnitDropWeight; }
    int32_t MeleeUtilityDropWeight() const { return Collection().MeleeUtilityDropWeight; }
    int32_t RangedGemDropWeight() const { return Collection().RangedGemDropWeight; }
    int32_t RangedUnitDropWeight() const { return Collection().RangedUnitDropWeight; }
    int32_t RangedUtilityDropWeight() const { return Collection().RangedUtilityDropWeight; }
    int32_t MagicGemDropWeight() const { return Collection().MagicGemDropWeight; }
    int32_t MagicUnitDropWeight() const { return Collection().MagicUnitDropWeight; }
    int32_t MagicUtilityDropWeight() const { return Collection().MagicUtilityDropWeight; }
    int32_t SupportGemDropWeight() const { return Collection().SupportGemDropWeight; }
    int32_t SupportUnitDropWeight() const { return Collection().SupportUnitDropWeight; }
    // Spelled as the game has always spelled it; reads SupportUtilityDropWeight.
    int32_t SupportUtilityDropWight() const { return Collection().SupportUtilityDropWeight; }
    int32_t BlessingDropWeight() const { return Collection().BlessingDropWeight; }

    int32_t MaxItemLvl() const { return Collection().MaxItemLvl; }
    // A float beside whole-number hourly rates: a product of the two can carry a fraction, as 7 *
    // 1.5 gives 10.5, and rounding it is left to the caller.
    float IdleCoinChapterMultiplier() const { return Collection().IdleCoinChapterMultiplier; }
    int32_t MaxRewardTime() const { return Collection().MaxRewardTime; }
    int32_t CoinRewardPerHour() const { return Collection().CoinRewardPerHour; }
    int32_t SoulRewardPerHour() const { return Collection().SoulRewardPerHour; }
    int32_t TalentRewardPerHour() const { return Collection().TalentRewardPerHour; }
    int32_t HeroCardRewardPerHour() const { return Collection().HeroCardRewardPerHour; }
    int32_t OfflineRewardOpeningThreshold() const { return Collection().OfflineRewardOpeningThreshold; }
    int32_t UpdateCooldown() const { return Collection().UpdateCooldown; }
    int32_t BattleTransitionDuration() const { return Collection().BattleTransitionDuration; }

    // Level offsets per item type, subtracted from a summoned card's rolled level.
    int32_t MeleeGemMax() const { return Collection().MeleeGemMax; }
    // These offsets use the same thirteen kinds as the drop weights, so a new kind needs a getter
    // in both groups.
    int32_t MeleeUnitMax() const { return Collection().MeleeUnitMax; }
    int32_t MeleeUtilityMax() const { return Collection().MeleeUtilityMax; }
    int32_t RangedGemMax() const { return Collection().RangedGemMax; }
    int32_t RangedUnitMax() const { return Collection().RangedUnitMax; }
    int32_t RangedUtilityMax() const { return Collection().RangedUtilityMax; }
    int32_t MagicGemMax() const { return Collection().MagicGemMax; }
    int32_t MagicUnitMax() const { return Collection().MagicUnitMax; }
    int32_t MagicUtilityMax() const { return Collection().MagicUtilityMax; }
    int32_t SupportGemMax() const { return Collection().SupportGemMax; }
    int32_t SupportUnitMax() const { return Collection().SupportUnitMax; }
    int32_t SupportUtilityMax() const { return Collection().SupportUtilityMax; }
    int32_t BlessingMax() const { return Collection().BlessingMax; }

    // Milliseconds.
    int32_t AbilityResetCD() const { return Collection().AbilityResetCD; }
    // The starting weight and its decrease are separate raw values; no weight per level is
    // computed or limited here.
    int32_t ItemLevelStartingWeight() const { return Collection().ItemLevelStartingWeight; }
    int32_t ItemLevelWeightDecreasingAmount() const { return Collection().ItemLevelWeightDecreasingAmount; }

private:
    // Optional so that "not loaded yet" differs from an asset full of zeros. Init is the only
    // place here that fills it.
    std::optional<Code::Data::GameplayData::SettingsCollection> settingsCollection;
};

}  // namespace Code::Managers
