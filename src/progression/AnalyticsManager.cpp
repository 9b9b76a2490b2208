/*
 * Subscribes to its event types in the constructor, drops them in the destructor and turns what
 * arrives in between into service calls within OnEvent. One chain of casts there finds the event's
 * type, writes the log line and then sends the report. Stage events use the service's own level
 * calls, while wave and altar events go out as named events through SendNamedEvent. The bus
 * pointer is the only thing held, so no report depends on an earlier one.
 */
#include "src/progression/AnalyticsManager.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "src/core/EventBus.h"
#include "src/core/events/AnalyticsEvents.h"
#include "src/data/enums/StageEndReason.h"

namespace Code::Managers {

using namespace Code::Events;
using Code::Data::GameplayData::StageEndReason;

namespace {

constexpr int32_t kPriority = 10;

void LogReport(const std::string& text) { engine::Log::Info("Logged event - " + text); }

// A named event from name and whole-number pairs, each value sent as its decimal text.
void SendNamedEvent(const char* name, int32_t level, const std::vector<std::pair<const char*, int32_t>>& values) {
    engine::AnalyticsParams params;
    for (const auto& [key, value] : values) params.emplace_back(key, std::to_string(value));
    engine::AnalyticsService::Event(name, level, std::move(params));
}

// Shared by the won and the lost report, so both carry the same keys. The numbers go out as 64-bit
// integers here, not as text as in SendNamedEvent.
engine::AnalyticsParams StageEndParams(const OnStageFinishedAnalytic& e) {
    return {{"Wave Number", static_cast<int64_t>(e.waveNumber)}, {"Stage Trials", static_cast<int64_t>(e.stageTrails)}};
}

}  // namespace

// The bus is handed this object's address, so the object must stay where it is until the
// destructor has taken the registrations back.
AnalyticsManager::AnalyticsManager(Code::Core::EventBus& eventBus) : eventBus_(&eventBus) {
    eventBus.Register<OnStageStartedAnalytic>(this, kPriority);
    eventBus.Register<OnStageFinishedAnalytic>(this, kPriority);
    eventBus.Register<OnWaveStartedAnalytic>(this, kPriority);
    eventBus.Register<OnWaveFinishedAnalytic>(this, kPriority);
    eventBus.Register<OnAltarUpgradeStartedAnalytic>(this, kPriority);
    eventBus.Register<OnAltarUpgradeFinishedAnalytic>(this, kPriority);
}

// Mirrors the constructor one for one; an event type added there needs its line here too, or the
// bus would be left with a registration for a destroyed object. The bus must still be alive at
// this point.
AnalyticsManager::~AnalyticsManager() {
    eventBus_->Unregister<OnStageStartedAnalytic>(this);
    eventBus_->Unregister<OnStageFinishedAnalytic>(this);
    eventBus_->Unregister<OnWaveStartedAnalytic>(this);
    eventBus_->Unregister<OnWaveFinishedAnalytic>(this);
    eventBus_->Unregister<OnAltarUpgradeStartedAnalytic>(this);
    eventBus_->Unregister<OnAltarUpgradeFinishedAnalytic>(this);
}

void AnalyticsManager::OnEvent(Code::Core::IEvent& event) {
    if (const auto* e = event.As<OnStageStartedAnalytic>()) {
        LogReport(fmt::format("EVENT StageStart_{}", e->stageNumber));
        engine::AnalyticsService::LevelStarted(e->stageNumber);
    } else if (const auto* e = event.As<OnStageFinishedAnalytic>()) {
        // An end reason other than Win or Lose matches neither test, so such a stage end leaves no
        // log line and no report.
        if (e->stageEndReason == StageEndReason::Win) {
            LogReport(fmt::format("EVENT StageWon_{} in Wave {} trails {}", e->stageNumber, e->waveNumber, e->stageTrails));
            engine::AnalyticsService::LevelCompleted(e->stageNumber, StageEndParams(*e));
        } else if (e->stageEndReason == StageEndReason::Lose) {
            LogReport(fmt::format("EVENT StageLost_{} in Wave {} trails {}", e->stageNumber, e->waveNumber, e->stageTrails));
            engine::AnalyticsService::LevelFailed(e->stageNumber, StageEndParams(*e));
        }
    } else if (const auto* e = event.As<OnWaveStartedAnalytic>()) {
        LogReport(fmt::format("EVENT WaveStart_{} in Stage {}", e->waveNumber, e->stageNumber));
        // The stage number is sent twice, as the event's level and as a parameter. Wave 4 of stage
        // 7 gives level 7 with "Stage Number" "7" and "Wave Number" "4".
        SendNamedEvent("WaveStart", e->stageNumber, {{"Stage Number", e->stageNumber}, {"Wave Number", e->waveNumber}});
    } else if (const auto* e = event.As<OnWaveFinishedAnalytic>()) {
        LogReport(fmt::format("EVENT WaveFinished_{} in Stage {}", e->waveNumber, e->stageNumber));
        SendNamedEvent("WaveFinished", e->stageNumber, {{"Stage Number", e->stageNumber}, {"Wave Number", e->waveNumber}});
    } else if (const auto* e = event.As<OnAltarUpgradeStartedAnalytic>()) {
        LogReport(fmt::format("EVENT AltarUpgradeStarted_Altar Level {} CurrentStage {}", e->altarLevel, e->stageNumber));
        // The event's level is the stage, not the altar's level, which travels only as a
        // parameter: altar level 3 reached in stage 12 is sent with level 12 and "Altar Level"
        // "3".
        SendNamedEvent("AltarUpgradeStarted", e->stageNumber, {{"Altar Level", e->altarLevel}});
    } else if (const auto* e = event.As<OnAltarUpgradeFinishedAnalytic>()) {
        LogReport(fmt::format("EVENT AltarUpgradeFinished_Altar Level {} CurrentStage {}", e->altarLevel, e->stageNumber));
        SendNamedEvent("AltarUpgradeFinished", e->stageNumber, {{"Altar Level", e->altarLevel}});
    }
}

}  // namespace Code::Managers
