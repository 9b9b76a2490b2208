#pragma once

#include <cmath>
#include <cstdint>

#include "src/core/IWeightedRandom.h"

namespace Code::Core {

// Orders weighted records from the heaviest to the lightest; a weight that is not a number
// sorts after every number. A strict weak ordering, fit for the standard sorts.
template <class T>
class WeightedRandomComparer {
public:
    // y's weight compared with x's: negative when x is heavier, zero for equal weights.
    int32_t Compare(const T& x, const T& y) const {
        return CompareWeights(WeightOf(y), WeightOf(x));
    }

    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

private:
    // The total order of floats in which NaN stands below every number and equals itself.
    static int32_t CompareWeights(float a, float b) {
        if (a < b) return -1;
        if (a > b) return 1;
        if (a == b) return 0;
        if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
        return 1;
    }
};

}  // namespace Code::Core
