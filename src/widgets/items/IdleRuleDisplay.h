#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Code::UI {

// One income rule of the idle reward window; without an icon the template's stays.
class IdleRuleDisplay : public engine::Component {
public:
    engine::Ref<engine::Label> RuleText;
    engine::Ref<engine::Image> Icon;

    void SetData(const std::string& rule, std::optional<std::string> icon);
};

}  // namespace Code::UI
