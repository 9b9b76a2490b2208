/*
 * Keeps a list of animators on the running engine and steps the live, enabled ones each frame.
 * Update takes a waiting trigger, moves time through the clip and hands the span passed to
 * RaiseEvents, which calls the object's components. Those handlers may re-enter or destroy the
 * animator, so pass_, bumped by Enter and by each finished loop, tells the running call that its
 * position is stale. Rebind fills values_ before stateTriggers_, which points into it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Advances every live, enabled animator of the running engine once a frame.
struct AnimatorDriver {
    std::vector<Ref<Animator>> animators;
    // The frame's copy of the list, kept for its room between frames.
    std::vector<Ref<Animator>> walk;
    HookToken hook;

    AnimatorDriver() {
        // The callback captures this, so the driver must stay at one address while the hook is
        // registered. Without a current engine no hook is added.
        if (Engine* engine = Engine::Current()) hook = engine->AddHook(EnginePhase::Frame, [this] { Tick(); }, 10);
    }

    void Tick() {
        std::erase_if(animators, [](const Ref<Animator>& a) { return !a.IsAlive(); });
        // Animators added during the walk (by an event handler) start next frame.
        walk.assign(animators.begin(), animators.end());
        struct Release {
            std::vector<Ref<Animator>>& list;
            ~Release() { list.clear(); }
        } release{walk};
        float dt = FrameTime::DeltaTime();
        for (const Ref<Animator>& ref : walk) {
            // Looked up again at its turn: a handler run earlier in the walk may have destroyed or
            // disabled this animator.
            Animator* animator = ref.Get();
            if (animator && animator->IsActiveAndEnabled()) animator->Update(dt);
        }
    }
};

const std::string kNoState;
const std::vector<AnimatorParameterData> kNoParameters;

}  // namespace

int32_t Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: xor first, then multiply, wrapping in unsigned arithmetic. The cast to
    // uint8_t gives bytes above 127 the same hash whether char is signed or not.
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnCreated() {
    if (Engine* engine = Engine::Current()) engine->Extension<AnimatorDriver>().animators.emplace_back(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorControllerData> controller) {
    controller_ = std::move(controller);
    state_ = -1;
    Rebind();
}

const std::vector<AnimatorParameterData>& Animator::GetParameters() const {
    return controller_ ? controller_->parameters : kNoParameters;
}

bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    for (const auto& p : GetParameters())
        if (p.type == type && p.name == name) return true;
    return false;
}

// A parameter counts as found only under its own type, so setters ignore an unknown or mistyped id
// and getters answer 0 or false.
Animator::Value* Animator::Find(int32_t id, AnimatorParameterType type) {
    auto it = values_.find(id);
    return (it != values_.end() && it->second.type == type) ? &it->second : nullptr;
}

const Animator::Value* Animator::Find(int32_t id, AnimatorParameterType type) const {
    auto it = values_.find(id);
    return (it != values_.end() && it->second.type == type) ? &it->second : nullptr;
}

void Animator::SetTrigger(int32_t id) {
    if (Value* v = Find(id, AnimatorParameterType::Trigger)) v->set = true;
}

void Animator::ResetTrigger(int32_t id) {
    if (Value* v = Find(id, AnimatorParameterType::Trigger)) v->set = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* v = Find(StringToHash(name), AnimatorParameterType::Trigger);
    return v && v->set;
}

void Animator::SetFloat(int32_t id, float value) {
    if (Value* v = Find(id, AnimatorParameterType::Float)) v->number = value;
}

float Animator::GetFloat(int32_t id) const {
    const Value* v = Find(id, AnimatorParameterType::Float);
    return v ? v->number : 0.f;
}

void Animator::SetInteger(int32_t id, int value) {
    if (Value* v = Find(id, AnimatorParameterType::Int)) v->number = static_cast<float>(value);
}

int Animator::GetInteger(int32_t id) const {
    const Value* v = Find(id, AnimatorParameterType::Int);
    return v ? static_cast<int>(v->number) : 0;
}

void Animator::SetBool(int32_t id, bool value) {
    if (Value* v = Find(id, AnimatorParameterType::Bool)) v->set = value;
}

bool Animator::GetBool(int32_t id) const {
    const Value* v = Find(id, AnimatorParameterType::Bool);
    return v && v->set;
}

void Animator::Rebind() {
    values_.clear();
    stateTriggers_.clear();
    if (!controller_) {
        state_ = -1;
        return;
    }
    for (const auto& p : controller_->parameters) {
        Value v;
        v.type = p.type;
        v.number = p.defaultValue;
        // A trigger starts unset whatever its default; a bool starts true for any value but 0.
        v.set = p.type == AnimatorParameterType::Bool && p.defaultValue != 0.f;
        values_[StringToHash(p.name)] = v;
    }
    // A state's trigger works even when the parameter list forgot to declare it.
    for (const auto& s : controller_->states)
        if (!s.trigger.empty()) values_.try_emplace(StringToHash(s.trigger), Value{AnimatorParameterType::Trigger, 0.f, false});
    // Each state's trigger, looked up once: the values stay put until the next rebind.
    stateTriggers_.clear();
    // Runs once values_ is complete. Pointers to unordered_map elements survive a rehash but not a
    // clear, so both containers are always rebuilt together. The list needs one entry per state,
    // null included, since TakeTransition pairs them by index.
    for (const auto& s : controller_->states)
        stateTriggers_.push_back(s.trigger.empty() ? nullptr : Find(StringToHash(s.trigger), AnimatorParameterType::Trigger));
    int first = StateIndex(controller_->defaultState);
    // An empty or unknown default falls back to state 0; a controller with no states gets -1,
    // which Update treats as nothing to play.
    Enter(first >= 0 ? first : (controller_->states.empty() ? -1 : 0));
}

int Animator::StateIndex(std::string_view name) const {
    if (!controller_ || name.empty()) return -1;
    for (size_t i = 0; i < controller_->states.size(); ++i)
        if (controller_->states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0.f;
    // Below 0 so that the first advance also covers an event at time 0, the span being open at its
    // start.
    raisedTo_ = -1.f;
    holding_ = false;
    // Makes a RaiseEvents call still on the stack return false, so its Update stops instead of
    // writing an old position over the new state.
    ++pass_;
}

const std::string& Animator::GetCurrentStateName() const {
    if (!controller_ || state_ < 0) return kNoState;
    return controller_->states[static_cast<size_t>(state_)].name;
}

// At most one transition is taken per call, and the lowest state index wins. If states 1 and 3
// share a trigger, state 1 consumes it, unless 1 is playing and cannot retrigger; then 3 is
// entered.
bool Animator::TakeTransition() {
    const auto& states = controller_->states;
    for (size_t i = 0; i < states.size() && i < stateTriggers_.size(); ++i) {
        Value* v = stateTriggers_[i];
        if (!v || !v->set) continue;
        if (static_cast<int>(i) == state_ && !states[i].canRetrigger) continue;
        v->set = false;
        Enter(static_cast<int>(i));
        return true;
    }
    return false;
}

namespace {

// The lists one raising of events works with, kept for their room between calls. A handler
// may raise events again (on this or another animator): each nesting depth has its own.
struct EventScratch {
    std::vector<const AnimationEventData*> due;
    std::vector<std::string> names;
    std::vector<Component*> found;
    std::vector<Ref<Component>> receivers;
};

class ScratchLease {
public:
    ScratchLease() {
        // Depth rises by one at a time, so one new level is enough. The levels sit behind
        // unique_ptr so that growing the vector for a nested call leaves the outer call's
        // reference valid.
        if (Levels().size() <= Depth()) Levels().push_back(std::make_unique<EventScratch>());
        scratch_ = Levels()[Depth()].get();
        ++Depth();
    }
    ~ScratchLease() { --Depth(); }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    EventScratch& operator*() const { return *scratch_; }

private:
    static std::vector<std::unique_ptr<EventScratch>>& Levels() {
        static std::vector<std::unique_ptr<EventScratch>> levels;
        return levels;
    }
    static size_t& Depth() {
        static size_t depth = 0;
        return depth;
    }
    EventScratch* scratch_ = nullptr;
};

}  // namespace

bool Animator::RaiseEvents(float from, float to, uint64_t pass) {
    const auto& events = controller_->states[static_cast<size_t>(state_)].clip.events;
    // Most advances pass no event: they cost no list.
    if (std::none_of(events.begin(), events.end(), [&](const auto& e) { return e.time > from && e.time <= to; }))
        return true;
    ScratchLease lease;
    EventScratch& scratch = *lease;
    auto& due = scratch.due;
    due.clear();
    for (const auto& e : events)
        if (e.time > from && e.time <= to) due.push_back(&e);
    if (due.empty()) return true;
    // In time order, events at the same time in clip order (a stable insertion sort: the list is short).
    for (size_t i = 1; i < due.size(); ++i)
        for (size_t j = i; j > 0 && due[j]->time < due[j - 1]->time; --j) std::swap(due[j], due[j - 1]);
    // Names are copied: a handler may swap the controller and free the clip data.
    auto& names = scratch.names;
    if (names.size() < due.size()) names.resize(due.size());
    for (size_t i = 0; i < due.size(); ++i) names[i].assign(due[i]->function);
    const size_t nameCount = due.size();
    Ref<Animator> self(this);
    for (size_t n = 0; n < nameCount; ++n) {
        const std::string& name = names[n];
        scratch.found.clear();
        GetObject().AppendComponents<Component>(scratch.found);
        auto& receivers = scratch.receivers;
        receivers.clear();
        for (Component* c : scratch.found) receivers.emplace_back(c);
        for (const Ref<Component>& r : receivers) {
            Component* c = r.Get();
            if (c && !c->IsDestroying()) c->OnAnimationEvent(name);
            // self is tested first: pass_ may be read only while the animator still lives.
            if (!self || pass_ != pass) return false;
        }
    }
    return true;
}

void Animator::Update(float deltaTime) {
    if (!controller_ || state_ < 0) return;
    // Comes before the early return so that a trigger can still move a state that holds its end,
    // or act on Update(0).
    TakeTransition();
    if (deltaTime <= 0.f || holding_) return;
    const AnimatorStateData& state = controller_->states[static_cast<size_t>(state_)];
    float rate = speed_;
    if (!state.speedParameter.empty()) rate *= std::max(GetFloat(state.speedParameter), 0.f);
    float advance = deltaTime * rate;
    if (advance <= 0.f) return;
    float length = std::max(state.clip.length, 0.f);
    uint64_t pass = pass_;
    // A loop of length 0 would use up no time per pass, so it is played as a clip that ends at
    // once.
    if (state.clip.loop && length > 0.f) {
        // Each pass through the clip raises its events once; a long frame may finish several.
        for (int guard = 0; advance > 0.f && guard < 1000; ++guard) {
            float to = time_ + advance;
            if (to < length) {
                // Set before the handlers run, so GetStateTime gives them the new position. When
                // RaiseEvents answers false, return at once: the data behind state may be gone.
                time_ = to;
                if (!RaiseEvents(raisedTo_, to, pass)) return;
                raisedTo_ = to;
                return;
            }
            // With length 1, time_ 0.8 and advance 0.5, to is 1.3: events up to 1 are raised, then
            // the remaining 0.3 is played from 0.
            advance = to - length;
            time_ = length;
            if (!RaiseEvents(raisedTo_, length, pass)) return;
            time_ = 0.f;
            raisedTo_ = -1.f;
            pass = ++pass_;
            if (advance <= 0.f) return;
        }
        return;
    }
    float to = std::min(time_ + advance, length);
    time_ = to;
    if (!RaiseEvents(raisedTo_, to, pass)) return;
    raisedTo_ = to;
    // Time beyond the end is not carried into the next state. Without a next state, playback holds
    // until Enter clears the flag.
    if (time_ >= length) {
        int next = StateIndex(state.next);
        if (next >= 0)
            Enter(next);
        else
            holding_ = true;
    }
}

}  // namespace engine
