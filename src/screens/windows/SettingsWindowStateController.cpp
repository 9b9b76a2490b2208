/*
 * Binds the buttons to window actions and mirrors SoundManager's mute flags in two pairs of icons.
 * The view holds no sound state: SetSettingsIcons reads the flags afresh, both on enabling and
 * after a mute action.
 */
#include "src/screens/windows/SettingsWindowStateController.h"

#include "engine/core/SceneObject.h"
#include "src/data/enums/SoundClipType.h"
#include "src/progression/SoundManager.h"
#include "src/widgets/WindowActionButton.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::SoundClipType;

void SettingsWindowStateController::OnInitialized() {
    if (auto* button = muteMusicBtn.Get()) button->RegisterClick(WindowAction::MuteMusic, {}, SoundClipType::Btn_Click);
    if (auto* button = muteSfxBtn.Get()) button->RegisterClick(WindowAction::MuteSfx, {}, SoundClipType::Btn_Click);
    if (auto* button = promoCodeBtn.Get()) button->RegisterClick(WindowAction::PromoCode, {}, SoundClipType::Btn_Click);
}

void SettingsWindowStateController::SetSettingsIcons() {
    using Code::Managers::SoundManager;
    auto show = [](const engine::Ref<engine::SceneObject>& icon, bool on) {
        if (engine::SceneObject* object = icon.Get()) object->SetActive(on);
    };
    // Both icons of a pair follow one flag with opposite values, so they swap: with MusicMuted
    // true, musicOnIcon hides and musicOffIcon shows.
    show(musicOnIcon, !SoundManager::MusicMuted);
    show(musicOffIcon, SoundManager::MusicMuted);
    show(soundOnIcon, !SoundManager::SfxMuted);
    show(soundOffIcon, SoundManager::SfxMuted);
}

}  // namespace Code::StateManagement
