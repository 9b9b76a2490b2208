/*
 * Fills skill, reward, selection and deck items from plain data records. Each SetData picks a
 * state such as locked or selectable, then sets the matching parts visible and writes their
 * content. Missing parts are skipped one by one, so an incomplete template still shows the rest.
 * Buttons get their action together with the data it should carry, which makes a later click
 * independent of the item's code here.
 */
#include "src/widgets/cards/UnitItems.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "src/core/NotificationType.h"
#include "src/core/TextPrettifier.h"
#include "src/data/enums/SoundClipType.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"

namespace Code::UI {

using Code::Data::GameplayData::SoundClipType;

namespace {

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// For parts that are components: it switches the whole object carrying the part, not just the
// component.
template <class T>
void ShowOwner(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->GetObject().SetActive(shown);
}

}  // namespace

bool TakenSkillItemUI::SetData(const Code::StateManagement::Payload& data) {
    // The pointer form of any_cast gives null for an empty payload or another type instead of
    // throwing, so a wrong record ends in a log line and false.
    const auto* record = std::any_cast<TakenSkillItemData>(&data);
    if (!record) {
        engine::Log::Error(fmt::format("[TakenSkillItemUI] expected a TakenSkillItemData, got {}",
                                       data.has_value() ? data.type().name() : "nothing"));
        return false;
    }
    if (engine::Image* image = icon.Get()) image->sprite = record->skillIcon;
    SetText(descriptionText, record->skillDescription);
    return true;
}

void UnitCardRewardItemUI::SetData(const std::string& unitIcon, int32_t count, bool isLocked, const std::string& text) {
    if (engine::Image* image = icon.Get()) {
        image->sprite = unitIcon;
        // White is written back explicitly, so an item reused for an unlocked unit loses the grey
        // tint.
        image->color = isLocked ? kLockedTint : engine::Color::White();
    }
    Show(lockedObject, isLocked);
    ShowOwner(lockedText, isLocked);
    ShowOwner(countText, !isLocked);
    // Only the visible label is written; the hidden one keeps its former text.
    if (isLocked) SetText(lockedText, text);
    else SetText(countText, std::to_string(count));
}

void UnitSelectionItemUI::SetData(const UnitSelectionItemData& data) {
    using Code::StateManagement::WindowAction;
    if (engine::Image* image = unitIcon.Get()) {
        image->sprite = data.unitIcon;
        // Selected counts before locked: a selected unit shows in full colour even if isUnlocked
        // is false, and others that are locked turn into black silhouettes.
        image->color = data.isSelected || data.isUnlocked ? engine::Color::White() : engine::Color::Black();
    }
    SetText(unitName, std::string(engine::EnumToName(data.unitType)));
    // Exactly one of button and status label is shown. An unlocked, unselected unit gets the
    // button, and its status text is blanked.
    const bool selectable = !data.isSelected && data.isUnlocked;
    ShowOwner(selectionButton, selectable);
    if (selectable)
        if (auto* button = selectionButton.Get()) button->RegisterClick(WindowAction::Select, data.unitType, SoundClipType::Btn_Click);
    ShowOwner(statusText, !selectable);
    SetText(statusText, data.isSelected ? "Selected" : selectable ? "" : "Locked");
}

// Starts locked, matching isLocked_, until SetData brings a record.
void DeckUnitCardItemUI::OnCreated() { ShowLocked(true); }

// Keeps the flag and the two objects in step, so IsLocked agrees with what was last shown.
void DeckUnitCardItemUI::ShowLocked(bool locked) {
    isLocked_ = locked;
    Show(lockedObject, locked);
    Show(activeObject, !locked);
}

void DeckUnitCardItemUI::SetData(const DeckCardItemData& data) {
    using Code::Core::TextPrettifier;
    unitType_ = data.specialUnitType;
    if (engine::Image* image = unitIcon.Get()) image->sprite = data.unitIcon;
    // Cleared before the locked branch returns, so a card refilled as locked does not keep the
    // badge of its earlier state.
    RemoveNotification();
    if (data.isLocked) {
        ShowLocked(true);
        SetText(lockedText, data.lockedText);
        if (engine::Image* image = lockedUnitIcon.Get()) image->sprite = data.unitIcon;
        return;
    }
    ShowLocked(false);
    SetText(currencyText, TextPrettifier::Prettify(static_cast<float>(data.unitCurrencyAmount)) + "/" +
                              TextPrettifier::Prettify(static_cast<float>(data.upgradePrice)));
    // A price of 0 or less leaves the bar empty rather than dividing by it.
    if (engine::Slider* slider = processSlider.Get())
        slider->SetValueWithoutNotify(data.upgradePrice > 0 ? static_cast<float>(data.unitCurrencyAmount) /
                                                                  static_cast<float>(data.upgradePrice)
                                                            : 0.f);
    SetText(levelText, data.levelText);
    // A count of 0 or less means the card can be picked: the click carries the whole record as its
    // payload. A count of 3 shows "+ 3" instead.
    if (data.count <= 0) {
        ShowOwner(countText, false);
        if (auto* button = selectionButton.Get())
            button->RegisterClick(Code::StateManagement::GameAction::DeckCardSelection, data, SoundClipType::SkillSelect);
    } else {
        ShowOwner(countText, true);
        SetText(countText, fmt::format("+ {}", data.count));
    }
    // Reaching the price exactly is enough: 15 of 20 fills the bar to 0.75 without a badge, 20 of
    // 20 sets it. A price of 0 also sets it at amount 0, although the bar stays empty.
    if (data.unitCurrencyAmount >= data.upgradePrice) SetNotification();
}

void DeckUnitCardItemUI::SetNotification() {
    if (auto* button = selectionButton.Get()) button->NotifyButton(Code::Core::NotificationType::StateNotification);
}

void DeckUnitCardItemUI::RemoveNotification() {
    if (auto* button = selectionButton.Get()) button->DisableNotification(Code::Core::NotificationType::StateNotification);
}

}  // namespace Code::UI
