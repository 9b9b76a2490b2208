/*
 * Gives the engine tests a fresh headless engine each and a component that records which lifecycle
 * calls it received. A fixture derived from EngineTest creates objects, attaches recorders that
 * share one journal, runs frames and compares the journal with the expected order. Derived
 * fixtures that override SetUp must call the base version first, since it builds the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/App.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestEnvironment.h"

namespace coretest {

// A headless engine per test in a store-less test environment, with the log kept off the
// terminal.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "engine", .openStore = false});
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
    }
    void TearDown() override {
        // The engine goes before the environment it was started in, the reverse of SetUp.
        engine_.reset();
        env_.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }

    std::optional<testsupport::TestEnvironment> env_;
    std::unique_ptr<engine::Engine> engine_;
};

// Writes every lifecycle call into a shared journal as "<label>.<call>"; hooks let a test
// act from inside a call.
class Recorder : public engine::Component {
public:
    // Keeps a reference to the journal, which must therefore outlive the component, including its
    // destroy call.
    Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame) {
            auto call = onFrame;  // the call may replace itself
            call();
        }
    }
    void OnFixedStep() override { Note("fixed"); }
    void OnEndOfFrame() override { Note("end"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override {
        Note("destroyed");
        if (onDestroyed) {
            // Copied for the same reason as in OnFrame: the hook may be reassigned while it runs.
            auto call = onDestroyed;
            call();
        }
    }
    void OnQuit() override { Note("quit"); }

    // Both hooks run after their call has been noted, so that entry precedes whatever the hook
    // causes.
    std::function<void()> onFrame;
    std::function<void()> onDestroyed;

private:
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Keeps the entries that end in the suffix, in their order: "a.first" and "a.frame" filtered by
// ".frame" leave "a.frame". The size check comes first because the subtraction would wrap around
// for an entry shorter than the suffix, and compare would then throw.
inline std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& j : journal)
        if (j.size() >= suffix.size() && j.compare(j.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(j);
    return out;
}

}  // namespace coretest
