// The address-keyed table against a standard map under random insertions, lookups and removals
// (many keys sharing probe runs, runs wrapping round the end of the table, growth on the way).

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "src/battle/systems/PointerTable.h"

namespace {

using Code::Systems::PointerTable;

TEST(PointerTableTest, AgreesWithAMapThroughRandomEdits) {
    // Keys from one block, as units pooled side by side are: neighbouring addresses.
    std::vector<char> block(4096);
    std::mt19937 random(3);
    for (int round = 0; round < 20; ++round) {
        PointerTable<std::shared_ptr<int>> table;
        std::unordered_map<const void*, int> model;
        const int keys = std::uniform_int_distribution<int>(1, 600)(random);
        std::uniform_int_distribution<int> pick(0, keys - 1);
        for (int op = 0; op < 5000; ++op) {
            const void* key = &block[static_cast<size_t>(pick(random)) * 4];
            switch (std::uniform_int_distribution<int>(0, 2)(random)) {
                case 0: {
                    auto placed = table.Emplace(key);
                    EXPECT_EQ(placed.second, !model.contains(key));
                    if (placed.second) placed.first = std::make_shared<int>(op);
                    model.try_emplace(key, *placed.first);
                    break;
                }
                case 1: EXPECT_EQ(table.Erase(key), model.erase(key) == 1); break;
                default: {
                    const auto* found = table.Find(key);
                    auto it = model.find(key);
                    ASSERT_EQ(found != nullptr, it != model.end());
                    if (found) {
                        EXPECT_EQ(**found, it->second);
                    }
                }
            }
            ASSERT_EQ(table.Size(), model.size());
        }
        // Every key still there is found with its value, every other one is not.
        for (int k = 0; k < keys; ++k) {
            const void* key = &block[static_cast<size_t>(k) * 4];
            const auto* found = table.Find(key);
            auto it = model.find(key);
            ASSERT_EQ(found != nullptr, it != model.end());
            if (found) {
                EXPECT_EQ(**found, it->second);
            }
        }
        table.Clear();
        EXPECT_TRUE(table.Empty());
        EXPECT_EQ(table.Find(&block[0]), nullptr);
    }
}

}  // namespace
