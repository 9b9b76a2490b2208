#pragma once

#include <cstdint>

namespace Code::StateManagement {
enum class GameStateType : int32_t;
}

namespace Code::Core {

// What the interface root and the pages ask of the bottom tab bar, which lives with the pages.
class IBottomPanel {
public:
    virtual ~IBottomPanel() = default;
    // Binds the tabs, marks the main page's tab as current and lights the red dots; once.
    virtual void Init() = 0;
    // Marks the page's tab as current; a page without a tab leaves the bar as it is.
    virtual void SwitchTab(Code::StateManagement::GameStateType page) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Lifts the heroes tab above the tutorial darkening and points the hand at it.
    virtual void HighlightHeroesTab() = 0;
    virtual void DeHighlightHeroesTab() = 0;
    // Rebinds every tab to what its lock allows now.
    virtual void CheckUnlockingTabs() = 0;
};

}  // namespace Code::Core
