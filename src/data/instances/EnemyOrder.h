#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "src/data/records/EnemyInfo.h"

namespace Code::Data::GameplayData {

// The spawn order of a wave's or dungeon's enemies: every entry expanded by its quantity,
// then ordered by one random key per enemy from a fresh generator.
class EnemyOrder {
public:
    static std::vector<int32_t> Build(const std::vector<EnemyInfo>& enemies);
    // The same with the keys drawn from the given generator.
    static std::vector<int32_t> Build(const std::vector<EnemyInfo>& enemies, std::mt19937& generator);

    // Tests: every fresh generator made after this takes its seed from a sequence started at
    // seed, so orders repeat run to run; nullopt returns to unseeded generators.
    static void SeedFreshGenerators(std::optional<uint32_t> seed);
};

}  // namespace Code::Data::GameplayData
