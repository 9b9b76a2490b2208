/*
 * Keeps the tutorial flags in one record and gives each a reader and a completer. A completer
 * passes its own flag by reference to Complete, which sets it and saves the whole record, so
 * storage is written after each step. The steps are independent: no completer looks at another
 * flag, and none sets a flag back to false.
 */
#pragma once

#include "src/core/BaseManager.h"
#include "src/progression/TutorialSaveState.h"

namespace Code::Managers {

// Keeps the one-time tutorial steps: which are done, saved and flushed at each completion. It
// loads its flags when it is made and takes no hook calls.
class TutorialManager : public BaseManager {
public:
    static constexpr const char* SaveKey = "TutorialSaveState";

    // The one tutorial manager; nullptr before it is made and after it is gone.
    static TutorialManager* Instance;

    TutorialManager();
    ~TutorialManager() override;
    // Two copies would write their own flags under the same SaveKey, and Instance could point to
    // only one of them.
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    bool IsSummonCompleted() const { return tutorialSaveState.isSummonCompleted; }
    bool IsEquipCompleted() const { return tutorialSaveState.isEquipCompleted; }
    bool IsSellCompleted() const { return tutorialSaveState.isSellCompleted; }
    bool IsAltarUpgradeCompleted() const { return tutorialSaveState.isAltarUpgradeCompleted; }
    bool IsMeleeBuffSummon() const { return tutorialSaveState.isMeleeBuffSummon; }
    bool IsDungeonCompleted() const { return tutorialSaveState.isDungeonCompleted; }
    bool IsHeroCompleted() const { return tutorialSaveState.isHeroCompleted; }
    bool IsTalentsCompleted() const { return tutorialSaveState.isTalentsCompleted; }
    bool IsDungeonHeroCompletedFirstStep() const { return tutorialSaveState.isDungeonHeroCompletedFirstStep; }
    bool IsDungeonHeroCompletedSecondStep() const { return tutorialSaveState.isDungeonHeroCompletedSecondStep; }

    void CompleteSummonTutorial() { Complete(tutorialSaveState.isSummonCompleted); }
    void CompleteEquipTutorial() { Complete(tutorialSaveState.isEquipCompleted); }
    void CompleteSellTutorial() { Complete(tutorialSaveState.isSellCompleted); }
    void CompleteAltarUpgradeTutorial() { Complete(tutorialSaveState.isAltarUpgradeCompleted); }
    void CompleteMeleeBuffSummonTutorial() { Complete(tutorialSaveState.isMeleeBuffSummon); }
    void CompleteDungeonTutorial() { Complete(tutorialSaveState.isDungeonCompleted); }
    void CompleteHeroTutorial() { Complete(tutorialSaveState.isHeroCompleted); }
    void CompleteTalentsTutorial() { Complete(tutorialSaveState.isTalentsCompleted); }
    void CompleteDungeonHeroTutorialFirstStep() { Complete(tutorialSaveState.isDungeonHeroCompletedFirstStep); }
    // Does not require the first step, so the second flag can be true while the first is still
    // false.
    void CompleteDungeonHeroTutorialSecondStep() { Complete(tutorialSaveState.isDungeonHeroCompletedSecondStep); }

    // Public: a flag changed here directly stays in memory until the next Complete saves the
    // record.
    TutorialSaveState tutorialSaveState;

private:
    // The flag must belong to tutorialSaveState, because Save writes that record and nothing else.
    void Complete(bool& flag);
    void Save() const;
};

}  // namespace Code::Managers
