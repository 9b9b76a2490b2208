#pragma once

#include <map>
#include <string>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// Altar icons by visual name. Each value is a sprite name.
class AltarIconCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/AltarIconCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or an entry does not read.
    static AltarIconCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static AltarIconCollection FromJson(const Json& document, const std::string& source);

    std::map<std::string, std::string> altarIcons;
};

}  // namespace Code::Data::GameplayData
