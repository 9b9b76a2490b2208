#pragma once

#include <cstdint>
#include <string>

#include "src/data/enums/UnitProjectileType.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The projectile template of enemy shots of one kind.
struct ProjectilePair {
    UnitProjectileType projectileType{};
    // Path of the projectile view template.
    std::string Projectile;
};

inline void from_json(const Json& j, ProjectilePair& r) {
    RecordReader::Fields(j, "projectileType", r.projectileType, "Projectile", r.Projectile);
}

}  // namespace Code::Data::GameplayData
