#pragma once

namespace Code::Core {

// What the entry component calls on the battle host: its bus registrations once during
// start-up, and the battle's frame, fixed-step and end-of-frame walks.
class IBattleHost {
public:
    virtual void SubscribeToEvents() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;

protected:
    ~IBattleHost() = default;
};

}  // namespace Code::Core
