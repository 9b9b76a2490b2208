#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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
    // The folder assets are read from; the host sets it before anything is loaded (empty until
    // then, so nothing is read from a folder nobody chose).
    static void SetRoot(const std::filesystem::path& root);
    // The first of the candidate folders that holds the marker (a file or folder inside it).
    static std::optional<std::filesystem::path> FindRoot(const std::vector<std::filesystem::path>& candidates,
                                                         const std::filesystem::path& marker);
    static const std::filesystem::path& Root();

    static bool Exists(const std::string& path);
    // The parsed document at path; throws AssetError naming the path when missing or broken.
    static const nlohmann::ordered_json& Load(const std::string& path);
    static void Unload(const std::string& path);
    static void UnloadAll();
};

}  // namespace engine
