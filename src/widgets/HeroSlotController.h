#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "src/widgets/panels/HeroSlotData.h"

namespace Code::UI::Panels {

// The four hero slots of the battle interface; for now it keeps the records it was given.
class HeroSlotController : public engine::Component {
public:
    void SetData(const HeroSlotData& data) { slots = data; }
    void SetRuntimeData(const HeroSlotData& data) { slots = data; }
    const std::optional<HeroSlotData>& Slots() const { return slots; }

private:
    std::optional<HeroSlotData> slots;
};

}  // namespace Code::UI::Panels
