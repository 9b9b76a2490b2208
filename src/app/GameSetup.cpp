#include "src/app/GameSetup.h"

#include "engine/core/Scenes.h"
#include "src/app/SplashScreen.h"

namespace Code::App {

void GameSetup::RegisterTemplates() {}

void GameSetup::RegisterScenes() { engine::Scenes::Register(SplashScreen::kSceneName, &SplashScreen::BuildScene); }

const char* GameSetup::FirstScene() { return SplashScreen::kSceneName; }

}  // namespace Code::App
