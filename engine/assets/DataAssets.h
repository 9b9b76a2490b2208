#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Raised when a data asset is missing or does not parse; the message names the path.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Designer data assets by path: "Data/SO/DataCollection/UnitCollection" is read from
// <assets root>/Data/SO/DataCollection/UnitCollection.json. Loaded documents are cached
// until unloaded.
class DataAssets {
public:
    // The folder assets are read from; defaults to the repository's assets/ folder.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    static bool Exists(const std::string& path);
    // The parsed document at path; throws AssetError naming the path when missing or broken.
    static const nlohmann::ordered_json& Load(const std::string& path);
    static void Unload(const std::string& path);
    static void UnloadAll();
};

}  // namespace engine
