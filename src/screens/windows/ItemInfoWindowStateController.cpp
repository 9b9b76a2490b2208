/*
 * Presents a single new card with an Equip button and, when it applies, a tutorial hint. SetData
 * fills the widgets, binds the buttons and then announces the opened window itself, whereas in the
 * compare window the state raises that event. The hint is checked separately and after a delay,
 * through an operation that OnInitialized has to register first.
 */
#include "src/screens/windows/ItemInfoWindowStateController.h"

#include "engine/core/SceneObject.h"
#include "engine/json/EnumNames.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/TextHelper.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/data/enums/ItemType.h"
#include "src/progression/TutorialManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/windows/ItemWindowTutorial.h"
#include "src/widgets/ItemInfoUI.h"
#include "src/widgets/TutorialLayer.h"

namespace Code::UI {

using Code::Data::GameplayData::ItemType;
using Code::Data::GameplayData::SoundClipType;
using Code::StateManagement::WindowAction;

void ItemInfoWindowStateController::OnInitialized() {
    // CheckTutorial invokes this by name, so the two strings have to stay equal.
    RegisterOperation("CheckEquipTutorials", [this] { CheckEquipTutorials(); });
}

// A null record replaces the old one but leaves the widgets unchanged and raises no event.
void ItemInfoWindowStateController::SetData(std::shared_ptr<Code::StateManagement::ItemInfoStateData> data) {
    stateData = std::move(data);
    if (!stateData) return;
    if (ItemInfoUI* card = itemInfoUI.Get()) card->SetData(stateData->newItemData);
    if (engine::Label* header = windowHeader.Get()) {
        const auto& item = stateData->newItemData.itemInstance;
        // The header is the card's type name split into words, so a type named MeleeBuff reads as
        // two words; without a card it is cleared.
        header->SetText(item ? Code::Core::TextHelper::SplitCamelCase(engine::EnumToName(item->type)) : std::string());
    }
    if (auto* button = equipButton.Get()) button->RegisterClick(WindowAction::Equip, stateData->newItemData, SoundClipType::Btn_Click);
    // The card windows close with the plain click, not the back sound of other windows.
    for (const auto& close : CloseButtons)
        if (auto* button = close.Get()) button->RegisterClick(WindowAction::Exit, {}, SoundClipType::Btn_Click);
    // Positions are cached before the opening event, so a listener that starts the slide finds
    // them ready.
    slide.CachePositionsIfNeeded(Container.Get());
    // Passes this view in the third argument and leaves the second, used by the compare view,
    // empty, so a listener can tell which window opened.
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get(); main && main->EventBus)
        main->EventBus->Raise(Code::Events::OnItemInfoWindowOpened({itemInfoUI}, {}, engine::Ref<ItemInfoWindowStateController>(this),
                                                                   stateData->delayEnabled));
}

void ItemInfoWindowStateController::SlideInWindow() { slide.SlideInWindow(Container.Get()); }

void ItemInfoWindowStateController::CheckTutorial() { Invoke("CheckEquipTutorials", 0.5f); }

void ItemInfoWindowStateController::CheckEquipTutorials() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    auto* tutorial = main ? main->TutorialManager() : nullptr;
    // The record is checked again because this runs after a delay, when the contents may have
    // changed.
    if (!tutorial || !stateData || !stateData->newItemData.itemInstance) return;
    // The hint needs all three: the summon step done, the melee buff step still open, and a
    // MeleeBuff card on show. These match the conditions under which Equip completes the step,
    // apart from the summon check.
    if (!tutorial->IsSummonCompleted() || tutorial->IsMeleeBuffSummon() ||
        stateData->newItemData.itemInstance->type != ItemType::MeleeBuff)
        return;
    // Button and card are both lifted before the pointer is placed on the button; the flag differs
    // between them, true for the button to be pressed and false for the card.
    TutorialLayer::Lift(equipButtonObject.Get(), true);
    TutorialLayer::Lift(newItemObject.Get(), false);
    ItemWindowTutorial::Point(equipButtonObject.Get(), "Time to gear up", false);
}

}  // namespace Code::UI
