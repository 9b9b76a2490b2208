#pragma once

namespace Code::Core {
class UIHelper;
}

namespace Code::StateManagement {

// The placeholder interface of the settings window and of the developer overlay, laid out in
// code.
class ToolsLayout {
public:
    static constexpr const char* kSettingsWindow = "UI/Windows/win_Settings";
    static constexpr const char* kDebugTab = "UI/Debug/DebugTabButton";
    static constexpr const char* kDebugButton = "UI/Debug/DebugButton";

    // The settings window and the debug buttons; paths that already have a template keep it.
    static void RegisterTemplates();
    // The debug menu on the interface root's persistent canvas; it decides on its first frame
    // whether it is offered.
    static void BuildDebugMenu(Code::Core::UIHelper& ui);
};

}  // namespace Code::StateManagement
