/*
 * Checks that tutorial flags are written to the store as soon as a step completes, are read back
 * by the next TutorialManager, and survive an unreadable record. The manager loads in its
 * constructor and registers itself as Instance until it is destroyed, so a test must drop one
 * before making the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/progression/TutorialManager.h"
#include "tests/src/progression/CampaignFixture.h"

namespace {

using Code::Managers::TutorialManager;

class TutorialFlags : public campaigntest::CampaignTest {};

TEST_F(TutorialFlags, FirstRunCompletionAndRestart) {
    auto tutorial = std::make_unique<TutorialManager>();
    EXPECT_EQ(TutorialManager::Instance, tutorial.get());
    EXPECT_FALSE(tutorial->IsSummonCompleted());
    EXPECT_FALSE(tutorial->IsDungeonHeroCompletedSecondStep());
    // Loading and asking leave the store untouched: the record appears with the first completed
    // step.
    EXPECT_FALSE(Store().HasKey(TutorialManager::SaveKey));

    tutorial->CompleteSellTutorial();
    tutorial->CompleteDungeonHeroTutorialFirstStep();
    // The whole record is compared as text, so a renamed, added or reordered field fails here.
    EXPECT_EQ(Stored(TutorialManager::SaveKey),
              R"({"isSummonCompleted":false,"isEquipCompleted":false,"isSellCompleted":true,)"
              R"("isAltarUpgradeCompleted":false,"isMeleeBuffSummon":false,"isDungeonCompleted":false,)"
              R"("isHeroCompleted":false,"isTalentsCompleted":false,"isDungeonHeroCompletedFirstStep":true,)"
              R"("isDungeonHeroCompletedSecondStep":false})");

    tutorial.reset();
    EXPECT_EQ(TutorialManager::Instance, nullptr);
    ReopenStore();
    TutorialManager restarted;
    EXPECT_TRUE(restarted.IsSellCompleted());
    EXPECT_TRUE(restarted.IsDungeonHeroCompletedFirstStep());
    EXPECT_FALSE(restarted.IsDungeonHeroCompletedSecondStep());
    EXPECT_FALSE(restarted.IsEquipCompleted());
}

TEST_F(TutorialFlags, UnreadableRecordGivesAFreshStartAndIsKeptAside) {
    // A string where a boolean belongs makes the record unreadable.
    Store().SetString(TutorialManager::SaveKey, R"({"isSummonCompleted":"yes"})");
    TutorialManager tutorial;
    EXPECT_FALSE(tutorial.IsSummonCompleted());
    // Loading only copies the bad text aside. The main key keeps it until the next completed step
    // overwrites it.
    EXPECT_EQ(Stored(TutorialManager::SaveKey), R"({"isSummonCompleted":"yes"})");
    EXPECT_EQ(Stored(std::string(TutorialManager::SaveKey) + ".unreadable"), R"({"isSummonCompleted":"yes"})");
    tutorial.CompleteSummonTutorial();
    EXPECT_TRUE(tutorial.IsSummonCompleted());
    EXPECT_NE(Stored(TutorialManager::SaveKey).find(R"("isSummonCompleted":true)"), std::string::npos);
}

}  // namespace
