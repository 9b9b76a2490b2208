/*
 * Turns enemy entries into a flat list of ids in random order: each entry is repeated by its
 * quantity, each copy draws a key, and sorting by key gives the order. The overload without a
 * generator makes one for the call and hands it to the other.
 */
#include "src/data/instances/EnemyOrder.h"

#include <algorithm>
#include <utility>

namespace Code::Data::GameplayData {

std::vector<int32_t> EnemyOrder::Build(const std::vector<EnemyInfo>& enemies) {
    engine::RandomGenerator generator = engine::RandomGenerator::FromClock();
    return Build(enemies, generator);
}

std::vector<int32_t> EnemyOrder::Build(const std::vector<EnemyInfo>& enemies,
                                       engine::RandomGenerator& generator) {
    // Id 7 with quantity 2 and id 9 with quantity 1 expand to 7, 7, 9; keys 50, 10, 30 then give
    // the order 7, 9, 7. A quantity of zero or less adds nothing.
    std::vector<int32_t> expanded;
    for (const EnemyInfo& entry : enemies)
        for (int32_t i = 0; i < entry.enemyQuantity; ++i) expanded.push_back(entry.enemyId);

    // One non-negative key per enemy, drawn in list order; equal keys keep the list order.
    std::vector<std::pair<int32_t, int32_t>> keyed;
    keyed.reserve(expanded.size());
    for (int32_t id : expanded) keyed.emplace_back(generator.Next(), id);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<int32_t> order;
    order.reserve(keyed.size());
    for (const auto& [key, id] : keyed) order.push_back(id);
    return order;
}

}  // namespace Code::Data::GameplayData
