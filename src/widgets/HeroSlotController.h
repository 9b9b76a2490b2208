#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/data/enums/UnitType.h"
#include "src/widgets/panels/HeroSlotData.h"

namespace Code::UI::Items {
class HeroSlotItemUI;
}

namespace Code::UI::Panels {

// The four hero slots of the battle interface. It fills them from the main screen's records and,
// while enabled, passes the battle's ability cooldowns, hero deaths, stage starts and lost waves
// on to the slot of the hero concerned.
class HeroSlotController : public engine::Component, public Code::Core::IBaseEventReceiver {
public:
    using UnitType = Code::Data::GameplayData::UnitType;

    HeroSlotController() : IBaseEventReceiver(GetLife()) {}

    engine::Ref<Code::UI::Items::HeroSlotItemUI> firstSlotItemUI;
    engine::Ref<Code::UI::Items::HeroSlotItemUI> secondSlotItemUI;
    engine::Ref<Code::UI::Items::HeroSlotItemUI> thirdSlotItemUI;
    engine::Ref<Code::UI::Items::HeroSlotItemUI> fourthSlotItemUI;
    // Each hero's slot; every slot without a hero writes the key None, the last one wins.
    std::map<UnitType, engine::Ref<Code::UI::Items::HeroSlotItemUI>> heroSlotItemUIs;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnEvent(Code::Core::IEvent& event) override;

    void SetData(const HeroSlotData& heroSlotData);
    void SetRuntimeData(const HeroSlotData& heroSlotData);

private:
    template <class Fill>
    void EachSlot(const HeroSlotData& data, Fill fill);
    void ClearMarks();
};

}  // namespace Code::UI::Panels
