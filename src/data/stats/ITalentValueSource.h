#pragma once

#include "src/data/enums/TalentTreeNodeType.h"

namespace Code::Data::GameplayData {

// The bonuses of the talents the player bought; the talent manager answers it.
class ITalentValueSource {
public:
    virtual ~ITalentValueSource() = default;
    // The summed bonus of the bought talents of that kind, 0 when none is bought.
    virtual float GetTalentValue(TalentTreeNodeType type) const = 0;
};

}  // namespace Code::Data::GameplayData
