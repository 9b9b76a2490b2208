#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Code::Systems {

// A set-up value asked for under a key the bag lacks.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// The named values an effect is asked for with (positions, sizes, lifetimes, a transform to
// follow). A default bag has no table.
class VFXSetupData {
public:
    VFXSetupData() = default;
    // Enters the pairs in order; a later pair with the same key replaces the earlier value.
    VFXSetupData(std::initializer_list<std::pair<std::string, std::any>> pairs);

    bool Has(const std::string& key) const { return data && data->contains(key); }

    // The value under key as a T: KeyNotFoundError "Key <key> not found" when missing,
    // std::bad_any_cast when it holds another type.
    template <class T>
    T GetData(const std::string& key) const {
        if (!Has(key)) throw KeyNotFoundError("Key " + key + " not found");
        return std::any_cast<T>(data->at(key));
    }

    std::shared_ptr<std::map<std::string, std::any>> data;
};

}  // namespace Code::Systems
