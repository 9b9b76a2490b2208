#pragma once

#include <type_traits>

namespace Code::Core {

// A record that the weighted pick can choose; each record decides what its weight means.
class IWeightedRandom {
public:
    virtual ~IWeightedRandom() = default;
    virtual float GetWeight() const = 0;
    virtual void SetWeight(float value) = 0;
};

// The weight of a record held by value or through a pointer-like handle.
template <class T>
float WeightOf(const T& record) {
    if constexpr (std::is_base_of_v<IWeightedRandom, T>) {
        return record.GetWeight();
    } else {
        return record->GetWeight();
    }
}

}  // namespace Code::Core
