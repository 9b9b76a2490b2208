#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerData.h"

namespace engine {

// The animation sets of one document by name, each shared by every animator that plays it.
class AnimationLibrary {
public:
    AnimationLibrary() = default;
    explicit AnimationLibrary(std::vector<AnimatorControllerData> sets);

    // The sets of the data asset at path; raises AssetError or AnimationDataError naming it.
    static AnimationLibrary Load(const std::string& assetPath);

    // The set of this name, or nothing.
    std::shared_ptr<const AnimatorControllerData> Find(std::string_view name) const;
    size_t Size() const { return sets_.size(); }

private:
    std::map<std::string, std::shared_ptr<const AnimatorControllerData>, std::less<>> sets_;
};

}  // namespace engine
