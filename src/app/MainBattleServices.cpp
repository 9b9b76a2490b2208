/*
 * Gives the battle its unit data, stage, settings and sounds from the managers that Main holds at
 * the time of each call. Only the table of units by id is kept between calls; the other queries go
 * straight to the manager or return a fallback when it is absent.
 */
#include "src/app/MainBattleServices.h"

#include <optional>

#include "src/core/Main.h"
#include "src/data/instances/StageInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/SoundManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/UnitManager.h"

namespace Code::App {

using namespace Code::Data::GameplayData;

namespace {

const Code::Managers::UnitManager* Catalogue() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    return main ? main->UnitManager() : nullptr;
}

}  // namespace

// The reference is to a member that a later call may clear and refill, even though the method is
// const. Callers should not keep it, or iterators into it, across calls.
const MainBattleServices::UnitTable& MainBattleServices::Units() const {
    const Code::Managers::UnitManager* catalogue = Catalogue();
    if (!catalogue) {
        units_.clear();
        // Reset together with the table, so that the next catalogue with any rows is indexed anew.
        indexedCount_ = 0;
        return units_;
    }
    // Compares the number of catalogue rows and not the size of the table: null rows are skipped,
    // so with 10 rows of which one is null the table holds 9, and comparing sizes would rebuild it
    // on every call.
    if (indexedCount_ != catalogue->units.size() || units_.size() > catalogue->units.size()) {
        units_.clear();
        for (const auto& row : catalogue->units)
            if (row) units_.emplace(row->id, row);
        indexedCount_ = catalogue->units.size();
    }
    return units_;
}

std::shared_ptr<UnitInstance> MainBattleServices::GetUnitData(int32_t id) const {
    const Code::Managers::UnitManager* catalogue = Catalogue();
    return catalogue ? catalogue->GetUnitData(id) : nullptr;
}

MainBattleServices::ProjectileTable MainBattleServices::GetProjectileDictionary() const {
    const Code::Managers::UnitManager* catalogue = Catalogue();
    return catalogue ? catalogue->GetProjectileDictionary() : ProjectileTable{};
}

std::shared_ptr<StageInstance> MainBattleServices::CurrentStage() const {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    return main && main->StageManager() ? main->StageManager()->CurrentStage : nullptr;
}

// Without settings the answer is 1.
float MainBattleServices::BaseCritDamage() const {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    return main && main->SettingsManager() ? main->SettingsManager()->BaseCritDamage() : 1.f;
}

float MainBattleServices::TickRate() const {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    return main && main->SettingsManager() ? main->SettingsManager()->TickRate() : kDefaultTickRate;
}

// Published on the sound manager's static event, so unlike the queries it needs no Main.
void MainBattleServices::PlaySound(SoundClipType type) {
    Code::Managers::SoundManager::OnPlaySound.Publish(type, std::nullopt);
}

}  // namespace Code::App
