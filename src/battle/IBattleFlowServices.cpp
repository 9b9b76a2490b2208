#include "src/battle/IBattleFlowServices.h"

#include <stdexcept>

namespace Code::Systems {

namespace {
std::shared_ptr<IBattleFlowServices>& Installed() {
    static std::shared_ptr<IBattleFlowServices> services;
    return services;
}
}  // namespace

void BattleFlow::SetServices(std::shared_ptr<IBattleFlowServices> services) { Installed() = std::move(services); }

IBattleFlowServices& BattleFlow::Get() {
    if (auto* services = Find()) return *services;
    throw std::logic_error("BattleFlow: no flow services are installed");
}

IBattleFlowServices* BattleFlow::Find() { return Installed().get(); }

}  // namespace Code::Systems
