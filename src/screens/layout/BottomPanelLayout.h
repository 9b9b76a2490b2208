#pragma once

namespace Code::Core {
class UIHelper;
}

namespace Code::StateManagement {

// The bottom tab bar laid out in code under the interface root's persistent canvas: the
// dungeon, heroes, battle and talents tabs in one row with the two arrows of the current tab.
class BottomPanelLayout {
public:
    // Height of the bar on the 540 x 960 screen; pages keep what a player needs above it.
    static constexpr float kHeight = 96.f;

    static void Build(Code::Core::UIHelper& ui);
};

}  // namespace Code::StateManagement
