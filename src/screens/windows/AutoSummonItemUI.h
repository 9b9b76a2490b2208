#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/widgets/items/AutoSummonItemData.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace Code::StateManagement {
class WindowActionButton;
}

namespace Code::UI {

// One rarity row of the auto-summon window: its chance and a keep switch drawn as a slider.
// It sits with its window because its switch is a window button.
class AutoSummonItemUI : public engine::Component {
public:
    engine::Ref<Code::StateManagement::WindowActionButton> toggleButton;
    engine::Ref<engine::Image> ImgBg, ImgDecoration, ImgFill, ImgFrame, ImgAltar, ImgBtnHandle;
    engine::Ref<engine::Label> TxtRarity, TxtProbability;
    engine::Ref<engine::Slider> SelectedSlider;

    // Once after the row is made: colours, icon, name, and the switch set without animation.
    void SetData(const Items::AutoSummonItemData& data);
    // Every later change: the chance, the switch's payload and the switch itself.
    void UpdateData(const Items::AutoSummonItemData& data, bool animate);

    bool IsOn() const { return isOn; }

private:
    void ToggleSlider(bool on, bool animate);
    std::string TweenId() const;

    bool isOn = true;
};

}  // namespace Code::UI
