#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Camera;
class CustomDrawing;
class Graphic;
class Renderer;
class SceneObject;

// One graphic of a canvas in drawing order, with what the elements above it say about it.
struct CanvasEntry {
    Ref<Graphic> graphic;
    // Product of the alpha groups above it.
    float alpha = 1.f;
    // Screen rectangle it is clipped to (logical pixels, lower-left origin).
    std::optional<Rect> clip;
    // Whether pointer hits may land on it (its own flag, its groups and its canvas's receiver).
    bool raycastable = false;
    // The nearest canvas at or above it, whose receiver takes its hits.
    Ref<Canvas> owner;
};

// An interface surface in screen space. A root canvas covers the screen (its size is the
// screen's divided by the scale factor of its scaler) and draws either over everything or
// through a camera, with which it sorts among the world's sprites by sorting layer and order.
// A canvas inside another is part of it unless it overrides sorting, in which case it draws
// on its own layer and order; this can be switched at run time. Its elements draw in tree
// order, later siblings on top.
class Canvas : public UiElement, public Drawable {
public:
    enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    Canvas();
    ~Canvas() override;

    // Draws in screen space through the camera (nullptr: over everything).
    void SetScreenSpaceCamera(Camera* camera);
    // The camera screen points go through: the world camera in camera mode, else nullptr.
    Camera* EventCamera() const;

    bool IsRootCanvas() const;
    Canvas* GetRootCanvas();
    // The canvas whose layer and order this one draws with.
    Canvas* GetSortingCanvas();
    int SortingLayerIndex();
    int SortingOrderValue();
    // The root's scaler factor (1 without a scaler).
    float GetScaleFactor();

    // Lays the whole tree of this root canvas out now: the root's own size and placement,
    // layout groups, size fitters, scroll views, and every rectangle's transform.
    void UpdateLayout();
    // Places a root canvas over the screen (size, pivot, world placement).
    void PlaceRoot();

    // The graphics this canvas draws, in drawing order, without those of canvases inside
    // it that override sorting.
    void CollectEntries(std::vector<CanvasEntry>& out);
    // Draws this canvas's part of the frame.
    void Paint(Renderer& renderer);

    // The nearest enabled canvas at or above the object, or nullptr.
    static Canvas* Owning(const SceneObject& object);
    // Lays out every canvas of the current engine now.
    static void ForceUpdateCanvases();

    void CollectDrawItems(DrawList& list, const CameraView* camera) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<CustomDrawing> drawing_;
};

}  // namespace engine
