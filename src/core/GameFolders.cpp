#include "src/core/GameFolders.h"

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/store/Prefs.h"

namespace Code::Core {

std::filesystem::path GameFolders::DefaultDataFolder() { return engine::Prefs::DefaultFolder(AppFolderName); }

std::optional<std::filesystem::path> GameFolders::FindAssets() {
    const std::filesystem::path here = engine::App::ExecutableFolder();
    if (here.empty()) return std::nullopt;
    // Every build of the game ships the settings document; its folder marks the assets.
    return engine::DataAssets::FindRoot({here / "assets", here / ".." / "assets", here / ".." / ".." / "assets",
                                         here / ".." / "share" / AppFolderName / "assets"},
                                        "Settings");
}

}  // namespace Code::Core
