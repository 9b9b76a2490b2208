#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Code::App {

// A command line the host refuses; the message says which option and why.
class HostOptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the desktop host was asked to do on its command line.
struct HostOptions {
    bool headless = false;
    // Stop after this much engine time, or after this many frames (one or the other).
    std::optional<double> seconds;
    std::optional<int64_t> frames;
    // Where the preference store lives; the store's default folder when not given.
    std::optional<std::filesystem::path> dataDir;
    // Where the game's data is read from; found next to the program when not given.
    std::optional<std::filesystem::path> assetsDir;
    std::optional<uint64_t> seed;
    // A PNG of the frame drawn once the game time reaches screenshotAt.
    std::optional<std::filesystem::path> screenshot;
    double screenshotAt = 0.0;
    bool help = false;

    // Reads the arguments after the program name; throws HostOptionsError for an unknown
    // option, a missing or bad value, an option given twice or options that do not go together.
    static HostOptions Parse(const std::vector<std::string>& args);
    static std::string Usage(const std::string& program);
};

}  // namespace Code::App
