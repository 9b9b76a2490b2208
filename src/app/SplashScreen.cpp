/*
 * Builds and animates a title scene: a camera, a backdrop, a grid of sample sprites and a drawn
 * title. BuildScene creates the objects and hands each sprite with its home position to the
 * SplashScreen component. From then on OnFrame moves the sprites around those homes, and
 * CollectDrawItems adds the panel, texts and rings that have no scene object of their own.
 */
#include "src/app/SplashScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/SpriteCatalog.h"
#include "engine/core/App.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace Code::App {

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr float kSpacingX = 2.f;
constexpr float kSpacingY = 2.6f;
// Length of one flash; OnFrame divides elapsed time by it to get progress from 0 to 1.
constexpr float kFlashSeconds = 0.25f;

// Upper limit for the grid, three full rows of kColumns. The preferred list is just as long, so
// the catalogue's other art appears only when some of that list is missing.
constexpr size_t kSampleCount = 12;
// A few of each kind of art, shown when the catalogue has them.
constexpr const char* kPreferredSamples[] = {"Footman", "Archer", "Knight", "Horseman", "FireMage", "Priest",
                                             "EnemyMelee", "EnemyBoss", "Icon_Coin", "Icon_Soul", "Banner_Ally",
                                             "Altar_Gold"};

// Tests the start of the name only. Such art is kept out of the samples that fill the grid.
bool IsBackdrop(const std::string& name) { return name.rfind("Background", 0) == 0 || name.rfind("Ground", 0) == 0; }

// Preferred names come first in their listed order, then others from the catalogue fill the free
// places. A small catalogue gives fewer than 12 names, possibly none.
std::vector<std::string> SampleNames(const SpriteCatalog& art) {
    std::vector<std::string> names;
    for (const char* name : kPreferredSamples)
        if (art.Has(name)) names.emplace_back(name);
    for (const auto& name : art.Names()) {
        if (names.size() >= kSampleCount) break;
        if (!IsBackdrop(name) && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

}  // namespace

void SplashScreen::BuildScene(Scene) {
    SceneObject* cameraObject = CreateObject("Main Camera");
    cameraObject->SetTag(Camera::kMainTag);
    cameraObject->GetTransform().SetPosition({0.f, 0.f, -10.f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 8.f;
    camera->backgroundColor = {0.07f, 0.08f, 0.13f, 1.f};

    const SpriteCatalog& art = SpriteCatalog::Shared();
    auto backdrop = [&](const char* name, Vector3 at, int order) {
        // Missing art just leaves that layer out.
        if (!art.Has(name)) return;
        SceneObject* o = CreateObject(name);
        o->GetTransform().SetPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>(name);
        s->sortingLayerName = "Background";
        s->sortingOrder = order;
    };
    backdrop("Background_Field", {0.f, -14.f, 0.f}, 0);
    backdrop("Ground_Strip", {0.f, -6.2f, 0.f}, 1);

    SceneObject* root = CreateObject("Splash");
    auto* splash = root->AddComponent<SplashScreen>();
    std::vector<std::string> names = SampleNames(art);
    // Rounds up, so 9 names take 3 rows. With no names it is 0 and the loop below does not run.
    int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
    for (size_t i = 0; i < names.size(); ++i) {
        int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // Centres the grid across x = 0 and slightly below y = 0. With 12 names, columns run from
        // x = -3 to 3 and rows from y = 2 at the top to -3.2 at the bottom.
        Vector3 home{(column - (kColumns - 1) * 0.5f) * kSpacingX, ((rows - 1) * 0.5f - row) * kSpacingY - 0.6f, 0.f};
        SceneObject* o = CreateObject(names[i], root);
        o->GetTransform().SetPosition(home);
        o->GetTransform().SetDepthFromY(true);
        auto* sprite = o->AddComponent<SpriteRenderer>(names[i]);
        sprite->sortingLayerName = "Units";
        // A large sprite is shown at the size of its neighbours.
        const SpriteDef* def = art.Find(names[i]);
        float largest = std::max(def->size.x, def->size.y);
        // Scales by the longer side and keeps the proportions: 3.2 by 2 is shown at 0.5, as 1.6 by
        // 1. Smaller sprites are not enlarged.
        if (largest > 1.6f) o->GetTransform().SetLocalScale({1.6f / largest, 1.6f / largest, 1.f});
        // The home is stored because OnFrame overwrites the object's position.
        splash->samples_.push_back({Ref<SpriteRenderer>(sprite), home});
    }
}

// Paired with StopDrawing in OnDisabled; both must stay for drawing to follow the enabled state.
void SplashScreen::OnEnabled() { StartDrawing(Graphics::Get()); }

void SplashScreen::OnDisabled() { StopDrawing(); }

void SplashScreen::OnFrame() {
    double now = FrameTime::SinceStart();
    if (Input::GetPointerDown() || Input::GetKeyDown(Key::Space)) flashStart_ = now;
    // Each sprite bobs on its own beat; the flash follows a click and comes back every few seconds.
    float flash = static_cast<float>((now - flashStart_) / kFlashSeconds);
    // Once a click's flash is over, the time within each 3 s span drives it: 0.4 at 12.1 s, and 4
    // at 13 s, which the clamp below holds at 1 until the next span starts.
    if (flash > 1.f) flash = static_cast<float>(std::fmod(now, 3.0) / kFlashSeconds);
    for (size_t i = 0; i < samples_.size(); ++i) {
        SpriteRenderer* s = samples_[i].sprite.Get();
        // The sprite's object may be gone; the entry stays in the list so the others keep their
        // index, and with it their beat.
        if (!s) continue;
        float phase = static_cast<float>(now * 2.0 + i * 0.7);
        // Worked out from the home and not from the current position, so the bobbing never drifts.
        s->GetTransform().SetPosition(samples_[i].home + Vector3{0.f, 0.12f * std::sin(phase), 0.f});
        s->SetFloat(SpriteRenderer::kHitFlash, Mathf::Clamp01(flash));
        // Picks samples 3, 7 and 11, the last column while kColumns is 4. They turn 45 degrees a
        // second, a full turn in 8 s, and the remainder is taken in double before the cast so the
        // angle stays exact in a long run.
        if (i % 4 == 3) s->GetTransform().SetRotation(static_cast<float>(std::fmod(now * 45.0, 360.0)));
    }
}

// Items marked as Screen are placed in screen coordinates and the rest in world units, which is
// why the font sizes differ so much. Within a layer, order stacks the frame over the panel's fill
// and the title over both.
void SplashScreen::CollectDrawItems(DrawList& list, const CameraView*) {
    const int ui = SortingLayers::IndexOf("UI");
    const int units = SortingLayers::IndexOf("Units");
    const Color gold{1.f, 0.82f, 0.3f, 1.f};
    const Color pale{0.85f, 0.88f, 0.95f, 1.f};

    list.Add({.kind = DrawKind::FillRect, .space = DrawSpace::Screen, .layer = ui, .position = {270.f, 845.f},
              .size = {460.f, 150.f}, .color = {0.f, 0.f, 0.f, 0.45f}});
    list.Add({.kind = DrawKind::OutlineRect, .space = DrawSpace::Screen, .layer = ui, .order = 1,
              .position = {270.f, 845.f}, .size = {460.f, 150.f}, .width = 3.f, .color = gold});
    list.Add({.kind = DrawKind::Text, .space = DrawSpace::Screen, .layer = ui, .order = 2, .position = {270.f, 868.f},
              .color = gold, .text = "SOULMARCH", .fontSize = 64.f, .bold = true});
    list.Add({.kind = DrawKind::Text, .space = DrawSpace::Screen, .layer = ui, .order = 2, .position = {270.f, 805.f},
              .color = pale, .text = "Your army marches on its own", .fontSize = 24.f});
    list.Add({.kind = DrawKind::Line, .space = DrawSpace::Screen, .layer = ui, .order = 1, .position = {90.f, 780.f},
              .end = {450.f, 780.f}, .width = 2.f, .color = gold.WithAlpha(0.6f)});
    list.Add({.kind = DrawKind::Text, .space = DrawSpace::Screen, .layer = ui, .order = 2, .position = {270.f, 40.f},
              .color = pale.WithAlpha(0.7f), .text = "Click or press Space  -  version " + engine::App::Version(),
              .fontSize = 18.f});

    // Labels, rings and a marching line under the samples, in the world.
    for (const auto& sample : samples_) {
        SpriteRenderer* s = sample.sprite.Get();
        if (!s) continue;
        // Label and ring use the home, so they stay still while the sprite bobs above them.
        Vector2 at = sample.home.XY();
        list.Add({.kind = DrawKind::Text, .layer = units, .order = 5, .position = at + Vector2{0.f, -1.05f},
                  .color = pale, .text = s->sprite, .fontSize = 0.24f});
        list.Add({.kind = DrawKind::OutlineCircle, .layer = units, .order = -1, .depth = at.y,
                  .position = at, .size = {0.95f, 0.95f}, .width = 0.05f, .color = {1.f, 1.f, 1.f, 0.25f}});
    }
    // Added once whatever the number of samples, with an order below that of the rings.
    list.Add({.kind = DrawKind::FillCircle, .layer = units, .order = -2, .position = {0.f, -6.f},
              .size = {0.35f, 0.35f}, .color = gold});
    list.Add({.kind = DrawKind::Line, .layer = units, .order = -2, .position = {-4.f, -6.f}, .end = {4.f, -6.f},
              .width = 0.08f, .color = gold.WithAlpha(0.8f)});
}

}  // namespace Code::App
