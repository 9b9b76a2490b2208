#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/screens/windows/AutoSummonStateData.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

namespace Code::UI {
class AutoSummonItemUI;
}

namespace Code::StateManagement {

class WindowActionButton;

// The view of the auto-summon window: a row per rarity with its keep switch, Start or Stop,
// and a line that says whether auto-summoning runs.
class AutoSummonWindowStateController : public BaseWindowStateController {
public:
    std::string autoSummonItemTemplate;
    engine::Ref<engine::Transform> parent;
    engine::Ref<WindowActionButton> startButton;
    engine::Ref<WindowActionButton> stopButton;
    engine::Ref<engine::Label> TxtAutoSummonState;

    // Makes the rows once and binds Start and Stop.
    void SetData(const AutoSummonStateData& data);
    // Each row takes the record at its own index, animated.
    void UpdateState(const AutoSummonStateData& data);

    const std::vector<engine::Ref<Code::UI::AutoSummonItemUI>>& Items() const { return items; }

private:
    void UpdateButtons();
    void UpdateText();

    std::vector<engine::Ref<Code::UI::AutoSummonItemUI>> items;
    AutoSummonStateData stateData;
};

}  // namespace Code::StateManagement
