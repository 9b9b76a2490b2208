/*
 * Gives each receiver a liveness record under shared ownership, so the bus can still read it after
 * the receiver is destroyed.
 */
#include "src/core/IBaseEventReceiver.h"

#include <utility>

namespace Code::Core {

IBaseEventReceiver::IBaseEventReceiver() : life_(std::make_shared<engine::Life>()) {}

// A null record is replaced by a fresh one.
IBaseEventReceiver::IBaseEventReceiver(std::shared_ptr<engine::Life> life)
    : life_(life ? std::move(life) : std::make_shared<engine::Life>()) {}

IBaseEventReceiver::IBaseEventReceiver(const IBaseEventReceiver&)
    : life_(std::make_shared<engine::Life>()) {}

IBaseEventReceiver::~IBaseEventReceiver() { life_->alive = false; }

}  // namespace Code::Core
