/*
 * Runs a frame from the engine's render hook: the drawables fill the list, the list is sorted, and
 * the renderer draws it, saves any requested screenshot and ends the frame. Drawables are held by
 * plain pointer, each remembering its slot, so removal only empties that slot and Compact later
 * closes the gaps. Cameras are held by Ref, and dead ones are dropped when the main camera is
 * looked up. Open must come before anything is drawn.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderError.h"

namespace engine {

namespace {

// Clears a flag when the scope ends, also by an exception.
struct WalkScope {
    bool& flag;
    explicit WalkScope(bool& f) : flag(f) { flag = true; }
    ~WalkScope() { flag = false; }
};

}  // namespace

Graphics::~Graphics() {
    // Drawables may outlive this object; clearing the back pointer keeps their StopDrawing from
    // calling into it.
    for (Drawable* d : drawables_)
        if (d) d->graphics_ = nullptr;
}

Graphics& Graphics::Get() { return Engine::Get().Extension<Graphics>(); }

void Graphics::Open(const RendererOptions& options) {
    // Closing first means a second Open replaces the hook and renderer instead of adding to them.
    Close();
    renderer_ = std::make_unique<Renderer>(options);
    drawEveryFrame_ = !options.headless;
    hook_ = Engine::Get().AddHook(EnginePhase::Render, [this] { RenderFrame(); });
}

void Graphics::Close() {
    hook_.Release();
    renderer_.reset();
}

Renderer& Graphics::GetRenderer() {
    if (!renderer_) throw std::logic_error("Graphics::GetRenderer: the renderer is not open");
    return *renderer_;
}

Vector2 Graphics::ScreenSize() const {
    if (renderer_)
        return {static_cast<float>(renderer_->LogicalWidth()), static_cast<float>(renderer_->LogicalHeight())};
    RendererOptions defaults;
    return {static_cast<float>(defaults.width), static_cast<float>(defaults.height)};
}

void Graphics::Add(Drawable& drawable) {
    if (drawable.graphics_ == this) return;
    if (drawable.graphics_) drawable.graphics_->Remove(drawable);
    drawable.graphics_ = this;
    drawable.slot_ = drawables_.size();
    drawables_.push_back(&drawable);
}

void Graphics::Remove(Drawable& drawable) {
    if (drawable.graphics_ != this) return;
    drawables_[drawable.slot_] = nullptr;
    drawable.graphics_ = nullptr;
    // Example: 33 empty slots out of 60 trigger a compaction, 33 out of 70 do not.
    ++emptySlots_;
    // Slots stay put while a walk is under way; the walk skips the empty ones.
    if (!walking_ && emptySlots_ > 32 && emptySlots_ * 2 > drawables_.size()) Compact();
}

void Graphics::Compact() {
    std::erase(drawables_, nullptr);
    // Each slot_ must equal the drawable's index, or Remove would empty another one's slot.
    for (size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->slot_ = i;
    emptySlots_ = 0;
}

void Graphics::AddCamera(Camera& camera) {
    for (const auto& c : cameras_)
        if (c.Get() == &camera) return;
    cameras_.emplace_back(&camera);
}

void Graphics::RemoveCamera(Camera& camera) {
    std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c.Get() == &camera; });
}

Camera* Graphics::MainCamera() {
    // Dead references go first, as the loop dereferences each remaining one unchecked.
    std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
    Camera* first = nullptr;
    for (const auto& ref : cameras_) {
        Camera* c = ref.Get();
        if (!c->IsActiveAndEnabled()) continue;
        if (c->GetObject().CompareTag(Camera::kMainTag)) return c;
        if (!first) first = c;
    }
    return first;
}

void Graphics::RenderFrame() {
    if (!renderer_) return;
    if (!drawEveryFrame_ && screenshotState_ != ScreenshotState::Pending) return;
    list_.Clear();
    Camera* camera = MainCamera();
    std::optional<CameraView> view;
    if (camera) view = camera->GetView();
    {
        WalkScope scope(walking_);
        // Drawables that join during the walk are drawn from the next frame on.
        size_t count = drawables_.size();
        // Indexing, not iterators: a drawable added during the walk may make the vector
        // reallocate.
        for (size_t i = 0; i < count; ++i)
            if (Drawable* d = drawables_[i]) d->CollectDrawItems(list_, view ? &*view : nullptr);
    }
    // Removals made during the walk left empty slots; with the flag cleared they can be closed.
    Compact();

    list_.Sort();
    renderer_->BeginFrame(camera ? camera->backgroundColor : Color::Black());
    renderer_->Draw(list_, view ? &*view : nullptr);
    if (screenshotState_ == ScreenshotState::Pending) {
        // The pixels are read before EndFrame because a window's back buffer is undefined after
        // presenting. A failure is recorded and the frame still ends.
        try {
            renderer_->SaveScreenshot(screenshotFile_);
            screenshotState_ = ScreenshotState::Written;
            Log::Info("Screenshot written to {}", screenshotFile_.string());
        } catch (const RenderError& e) {
            screenshotState_ = ScreenshotState::Failed;
            screenshotError_ = e.what();
            Log::Error(screenshotError_);
        }
    }
    renderer_->EndFrame();
    ++framesDrawn_;
}

void Graphics::RequestScreenshot(std::filesystem::path file) {
    screenshotFile_ = std::move(file);
    screenshotState_ = ScreenshotState::Pending;
    screenshotError_.clear();
}

}  // namespace engine
