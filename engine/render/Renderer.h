#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"

namespace engine {

class DrawList;
struct CameraView;

// How the frame is shown: in a window, or on an off-screen surface with no video device.
struct RendererOptions {
    bool headless = false;
    int width = 540;
    int height = 960;
    std::string title = "Soulmarch";
    std::filesystem::path fontFolder = FontLibrary::kDefaultFolder;
};

// The drawing back end: an SDL window with the accelerated renderer where available and the
// software one otherwise, or (headless) the software renderer on an off-screen surface. Both
// draw through the same calls at the same logical size, so a frame and its screenshot look
// the same either way.
class Renderer {
public:
    // Throws RenderError when no window, renderer or font can be had.
    explicit Renderer(const RendererOptions& options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return headless_; }
    // The SDL renderer's name, e.g. "software" or "opengl".
    const std::string& BackendName() const { return backend_; }
    int LogicalWidth() const { return width_; }
    int LogicalHeight() const { return height_; }
    SDL_Window* Window() const { return window_.get(); }
    SDL_Renderer* Sdl() const { return renderer_.get(); }

    // Starts a frame filled with the background colour.
    void BeginFrame(Color background);
    // Draws a sorted list; world items go through the camera and are skipped without one.
    void Draw(const DrawList& list, const CameraView* camera);
    void Draw(const DrawItem& item, const CameraView* camera);
    // Shows the frame (nothing to show when headless).
    void EndFrame();

    // The frame drawn so far, at the renderer's output size.
    SurfacePtr ReadPixels();
    // Writes the frame drawn so far to a PNG file; throws RenderError naming the file on failure.
    void SaveScreenshot(const std::filesystem::path& file);

    SpriteCache& Sprites() { return *sprites_; }
    TextCache& Texts() { return *texts_; }
    FontLibrary& Fonts() { return *fonts_; }

private:
    struct ScreenItem;
    void DrawSprite(const DrawItem& item, const ScreenItem& at);
    void DrawText(const DrawItem& item, const ScreenItem& at);
    void FillQuad(const Vector2 corners[4], Color color);
    void FillRect(const ScreenItem& at, Color color);
    void OutlineRect(const ScreenItem& at, float width, Color color);
    void FillCircle(Vector2 center, float radius, Color color);
    void OutlineCircle(Vector2 center, float radius, float width, Color color);
    void Line(Vector2 from, Vector2 to, float width, Color color);

    bool headless_;
    bool videoStarted_ = false;
    int width_;
    int height_;
    std::string backend_;
    SurfacePtr target_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
};

}  // namespace engine
