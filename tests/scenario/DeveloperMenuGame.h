#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/AnalyticsService.h"
#include "src/screens/debug/DebugMenu.h"
#include "src/screens/debug/DebugMenuPage.h"
#include "src/widgets/UIHelper.h"
#include "tests/scenario/PlayedGame.h"

namespace scenario {

// A played game whose data folder offers the developer menu, as the host offers it, with
// presses on the menu's tabs and rows. The offer is withdrawn after each test.
class DeveloperMenuGame : public PlayedGame {
protected:
    void TearDown() override {
        PlayedGame::TearDown();
        engine::AnalyticsService::ClearRemoteConfig();
    }

    void OfferDeveloperMenu() {
        std::filesystem::create_directories(folder_);
        const std::filesystem::path file = folder_ / engine::AnalyticsService::RemoteConfigFileName;
        std::ofstream(file) << R"({"EnableDebug": true})";
        std::string error;
        ASSERT_TRUE(engine::AnalyticsService::LoadRemoteConfig(file, &error)) << error;
    }
    static Code::DebugTools::DebugMenu& Menu() { return *Code::Core::UIHelper::Instance->debugMenu.Get(); }
    void PressMenuTab(const std::string& label) {
        auto it = Menu().createdButtons.find(label);
        ASSERT_NE(it, Menu().createdButtons.end()) << label;
        Press(it->second.Get());
    }
    void PressMenuRow(Code::DebugTools::DebugMenuPageType page, const std::string& label) {
        auto* rows = Menu().Page(page);
        ASSERT_NE(rows, nullptr);
        RunFrames(1);
        Press(rows->Button(label));
    }
};

}  // namespace scenario
