/*
 * Fills a set-up bag's table, which copies of the bag then share through the pointer.
 */
#include "src/battle/effects/VFXSetupData.h"

namespace Code::Systems {

VFXSetupData::VFXSetupData(std::initializer_list<std::pair<std::string, std::any>> pairs)
    : data(std::make_shared<std::map<std::string, std::any>>()) {
    for (const auto& [key, value] : pairs) (*data)[key] = value;
}

}  // namespace Code::Systems
