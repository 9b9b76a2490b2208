/*
 * Keeps the currency counts in memory and funnels adding, spending and hero cards through
 * ChangeCurrency, the one place where a count changes after Init. Init fills the wallet from the
 * saved record or from CurrencyState::FirstRun, so it has to run before counts are read or
 * changed. Dependencies are set before Init, because the starting souls come from the settings;
 * without settings they are 0.
 */
#include "src/progression/CurrencyManager.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "src/core/EventBus.h"
#include "src/core/Saturating.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/progression/HeroManager.h"
#include "src/progression/SavedRecord.h"
#include "src/progression/SettingsManager.h"

namespace Code::Managers {

using Code::Data::GameplayData::CurrencyType;


void CurrencyManager::Init() {
    auto loaded = SavedRecord::Read<CurrencyState>(SaveKey, "CurrencyManager");
    if (loaded.state == SavedRecord::State::Loaded) {
        _currencyState = std::move(*loaded.record);
    } else {
        // A missing record and one that does not read (kept aside by the reader) both start the
        // first-run wallet.
        _currencyState = CurrencyState::FirstRun();
        // FirstRun leaves souls at 0, so they are filled in before the save; later starts load
        // that record and do not come back here.
        _currencyState.currencies.Set(CurrencyType::Souls, settingsManager_ ? settingsManager_->InitialSoulCount() : 0);
        Save();
    }
    if (eventBus_) {
        eventBus_->Register<Code::Events::OnStageFinished>(this, 0);
        eventBus_->Register<Code::Events::OnGameExit>(this, 0);
    }
}

int32_t CurrencyManager::GetCurrencyCount(CurrencyType type) const {
    const int32_t* count = _currencyState.currencies.Find(type);
    return count ? *count : 0;
}

bool CurrencyManager::HasCurrency(int32_t amount, CurrencyType type) const { return GetCurrencyCount(type) >= amount; }

void CurrencyManager::AddCurrency(int32_t amount, CurrencyType type) { ChangeCurrency(amount, type); }

// The new count is stored before anyone is told, so a listener that asks for the count already
// gets the new one. The write comes last and saves the wallet as the listeners left it.
void CurrencyManager::ChangeCurrency(int32_t amount, CurrencyType type) {
    const int32_t previous = GetCurrencyCount(type);
    // The published pair holds the count after the limit is applied: 2147483600 plus 100 is
    // reported and stored as 2147483647.
    const int32_t current = Code::Core::Saturating::Add(previous, amount);
    _currencyState.currencies.Set(type, current);
    if (CurrencyCountChanged.HasSubscribers()) CurrencyCountChanged.Publish(type, {previous, current});
    if (eventBus_) eventBus_->Raise(Code::Events::OnCurrencyChanged());
    Save();
}

bool CurrencyManager::SpendCurrency(int32_t amount, CurrencyType type) {
    const std::string name = engine::EnumToName(type);
    engine::Log::Info("CurrencyManager: {} amount {} before ", name, amount);
    // Nothing is taken in part. With 50 held, spending 30 leaves 20, while asking for 60 returns
    // false with no change, notice or save.
    if (!HasCurrency(amount, type)) return false;
    ChangeCurrency(-amount, type);
    engine::Log::Info("CurrencyManager: {} amount {} after ", name, amount);
    return true;
}

void CurrencyManager::AddHeroCurrency(int32_t amount) {
    const std::vector<Code::Data::GameplayData::UnitType> heroes =
        heroManager_ ? heroManager_->GetUnlockedHeroes() : std::vector<Code::Data::GameplayData::UnitType>{};
    if (heroes.empty()) {
        if (amount > 0) engine::Log::Warning("CurrencyManager: no unlocked hero for {} hero cards", amount);
        return;
    }
    // Each card is drawn separately and goes through ChangeCurrency, so 5 cards mean 5 notices and
    // 5 saves and may land on the same hero more than once. An amount of 0 or less hands out
    // nothing.
    for (int32_t i = 0; i < amount; ++i) {
        const auto hero = heroes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(heroes.size())))];
        ChangeCurrency(1, static_cast<CurrencyType>(static_cast<int32_t>(hero)));
    }
}

void CurrencyManager::Save() const { SavedRecord::Write(SaveKey, _currencyState, false); }

}  // namespace Code::Managers
