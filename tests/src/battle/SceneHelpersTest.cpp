// The small scene helpers of the battle: the notch shift and the skeleton slot hiding.

#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Display.h"
#include "src/battle/battlefield/SafeSpaceRepositioner.h"
#include "src/battle/units/BoneRemovalHelper.h"

namespace {

class SceneHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject* cameraObject = engine::CreateObject("MainCamera");
        cameraObject->SetTag(engine::Camera::kMainTag);
        // The orthographic size set below is half the visible height in world units, so 50 shows
        // 100 units; on a 960-pixel screen that gives the 9.6 pixels a unit used in the tests.
        cameraObject->GetTransform().SetPosition({0.f, 5.f, -10.f});
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 50.f;
    }
    // The safe area is static state of Display, so without this reset it would outlive the fixture
    // and shift objects in a later test.
    void TearDown() override { engine::Display::SetSafeArea(std::nullopt); }

    engine::Engine engine_{engine::EngineMode::Headless};
};

TEST_F(SceneHelpersTest, AnObjectMovesDownByItsShareOfTheNotch) {
    // A notch of 60 pixels over a 960-pixel screen at 9.6 pixels a unit.
    engine::Display::SetSafeArea(engine::Rect{0.f, 0.f, 540.f, 900.f});
    engine::SceneObject* object = engine::CreateObject("Title");
    object->GetTransform().SetPosition({2.f, 10.f, 1.f});
    object->AddComponent<Code::Gameplay::SafeSpaceRepositioner>();
    engine_.RunFrame();
    const engine::Vector3 p = object->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(p.x, 2.f);
    // The notch's share of the screen is 60 / 960 = 0.0625 and the second factor is (60 - 480) /
    // 9.6 = -43.75 units, so the object drops by about 2.734 and ends near 7.266. The camera's own
    // height of 5 plays no part in the sum.
    EXPECT_NEAR(p.y, 10.f + (60.f / 960.f) * ((60.f - 480.f) / 9.6f), 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 1.f);

    // Without a notch nothing moves.
    engine::Display::SetSafeArea(std::nullopt);
    engine::SceneObject* other = engine::CreateObject("Other");
    other->GetTransform().SetPosition({0.f, 10.f, 0.f});
    other->AddComponent<Code::Gameplay::SafeSpaceRepositioner>();
    engine_.RunFrame();
    EXPECT_FLOAT_EQ(other->GetTransform().GetPosition().y, 10.f);
}

TEST_F(SceneHelpersTest, TheNamedSlotIsHiddenWhenTheHelperStartsAndAMissingNameChangesNothing) {
    for (bool onCanvas : {false, true}) {
        SCOPED_TRACE(onCanvas);
        engine::SceneObject* object = engine::CreateObject("Hero");
        auto* skeleton = object->AddComponent<engine::Skeleton>();
        skeleton->slots = {{"Cape", 1.f}, {"Sword", 1.f}};
        auto* helper = onCanvas ? object->AddComponent<Code::Gameplay::Units::BoneRemovalHelperGraph>()
                                : object->AddComponent<Code::Gameplay::Units::BoneRemovalHelper>();
        helper->skeleton = engine::Ref<engine::Skeleton>(skeleton);
        helper->boneName = "Sword";
        // This second helper works on the same skeleton but names a slot that is not there; the
        // Cape check below would fail if it hid that slot instead.
        auto* missing = object->AddComponent<Code::Gameplay::Units::BoneRemovalHelper>();
        missing->skeleton = engine::Ref<engine::Skeleton>(skeleton);
        missing->boneName = "Shield";
        engine_.RunFrame();
        // Hiding sets the alpha to 0 and keeps the slot itself, so FindSlot still finds it.
        EXPECT_FLOAT_EQ(skeleton->FindSlot("Sword")->alpha, 0.f);
        EXPECT_FLOAT_EQ(skeleton->FindSlot("Cape")->alpha, 1.f);
    }
}

}  // namespace
