#pragma once

#include <algorithm>
#include <vector>

#include "engine/platform/Random.h"
#include "src/core/WeightedRandomComparer.h"

namespace Code::Core {

// Weighted random choice over records that carry a weight.
class RandomItem {
public:
    // Picks one record with probability proportional to its positive weight and returns it as
    // a pointer into list, or nullptr when no record has a positive weight. Leaves list sorted
    // from the heaviest record to the lightest.
    template <class T>
    static T* GetRandomItemFromListWithWeight(std::vector<T>& list) {
        return GetRandomItemFromListWithWeight(list, [](float total) { return engine::Random::Range(0.0f, total); });
    }

    // The same with the roll drawn by roll(total), a real from 0 to total, both ends included.
    template <class T, class Roll>
    static T* GetRandomItemFromListWithWeight(std::vector<T>& list, Roll&& roll) {
        std::sort(list.begin(), list.end(), WeightedRandomComparer<T>());

        std::vector<float> weights;
        weights.reserve(list.size());
        float total = 0;
        for (const T& record : list) {
            float w = WeightOf(record);
            float effective = w > 0 ? w : 0.0f;
            weights.push_back(effective);
            if (effective > 0) total += effective;
        }
        if (!(total > 0)) return nullptr;

        float remaining = roll(total);
        T* lastPositive = nullptr;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!(weights[i] > 0)) continue;
            lastPositive = &list[i];
            if (remaining < weights[i]) return &list[i];
            remaining -= weights[i];
        }
        // A roll equal to the total, or what float rounding leaves over, lands on the last band.
        return lastPositive;
    }
};

}  // namespace Code::Core
