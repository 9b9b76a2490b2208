/*
 * Assigns the collection only after Load returns, so a throwing load leaves IsLoaded unchanged.
 */
#include "src/progression/SettingsManager.h"

namespace Code::Managers {

void SettingsManager::Init() {
    settingsCollection = Code::Data::GameplayData::SettingsCollection::Load(
        Code::Data::GameplayData::SettingsCollection::Path);
}

}  // namespace Code::Managers
