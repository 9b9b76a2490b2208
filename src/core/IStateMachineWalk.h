#pragma once

namespace Code::Core {

// What the entry component calls on each of its state machines: the frame, fixed-step and
// end-of-frame walks, and the application's pause and resume.
class IStateMachineWalk {
public:
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnAppPause() = 0;
    virtual void OnAppResume() = 0;

protected:
    ~IStateMachineWalk() = default;
};

}  // namespace Code::Core
