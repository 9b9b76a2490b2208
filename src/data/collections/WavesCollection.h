#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/WaveData.h"

namespace Code::Data::GameplayData {

// Every wave row.
class WavesCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/WavesCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static WavesCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static WavesCollection FromJson(const Json& document, const std::string& source);

    std::vector<WaveData> wavesSourceData;
};

}  // namespace Code::Data::GameplayData
