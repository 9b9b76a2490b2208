#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/AltarVisualData.h"

namespace Code::Data::GameplayData {

// The looks of the summoning altar.
class AltarVisualCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/AltarVisualCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static AltarVisualCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static AltarVisualCollection FromJson(const Json& document, const std::string& source);

    std::vector<AltarVisualData> altarVisualsSourceData;
};

}  // namespace Code::Data::GameplayData
