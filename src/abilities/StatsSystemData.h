#pragma once

namespace Code::Systems {

// The stats system's init record; it carries nothing.
struct StatsSystemData {};

}  // namespace Code::Systems
