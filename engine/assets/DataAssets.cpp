/*
 * Turns asset paths into JSON documents read under one root folder and keeps each parsed document
 * for later calls. The root and the cache are function-local statics shared by the whole program.
 * SetRoot comes first, since every file name is built on the root.
 */
#include "engine/assets/DataAssets.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}

std::unordered_map<std::string, nlohmann::ordered_json>& Cache() {
    static std::unordered_map<std::string, nlohmann::ordered_json> cache;
    return cache;
}

std::filesystem::path FileOf(const std::string& path) { return RootPath() / (path + ".json"); }

}  // namespace

// Cached documents belong to the old root, so they go with it, and references handed out by Load
// end here too.
void DataAssets::SetRoot(const std::filesystem::path& root) {
    RootPath() = root;
    Cache().clear();
}

const std::filesystem::path& DataAssets::Root() { return RootPath(); }

std::optional<std::filesystem::path> DataAssets::FindRoot(const std::vector<std::filesystem::path>& candidates,
                                                         const std::filesystem::path& marker) {
    for (const auto& folder : candidates) {
        std::error_code error;
        // The error_code overload turns a candidate that cannot be examined into a miss instead of
        // an exception.
        if (std::filesystem::exists(folder / marker, error)) return std::filesystem::weakly_canonical(folder, error);
    }
    return std::nullopt;
}

bool DataAssets::Exists(const std::string& path) { return std::filesystem::is_regular_file(FileOf(path)); }

const nlohmann::ordered_json& DataAssets::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::ifstream in(FileOf(path));
    if (!in) throw AssetError("Data asset not found: " + path);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON comes back as a discarded value, which is refused before it
    // can reach the cache.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) throw AssetError("Data asset is not valid JSON: " + path);
    // Map nodes stay put when others are added, so this reference holds until its entry is
    // unloaded.
    return cache.emplace(path, std::move(doc)).first->second;
}

void DataAssets::Unload(const std::string& path) { Cache().erase(path); }

void DataAssets::UnloadAll() { Cache().clear(); }

}  // namespace engine
