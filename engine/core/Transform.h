#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// Position, rotation (degrees about z) and scale of a scene object relative to its parent,
// and its place in the object tree. Every scene object has exactly one; it lives and dies
// with the object, so a Ref<Transform> reads empty once the object is gone.
class Transform final : public Object {
public:
    SceneObject& GetObject() const { return *object_; }

    Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    float GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    // World space.
    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    float GetRotation() const;
    void SetRotation(float degrees);
    // The product of the scales up the tree.
    Vector3 GetLossyScale() const;

    // A point from this transform's local space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* GetParent() const { return parent_; }
    Transform& GetRoot();
    // Moves under a new parent (nullptr: a root of its scene). keepWorld keeps the world
    // position, rotation and scale. Throws std::invalid_argument for a cycle.
    void SetParent(Transform* parent, bool keepWorld = true);
    size_t GetChildCount() const { return children_.size(); }
    // Throws std::out_of_range for a bad index.
    Transform& GetChild(size_t index) const;
    const std::vector<Transform*>& GetChildren() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by name, or by a path of names separated by '/'; nullptr if none.
    Transform* Find(std::string_view path) const;

    // When set, draw order depth is taken from the world y (lower on screen draws in front);
    // otherwise from the world z.
    void SetDepthFromY(bool on) { depthFromY_ = on; }
    bool IsDepthFromY() const { return depthFromY_; }
    float GetSortingDepth() const;

private:
    friend class SceneObject;
    friend class Engine;
    friend class ObjectRegistry;
    explicit Transform(SceneObject& object) : object_(&object) {}
    void Kill() { MarkDead(); }

    SceneObject* object_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    float localRotation_ = 0.f;
    Vector3 localScale_ = Vector3::One();
    bool depthFromY_ = false;
};

}  // namespace engine
