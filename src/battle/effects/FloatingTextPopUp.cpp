/*
 * Setup starts one use of the popup: it stops leftover tweens, sets text and look, and launches a
 * scale sequence and a fade sequence side by side. OnFrame drifts the popup meanwhile, and the end
 * of the fade calls ReturnPool, which passes it to the pool's callback. The lent flag ties the two
 * together, so one Setup leads to at most one hand-back.
 */
#include "src/battle/effects/FloatingTextPopUp.h"

#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "src/battle/effects/WorldText.h"

namespace Code::Gameplay {

using Code::Data::GameplayData::PopUpType;

void FloatingTextPopUp::Setup(const std::string& popUpText, PopUpType popUpType) {
    StopTweens();
    lent_ = true;
    WorldText* label = textMesh.Get();
    if (label) label->text.assign(popUpText);

    // Burn numbers keep the look of the label's last use.
    const auto look = [&](float size, engine::Color color) {
        textColor = color;
        if (label) label->fontSize = size;
    };
    switch (popUpType) {
        case PopUpType::StandardDamage: look(smallerSize, standardDamageColor); break;
        case PopUpType::CriticalDamage: look(criticalSize, criticalDamageColor); break;
        case PopUpType::Healing: look(healingSize, healColor); break;
        case PopUpType::FortDamage: look(smallerSize, fortDamageColor); break;
        case PopUpType::Dodge: look(smallerSize, dodgeColor); break;
        case PopUpType::GatheredResource: look(biggerSize, gatherColor); break;
        case PopUpType::XP: look(standardSize, xpColor); break;
        case PopUpType::ResourcePickUp: look(standardSize, gemPickUpColor); break;
        case PopUpType::BaseHealOverTime: look(smallerSize, healColor); break;
        case PopUpType::PoisonDamage: look(smallerSize, poisonDamageColor); break;
        default: break;
    }
    // Needed even when the look is unchanged: the last fade left the label transparent, while
    // textColor kept its own alpha.
    if (label) label->color = textColor;

    engine::Transform& t = GetTransform();
    // Swells from 0.3 to 1.3 in 0.15 s and settles at 1 after 0.25 s, well before the fade begins
    // at 0.75 s.
    t.SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
    popTween_ = engine::Tweens::NewSequence();
    popTween_.Append(engine::Tweens::Scale(t, 1.3f, 0.15f)).Append(engine::Tweens::Scale(t, 1.f, 0.1f)).SetTarget(*this);

    moveVector = engine::Vector3(0.f, moveSpeed, 0.f);

    fadeOutTween = engine::Tweens::NewSequence();
    fadeOutTween.AppendInterval(kFadeDelay);
    // Without a label an equal wait takes the fade's place, so the popup still goes back after
    // 1.05 s.
    if (label) fadeOutTween.Append(engine::Tweens::Fade(*label, 0.f, kFadeSeconds));
    else fadeOutTween.AppendInterval(kFadeSeconds);
    // A weak hold on the popup, so a fade that outlasts it calls nothing.
    engine::Ref<FloatingTextPopUp> self(this);
    fadeOutTween.OnComplete([self] {
        if (FloatingTextPopUp* popup = self.Get()) popup->ReturnPool();
    });
    fadeOutTween.SetTarget(*this);
}

void FloatingTextPopUp::ReturnPool() {
    fadeOutTween.Kill(false);
    fadeOutTween = {};
    // The callback stays for the popup's next use; a popup not lent hands nothing back.
    if (!lent_) return;
    // Cleared before the callback, so that a nested ReturnPool does nothing and a nested Setup
    // keeps its new loan.
    lent_ = false;
    if (OnReturnToPool) OnReturnToPool(*this);
}

void FloatingTextPopUp::SetActive(bool active) { GetObject().SetActive(active); }

void FloatingTextPopUp::OnFrame() {
    const float dt = engine::FrameTime::DeltaTime();
    engine::Transform& t = GetTransform();
    t.SetPosition(t.GetPosition() + moveVector * dt);
    // Speed falls by four times itself per second: from 2, a frame of 0.016 s leaves 1.872. The
    // whole drift thus nears a quarter of moveSpeed, or 0.5 units.
    moveVector = moveVector - moveVector * (dt * 4.f);
}

void FloatingTextPopUp::OnDisabled() { StopTweens(); }

void FloatingTextPopUp::StopTweens() {
    popTween_.Kill(false);
    popTween_ = {};
    fadeOutTween.Kill(false);
    fadeOutTween = {};
}

}  // namespace Code::Gameplay
