#pragma once

#include <bitset>
#include <cstddef>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

// One engine's pointer and key state: events fed between frames wait in a queue and take
// effect together when the frame latches them, so a press and release between two frames
// still reads as pressed in that frame.
class InputLatch {
public:
    enum class Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };

    void Feed(Kind kind, Vector2 point, Key key = Key::Space) { pending_.push_back({kind, point, key}); }
    // Applies the events fed since the last frame.
    void Latch();

    bool PointerDown() const { return pointerDown_; }
    bool PointerUp() const { return pointerUp_; }
    bool PointerHeld() const { return pointerHeld_; }
    Vector2 PointerPosition() const { return pointerPosition_; }
    bool KeyDown(Key key) const { return keysDown_[Index(key)]; }
    bool KeyUp(Key key) const { return keysUp_[Index(key)]; }
    bool KeyHeld(Key key) const { return keysHeld_[Index(key)]; }

private:
    struct Event {
        Kind kind;
        Vector2 point;
        Key key = Key::Space;
    };
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    std::vector<Event> pending_;
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    Vector2 pointerPosition_;
    std::bitset<static_cast<size_t>(Key::Count)> keysHeld_, keysDown_, keysUp_;
};

}  // namespace engine
