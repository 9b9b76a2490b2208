#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Code::UI {

// One pip of a level row: its fill grows in when the level is reached.
class LevelPip : public engine::Component {
public:
    static constexpr float kToggleDuration = 0.4f;

    engine::Ref<engine::Image> ImgBg;
    engine::Ref<engine::Image> ImgFill;

    // The fill at full size or none, at once.
    void SetState(bool isActive);
    // The same, animated over 0.4 s with a bounce; a toggle replaces the one still running.
    void Toggle(bool isActive, bool isAnimated);
    std::string TweenId() const;
};

// A star of a tier row: hidden while inactive, else in its colours.
class TierStar : public engine::Component {
public:
    engine::Ref<engine::Image> ImgStar;
    engine::Ref<engine::Image> Outline;

    void SetState(bool isActive, engine::Color starColor, engine::Color outlineColor);
};

}  // namespace Code::UI
