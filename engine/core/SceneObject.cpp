/*
 * Implements the object side of the scene tree: activity, keep-alive marking, tag lookup and the
 * create and destroy entry points. State that belongs to one object is changed here, while
 * attaching, activity callbacks and teardown are handed to the current engine's ObjectRegistry.
 * Destroy defers the work and DestroyImmediate does it on the spot, each with its own guard
 * against repeated calls.
 */
#include "engine/core/SceneObject.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneLoader.h"

namespace engine {

namespace {
ObjectRegistry& Objects() { return detail::EngineAccess::ObjectsOf(Engine::Get()); }
}  // namespace

namespace detail {
namespace {
thread_local SceneObject* t_constructingOwner = nullptr;
}
// Saves the outer owner and the destructor puts it back, so a component constructor that adds a
// component to another object still sees its own owner afterwards.
ComponentConstruction::ComponentConstruction(SceneObject* owner) : previous(t_constructingOwner) {
    t_constructingOwner = owner;
}
ComponentConstruction::~ComponentConstruction() { t_constructingOwner = previous; }
SceneObject* CurrentConstructingOwner() { return t_constructingOwner; }
}  // namespace detail

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) { ComponentsChanged(); }

// One counter serves all objects and the first value handed out is 1, so the 0 in a fresh
// RememberedLookup matches no object's revision.
void SceneObject::ComponentsChanged() {
    static uint64_t lastRevision = 0;
    componentsRevision_ = ++lastRevision;
}

SceneObject::~SceneObject() = default;

bool SceneObject::IsActiveInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->GetParent())
        if (!t->GetObject().activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag flips, since the registry needs the old state to tell what changed.
    // Under an inactive parent it is false before and after.
    const bool was = IsActiveInHierarchy();
    activeSelf_ = active;
    Objects().ApplyActivityToTree(*this, was);
}

// Walks from the root, not from this object, so calling it on a child also keeps its parent and
// siblings.
void SceneObject::SetKeepAlive() {
    Transform& root = transform_.GetRoot();
    std::vector<Transform*> stack{&root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->GetObject().sceneId_ = 0;
        for (Transform* c : t->GetChildren()) stack.push_back(c);
    }
}

bool SceneObject::IsKeptAlive() const { return sceneId_ == 0; }

Scene SceneObject::GetScene() const { return sceneId_ == 0 ? Scene() : Scene(sceneId_); }

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Objects().Attach(*this, std::move(component));
}

// Tag lookups skip objects that are inactive through any ancestor, and those in a loaded scene
// other than the active one unless kept alive.
static bool Findable(const SceneObject& o, uint64_t activeScene) {
    return !o.IsDestroying() && o.IsActiveInHierarchy() && (o.IsKeptAlive() || o.GetScene().GetId() == activeScene);
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    Engine& e = Engine::Get();
    const uint64_t active = detail::EngineAccess::ScenesOf(e).ActiveScene();
    for (auto& o : detail::EngineAccess::ObjectsOf(e).Objects())
        if (o && o->tag_ == tag && Findable(*o, active)) return o.get();
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    Engine& e = Engine::Get();
    const uint64_t active = detail::EngineAccess::ScenesOf(e).ActiveScene();
    std::vector<SceneObject*> out;
    for (auto& o : detail::EngineAccess::ObjectsOf(e).Objects())
        if (o && o->tag_ == tag && Findable(*o, active)) out.push_back(o.get());
    return out;
}

SceneObject* CreateObject(std::string name, Transform* parent) {
    Engine& e = Engine::Get();
    return detail::EngineAccess::ObjectsOf(e).NewObject(std::move(name), parent,
                                                        detail::EngineAccess::ScenesOf(e).SceneForNewRoots());
}

void Destroy(SceneObject* object) {
    if (!object || object->IsDestroying()) return;
    Objects().DeferDestroy(*object);
}

void Destroy(Component* component) {
    if (!component || component->IsDestroying()) return;
    Objects().DeferDestroy(*component);
}

void DestroyImmediate(SceneObject* object) {
    // Tests torn_ and not IsDestroying(), so an object already waiting on a deferred Destroy can
    // still be torn down now.
    if (!object || object->torn_) return;
    Objects().TearDownObject(*object);
}

void DestroyImmediate(Component* component) {
    if (!component || !component->IsLive()) return;
    // Stops a second teardown when this is called again while the component or its object is
    // already going.
    if (component->tearing_ || component->object_->torn_) return;
    Objects().TearDownComponent(*component, true);
}

}  // namespace engine
