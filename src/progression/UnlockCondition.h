#pragma once

#include <cstdint>

#include "src/data/enums/UnlockType.h"

namespace Code::Managers {

// What opens one gated piece of content, and whether its opening is announced.
struct UnlockCondition {
    Code::Data::GameplayData::UnlockType unlockType{};
    // A stage id for StageFinished, a wave id for WaveFinished.
    int32_t unlockValue = 0;
    bool showUnlockWindow = false;
};

}  // namespace Code::Managers
