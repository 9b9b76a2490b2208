#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorControllerData.h"

namespace engine {

// Raised for animation data an animator cannot play; the message names the document, the set
// and the field: "Anim/UnitAnimations: set \"Tank\" (controllers[2]): states[2] \"Attack\".clip.length:
// must be above 0".
class AnimationDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads animation sets written with the field names of AnimatorControllerData. Members the
// records do not have are refused, so a misspelt field is reported instead of falling back to
// its default; a set's names must agree (its next states, default state and speed parameters
// exist), and every clip is longer than 0 with its events inside it.
class AnimatorControllerReader {
public:
    // One set from its JSON object; source names the document in errors.
    static AnimatorControllerData Read(const nlohmann::ordered_json& json, const std::string& source);
    // Every set of a document {"controllers": [...]}, in its order; names are unique.
    static std::vector<AnimatorControllerData> ReadAll(const nlohmann::ordered_json& document, const std::string& source);
    // Every set of the data asset at path (engine::DataAssets); a missing or broken document
    // raises AssetError.
    static std::vector<AnimatorControllerData> Load(const std::string& assetPath);
};

}  // namespace engine
