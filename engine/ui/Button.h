#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that acts on a click: a press that ends on it while it can be used. Its click
// listeners may destroy it or open a window; the list they are called from is a copy.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
