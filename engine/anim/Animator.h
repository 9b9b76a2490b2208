#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorControllerData.h"
#include "engine/core/Component.h"

namespace engine {

// Plays an animator controller's states on its object: triggers and float, integer and bool
// parameters choose the state, and the clip's events are delivered to every component of
// the object (Component::OnAnimationEvent) when playback passes their times. The engine
// advances every enabled animator once a frame on game time.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // A parameter identity, the same for a name everywhere in the program.
    static int32_t StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorControllerData> controller);
    const AnimatorControllerData* GetController() const { return controller_.get(); }
    const std::vector<AnimatorParameterData>& GetParameters() const;
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int32_t id);
    bool IsTriggerSet(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int32_t id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int32_t id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int32_t id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int32_t id) const;

    // Playback speed of every state (1: as authored; 0: held still).
    float GetSpeed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed > 0.f ? speed : 0.f; }

    // Back to the default state at its start, parameters at their defaults, no trigger set.
    void Rebind();
    // Advances playback by game seconds: takes a waiting transition, then plays the clip,
    // raising the events passed. The engine calls it each frame; Update(0) applies a
    // transition without playing.
    void Update(float deltaTime);

    // The playing state's name (empty without a controller).
    const std::string& GetCurrentStateName() const;
    // Seconds into the playing clip's current pass, at speed 1.
    float GetStateTime() const { return time_; }

    void OnCreated() override;

private:
    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0.f;
        bool set = false;
    };
    Value* Find(int32_t id, AnimatorParameterType type);
    const Value* Find(int32_t id, AnimatorParameterType type) const;
    void Enter(int state);
    int StateIndex(std::string_view name) const;
    bool TakeTransition();
    // Raises the events in (from, to] of the current pass; false once the pass was cut short.
    bool RaiseEvents(float from, float to, uint64_t pass);

    std::shared_ptr<const AnimatorControllerData> controller_;
    std::unordered_map<int32_t, Value> values_;
    // The trigger value of each state of the controller, by state index (null without one).
    std::vector<Value*> stateTriggers_;
    float speed_ = 1.f;
    int state_ = -1;
    float time_ = 0.f;
    // Where the pass's events were last raised up to; below 0 before the pass began.
    float raisedTo_ = -1.f;
    bool holding_ = false;
    uint64_t pass_ = 0;
};

}  // namespace engine
