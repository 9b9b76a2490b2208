#pragma once

namespace Code::StateManagement {

class TalentsController;

// The placeholder interface of the talents page, laid out in code: the header with the way back
// and the token count, the scrolled tree, the selection panel with the buy button, and the
// templates of a talent node and of a line between two nodes.
class TalentsScreenLayout {
public:
    static constexpr const char* kNodeTemplate = "UI/Talents/TalentNode";
    static constexpr const char* kLineTemplate = "UI/Talents/ConnectionLine";

    // The node and line templates; paths that already have a template keep it.
    static void RegisterTemplates();
    // The page's view of the scene "Talents" with everything it refers to.
    static TalentsController* BuildTalentsScreen();
};

}  // namespace Code::StateManagement
