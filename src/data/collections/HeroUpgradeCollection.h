#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/HeroUpgradeData.h"

namespace Code::Data::GameplayData {

// Every upgrade level of every hero.
class HeroUpgradeCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/HeroUpgradeCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static HeroUpgradeCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static HeroUpgradeCollection FromJson(const Json& document, const std::string& source);

    std::vector<HeroUpgradeData> heroUpgradeCollection;
};

}  // namespace Code::Data::GameplayData
