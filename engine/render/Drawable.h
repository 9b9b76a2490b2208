#pragma once

#include <cstddef>

namespace engine {

class DrawList;
class Graphics;
struct CameraView;

// Anything that puts items in the frame's draw list: sprites, effects, the interface canvas,
// game components with their own look. It joins the drawing with StartDrawing (usually when
// enabled) and leaves with StopDrawing or when it is destroyed.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable();

    // Adds this frame's items. camera is the main camera's view, or nullptr when there is none
    // (world items are then not drawn).
    virtual void CollectDrawItems(DrawList& list, const CameraView* camera) = 0;

    bool IsDrawing() const { return graphics_ != nullptr; }

protected:
    void StartDrawing(Graphics& graphics);
    void StopDrawing();

private:
    friend class Graphics;
    Graphics* graphics_ = nullptr;
    size_t slot_ = 0;
};

}  // namespace engine
