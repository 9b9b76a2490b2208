/*
 * Runs a private ImGui context as a drawable component. While there are panels, CollectDrawItems
 * queues a custom drawing on the top layer; when the renderer reaches it, BuildAndDraw feeds ImGui
 * the input, builds the panels and hands the result to the SDL backend. The same call tells the
 * event system whether the overlay wants the pointer, which takes effect the next time pointer
 * input is processed. Each use of ImGui makes the private context current and then puts the former
 * one back.
 */
#include "engine/ui/ImGuiLayer.h"

#include <filesystem>

#include <imgui.h>

#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImGuiSdlBackend.h"

namespace engine {

namespace {

// Above every canvas, also those drawn over everything.
constexpr int kOverlayLayer = 1 << 20;

class OverlayDrawing : public CustomDrawing {
public:
    explicit OverlayDrawing(ImGuiLayer* layer) : layer_(layer) {}
    void Draw(Renderer& renderer) override {
        if (ImGuiLayer* l = layer_.Get()) l->BuildAndDraw(renderer.Sdl(), renderer.LogicalWidth(), renderer.LogicalHeight());
    }

private:
    // A Ref and not a bare pointer, because the draw item shares ownership of this drawing and may
    // outlive the layer.
    Ref<ImGuiLayer> layer_;
};

// Keeps one context current for the length of a call.
struct ContextScope {
    ImGuiContext* previous;
    explicit ContextScope(ImGuiContext* c) : previous(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(c); }
    ~ContextScope() { ImGui::SetCurrentContext(previous); }
};

}  // namespace

ImGuiLayer::ImGuiLayer() : backend_(std::make_unique<ImGuiSdlBackend>()), drawing_(std::make_shared<OverlayDrawing>(this)) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    std::filesystem::path face = std::filesystem::path(FontLibrary::kDefaultFolder) / "DejaVuSans.ttf";
    // If the face is missing no font is added, and ImGui falls back to its built-in one.
    if (std::filesystem::exists(face)) io.Fonts->AddFontFromFileTTF(face.c_str(), 16.f);
    ImGui::StyleColorsDark();
    ImGui::SetCurrentContext(previous);
}

ImGuiLayer::~ImGuiLayer() {
    if (context_) {
        // Forgetting the texture also clears its id in the atlas, which needs this context to be
        // current and not yet destroyed.
        ContextScope scope(context_);
        backend_->ForgetTexture();
    }
    ImGui::DestroyContext(context_);
}

uint64_t ImGuiLayer::AddPanel(std::function<void()> build) {
    uint64_t id = ++lastId_;
    panels_.push_back({id, std::move(build)});
    return id;
}

void ImGuiLayer::RemovePanel(uint64_t id) {
    std::erase_if(panels_, [id](const Panel& p) { return p.id == id; });
}

void ImGuiLayer::BuildAndDraw(SDL_Renderer* renderer, int width, int height) {
    ContextScope scope(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    float dt = FrameTime::UnscaledDeltaTime();
    // ImGui needs a time step above zero, so a frame without elapsed time counts as 1/60 second.
    io.DeltaTime = dt > 0.f ? dt : 1.f / 60.f;
    Vector2 pointer = Input::PointerPosition();
    // Input measures y from the bottom and ImGui from the top: at height 600, y 590 becomes 10.
    io.MousePos = ImVec2(pointer.x, static_cast<float>(height) - pointer.y);
    io.MouseDown[0] = Input::GetPointer() || Input::GetPointerDown();
    // Must come before NewFrame, which expects the font atlas to be built.
    backend_->Prepare(renderer);
    ImGui::NewFrame();
    // A copy: a panel may add or remove panels.
    auto panels = panels_;
    for (const Panel& p : panels) p.build();
    ImGui::Render();
    wantsPointer_ = io.WantCaptureMouse;
    CanvasSystem::Get().Events().pointerCapturedElsewhere = wantsPointer_;
    backend_->Render(renderer, ImGui::GetDrawData());
}

void ImGuiLayer::CollectDrawItems(DrawList& list, const CameraView*) {
    if (panels_.empty() || !IsActiveAndEnabled()) return;
    DrawItem item;
    item.kind = DrawKind::Custom;
    item.space = DrawSpace::Screen;
    item.layer = kOverlayLayer;
    item.custom = drawing_;
    list.Add(std::move(item));
}

void ImGuiLayer::OnEnabled() { StartDrawing(Graphics::Get()); }

void ImGuiLayer::OnDisabled() {
    StopDrawing();
    if (Engine::Current()) CanvasSystem::Get().Events().pointerCapturedElsewhere = false;
}

void ImGuiLayer::OnDestroyed() {
    // The font texture belongs to the open renderer; free it while that renderer lives.
    Graphics& g = Graphics::Get();
    // Both branches below reach the font atlas through the current context, so it has to be this
    // layer's.
    ContextScope scope(context_);
    if (g.IsOpen() && backend_->TextureOwner() == g.GetRenderer().Sdl()) backend_->ReleaseTexture();
    else backend_->ForgetTexture();
}

}  // namespace engine
