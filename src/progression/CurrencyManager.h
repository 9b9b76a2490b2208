#pragma once

#include "src/core/IBaseEventReceiver.h"

#include <cstdint>
#include <utility>

#include "src/core/BaseManager.h"
#include "src/core/Notification.h"
#include "src/progression/CurrencyState.h"
#include "src/progression/CurrencyType.h"

namespace Code::Core {
class EventBus;
}

namespace Code::Managers {

class HeroManager;
class SettingsManager;

// The player's wallet. Every change notifies the local subscribers, raises OnCurrencyChanged on
// the bus and writes the wallet under "CurrencySaveData" at once.
class CurrencyManager : public BaseManager, public Code::Core::IBaseEventReceiver {
public:
    using CurrencyType = Code::Data::GameplayData::CurrencyType;

    static constexpr const char* SaveKey = "CurrencySaveData";

    // Called with the currency and its (previous, current) counts after each change.
    Code::Core::Notification<CurrencyType, std::pair<int32_t, int32_t>> CurrencyCountChanged;

    // The bus it raises OnCurrencyChanged on, the settings with the starting souls and the heroes
    // that hero cards go to.
    void SetDependencies(Code::Core::EventBus* eventBus, const SettingsManager* settingsManager,
                         const HeroManager* heroManager) {
        eventBus_ = eventBus;
        settingsManager_ = settingsManager;
        heroManager_ = heroManager;
    }

    // Loads the wallet, or makes and saves the first-run one (souls from the settings), then
    // listens for the stage's end and the game's exit for the life of the game.
    void Init() override;
    // Neither a finished stage nor the exit changes the wallet: every change is saved as it comes.
    void OnEvent(Code::Core::IEvent&) override {}

    // 0 for a currency the wallet does not hold.
    int32_t GetCurrencyCount(CurrencyType type) const;
    bool HasCurrency(int32_t amount, CurrencyType type) const;
    void AddCurrency(int32_t amount, CurrencyType type);
    // Adds a signed amount; the count stops at the 32-bit limits instead of wrapping.
    void ChangeCurrency(int32_t amount, CurrencyType type);
    // Takes amount away when the wallet holds it; returns whether it did.
    bool SpendCurrency(int32_t amount, CurrencyType type);
    // Hands out amount single hero cards, each to a random unlocked hero; none without one.
    void AddHeroCurrency(int32_t amount);

    const CurrencyState& State() const { return _currencyState; }

private:
    void Save() const;

    CurrencyState _currencyState;
    Code::Core::EventBus* eventBus_ = nullptr;
    const SettingsManager* settingsManager_ = nullptr;
    const HeroManager* heroManager_ = nullptr;
};

}  // namespace Code::Managers
