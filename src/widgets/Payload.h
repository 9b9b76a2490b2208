#pragma once

#include <any>

namespace Code::StateManagement {

// The untyped value that travels with a change of state or an action: nothing, a flag or a
// number, a view record or a pair. Only the receiving state reads it.
using Payload = std::any;

}  // namespace Code::StateManagement
