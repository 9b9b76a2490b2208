#pragma once

#include <cstdint>
#include <utility>

#include "engine/platform/Random.h"

namespace Code::Core {

// In-place shuffles of indexable lists.
class ListExtensions {
public:
    // Reorders list into a uniformly random permutation (Fisher-Yates from the back).
    template <class List>
    static void Shuffle(List& list) {
        Shuffle(list, [](int32_t minInclusive, int32_t maxExclusive) {
            return engine::Random::Range(minInclusive, maxExclusive);
        });
    }

    // The same with j drawn by range(0, i + 1), an integer from 0 up to but not including i + 1.
    template <class List, class Range>
    static void Shuffle(List& list, Range&& range) {
        if (list.size() < 2) return;
        for (int32_t i = static_cast<int32_t>(list.size()) - 1; i >= 1; --i) {
            int32_t j = range(0, i + 1);
            if (j == i) continue;
            using std::swap;
            swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(i)]);
        }
    }
};

}  // namespace Code::Core
