#pragma once

#include <string_view>

namespace Code::DebugTools {

// The kind of build this is, for the developer tools: a release build, not the store build.
struct BuildConfig {
    static constexpr std::string_view BuildType = "Release";
    static constexpr bool IsRelease = true;
    static constexpr bool IsProd = false;
};

}  // namespace Code::DebugTools
