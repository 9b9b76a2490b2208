#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/FormatArg.h"

namespace Code::Core {

// Composite format texts: "{0}", "{1,-8}", "{0:D2}", with "{{" and "}}" for literal braces.
class CompositeFormat {
public:
    // Fills the placeholders of pattern with args; throws std::invalid_argument for a malformed
    // pattern or an index outside args.
    static std::string Format(std::string_view pattern, std::span<const FormatArg> args);
    static std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
        return Format(pattern, std::span<const FormatArg>(args.begin(), args.size()));
    }
    static std::string Format(std::string_view pattern, const std::vector<FormatArg>& args) {
        return Format(pattern, std::span<const FormatArg>(args.data(), args.size()));
    }
};

}  // namespace Code::Core
