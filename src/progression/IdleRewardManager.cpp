/*
 * Turns elapsed time into waiting coins, souls, talent tokens and hero cards until a shared time
 * cap is reached, and pays them out on a claim. Frame time and time away both pass through Accrue,
 * which feeds each kind's carry of seconds and moves whole units into its pending count. The saved
 * stamp marks where time away begins, so it has to be renewed after that time is credited. Init
 * sets the cap and rates before it loads and credits anything, and a finished stage recomputes the
 * rates.
 */
#include "src/progression/IdleRewardManager.h"

#include "src/core/UtcWait.h"

#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TimeSpan.h"
#include "src/core/EventBus.h"
#include "src/core/Saturating.h"
#include "src/core/TextPrettifier.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/data/instances/ChapterInstance.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/MetaFeatureType.h"
#include "src/progression/SavedRecord.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/UnlockManager.h"

namespace Code::Managers {

using Code::Data::GameplayData::CurrencyType;

namespace {

// Summed fractions of seconds can end a hair short of the cap; a time this close to it counts as
// full.
constexpr double kCapTolerance = 0.0001;

int64_t UtcNowTicks() { return engine::Clock::UtcNow().Ticks(); }

// 120 per hour gives 30 seconds per unit. A rate of 0 or less gives 0, which AccrueKind takes as a
// kind that earns nothing.
double SecondsPerUnit(double perHour) { return perHour > 0.0 ? 3600.0 / perHour : 0.0; }

// Adds seconds to a kind's carry and moves the whole units it holds into the pending count,
// which stops at the largest count it can hold.
void AccrueKind(double add, double secondsPerUnit, double& carry, int32_t& pending) {
    if (secondsPerUnit <= 0.0) return;
    carry += add;
    // At 30 seconds per unit, a carry of 20 plus 50 added is 70: two units move to pending and 10
    // seconds stay for the next call.
    const double units = std::floor(carry / secondsPerUnit);
    // Written as a negation so that a NaN also stops here.
    if (!(units >= 1.0)) return;
    pending = Code::Core::Saturating::Add(pending, Code::Core::Saturating::ToInt64(units));
    carry -= secondsPerUnit * units;
}

}  // namespace

// The order matters: Load clamps to the cap read from the settings, the time away is credited at
// the computed rates, and the stamp moves only after that, or the time would be lost.
void IdleRewardManager::Init() {
    if (settingsManager_) {
        maxRewardSeconds = settingsManager_->MaxRewardTime();
        hasThresholdSeconds = settingsManager_->OfflineRewardOpeningThreshold();
    }
    ComputeRates();
    Load();
    AccrueTimeAway();
    Stamp();
    Save();
    // The flag keeps a repeated Init from registering the handler twice.
    if (eventBus_ && !registered_) {
        eventBus_->Register<Code::Events::OnStageFinished>(this, 100);
        registered_ = true;
    }
}

// Coins and cards grow with the chapter, while souls and talents stay flat. With growth 1.5,
// chapter 3 and 100 coins per hour, the factor is 2.25, so 225 coins per hour or one every 16
// seconds. Without a current chapter, chapter 1 applies and the factor is 1.
void IdleRewardManager::ComputeRates() {
    if (!settingsManager_) return;
    const float growth = settingsManager_->IdleCoinChapterMultiplier();
    int32_t chapter = 1;
    if (stageManager_)
        if (auto current = stageManager_->CurrentChapter()) chapter = current->progress;
    const float chapterFactor = std::pow(growth, static_cast<float>(chapter - 1));
    const float coins = static_cast<float>(settingsManager_->CoinRewardPerHour()) * chapterFactor;
    const float cards = static_cast<float>(settingsManager_->HeroCardRewardPerHour()) * chapterFactor;
    coinPerHour = coins;
    perCoinRewardTime = SecondsPerUnit(coinPerHour);
    soulPerHour = settingsManager_->SoulRewardPerHour();
    perSoulRewardTime = SecondsPerUnit(soulPerHour);
    talentPerHour = settingsManager_->TalentRewardPerHour();
    perTalentRewardTime = SecondsPerUnit(talentPerHour);
    cardPerHour = cards;
    perCardRewardTime = SecondsPerUnit(cardPerHour);
}

void IdleRewardManager::Load() {
    // Waiting units are whole units earned: a count below 0 is no count the game wrote.
    auto noNegativeUnits = [](engine::Json& json) {
        for (const char* member : {"pendingCoins", "pendingSouls", "pendingTalents", "pendingCards"}) {
            auto it = json.find(member);
            if (it != json.end() && it->is_number() && it->get<double>() < 0.0)
                return std::string(member) + ": " + it->dump() + " is below 0";
        }
        return std::string();
    };
    auto loaded = SavedRecord::Read<IdleRewardSaveData>(SaveKey, "IdleRewardManager", noNegativeUnits);
    // Any other outcome of the read starts an empty record, so save holds a value from here on.
    save = loaded.state == SavedRecord::State::Loaded ? *loaded.record : IdleRewardSaveData();
    // A record from a damaged store is taken as it is only within its bounds.
    if (!(save->accumulatedSeconds >= 0.0)) save->accumulatedSeconds = 0.0;
    if (save->accumulatedSeconds > maxRewardSeconds) save->accumulatedSeconds = maxRewardSeconds;
    // A stamp of 0 means none was set; starting it at now keeps the time before from being earned.
    if (save->lastTickUtcTicks == 0) save->lastTickUtcTicks = UtcNowTicks();
    // A clock set back leaves the stamp in the future: the time away counts from now.
    if (save->lastTickUtcTicks > UtcNowTicks()) {
        engine::Log::Warning("{}: the last stamp lay in the future (the clock was set back); it counts from now",
                             SaveKey);
        save->lastTickUtcTicks = UtcNowTicks();
    }
}

bool IdleRewardManager::IsCapped() const {
    return save && save->accumulatedSeconds >= static_cast<double>(maxRewardSeconds) - kCapTolerance;
}

// The cap limits the credited seconds, not the units, and is shared by the four kinds. With a cap
// of 7200 and 7190 already credited, 30 more seconds count as 10. Time spent while talents or
// cards are locked still uses up the cap, but adds nothing to their carry.
void IdleRewardManager::Accrue(float seconds) {
    if (!save || !(seconds > 0.f) || IsCapped()) return;
    const double add = std::min(static_cast<double>(seconds), maxRewardSeconds - save->accumulatedSeconds);
    if (add <= 0.0) return;
    save->accumulatedSeconds += add;
    AccrueKind(add, perCoinRewardTime, save->coinCarrySeconds, save->pendingCoins);
    AccrueKind(add, perSoulRewardTime, save->soulCarrySeconds, save->pendingSouls);
    if (unlockManager_ && unlockManager_->IsMetaFeatureUnlocked(MetaFeatureType::Talents))
        AccrueKind(add, perTalentRewardTime, save->talentCarrySeconds, save->pendingTalents);
    // Hero cards build up only while a hero can take them, so none is offered that a claim cannot pay.
    if (unlockManager_ && unlockManager_->CanHeroesTakeCards())
        AccrueKind(add, perCardRewardTime, save->cardCarrySeconds, save->pendingCards);
    if (save->accumulatedSeconds >= maxRewardSeconds) save->accumulatedSeconds = maxRewardSeconds;
}

// Leaves the stamp where it is: the caller must call Stamp afterwards, or the same time would be
// credited again.
void IdleRewardManager::AccrueTimeAway() {
    if (!save || save->lastTickUtcTicks == 0) return;
    // More than the cap can never be paid; the cap keeps the conversion to seconds in range.
    const int64_t most = (static_cast<int64_t>(maxRewardSeconds) + 1) * engine::TimeSpan::TicksPerSecond;
    const double away = static_cast<double>(Code::Core::UtcWait::ElapsedTicks(save->lastTickUtcTicks, most, UtcNowTicks())) /
                        static_cast<double>(engine::TimeSpan::TicksPerSecond);
    if (away > 0.0) Accrue(static_cast<float>(away));
}

void IdleRewardManager::Stamp() {
    if (save) save->lastTickUtcTicks = UtcNowTicks();
}

void IdleRewardManager::Save() {
    if (save) SavedRecord::Write(SaveKey, *save, true);
}

// Changes memory only. If the game ends without a pause or a destroy, the stored amounts still
// match the stored stamp, and the next Init credits the time since then as time away.
void IdleRewardManager::OnUpdate() {
    if (!save || IsCapped()) return;
    Accrue(engine::FrameTime::DeltaTime());
}

// Time up to now came in frame by frame, so time away starts at this moment.
void IdleRewardManager::OnAppPaused() {
    Stamp();
    Save();
}

void IdleRewardManager::OnAppResumed() {
    AccrueTimeAway();
    Stamp();
    Save();
}

void IdleRewardManager::OnDestroy() {
    Stamp();
    Save();
}

void IdleRewardManager::OnEvent(Code::Core::IEvent& event) {
    // The finished stage may have changed the chapter. Units already pending stay as earned; the
    // new rates apply to later time.
    if (event.Is<Code::Events::OnStageFinished>()) ComputeRates();
}

void IdleRewardManager::ClaimRewards() {
    if (!save || (save->pendingCoins <= 0 && save->pendingSouls <= 0)) return;
    if (currencyManager_) {
        currencyManager_->ChangeCurrency(save->pendingCoins, CurrencyType::Coins);
        currencyManager_->ChangeCurrency(save->pendingSouls, CurrencyType::Souls);
        if (unlockManager_ && unlockManager_->IsMetaFeatureUnlocked(MetaFeatureType::Talents))
            currencyManager_->ChangeCurrency(save->pendingTalents, CurrencyType::TalentToken);
        if (unlockManager_ && unlockManager_->CanHeroesTakeCards())
            currencyManager_->AddHeroCurrency(save->pendingCards);
    }
    engine::Log::Info("IdleRewardManager: claimed {} coins, {} souls", save->pendingCoins, save->pendingSouls);
    if (eventBus_) eventBus_->Raise(Code::Events::OnIdleRewardClaim());
    const int64_t stamp = save->lastTickUtcTicks;
    // The fresh record also restarts the capped time, so earning resumes after a full cap.
    save = IdleRewardSaveData();
    save->lastTickUtcTicks = stamp;
    Stamp();
    // Written at once, so a restart does not offer the claimed units again.
    Save();
}

// Drops the fraction of the rate before formatting: 112.5 is shown as 112.
std::string IdleRewardManager::RuleDisplay(double perHour) {
    return Code::Core::TextPrettifier::Prettify(static_cast<float>(std::trunc(perHour)), false) + "/Hour";
}

// Leaves out parts that are zero: 3725 seconds give "1h 2m 5s", 3605 give "1h 5s" and 7200 give
// "2h".
std::string IdleRewardManager::GetPassedTimeDisplay() const {
    const int64_t t = static_cast<int64_t>(std::floor(static_cast<float>(ElapsedSeconds())));
    std::string text;
    auto part = [&text](int64_t value, const char* unit) {
        if (!text.empty()) text += ' ';
        text += std::to_string(value) + unit;
    };
    if (t >= 3600) part(t / 3600, "h");
    if (t % 3600 >= 60) part((t % 3600) / 60, "m");
    if (t % 60 > 0) part(t % 60, "s");
    // Reached with no parts only when less than one whole second has passed.
    if (text.empty()) text = "0s";
    if (IsCapped()) text += " (MAX)";
    return text;
}

}  // namespace Code::Managers
