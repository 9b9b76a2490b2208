#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Drawable;

// The drawing of one engine's frames: once opened it owns the renderer and, at the end of
// a frame, gathers the items of every drawable, sorts them, draws them through the main
// camera, takes a requested screenshot and shows the frame. A window draws every frame; a
// headless renderer draws only the frames a screenshot is asked of (or every frame once
// SetDrawEveryFrame(true) is called). Drawing reads the frame and changes nothing the game
// reads, so a run goes the same either way.
class Graphics {
public:
    enum class ScreenshotState : int32_t { None, Pending, Written, Failed };

    Graphics() = default;
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The graphics of the current engine; throws std::logic_error without an engine.
    static Graphics& Get();

    // Makes the renderer (throws RenderError) and draws at the engine's render phase.
    void Open(const RendererOptions& options);
    void Close();
    bool IsOpen() const { return renderer_ != nullptr; }
    // Throws std::logic_error when not open.
    Renderer& GetRenderer();
    // The logical frame size, also before the renderer is opened.
    Vector2 ScreenSize() const;

    // Drawables and cameras taking part, managed by Drawable and Camera themselves.
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // The enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
    Camera* MainCamera();

    // Gathers, sorts and draws the frame when one is due (a no-op until opened).
    void RenderFrame();
    // Whether every frame is drawn, or only those a screenshot is asked of. Open sets it:
    // every frame in a window, on request headless.
    void SetDrawEveryFrame(bool everyFrame) { drawEveryFrame_ = everyFrame; }
    bool DrawsEveryFrame() const { return drawEveryFrame_; }
    // The items of the last frame drawn, in drawing order.
    const DrawList& LastFrame() const { return list_; }
    int64_t FramesDrawn() const { return framesDrawn_; }

    // Writes the next drawn frame to a PNG file before it is shown.
    void RequestScreenshot(std::filesystem::path file);
    ScreenshotState GetScreenshotState() const { return screenshotState_; }
    const std::string& ScreenshotError() const { return screenshotError_; }

private:
    void Compact();

    std::unique_ptr<Renderer> renderer_;
    HookToken hook_;
    std::vector<Drawable*> drawables_;
    size_t emptySlots_ = 0;
    std::vector<Ref<Camera>> cameras_;
    bool walking_ = false;
    DrawList list_;
    int64_t framesDrawn_ = 0;
    bool drawEveryFrame_ = true;
    std::filesystem::path screenshotFile_;
    ScreenshotState screenshotState_ = ScreenshotState::None;
    std::string screenshotError_;
};

}  // namespace engine
