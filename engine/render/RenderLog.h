#pragma once

#include <string>

namespace engine {

// Warnings of the drawing code (missing sprites, unknown layers, text that cannot be drawn).
void RenderLogWarning(const std::string& message);

}  // namespace engine
