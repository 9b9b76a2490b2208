#include "engine/pool/PoolLog.h"

#include <cstdio>

namespace engine::detail {

void PoolLogRefusal(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

}  // namespace engine::detail
