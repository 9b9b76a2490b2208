#include "src/data/instances/EnemyOrder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Code::Data::GameplayData {

namespace {

std::optional<std::mt19937>& SeedSequence() {
    static std::optional<std::mt19937> sequence;
    return sequence;
}

std::mt19937 FreshGenerator() {
    if (auto& sequence = SeedSequence()) return std::mt19937((*sequence)());
    return std::mt19937(std::random_device{}());
}

}  // namespace

void EnemyOrder::SeedFreshGenerators(std::optional<uint32_t> seed) {
    if (seed) SeedSequence().emplace(*seed);
    else SeedSequence().reset();
}

std::vector<int32_t> EnemyOrder::Build(const std::vector<EnemyInfo>& enemies) {
    std::mt19937 generator = FreshGenerator();
    return Build(enemies, generator);
}

std::vector<int32_t> EnemyOrder::Build(const std::vector<EnemyInfo>& enemies, std::mt19937& generator) {
    std::vector<int32_t> expanded;
    for (const EnemyInfo& entry : enemies)
        for (int32_t i = 0; i < entry.enemyQuantity; ++i) expanded.push_back(entry.enemyId);

    // Keys are drawn in list order, like a non-negative 31-bit integer draw per element.
    std::uniform_int_distribution<int32_t> draw(0, std::numeric_limits<int32_t>::max() - 1);
    std::vector<std::pair<int32_t, int32_t>> keyed;
    keyed.reserve(expanded.size());
    for (int32_t id : expanded) keyed.emplace_back(draw(generator), id);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<int32_t> order;
    order.reserve(keyed.size());
    for (const auto& [key, id] : keyed) order.push_back(id);
    return order;
}

}  // namespace Code::Data::GameplayData
