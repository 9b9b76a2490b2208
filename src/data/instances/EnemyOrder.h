#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/RandomGenerator.h"
#include "src/data/records/EnemyInfo.h"

namespace Code::Data::GameplayData {

// The spawn order of a wave's or dungeon's enemies: every entry expanded by its quantity,
// then ordered by one random key per enemy.
class EnemyOrder {
public:
    // Keys from a fresh generator seeded from the clock (after engine::Random::InitState its
    // seeds follow from that seed, so a seeded run repeats).
    static std::vector<int32_t> Build(const std::vector<EnemyInfo>& enemies);
    // Keys from the given generator.
    static std::vector<int32_t> Build(const std::vector<EnemyInfo>& enemies,
                                      engine::RandomGenerator& generator);
};

}  // namespace Code::Data::GameplayData
