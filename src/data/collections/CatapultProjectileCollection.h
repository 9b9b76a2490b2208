#pragma once

#include <map>
#include <string>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The projectile pictures of the catapult by visual name. Each value is a sprite name.
class CatapultProjectileCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/CatapultProjectileCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or an entry does not read.
    static CatapultProjectileCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static CatapultProjectileCollection FromJson(const Json& document, const std::string& source);

    std::map<std::string, std::string> projectilCollection;
};

}  // namespace Code::Data::GameplayData
