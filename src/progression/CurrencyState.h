#pragma once

#include <cstdint>

#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"
#include "src/progression/CurrencyType.h"

namespace Code::Managers {

// The saved wallet: one count per currency, in the order the entries were first made.
struct CurrencyState {
    engine::PairListMap<Code::Data::GameplayData::CurrencyType, int32_t> currencies;

    // The first-run wallet: coins, souls, talent tokens and the hero card currencies, with
    // souls still 0 (the wallet puts the starting souls in).
    static CurrencyState FirstRun();
};

SOULMARCH_JSON_FIELDS(CurrencyState, currencies)

}  // namespace Code::Managers
