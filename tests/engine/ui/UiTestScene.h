#pragma once

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

// A headless engine with one root canvas (with a pointer receiver) over a screen of the given
// size; the frame is drawn only when asked to open the renderer.
struct UiTestScene {
    explicit UiTestScene(std::optional<Vector2> screen = std::nullopt) : engine(EngineMode::Headless) {
        if (screen) {
            RendererOptions options;
            options.headless = true;
            options.width = static_cast<int>(screen->x);
            options.height = static_cast<int>(screen->y);
            Graphics::Get().Open(options);
        }
        SceneObject* root = CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
    }

    // An element under a parent (the canvas when none) with anchors, pivot, size and position.
    RectTransform& Element(const std::string& name, SceneObject* parent = nullptr, Vector2 size = {100.f, 100.f},
                           Vector2 position = {}, Vector2 anchor = {0.5f, 0.5f}) {
        SceneObject* o = CreateObject(name, parent ? parent : &canvas->GetObject());
        RectTransform& r = RectOf(*o);
        r.SetAnchors(anchor, anchor);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return r;
    }

    Image& Box(const std::string& name, SceneObject* parent = nullptr, Vector2 size = {100.f, 100.f},
               Vector2 position = {}, Color color = Color::White()) {
        RectTransform& r = Element(name, parent, size, position);
        Image* image = r.GetObject().AddComponent<Image>();
        image->color = color;
        return *image;
    }

    // A press and release at a screen point, each followed by a frame.
    void Click(Vector2 at) {
        Input::FeedPointerDown(at);
        engine.RunFrame();
        Input::FeedPointerUp(at);
        engine.RunFrame();
    }

    Engine engine;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
