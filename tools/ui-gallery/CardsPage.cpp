// The gallery's second page: the game's small card and stat widgets, and an image shaded through
// the mesh hook by its normalised position.

#include <algorithm>
#include <string>

#include "Gallery.h"
#include "GalleryPlace.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiMesh.h"
#include "src/data/enums/UnitType.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/widgets/cards/LabeledIcon.h"
#include "src/widgets/cards/LevelPip.h"
#include "src/widgets/cards/UnitItems.h"
#include "src/widgets/layout/NormalizedPositionAsUV0ZW.h"

namespace Tools {

using namespace engine;

namespace {

// Adds an image on a new child of parent and hands back the component, so a caller can store it
// straight in a widget's field. The coordinates count from the parent's upper-left corner, y down,
// as in Place.
Image* Fill(SceneObject* parent, const std::string& name, float x, float y, float w, float h, Color c,
            std::string sprite = {}) {
    Image* image = Place(parent, name, x, y, w, h).GetObject().AddComponent<Image>(std::move(sprite));
    image->color = c;
    return image;
}

// Same pattern for a label. The text is left unset here: either the caller writes it with SetText
// or the widget that receives the pointer gets it through its data call.
Label* Text(SceneObject* parent, const std::string& name, float x, float y, float w, float h, float size,
            Alignment align = Alignment::MiddleLeft) {
    Label* label = Place(parent, name, x, y, w, h).GetObject().AddComponent<Label>();
    label->fontSize = size;
    label->alignment = align;
    return label;
}

// A card's panel, with its caption above.
SceneObject* Panel(SceneObject* root, const std::string& caption, float x, float y, float w, float h) {
    // The caption is a child of the root, not of the panel, so a widget on the panel does not own
    // it. It takes 20 units from y and the panel starts at y + 22: a row at y = 60 with h = 60
    // ends at 142, just above the next row at 150. Allow for those 22 units when moving rows.
    Text(root, caption + "Caption", x, y, w, 20.f, 14.f)->SetText("<color=#AAB4CC>" + caption + "</color>");
    SceneObject* panel = &Place(root, caption, x, y + 22.f, w, h).GetObject();
    panel->AddComponent<Image>()->color = Color{0.2f, 0.22f, 0.3f, 1.f};
    return panel;
}

// The "shader" of the shaded image: a colour from the position the mesh effect wrote into z and w.
class PositionShade : public MeshEffect {
public:
    void ModifyMesh(UiMesh& mesh) override {
        // The whole vertex colour is replaced, the image's own tint included, with alpha fixed at
        // 1. A corner with z = w = 0 becomes (0, 0.35, 1) and one with z = w = 1 becomes (1, 0.35,
        // 0). The values in z and w must already be written, so this effect belongs after
        // NormalizedPositionAsUV0ZW.
        for (UiVertex& v : mesh.vertices) v.color = Color{v.uv0[2], 0.35f, 1.f - v.uv0[2] * 0.5f - v.uv0[3] * 0.5f, 1.f};
    }
};

}  // namespace

// Each sample follows one order: make the panel, add the widget, create its child elements and
// assign them to its fields, then pass the data. A new sample should keep that order, so that the
// data call finds its parts in place.
Canvas* BuildCardsGallery() {
    using namespace Code::UI;
    SceneObject* root = CreateObject("Cards");
    Canvas* canvas = root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    CanvasScaler* scaler = root->AddComponent<CanvasScaler>();
    // Every position below is in units of this 540 by 960 reference. The panels start at x = 20
    // and none passes x = 520, which leaves an equal margin on both sides.
    scaler->referenceResolution = {540.f, 960.f};
    scaler->matchWidthOrHeight = 0.5f;
    // Created first, so that it lies behind all the later siblings.
    Fill(root, "Background", 0.f, 0.f, 540.f, 960.f, Color{0.12f, 0.13f, 0.18f, 1.f});
    Text(root, "Title", 20.f, 12.f, 500.f, 40.f, 28.f)->SetText("<b>Cards</b> <color=#FFCC00>and stats</color>");

    // Labeled icon, and an ability showcase unlocked and locked.
    {
        SceneObject* p = Panel(root, "LabeledIcon", 20.f, 60.f, 150.f, 60.f);
        auto* w = p->AddComponent<LabeledIcon>();
        w->ImgIcon = Fill(p, "Icon", 8.f, 8.f, 44.f, 44.f, Color::White());
        w->TxtLabel = Text(p, "Label", 60.f, 8.f, 86.f, 44.f, 20.f);
        w->SetData("Icon_Coin", "1.2K");
    }
    for (int i = 0; i < 2; ++i) {
        // The two panels stand at x = 190 and x = 360; the second pass builds the locked one.
        SceneObject* p = Panel(root, i == 0 ? "AbilityShowcase" : "AbilityLocked", 190.f + i * 170.f, 60.f, 150.f, 60.f);
        auto* w = p->AddComponent<AbilityShowcaseUI>();
        w->ImgIcon = Fill(p, "Icon", 8.f, 8.f, 44.f, 44.f, Color::White());
        w->TxtLabel = Text(p, "Label", 60.f, 8.f, 86.f, 44.f, 18.f);
        // The lock covers the same 44 by 44 box as the icon and is created after it, so it lies
        // over the icon while it is active.
        w->ObjLocked = &Place(p, "Lock", 8.f, 8.f, 44.f, 44.f).GetObject();
        w->ObjLocked->AddComponent<Image>()->color = Color{0.5f, 0.5f, 0.55f, 1.f};
        // The tier text has the same rectangle as the label above, so the two would overlap if
        // both were shown.
        w->TxtTier = Text(p, "Tier", 60.f, 8.f, 86.f, 44.f, 16.f);
        w->SetData("Icon_Druid", "Heal");
        w->ToggleLock(i == 1, "Tier 3");
    }

    // Stat displays, active and inactive.
    for (int i = 0; i < 2; ++i) {
        SceneObject* p = Panel(root, i == 0 ? "StatDisplay" : "StatInactive", 20.f + i * 260.f, 150.f, 240.f, 50.f);
        auto* w = p->AddComponent<StatDisplay>();
        // The dark fill spans the whole 240 by 50 panel. It is created before the icon and the
        // texts, which therefore draw on top of it.
        w->ImgFill = Fill(p, "Fill", 0.f, 0.f, 240.f, 50.f, Color{0.f, 0.f, 0.f, 0.45f});
        w->ImgIcon = Fill(p, "Icon", 6.f, 6.f, 38.f, 38.f, Color::White());
        w->TxtName = Text(p, "Name", 50.f, 4.f, 90.f, 42.f, 18.f);
        // The name is written directly to its label; the value and the delta go through
        // UpdateValue, and the delta brings its own colour tag.
        w->TxtName->SetText("Damage");
        w->TxtLabel = Text(p, "Value", 140.f, 4.f, 50.f, 42.f, 18.f);
        w->TxtDelta = Text(p, "Delta", 190.f, 4.f, 50.f, 42.f, 16.f);
        w->SetData("Icon_Archer", "");
        w->UpdateValue("120", "<color=#66FF66>+15</color>");
        w->Toggle(i == 0);
    }

    // Level pips, three of five reached, and tier stars.
    {
        SceneObject* p = Panel(root, "LevelPip", 20.f, 230.f, 240.f, 50.f);
        for (int i = 0; i < 5; ++i) {
            // Pips are 30 wide at a step of 45, so the fifth runs from 190 to 220 inside the 240
            // panel. A sixth would not fit.
            SceneObject* pipRoot = &Place(p, "Pip", 10.f + i * 45.f, 10.f, 30.f, 30.f).GetObject();
            auto* pip = pipRoot->AddComponent<LevelPip>();
            pip->ImgBg = Fill(pipRoot, "Bg", 0.f, 0.f, 30.f, 30.f, Color{0.1f, 0.1f, 0.14f, 1.f});
            RectTransform& fill = Place(pipRoot, "Fill", 0.f, 0.f, 30.f, 30.f);
            // Place puts the pivot in the upper-left corner. Moving it to the centre without
            // moving the position would shift the box up and left by half its size, so the
            // position becomes (15, -15), half of 30 each way, and the fill covers the background
            // again.
            fill.SetPivot({0.5f, 0.5f});
            fill.SetAnchoredPosition({15.f, -15.f});
            pip->ImgFill = fill.GetObject().AddComponent<Image>();
            pip->ImgFill->color = Color{0.95f, 0.75f, 0.2f, 1.f};
            pip->SetState(i < 3);
        }
        SceneObject* s = Panel(root, "TierStar", 280.f, 230.f, 240.f, 50.f);
        for (int i = 0; i < 5; ++i) {
            SceneObject* starRoot = &Place(s, "Star", 10.f + i * 45.f, 8.f, 34.f, 34.f).GetObject();
            auto* star = starRoot->AddComponent<TierStar>();
            // The outline fills the 34 unit box and the star is inset by 4 on each side (34 - 8 =
            // 26), which leaves a rim of the outline visible around it.
            star->Outline = Fill(starRoot, "Outline", 0.f, 0.f, 34.f, 34.f, Color::White());
            star->ImgStar = Fill(starRoot, "Star", 4.f, 4.f, 26.f, 26.f, Color::White());
            // Indices 0 to 3 pass true, so four of the five stars are reached. Both colours are
            // passed in either state.
            star->SetState(i < 4, Color{1.f, 0.8f, 0.1f, 1.f}, Color{0.45f, 0.25f, 0.f, 1.f});
        }
    }

    // A taken skill, and unit card rewards unlocked and locked.
    {
        SceneObject* p = Panel(root, "TakenSkill", 20.f, 310.f, 240.f, 60.f);
        auto* w = p->AddComponent<TakenSkillItemUI>();
        w->icon = Fill(p, "Icon", 8.f, 8.f, 44.f, 44.f, Color::White());
        w->descriptionText = Text(p, "Text", 60.f, 8.f, 176.f, 44.f, 16.f);
        w->SetData(TakenSkillItemData{"Icon_Pope", "Heals the army by 10%"});
        for (int i = 0; i < 2; ++i) {
            // The reward panels stand at x = 280 and x = 405, each 110 wide, so the second ends at
            // 515.
            SceneObject* c = Panel(root, i == 0 ? "UnitCardReward" : "RewardLocked", 280.f + i * 125.f, 310.f, 110.f, 60.f);
            auto* cell = c->AddComponent<UnitCardRewardItemUI>();
            cell->icon = Fill(c, "Icon", 6.f, 8.f, 44.f, 44.f, Color::White());
            cell->countText = Text(c, "Count", 54.f, 8.f, 52.f, 44.f, 18.f);
            cell->lockedObject = &Place(c, "Lock", 54.f, 8.f, 52.f, 44.f).GetObject();
            // The locked text shares its rectangle with the count and is a sibling of the Lock
            // object, not its child. Hiding that object alone therefore does not hide the text.
            cell->lockedText = Text(c, "LockedText", 54.f, 8.f, 52.f, 44.f, 12.f);
            cell->SetData("Icon_Knight", 25, i == 1, "Stage 9");
        }
    }

    // Unit selection rows: selected, selectable, locked.
    const Code::UI::UnitSelectionItemData rows[3] = {
        {"", "Icon_Knight", Code::Data::GameplayData::UnitType::Knight, true, true},
        {"", "Icon_Hunter", Code::Data::GameplayData::UnitType::Hunter, false, true},
        {"", "Icon_Ninja", Code::Data::GameplayData::UnitType::Ninja, false, false},
    };
    for (int i = 0; i < 3; ++i) {
        SceneObject* p = Panel(root, "UnitSelection" + std::to_string(i + 1), 20.f + i * 170.f, 400.f, 160.f, 70.f);
        auto* row = p->AddComponent<UnitSelectionItemUI>();
        row->unitIcon = Fill(p, "Icon", 6.f, 6.f, 40.f, 40.f, Color::White());
        row->unitName = Text(p, "Name", 52.f, 4.f, 104.f, 22.f, 16.f);
        row->statusText = Text(p, "Status", 52.f, 28.f, 104.f, 22.f, 14.f);
        // The button overlaps the status text: it starts at y = 30 while the text spans 28 to 50.
        // The two are meant for different row states, not to be read together.
        RectTransform& button = Place(p, "Select", 52.f, 30.f, 90.f, 32.f);
        button.GetObject().AddComponent<Image>("Button_Green");
        Text(&button.GetObject(), "Caption", 0.f, 0.f, 90.f, 32.f, 14.f, Alignment::MiddleCenter)->SetText("Select");
        row->selectionButton = button.GetObject().AddComponent<Code::StateManagement::WindowActionButton>();
        // The two flags at the end of each entry give the row its state: true and true is
        // selected, false and true is selectable, false and false is locked.
        row->SetData(rows[i]);
    }

    // Deck cards: locked, ready to pick, in the deck with its count.
    for (int i = 0; i < 3; ++i) {
        SceneObject* p = Panel(root, "DeckUnitCard" + std::to_string(i + 1), 20.f + i * 170.f, 500.f, 160.f, 150.f);
        auto* card = p->AddComponent<DeckUnitCardItemUI>();
        card->unitIcon = Fill(p, "Icon", 50.f, 8.f, 60.f, 60.f, Color::White());
        SceneObject* active = &Place(p, "Active", 0.f, 70.f, 160.f, 80.f).GetObject();
        SceneObject* locked = &Place(p, "Locked", 0.f, 0.f, 160.f, 150.f).GetObject();
        // The locked layer spans the full card and comes after the icon and the active part, so
        // its black at 55 % darkens both.
        locked->AddComponent<Image>()->color = Color{0.f, 0.f, 0.f, 0.55f};
        card->activeObject = active;
        card->lockedObject = locked;
        // Sits at the same place and size as the normal icon, so a locked card keeps its picture
        // in position, only greyed.
        card->lockedUnitIcon = Fill(locked, "LockedIcon", 50.f, 8.f, 60.f, 60.f, Color{0.4f, 0.4f, 0.4f, 1.f});
        card->lockedText = Text(locked, "LockedText", 4.f, 80.f, 152.f, 40.f, 14.f, Alignment::MiddleCenter);
        card->levelText = Text(active, "Level", 4.f, 0.f, 152.f, 20.f, 14.f, Alignment::MiddleCenter);
        RectTransform& sliderRect = Place(active, "Slider", 10.f, 24.f, 140.f, 18.f);
        sliderRect.GetObject().AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.14f, 1.f};
        auto* slider = sliderRect.GetObject().AddComponent<Slider>();
        // The zero size is only a start value: Stretch ties the fill to the slider's rectangle.
        RectTransform& fill = Place(&sliderRect.GetObject(), "Fill", 0.f, 0.f, 0.f, 0.f);
        fill.SetPivot({0.5f, 0.5f});
        fill.Stretch();
        fill.GetObject().AddComponent<Image>()->color = Color{0.3f, 0.8f, 0.4f, 1.f};
        slider->fillRect = Ref<RectTransform>(&fill);
        card->processSlider = slider;
        card->currencyText = Text(&sliderRect.GetObject(), "Currency", 0.f, 0.f, 140.f, 18.f, 12.f, Alignment::MiddleCenter);
        card->countText = Text(active, "Count", 4.f, 46.f, 152.f, 30.f, 18.f, Alignment::MiddleCenter);
        card->selectionButton = p->AddComponent<Code::StateManagement::GameActionButton>();
        // Called by hand once the fields above are assigned and before SetData. No other widget on
        // this page is started this way, so keep the call between those two steps.
        card->OnCreated();
        Code::UI::DeckCardItemData data;
        data.specialUnitType = Code::Data::GameplayData::UnitType::Catapult;
        data.unitIcon = i == 2 ? "Icon_Pope" : "Icon_Catapult";
        data.isLocked = i == 0;
        data.lockedText = "Beat stage 12";
        data.upgradePrice = 2000;
        // Against the price of 2000, the middle card holds 1500, or 75 %, and stays short of it;
        // the other two hold 2400, which is 400 over. The samples thus cover both sides of the
        // price.
        data.unitCurrencyAmount = i == 1 ? 1500 : 2400;
        data.count = i == 2 ? 3 : 0;
        data.levelText = i == 2 ? "Level 4" : "Level 2";
        card->SetData(data);
    }

    // The mesh hook: an image whose vertices take their place in the box (normalised into the
    // first texture coordinate's z and w), coloured from it; beside it a sprite through the same
    // hook, its texture shares untouched.
    {
        SceneObject* p = Panel(root, "NormalizedPositionAsUV0ZW", 20.f, 680.f, 500.f, 140.f);
        Image* shaded = Fill(p, "Shaded", 10.f, 10.f, 320.f, 120.f, Color::White());
        // This image is pivoted at its lower-left corner, while the sprite beside it keeps the
        // upper-left one, so the hook meets boxes on both sides of the pivot.
        shaded->GetRectTransform().SetPivot({0.f, 0.f});
        // The position now names the lower-left corner: 10 from the top plus the height of 120
        // gives -130, and the image stays where Fill had placed it.
        shaded->GetRectTransform().SetAnchoredPosition({10.f, -130.f});
        // The order of these two effects matters: the first writes the normalised position and the
        // second turns it into a colour.
        shaded->GetObject().AddComponent<NormalizedPositionAsUV0ZW>();
        shaded->GetObject().AddComponent<PositionShade>();
        Image* sprite = Fill(p, "Sprite", 350.f, 10.f, 120.f, 120.f, Color::White(), "Icon_Soul");
        sprite->GetObject().AddComponent<NormalizedPositionAsUV0ZW>();
        sprite->GetObject().AddComponent<PositionShade>();
    }
    return canvas;
}

}  // namespace Tools
