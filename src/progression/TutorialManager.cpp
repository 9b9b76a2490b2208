/*
 * Loads the tutorial flags at construction and writes the whole record again after each completed
 * step.
 */
#include "src/progression/TutorialManager.h"

#include "src/progression/SavedRecord.h"

namespace Code::Managers {

TutorialManager* TutorialManager::Instance = nullptr;

TutorialManager::TutorialManager() {
    Instance = this;
    auto loaded = SavedRecord::Read<TutorialSaveState>(SaveKey, "TutorialManager");
    // When no record comes back, every flag keeps its default of false.
    if (loaded.record) tutorialSaveState = *loaded.record;
}

TutorialManager::~TutorialManager() {
    // An older manager destroyed late must not clear a newer one's pointer.
    if (Instance == this) Instance = nullptr;
}

void TutorialManager::Complete(bool& flag) {
    flag = true;
    Save();
}

void TutorialManager::Save() const { SavedRecord::Write(SaveKey, tutorialSaveState, true); }

}  // namespace Code::Managers
