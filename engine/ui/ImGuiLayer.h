#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

struct ImGuiContext;

namespace engine {

class CustomDrawing;
class ImGuiSdlBackend;

// The immediate-mode debug overlay: panels added as callbacks are built every drawn frame from
// the pointer's state and drawn over everything else, in windowed and headless mode alike.
// While the pointer is over one of its windows the canvases get no presses. No settings file
// is read or written.
class ImGuiLayer : public Component, public Drawable {
public:
    ImGuiLayer();
    ~ImGuiLayer() override;

    // Adds a panel built with ImGui calls each frame; returns the id RemovePanel takes.
    uint64_t AddPanel(std::function<void()> build);
    void RemovePanel(uint64_t id);
    size_t PanelCount() const { return panels_.size(); }

    ImGuiContext* Context() const { return context_; }
    // Whether the pointer was over the overlay at the last frame built.
    bool WantsPointer() const { return wantsPointer_; }

    // Builds the frame's panels and draws them through the renderer.
    void BuildAndDraw(SDL_Renderer* renderer, int width, int height);

    void CollectDrawItems(DrawList& list, const CameraView* camera) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    struct Panel {
        uint64_t id;
        std::function<void()> build;
    };
    std::vector<Panel> panels_;
    uint64_t lastId_ = 0;
    ImGuiContext* context_ = nullptr;
    std::unique_ptr<ImGuiSdlBackend> backend_;
    std::shared_ptr<CustomDrawing> drawing_;
    bool wantsPointer_ = false;
};

}  // namespace engine
