#pragma once

#include <cstdint>
#include <string>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// The limits the ally formation is laid out in, read at each battle start.
class AllyFormationCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/AllyFormationCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a value does not read.
    static AllyFormationCollection Load(const std::string& path = Path);
    // Reads a document (the values at its top level); source names it in errors.
    static AllyFormationCollection FromJson(const Json& document, const std::string& source);

    float bottomYLimit = 0.f;
    float topYLimit = 0.f;
    float categoryGap = 0.f;
    float noise = 0.f;
    int32_t minYStepDivider = 0;
};

}  // namespace Code::Data::GameplayData
