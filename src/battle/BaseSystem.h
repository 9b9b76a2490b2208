#pragma once

#include <any>

namespace Code::Systems {

// Taking an init record of one type of its own.
template <class T>
class BaseSystemInitializer {
public:
    virtual void Init(T initializer) = 0;

protected:
    ~BaseSystemInitializer() = default;
};

// The base of the twelve battle systems: the host makes them at each battle start, walks
// them each frame, fixed step and end of frame, and destroys them when the battle ends.
// Every operation does nothing unless a system says otherwise.
class BaseSystem : public BaseSystemInitializer<std::any> {
public:
    virtual ~BaseSystem() = default;

    // The untyped init record; systems with a record of their own also take it typed.
    void Init(std::any initializer) override {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnGamePaused() {}
    virtual void OnGameResumed() {}
    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}
};

}  // namespace Code::Systems
