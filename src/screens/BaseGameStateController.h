#pragma once

#include "engine/core/Component.h"
#include "src/widgets/Payload.h"

namespace Code::StateManagement {

// The root of every page view.
class BaseGameStateController : public engine::Component {
public:
    virtual void Init(const Payload& data) {}
};

}  // namespace Code::StateManagement
