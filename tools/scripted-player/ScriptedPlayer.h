#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/core/IBaseEventReceiver.h"

#include <functional>

namespace engine {
class Engine;
}

namespace Code::StateManagement {
class GameplayController;
}

namespace tools {

// A player for balance runs and tests: it boots the real game headless on a fresh store and
// plays it through pointer presses at the buttons' places, as a person would. It presses Summon
// whenever the button is armed, keeps a summoned card whose combat power beats the equipped one
// and sells the rest, and starts an altar upgrade whenever the wallet holds its price. With
// summoning switched off it makes only the opening tutorial's summon and then watches the army
// fight.
class ScriptedPlayer : public Code::Core::IBaseEventReceiver {
public:
    // One look at the wallet.
    struct WalletSample {
        double minute;
        int32_t coins;
        int32_t souls;
        int32_t altarLevel;
        int32_t stageId;
    };
    struct Options {
        uint32_t seed = 1;
        bool summon = true;
        // Where the fresh store goes; a folder of its own per run, removed at the end unless kept.
        std::filesystem::path storeFolder;
        bool keepStore = false;
        // Draws every frame to the off-screen surface, for screenshots.
        bool render = false;
    };

    explicit ScriptedPlayer(Options options);
    ~ScriptedPlayer() override;
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // Plays until the predicate holds or the simulated minutes are over; true when it held.
    template <class Pred>
    bool PlayUntil(Pred pred, double minutes) {
        const int64_t limit = FrameOf(minutes);
        while (frame_ < limit) {
            if (pred(*this)) return true;
            Step();
        }
        return pred(*this);
    }
    // One frame of play: a decision every few frames, then the frame.
    void Step();

    double Minutes() const;
    // Simulated minutes at which the first stage and the first chapter were won; negative until then.
    double FirstStageWonAt() const { return firstStageWonAt_; }
    double FirstChapterWonAt() const { return firstChapterWonAt_; }
    int32_t StagesWon() const { return stagesWon_; }
    int32_t WavesLost() const { return wavesLost_; }
    int32_t WavesWon() const { return wavesWon_; }
    // Simulated minute of the last won wave; negative before one.
    double LastWaveWonAt() const { return lastWaveWonAt_; }
    // Whether an interface window is open.
    bool WindowOpen() const;
    // Asks for a picture of the screen, written at the end of the frame.
    void Screenshot(const std::filesystem::path& file);
    int32_t Summons() const { return summons_; }
    int32_t Equips() const { return equips_; }
    int32_t Sales() const { return sales_; }
    int32_t AltarUpgrades() const { return altarUpgrades_; }
    // Item windows answered through the window's own actions rather than its buttons.
    int32_t WindowActionsUsed() const { return windowActions_; }
    // Summon presses that did not reach the button, answered with its action instead.
    int32_t SummonActionsUsed() const { return summonActions_; }
    const std::vector<WalletSample>& Wallet() const { return wallet_; }
    engine::Engine& Engine() { return *engine_; }
    // What the player sees now, for a failure message.
    std::string Describe() const;

    void OnEvent(Code::Core::IEvent& event) override;

    // The main screen's view once its page is entered, or nullptr.
    static Code::StateManagement::GameplayController* MainView();
    // A pointer press and release at the middle of the component's rectangle, each followed by
    // one frame.
    static void Press(engine::Component& button, const std::function<void()>& frame);

private:
    static int64_t FrameOf(double minutes) { return static_cast<int64_t>(minutes * 60.0 * 60.0); }
    void Frame();
    void Decide();
    bool AnswerItemWindow();
    void CloseOtherWindow();
    bool TrySummon();
    void TryAltarUpgrade();
    void Press(engine::Component& button) { Press(button, [this] { Frame(); }); }
    void SampleWallet();

    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    int64_t frame_ = 0;
    double firstStageWonAt_ = -1.0;
    double firstChapterWonAt_ = -1.0;
    int32_t stagesWon_ = 0;
    int32_t wavesLost_ = 0;
    int32_t wavesWon_ = 0;
    double lastWaveWonAt_ = -1.0;
    int32_t summons_ = 0;
    int32_t equips_ = 0;
    int32_t sales_ = 0;
    int32_t altarUpgrades_ = 0;
    int32_t windowActions_ = 0;
    int32_t summonActions_ = 0;
    int32_t windowFrames_ = 0;
    std::vector<WalletSample> wallet_;
    bool registered_ = false;
    bool drawing_ = false;
};

}  // namespace tools
