#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

// A fresh folder under the system's temporary folder ("soulmarch_<label>_XXXXXX"), removed with
// everything in it when it goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& label = "test") {
        std::string pattern = (std::filesystem::temp_directory_path() / ("soulmarch_" + label + "_XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: cannot make a folder from " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
