#pragma once

#include <cstdint>
#include <string>

#include "src/data/enums/ContentType.h"
#include "src/data/enums/UnlockType.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// One unlock gate: the content it opens and the progress that opens it.
struct UnlockableData {
    ContentType contentType{};
    std::string contentValue;
    UnlockType unlockType{};
    int32_t unlockValue = 0;
    bool showUnlockWindow = false;
};

inline void from_json(const Json& j, UnlockableData& r) {
    RecordReader::Fields(j, "contentType", r.contentType, "contentValue", r.contentValue, "unlockType",
                         r.unlockType, "unlockValue", r.unlockValue, "showUnlockWindow", r.showUnlockWindow);
}

}  // namespace Code::Data::GameplayData
