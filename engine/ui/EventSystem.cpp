/*
 * Turns one frame of pointer input into press, drag, click and wheel calls on interface
 * components. Process reads the input, refreshes the layouts and then runs Press, Move, Release
 * and Scroll in that order, each only when its input occurred. Raycast sorts the graphics under a
 * point, and FindHandler climbs from the top one to a component that takes the event. Between
 * frames the receivers are kept in press_ and drag_, and As checks them again before a call, since
 * either may have been disabled or gone meanwhile.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// The nearest active component at or above the object that implements T.
template <class T>
Component* FindHandler(SceneObject& start) {
    // Nearer objects win, and a disabled handler is passed over, so the search goes on to the
    // parents.
    for (Transform* t = &start.GetTransform(); t; t = t->GetParent())
        for (Component* c : t->GetObject().GetComponents<Component>())
            if (dynamic_cast<T*>(c) && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

template <class T>
T* As(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && c->IsActiveAndEnabled() ? dynamic_cast<T*>(c) : nullptr;
}

}  // namespace

std::vector<EventSystem::Hit> EventSystem::Raycast(Vector2 screen) {
    CanvasSystem& system = CanvasSystem::Get();
    std::vector<Hit> hits;
    std::vector<CanvasEntry> entries;
    for (Canvas* canvas : system.Canvases()) {
        // Skips canvases that take their sorting from another one, so each hit carries the layer
        // and order of a canvas that sorts for itself.
        if (canvas->GetSortingCanvas() != canvas) continue;
        entries.clear();
        canvas->CollectEntries(entries);
        Camera* camera = canvas->GetRootCanvas()->EventCamera();
        int layer = canvas->SortingLayerIndex();
        int order = canvas->SortingOrderValue();
        for (size_t i = 0; i < entries.size(); ++i) {
            const CanvasEntry& e = entries[i];
            Graphic* g = e.graphic.Get();
            if (!g || !e.raycastable) continue;
            if (e.clip && !e.clip->Contains(screen)) continue;
            if (!g->HitTest(screen, camera)) continue;
            hits.push_back(Hit{g, camera, layer, order, i});
        }
    }
    // Larger values come first: layer 1 with order 0 beats layer 0 with order 5, and at equal
    // layer and order entry 7 beats entry 3.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return a.index > b.index;
    });
    return hits;
}

// On a miss *camera is left as it was, so callers set it to nullptr beforehand.
Graphic* EventSystem::RaycastTop(Vector2 screen, Camera** camera) {
    std::vector<Hit> hits = Raycast(screen);
    if (hits.empty()) return nullptr;
    if (camera) *camera = hits.front().camera;
    return hits.front().graphic;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<Graphic*> out;
    for (const Hit& h : Raycast(screen)) out.push_back(h.graphic);
    return out;
}

void EventSystem::Process() {
    Vector2 position = Input::PointerPosition();
    bool down = Input::GetPointerDown();
    bool up = Input::GetPointerUp();
    Vector2 scroll = pendingScroll_;
    // Emptied before the early returns, so a wheel turn made while the pointer is captured
    // elsewhere, with no press held, is dropped instead of arriving later.
    pendingScroll_ = {};
    bool moved = held_ && position != lastPosition_;
    if (!down && !up && !moved && scroll == Vector2{}) return;
    // A press already held here keeps its moves and its release, so its receiver still gets
    // OnPointerUp when the pointer is captured midway.
    if (pointerCapturedElsewhere && !held_) return;
    // Rectangles as they stand now, also for elements made or moved this frame.
    CanvasSystem::Get().UpdateLayouts();
    if (down) Press(position);
    if (held_ && position != lastPosition_) Move(position);
    if (up && held_) Release(position);
    if (scroll != Vector2{}) Scroll(position, scroll);
    lastPosition_ = position;
}

void EventSystem::DropPressesNear(Vector2 at, float radius, float seconds) {
    dropAt_ = at;
    dropRadius_ = radius;
    dropUntil_ = FrameTime::UnscaledSinceStart() + static_cast<double>(seconds);
}

void EventSystem::Press(Vector2 position) {
    held_ = true;
    dragging_ = false;
    pressPosition_ = position;
    lastPosition_ = position;
    press_.Reset();
    drag_.Reset();
    pressHit_.Reset();
    pressCamera_.Reset();
    // A dropped press still counts as held but has no receivers, so the moves and the release that
    // follow reach nobody.
    if (FrameTime::UnscaledSinceStart() < dropUntil_ && Vector2::Distance(position, dropAt_) <= dropRadius_) return;
    Camera* camera = nullptr;
    Graphic* hit = RaycastTop(position, &camera);
    pressHit_ = Ref<Graphic>(hit);
    pressCamera_ = Ref<Camera>(camera);
    if (!hit) return;
    press_ = Ref<Component>(FindHandler<IPointerPressHandler>(hit->GetObject()));
    drag_ = Ref<Component>(FindHandler<IDragHandler>(hit->GetObject()));
    if (auto* h = As<IPointerPressHandler>(press_)) {
        PointerEventData e{position, {}, position, {}, pressHit_, camera};
        h->OnPointerDown(e);
    }
}

void EventSystem::Move(Vector2 position) {
    PointerEventData e{position, position - lastPosition_, pressPosition_, {}, pressHit_, pressCamera_.Get()};
    lastPosition_ = position;
    if (!dragging_) {
        // With the default threshold of 10, a travel of 9.9 pixels is still a press and 10 begins
        // the drag.
        if (!As<IDragHandler>(drag_) || Vector2::Distance(position, pressPosition_) < dragThreshold) return;
        dragging_ = true;
        // A drag of another element (a scroll view under a button) takes the press over.
        if (press_.Get() != drag_.Get()) {
            if (auto* h = As<IPointerPressHandler>(press_)) h->OnPointerUp(e);
            press_.Reset();
        }
        // The first delta spans the whole way from the press, so the travel held back by the
        // threshold is not lost; the OnDrag below gets the same value.
        e.delta = position - pressPosition_;
        if (auto* d = As<IDragHandler>(drag_)) d->OnBeginDrag(e);
    }
    if (auto* d = As<IDragHandler>(drag_)) d->OnDrag(e);
}

void EventSystem::Release(Vector2 position) {
    held_ = false;
    PointerEventData e{position, {}, pressPosition_, {}, pressHit_, pressCamera_.Get()};
    Ref<Component> pressed = press_;
    press_.Reset();
    if (auto* h = As<IPointerPressHandler>(pressed)) {
        h->OnPointerUp(e);
        // Looked up after OnPointerUp, which may have changed what lies here. Handlers are
        // compared, not graphics, so a press may begin and end on different children of one button
        // and still click.
        Graphic* under = RaycastTop(position);
        Component* target = under ? FindHandler<IPointerPressHandler>(under->GetObject()) : nullptr;
        if (target && target == pressed.Get())
            if (auto* again = As<IPointerPressHandler>(pressed)) again->OnPointerClick(e);
    }
    if (dragging_) {
        dragging_ = false;
        if (auto* d = As<IDragHandler>(drag_)) d->OnEndDrag(e);
    }
    drag_.Reset();
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
    Camera* camera = nullptr;
    Graphic* hit = RaycastTop(position, &camera);
    if (!hit) return;
    if (auto* h = dynamic_cast<IScrollHandler*>(FindHandler<IScrollHandler>(hit->GetObject()))) {
        PointerEventData e{position, {}, position, delta, Ref<Graphic>(hit), camera};
        h->OnScroll(e);
    }
}

}  // namespace engine
