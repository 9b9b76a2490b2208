#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider2D;
class Engine;

// A piece of behaviour attached to a scene object. The engine calls the lifecycle hooks:
// OnCreated when the object is first active (after the whole template or scene it belongs to
// is built), OnEnabled/OnDisabled when it starts or stops taking part, OnFirstFrame before its
// first OnFrame, then OnFixedStep, OnFrame and OnEndOfFrame, and OnDestroyed when it goes.
// Components are made only through SceneObject::AddComponent; their constructor may already
// call GetObject().
class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& GetObject() const { return *object_; }
    Ref<SceneObject> GetObjectRef() const;
    Transform& GetTransform() const;
    Ref<Component> GetRef() { return Ref<Component>(this); }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, created and not being destroyed.
    bool IsActiveAndEnabled() const;
    // True from the Destroy call (of the component or its object) on.
    bool IsDestroying() const;

    // Starts a routine owned by this component; its first step runs inside this call. It stops
    // when the component or its object is destroyed or the object is deactivated. Refused (with
    // an error in the log and an empty handle) on an inactive or dying component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Named operations that delayed calls can reach.
    void RegisterOperation(const std::string& name, std::function<void()> operation);
    // Calls the named operation after delay seconds of game time (at the earliest next frame).
    // Throws std::invalid_argument when no operation has that name.
    void Invoke(const std::string& name, float delaySeconds);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Lifecycle hooks. The three repeating ones left as they are here tell the frame walk that
    // the component has nothing to do at that call, and the walk leaves it out from then on; an
    // override has no reason to call them.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() { idleWalks_ |= kIdleFrame; }
    virtual void OnFixedStep() { idleWalks_ |= kIdleFixedStep; }
    virtual void OnEndOfFrame() { idleWalks_ |= kIdleEndOfFrame; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // Application notifications, delivered to every created component of every live object.
    virtual void OnFocusChanged(bool hasFocus) {}
    virtual void OnPauseChanged(bool paused) {}
    virtual void OnQuit() {}

    // Contacts delivered by the physics module.
    virtual void OnTriggerEnter(Collider2D& other) {}
    virtual void OnTriggerExit(Collider2D& other) {}
    virtual void OnCollisionEnter(Collider2D& other) {}
    virtual void OnCollisionExit(Collider2D& other) {}

    // Events delivered by the animation module.
    virtual void OnAnimationEvent(const std::string& name) {}

private:
    friend class SceneObject;
    friend void Destroy(Component* component);
    friend void DestroyImmediate(Component* component);
    friend class Engine;
    friend class ObjectRegistry;
    friend class RoutineScheduler;
    friend class DelayedCalls;
    friend class ComponentWalks;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool enableCalled_ = false;
    // Added while a template or scene is being built; created when the build ends.
    bool pendingCreate_ = false;
    bool tearing_ = false;
    int routineCount_ = 0;
    int invokeCount_ = 0;
    // The repeating calls this component's class does not take (learnt on the first call).
    static constexpr uint8_t kIdleFrame = 1;
    static constexpr uint8_t kIdleFixedStep = 2;
    static constexpr uint8_t kIdleEndOfFrame = 4;
    uint8_t idleWalks_ = 0;
    // The frame walks this component is listed in, and its place among its object's components.
    uint8_t walks_ = 0;
    uint64_t attachOrder_ = 0;
    std::unordered_map<std::string, std::function<void()>> operations_;
};

}  // namespace engine
