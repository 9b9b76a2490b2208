/*
 * Creates interface elements from a few numbers: each helper makes a scene object under a parent,
 * sets its rectangle, adds the component and returns it for further set-up. Rect is the base of
 * images and labels, and a slider is in turn put together from images and stretched rectangles.
 * The helpers keep no state, and the objects belong to the scene, so callers only hold references.
 * PageCanvas makes the root that a page's elements go under.
 */
#include "src/screens/layout/UiBuilder.h"

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Slider.h"
#include "src/screens/BaseWindowStateController.h"
#include "src/widgets/WindowActionButton.h"
#include "src/widgets/UIHelper.h"

namespace Code::StateManagement {

// Both anchors are the same point, so the size is absolute and does not follow the parent. The
// position is the offset from that point: with the anchor {0.5, 1}, a y of -34 means 34 below the
// parent's top edge.
engine::RectTransform& UiBuilder::Rect(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                                       engine::Vector2 position, engine::Vector2 anchor) {
    engine::SceneObject* object = engine::CreateObject(name, parent);
    engine::RectTransform& rect = engine::RectOf(*object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& UiBuilder::Stretch(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::CreateObject(name, parent);
    engine::RectTransform& rect = engine::RectOf(*object);
    rect.Stretch();
    return rect;
}

engine::Image& UiBuilder::Image(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color, const std::string& sprite,
                                engine::Vector2 anchor) {
    engine::RectTransform& rect = Rect(name, parent, size, position, anchor);
    engine::Image* image = rect.GetObject().AddComponent<engine::Image>(sprite);
    image->color = color;
    // Only a picture keeps its proportions. A plain coloured image has none and must fill the
    // exact size asked for.
    image->preserveAspect = !sprite.empty();
    return *image;
}

engine::Label& UiBuilder::Text(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                               engine::Vector2 position, const std::string& text, float fontSize, engine::Color color,
                               engine::Alignment alignment, engine::Vector2 anchor) {
    engine::RectTransform& rect = Rect(name, parent, size, position, anchor);
    engine::Label* label = rect.GetObject().AddComponent<engine::Label>(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Labels let presses through, so a caption lying over a button does not block it.
    label->raycastTarget = false;
    return *label;
}

// The track image is the slider's own object, and the fill and the handle are its children. The
// handle comes last, so it is drawn over the fill.
engine::Slider& UiBuilder::Slider(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                                  engine::Vector2 position, engine::Color track, engine::Color fill, bool handle,
                                  engine::Vector2 anchor) {
    engine::Image& background = Image(name, parent, size, position, track, "", anchor);
    engine::Slider* slider = background.GetObject().AddComponent<engine::Slider>();
    // The slider only displays a value set by code, even when it has a handle. A caller that wants
    // it dragged has to switch this back on.
    slider->interactable = false;
    engine::RectTransform& area = Stretch("FillArea", &background.GetObject());
    engine::RectTransform& fillRect = Stretch("Fill", &area.GetObject());
    fillRect.GetObject().AddComponent<engine::Image>()->color = fill;
    slider->fillRect = &fillRect;
    if (handle) {
        // The handle is a square 8 larger than the track's height: a track of 20 gets a handle of
        // 28, which stands out by 4 above and below.
        engine::Image& knob = Image("Handle", &background.GetObject(), {size.y + 8.f, size.y + 8.f}, {}, engine::Color::White());
        slider->handleRect = &knob.GetRectTransform();
    }
    return *slider;
}

engine::Canvas& UiBuilder::PageCanvas(const std::string& name) {
    engine::SceneObject* canvasObject = engine::CreateObject(name);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    // On the interface's layer, above everything of the world.
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = 10;
    // The camera is looked up once, here, so it has to exist before the page is built. If none
    // carries the tag, the canvas is returned without a camera.
    if (engine::SceneObject* camera = engine::SceneObject::FindWithTag(Code::Core::UIHelper::kUICameraTag))
        canvas->SetScreenSpaceCamera(camera->GetComponent<engine::Camera>());
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    return *canvas;
}

void UiBuilder::CloseButton(BaseWindowStateController& view, engine::SceneObject* container, engine::Vector2 position) {
    auto& close = Button<WindowActionButton>("Close", container, {56.f, 56.f}, position, Hex("#C0392B"), "X", 26.f);
    view.CloseButtons.push_back(engine::Ref<WindowActionButton>(&close));
}

// The leading # is optional, and rgb must not be null. Each pair of digits becomes a channel from
// 0 to 1, so "#1E2230" gives 30, 34 and 48 divided by 255. Channels that cannot be read stay at
// 255, which makes unreadable text white.
engine::Color UiBuilder::Hex(const char* rgb, float alpha) {
    unsigned r = 255, g = 255, b = 255;
    std::sscanf(rgb[0] == '#' ? rgb + 1 : rgb, "%02x%02x%02x", &r, &g, &b);
    return {r / 255.f, g / 255.f, b / 255.f, alpha};
}

}  // namespace Code::StateManagement
