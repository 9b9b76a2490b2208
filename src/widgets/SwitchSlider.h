#pragma once

#include <string>

namespace engine {
class Component;
class Image;
class Slider;
}  // namespace engine

namespace Code::UI {

// An on/off switch drawn as a slider: the value runs to 1 (on) or 0 (off) and the handle takes
// the colour between the colour table's off and on slider colours. Animated, a full travel
// takes 0.25 s of game time and a reversal part-way only the part already travelled; the
// tween carries the id given, so a new move replaces a running one.
class SwitchSlider {
public:
    static void Move(engine::Component& owner, engine::Slider* slider, engine::Image* handle, bool on, bool animate,
                     const std::string& tweenId);
};

}  // namespace Code::UI
