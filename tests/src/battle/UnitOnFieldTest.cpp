/*
 * Drives units on a running battle and checks what they show and announce: damage and death,
 * animation callbacks, facing, aiming, health bars, floating numbers, projectiles and target
 * reach. Units are spawned by raising events on the bus, and the tests then read them back from
 * the spawn system, which keeps them in its list. Witness receivers record the events the battle
 * raises in answer. The base fixture registers its witness and starts the battle in SetUp; derived
 * fixtures add unit rows through AddRows and extend that set-up. Battle time passes through
 * Frames, and the frame counts below are at 60 per second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "src/battle/states/AttackState.h"
#include "src/battle/states/ExplodeState.h"
#include "src/battle/states/HealState.h"
#include "src/battle/states/RangedAttackState.h"
#include "src/battle/units/HealthBarController.h"
#include "src/battle/units/UnitInitData.h"
#include "src/battle/units/UnitVisualController.h"
#include "src/battle/units/UnitVisualFXHelper.h"
#include "src/battle/effects/FloatingTextPopUp.h"
#include "src/battle/effects/SpawnSystem.h"
#include "src/battle/effects/UnitProjectileData.h"
#include "src/battle/effects/WorldText.h"
#include "src/core/events/ProjectileEvents.h"
#include "src/core/events/StatusEvents.h"
#include "src/data/instances/RewardPack.h"
#include "tests/src/battle/BattleFixture.h"

namespace {

using Code::Data::GameplayData::PopUpType;
using Code::Data::GameplayData::SoundClipType;
using Code::Data::GameplayData::StatusType;
using Code::Data::GameplayData::UnitCategory;
using Code::Data::GameplayData::UnitProjectileType;
using Code::Data::GameplayData::UnitType;
using Code::Gameplay::Units::IDamageable;
using Code::Gameplay::Units::UnitAnimationType;
using Code::Gameplay::Units::UnitController;

// Notes the deaths and pushes the battle announces.
class Witness : public Code::Core::IBaseEventReceiver {
public:
    void OnEvent(Code::Core::IEvent& e) override {
        // As gives null for an event of another type, so one receiver can serve three
        // registrations. Copies are kept because the tests look at them after the raise has
        // returned.
        if (auto* death = e.As<Code::Events::OnUnitDeath>()) deaths.push_back(*death);
        if (auto* push = e.As<Code::Events::OnPushEnemies>()) pushes.push_back(*push);
        if (auto* text = e.As<Code::Events::OnSpawnFloatingText>()) texts.push_back(text->floatingText);
    }
    std::vector<Code::Events::OnUnitDeath> deaths;
    std::vector<Code::Events::OnPushEnemies> pushes;
    std::vector<std::string> texts;
};

class UnitOnFieldTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The witness is registered before StartBattle, so events raised during the start are
        // recorded too.
        Bus().Register<Code::Events::OnUnitDeath>(&witness_, 0);
        Bus().Register<Code::Events::OnPushEnemies>(&witness_, 0);
        Bus().Register<Code::Events::OnSpawnFloatingText>(&witness_, 5);
        StartBattle();
    }

    UnitController* Ally() {
        Bus().Raise(Code::Events::OnSpawnNewUnit(kAlly));
        // Relies on Raise having finished the spawn when it returns: the new unit is then the last
        // in the list.
        return host_->SpawnSystem->unitsInTheScene.back().Get();
    }
    UnitController* Enemy(std::shared_ptr<Code::Data::GameplayData::RewardPack> pack = nullptr) {
        // The init data carries the row, the side and an optional reward pack. Without an argument
        // the pack is null.
        auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
        init->data = services_->GetUnitData(kEnemy);
        init->isEnemy = true;
        init->enemyRewardPack = std::move(pack);
        Bus().Raise(Code::Events::OnEnemyCreate(kEnemy, init));
        return host_->SpawnSystem->unitsInTheScene.back().Get();
    }
    static engine::SpriteRenderer& Sprite(UnitController& unit) {
        return *unit.UnitVisualController->GetSpriteComponents().at(0).Get();
    }
    void Hit(UnitController& unit, float damage) {
        // Strikes through the damage interface with no status and a zero vector, so what follows
        // comes from the damage alone.
        engine::Ref<IDamageable> target = unit.GetUnitRef();
        target->TakeDamage(damage, false, false, {0.f, 0.f}, StatusType::None);
    }

    Witness witness_;
};

TEST_F(UnitOnFieldTest, AUnitDiesOnceHoweverManyHitsReachIt) {
    auto pack = std::make_shared<Code::Data::GameplayData::RewardPack>();
    UnitController* enemy = Enemy(pack);
    // The two hits of 60 and 40 add up to the unit's full health. Death therefore comes at exactly
    // zero and does not wait for a value below it.
    Hit(*enemy, 60);
    EXPECT_TRUE(witness_.deaths.empty());
    Hit(*enemy, 40);  // exactly 0 left
    ASSERT_EQ(witness_.deaths.size(), 1u);
    const auto& death = witness_.deaths[0];
    EXPECT_EQ(death.unit.Get(), static_cast<IDamageable*>(enemy));
    EXPECT_TRUE(death.isEnemy);
    EXPECT_FALSE(death.instantKilling);
    EXPECT_FALSE(death.cleanup);
    // The pack is compared by pointer: the death event hands on the same object the enemy was
    // created with.
    EXPECT_EQ(death.enemyRewardPack, pack);
    EXPECT_FALSE(enemy->healthBarObject->IsActiveSelf());

    // Counted after the death, so three more hits on the dead unit must add no death, no number
    // and no sound.
    const size_t texts = witness_.texts.size();
    const size_t sounds = services_->sounds.size();
    for (int i = 0; i < 3; ++i) Hit(*enemy, 10);
    EXPECT_EQ(witness_.deaths.size(), 1u);
    EXPECT_EQ(witness_.texts.size(), texts);
    EXPECT_EQ(services_->sounds.size(), sounds);
}

TEST_F(UnitOnFieldTest, AHitShowsANumberFlashesAndEasesTheBar) {
    UnitController* ally = Ally();
    EXPECT_FALSE(ally->healthBarObject->IsActiveSelf());
    Hit(*ally, 60);
    EXPECT_EQ(witness_.texts, std::vector<std::string>{"60"});
    EXPECT_EQ(services_->CountOf(SoundClipType::Hit), 1);
    ASSERT_EQ(host_->SpawnSystem->spawnedTexts.size(), 1u);
    // The popup is held by its own reference because the spawn system drops it from spawnedTexts
    // when it returns to the pool, and it is still inspected after that.
    engine::Ref<Code::Gameplay::FloatingTextPopUp> popup = host_->SpawnSystem->spawnedTexts[0];
    EXPECT_EQ(popup->textMesh->text, "60");
    EXPECT_FLOAT_EQ(popup->textMesh->fontSize, popup->smallerSize);

    auto* bar = ally->healthBar.Get();
    EXPECT_TRUE(ally->healthBarObject->IsActiveSelf());
    EXPECT_FLOAT_EQ(bar->healthBarSlider.value, 1.f);  // a first wound starts from a full bar
    // About 0.13 s in, the flash has begun and the bar is still on its way from 1 to 0.4, the
    // share left after losing 60 of 100.
    Frames(8);
    EXPECT_GT(Sprite(*ally).GetFloat(engine::SpriteRenderer::kHitFlash), 0.f);
    EXPECT_GT(bar->healthBarSlider.value, 0.4f);
    // After 20 frames, about 0.33 s, the bar has arrived at 0.4 and no longer moves.
    Frames(12);
    EXPECT_FLOAT_EQ(bar->healthBarSlider.value, 0.4f);
    EXPECT_FLOAT_EQ(Sprite(*ally).GetFloat(engine::SpriteRenderer::kHitFlash), 1.f);

    // The number starts fading 0.75 s after it appeared and is back in its pool after 1.05 s.
    Frames(26);  // 46 frames, about 0.77 s
    EXPECT_TRUE(popup->GetObject().IsActiveSelf());
    EXPECT_LT(popup->textMesh->color.a, 1.f);
    Frames(18);  // 64 frames, about 1.07 s
    EXPECT_FALSE(popup->GetObject().IsActiveSelf());
    EXPECT_TRUE(host_->SpawnSystem->spawnedTexts.empty());

    // Healed to full, the bar hides.
    ally->statsState->RestoreHP();
    EXPECT_FALSE(ally->healthBarObject->IsActiveSelf());
}

TEST_F(UnitOnFieldTest, FloatingNumbersTakeTheLookOfTheirKind) {
    Bus().Raise(Code::Events::OnSpawnFloatingText({0, 0, 0}, "18", PopUpType::CriticalDamage));
    engine::Ref<Code::Gameplay::FloatingTextPopUp> popup = host_->SpawnSystem->spawnedTexts.at(0);
    EXPECT_FLOAT_EQ(popup->textMesh->fontSize, popup->criticalSize);
    EXPECT_EQ(popup->textMesh->color, popup->criticalDamageColor);
    popup->ReturnPool();
    // The second return must change nothing. An object put in the pool twice could be handed out
    // for two numbers at once, so the inactive count has to stay at 1.
    popup->ReturnPool();
    EXPECT_EQ(host_->SpawnSystem->FloatingTextPopUpPool->CountInactive(), 1);
    Frames(70);  // the old fade never returns it a second time
    Bus().Raise(Code::Events::OnSpawnFloatingText({0, 0, 0}, "5", PopUpType::StandardDamage));
    // The pool hands back the very object that was critical a moment ago, so size and colour must
    // be set anew for a standard number.
    EXPECT_EQ(host_->SpawnSystem->spawnedTexts.at(0), popup);
    EXPECT_FLOAT_EQ(popup->textMesh->fontSize, popup->smallerSize);
    EXPECT_EQ(popup->textMesh->color, popup->standardDamageColor);
    // It drifts up and slows down; a popup lives its full 1.05 s again.
    const float y0 = popup->GetTransform().GetPosition().y;
    Frames(15);
    const float y1 = popup->GetTransform().GetPosition().y;
    EXPECT_GT(y1, y0);
    // In 15 frames, a quarter of a second, a steady moveSpeed would cover moveSpeed / 4. Slowing
    // down keeps the distance under that, and the small addition absorbs rounding.
    EXPECT_LT(y1 - y0, popup->moveSpeed / 4.f + 1e-3f);
    EXPECT_TRUE(popup->GetObject().IsActiveSelf());
}

TEST_F(UnitOnFieldTest, AnimationEventsComeFromTheClipsAndReachTheCallbacks) {
    UnitController* ally = Ally();
    int attacks = 0, deaths = 0;
    ally->SetAnimation(UnitAnimationType::Attack, [&] { ++attacks; });
    Frames(12);  // the attack clip raises its event 0.3 s in
    EXPECT_EQ(attacks, 0);
    // The first 12 frames reach 0.2 s and these 8 reach about 0.33 s, so the event at 0.3 s falls
    // between the two checks.
    Frames(8);
    EXPECT_EQ(attacks, 1);
    Hit(*ally, 10);
    ally->SetAnimation(UnitAnimationType::Death, [&] { ++deaths; });
    // The bar was brought up by the hit and the unit still has health left; starting the death
    // animation is what hides it.
    EXPECT_FALSE(ally->healthBarObject->IsActiveSelf());
    Frames(45);
    EXPECT_EQ(deaths, 1);
    // The attack callback stays at one call: the death clip's event goes to its own callback.
    EXPECT_EQ(attacks, 1);
}

TEST_F(UnitOnFieldTest, AnOwnersReactionKeepsItsOwnerUntilTheUnitDropsIt) {
    using Code::Gameplay::Units::AnimationReaction;
    // What a unit state sets on each attack: an operation of an owner the reaction holds. This
    // one drops its own reaction mid-call and goes on using itself afterwards.
    struct Record {
        int calls = 0;
        bool gone = false;
        bool aliveAfterDrop = false;
    };
    struct Owner {
        UnitController* unit = nullptr;
        Record* record = nullptr;
        ~Owner() { record->gone = true; }
        void React() {
            // This clears the member that holds the reaction, and with it that hold on the owner.
            // The next lines still use the owner's fields, so the call in progress has to keep it
            // alive until React returns.
            unit->OnAttackCallback = nullptr;
            record->aliveAfterDrop = !record->gone;
            ++record->calls;
        }
    };
    UnitController* ally = Ally();
    Record first;
    // The shared pointer is a temporary, so after this statement the reaction is the owner's sole
    // holder. That is why the gone flag shows exactly when the reaction lets go.
    ally->SetAnimation(UnitAnimationType::Attack,
                       AnimationReaction::Of<&Owner::React>(std::shared_ptr<Owner>(new Owner{ally, &first})));
    EXPECT_FALSE(first.gone) << "the reaction holds its owner";
    Frames(20);  // the clip's event, 0.3 s in
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.aliveAfterDrop) << "the call finished on a live owner";
    EXPECT_TRUE(first.gone) << "and then let it go";
    EXPECT_FALSE(ally->OnAttackCallback);
    // An owner replaced by another is let go at once; the event reaches the new one.
    Record second, third;
    ally->OnAttackCallback = AnimationReaction::Of<&Owner::React>(std::shared_ptr<Owner>(new Owner{ally, &second}));
    ally->OnAttackCallback = AnimationReaction::Of<&Owner::React>(std::shared_ptr<Owner>(new Owner{ally, &third}));
    EXPECT_TRUE(second.gone);
    // Called directly, without a clip, to show that the event reaches whichever reaction is set at
    // that moment.
    ally->OnAttack();
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(third.calls, 1);
    EXPECT_TRUE(third.aliveAfterDrop);
    EXPECT_TRUE(third.gone);
    // A reaction made from a null owner is empty and tests as false, so it is never mistaken for
    // one that can be called.
    EXPECT_FALSE(AnimationReaction::Of<&Owner::React>(std::shared_ptr<Owner>()));
}

TEST_F(UnitOnFieldTest, TheRangedFlagByRow) {
    struct Case {
        const char* name;
        UnitType type;
        UnitCategory category;
        bool isEnemy;
        UnitProjectileType projectile;
        bool templateFlag;
        bool expected;
    };
    // For the two enemies the projectile decides. For allies the cannoneer's type or the hero's
    // category turns the flag on, while the horseman and the ice tank keep what they had. In the
    // four deciding rows the expected value is the opposite of the template's, so a flag left
    // untouched would fail.
    const Case cases[] = {
        {"enemy footman with a projectile", UnitType::Footman, UnitCategory::Melee, true, UnitProjectileType::Arrow, false, true},
        {"enemy footman without one", UnitType::Footman, UnitCategory::Melee, true, UnitProjectileType::None, true, false},
        {"ally cannoneer", UnitType::Cannoneer, UnitCategory::Support, false, UnitProjectileType::None, false, true},
        {"ally horseman keeps the template's flag", UnitType::Horseman, UnitCategory::Support, false,
         UnitProjectileType::None, true, true},
        {"ally ice tank keeps the template's flag", UnitType::IceTank, UnitCategory::Magic, false,
         UnitProjectileType::None, false, false},
        {"ranged hero", UnitType::Zeus, UnitCategory::Hero, false, UnitProjectileType::None, false, true},
    };
    UnitController* unit = Ally();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
        init->data = battletest::Row(77, c.type, c.category);
        init->data->projectile = c.projectile;
        init->isEnemy = c.isEnemy;
        // Stands in for the template's own setting and has to come before SetData, which may
        // override it. The unit is reused between rows, so this also wipes the previous result.
        unit->SetRanged(c.templateFlag);
        unit->SetData(init);
        EXPECT_EQ(unit->IsRanged(), c.expected);
        EXPECT_EQ(unit->IsEnemy(), c.isEnemy);
    }
    // SetData takes a std::any and casts it to the init data, so a wrong type is reported by an
    // exception.
    EXPECT_THROW(unit->SetData(std::any(42)), std::bad_any_cast);
}

TEST_F(UnitOnFieldTest, FacingMirrorsTheUnitButNeverItsBar) {
    struct Case {
        bool enemy;
        float scaleBefore;
        bool right;
        float scaleAfter;
    };
    // Facing right means a positive x scale for an ally and a negative one for an enemy. The size
    // is kept: -1.2 becomes 1.2 and not 1.
    const Case cases[] = {{false, -1.2f, true, 1.2f}, {true, 1.2f, true, -1.2f}, {false, 1.f, false, -1.f},
                          {true, -1.f, false, 1.f}};
    for (const Case& c : cases) {
        UnitController* unit = c.enemy ? Enemy() : Ally();
        unit->GetTransform().SetLocalScale({c.scaleBefore, 1.2f, 1.f});
        unit->DirectUnit(c.right);
        EXPECT_FLOAT_EQ(unit->GetTransform().GetLocalScale().x, c.scaleAfter);
        EXPECT_FLOAT_EQ(unit->GetTransform().GetLocalScale().y, 1.2f);
        const float bar = unit->healthBarObject->GetTransform().GetLocalScale().x;
        // The bar's local sign follows the unit's. Under a unit mirrored to -1.2 the bar is
        // negative as well, and the product of the two is positive, so the bar still reads the
        // same way round.
        EXPECT_EQ(bar > 0.f, c.scaleAfter > 0.f);
        EXPECT_GT(unit->healthBarObject->GetTransform().GetLossyScale().x, 0.f);
    }
}

TEST_F(UnitOnFieldTest, AChargingLancerPushesOnlyEnemies) {
    // The new row needs a template registered for it, and the battle is started again before a
    // unit of that row is spawned.
    services_->units[240] = battletest::Row(240, UnitType::Lancer, UnitCategory::Support);
    Code::Systems::BattleTemplates::RegisterPlaceholders(*services_, nullptr);
    FinishBattle();
    StartBattle();
    Bus().Raise(Code::Events::OnSpawnNewUnit(240));
    UnitController* lancer = host_->SpawnSystem->unitsInTheScene.back().Get();
    UnitController* ally = Ally();
    UnitController* enemy = Enemy();
    // Both stand on the same spot, so there is no direction from one to the other. The push is
    // then expected to report a zero vector.
    enemy->GetTransform().SetLocalPosition(lancer->GetTransform().GetLocalPosition());

    // The collision handler is called by hand, so the outcome doesn't depend on physics. Three
    // touches follow: an enemy before the charge, an ally during it, and an enemy during it; the
    // last one alone pushes.
    lancer->OnCollisionEnter(*enemy->UnitCollider);
    EXPECT_TRUE(witness_.pushes.empty());  // charge off
    lancer->UnitVisualController->ChargeEnabled();
    lancer->OnCollisionEnter(*ally->UnitCollider);
    EXPECT_TRUE(witness_.pushes.empty());
    lancer->OnCollisionEnter(*enemy->UnitCollider);
    ASSERT_EQ(witness_.pushes.size(), 1u);
    EXPECT_EQ(witness_.pushes[0].pushedUnit.Get(), enemy);
    EXPECT_EQ(witness_.pushes[0].pushDirection, engine::Vector3::Zero());
    EXPECT_FLOAT_EQ(witness_.pushes[0].pushPower, 20.f);
}

TEST_F(UnitOnFieldTest, AReusedUnitStartsClean) {
    UnitController* ally = Ally();
    auto* visual = ally->UnitVisualController.Get();
    // Noted before the unit is disturbed, for comparison after reuse.
    const float speed = visual->GetAnimatorSpeed();
    // From here the unit collects leftovers of its first life: an animator lock, a burn tint, a
    // hit flash, a visible bar and a waiting attack callback. The checks at the end look for each
    // of them.
    visual->AddAnimatorLock(StatusType::Freeze);
    Sprite(*ally).SetFloat(engine::SpriteRenderer::kBurn, 1.f);
    Hit(*ally, 10);
    int fired = 0;
    ally->SetAnimation(UnitAnimationType::Attack, [&] { ++fired; });
    ally->OnReturnToPool();
    // Half a second is past the attack clip's event at 0.3 s, so a callback that survived the
    // return would have fired.
    Frames(30);  // nothing runs on a unit in its pool
    EXPECT_EQ(fired, 0);
    UnitController* again = Ally();
    // Stops the test unless the pool gave back the same object, since the checks below would say
    // nothing about a fresh one.
    ASSERT_EQ(again, ally);
    EXPECT_TRUE(visual->animatorLocks.empty());
    EXPECT_FLOAT_EQ(visual->GetAnimatorSpeed(), speed);
    EXPECT_FLOAT_EQ(Sprite(*ally).GetFloat(engine::SpriteRenderer::kBurn), 0.f);
    EXPECT_FLOAT_EQ(Sprite(*ally).GetFloat(engine::SpriteRenderer::kHitFlash), 0.f);
    EXPECT_FALSE(ally->OnAttackCallback);
    EXPECT_FALSE(ally->healthBarObject->IsActiveSelf());
}

TEST_F(UnitOnFieldTest, AimLocksAndSpeedRules) {
    UnitController* ally = Ally();
    auto* visual = ally->UnitVisualController.Get();
    engine::Animator& animator = *visual->unitAnimator;
    const engine::Vector3 at = ally->GetTransform().GetPosition();
    struct Aim {
        engine::Vector3 offset;
        float x, y;
    };
    // The offset is scaled to length 1 in the plane: (-3, -4) has length 5 and gives 0.6 and -0.8,
    // with x expected as positive although the target is to the left. An offset in depth alone has
    // no direction in the plane and gives (1, 0).
    const Aim aims[] = {{{0, 5, 0}, 0.f, 1.f}, {{-3, -4, 0}, 0.6f, -0.8f}, {{0, 0, 2}, 1.f, 0.f}};
    for (const Aim& a : aims) {
        visual->UpdateAimDirection(at + a.offset);
        EXPECT_NEAR(animator.GetFloat("AimX"), a.x, 1e-5f);
        EXPECT_NEAR(animator.GetFloat("AimY"), a.y, 1e-5f);
    }
    visual->UpdateAimDirection(at + engine::Vector3(0.0005f, 0, 0));
    EXPECT_NEAR(animator.GetFloat("AimX"), 1.f, 1e-5f);  // unchanged

    visual->AddAnimatorLock(StatusType::Freeze);
    // Locks are kept by status. Taking away Freeze while Stun remains leaves the animator at 0,
    // and the speed returns once the last lock is gone.
    visual->AddAnimatorLock(StatusType::Stun);
    EXPECT_FLOAT_EQ(visual->GetAnimatorSpeed(), 0.f);
    visual->RemoveAnimatorLock(StatusType::Freeze);
    EXPECT_FLOAT_EQ(visual->GetAnimatorSpeed(), 0.f);
    visual->RemoveAnimatorLock(StatusType::Stun);
    EXPECT_FLOAT_EQ(visual->GetAnimatorSpeed(), 1.f);
    // A request above 1 leaves the speed at 1, while 0.5 below is taken as given.
    visual->SetAnimatorSpeed(2.f);
    EXPECT_FLOAT_EQ(visual->GetAnimatorSpeed(), 1.f);
    visual->SetAnimatorSpeed(0.5f);
    EXPECT_FLOAT_EQ(visual->GetAnimatorSpeed(), 0.5f);
    visual->SetAnimatorSpeed(1.f);
    EXPECT_FLOAT_EQ(visual->GetAnimatorSpeed(), 1.f);
    // A multiplier of 0 is raised to 0.01, so the attack clip keeps moving, however slowly.
    visual->SetAttackAnimationSpeedMultiplier(0.f);
    EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeedMultiplier"), 0.01f);
}

TEST_F(UnitOnFieldTest, HealthBarProgressTextAndBossFade) {
    UnitController* ally = Ally();
    auto* bar = ally->healthBar.Get();
    bar->SetProgress(0.5f);  // hidden: nothing changes
    EXPECT_FLOAT_EQ(bar->healthBarSlider.value, 1.f);
    ally->healthBarObject->SetActive(true);
    // The test attaches its own label so that progressText has something to write to.
    engine::SceneObject* label = engine::CreateObject("Label", ally->healthBarObject.Get());
    bar->progressText = engine::Ref<Code::Gameplay::WorldText>(label->AddComponent<Code::Gameplay::WorldText>());
    // Halves go to the even number: 12.5 becomes 12 and 13.5 becomes 14.
    const std::pair<float, const char*> texts[] = {{0.125f, "12%"}, {0.135f, "14%"}, {0.4f, "40%"}};
    for (const auto& [share, text] : texts) {
        bar->UpdateText(share);
        EXPECT_EQ(bar->progressText->text, text);
    }
    // Shares are held within 0 and 1, so 1.3 fills the bar and -0.2 below empties it and reads as
    // 0%.
    bar->SetProgress(1.3f);
    EXPECT_FLOAT_EQ(bar->healthBarSlider.value, 1.f);
    // From here the bar counts as a boss's, and once emptied it also fades out: begun after 20
    // frames, finished by 55, about 0.92 s.
    bar->IsBossBar = true;
    bar->SetProgress(-0.2f);
    Frames(20);
    EXPECT_FLOAT_EQ(bar->healthBarSlider.value, 0.f);
    EXPECT_EQ(bar->progressText->text, "0%");
    EXPECT_LT(bar->canvasGroup.alpha, 1.f);
    Frames(35);
    EXPECT_FLOAT_EQ(bar->canvasGroup.alpha, 0.f);
}

}  // namespace

namespace {

// Notes the projectile hits the battle reports.
class HitWitness : public Code::Core::IBaseEventReceiver {
public:
    void OnEvent(Code::Core::IEvent& e) override {
        // The raw pointers are kept for comparing identity, not for calling the targets.
        if (auto* hit = e.As<Code::Events::OnProjectileHit>()) targets.push_back(hit->target.Get());
    }
    std::vector<IDamageable*> targets;
};

// The field with an arrow template, a boss row and the shot reports noted.
class ShotTest : public UnitOnFieldTest {
protected:
    static constexpr int32_t kBoss = 1700;
    void AddRows() override {
        // Keeps the base rows, then adds the arrow's template path and the boss that these tests
        // need.
        UnitOnFieldTest::AddRows();
        services_->projectiles[UnitProjectileType::Arrow] = "Prefabs/Projectiles/TestArrow";
        services_->units[kBoss] = battletest::Row(kBoss, UnitType::EnemyBoss, UnitCategory::Melee, 900.f, "Enemy_Boss");
    }
    void SetUp() override {
        UnitOnFieldTest::SetUp();
        Bus().Register<Code::Events::OnProjectileHit>(&hits_, 0);
    }
    UnitController* Boss() {
        auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
        init->data = services_->GetUnitData(kBoss);
        init->isEnemy = true;
        Bus().Raise(Code::Events::OnEnemyCreate(kBoss, init));
        return host_->SpawnSystem->unitsInTheScene.back().Get();
    }
    HitWitness hits_;
};

}  // namespace

TEST_F(ShotTest, AShotAimsAboveItsTargetByTheTargetsKind) {
    UnitController* enemy = Enemy();
    UnitController* boss = Boss();
    ASSERT_TRUE(enemy && boss);
    const engine::Vector3 at{3.f, 1.f, 0.f};
    // Builds the event without raising it, so no shot is spawned: the aim point is worked out in
    // the event's constructor. From y 1 an ordinary enemy is aimed at 2 higher, at 3, a boss 4
    // higher, at 5, and an empty target at the given point itself.
    const auto aim = [&](Code::Events::DamageableRef target) {
        return Code::Events::OnSpawnProjectile(UnitProjectileType::Arrow, std::move(target), {}, {}, at, nullptr)
            .targetPosition;
    };
    EXPECT_EQ(aim(enemy->GetUnitRef()), engine::Vector3(3.f, 3.f, 0.f));
    EXPECT_EQ(aim(boss->GetUnitRef()), engine::Vector3(3.f, 5.f, 0.f));
    EXPECT_EQ(aim({}), at);
}

TEST_F(ShotTest, AStraightPiercingShotHitsWhatItFliesThrough) {
    UnitController* ally = Ally();
    UnitController* enemy = Enemy();
    ASSERT_TRUE(ally && enemy);
    auto data = std::make_shared<Code::Gameplay::Units::UnitProjectileData>();
    data->damage = 5.f;
    data->peircingCount = 1;
    const engine::Vector3 from = ally->GetTransform().GetPosition();
    Bus().Raise(Code::Events::OnSpawnProjectile(UnitProjectileType::Arrow, enemy->GetUnitRef(), ally->GetUnitRef(),
                                                from, enemy->GetTransform().GetPosition(), data));
    // Steps one frame at a time and stops at the first report, so the count below is of that
    // moment. The limit of 400 frames, about 6.7 s, ends the wait if the arrow never hits.
    for (int i = 0; i < 400 && hits_.targets.empty(); ++i) Frames(1);
    ASSERT_EQ(hits_.targets.size(), 1u);
    EXPECT_EQ(hits_.targets[0], static_cast<IDamageable*>(enemy));
}

// A wounded unit's bar draws on its art's layer, in front of the battlefield behind it.
TEST_F(UnitOnFieldTest, TheHealthBarDrawsOnTheLayerOfItsUnitsArt) {
    UnitController* unit = Ally();
    ASSERT_NE(unit, nullptr);
    // A bar is hidden until its unit is wounded, so the hit comes before its draw items are
    // collected.
    Hit(*unit, 30.f);
    Frames(2);
    auto* bar = unit->healthBar.Get();
    ASSERT_NE(bar, nullptr);
    engine::DrawList barItems, artItems;
    bar->CollectDrawItems(barItems, nullptr);
    Sprite(*unit).CollectDrawItems(artItems, nullptr);
    // Without these two checks an empty bar list would pass the loop unseen, and an empty art list
    // would leave front() with nothing to refer to.
    ASSERT_FALSE(barItems.Items().empty());
    ASSERT_FALSE(artItems.Items().empty());
    for (const auto& item : barItems.Items()) EXPECT_EQ(item.layer, artItems.Items().front().layer);
}

namespace {

using Code::Gameplay::Units::BaseUnitState;
using Code::Gameplay::Units::HeldTarget;

// A striking state, how to make it and where it holds its target.
struct TargetingCase {
    const char* name;
    // Plain function pointers suffice, because the lambdas that fill them capture nothing.
    std::shared_ptr<BaseUnitState> (*make)();
    const HeldTarget& (*held)(const BaseUnitState&);
};

// The states name their target field differently, target or healTarget, so the field comes in as a
// member pointer. The cast in held is valid just for a state made by the same case, which is how
// the test uses the pair.
template <class State, HeldTarget State::*Field>
TargetingCase Targeting(const char* name) {
    return {name, [] { return std::static_pointer_cast<BaseUnitState>(std::make_shared<State>()); },
            [](const BaseUnitState& s) -> const HeldTarget& { return static_cast<const State&>(s).*Field; }};
}

// Gives the runner a readable name; without it GoogleTest would print the case as raw bytes.
void PrintTo(const TargetingCase& c, std::ostream* out) { *out << c.name; }

// The striker stands under the battle's parent, moved off the origin; its target under another
// node at the origin. Local positions are then in different frames and only world ones measure.
class TargetFrameTest : public UnitOnFieldTest, public ::testing::WithParamInterface<TargetingCase> {
protected:
    static constexpr float kRange = 4.f;
    // With the battle's parent at x 10, a striker at world 0 has local x -10. A target at world -2
    // then seems 8 to the right in local numbers, beyond the range of 4, and one at world -12
    // seems just 2 away. Mixing the frames would turn both answers round.
    static constexpr float kBattleX = 10.f;

    void AddRows() override {
        UnitOnFieldTest::AddRows();
        // Changes the row the base call has just added, so that call must come first.
        services_->units[kAlly]->range = kRange;
    }
    void SetUp() override {
        UnitOnFieldTest::SetUp();
        striker_ = Ally();
        target_ = Enemy();
        ASSERT_TRUE(striker_ && target_);
        engine::Transform& battle = *host_->parents.RefAt("Battle").Get();
        battle.SetLocalPosition({kBattleX, 0.f, 0.f});
        // Placed after the parent has moved, since moving the parent would carry the striker
        // along.
        striker_->GetTransform().SetPosition({0.f, 0.f, 0.f});
        elsewhere_ = engine::CreateObject("Elsewhere", &host_->GetTransform());
        target_->GetTransform().SetParent(&elsewhere_->GetTransform(), true);
        // Twelve away less a size under 2 is still far more than the range of 4, so the target's
        // own extent can't blur the out-of-reach case.
        ASSERT_LT(target_->DamageableSize(), 2.f);
    }
    // Enters the state with the target standing at world x, with the striker facing right.
    std::shared_ptr<BaseUnitState> Enter(float targetX) {
        target_->GetTransform().SetPosition({targetX, 0.f, 0.f});
        // Starts the striker facing right, so a turn to the left afterwards is the work of
        // OnEnter.
        striker_->DirectUnit(true);
        std::shared_ptr<BaseUnitState> state = GetParam().make();
        state->OnEnter(Code::Gameplay::Units::UnitStateDataBuilder()
                           .WithRequired(striker_->GetUnitRef(), target_->GetUnitRef(), striker_->statsState, nullptr)
                           .Build());
        return state;
    }

    UnitController* striker_ = nullptr;
    UnitController* target_ = nullptr;
    engine::SceneObject* elsewhere_ = nullptr;
};

}  // namespace

TEST_P(TargetFrameTest, ReachFacingAndAimAreMeasuredInWorldPositions) {
    // Two to the left in the world, eight to the right in local numbers: in reach, faced left.
    std::shared_ptr<BaseUnitState> near = Enter(-2.f);
    EXPECT_TRUE(near->IsStateValid());
    EXPECT_LT(striker_->GetTransform().GetLocalScale().x, 0.f) << "faces the target's world side";
    // The held position is the world one as well, so a later aim doesn't depend on the target's
    // parent.
    EXPECT_EQ(GetParam().held(*near).position, engine::Vector3(-2.f, 0.f, 0.f));

    // Twelve away in the world, two in local numbers: out of reach.
    std::shared_ptr<BaseUnitState> far = Enter(-12.f);
    EXPECT_FALSE(far->IsStateValid());
    EXPECT_EQ(GetParam().held(*far).position, engine::Vector3(-12.f, 0.f, 0.f));

    // A refresh takes the target's world position again.
    target_->GetTransform().SetPosition({1.f, 0.f, 0.f});
    // Passes the state its own data back, so the new position can come just from reading the
    // target's transform again. The target at world 1 is in reach, though its local number is 11
    // away from the striker's.
    far->RefreshState(far->Data());
    EXPECT_TRUE(far->IsStateValid());
    EXPECT_EQ(GetParam().held(*far).position, engine::Vector3(1.f, 0.f, 0.f));
    EXPECT_GT(striker_->GetTransform().GetLocalScale().x, 0.f);
}

// Runs the same checks on four states. The last argument names the runs after the case; GoogleTest
// wants such names unique and made of letters, digits and underscores, hence RangedAttack without
// a space.
INSTANTIATE_TEST_SUITE_P(
    States, TargetFrameTest,
    ::testing::Values(Targeting<Code::Gameplay::Units::AttackState, &Code::Gameplay::Units::AttackState::target>("Attack"),
                      Targeting<Code::Gameplay::Units::RangedAttackState,
                                &Code::Gameplay::Units::RangedAttackState::target>("RangedAttack"),
                      Targeting<Code::Gameplay::Units::ExplodeState, &Code::Gameplay::Units::ExplodeState::target>("Explode"),
                      Targeting<Code::Gameplay::Units::HealState, &Code::Gameplay::Units::HealState::healTarget>("Heal")),
    [](const ::testing::TestParamInfo<TargetingCase>& info) { return std::string(info.param.name); });
