#pragma once

#include <map>
#include <string>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// Ability icons by name. Each value is a sprite name.
class AbilityIconCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/AbilityIconCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or an entry does not read.
    static AbilityIconCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static AbilityIconCollection FromJson(const Json& document, const std::string& source);

    std::map<std::string, std::string> abilityIcons;
};

}  // namespace Code::Data::GameplayData
