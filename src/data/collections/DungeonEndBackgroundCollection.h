#pragma once

#include <map>
#include <string>

#include "src/data/enums/DungeonType.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The pictures behind the dungeon end window, per dungeon line, for a win and a loss; each
// value is a sprite name.
class DungeonEndBackgroundCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/DungeonEndBackgroundCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or an entry does not read.
    static DungeonEndBackgroundCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static DungeonEndBackgroundCollection FromJson(const Json& document, const std::string& source);

    std::map<DungeonType, std::string> winBackgrounds;
    std::map<DungeonType, std::string> loseBackgrounds;
};

}  // namespace Code::Data::GameplayData
