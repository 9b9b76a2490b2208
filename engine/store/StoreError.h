#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// Raised when the preference store cannot be opened, is damaged or refuses a write;
// the message names the store file.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when another process has the store's folder open for writing: only one writer at a time
// may hold a store, and the refused one has touched nothing.
class StoreInUseError : public StoreError {
public:
    StoreInUseError(const std::string& message, std::filesystem::path folder)
        : StoreError(message), folder_(std::move(folder)) {}
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace engine
