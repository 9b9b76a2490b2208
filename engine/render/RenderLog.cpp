/*
 * Passes the message on to the engine log as a warning.
 */
#include "engine/render/RenderLog.h"

#include "engine/core/Log.h"

namespace engine {

void RenderLogWarning(const std::string& message) { Log::Warning(message); }

}  // namespace engine
