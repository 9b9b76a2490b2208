#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Sequence.h"
#include "src/data/enums/PopUpType.h"

namespace Code::Gameplay {

class WorldText;

// The pooled text that pops up over a unit to show damage, healing, blocks and the like: it
// pops in, drifts upwards while slowing down, fades out and returns itself to its pool.
class FloatingTextPopUp : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/FloatingText";
    static constexpr float kFadeDelay = 0.75f;
    static constexpr float kFadeSeconds = 0.3f;

    engine::Ref<WorldText> textMesh;
    float moveSpeed = 2.f;
    engine::Color standardDamageColor{1.f, 1.f, 1.f, 1.f};
    engine::Color criticalDamageColor{1.f, 0.25f, 0.15f, 1.f};
    engine::Color fortDamageColor{0.85f, 0.85f, 0.85f, 1.f};
    engine::Color dodgeColor{0.6f, 0.85f, 1.f, 1.f};
    engine::Color healColor{0.35f, 1.f, 0.4f, 1.f};
    engine::Color poisonDamageColor{0.6f, 0.9f, 0.2f, 1.f};
    engine::Color gatherColor{1.f, 0.85f, 0.2f, 1.f};
    engine::Color gemPickUpColor{0.7f, 0.5f, 1.f, 1.f};
    engine::Color xpColor{0.4f, 0.8f, 1.f, 1.f};
    float smallerSize = 0.55f;
    float standardSize = 0.65f;
    float healingSize = 0.6f;
    float biggerSize = 0.8f;
    float criticalSize = 0.8f;

    engine::Color textColor = engine::Color::White();
    engine::Vector3 moveVector;
    // Called when the popup is handed back (once per Setup); it is kept for the popup's next use.
    std::function<void(FloatingTextPopUp&)> OnReturnToPool;
    engine::Sequence fadeOutTween;

    void Setup(const std::string& popUpText, Code::Data::GameplayData::PopUpType popUpType);
    // Hands the popup back once; later calls do nothing.
    void ReturnPool();
    void SetActive(bool active);

    void OnFrame() override;
    // A popup in its pool runs no tweens.
    void OnDisabled() override;

private:
    void StopTweens();

    engine::Sequence popTween_;
    // Set up and not yet handed back.
    bool lent_ = false;
};

}  // namespace Code::Gameplay
