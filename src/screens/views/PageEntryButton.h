#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/progression/MetaFeatureType.h"
#include "src/screens/GameAction.h"
#include "src/screens/GameStateType.h"

namespace Code::StateManagement {

class GameActionButton;

// A main-page button that leads to another page: while the page's feature is locked a press
// shows its unlock condition in the toast, once it opens the press sends the page action.
class PageEntryButton : public engine::Component {
public:
    engine::Ref<GameActionButton> button;
    Code::Managers::MetaFeatureType feature = Code::Managers::MetaFeatureType::Dungeons;
    GameStateType page = GameStateType::DungeonsSelection;
    GameAction pageAction = GameAction::DungeonsSelection;

    void OnFirstFrame() override { Refresh(); }
    void OnFrame() override { Refresh(); }

    // Binds the button to what the feature's lock allows now.
    void Refresh();

private:
    std::optional<bool> boundUnlocked_;
};

}  // namespace Code::StateManagement
