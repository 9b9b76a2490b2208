#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/widgets/items/UnitCardItemData.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

namespace Code::StateManagement {
class GameActionButton;
}

namespace Code::UI {

// One hero card of the heroes page and the hero window: locked with its condition, an empty
// deck slot, or an owned hero with level, rarity colours, category, card progress and a bobbing
// arrow while it can be upgraded. Pressing an owned hero's card asks for its info window.
class UnitCardItemUI : public engine::Component {
public:
    // How high the upgrade arrow bobs above its resting place.
    static constexpr float kArrowBob = 18.f;

    engine::Ref<Code::StateManagement::GameActionButton> unitInfoButton;
    engine::Ref<engine::SceneObject> unlockedObject;
    engine::Ref<engine::SceneObject> innerMaskObject;
    engine::Ref<engine::SceneObject> infoObject;
    engine::Ref<engine::SceneObject> upgradeObject;
    engine::Ref<engine::Image> unitIcon;
    engine::Ref<engine::Image> bGImage;
    engine::Ref<engine::Image> unitBg;
    engine::Ref<engine::Image> sliderColorImage;
    engine::Ref<engine::Image> unitCategoryImage;
    engine::Ref<engine::Image> unitCategoryImageBg;
    engine::Ref<engine::Label> TxtLevel;
    engine::Ref<engine::Label> TxtCurrency;
    engine::Ref<engine::Slider> progressSlider;
    engine::Color upgradeableColor{0.25f, 0.8f, 0.3f, 1.f};
    engine::Color defaultColor{0.9f, 0.75f, 0.2f, 1.f};
    engine::Ref<engine::SceneObject> lockedShadow;
    engine::Ref<engine::SceneObject> lockedShadow2;
    engine::Ref<engine::Transform> Container;
    std::vector<engine::Ref<engine::Image>> lightColoredObjects;
    std::vector<engine::Ref<engine::Image>> darkColoredObjects;
    engine::Ref<engine::SceneObject> lockedObject;
    engine::Ref<engine::Image> lockedUnitIcon;
    engine::Ref<engine::Label> lockedText;
    engine::Ref<engine::Label> lockedEmptyText;
    engine::Ref<engine::SceneObject> emptyObject;
    engine::Ref<engine::SceneObject> lockedEmptyObject;

    void SetData(const Items::UnitCardItemData& data);

    // Where the upgrade arrow rests, taken from the template the first time it bobs.
    float ArrowRestY() const { return arrowRestY; }

private:
    void ShowUpgradeArrow(bool upgradeable);

    bool hasArrowRest = false;
    float arrowRestY = 0.f;
};

}  // namespace Code::UI
