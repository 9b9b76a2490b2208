/*
 * Turns status requests from the battle bus into live status objects, one per unit and kind, and
 * ticks, removes or ends them. A request becomes a StatusData record that goes through ApplyStatus
 * to SetStatus, which refreshes the status already there or makes, enters and lists a new one. A
 * listed status sits in both statusList and its unit's entry in enemiesStatus, so removal has to
 * deal with both places. A unit needs its spawn event before it can take a status, because that
 * event makes the entry. Statuses leave through the done callback in their record, the death of
 * their unit, a lost wave or the end of the system.
 */
#include "src/battle/systems/StatusSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "src/battle/BattleBus.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/battle/effects/BurnStatus.h"
#include "src/battle/effects/FreezeStatus.h"
#include "src/battle/effects/PoisonStatus.h"
#include "src/battle/effects/PushStatus.h"
#include "src/battle/effects/StatusLog.h"
#include "src/battle/effects/SlowStatus.h"
#include "src/battle/effects/SnareStatus.h"
#include "src/battle/effects/StunStatus.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/stats/UnitStatsState.h"

namespace Code::Systems {

using Code::Data::GameplayData::StatusType;
using Code::Gameplay::Units::IDamageable;
using Code::Gameplay::Units::UnitController;

namespace {

// The kinds EndStatuses walks when it lifts movement modifiers and animator locks from a surviving
// unit; a kind missing here is skipped by that clean-up.
constexpr StatusType kStatusKinds[] = {StatusType::Burn,   StatusType::Stun, StatusType::Freeze, StatusType::Push,
                                       StatusType::Poison, StatusType::Slow, StatusType::Snare};

// Falls back to "?" for a value without an enum name, so the log lines can print an odd kind too.
std::string_view NameOf(StatusType type) {
    auto name = engine::FindEnumName(type);
    return name ? *name : std::string_view("?");
}

}  // namespace

namespace {

// Address and serial identify a system together: a later system built at a freed address gets a
// new serial, so a callback holding the old pair does not match it.
struct LiveSystem {
    const StatusSystem* system;
    uint64_t serial;
};

// A function-local static is built on first use, so the list exists even for a system constructed
// during static initialisation.
std::vector<LiveSystem>& LiveSystems() {
    static std::vector<LiveSystem> live;
    return live;
}

// Incremented before use: the first system gets 1, the next 2, and 0 stays the mark of no system.
uint64_t g_lastSerial = 0;

}  // namespace

StatusSystem::StatusSystem() : serial_(++g_lastSerial) {
    LiveSystems().push_back({this, serial_});
}

// From here on IsLive answers false for this system, which turns the done callbacks still held by
// statuses into no-ops.
StatusSystem::~StatusSystem() {
    std::erase_if(LiveSystems(), [this](const LiveSystem& live) { return live.system == this; });
}

// Compares the pointer without following it, so the address of a system that is already gone may
// be passed in.
bool StatusSystem::IsLive(const StatusSystem* system, uint64_t serial) {
    for (const LiveSystem& live : LiveSystems())
        if (live.system == system && live.serial == serial) return true;
    return false;
}

// Drops the references without calling OnExit or OnDestroy on the statuses; CleanArmies is the way
// to end them with their clean-up.
void StatusSystem::Init(std::any) {
    statusList.clear();
    enemiesStatus.clear();
}

// A type added here also needs a branch in OnEvent and an Unregister in UnsubscribeEvents.
void StatusSystem::SubscribeEvents() {
    Code::Core::EventBus& bus = BattleBus::Get();
    bus.Register<Code::Events::OnBurnEnemies>(this, 0);
    bus.Register<Code::Events::OnPoisonEnemies>(this, 0);
    bus.Register<Code::Events::OnStunEnemies>(this, 0);
    bus.Register<Code::Events::OnPushEnemies>(this, 0);
    bus.Register<Code::Events::OnUnitSpawned>(this, 0);
    bus.Register<Code::Events::OnFreezeEnemy>(this, 0);
    bus.Register<Code::Events::OnWaveFinished>(this, 0);
    bus.Register<Code::Events::OnUnitDeath>(this, 0);
    bus.Register<Code::Events::OnSlowEnemies>(this, 0);
    bus.Register<Code::Events::OnSnareEnemies>(this, 0);
}

// Asks with Find instead of Get, and a missing bus means there is nothing left to unregister from.
void StatusSystem::UnsubscribeEvents() {
    Code::Core::EventBus* bus = BattleBus::Find();
    if (!bus) return;
    bus->Unregister<Code::Events::OnBurnEnemies>(this);
    bus->Unregister<Code::Events::OnPoisonEnemies>(this);
    bus->Unregister<Code::Events::OnStunEnemies>(this);
    bus->Unregister<Code::Events::OnPushEnemies>(this);
    bus->Unregister<Code::Events::OnUnitSpawned>(this);
    bus->Unregister<Code::Events::OnFreezeEnemy>(this);
    bus->Unregister<Code::Events::OnWaveFinished>(this);
    bus->Unregister<Code::Events::OnUnitDeath>(this);
    bus->Unregister<Code::Events::OnSlowEnemies>(this);
    bus->Unregister<Code::Events::OnSnareEnemies>(this);
}

// Builds the record the statuses work from. Its last part but one is the done callback, which
// leads back to RemoveStatus; it captures address and serial by value and checks them before it
// touches the system, so a status may call it after the system's end.
StatusData StatusSystem::MakeRecord(UnitRef unit,
                                    std::shared_ptr<Code::Data::GameplayData::UnitStatsState> stats,
                                    StatusType type, float pushPower, float duration, float value,
                                    engine::Vector3 direction) {
    return StatusData(
        std::move(unit), std::move(stats), type, pushPower, duration, value,
        [system = this, serial = serial_](const UnitRef& unit, IUnitStatus& status) {
            if (IsLive(system, serial)) system->RemoveStatus(unit, status);
        },
        direction);
}

// Tries the known event types in turn and runs the first branch that fits; an event of another
// type has no effect.
void StatusSystem::OnEvent(Code::Core::IEvent& e) {
    // Each listed unit gets its own record, applied at once, in list order.
    const auto applyEach = [this](const Code::Events::DamageableListPtr& list, const auto& stats, StatusType type,
                                  float duration, float value) {
        // A null list is taken as no targets.
        if (!list) return;
        for (const Code::Events::DamageableRef& ref : *list) {
            IDamageable* target = ref.Get();
            UnitController* unit = target ? target->Unit() : nullptr;
            // A target that is gone or has no unit yields an empty reference, which ApplyStatus
            // drops, so the rest of the list is still served.
            ApplyStatus(MakeRecord(unit ? unit->GetUnitRef() : UnitRef(), stats, type, 1.f, duration, value));
        }
    };
    if (auto* burn = e.As<Code::Events::OnBurnEnemies>()) {
        // Of the events that carry a list, poison alone brings a duration and a value; burn, stun,
        // slow and snare pass zeros for both.
        applyEach(burn->enemies, burn->allyStatsState, StatusType::Burn, 0.f, 0.f);
    } else if (auto* poison = e.As<Code::Events::OnPoisonEnemies>()) {
        applyEach(poison->enemies, poison->unitStats, StatusType::Poison, poison->duration, poison->value);
    } else if (auto* stun = e.As<Code::Events::OnStunEnemies>()) {
        applyEach(stun->enemies, stun->allyStats, StatusType::Stun, 0.f, 0.f);
    } else if (auto* slow = e.As<Code::Events::OnSlowEnemies>()) {
        applyEach(slow->enemies, slow->unitStats, StatusType::Slow, 0.f, 0.f);
    } else if (auto* snare = e.As<Code::Events::OnSnareEnemies>()) {
        applyEach(snare->enemies, snare->unitStats, StatusType::Snare, 0.f, 0.f);
    } else if (auto* freeze = e.As<Code::Events::OnFreezeEnemy>()) {
        IDamageable* target = freeze->target.Get();
        UnitController* unit = target ? target->Unit() : nullptr;
        // The tick count travels in the value field as a float: a count of 3 arrives as 3.0, while
        // the duration stays 0.
        ApplyStatus(MakeRecord(unit ? unit->GetUnitRef() : UnitRef(), freeze->allyStats, StatusType::Freeze, 1.f, 0.f,
                               static_cast<float>(freeze->tickCount)));
    } else if (auto* push = e.As<Code::Events::OnPushEnemies>()) {
        // The one request that fills in a direction and its own power; the other records keep the
        // zero direction and a power of 1.
        ApplyStatus(MakeRecord(push->pushedUnit, push->unitStats, StatusType::Push, push->pushPower, 0.f, 0.f,
                               push->pushDirection));
    } else if (auto* spawned = e.As<Code::Events::OnUnitSpawned>()) {
        if (UnitController* unit = spawned->unit.Get()) OnUnitSpawned(*unit);
    } else if (auto* death = e.As<Code::Events::OnUnitDeath>()) {
        IDamageable* target = death->unit.Get();
        if (UnitController* unit = target ? target->Unit() : nullptr) OnUnitDeath(*unit);
    } else if (auto* finished = e.As<Code::Events::OnWaveFinished>()) {
        // A won wave leaves entries and statuses as they are, so effects run on past it.
        if (!finished->isWin) CleanArmies();
    }
}

void StatusSystem::ApplyStatus(const StatusData& data) {
    StatusLog("StatusSystem ApplyStatus: {}", NameOf(data.statusType));
    UnitController* unit = data.UnitController.Get();
    // A unit already dead (its death may not have reached this system yet) takes no status.
    if (!unit || unit->IsDead() || !enemiesStatus.contains(unit)) return;
    SetStatus(*unit, data.statusType, data);
}

// Keeps the rule of one status per unit and kind. Two burns on the same unit give one BurnStatus,
// entered for the first request and refreshed with the second record.
void StatusSystem::SetStatus(UnitController& unitController, StatusType type, const StatusData& data) {
    StatusLog("StatusSystem SetStatus: {}", NameOf(type));
    auto entry = enemiesStatus.find(&unitController);
    if (entry == enemiesStatus.end()) return;
    for (const StatusPtr& status : entry->second.statuses) {
        if (status->EnemyStatus() != type) continue;
        status->Refresh(data);
        return;
    }
    StatusPtr made;
    switch (type) {
        case StatusType::Burn: made = std::make_shared<BurnStatus>(); break;
        case StatusType::Stun: made = std::make_shared<StunStatus>(); break;
        case StatusType::Freeze: made = std::make_shared<FreezeStatus>(); break;
        case StatusType::Poison: made = std::make_shared<PoisonStatus>(); break;
        case StatusType::Slow: made = std::make_shared<SlowStatus>(); break;
        case StatusType::Snare: made = std::make_shared<SnareStatus>(); break;
        case StatusType::Push: {
            auto push = std::make_shared<PushStatus>(data.pushDirection, data.pushPower);
            // Raised before OnEnter and before the status is listed. UnitStateSystem answers it by
            // putting the unit into idle, so the unit has left its former state when the push
            // begins, unless a summon lock refuses the change.
            BattleBus::Raise(Code::Events::OnUnitPushed(unitController.GetUnitRef(), push));
            made = push;
            break;
        }
        // A kind without a class leaves here, before the empty pointer could be used below.
        default: return;
    }
    made->OnEnter(data);
    // The push's receivers, or the entering, may have ended the unit's stay.
    entry = enemiesStatus.find(&unitController);
    // The entry was looked up afresh because a spawn or death during those calls can rehash the
    // map or erase from it, which invalidates the earlier iterator.
    if (entry == enemiesStatus.end() || unitController.IsDead()) {
        // This status is in neither list, so nothing else would end it: it is destroyed and its
        // motion stopped on the spot.
        made->OnDestroy();
        made->StopMotion();
        return;
    }
    made->SetListed(true);
    entry->second.statuses.push_back(made);
    // When this happens during the walk in OnUpdate, the new status is not in the copy being
    // walked and gets its first tick on the next update.
    statusList.push_back(std::move(made));
}

// Takes the status out of statusList alone; the caller deals with the unit's own list. The erase
// may drop a reference, so a caller that goes on using the status must hold one itself.
void StatusSystem::Unlist(IUnitStatus& status) {
    status.SetListed(false);
    auto it = std::find_if(statusList.begin(), statusList.end(), [&](const StatusPtr& p) { return p.get() == &status; });
    if (it != statusList.end()) statusList.erase(it);
}

// Does nothing when the unit has no entry or the status is no longer listed, so a done callback
// that comes after a death or a clean-up changes nothing.
void StatusSystem::RemoveStatus(const UnitRef& unitController, IUnitStatus& status) {
    auto entry = enemiesStatus.find(unitController.Address());
    if (entry == enemiesStatus.end() || !status.IsListed()) return;
    // Held for the exit: the lists may hold the last references.
    std::vector<StatusPtr>& statuses = entry->second.statuses;
    auto it = std::find_if(statuses.begin(), statuses.end(), [&](const StatusPtr& p) { return p.get() == &status; });
    if (it == statuses.end()) return;
    StatusPtr held = *it;
    // The exit runs while the status is still in both lists. A status that runs out gets OnExit,
    // while one cut short by EndStatuses gets OnDestroy instead.
    held->OnExit();
    statuses.erase(std::find(statuses.begin(), statuses.end(), held));
    Unlist(*held);
}

// For a unit that lives on, modifiers and locks are lifted for all kinds in kStatusKinds, whether
// or not the unit carried them. A dead unit skips that part.
void StatusSystem::EndStatuses(UnitStatuses& entry, bool unitLivesOn) {
    std::vector<StatusPtr> statuses;
    // The swap empties the entry before OnDestroy runs, so code set off by it finds no statuses on
    // the unit, and the local vector keeps the objects alive until the loop is over.
    statuses.swap(entry.statuses);
    for (const StatusPtr& status : statuses) {
        Unlist(*status);
        status->OnDestroy();
    }
    if (!unitLivesOn) return;
    UnitController* unit = entry.unit.Get();
    if (!unit) return;
    if (unit->statsState)
        for (StatusType kind : kStatusKinds) unit->statsState->RemoveMovementModifier(kind);
    if (auto* visuals = unit->UnitVisualController.Get()) {
        for (StatusType kind : kStatusKinds) visuals->RemoveAnimatorLock(kind);
        visuals->RemoveAnimationSpeedFactor(StatusType::Slow);
    }
}

// Opens the entry that lets a unit take statuses. The key is the unit's address, so a controller
// used again meets its old entry if no death closed it.
void StatusSystem::OnUnitSpawned(UnitController& unit) {
    auto entry = enemiesStatus.find(&unit);
    if (entry != enemiesStatus.end()) {
        // The same unit announced again without a death between: its old statuses end first.
        engine::Log::Warning("StatusSystem: {} was spawned again while it still had statuses", unit.GetObject().GetName());
        EndStatuses(entry->second, true);
        entry->second.unit = unit.GetUnitRef();
        return;
    }
    enemiesStatus.emplace(&unit, UnitStatuses{unit.GetUnitRef(), {}});
}

void StatusSystem::OnUnitDeath(UnitController& unit) {
    auto entry = enemiesStatus.find(&unit);
    if (entry == enemiesStatus.end()) return;
    // The entry leaves the map before its statuses are destroyed, so a request set off by their
    // clean-up finds the unit no longer held and is dropped.
    UnitStatuses ending = std::move(entry->second);
    enemiesStatus.erase(entry);
    EndStatuses(ending, false);
}

void StatusSystem::CleanArmies() {
    auto entries = std::move(enemiesStatus);
    // A moved-from map is valid but its content is unspecified; clearing it makes sure that
    // lookups during the clean-up find no unit. Units must be spawned again before they can take a
    // status.
    enemiesStatus.clear();
    for (auto& [key, entry] : entries) {
        UnitController* unit = entry.unit.Get();
        // Survivors also get their locks and modifiers lifted; for a unit that is dead or gone
        // just the statuses are destroyed.
        EndStatuses(entry, unit && !unit->IsDead());
    }
    // Whatever is still listed had lost its unit's entry: it stops here too.
    for (const StatusPtr& status : statusList) {
        status->SetListed(false);
        status->OnDestroy();
    }
    statusList.clear();
}

// Walks a copy, since a tick can finish its status and erase it from statusList, which would upset
// a loop over that list. The copy also keeps each status alive until the walk ends.
void StatusSystem::OnUpdate() {
    walk_.assign(statusList.begin(), statusList.end());
    for (const StatusPtr& status : walk_)
        // A status that left the list during the walk (its unit died, its wave was lost) is
        // not ticked again.
        if (status && status->IsListed()) status->OnUpdateBehaviour();
    // Lets go of the references now, so statuses that ended in this walk are not kept until the
    // next frame.
    walk_.clear();
}

// Gentler than CleanArmies: motions are stopped, but the statuses get no OnDestroy and the units'
// locks and modifiers are not touched.
void StatusSystem::OnDestroy() {
    for (const StatusPtr& status : statusList) {
        status->SetListed(false);
        status->StopMotion();
    }
    enemiesStatus.clear();
    statusList.clear();
}

// There is at most one match per kind. The pointer is borrowed and lasts as long as something
// still holds the status, so it should not be kept across updates.
IUnitStatus* StatusSystem::Find(const UnitController& unit, StatusType type) const {
    auto entry = enemiesStatus.find(&unit);
    if (entry == enemiesStatus.end()) return nullptr;
    for (const StatusPtr& status : entry->second.statuses)
        if (status->EnemyStatus() == type) return status.get();
    return nullptr;
}

// True from the spawn on, even while the unit carries no status, until its death, a lost wave or a
// reset.
bool StatusSystem::Holds(const UnitController& unit) const { return enemiesStatus.contains(&unit); }

}  // namespace Code::Systems
