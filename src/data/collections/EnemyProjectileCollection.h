#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/ProjectilePair.h"

namespace Code::Data::GameplayData {

// The projectile templates of enemy shots by kind.
class EnemyProjectileCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/EnemyProjectileCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static EnemyProjectileCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static EnemyProjectileCollection FromJson(const Json& document, const std::string& source);

    std::vector<ProjectilePair> enemyProjectiles;
};

}  // namespace Code::Data::GameplayData
