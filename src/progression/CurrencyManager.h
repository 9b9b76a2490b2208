#pragma once

#include <cstdint>
#include <utility>

#include "src/core/BaseManager.h"
#include "src/core/Notification.h"
#include "src/progression/CurrencyState.h"
#include "src/progression/CurrencyType.h"

namespace Code::Managers {

// The player's wallet. Every change notifies the local subscribers, raises OnCurrencyChanged on
// the bus and writes the wallet under "CurrencySaveData" at once.
class CurrencyManager : public BaseManager {
public:
    using CurrencyType = Code::Data::GameplayData::CurrencyType;

    static constexpr const char* SaveKey = "CurrencySaveData";

    // Called with the currency and its (previous, current) counts after each change.
    Code::Core::Notification<CurrencyType, std::pair<int32_t, int32_t>> CurrencyCountChanged;

    // Loads the wallet, or makes and saves the first-run one (souls from the settings).
    void Init() override;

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
};

}  // namespace Code::Managers
