#pragma once

#include <stdexcept>

namespace engine {

// Raised when the window, the renderer, a font or a screenshot cannot be made; the message
// says what failed and why.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
