#include "engine/core/SceneObject.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"

namespace engine {

namespace detail {
namespace {
thread_local SceneObject* t_constructingOwner = nullptr;
}
ComponentConstruction::ComponentConstruction(SceneObject* owner) : previous(t_constructingOwner) {
    t_constructingOwner = owner;
}
ComponentConstruction::~ComponentConstruction() { t_constructingOwner = previous; }
SceneObject* CurrentConstructingOwner() { return t_constructingOwner; }
}  // namespace detail

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::IsActiveInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->GetParent())
        if (!t->GetObject().activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = IsActiveInHierarchy();
    activeSelf_ = active;
    Engine::Get().State().ApplyActivityToTree(*this, was);
}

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
    Component* raw = component.get();
    EngineState& state = Engine::Get().State();
    raw->attachOrder_ = ++state.lastAttachOrder;
    components_.push_back(std::move(component));
    state.AfterAttach(*raw);
}

static bool Findable(const SceneObject& o, const EngineState& s) {
    return !o.IsDestroying() && o.IsActiveInHierarchy() &&
           (o.IsKeptAlive() || o.GetScene().GetId() == s.activeScene);
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    EngineState& s = Engine::Get().State();
    for (auto& o : s.objects)
        if (o && o->tag_ == tag && Findable(*o, s)) return o.get();
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    EngineState& s = Engine::Get().State();
    std::vector<SceneObject*> out;
    for (auto& o : s.objects)
        if (o && o->tag_ == tag && Findable(*o, s)) out.push_back(o.get());
    return out;
}

SceneObject* CreateObject(std::string name, Transform* parent) {
    return Engine::Get().State().NewObject(std::move(name), parent);
}

void Destroy(SceneObject* object) {
    if (!object || object->IsDestroying()) return;
    EngineState& s = Engine::Get().State();
    s.MarkDestroying(*object);
    s.destroyObjects.emplace_back(object);
}

void Destroy(Component* component) {
    if (!component || component->IsDestroying()) return;
    component->destroying_ = true;
    Engine::Get().State().destroyComponents.emplace_back(component);
}

void DestroyImmediate(SceneObject* object) {
    if (!object || object->torn_) return;
    Engine::Get().State().TearDownObject(*object);
}

void DestroyImmediate(Component* component) {
    if (!component || !component->IsLive()) return;
    if (component->tearing_ || component->object_->torn_) return;
    Engine::Get().State().TearDownComponent(*component, true);
}

}  // namespace engine
