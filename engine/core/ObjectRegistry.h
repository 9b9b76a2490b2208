#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentWalks.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class DelayedCalls;
class RoutineScheduler;
class SceneObject;
class Transform;

// Owns one engine's objects in creation order and carries their components through their
// lives: creation (held back until the outermost build ends), enabling and disabling as
// activity changes, the frame walks, and teardown, at once or deferred to the end of the frame.
// A torn-down object's handles read empty before its memory is freed.
class ObjectRegistry {
public:
    enum class Walk { FirstFrame, FixedStep, Frame, EndOfFrame };

    ObjectRegistry(RoutineScheduler& routines, DelayedCalls& calls) : routines_(routines), calls_(calls) {}
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // Every object slot; a freed slot is null until the end of the frame.
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
    size_t LiveCount() const;
    // A new object under parent, or a root of rootScene.
    SceneObject* NewObject(std::string name, Transform* parent, uint64_t rootScene);
    void Attach(SceneObject& object, std::unique_ptr<Component> component);

    // A build (template or scene): components added inside it are created when the outermost ends.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    void ApplyActivity(Component& component);
    void ApplyActivityToTree(SceneObject& root, bool wasActive);

    // Marks for destruction at the end of the frame.
    void DeferDestroy(SceneObject& object);
    void DeferDestroy(Component& component);
    void TearDownObject(SceneObject& root);
    void TearDownComponent(Component& component, bool removeFromObject);
    // Tears down every root object; only those of scenes when keptAlive is false.
    void TearDownRoots(bool keptAlive);
    void RunDeferredDestroys();
    // Frees the slots of torn-down objects.
    void Compact();
    // Frees every object (after they were all torn down).
    void Clear() { objects_.clear(); }

    void WalkComponents(Walk walk);
    void LeaveWalks(Component& component) { walks_.Leave(component); }
    // Handles to every created, live component of every live object.
    std::vector<Ref<Component>> SnapshotLiveComponents() const;

private:
    void MarkDestroying(SceneObject& root);

    RoutineScheduler& routines_;
    DelayedCalls& calls_;
    // Declared before the objects, so it outlives them.
    ComponentWalks walks_;
    uint64_t lastAttachOrder_ = 0;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    bool compactNeeded_ = false;
    int constructionDepth_ = 0;
    std::vector<Ref<Component>> pendingCreate_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    // Kept between activity changes, so that showing and hiding pooled objects allocates nothing.
    std::vector<Ref<Component>> activityAffected_;
    std::vector<SceneObject*> activityStack_;
};

}  // namespace engine
