/*
 * Cycles the battle speed and keeps three things in step: the stored speed, the game speed in
 * AppTiming and the visible icon. The stored speed is changed first, because both the multiplier
 * and the icon are derived from it.
 */
#include "src/widgets/GameSpeedController.h"

#include "engine/core/SceneObject.h"
#include "src/core/AppTiming.h"

namespace {

float SpeedOf(GameSpeed speed) {
    switch (speed) {
        case GameSpeed::Faster: return 2.f;
        case GameSpeed::Fastest: return 3.f;
        default: return 1.f;
    }
}

}  // namespace

void GameSpeedController::ToggleGameSpeed() {
    switch (currentGameSpeed) {
        case GameSpeed::Normal: currentGameSpeed = GameSpeed::Faster; break;
        case GameSpeed::Faster: currentGameSpeed = GameSpeed::Fastest; break;
        // Fastest lands here and wraps round: a press at 3x gives Normal, hence 1x.
        default: currentGameSpeed = GameSpeed::Normal; break;
    }
    Code::Core::AppTiming::SetGameSpeed(SpeedOf(currentGameSpeed), 0.f);
    ShowIcon();
}

void GameSpeedController::ResetTiming() {
    currentGameSpeed = GameSpeed::Normal;
    Code::Core::AppTiming::SetGameSpeed(1.f, 0.f);
    ShowIcon();
}

// The speed is set in AppTiming, not in this component, so it is put back to 1x when the button
// goes.
void GameSpeedController::OnDestroyed() {
    currentGameSpeed = GameSpeed::Normal;
    Code::Core::AppTiming::SetGameSpeed(1.f, 0.f);
}

void GameSpeedController::ShowIcon() {
    if (auto* o = normalIcon.Get()) o->SetActive(currentGameSpeed == GameSpeed::Normal);
    if (auto* o = fasterIcon.Get()) o->SetActive(currentGameSpeed == GameSpeed::Faster);
    if (auto* o = fastestIcon.Get()) o->SetActive(currentGameSpeed == GameSpeed::Fastest);
}
