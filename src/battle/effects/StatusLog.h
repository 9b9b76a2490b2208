#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/core/Log.h"

namespace Code::Systems {

// Writes one info line of the status effects, formatted in place so that a frame's ticks make
// no heap allocation for their lines.
template <class... A>
void StatusLog(fmt::format_string<A...> format, A&&... args) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<A>(args)...);
    engine::Log::Info(std::string_view(line.data(), line.size()));
}

}  // namespace Code::Systems
