/*
 * Fills one rarity row of the auto-summon settings with its colours, texts and on/off slider;
 * SetData does the full setup and UpdateData refreshes the parts that change.
 */
#include "src/screens/windows/AutoSummonItemUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "src/data/enums/SoundClipType.h"
#include "src/widgets/WindowActionButton.h"
#include "src/widgets/SwitchSlider.h"

namespace Code::UI {

void AutoSummonItemUI::SetData(const Items::AutoSummonItemData& data) {
    if (engine::Slider* slider = SelectedSlider.Get()) slider->SetValue(0.f);
    if (engine::Image* bg = ImgBg.Get()) bg->color = data.colorData.backgroundColor;
    for (auto* image : {&ImgDecoration, &ImgFill, &ImgFrame})
        if (engine::Image* i = image->Get()) i->color = data.colorData.frameColor;
    if (engine::Image* altar = ImgAltar.Get(); altar && data.altarIcon) altar->sprite = *data.altarIcon;
    if (engine::Label* name = TxtRarity.Get()) name->SetText(data.rarityName);
    // Set to the opposite of the wanted state so that ToggleSlider does not return early: for data
    // that is on, isOn becomes false, the two differ, and the slider is placed without animation.
    isOn = !data.isOn;
    UpdateData(data, false);
}

void AutoSummonItemUI::UpdateData(const Items::AutoSummonItemData& data, bool animate) {
    if (engine::Label* chance = TxtProbability.Get()) chance->SetText(data.probability);
    // The click carries the state to change to, so a row that is on sends false. UpdateData must
    // run after each change, or the next click would ask for the same state again.
    if (auto* button = toggleButton.Get())
        button->RegisterClick(Code::StateManagement::WindowAction::Select, Items::SelectedItemData{data.rarityType, !data.isOn},
                              Code::Data::GameplayData::SoundClipType::Btn_Click);
    ToggleSlider(data.isOn, animate);
}

void AutoSummonItemUI::ToggleSlider(bool on, bool animate) {
    if (on == isOn) return;
    isOn = on;
    SwitchSlider::Move(*this, SelectedSlider.Get(), ImgBtnHandle.Get(), on, animate, TweenId());
}

std::string AutoSummonItemUI::TweenId() const { return "TWEEN_AUTOSUMMON_SLIDER_" + std::to_string(GetInstanceID()); }

}  // namespace Code::UI
