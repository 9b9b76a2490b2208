/*
 * Turns the sets read from a data asset into shared, read-only entries that are looked up by name.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/anim/AnimatorControllerReader.h"

namespace engine {

AnimationLibrary::AnimationLibrary(std::vector<AnimatorControllerData> sets) {
    for (AnimatorControllerData& set : sets) {
        // Copied before the set is moved from below; of two sets with one name, try_emplace keeps
        // the first.
        std::string name = set.name;
        sets_.try_emplace(std::move(name), std::make_shared<const AnimatorControllerData>(std::move(set)));
    }
}

AnimationLibrary AnimationLibrary::Load(const std::string& assetPath) {
    return AnimationLibrary(AnimatorControllerReader::Load(assetPath));
}

std::shared_ptr<const AnimatorControllerData> AnimationLibrary::Find(std::string_view name) const {
    auto it = sets_.find(name);
    return it == sets_.end() ? nullptr : it->second;
}

}  // namespace engine
