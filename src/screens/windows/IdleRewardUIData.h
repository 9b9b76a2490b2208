#pragma once

#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Code::StateManagement {

// What the idle reward window needs of the main screen: where its coins and souls fly to.
struct IdleRewardUIData {
    engine::Ref<engine::RectTransform> coinRect;
    engine::Ref<engine::RectTransform> soulRect;
};

}  // namespace Code::StateManagement
