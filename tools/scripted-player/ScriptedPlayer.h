#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "src/core/IBaseEventReceiver.h"

#include <functional>

namespace engine {
class Engine;
}

namespace Code::StateManagement {
class ActionButton;
class GameplayController;
}

namespace tools {

// A player for balance runs and tests: it boots the real game headless on a fresh store and
// plays it only through pointer presses at screen positions on what is drawn, and the back key,
// as a person would. Where a tutorial's hand points, it presses there. It presses Summon
// whenever the button is armed, keeps a summoned card whose combat power beats the equipped one
// and sells the rest, opens the altar's upgrade window and presses its button whenever the
// wallet holds the price (before another summon, once the card on its way up is decided), and
// closes every other window with its X (or the back key when it has none). With summoning switched off it makes only the opening tutorial's summon and then
// watches the army fight.
//
// A press that its control does not take (something else lies on top, the control does not
// answer) is a fault: it is written to the error stream with where it was and what took it,
// and kept in Faults().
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
    // Presses that were not taken, each with where it was and what took it.
    const std::vector<std::string>& Faults() const { return faults_; }
    // Presses made, and those that followed a tutorial's hand.
    int32_t Presses() const { return presses_; }
    int32_t TutorialPresses() const { return tutorialPresses_; }
    const std::vector<WalletSample>& Wallet() const { return wallet_; }
    engine::Engine& Engine() { return *engine_; }
    // What the player sees now, for a failure message.
    std::string Describe() const;

    void OnEvent(Code::Core::IEvent& event) override;

    // The main screen's view once its page is entered, or nullptr.
    static Code::StateManagement::GameplayController* MainView();
    // A pointer press and release at a screen point, each followed by one frame.
    static void PressAt(engine::Vector2 at, const std::function<void()>& frame);
    // Where the middle of an interface element is on the screen.
    static engine::Vector2 ScreenPointOf(const engine::Component& element);
    // What lies at a screen point for a press: the top graphic and the control that takes it.
    static std::string WhatLiesAt(engine::Vector2 at);

private:
    static int64_t FrameOf(double minutes) { return static_cast<int64_t>(minutes * 60.0 * 60.0); }
    void Frame();
    void Decide();
    // Presses where the tutorial's hand has pointed for a while; false when no hand points.
    bool FollowTutorialHand();
    bool AnswerItemWindow();
    bool AnswerAltarWindow();
    // An unlock announcement is taken with its button.
    bool AnswerAnnouncement();
    void CloseWindow();
    void BackToTheMainPage();
    bool TrySummon();
    bool TryAltarUpgrade();
    // A press that notes what it did: a summon, a sale, an altar upgrade started.
    bool PressCounted(Code::StateManagement::ActionButton* button, const std::string& what);
    // Presses the control at its middle; true when it took the press. A press it did not take
    // is noted as a fault under the name given.
    bool Press(Code::StateManagement::ActionButton* button, const std::string& what);
    void PressKey(engine::Key key);
    void Fault(const std::string& text);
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
    int32_t presses_ = 0;
    int32_t tutorialPresses_ = 0;
    int32_t windowFrames_ = 0;
    // No press before this frame.
    int64_t waitUntilFrame_ = 0;
    // How long the tutorial hand has pointed at the same place.
    int32_t handFrames_ = 0;
    engine::Vector2 handAt_;
    // A place the hand pointed at where a press was not taken; the player plays on meanwhile.
    bool ignoredHand_ = false;
    engine::Vector2 ignoredHandAt_;
    // The upgrade button of the open altar window was pressed.
    bool altarPressed_ = false;
    std::vector<std::string> faults_;
    std::vector<WalletSample> wallet_;
    bool registered_ = false;
    bool drawing_ = false;
};

}  // namespace tools
