/*
 * Registers the game's view templates and scene builders with the engine under fixed names; the
 * builders run later, when the engine asks for a template or loads a scene. The first scene
 * creates the entry component, the interface root, the sound player and the battle host, and wires
 * them together through references on Main. Page scenes then add their own cameras and views, and
 * the two with a battlefield link it to the battle host they find through its Instance. Names and
 * sizes are shared as constants, so a template and the code that asks for it stay in agreement.
 */
#include "src/app/GameSetup.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/abilities/InventorySystem.h"
#include "src/abilities/PassiveAbilitySystem.h"
#include "src/app/GameMain.h"
#include "src/abilities/StatsSystem.h"
#include "src/app/MainBattleFlowServices.h"
#include "src/app/MainBattleServices.h"
#include "src/battle/BattleScene.h"
#include "src/battle/BattleTemplates.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/battlefield/BattleCameraController.h"
#include "src/battle/battlefield/Battlefield.h"
#include "src/battle/battlefield/BattlefieldController.h"
#include "src/core/Main.h"
#include "src/core/RoutineRunner.h"
#include "src/data/collections/EnemyProjectileCollection.h"
#include "src/data/collections/SoundClipsCollection.h"
#include "src/data/collections/UnitCollection.h"
#include "src/data/collections/VFXSystemSettings.h"
#include "src/data/instances/UnitInstance.h"
#include "src/progression/SoundManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/layout/DungeonLayout.h"
#include "src/screens/layout/HeroPageLayout.h"
#include "src/screens/layout/MainScreenLayout.h"
#include "src/screens/layout/TalentsScreenLayout.h"
#include "src/screens/layout/ToolsLayout.h"
#include "src/screens/views/DungeonController.h"
#include "src/screens/views/DungeonsSelectionController.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/views/HeroController.h"
#include "src/screens/windows/AutoSummonWindowStateController.h"
#include "src/screens/windows/DungeonEndWindowController.h"
#include "src/screens/windows/DungeonInfoWindowController.h"
#include "src/screens/windows/HeroInfoWindowStateController.h"
#include "src/screens/windows/IdleRewardWindowStateController.h"
#include "src/screens/windows/InventoryItemInfoWindowStateController.h"
#include "src/screens/windows/ItemInfoCompareWindowStateController.h"
#include "src/screens/windows/ItemInfoWindowStateController.h"
#include "src/screens/windows/SettingsWindowStateController.h"
#include "src/screens/windows/SummonUpgradeWindowStateController.h"
#include "src/screens/windows/UnlockWindowStateController.h"
#include "src/widgets/UIHelper.h"

namespace Code::App {

using namespace Code::Data::GameplayData;

namespace {

// The battle camera rests at size 50 and zooms out to 80 as the armies spread. It looks at the
// middle of the height the armies walk in, which it shows at a fixed place on the screen,
// between the stage title and the altar panel, whatever its size.
constexpr float kBattleCameraSize = 50.f;
// Used three times and must stay one value: the camera's height, the height of the tiles' parent,
// and the offset taken off again when the ground strip is placed under that parent.
constexpr float kBattleCameraHeight = 5.f;
constexpr float kBattleLensY = 0.68f;
// Equal to the tile width but independent of it: this is the length a battlefield chunk reports,
// while the background row is spaced by kTileWidth.
constexpr float kChunkLength = 60.f;
// A background tile is wider than the widest view's half and taller than the widest view, so
// the row of tiles around the camera covers it at every size.
constexpr float kTileWidth = 60.f;
// Centred on the camera height, a tile spans 5 - 130 = -125 to 5 + 130 = 135, so its lower edge
// meets kGroundBottomY. Changing the height or the camera height means checking the ground's
// bottom as well.
constexpr float kTileHeight = 260.f;
// The ground reaches from below the widest view up to the horizon behind the armies.
constexpr float kHorizonY = 14.f;
constexpr float kGroundBottomY = -125.f;

// The shipped unit rows and projectile templates, read for the placeholder templates before
// the managers exist.
class TemplateServices : public Code::Systems::IBattleServices {
public:
    // Each row becomes a UnitInstance of its own, keyed by id; if an id occurs twice, the later
    // row replaces the earlier one.
    TemplateServices() {
        for (const UnitData& row : UnitCollection::Load().unitSourceData) units[row.id] = std::make_shared<UnitInstance>(row);
        for (const auto& pair : EnemyProjectileCollection::Load().enemyProjectiles)
            projectiles.emplace(pair.projectileType, pair.Projectile);
    }
    const UnitTable& Units() const override { return units; }
    // An unknown id gives null, so callers have to check the result.
    std::shared_ptr<UnitInstance> GetUnitData(int32_t id) const override {
        auto it = units.find(id);
        return it == units.end() ? nullptr : it->second;
    }
    ProjectileTable GetProjectileDictionary() const override { return projectiles; }
    // This and the next two answers are neutral: no stage, a critical factor of 1 and no sound,
    // since nothing is being fought while templates are registered.
    std::shared_ptr<StageInstance> CurrentStage() const override { return nullptr; }
    float BaseCritDamage() const override { return 1.f; }
    void PlaySound(SoundClipType) override {}

    UnitTable units;
    ProjectileTable projectiles;
};

engine::SceneObject* Child(const char* name, engine::SceneObject* parent) { return engine::CreateObject(name, parent); }

// A root canvas of the interface. One that takes presses gets its pointer receiver and grows
// with the window like the main screen's canvas.
engine::Canvas* MakeCanvas(const char* name, engine::SceneObject* parent, int sortingOrder, bool takesPresses) {
    engine::SceneObject* object = Child(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    // The interface draws above everything of the battle world.
    canvas->sortingLayerName = "UI";
    // Higher orders draw on top: floating numbers at 50 lie under the top bar at 90, windows at
    // 100 cover both, and the tutorial at 300 covers them all.
    canvas->sortingOrder = sortingOrder;
    // Without a raycaster a canvas takes no pointer input, so its contents cannot swallow a press
    // meant for the controls beneath.
    if (takesPresses) {
        object->AddComponent<engine::CanvasScaler>();
        object->AddComponent<engine::GraphicRaycaster>();
    }
    return canvas;
}

engine::Label* MakeLabel(const char* name, engine::SceneObject* parent) {
    engine::SceneObject* object = Child(name, parent);
    engine::RectOf(*object);
    auto* label = object->AddComponent<engine::Label>();
    // The label starts hidden, and since only the component is returned, whoever writes a text
    // must also activate the label's object to show it.
    object->SetActive(false);
    return label;
}

// The interface root with its canvases, the parent of window views, the battle caption and the
// tutorial labels and darkening; the widgets hang their panels under these.
Code::Core::UIHelper* BuildInterfaceRoot() {
    engine::SceneObject* root = engine::CreateObject("UIHelper");
    auto* ui = root->AddComponent<Code::Core::UIHelper>();
    // Windows, the top bar and the tutorial darkening take presses (the darkening holds back
    // every press but the lifted control's); floating numbers never do.
    engine::Canvas* windows = MakeCanvas("WindowCanvas", root, 100, true);
    engine::Canvas* persistent = MakeCanvas("PersistantCanvas", root, 90, true);
    engine::Canvas* floating = MakeCanvas("FloatingTextCanvas", root, 50, false);
    engine::Canvas* tutorial = MakeCanvas("TutorialCanvas", root, 300, true);
    ui->WindowCanvas = engine::Ref<engine::Canvas>(windows);
    ui->PersistantCanvas = engine::Ref<engine::Canvas>(persistent);
    ui->FloatingTextCanvas = engine::Ref<engine::Canvas>(floating);
    ui->TutorialCanvas = engine::Ref<engine::Canvas>(tutorial);

    engine::SceneObject* windowParent = Child("Windows", &windows->GetObject());
    // The whole screen, so that a window's backdrop covers the page and holds its presses back.
    engine::RectOf(*windowParent).Stretch();
    ui->windowParent = engine::Ref<engine::Transform>(&windowParent->GetTransform());
    engine::SceneObject* floatingParent = Child("FloatingText", &floating->GetObject());
    engine::RectOf(*floatingParent);
    ui->floatingTextParent = engine::Ref<engine::Transform>(&floatingParent->GetTransform());
    ui->BattleText = engine::Ref<engine::Label>(MakeLabel("BattleText", &persistent->GetObject()));

    engine::SceneObject* darken = Child("TutorialDarken", &tutorial->GetObject());
    engine::RectOf(*darken);
    // Hidden until a tutorial step needs it; an active darkening on the topmost canvas would hold
    // back presses from the start.
    darken->SetActive(false);
    ui->TutorialDarken = darken->GetRef();
    ui->TutorialText = engine::Ref<engine::Label>(MakeLabel("TutorialText", &tutorial->GetObject()));
    ui->UpperTutorialText = engine::Ref<engine::Label>(MakeLabel("UpperTutorialText", &tutorial->GetObject()));
    ui->LowerTutorialText = engine::Ref<engine::Label>(MakeLabel("LowerTutorialText", &tutorial->GetObject()));
    return ui;
}

// The sound player on the engine's music source and its own effect sources, with the shipped
// clip table.
Code::Managers::SoundManager* BuildSoundPlayer() {
    engine::SceneObject* object = engine::CreateObject("SoundManager");
    // Music and effects go on across page changes.
    object->SetKeepAlive();
    auto* player = object->AddComponent<Code::Managers::SoundManager>();
    // Looks the window machine up at every call, because it does not exist yet when the player is
    // built: GameMain makes it later, in CreateStateMachines. Until then each missing link in the
    // chain simply counts as no open window.
    player->isWindowOpen = [] {
        Code::Core::Main* main = Code::Core::Main::Instance.Get();
        return main && main->WindowStateManager && main->WindowStateManager->CurrentState != nullptr;
    };
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    player->backgroundSource = audio.GetMusicSource();
    // The pool has a fixed size, kEffectSources, and is filled here once, so no source has to be
    // created at the moment an effect is played.
    for (int i = 0; i < GameSetup::kEffectSources; ++i) player->availableSFXPool.push_back(audio.CreateEffectSource());
    // Turns the clip names of the table into clips of the audio system. The capture refers to the
    // system itself and not to the local name, so it does not depend on this function's frame.
    player->_collection = Code::Managers::SoundClipsCollection::Load(
        [&audio](const std::string& name) { return audio.GetClip(name); });
    return player;
}

void BuildFirstScene(engine::Scene) {
    engine::SceneObject* mainObject = engine::CreateObject("Main");
    auto* runner = mainObject->AddComponent<Code::Core::RoutineRunner>();
    auto* main = mainObject->AddComponent<Code::App::GameMain>();
    // GameMain::CreateStateMachines dereferences this reference, so it has to be set before that
    // stage runs.
    main->RoutineRunner = engine::Ref<Code::Core::RoutineRunner>(runner);
    Code::Core::UIHelper* ui = BuildInterfaceRoot();
    Code::StateManagement::MainScreenLayout::BuildInterfaceWidgets(*ui);
    Code::StateManagement::ToolsLayout::BuildDebugMenu(*ui);
    main->MainUI = engine::Ref<Code::Core::UIHelper>(ui);
    main->SoundManager = engine::Ref<Code::Managers::SoundManager>(BuildSoundPlayer());

    Code::Systems::BattleFlow::SetServices(std::make_shared<MainBattleFlowServices>());
    Code::Systems::MainGameplaySystem* host = Code::Systems::BattleScene::Build(std::make_shared<MainBattleServices>());
    // The three systems hook into the factory of the host that was just built, so Build has to
    // come first. The host is handed to Main only after they are installed.
    Code::Systems::StatsSystem::Install(host->factory);
    Code::Systems::PassiveAbilitySystem::Install(host->factory);
    Code::Systems::InventorySystem::Install(host->factory);
    main->MainGameplaySystem = engine::Ref<Code::Systems::MainGameplaySystem>(host);
}

void AddInterfaceCamera() {
    engine::SceneObject* object = engine::CreateObject("UICamera");
    // The interface canvases are made once with the first scene, while this camera is made anew
    // for each page. A tag lets the interface find the current one, where a stored reference would
    // go stale at the next page change.
    object->SetTag(Code::Core::UIHelper::kUICameraTag);
    object->GetTransform().SetPosition({0.f, 0.f, -10.f});
    object->AddComponent<engine::Camera>();
}

// The battle camera with its darkening sprite, and the battlefield that moves it; the battle
// host finds both through its scene references.
void BuildBattlefield() {
    engine::SceneObject* cameraObject = engine::CreateObject("MainCamera");
    cameraObject->SetTag(engine::Camera::kMainTag);
    cameraObject->GetTransform().SetPosition({0.f, kBattleCameraHeight, -10.f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kBattleCameraSize;
    camera->lensCenter = {0.5f, kBattleLensY};
    cameraObject->AddComponent<Code::Gameplay::BattleCameraController>();
    // As a child of the camera the sprite moves along with it, so it covers the view wherever the
    // battle goes.
    engine::SceneObject* darken = Child("Darken", cameraObject);
    auto* darkenSprite = darken->AddComponent<engine::SpriteRenderer>("Fx_Darken");
    // With an alpha of 0 the sprite is invisible at first; darkening the battle means raising the
    // alpha, not activating the object.
    darkenSprite->color = {0.f, 0.f, 0.f, 0.f};
    // Wide and tall enough for the widest view around the camera's lens centre.
    darkenSprite->size = {240.f, 240.f};
    // Lies above the background tiles at -100 and -99 and the rest of its layer below 1000, but
    // still under the interface, which draws on the "UI" layer.
    darkenSprite->sortingOrder = 1000;

    engine::SceneObject* fieldObject = engine::CreateObject("Battlefield");
    auto* field = fieldObject->AddComponent<Code::Gameplay::BattlefieldController>();
    engine::SceneObject* tiles = Child("Background", fieldObject);
    // Puts the centre of the tiles at the camera's resting height; children of a tile must
    // subtract that height to reach a given world height.
    tiles->GetTransform().SetLocalPosition({0.f, kBattleCameraHeight, 0.f});
    field->battlefieldVisualParent = engine::Ref<engine::Transform>(&tiles->GetTransform());
    // Only a template path is stored here, so RegisterBattlefieldTemplates must have run before
    // the controller makes its first tile.
    field->tileTemplate = GameSetup::kBattlefieldTile;
    // The spacing must equal the width of the tile sprite: a larger value would leave gaps in the
    // row, a smaller one would make the tiles overlap.
    field->battlefieldVisualLenght = kTileWidth;
    field->currentCameraSize = kBattleCameraSize;
    // Called last, when the tagged camera object exists and the controller has its starting size.
    field->SetCamera();

    // The host outlives the page, so every load of a battle page points it at the new field in
    // place of the one that went with the last page. Without a host the scene is still built, only
    // unlinked.
    if (Code::Systems::MainGameplaySystem* host = Code::Systems::MainGameplaySystem::Instance.Get()) {
        host->battlefieldController = engine::Ref<Code::Gameplay::BattlefieldController>(field);
        host->battlefieldTemplate = GameSetup::kBattlefieldChunk;
    }
}

template <class View>
void BuildPageScene(engine::Scene, const char* viewName) {
    AddInterfaceCamera();
    engine::CreateObject(viewName)->AddComponent<View>();
}

void RegisterBattlefieldTemplates() {
    // A template registered earlier under this path wins, which lets real artwork or a test
    // replace the plain one built here. The same holds for the tile below and for the windows.
    if (!engine::Templates::Has(GameSetup::kBattlefieldChunk))
        engine::Templates::Register(GameSetup::kBattlefieldChunk, [](engine::SceneObject& root) {
            auto* chunk = root.AddComponent<Code::Gameplay::Battlefield>();
            chunk->battlefieldLength = kChunkLength;
            // Adds a named marker at a horizontal offset from the chunk's origin. The lambda holds
            // the root by reference and is used only while the template is being built.
            auto point = [&root](const char* name, float x) {
                engine::SceneObject* p = engine::CreateObject(name, &root);
                p->GetTransform().SetLocalPosition({x, 0.f, 0.f});
                return engine::Ref<engine::Transform>(&p->GetTransform());
            };
            // The spawn offsets come from BattleScene, so the chunk's markers agree with the
            // battle code that uses the same constants.
            chunk->allyParentPosition = point("AllyParent", Code::Systems::BattleScene::kAllySpawnX);
            chunk->enemyParentPosition = point("EnemyParent", Code::Systems::BattleScene::kEnemySpawnX);
            chunk->playerInitCameraPosition = point("PlayerInitCamera", 0.f);
        });
    // A background tile whose first child is the ground strip.
    if (!engine::Templates::Has(GameSetup::kBattlefieldTile))
        engine::Templates::Register(GameSetup::kBattlefieldTile, [](engine::SceneObject& root) {
            auto* sky = root.AddComponent<engine::SpriteRenderer>();
            sky->size = {kTileWidth, kTileHeight};
            // One step behind the ground strip at -99, so the strip hides the lower part of the
            // sky where the two overlap.
            sky->sortingOrder = -100;
            engine::SceneObject* ground = engine::CreateObject("Ground", &root);
            // The strip's centre in world height is (14 - 125) / 2 = -55.5; less the parent's
            // height of 5 that gives -60.5 locally. With its height of 14 + 125 = 139 it then
            // reaches exactly from -125 up to the horizon at 14.
            ground->GetTransform().SetLocalPosition({0.f, (kHorizonY + kGroundBottomY) / 2.f - kBattleCameraHeight, 0.f});
            auto* strip = ground->AddComponent<engine::SpriteRenderer>();
            strip->size = {kTileWidth, kHorizonY - kGroundBottomY};
            strip->sortingOrder = -99;
        });
}

template <class View>
void RegisterWindow(const char* name) {
    // The name "win_Settings", for example, becomes "UI/Windows/win_Settings"; code that opens a
    // window has to use the same full path.
    const std::string path = std::string("UI/Windows/") + name;
    if (engine::Templates::Has(path)) return;
    // The builder captures nothing, since the view type is fixed by the template argument, so it
    // stays valid after this function and its local path are gone.
    engine::Templates::Register(path, [](engine::SceneObject& root) {
        engine::RectOf(root);
        root.AddComponent<View>();
    });
}

}  // namespace

void GameSetup::RegisterTemplates() {
    // This object and the effect settings below end with the function, so a builder registered
    // from them must keep its own copy of, or share in, whatever it reads later.
    const TemplateServices services;
    const VFXSystemSettings vfx = VFXSystemSettings::Load();
    Code::Systems::BattleTemplates::RegisterPlaceholders(services, &vfx);
    RegisterBattlefieldTemplates();
    Code::StateManagement::MainScreenLayout::RegisterTemplates();
    Code::StateManagement::TalentsScreenLayout::RegisterTemplates();
    Code::StateManagement::DungeonLayout::RegisterTemplates();
    Code::StateManagement::HeroPageLayout::RegisterTemplates();
    Code::StateManagement::ToolsLayout::RegisterTemplates();
    RegisterWindowTemplates();
}

void GameSetup::RegisterWindowTemplates() {
    using namespace Code::StateManagement;
    // The pairing of name and view type is checked by nobody at compile time: a name given to the
    // wrong type still builds, and the mistake shows only when that window is opened.
    RegisterWindow<SettingsWindowStateController>("win_Settings");
    RegisterWindow<AutoSummonWindowStateController>("win_AutoSummon");
    RegisterWindow<SummonUpgradeWindowStateController>("win_SummonUpgrade");
    RegisterWindow<IdleRewardWindowStateController>("win_IdleReward");
    RegisterWindow<Code::UI::ItemInfoWindowStateController>("win_ItemInfo");
    RegisterWindow<Code::UI::ItemInfoCompareWindowStateController>("win_ItemInfo_Compare");
    RegisterWindow<InventoryItemInfoWindowStateController>("win_InventoryItemInfo");
    RegisterWindow<UnlockWindowStateController>("win_FeatureUnlock");
    RegisterWindow<DungeonInfoWindowController>("win_DungeonInfo");
    RegisterWindow<DungeonEndWindowController>("win_DungeonEnd");
    RegisterWindow<HeroInfoWindowStateController>("win_HeroInfoWindow");
}

// Stores builders under their scene names and builds nothing yet. Each of the five page scenes
// begins with its own interface camera; only "Gameplay" and "Dungeon" add a battlefield, and they
// do so before their page view is built.
void GameSetup::RegisterScenes() {
    using namespace Code::StateManagement;
    engine::Scenes::Register(kFirstScene, &BuildFirstScene);
    engine::Scenes::Register("Gameplay", [](engine::Scene scene) {
        AddInterfaceCamera();
        BuildBattlefield();
        MainScreenLayout::BuildMainScreen();
    });
    engine::Scenes::Register("DungeonsSelection", [](engine::Scene scene) {
        AddInterfaceCamera();
        DungeonLayout::BuildSelectionPage();
    });
    // A dungeon is fought on a battlefield of its own, with the same battle host.
    engine::Scenes::Register("Dungeon", [](engine::Scene scene) {
        AddInterfaceCamera();
        BuildBattlefield();
        DungeonLayout::BuildDungeonPage();
    });
    engine::Scenes::Register("Heroes", [](engine::Scene) {
        AddInterfaceCamera();
        HeroPageLayout::BuildHeroPage();
    });
    engine::Scenes::Register("Talents", [](engine::Scene) {
        AddInterfaceCamera();
        TalentsScreenLayout::BuildTalentsScreen();
    });
}

}  // namespace Code::App
