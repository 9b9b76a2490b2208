#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/core/BaseManager.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/progression/IdleRewardSaveData.h"

namespace Code::Core {
class EventBus;
}

namespace Code::Managers {

class CurrencyManager;
class SettingsManager;
class StageManager;
class UnlockManager;

// Idle income: coins, souls, talent tokens and hero cards at fixed rates per hour (coins and
// cards growing with the chapter), accrued from the game's frames and from the wall-clock time
// away, up to a cap. Whole units wait in a pending stock until the player claims them.
class IdleRewardManager : public BaseManager, public Code::Core::IBaseEventReceiver {
public:
    static constexpr const char* SaveKey = "IdleRewardSaveData";

    void SetDependencies(Code::Core::EventBus* eventBus, const SettingsManager* settingsManager,
                         CurrencyManager* currencyManager, const StageManager* stageManager,
                         const UnlockManager* unlockManager) {
        eventBus_ = eventBus;
        settingsManager_ = settingsManager;
        currencyManager_ = currencyManager;
        stageManager_ = stageManager;
        unlockManager_ = unlockManager;
    }

    void Init() override;
    void OnUpdate() override;
    void OnAppPaused() override;
    void OnAppResumed() override;
    // Stamps and saves, so the time up to the quit is not paid again at the next start.
    void OnDestroy() override;
    void OnEvent(Code::Core::IEvent& event) override;

    // Pays the pending stock into the wallet and starts a new collection; nothing unless coins
    // or souls wait.
    void ClaimRewards();

    int32_t ClaimableCoins() const { return save ? save->pendingCoins : 0; }
    int32_t ClaimableSouls() const { return save ? save->pendingSouls : 0; }
    int32_t ClaimableTalents() const { return save ? save->pendingTalents : 0; }
    int32_t ClaimableCards() const { return save ? save->pendingCards : 0; }
    bool HasClaimableRewards() const { return save && save->accumulatedSeconds >= hasThresholdSeconds; }
    double ElapsedSeconds() const { return save ? save->accumulatedSeconds : 0.0; }
    int32_t MaxRewardSeconds() const { return maxRewardSeconds; }
    bool IsCapped() const;

    std::string GetCoinRuleDisplay() const { return RuleDisplay(coinPerHour); }
    std::string GetSoulRuleDisplay() const { return RuleDisplay(soulPerHour); }
    std::string GetTalentRuleDisplay() const { return RuleDisplay(talentPerHour); }
    std::string GetCardRuleDisplay() const { return RuleDisplay(cardPerHour); }
    // "1h 2m 5s", "0s" for none, " (MAX)" appended at the cap.
    std::string GetPassedTimeDisplay() const;

    // Adds s seconds of idle time, up to the cap, and turns it into whole units.
    void Accrue(float seconds);
    const std::optional<IdleRewardSaveData>& SaveData() const { return save; }

private:
    void ComputeRates();
    void Load();
    // Accrues the wall-clock time since the last stamp; a clock moved back gives nothing.
    void AccrueTimeAway();
    void Stamp();
    void Save();
    static std::string RuleDisplay(double perHour);

    int32_t maxRewardSeconds = 0;
    int32_t hasThresholdSeconds = 0;
    double coinPerHour = 0.0, perCoinRewardTime = 0.0;
    double soulPerHour = 0.0, perSoulRewardTime = 0.0;
    double talentPerHour = 0.0, perTalentRewardTime = 0.0;
    double cardPerHour = 0.0, perCardRewardTime = 0.0;
    std::optional<IdleRewardSaveData> save;
    bool registered_ = false;

    Code::Core::EventBus* eventBus_ = nullptr;
    const SettingsManager* settingsManager_ = nullptr;
    CurrencyManager* currencyManager_ = nullptr;
    const StageManager* stageManager_ = nullptr;
    const UnlockManager* unlockManager_ = nullptr;
};

}  // namespace Code::Managers
