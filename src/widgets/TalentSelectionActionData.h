#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace Code::UI {

class TalentTreeNodeItemUI;

// What a talent node's press and the buy button carry: the talent and the node view, if any.
struct TalentSelectionActionData {
    int32_t TalentId = 0;
    engine::Ref<TalentTreeNodeItemUI> Node;
};

}  // namespace Code::UI
