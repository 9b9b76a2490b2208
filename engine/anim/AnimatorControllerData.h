#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType : int32_t { Float, Int, Bool, Trigger };

// A parameter an animator controller declares, with its starting value.
struct AnimatorParameterData {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0.f;
};

// A named event a clip raises at a time from its start (seconds at speed 1).
struct AnimationEventData {
    float time = 0.f;
    std::string function;
};

// One clip: its length, whether it loops and the events it raises.
struct AnimationClipData {
    std::string name;
    float length = 1.f;
    bool loop = false;
    std::vector<AnimationEventData> events;
};

// A state of the controller: the clip it plays and how it is entered and left.
struct AnimatorStateData {
    std::string name;
    AnimationClipData clip;
    // The trigger that enters this state from any other state (empty: none).
    std::string trigger;
    // Whether its trigger restarts the state while it already plays; otherwise the trigger
    // waits until another state is playing.
    bool canRetrigger = false;
    // A float parameter multiplying this state's playback speed (empty: none).
    std::string speedParameter;
    // The state a clip that does not loop goes to when it ends (empty: it holds its last frame).
    std::string next;
};

// The animation set of one kind of unit or widget, shared by every animator that plays it.
struct AnimatorControllerData {
    std::string name;
    std::vector<AnimatorParameterData> parameters;
    std::vector<AnimatorStateData> states;
    // The state entered first and after a rebind (empty: the first state).
    std::string defaultState;
};

}  // namespace engine
