#pragma once

namespace Code::Managers {

// Base of the game-wide managers. Main calls Init once at start-up and the other hooks from its
// quit, pause, resume and per-frame walks; every hook does nothing unless a manager overrides it.
class BaseManager {
public:
    virtual ~BaseManager() = default;

    virtual void Init() {}
    // At quit, after the end of the session was announced on the bus.
    virtual void OnDestroy() {}
    virtual void OnAppPaused() {}
    virtual void OnAppResumed() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
};

}  // namespace Code::Managers
