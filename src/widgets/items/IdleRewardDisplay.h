#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Code::UI {

// One claimed amount of the idle reward window; without an icon the template's stays.
class IdleRewardDisplay : public engine::Component {
public:
    engine::Ref<engine::Label> AmountText;
    engine::Ref<engine::Image> Icon;

    void SetData(int32_t amount, std::optional<std::string> icon);
};

}  // namespace Code::UI
