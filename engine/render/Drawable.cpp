/*
 * Joins and leaves the Graphics list, leaving on destruction so no dead pointer stays there.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Graphics.h"

namespace engine {

Drawable::~Drawable() { StopDrawing(); }

void Drawable::StartDrawing(Graphics& graphics) { graphics.Add(*this); }

void Drawable::StopDrawing() {
    if (graphics_) graphics_->Remove(*this);
}

}  // namespace engine
