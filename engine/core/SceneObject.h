#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
// Lets a component's constructor know the object it is being added to.
struct ComponentConstruction {
    explicit ComponentConstruction(SceneObject* owner);
    ~ComponentConstruction();
    SceneObject* previous;
};
}  // namespace detail

// An object in a scene: a name, a tag, an active flag, a transform in the object tree and a
// list of components. Its scene owns it (or the keep-alive set); children are destroyed with
// it. Made with CreateObject or Templates::Instantiate, never directly.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const;
    // Activating or deactivating calls OnEnabled/OnDisabled on the components whose
    // hierarchy activity changes (and OnCreated on those never active before).
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Ref<SceneObject> GetRef() { return Ref<SceneObject>(this); }

    // Keeps this object's whole tree (from its root) across scene loads.
    void SetKeepAlive();
    bool IsKeptAlive() const;
    // True from the Destroy call on (also when a parent is being destroyed).
    bool IsDestroying() const { return destroying_; }
    // The scene this object belongs to (an invalid scene for kept-alive objects).
    Scene GetScene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        std::unique_ptr<T> made;
        {
            detail::ComponentConstruction scope(this);
            made = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T* raw = made.get();
        AttachComponent(std::move(made));
        return raw;
    }

    // The first component of type T not being destroyed, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroying_)
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // The same, appended to out (which keeps its capacity between calls).
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Depth first over this object and its descendants; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.GetChildren())
            if (T* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object or the nearest ancestor with a T.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->GetParent())
            if (T* c = t->GetObject().GetComponent<T>()) return c;
        return nullptr;
    }
    size_t GetComponentCount() const { return components_.size(); }
    // Changes whenever a component is added to this object, starts being destroyed or leaves it;
    // never the same for two objects, so a lookup remembered with it cannot be mistaken for
    // another object's at the same address.
    uint64_t ComponentsRevision() const { return componentsRevision_; }

    // The interface layer's remembered rectangle lookup: the component it found and the
    // revision it found it at (kept here so that finding an element's rectangle, which layout
    // does for every element and ancestor each frame, needs no search of the component list).
    struct RememberedLookup {
        Component* found = nullptr;
        uint64_t revision = 0;
    };
    RememberedLookup& RectLookup() const { return rectLookup_; }

    // The first live, active object with the tag in the active scene or among kept-alive objects.
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class ObjectRegistry;
    friend class SceneLoader;
    friend class Transform;
    friend class Component;
    friend SceneObject* CreateObject(std::string name, Transform* parent);
    friend void DestroyImmediate(SceneObject* object);
    friend void DestroyImmediate(Component* component);

    explicit SceneObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !IsActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.GetChildren())
            child->GetObject().CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool torn_ = false;
    // Where the registry keeps this object (its place in ObjectRegistry::Objects()).
    size_t slot_ = 0;
    // 0 for the keep-alive set, else the id of the owning scene.
    uint64_t sceneId_ = 0;
    void ComponentsChanged();

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t componentsRevision_ = 0;
    mutable RememberedLookup rectLookup_;
};

// Makes an empty object under parent (or a root of the scene being built, else the active scene).
SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
inline SceneObject* CreateObject(std::string name, SceneObject* parent) {
    return CreateObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
}

// Destroys at the end of the frame: IsDestroying reads true at once, handles go empty when
// the object (with its children) or the component is actually gone. nullptr is ignored.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// Destroys at once. Never call it on the object or component whose code is running.
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);

}  // namespace engine
