/*
 * Holds one ordered list of layer names for the whole program and turns a name into its position
 * in it, back to front. Set swaps the whole list, so indexes taken earlier may then point at other
 * layers. Name lookups fall back to the index of "Default", which both the starting list and Set
 * guarantee to be present.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/render/RenderLog.h"

namespace engine {

namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = {"Background", "Default", "Units", "Effects", "UI", "TutorialHand"};
    return layers;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

int SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    // The set outlives the call, so a repeated unknown name fails to insert and stays silent.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        RenderLogWarning("Unknown sorting layer \"" + std::string(name) + "\"; drawing it on \"Default\"");
    return DefaultIndex();
}

int SortingLayers::DefaultIndex() {
    const auto& layers = Layers();
    return static_cast<int>(std::find(layers.begin(), layers.end(), "Default") - layers.begin());
}

}  // namespace engine
