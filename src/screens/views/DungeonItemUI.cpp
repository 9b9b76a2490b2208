/*
 * Copies a card's record into its widgets, skipping those that are not set, and binds the card's
 * one button to a different action for each lock state.
 */
#include "src/screens/views/DungeonItemUI.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/states/DungeonInfoData.h"

namespace Code::UI {

using Code::Data::GameplayData::SoundClipType;
using Code::StateManagement::GameAction;

void DungeonItemUI::SetData(const DungeonItemData& data) {
    if (engine::Label* label = progressText.Get()) label->SetText(data.progress);
    // Keys left over the maximum: 1 left of 2 reads "1/2".
    if (engine::Label* label = dungeonCostText.Get())
        label->SetText(std::to_string(data.remainingKeyCount) + "/" + std::to_string(data.maxKeyCount));
    auto show = [](const engine::Ref<engine::SceneObject>& object, bool active) {
        if (engine::SceneObject* o = object.Get()) o->SetActive(active);
    };
    auto* button = gameActionButton.Get();
    if (data.isUnlocked) {
        Code::StateManagement::DungeonInfoData info;
        info.dungeonType = data.dungeonType;
        // The payload takes the sprite the card's image holds at this moment, so a sprite changed
        // later needs another SetData.
        if (engine::Image* bg = dungeonBG.Get()) info.dungeonImage = bg->sprite;
        if (button) button->RegisterClick(GameAction::Dungeon, info, SoundClipType::Btn_Click);
        // Both branches set the lock, the header and the badge, so a card filled again after its
        // line unlocks does not keep its locked look.
        show(lockedState, false);
        show(headerObject, true);
        show(notificationBadge, data.remainingKeyCount > 0);
    } else {
        if (button) button->RegisterClick(GameAction::FloatingInfoLine, data.unlockText, SoundClipType::Btn_Click);
        show(lockedState, true);
        show(headerObject, false);
        if (engine::Label* label = unlockConditionText.Get()) label->SetText(data.unlockText);
        show(notificationBadge, false);
    }
}

}  // namespace Code::UI
