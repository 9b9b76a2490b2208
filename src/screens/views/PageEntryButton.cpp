/*
 * Polls a feature's lock and rebinds the button only when the answer changes, to the page action
 * or to the unlock condition's text.
 */
#include "src/screens/views/PageEntryButton.h"

#include <string>

#include "src/core/Main.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/GameActionButton.h"

namespace Code::StateManagement {

void PageEntryButton::Refresh() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    auto* unlocks = main ? main->UnlockManager() : nullptr;
    GameActionButton* target = button.Get();
    if (!unlocks || !target) return;
    const bool unlocked = unlocks->IsMetaFeatureUnlocked(feature);
    // An empty boundUnlocked_ equals neither true nor false, so the first pass that gets this far
    // binds the button.
    if (boundUnlocked_ == unlocked) return;
    boundUnlocked_ = unlocked;
    const auto click = Code::Data::GameplayData::SoundClipType::Btn_Click;
    if (unlocked) target->RegisterClick(pageAction, {}, click);
    else target->RegisterClick(GameAction::FloatingInfoLine, unlocks->GetUnlockConditionText(page), click);
}

}  // namespace Code::StateManagement
