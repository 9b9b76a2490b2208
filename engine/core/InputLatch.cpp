#include "engine/core/InputLatch.h"

namespace engine {

void InputLatch::Latch() {
    pointerDown_ = pointerUp_ = false;
    keysDown_.reset();
    keysUp_.reset();
    std::vector<Event> events;
    events.swap(pending_);
    for (const Event& e : events) {
        const size_t k = Index(e.key);
        switch (e.kind) {
            case Kind::PointerDown:
                pointerDown_ = true;
                pointerHeld_ = true;
                pointerPosition_ = e.point;
                break;
            case Kind::PointerUp:
                pointerUp_ = true;
                pointerHeld_ = false;
                pointerPosition_ = e.point;
                break;
            case Kind::PointerMove:
                pointerPosition_ = e.point;
                break;
            case Kind::KeyDown:
                if (!keysHeld_[k]) keysDown_[k] = true;
                keysHeld_[k] = true;
                break;
            case Kind::KeyUp:
                if (keysHeld_[k]) keysUp_[k] = true;
                keysHeld_[k] = false;
                break;
        }
    }
}

}  // namespace engine
