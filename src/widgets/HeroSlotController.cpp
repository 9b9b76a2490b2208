/*
 * Routes battle events to the hero slots of the interface. Filling the slots also builds a map
 * from hero type to slot, and the event handler finds the slot to update through that map. So
 * SetData or SetRuntimeData has to run before cooldowns and deaths can reach a slot. Events arrive
 * only between enabling and disabling, when the component is registered on the bus.
 */
#include "src/widgets/HeroSlotController.h"

#include <vector>

#include "src/abilities/UnitCooldownTable.h"
#include "src/battle/units/IDamageable.h"
#include "src/battle/units/UnitController.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/UnitInstance.h"
#include "src/widgets/items/HeroSlotItemUI.h"

namespace Code::UI::Panels {

using Code::UI::Items::HeroSlotItemData;
using Code::UI::Items::HeroSlotItemUI;

namespace {

// Returns null while there is no Main; callers then skip registering or unregistering.
Code::Core::EventBus* Bus() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    return main ? main->EventBus.get() : nullptr;
}

}  // namespace

void HeroSlotController::OnEnabled() {
    if (Code::Core::EventBus* bus = Bus()) {
        bus->Register<Code::Events::OnAbilitiesUpdated>(this, 0);
        bus->Register<Code::Events::OnUnitDeath>(this, 0);
        bus->Register<Code::Events::OnStageStarted>(this, 0);
        bus->Register<Code::Events::OnWaveFinished>(this, 0);
    }
}

// Mirrors OnEnabled: an event type registered there needs its counterpart here, or it would still
// be delivered while the component is disabled.
void HeroSlotController::OnDisabled() {
    if (Code::Core::EventBus* bus = Bus()) {
        bus->Unregister<Code::Events::OnAbilitiesUpdated>(this);
        bus->Unregister<Code::Events::OnUnitDeath>(this);
        bus->Unregister<Code::Events::OnStageStarted>(this);
        bus->Unregister<Code::Events::OnWaveFinished>(this);
    }
}

// Pairs each slot view with its record, lets the caller's function fill the view, and records the
// view under the hero's type. Both setters share it, so the map is refreshed whichever of them
// runs.
template <class Fill>
void HeroSlotController::EachSlot(const HeroSlotData& data, Fill fill) {
    const std::pair<const engine::Ref<HeroSlotItemUI>*, const HeroSlotItemData*> slots[] = {
        {&firstSlotItemUI, &data.firstSlotData},
        {&secondSlotItemUI, &data.secondSlotData},
        {&thirdSlotItemUI, &data.thirdSlotData},
        {&fourthSlotItemUI, &data.fourthSlotData},
    };
    for (const auto& [view, record] : slots) {
        if (HeroSlotItemUI* slot = view->Get()) fill(*slot, *record);
        // Slots without a hero share the key None. On an empty map, two different heroes followed
        // by two empty slots leave three entries, with None pointing at the fourth slot.
        heroSlotItemUIs[record->heroType] = *view;
    }
}

void HeroSlotController::SetData(const HeroSlotData& data) {
    EachSlot(data, [](HeroSlotItemUI& slot, const HeroSlotItemData& record) { slot.SetData(record); });
}

void HeroSlotController::SetRuntimeData(const HeroSlotData& data) {
    EachSlot(data, [](HeroSlotItemUI& slot, const HeroSlotItemData& record) { slot.SetRuntimeData(record); });
}

// Resets the hero slots through their stage-start handling, which also serves for a lost wave. The
// None entry is skipped because it belongs to no hero.
void HeroSlotController::ClearMarks() {
    for (const auto& [type, view] : heroSlotItemUIs)
        if (type != UnitType::None)
            if (HeroSlotItemUI* slot = view.Get()) slot->OnStageStarted();
}

// Tests the event against each registered type in turn and stops at the first match.
void HeroSlotController::OnEvent(Code::Core::IEvent& event) {
    if (auto* updated = event.As<Code::Events::OnAbilitiesUpdated>()) {
        if (!updated->abilities) return;
        for (const auto& [unitRef, cooldown] : updated->abilities->Entries()) {
            const Code::Gameplay::Units::UnitController* unit = unitRef.Get();
            // Only the player's own units are deck heroes.
            if (!unit || !unit->UnitData || unit->IsEnemy()) continue;
            auto it = heroSlotItemUIs.find(unit->UnitData->type);
            // A player unit whose type has no slot is passed over; the remaining entries are still
            // handled.
            if (it == heroSlotItemUIs.end()) continue;
            if (HeroSlotItemUI* slot = it->second.Get()) slot->UpdateCooldown(cooldown);
        }
        return;
    }
    if (auto* death = event.As<Code::Events::OnUnitDeath>()) {
        // A death flagged as cleanup does not mark the hero as dead.
        if (death->cleanup) return;
        Code::Gameplay::Units::IDamageable* damageable = death->unit.Get();
        // The event carries a general damageable, so the unit behind it has to be fetched and may
        // be null.
        Code::Gameplay::Units::UnitController* unit = damageable ? damageable->Unit() : nullptr;
        if (!unit || !unit->UnitData || unit->IsEnemy()) return;
        auto it = heroSlotItemUIs.find(unit->UnitData->type);
        if (it == heroSlotItemUIs.end()) return;
        if (HeroSlotItemUI* slot = it->second.Get()) slot->OnHeroDied();
        return;
    }
    if (event.Is<Code::Events::OnStageStarted>()) {
        ClearMarks();
        return;
    }
    // A won wave leaves the marks as they are; only a lost one clears them.
    if (auto* wave = event.As<Code::Events::OnWaveFinished>())
        if (!wave->isWin) ClearMarks();
}

}  // namespace Code::UI::Panels
