/*
 * Sends the heroes page action, or the unlock condition as a floating line, and decides which in
 * Send rather than when the click is bound.
 */
#include "src/screens/views/HeroesPageButton.h"

#include <algorithm>
#include <string>

#include "src/core/Main.h"
#include "src/data/enums/SoundClipType.h"
#include "src/progression/MetaFeatureType.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/GameStateType.h"

namespace Code::StateManagement {

void HeroesPageButton::OnCreated() {
    GameActionButton::OnCreated();
    RegisterClick(GameAction::Hero, {}, Code::Data::GameplayData::SoundClipType::Btn_Click);
}

void HeroesPageButton::Send() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    const auto* unlocks = main ? main->UnlockManager() : nullptr;
    // Without a game or an unlock manager there is nothing to ask, so the page opens.
    if (!unlocks || unlocks->IsMetaFeatureUnlocked(Code::Managers::MetaFeatureType::Heroes)) {
        InvokeAction(GameAction::Hero, {});
        return;
    }
    std::string text = unlocks->GetUnlockConditionText(GameStateType::Hero);
    // Line breaks become spaces to keep the condition on one line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    InvokeAction(GameAction::FloatingInfoLine, text.empty() ? std::string("Heroes are locked") : text);
}

}  // namespace Code::StateManagement
