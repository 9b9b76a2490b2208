/*
 * Registers builder functions for the battle's objects under template paths; a builder takes a
 * root object, adds components and children to it and links them with refs. RegisterPlaceholders
 * drives the other methods from the unit rows, the projectile table and the effect settings. Each
 * method checks its path first, so the earliest registration wins and the order of calls decides
 * between two sources of one path. Builders capture their values by copy and do not depend on the
 * caller's arguments staying alive.
 */
#include "src/battle/BattleTemplates.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SortingGroup.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/units/HealthBarController.h"
#include "src/battle/units/UnitAnimationSets.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitEventController.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/battle/units/UnitVisualFXHelper.h"
#include "src/battle/effects/FloatingTextPopUp.h"
#include "src/battle/effects/UnitProjectile.h"
#include "src/battle/effects/VFXObject.h"
#include "src/battle/effects/WorldText.h"
#include "src/data/collections/VFXSystemSettings.h"
#include "src/data/instances/UnitInstance.h"

namespace Code::Systems {

namespace {

// One burst of 12 at time 0 with no steady emission. The duration and the particles' lifetime are
// the same value, so with the 0.6 both callers pass, the burst has run out when the system's own
// time ends.
void BuildParticles(engine::SceneObject& object, float lifetime) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    particles->main.duration = lifetime;
    particles->main.looping = false;
    particles->main.startLifetime = lifetime;
    particles->main.startSpeed = 6.f;
    particles->main.startSize = 1.1f;
    particles->main.startColor = {1.f, 0.9f, 0.5f, 1.f};
    particles->emission.rateOverTime = 0.f;
    particles->emission.bursts = {{0.f, 12}};
    particles->shape.radius = 0.6f;
    particles->sortingOrder = 150;
}

}  // namespace

// Rows without a template path are skipped, and rows sharing a path leave the later ones without
// effect. Null effect settings end the work early, with the text, units and projectiles already
// registered.
void BattleTemplates::RegisterPlaceholders(const IBattleServices& services,
                                           const Code::Data::GameplayData::VFXSystemSettings* vfxSettings) {
    RegisterFloatingText();
    for (const auto& [id, row] : services.Units())
        if (row && !row->unitControllerTemplate.empty())
            RegisterUnit(row->unitControllerTemplate, row->visual, row->type,
                         row->team == Code::Data::GameplayData::UnitTeam::Enemy,
                         row->projectile == Code::Data::GameplayData::UnitProjectileType::StoneLarge);
    for (const auto& [kind, path] : services.GetProjectileDictionary()) RegisterProjectile(path, kind);
    if (!vfxSettings) return;
    for (const auto& pair : vfxSettings->vfxPairs) {
        // The effect object goes before the bare particles: if both fields held one path, the
        // template with the VFXObject would be the one kept.
        if (!pair.vfxObject.empty()) RegisterEffect(pair.vfxObject);
        if (!pair.asset.empty()) RegisterParticles(pair.asset);
    }
}

void BattleTemplates::RegisterFloatingText() {
    if (engine::Templates::Has(Code::Gameplay::FloatingTextPopUp::TemplatePath)) return;
    engine::Templates::Register(Code::Gameplay::FloatingTextPopUp::TemplatePath, [](engine::SceneObject& root) {
        auto* label = root.AddComponent<Code::Gameplay::WorldText>();
        auto* popup = root.AddComponent<Code::Gameplay::FloatingTextPopUp>();
        popup->textMesh = engine::Ref<Code::Gameplay::WorldText>(label);
        // Sizes in world units: about sixteen pixels at the resting camera, smaller than the
        // units they float over, so that a fight's numbers never hide its fighters.
        popup->smallerSize = 1.7f;
        popup->standardSize = 1.9f;
        popup->healingSize = 1.8f;
        popup->biggerSize = 2.3f;
        popup->criticalSize = 2.4f;
        popup->moveSpeed = 7.f;
    });
}

void BattleTemplates::RegisterUnit(const std::string& path, const std::string& spriteName,
                                   Code::Data::GameplayData::UnitType kind, bool enemySide, bool carriesLoad) {
    if (engine::Templates::Has(path)) return;
    // Looked up once at registration; the builder reuses the result instead of asking again for
    // each unit.
    auto animations = Code::Gameplay::Units::UnitAnimationSets::For(kind);
    const bool boss = kind == Code::Data::GameplayData::UnitType::EnemyBoss;
    const float barHeight = boss ? kBossHealthBarHeight : kHealthBarHeight;
    const float bodyHeight = boss ? kBossBodyHeight : kUnitBodyHeight;
    engine::Templates::Register(path, [spriteName, animations, barHeight, bodyHeight, enemySide,
                                       carriesLoad](engine::SceneObject& root) {
        auto* unit = root.AddComponent<Code::Gameplay::Units::UnitController>();
        auto* visualController = root.AddComponent<Code::Gameplay::Units::UnitVisualController>();
        auto* collider = root.AddComponent<engine::CircleCollider2D>();
        collider->SetRadius(kUnitColliderRadius);
        // The root stands at the feet and is not scaled here, so the offset lifts the circle to
        // the body: with radius 1 it spans heights 1 to 3, or 2.9 to 4.9 for a boss.
        collider->SetOffset({0.f, bodyHeight});
        auto* body = root.AddComponent<engine::Rigidbody2D>();

        // The drawing scale sits on this child alone. On the root it would also enlarge the
        // collider and the health bar, whose sizes are given in plain world units.
        engine::SceneObject* visual = engine::CreateObject("Visual", &root);
        visual->GetTransform().SetLocalPosition({0.f, bodyHeight, 0.f});
        visual->GetTransform().SetLocalScale(engine::Vector3::One() * kUnitDrawScale);
        visual->AddComponent<engine::SpriteRenderer>(spriteName);
        auto* animator = visual->AddComponent<engine::Animator>();
        animator->SetController(animations);
        visual->AddComponent<Code::Gameplay::Units::UnitEventController>();
        auto* fx = visual->AddComponent<Code::Gameplay::Units::UnitVisualFXHelper>();
        engine::SceneObject* muzzle = engine::CreateObject("ProjectileSpawnPoint", visual);
        // Scaled along with its parent: 0.4 and 0.3 become 1.08 and 0.81 in the world, so the
        // point lies 2.81 above an ordinary unit's feet and 4.71 above a boss's.
        muzzle->GetTransform().SetLocalPosition({0.4f, 0.3f, 0.f});
        fx->projectileSpawnPoint = engine::Ref<engine::Transform>(&muzzle->GetTransform());
        // Units that carry nothing get no sprite at the spawn point, and their projectileSprite
        // and stoneSprite keep the controller's own defaults.
        if (carriesLoad) {
            auto* load = muzzle->AddComponent<engine::SpriteRenderer>(kStoneSprite);
            // As large as the stone once thrown: the visual is drawn scaled up.
            load->size = engine::Vector2(kProjectileSize, kProjectileSize) / kUnitDrawScale;
            unit->projectileSprite = engine::Ref<engine::SpriteRenderer>(load);
            unit->stoneSprite = kStoneSprite;
        }

        // A child of the root, not of the visual, so that its height and size stay free of the
        // drawing scale.
        engine::SceneObject* barObject = engine::CreateObject("HealthBar", &root);
        barObject->GetTransform().SetLocalPosition({0.f, barHeight, 0.f});
        auto* bar = barObject->AddComponent<Code::Gameplay::Units::HealthBarController>();
        bar->size = {kHealthBarWidth, kHealthBarThickness};
        // Darker as the unit weakens, in its side's colour.
        if (enemySide)
            bar->ColorGradient.keys = {{0.f, {0.55f, 0.08f, 0.08f, 1.f}}, {1.f, {0.95f, 0.25f, 0.2f, 1.f}}};
        else
            bar->ColorGradient.keys = {{0.f, {0.45f, 0.6f, 0.12f, 1.f}}, {1.f, {0.25f, 0.9f, 0.3f, 1.f}}};
        // A new unit shows no bar until healthBarObject is activated, which is why the unit gets a
        // ref to the object besides the one to the bar.
        barObject->SetActive(false);

        // The parts are linked by hand once all of them exist; a part added above stays unknown to
        // the controllers until its ref is set here. The headshot point is the visual's own node,
        // so it lies at body height, not at the top of the art.
        visualController->unitAnimator = engine::Ref<engine::Animator>(animator);
        unit->UnitVisualController = engine::Ref<Code::Gameplay::Units::UnitVisualController>(visualController);
        unit->UnitCollider = engine::Ref<engine::Collider2D>(collider);
        unit->unitRb = engine::Ref<engine::Rigidbody2D>(body);
        unit->healthBar = engine::Ref<Code::Gameplay::Units::HealthBarController>(bar);
        unit->healthBarObject = barObject->GetRef();
        unit->headShotTransform = engine::Ref<engine::Transform>(&visual->GetTransform());
    });
}

void BattleTemplates::RegisterProjectile(const std::string& path, Code::Data::GameplayData::UnitProjectileType kind) {
    // Unlike the effect paths, which the caller filters, an empty projectile path is turned away
    // here.
    if (path.empty() || engine::Templates::Has(path)) return;
    engine::Templates::Register(path, [kind](engine::SceneObject& root) {
        auto* projectile = root.AddComponent<Code::Gameplay::Units::UnitProjectile>();
        projectile->unitProjectileType = kind;
        auto* sprite = root.AddComponent<engine::SpriteRenderer>("Fx_Ring");
        sprite->size = {kProjectileSize, kProjectileSize};
        // Straight shots find what they fly through by their trigger.
        auto* collider = root.AddComponent<engine::CircleCollider2D>();
        // Half the sprite's size, so the circle just fits inside the drawn square.
        collider->SetRadius(kProjectileColliderRadius);
        collider->SetTrigger(true);
        // Kinematic, so that gravity and contacts do not push the shot and its movement is left to
        // code.
        root.AddComponent<engine::Rigidbody2D>()->SetKinematic(true);
        auto* trail = root.AddComponent<engine::LineRenderer>();
        projectile->projectileSprite = engine::Ref<engine::SpriteRenderer>(sprite);
        projectile->trail = engine::Ref<engine::LineRenderer>(trail);
    });
}

void BattleTemplates::RegisterEffect(const std::string& path, bool isStatus) {
    if (engine::Templates::Has(path)) return;
    engine::Templates::Register(path, [isStatus](engine::SceneObject& root) {
        BuildParticles(root, 0.6f);
        auto* group = root.AddComponent<engine::SortingGroup>();
        auto* effect = root.AddComponent<VFXObject>();
        // BuildParticles returns nothing, so its system is fetched from the root; it has to run
        // before this line or the ref would be empty.
        effect->visualEffect = engine::Ref<engine::ParticleSystem>(root.GetComponent<engine::ParticleSystem>());
        effect->sortingGroup = engine::Ref<engine::SortingGroup>(group);
        effect->IsStatus = isStatus;
    });
}

// Only the particle system, without the VFXObject and sorting group that RegisterEffect adds.
void BattleTemplates::RegisterParticles(const std::string& path) {
    if (engine::Templates::Has(path)) return;
    engine::Templates::Register(path, [](engine::SceneObject& root) { BuildParticles(root, 0.6f); });
}

}  // namespace Code::Systems
