#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "tests/src/progression/SummonFixture.h"

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::RarityType;
using Code::Managers::AltarManager;
using Code::Managers::AltarSaveData;
using Code::Managers::CurrencyManager;
using Names = std::vector<std::string>;

namespace {

constexpr const char* FirstRunAltar =
    R"({"altarLevel":1,"isUpgrading":false,"upgradeEndUtcTicks":0,"upgradeStartUtcTicks":0,)"
    R"("upgradeTotalSeconds":0,"isAutoSummoning":[false,false,false,false,false,false,false,false]})";

class AltarTest : public summontest::SummonTest {
protected:
    void SetUp() override {
        SummonTest::SetUp();
        wallet.SetDependencies(bus.get(), &settings, nullptr);
        wallet.Init();
        journal->entries.clear();
    }
    std::unique_ptr<AltarManager> StartAltar() {
        auto altar = std::make_unique<AltarManager>();
        altar->SetDependencies(bus.get(), &settings, &wallet, nullptr);
        altar->Init();
        return altar;
    }
    void StoreRecord(const AltarSaveData& record) { Store().SetString(AltarManager::AltarSaveKey, engine::WriteJson(record)); }
    AltarSaveData StoredRecord() { return *engine::ReadJson<AltarSaveData>(Stored(AltarManager::AltarSaveKey)); }
    static AltarSaveData AtLevel(int32_t level) {
        AltarSaveData record;
        record.altarLevel = level;
        return record;
    }
    // A record upgrading from level 1 that ends `secondsLeft` from now.
    static AltarSaveData Upgrading(int64_t secondsLeft, int32_t total = 30) {
        AltarSaveData record;
        record.isUpgrading = true;
        record.upgradeTotalSeconds = total;
        record.upgradeEndUtcTicks = NowTicks() + Seconds(secondsLeft);
        record.upgradeStartUtcTicks = record.upgradeEndUtcTicks - Seconds(total);
        return record;
    }

    CurrencyManager wallet;
};

}  // namespace

TEST_F(AltarTest, FirstRunRecordIsWrittenAtPauseAndReadBackUnchanged) {
    auto altar = StartAltar();
    EXPECT_FALSE(Store().HasKey(AltarManager::AltarSaveKey));
    EXPECT_EQ(altar->CurrentLevel(), 1);
    EXPECT_FALSE(altar->IsUpgrading());
    EXPECT_EQ(altar->GetUnlockedRarities(), (std::vector<RarityType>{RarityType::Common, RarityType::Uncommon}));
    altar->OnAppPaused();
    EXPECT_EQ(Stored(AltarManager::AltarSaveKey), FirstRunAltar);

    ReopenStore();
    auto again = StartAltar();
    again->OnDestroy();
    EXPECT_EQ(Stored(AltarManager::AltarSaveKey), FirstRunAltar);
    EXPECT_TRUE(journal->entries.empty());
}

TEST_F(AltarTest, UnreadableRecordGivesLevelOneWithEveryAutoSummonChoiceOn) {
    Store().SetString(AltarManager::AltarSaveKey, R"({"altarLevel":"two"})");
    auto altar = StartAltar();
    EXPECT_EQ(altar->CurrentLevel(), 1);
    EXPECT_FALSE(altar->IsUpgrading());
    for (bool on : altar->GetAutoSummoningRarities()) EXPECT_TRUE(on);
    // Nothing is written at load; the old text is kept aside.
    EXPECT_EQ(Stored(AltarManager::AltarSaveKey), R"({"altarLevel":"two"})");
    EXPECT_EQ(Stored("AltarSaveData.unreadable"), R"({"altarLevel":"two"})");
    altar->Save();
    EXPECT_EQ(StoredRecord().altarLevel, 1);
}

TEST_F(AltarTest, UpgradeLastsTheLeftLevelsDurationAndEndsOnAFrame) {
    auto altar = StartAltar();
    const int64_t started = NowTicks();
    altar->UpgradePlatform();
    EXPECT_EQ(journal->entries, (Names{"StartedAnalytic 2 0", "UpgradeStarted"}));
    AltarSaveData record = StoredRecord();
    EXPECT_TRUE(record.isUpgrading);
    EXPECT_EQ(record.upgradeTotalSeconds, 30);
    EXPECT_EQ(record.upgradeStartUtcTicks, started);
    EXPECT_EQ(record.upgradeEndUtcTicks, started + Seconds(30));
    EXPECT_EQ(altar->GetUpgradeRemainingSeconds(), 30);
    EXPECT_FLOAT_EQ(altar->GetUpgradeProgress(), 0.f);

    Advance(15);
    EXPECT_FLOAT_EQ(altar->GetUpgradeProgress(), 0.5f);
    Advance(14.5);
    altar->OnUpdate();
    EXPECT_TRUE(altar->IsUpgrading());
    EXPECT_EQ(altar->GetUpgradeRemainingSeconds(), 1);
    EXPECT_EQ(altar->GetUpgradeRemainingDisplay(), "1s");

    Advance(0.5);
    altar->OnUpdate();
    EXPECT_EQ(altar->CurrentLevel(), 2);
    EXPECT_EQ(journal->entries,
              (Names{"StartedAnalytic 2 0", "UpgradeStarted", "FinishedAnalytic 2 0", "UpgradeCompleted"}));
    record = StoredRecord();
    EXPECT_FALSE(record.isUpgrading);
    EXPECT_EQ(record.upgradeEndUtcTicks, 0);
    EXPECT_EQ(record.upgradeStartUtcTicks, started);
    EXPECT_EQ(record.upgradeTotalSeconds, 30);
    // Rare has weight 0 at level 1 and 5 at level 2: it becomes available and auto-summoned.
    EXPECT_TRUE(altar->IsRaritySuitable(RarityType::Rare));
    EXPECT_EQ(altar->GetUnlockedRarities(),
              (std::vector<RarityType>{RarityType::Common, RarityType::Uncommon, RarityType::Rare}));
    EXPECT_EQ(altar->GetUpgradeRemainingDisplay(), "Done");
}

TEST_F(AltarTest, ResumeAfterTheClockMovedFinishesTheUpgrade) {
    auto altar = StartAltar();
    altar->UpgradePlatform();
    altar->OnAppPaused();
    Advance(31);
    EXPECT_TRUE(altar->IsUpgrading());
    altar->OnAppResumed();
    EXPECT_FALSE(altar->IsUpgrading());
    EXPECT_EQ(altar->CurrentLevel(), 2);
}

TEST_F(AltarTest, RestartAfterTheEndFinishesTheUpgradeDuringStartUp) {
    {
        auto altar = StartAltar();
        altar->UpgradePlatform();
        altar->OnDestroy();
    }
    ReopenStore();
    Advance(10);
    {
        auto altar = StartAltar();
        EXPECT_TRUE(altar->IsUpgrading());
        EXPECT_EQ(altar->GetUpgradeRemainingSeconds(), 20);
        altar->OnDestroy();
    }
    ReopenStore();
    Advance(3600);
    journal->entries.clear();
    auto altar = StartAltar();
    EXPECT_EQ(altar->CurrentLevel(), 2);
    EXPECT_EQ(journal->entries, (Names{"FinishedAnalytic 2 0", "UpgradeCompleted"}));
    const AltarSaveData record = StoredRecord();
    EXPECT_FALSE(record.isUpgrading);
    EXPECT_EQ(record.upgradeEndUtcTicks, 0);
    EXPECT_EQ(record.altarLevel, 2);
}

TEST_F(AltarTest, LoadRepairsAnUpgradeWithoutLengthOrStart) {
    AltarSaveData broken;
    broken.isUpgrading = true;
    broken.upgradeEndUtcTicks = NowTicks() + Seconds(100);
    StoreRecord(broken);
    auto altar = StartAltar();
    const AltarSaveData record = StoredRecord();
    EXPECT_TRUE(record.isUpgrading);
    EXPECT_EQ(record.upgradeTotalSeconds, 30);
    EXPECT_EQ(record.upgradeStartUtcTicks, broken.upgradeEndUtcTicks - Seconds(30));
    EXPECT_EQ(altar->GetConfiguredUpgradeDurationSeconds(), 30);
    EXPECT_EQ(altar->GetUpgradeRemainingSeconds(), 100);
    // A start that is set is left as it was.
    AltarSaveData started = Upgrading(50, 0);
    started.upgradeStartUtcTicks = 12345;
    StoreRecord(started);
    StartAltar();
    EXPECT_EQ(StoredRecord().upgradeStartUtcTicks, 12345);
    EXPECT_EQ(StoredRecord().upgradeTotalSeconds, 30);
}

struct WouldStartCase {
    const char* name;
    AltarSaveData record;
    bool starts;
};

TEST_F(AltarTest, WouldStartQueryMatchesWhatUpgradePlatformDoes) {
    const WouldStartCase cases[] = {
        {"idle below the top", AtLevel(1), true},
        {"idle one below the top", AtLevel(3), true},
        {"already upgrading", Upgrading(100), false},
        {"at the top level", AtLevel(4), false},
        {"above the top level", AtLevel(9), false},
    };
    for (const WouldStartCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRecord(c.record);
        auto altar = StartAltar();
        journal->entries.clear();
        const bool wasUpgrading = altar->IsUpgrading();
        EXPECT_EQ(altar->CanStartUpgrade(), c.starts);
        altar->UpgradePlatform();
        EXPECT_EQ(!journal->entries.empty(), c.starts);
        EXPECT_EQ(altar->IsUpgrading(), c.starts || wasUpgrading);
    }
}

TEST_F(AltarTest, UpgradeableLooksOnlyAtTheNextPriceInCoins) {
    auto altar = StartAltar();
    wallet.AddCurrency(299, CurrencyType::Coins);
    EXPECT_FALSE(altar->IsUpgradeable());
    wallet.AddCurrency(1, CurrencyType::Coins);
    EXPECT_TRUE(altar->IsUpgradeable());
    altar->UpgradePlatform();
    // Starting charges nothing.
    EXPECT_EQ(wallet.GetCurrencyCount(CurrencyType::Coins), 300);
    EXPECT_TRUE(altar->IsUpgradeable());
}

TEST_F(AltarTest, LevelRowsAndLooks) {
    StoreRecord(AtLevel(4));
    auto altar = StartAltar();
    EXPECT_EQ(altar->GetMaxAltarLevel(), 4);
    EXPECT_TRUE(altar->IsMaxLevel());
    EXPECT_EQ(altar->GetNextData()->id, 4);
    EXPECT_EQ(altar->GetAltarData(99)->id, 1);
    EXPECT_EQ(altar->GetCurrentAltarVisualData()->name, "altar_2");
    EXPECT_FLOAT_EQ(altar->GetUpgradeProgress(), 1.f);
    EXPECT_EQ(altar->GetAltarIcon(RarityType::Common), "icon_altar_1");
    EXPECT_EQ(altar->GetAltarIcon(RarityType::Uncommon), std::nullopt);
    EXPECT_TRUE(Logged("AltarManager: Altar visual altar_1 added."));
    EXPECT_TRUE(Logged("AltarManager: Altar visual altar_2 added."));
}

TEST_F(AltarTest, CompletingSwitchesRaritiesThatOpenOrClose) {
    AltarSaveData record = AtLevel(2);
    record.isAutoSummoning = {true, true, true, false, false, false, false, false};
    StoreRecord(record);
    auto altar = StartAltar();
    altar->CompleteUpgrade();
    EXPECT_EQ(altar->CurrentLevel(), 3);
    EXPECT_EQ(altar->GetUnlockedRarities(), (std::vector<RarityType>{RarityType::Epic}));
    const std::array<bool, 8> expected{false, false, false, true, false, false, false, false};
    EXPECT_EQ(altar->GetAutoSummoningRarities(), expected);
    EXPECT_EQ(StoredRecord().isAutoSummoning, expected);
}

TEST_F(AltarTest, RemainingTimeTexts) {
    const std::pair<int64_t, const char*> cases[] = {
        {3725, "1h 2m"}, {65, "1m 05s"}, {59, "59s"}, {90000, "1d 1h 0m"}, {3600, "1h 0m"}, {60, "1m 00s"}};
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(text);
        StoreRecord(Upgrading(seconds));
        auto altar = StartAltar();
        EXPECT_EQ(altar->GetUpgradeRemainingDisplay(), text);
    }
    StoreRecord(AtLevel(1));
    EXPECT_EQ(StartAltar()->GetUpgradeRemainingDisplay(), "Done");
}

TEST_F(AltarTest, AutoSummonChoicesChangeWithoutSavingAndIgnoreOtherValues) {
    auto altar = StartAltar();
    altar->AddAutoSummonRarity(RarityType::Godly);
    altar->AddAutoSummonRarity(RarityType::None);
    altar->AddAutoSummonRarity(static_cast<RarityType>(9));
    EXPECT_TRUE(altar->IsRaritySuitable(RarityType::Godly));
    EXPECT_FALSE(altar->IsRaritySuitable(RarityType::None));
    EXPECT_FALSE(Store().HasKey(AltarManager::AltarSaveKey));
    altar->RemoveAutoSummonRarity(RarityType::Godly);
    EXPECT_FALSE(altar->IsRaritySuitable(RarityType::Godly));
}
