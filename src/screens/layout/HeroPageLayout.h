#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
namespace Code::UI {
class UnitCardItemUI;
}
namespace Code::UI::Panels {
class HeroSlotController;
}

namespace Code::StateManagement {

// The placeholder interface of the heroes, laid out in code: the heroes page, its hero card
// template, the hero window template, the battle's four hero slots and the main screen's way
// in to the heroes page.
class HeroPageLayout {
public:
    static constexpr const char* kHeroCardTemplate = "UI/Cards/HeroCard";
    static constexpr const char* kHeroInfoWindow = "UI/Windows/win_HeroInfoWindow";

    // The card and window templates; paths that already have a template keep it.
    static void RegisterTemplates();
    // The view of the scene "Heroes" with everything it refers to.
    static void BuildHeroPage();
    // One hero card of a size under a parent.
    static Code::UI::UnitCardItemUI& HeroCard(engine::SceneObject* parent, engine::Vector2 size, engine::Vector2 position);
    // The four slot views under the hero slot panel, in slot order.
    static void BuildHeroSlots(engine::SceneObject& parent, Code::UI::Panels::HeroSlotController& controller);
};

}  // namespace Code::StateManagement
