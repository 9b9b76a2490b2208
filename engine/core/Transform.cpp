/*
 * Keeps a tree of poses in which each node stores only values relative to its parent. World values
 * are worked out on demand by walking up the parent chain, so nothing is cached and moving a
 * parent moves its whole subtree at once. World setters run the same conversion backwards to find
 * the local value to store. SetParent changes parent_ and the matching children_ entry together,
 * then brings the moved subtree in line with its new place.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Turns counter-clockwise about z: (1, 0) by 90 degrees becomes (0, 1). Zero degrees returns v
// untouched, free of rounding.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.f) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale cannot be undone, so that axis comes back as 0 instead of infinity or NaN.
float SafeDivide(float a, float b) { return b != 0.f ? a / b : 0.f; }

}  // namespace

// Goes through the parent's TransformPoint, so this node's own rotation and scale do not affect
// its position.
Vector3 Transform::GetPosition() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

// The sum is not wrapped: 350 under a parent at 20 reads 370.
float Transform::GetRotation() const { return localRotation_ + (parent_ ? parent_->GetRotation() : 0.f); }

void Transform::SetRotation(float degrees) { localRotation_ = degrees - (parent_ ? parent_->GetRotation() : 0.f); }

Vector3 Transform::GetLossyScale() const {
    return parent_ ? Vector3::Scale(parent_->GetLossyScale(), localScale_) : localScale_;
}

// The order is scale, rotate, move, then the same in each ancestor. With scale 2, rotation 90 and
// position (5, 0), local (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 v = Rotate(Vector3::Scale(local, localScale_), localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(v) : v;
}

// Undoes TransformPoint in reverse, outermost ancestor first: (5, 2) in the example there goes to
// (0, 2), (2, 0) and back to (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 v = parent_ ? parent_->InverseTransformPoint(world) : world;
    v = Rotate(v - localPosition_, -localRotation_);
    return {SafeDivide(v.x, localScale_.x), SafeDivide(v.y, localScale_.y), SafeDivide(v.z, localScale_.z)};
}

Transform& Transform::GetRoot() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// The walk starts at this, so a transform counts as its own child; SetParent relies on that to
// refuse a node as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument(fmt::format("SetParent: \"{}\" cannot go under its own descendant \"{}\"",
                                                object_->GetName(), parent->GetObject().GetName()));
    // World pose and activity must be read before parent_ changes, as they all depend on the old
    // ancestors.
    const Vector3 worldPosition = GetPosition();
    const float worldRotation = GetRotation();
    const Vector3 worldScale = GetLossyScale();
    const bool wasActive = object_->IsActiveInHierarchy();

    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        const uint64_t scene = parent->object_->sceneId_;
        // Scene id and destroying flag are stored per object, so the whole subtree is visited. The
        // flag is only ever set here, and a move to no parent leaves both as they were.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->object_->sceneId_ = scene;
            if (parent->object_->destroying_) t->object_->destroying_ = true;
            for (Transform* c : t->children_) stack.push_back(c);
        }
    }
    if (keepWorld) {
        // These setters convert through parent_, which must already be the new parent.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3::One();
        // World scale 2 under a parent of scale 4 gives local 0.5.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    if (Engine* e = Engine::Current()) detail::EngineAccess::ObjectsOf(*e).ApplyActivityToTree(*object_, wasActive);
}

Transform& Transform::GetChild(size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range(
            fmt::format("GetChild: index {} out of range for \"{}\" with {} children", index, object_->GetName(), children_.size()));
    return *children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Removed before clamping, so index means the final place: in A, B, C, moving A to 2 leaves B,
    // C and gives B, C, A.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    const int clamped = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    // The full count is one past the last valid place once this is taken out; the clamp brings it
    // back to the end.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Each part is matched against direct children only, and the first child of that name is taken
// without going back to try a namesake. An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->object_->GetName() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

float Transform::GetSortingDepth() const {
    const Vector3 p = GetPosition();
    return depthFromY_ ? p.y : p.z;
}

}  // namespace engine
