/*
 * Checks how StageManager picks the current stage and wave from its saved record, how it answers
 * the battle's reports and what it writes back. No battle runs: the tests raise OnWaveFinished and
 * OnStageFinished themselves, and the manager, a receiver on the same bus, moves on and raises the
 * next starts from inside that delivery. Start() reads the store, so a test puts its record there
 * first. StageProgress looks at state and record, DeliveryOrders at the order in which receivers
 * are served, lower priority numbers first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/core/events/AnalyticsEvents.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/data/enums/StageEndReason.h"
#include "tests/src/core/DeliveryOrder.h"
#include "tests/src/progression/CampaignFixture.h"

namespace {

using namespace Code::Events;
using Code::Data::GameplayData::StageEndReason;
using Code::Managers::StageManager;
using Code::Tests::DeliveryWatch;
using Code::Tests::Got;
using Code::Tests::RecordingReceiver;

// Compared as a whole string, so key order, the empty lists and the lack of spaces all count.
constexpr const char* kFirstRunRecord =
    R"({"lastCompletedStageID":0,"lastCompletedWaveID":0,"remainingHPs":{"_serializedList":[]},)"
    R"("stageTrails":{"_serializedList":[]},"stageChestData":[]})";

// Notes the wave and stage starts the stage manager raises.
class StartJournal : public Code::Core::IBaseEventReceiver {
public:
    explicit StartJournal(Code::Core::EventBus& bus) {
        bus.Register<OnWaveStartedAnalytic>(this, 50);
        bus.Register<OnWaveStarted>(this, 50);
        bus.Register<OnStageStartedAnalytic>(this, 50);
        bus.Register<OnStageStarted>(this, 50);
    }
    // Ids and numbers differ: wave 1002 of stage 101 gives "WaveAnalytic 1 2" from the analytic
    // event and "Wave 1002" from the other.
    void OnEvent(Code::Core::IEvent& event) override {
        if (auto* e = event.As<OnWaveStartedAnalytic>())
            entries.push_back("WaveAnalytic " + std::to_string(e->stageNumber) + " " + std::to_string(e->waveNumber));
        if (auto* e = event.As<OnWaveStarted>()) entries.push_back("Wave " + std::to_string(e->wave->id));
        if (auto* e = event.As<OnStageStartedAnalytic>()) entries.push_back("StageAnalytic " + std::to_string(e->stageNumber));
        if (auto* e = event.As<OnStageStarted>())
            entries.push_back("Stage " + std::to_string(e->stage->id) + " trials " + std::to_string(e->stageTrials) +
                              (e->beginningStage ? " beginning" : ""));
    }
    std::vector<std::string> entries;
};

class StageProgress : public campaigntest::CampaignTest {
protected:
    StageManager& Stage() { return game->stage; }
    // The battle's report of the current wave's end.
    void FinishWave(bool isWin) { bus->Raise(OnWaveFinished(Stage().CurrentStage, Stage().CurrentWave, isWin)); }
    // Keeps its own copy of the stage pointer, since the manager changes CurrentStage during
    // delivery. A win reports the stage's last wave and not CurrentWave, which is null after that
    // wave is won; a loss reports the wave being fought.
    void FinishStage(bool isWin) {
        auto stage = Stage().CurrentStage;
        bus->Raise(OnStageFinished(stage, isWin, isWin ? StageEndReason::Win : StageEndReason::Lose,
                                   isWin ? stage->waves.back() : Stage().CurrentWave,
                                   Stage().GetStageTrails(stage.get()), false));
    }
    int32_t WaveId() { return Stage().CurrentWave ? Stage().CurrentWave->id : 0; }
};

TEST_F(StageProgress, FirstRunIsWrittenAtTheFirstSaveAndReadBackUnchanged) {
    Start();
    // Starting writes nothing; the record first appears when the app is paused.
    EXPECT_FALSE(Store().HasKey(StageManager::SaveKey));
    EXPECT_TRUE(Logged("StageManager: Save data could not found."));
    EXPECT_TRUE(Logged("Stage Manager 0"));
    EXPECT_EQ(Stage().CurrentStage->id, 101);
    EXPECT_EQ(WaveId(), 1001);
    EXPECT_EQ(Stage().CurrentWaveIndex(), 1);
    EXPECT_EQ(Stage().CurrentChapter()->id, 1);

    Stage().OnAppPaused();
    EXPECT_EQ(Stored(StageManager::SaveKey), kFirstRunRecord);

    ReopenStore();
    Start();
    EXPECT_TRUE(Logged("StageManager: Save data could found and last completed stage id 0."));
    EXPECT_EQ(Stage().CurrentStage->id, 101);
    // Loading and closing again must not change a character, nor count an attempt: stageTrails is
    // still empty.
    Stage().OnDestroy();
    EXPECT_EQ(Stored(StageManager::SaveKey), kFirstRunRecord);
}

TEST_F(StageProgress, SavedFormKeepsAttemptsInOrder) {
    Start();
    auto stage101 = Stage().GetStageInstance(101);
    auto stage102 = Stage().GetStageInstance(102);
    // Two starts of 101 are stored as 2 and one of 102 as 1, in the order the stages were first
    // started.
    bus->Raise(OnStageStarted(stage101, 0, true));
    bus->Raise(OnStageStarted(stage101, 1, true));
    bus->Raise(OnStageStarted(stage102, 0, false));
    Stage().stageSaveData.lastCompletedStageID = 101;
    Stage().stageSaveData.lastCompletedWaveID = 1005;
    Stage().SaveData();
    EXPECT_EQ(Stored(StageManager::SaveKey),
              R"({"lastCompletedStageID":101,"lastCompletedWaveID":1005,"remainingHPs":{"_serializedList":[]},)"
              R"("stageTrails":{"_serializedList":[{"Key":101,"Value":2},{"Key":102,"Value":1}]},"stageChestData":[]})");
    EXPECT_EQ(Stage().GetStageTrails(stage101.get()), 2);
    // A stage that was not started has no entry and reads as 0 attempts.
    EXPECT_EQ(Stage().GetStageTrails(Stage().GetStageInstance(201).get()), 0);

    ReopenStore();
    Start();
    EXPECT_EQ(Stage().GetStageTrails(Stage().GetStageInstance(102).get()), 1);
    EXPECT_EQ(Stage().CurrentStage->id, 102);
}

TEST_F(StageProgress, UnreadableRecordStartsTheFirstStageAndIsKeptAside) {
    // Three ways to fail: text that is not JSON, a field of the wrong type, and valid JSON that is
    // no object.
    const std::string texts[] = {"{not json", R"({"lastCompletedStageID":"eleven"})", "[1,2]"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Store().SetString(StageManager::SaveKey, text);
        Start();
        EXPECT_EQ(Stage().CurrentStage->id, 101);
        EXPECT_EQ(Stage().LastFinishedStageID(), 0);
        // The old text is kept under a second key, because the save at the pause below writes a
        // first-run record over the main one.
        EXPECT_EQ(Stored(std::string(StageManager::SaveKey) + ".unreadable"), text);
        EXPECT_TRUE(LoggedContaining("StageManager: the saved record under \"StageSaveData\" does not read"));
        Stage().OnAppPaused();
        EXPECT_EQ(Stored(StageManager::SaveKey), kFirstRunRecord);
    }
}

TEST_F(StageProgress, StageSelectionFromTheRecord) {
    // 0 means nothing completed and gives the first stage; 101 and 102 give the stage after them;
    // 201 is the last, so it stays; 555 is not a known stage and falls back to the first.
    struct Case {
        int32_t lastCompleted;
        int32_t selected;
    } cases[] = {{0, 101}, {101, 102}, {102, 201}, {201, 201}, {555, 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastCompleted);
        // The record holds this one field and must still load, with defaults for the absent ones.
        Store().SetString(StageManager::SaveKey,
                          R"({"lastCompletedStageID":)" + std::to_string(c.lastCompleted) + "}");
        Start();
        EXPECT_EQ(Stage().CurrentStage->id, c.selected);
        EXPECT_EQ(WaveId(), Stage().CurrentStage->waves.front()->id);
    }
}

TEST_F(StageProgress, MissingWaveOfAStageIsSkipped) {
    Start();
    const auto& waves = Stage().GetStageInstance(102)->waves;
    ASSERT_EQ(waves.size(), 2u);
    // The unknown id takes no slot, so 2002 stands right after 2001 with no null between them.
    EXPECT_EQ(waves[1]->id, 2002);
    EXPECT_TRUE(LoggedContaining("StageManager: stage 102 names wave 9999"));
    // The stage's waves are the catalogue's own objects.
    EXPECT_EQ(waves[0], Stage().GetWaveInstance(2001));
}

TEST_F(StageProgress, WaveResults) {
    Start();
    StartJournal starts(*bus);

    // Winning 1001 moves to 1002, index 2 counted from 1, and saves the record without waiting for
    // a pause.
    FinishWave(true);
    EXPECT_EQ(WaveId(), 1002);
    EXPECT_EQ(Stage().CurrentWaveIndex(), 2);
    EXPECT_EQ(Stage().LastFinishedWaveID(), 1001);
    EXPECT_EQ(Stored(StageManager::SaveKey).find(R"("lastCompletedWaveID":1001)") != std::string::npos, true);
    EXPECT_EQ(starts.entries, (std::vector<std::string>{"WaveAnalytic 1 2", "Wave 1002"}));

    starts.entries.clear();
    FinishWave(true);
    FinishWave(true);  // 1003 is the stage's last: the next id 2001 belongs to another stage
    EXPECT_EQ(Stage().CurrentWave, nullptr);
    EXPECT_EQ(Stage().CurrentWaveIndex(), 0);
    // Two wins but one start: the win of 1003 announces no wave, and the manager is left without a
    // current one.
    EXPECT_EQ(starts.entries, (std::vector<std::string>{"WaveAnalytic 1 3", "Wave 1003"}));

    starts.entries.clear();
    // A defeat announces the stage's first wave again, while the record keeps 1003.
    FinishWave(false);
    EXPECT_EQ(WaveId(), 1001);
    EXPECT_EQ(starts.entries, (std::vector<std::string>{"WaveAnalytic 1 1", "Wave 1001"}));
    EXPECT_EQ(Stage().LastFinishedWaveID(), 1003);
}

TEST_F(StageProgress, WinningAnOlderWaveLeavesTheRecord) {
    Store().SetString(StageManager::SaveKey, R"({"lastCompletedStageID":0,"lastCompletedWaveID":3001})");
    Start();
    // The wave won is 1001, below the recorded 3001.
    FinishWave(true);
    EXPECT_EQ(Stage().LastFinishedWaveID(), 3001);
    // A save would have added the absent fields, so the unchanged short text shows that none took
    // place.
    EXPECT_EQ(Stored(StageManager::SaveKey), R"({"lastCompletedStageID":0,"lastCompletedWaveID":3001})");
}

TEST_F(StageProgress, WonStagePaysAndStartsTheNext) {
    Start();
    StartJournal starts(*bus);
    const int32_t coins = game->currency.GetCurrencyCount(Code::Data::GameplayData::CurrencyType::Coins);
    // Counts an attempt at 101. Its journal note is then thrown away, so that the list holds what
    // the win raises and nothing else.
    bus->Raise(OnStageStarted(Stage().CurrentStage, 0, true));
    starts.entries.clear();

    FinishStage(true);
    EXPECT_EQ(game->currency.GetCurrencyCount(Code::Data::GameplayData::CurrencyType::Coins), coins + 10);
    EXPECT_EQ(Stage().CurrentStage->id, 102);
    EXPECT_EQ(WaveId(), 2001);
    EXPECT_EQ(Stage().LastFinishedStageID(), 101);
    // The event carries the attempts made before this one, so it says 0 although the count is 1
    // once it is delivered. The stage is announced before its first wave.
    EXPECT_EQ(starts.entries,
              (std::vector<std::string>{"StageAnalytic 2", "Stage 102 trials 0", "WaveAnalytic 2 1", "Wave 2001"}));
    // The new stage's attempt was counted while its start was delivered.
    EXPECT_EQ(Stage().GetStageTrails(Stage().CurrentStage.get()), 1);

    // A lost stage only goes back to the first wave.
    FinishWave(true);
    FinishStage(false);
    EXPECT_EQ(Stage().CurrentStage->id, 102);
    EXPECT_EQ(WaveId(), 2001);
}

TEST_F(StageProgress, ReplayedStageMovesPastTheRecordedOne) {
    Store().SetString(StageManager::SaveKey, R"({"lastCompletedStageID":201})");
    Start();
    ASSERT_EQ(Stage().CurrentStage->id, 201);
    // The last stage stays selected after it is won again.
    FinishStage(true);
    EXPECT_EQ(Stage().CurrentStage->id, 201);
    EXPECT_EQ(WaveId(), 3001);
    // A stage below the record, once won, moves to the stage after the record.
    Stage().CurrentStage = Stage().GetStageInstance(101);
    // The next stage is looked for after the recorded 201, which is the last and so stays. Going
    // on from the won stage would give 102.
    FinishStage(true);
    EXPECT_EQ(Stage().CurrentStage->id, 201);
    EXPECT_EQ(Stage().LastFinishedStageID(), 201);
}

TEST_F(StageProgress, GameplayStateLoadedRestartsTheStage) {
    Start();
    // Moves on to 1002 first; without this the return to 1001 would prove nothing.
    FinishWave(true);
    bus->Raise(OnGameplayStateLoaded(static_cast<Code::StateManagement::GameStateType>(10)));
    EXPECT_EQ(WaveId(), 1001);
}

// Receivers of the battle at the priorities the wave and stage ends are delivered at.
class DeliveryOrders : public StageProgress {
protected:
    // The game has to be started before the watch names its managers, since the names are tied to
    // their addresses.
    void SetUp() override {
        StageProgress::SetUp();
        Start();
        watch = std::make_unique<DeliveryWatch>(*bus);
        watch->Name(&Stage(), "StageManager");
        watch->Name(&game->reward, "RewardManager");
        watch->Name(&game->currency, "CurrencyManager");
        watch->NameType<OnWaveFinished>();
        watch->NameType<OnWaveStarted>();
        watch->NameType<OnWaveStartedAnalytic>();
        watch->NameType<OnStageFinished>();
        watch->NameType<OnStageStarted>();
        watch->NameType<OnStageStartedAnalytic>();
        watch->NameType<OnCurrencyChanged>();
    }
    void TearDown() override {
        watch.reset();
        StageProgress::TearDown();
    }
    // Each call makes a receiver for one event type, so a name such as "Analytics" may be given
    // twice. They are held by unique_ptr so that the addresses handed to the bus and the watch
    // stay valid when the vector grows.
    template <class T>
    RecordingReceiver& Listener(const std::string& name, int32_t priority) {
        receivers.push_back(std::make_unique<RecordingReceiver>(log, name));
        RecordingReceiver& receiver = *receivers.back();
        watch->Name(&receiver, name);
        bus->Register<T>(&receiver, priority);
        return receiver;
    }

    std::unique_ptr<DeliveryWatch> watch;
    Code::Tests::DeliveryLog log;
    std::vector<std::unique_ptr<RecordingReceiver>> receivers;
};

// The manager raises both wave starts from inside its own delivery, so they are served to the end
// before the wave end goes on to "Army" at 20. Receivers at 0 and 5 still find the old wave
// current; "Army" finds the new one.
TEST_F(DeliveryOrders, NextWaveStartsInsideTheWaveEndAtPriorityTen) {
    Listener<OnWaveFinished>("Systems", 0);
    Listener<OnWaveFinished>("UnitStates", 5);
    Listener<OnWaveFinished>("Army", 20);
    Listener<OnWaveStarted>("Enemies", 1);
    Listener<OnWaveStartedAnalytic>("Analytics", 0);

    FinishWave(true);
    EXPECT_EQ(watch->Entries(), (std::vector<Code::Tests::Delivery>{
                                    Got<OnWaveFinished>("Systems"),
                                    Got<OnWaveFinished>("UnitStates"),
                                    Got<OnWaveFinished>("StageManager"),
                                    Got<OnWaveStartedAnalytic>("Analytics"),
                                    Got<OnWaveStarted>("Enemies"),
                                    Got<OnWaveFinished>("Army"),
                                }));

    watch->Clear();
    // A defeat starts 1001 again by the same path, so the order matches that of a win.
    FinishWave(false);
    EXPECT_EQ(watch->Entries(), (std::vector<Code::Tests::Delivery>{
                                    Got<OnWaveFinished>("Systems"),
                                    Got<OnWaveFinished>("UnitStates"),
                                    Got<OnWaveFinished>("StageManager"),
                                    Got<OnWaveStartedAnalytic>("Analytics"),
                                    Got<OnWaveStarted>("Enemies"),
                                    Got<OnWaveFinished>("Army"),
                                }));
}

// Inside the manager's delivery the coins are paid first, then the new stage is announced, then
// its first wave. "IdleIncome" at 100 therefore hears of the old stage's end when the next stage
// is already current.
TEST_F(DeliveryOrders, WonStageIsPaidAndFollowedInsidePriorityThree) {
    Listener<OnStageFinished>("Stats", 0);
    Listener<OnStageFinished>("IdleIncome", 100);
    Listener<OnCurrencyChanged>("Counters", 0);
    Listener<OnStageStartedAnalytic>("Analytics", 0);
    Listener<OnStageStarted>("Inventory", 0);
    Listener<OnWaveStartedAnalytic>("Analytics", 0);
    Listener<OnWaveStarted>("Enemies", 1);

    FinishStage(true);
    // The wallet registered first at start-up, so it stands first at priority 0.
    EXPECT_EQ(watch->Entries(), (std::vector<Code::Tests::Delivery>{
                                    Got<OnStageFinished>("CurrencyManager"),
                                    Got<OnStageFinished>("Stats"),
                                    Got<OnStageFinished>("StageManager"),
                                    Got<OnCurrencyChanged>("Counters"),
                                    Got<OnStageStartedAnalytic>("Analytics"),
                                    Got<OnStageStarted>("RewardManager"),
                                    Got<OnStageStarted>("StageManager"),
                                    Got<OnStageStarted>("Inventory"),
                                    Got<OnWaveStartedAnalytic>("Analytics"),
                                    Got<OnWaveStarted>("Enemies"),
                                    Got<OnStageFinished>("IdleIncome"),
                                }));
}

}  // namespace
