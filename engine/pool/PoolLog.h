#pragma once

#include <string>

namespace engine::detail {

// Writes a refused pool operation to the engine log.
void PoolLogRefusal(const std::string& message);

}  // namespace engine::detail
