#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, back to front. Draw items carry a layer's index; an unknown
// name is reported once and draws on "Default".
class SortingLayers {
public:
    // Replaces the layer list (back to front); "Default" is added at the front when missing.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    static int IndexOf(std::string_view name);
    static int DefaultIndex();
};

}  // namespace engine
