/*
 * Passes the message on to the engine log at error level.
 */
#include "engine/pool/PoolLog.h"

#include "engine/core/Log.h"

namespace engine::detail {

void PoolLogRefusal(const std::string& message) { Log::Error(message); }

}  // namespace engine::detail
