#pragma once

#include <filesystem>
#include <optional>

namespace Code::Core {

// Where the game keeps the player's progress and where it finds its designer data.
class GameFolders {
public:
    // The folder name under the user's data folder.
    static constexpr const char* AppFolderName = "soulmarch";

    // $XDG_DATA_HOME/soulmarch, or ~/.local/share/soulmarch.
    static std::filesystem::path DefaultDataFolder();

    // The game's assets next to the running program: <program folder>/assets, then
    // ../assets and ../../assets from it (a build folder inside the checkout), then
    // ../share/soulmarch/assets (an installed game). None when no candidate holds the game's data.
    static std::optional<std::filesystem::path> FindAssets();
};

}  // namespace Code::Core
