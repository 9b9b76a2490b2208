#pragma once

#include <string>

namespace Code::StateManagement {

// The one-line toast as the pages and windows show an explanation ("You don't have key...").
class InfoLine {
public:
    static void Show(const std::string& text);
};

}  // namespace Code::StateManagement
