/*
 * Turns a tree of interface elements into an ordered list of graphics and draws it.
 * CollectDrawItems queues one custom item for a canvas that sorts for itself; when that item is
 * drawn, CanvasDrawing calls Paint, which walks the tree afresh and paints what it finds, so
 * changes to alpha, clips or parents need no notice. Placement and event camera come from the root
 * canvas, also for canvases nested in it. UpdateLayout runs PlaceRoot before the rebuild, because
 * the rectangles below take their size from the root's.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Display.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

// Canvases over everything sort after every camera-drawn layer.
constexpr int kOverlayLayerOffset = 1000;

// Reaches the canvas through a Ref, because a queued draw item shares this object and may outlive
// the canvas; drawing then does nothing.
class CanvasDrawing : public CustomDrawing {
public:
    explicit CanvasDrawing(Canvas* canvas) : canvas_(canvas) {}
    void Draw(Renderer& renderer) override {
        if (Canvas* c = canvas_.Get()) c->Paint(renderer);
    }

private:
    Ref<Canvas> canvas_;
};

// With no clip so far, b stands alone. Rectangles that lie apart give an empty one, not a negative
// size: x from 0 to 10 against 20 to 30 gives x0 = 20, x1 = 10 and a width of 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// What the elements above hand down. Walk copies it at each element, so a change reaches that
// element's subtree but not its siblings.
struct WalkState {
    float alpha = 1.f;
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
    Canvas* owner = nullptr;
};

// Depth first, an element's own graphics before its children's, which gives the painting order. An
// inactive or dying object cuts off its whole subtree. isStart marks the canvas the walk began at.
void Walk(SceneObject& object, Canvas& drawing, const WalkState& in, Camera* camera, std::vector<CanvasEntry>& out,
          bool isStart) {
    if (!object.IsActiveSelf() || object.IsDestroying()) return;
    WalkState state = in;
    if (Canvas* c = object.GetComponent<Canvas>(); c && c->IsEnabled()) {
        // A nested canvas that overrides sorting queues its own draw item, so listing it here
        // would draw it twice. The starting canvas is let through, or an overriding one would
        // collect nothing.
        if (!isStart && c->overrideSorting) return;
        state.owner = c;
    }
    if (CanvasGroup* g = object.GetComponent<CanvasGroup>(); g && g->IsEnabled()) {
        // Two nested groups of 0.5 give 0.25; if the inner one ignores its parents, the result is
        // 0.5.
        state.alpha = g->ignoreParentGroups ? g->alpha : state.alpha * g->alpha;
        if (!g->blocksRaycasts) state.blocksRaycasts = false;
        // Comes after the line above so that a group ignoring its parents can turn hits back on;
        // otherwise one blocking group keeps them off all the way down.
        if (g->ignoreParentGroups) state.blocksRaycasts = g->blocksRaycasts;
    }
    // Set before the graphics are listed, so the clip also applies to graphics on the same object.
    if (RectClip* clip = object.GetComponent<RectClip>(); clip && clip->IsEnabled())
        state.clip = Intersect(state.clip, clip->ScreenRect(camera));
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->IsEnabled()) continue;
        CanvasEntry e;
        e.graphic = Ref<Graphic>(g);
        e.alpha = state.alpha;
        e.clip = state.clip;
        e.owner = Ref<Canvas>(state.owner);
        // Looked up on the nearest enabled canvas alone: a nested canvas without a receiver takes
        // no hits, even when the root has one.
        GraphicRaycaster* receiver = state.owner ? state.owner->GetObject().GetComponent<GraphicRaycaster>() : nullptr;
        e.raycastable = g->raycastTarget && state.blocksRaycasts && receiver && receiver->IsEnabled();
        out.push_back(std::move(e));
    }
    for (Transform* child : object.GetTransform().GetChildren()) Walk(child->GetObject(), drawing, state, camera, out, false);
}

}  // namespace

Canvas::Canvas() : drawing_(std::make_shared<CanvasDrawing>(this)) {}

Canvas::~Canvas() = default;

// Both fields are set before PlaceRoot, which reads them through EventCamera. A nested canvas is
// not placed here, since its root decides the camera.
void Canvas::SetScreenSpaceCamera(Camera* camera) {
    worldCamera = Ref<Camera>(camera);
    renderMode = camera ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
    if (IsRootCanvas()) PlaceRoot();
}

// In camera mode with the camera unset or destroyed this is nullptr too, so such a root is placed,
// sorted and painted as an overlay.
Camera* Canvas::EventCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    return worldCamera.Get();
}

// Disabled canvases are passed over, so their elements belong to the next enabled canvas further
// up.
Canvas* Canvas::Owning(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->GetParent())
        if (Canvas* c = t->GetObject().GetComponent<Canvas>(); c && c->IsEnabled()) return c;
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    Transform* parent = GetTransform().GetParent();
    return !parent || !Owning(parent->GetObject());
}

// Climbs to the very top and keeps the last enabled canvas met, or this one when there is none
// above.
Canvas* Canvas::GetRootCanvas() {
    Canvas* root = this;
    for (Transform* t = GetTransform().GetParent(); t; t = t->GetParent())
        if (Canvas* c = t->GetObject().GetComponent<Canvas>(); c && c->IsEnabled()) root = c;
    return root;
}

// Climbs canvas by canvas until one overrides sorting or is the root. With a root holding A, which
// overrides, and B inside A, B sorts with A.
Canvas* Canvas::GetSortingCanvas() {
    if (overrideSorting || IsRootCanvas()) return this;
    Transform* parent = GetTransform().GetParent();
    Canvas* above = parent ? Owning(parent->GetObject()) : nullptr;
    return above ? above->GetSortingCanvas() : this;
}

int Canvas::SortingLayerIndex() {
    Canvas* s = GetSortingCanvas();
    int layer = SortingLayers::IndexOf(s->sortingLayerName);
    Canvas* root = GetRootCanvas();
    // The root decides this even when a nested canvas names the layer: under an overlay root,
    // layer index 2 becomes 1002.
    if (!root->EventCamera()) layer += kOverlayLayerOffset;
    return layer;
}

int Canvas::SortingOrderValue() { return GetSortingCanvas()->sortingOrder; }

float Canvas::GetScaleFactor() {
    Canvas* root = GetRootCanvas();
    if (CanvasScaler* s = root->GetObject().GetComponent<CanvasScaler>(); s && s->IsEnabled())
        return s->ScaleFactorFor(Display::Size());
    return 1.f;
}

// The size is divided by the scale and the transform multiplies it back. A 1080 by 1920 screen at
// scale 2 gives a 540 by 960 rectangle; through a camera with 100 pixels per unit the local scale
// is 0.02, so it spans 10.8 by 19.2 world units.
void Canvas::PlaceRoot() {
    RectTransform& rect = GetRectTransform();
    float scale = GetScaleFactor();
    Vector2 screen = Display::Size();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / scale);
    Transform& t = GetTransform();
    t.SetLocalRotation(0.f);
    if (Camera* camera = EventCamera()) {
        const CameraView view = camera->GetView();
        float ppu = view.PixelsPerUnit();
        // The canvas's centre sits where the screen's centre looks, wherever the lens centre is.
        Vector3 c = view.ViewportToWorldPoint({0.5f, 0.5f, 0.f});
        t.SetPosition({c.x, c.y, view.position.z});
        t.SetLocalScale({scale / ppu, scale / ppu, 1.f});
    } else {
        t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.f});
        t.SetLocalScale({scale, scale, 1.f});
    }
}

// A nested canvas hands the work to its root, as its rectangle depends on those above it.
void Canvas::UpdateLayout() {
    if (!IsRootCanvas()) {
        GetRootCanvas()->UpdateLayout();
        return;
    }
    PlaceRoot();
    LayoutRebuilder::RebuildTree(GetRectTransform());
}

void Canvas::ForceUpdateCanvases() {
    if (Engine::Current()) CanvasSystem::Get().UpdateLayouts();
}

// Clips are measured with the root's camera, the same one Paint uses, so both agree on screen
// coordinates.
void Canvas::CollectEntries(std::vector<CanvasEntry>& out) {
    WalkState start;
    start.owner = this;
    Walk(GetObject(), *this, start, GetRootCanvas()->EventCamera(), out, true);
}

void Canvas::Paint(Renderer& renderer) {
    std::vector<CanvasEntry> entries;
    CollectEntries(entries);
    UiPainter painter(renderer, GetRootCanvas()->EventCamera());
    for (const CanvasEntry& e : entries) {
        Graphic* g = e.graphic.Get();
        // Painting one graphic may destroy another; its handle is then empty and it is skipped.
        if (!g) continue;
        painter.SetClip(e.clip);
        g->Paint(painter, e.alpha);
    }
    // Keeps the last entry's clip from staying set after this canvas is done.
    painter.SetClip(std::nullopt);
}

void Canvas::CollectDrawItems(DrawList& list, const CameraView*) {
    // A canvas that sorts with another one is painted during that one's walk and must not queue an
    // item of its own.
    if (!IsActiveAndEnabled() || GetSortingCanvas() != this) return;
    DrawItem item;
    item.kind = DrawKind::Custom;
    item.space = DrawSpace::Screen;
    item.layer = SortingLayerIndex();
    item.order = sortingOrder;
    item.custom = drawing_;
    list.Add(std::move(item));
}

void Canvas::OnEnabled() {
    CanvasSystem::Get().Add(*this);
    StartDrawing(Graphics::Get());
    // Gives the root its size at once instead of leaving it unplaced until the layout at the end
    // of the frame.
    if (IsRootCanvas()) PlaceRoot();
}

void Canvas::OnDisabled() {
    StopDrawing();
    // During engine teardown there may be no current engine, and CanvasSystem::Get would throw.
    if (Engine::Current()) CanvasSystem::Get().Remove(*this);
}

}  // namespace engine
