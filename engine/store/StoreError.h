#pragma once

#include <stdexcept>

namespace engine {

// Raised when the preference store cannot be opened, is damaged or refuses a write;
// the message names the store file.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
