#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class ScrollRect;

// The rectangle of an interface element inside its parent's rectangle: two anchors (shares of
// the parent's size), a pivot (share of its own size), a size relative to the anchors and the
// pivot's offset from the anchors. It keeps its object's local position on the pivot, in the
// parent rectangle's space (whose origin is the parent's pivot), so the transform tree gives
// world points. Sibling order is the transform's.
class RectTransform : public Component {
public:
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };

    RectTransform();
    ~RectTransform() override;

    Vector2 GetAnchorMin() const { return anchorMin_; }
    Vector2 GetAnchorMax() const { return anchorMax_; }
    Vector2 GetPivot() const { return pivot_; }
    Vector2 GetSizeDelta() const { return sizeDelta_; }
    Vector2 GetAnchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Sets the size on one axis whatever the anchors are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vector2 size);
    // Stretches over the whole parent with the given insets (left, bottom) and (right, top).
    void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});

    // The rectangle in its own local space (its lower-left corner relative to the pivot).
    Rect GetRect() const;
    Vector2 GetSize() const;
    // The parent's rectangle in the parent's local space; empty without a parent rectangle.
    Rect GetParentRect() const;
    RectTransform* GetParentRectTransform() const;
    // The object's rectangle (its first one not being destroyed), or nullptr: the same as
    // GetComponent<RectTransform>, remembered until the object's components change.
    static RectTransform* Of(const SceneObject& object);

    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The centre of the rectangle in world space.
    Vector3 GetWorldCenter() const;

    // Writes the pivot position into the transform's local position (layout does this for the
    // whole tree each frame; setters do it for this element). Without a parent rectangle the
    // transform is left to its owner.
    void SyncTransform();

    // The size seen by the last layout pass; used to tell size changes to the element.
    Vector2 lastLayoutSize{-1.f, -1.f};

    // The components of this element's object that layout asks for each frame, as they were at
    // the object's components revision `revision` (0: never looked up). Layout owns them.
    struct LayoutParts {
        uint64_t revision = 0;
        ContentSizeFitter* fitter = nullptr;
        LayoutGroup* group = nullptr;
        LayoutElement* element = nullptr;
        ScrollRect* scroll = nullptr;
        std::vector<Graphic*> graphics;
    };
    LayoutParts layoutParts;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 anchoredPosition_{0.f, 0.f};
    // The size as last worked out, with the count of rectangle changes and the parent it was
    // worked out at (a count of 0 was never reached).
    mutable Vector2 size_{};
    mutable uint64_t sizeCount_ = 0;
    mutable const RectTransform* sizeParent_ = nullptr;
};

// The rectangle of an object, added when it has none.
RectTransform& RectOf(SceneObject& object);

}  // namespace engine
