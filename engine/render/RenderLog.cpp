#include "engine/render/RenderLog.h"

#include <cstdio>

namespace engine {

void RenderLogWarning(const std::string& message) { std::fprintf(stderr, "[warning] render: %s\n", message.c_str()); }

}  // namespace engine
