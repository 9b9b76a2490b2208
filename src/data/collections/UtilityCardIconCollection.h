#pragma once

#include <map>
#include <string>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// Icons of the cards that are not unit cards, by name. Each value is a sprite name.
class UtilityCardIconCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/UtilityCardIconCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or an entry does not read.
    static UtilityCardIconCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static UtilityCardIconCollection FromJson(const Json& document, const std::string& source);

    std::map<std::string, std::string> utilityCardIcons;
};

}  // namespace Code::Data::GameplayData
