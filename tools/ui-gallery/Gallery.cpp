/*
 * Builds the first gallery page as one tree of scene objects under a root canvas, with samples at
 * fixed coordinates of a 540 by 960 reference. Place creates each rectangle, and two local helpers
 * then put an image or a label on it. Samples are created from the top of the page down, and that
 * order also decides what is drawn over what, except for the lifted element with its own sorting.
 * The scroll view depends on a strict order: fill the list, link it, rebuild the layout, then
 * scroll. The immediate-mode overlay hangs on a separate root object and is redrawn through a
 * callback.
 */
#include "Gallery.h"
#include "GalleryPlace.h"

#include <string>

#include <imgui.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace Tools {

using namespace engine;

namespace {

// Works on a rectangle that already exists, so the caller can stretch or anchor it first. The
// returned reference lets the caller go on to set the fill type and amount.
Image& Fill(RectTransform& r, Color c, std::string sprite = {}) {
    Image* image = r.GetObject().AddComponent<Image>(std::move(sprite));
    image->color = c;
    return *image;
}

// The text may carry rich text tags. The reference allows a further setting in the same statement,
// as the paragraph does with wordWrap.
Label& Text(RectTransform& r, const std::string& text, float size, Alignment align = Alignment::MiddleLeft) {
    Label* label = r.GetObject().AddComponent<Label>(text);
    label->fontSize = size;
    label->alignment = align;
    return *label;
}

}  // namespace

Canvas* BuildGallery() {
    SceneObject* root = CreateObject("Gallery");
    Canvas* canvas = root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    CanvasScaler* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {540.f, 960.f};
    scaler->matchWidthOrHeight = 0.5f;

    RectTransform& background = Place(root, "Background", 0.f, 0.f, 540.f, 960.f);
    Fill(background, Color{0.12f, 0.13f, 0.18f, 1.f});

    // Title: colour names and codes, sizes, bold and an inline sprite.
    Text(Place(root, "Title", 20.f, 16.f, 500.f, 60.f),
         "<b>Interface</b> <color=#FFCC00>gallery</color> <size=60%><color=#88CCFFAA>rich text</color></size> "
         "<sprite name=\"Icon_Coin\"> 1.2K",
         30.f);
    // Wrapped and centred paragraph with a break.
    Text(Place(root, "Paragraph", 20.f, 80.f, 500.f, 70.f),
         "Wrapped <color=green>text</color> keeps to its rectangle and breaks at word gaps.<br><alpha=#80>Half "
         "opaque second line",
         20.f, Alignment::UpperCenter)
        .wordWrap = true;

    // Images: plain sprite, tinted, and the three fills.
    Fill(Place(root, "Sprite", 20.f, 160.f, 90.f, 90.f), Color::White(), "Icon_Soul");
    // A colour other than white tints the sprite; white leaves it as drawn.
    Fill(Place(root, "Tinted", 120.f, 160.f, 90.f, 90.f), Color{1.f, 0.5f, 0.5f, 1.f}, "Button_Green");
    Image& horizontal = Fill(Place(root, "FillH", 220.f, 160.f, 140.f, 40.f), Color{0.9f, 0.3f, 0.3f, 1.f});
    horizontal.type = Image::Type::Filled;
    // 65 % of the 140 unit width, so 91 units are filled.
    horizontal.SetFillAmount(0.65f);
    Image& vertical = Fill(Place(root, "FillV", 220.f, 210.f, 140.f, 40.f), Color{0.3f, 0.6f, 0.9f, 1.f});
    vertical.type = Image::Type::Filled;
    vertical.fillMethod = Image::FillMethod::Vertical;
    vertical.SetFillAmount(0.5f);
    // A faint copy of the ring at the same place, created before the filled one so that it lies
    // behind it. It keeps the open part of the circle visible.
    Fill(Place(root, "RadialBack", 380.f, 160.f, 90.f, 90.f), Color{1.f, 1.f, 1.f, 0.15f}, "Fx_Ring");
    Image& radial = Fill(Place(root, "Radial", 380.f, 160.f, 90.f, 90.f), Color::White(), "Fx_Ring");
    radial.type = Image::Type::Filled;
    radial.fillMethod = Image::FillMethod::Radial360;
    radial.fillOrigin = 2;
    // 70 % of a full turn is 252 degrees, which leaves 108 degrees where only the faint ring
    // shows.
    radial.SetFillAmount(0.7f);

    // Buttons: usable, pressed look and disabled.
    const char* names[3] = {"Summon", "Pressed", "Locked"};
    for (int i = 0; i < 3; ++i) {
        RectTransform& r = Place(root, std::string("Button") + names[i], 20.f + i * 170.f, 270.f, 160.f, 60.f);
        Fill(r, Color::White(), "Button_Green");
        Button* b = r.GetObject().AddComponent<Button>();
        // Copies the pressed colour into the normal one, so the pressed look appears in a still
        // frame without a pointer.
        if (i == 1) b->colors.normalColor = b->colors.pressedColor;
        if (i == 2) b->interactable = false;
        RectTransform& caption = Place(&r.GetObject(), "Text", 0.f, 0.f, 160.f, 60.f);
        // From here the caption follows the button's rectangle, and the size given to Place no
        // longer decides its own.
        caption.Stretch();
        Text(caption, names[i], 24.f, Alignment::MiddleCenter);
    }

    // A slider at 40 %.
    RectTransform& sliderRect = Place(root, "Slider", 20.f, 350.f, 500.f, 30.f);
    Fill(sliderRect, Color{0.25f, 0.25f, 0.3f, 1.f});
    Slider* slider = sliderRect.GetObject().AddComponent<Slider>();
    RectTransform& fill = Place(&sliderRect.GetObject(), "Fill", 0.f, 0.f, 0.f, 0.f);
    fill.SetPivot({0.5f, 0.5f});
    fill.Stretch();
    Fill(fill, Color{0.95f, 0.75f, 0.2f, 1.f});
    // Created after the fill, so that the handle is drawn over it.
    RectTransform& handle = Place(&sliderRect.GetObject(), "Handle", 0.f, 0.f, 24.f, 40.f);
    handle.SetPivot({0.5f, 0.5f});
    Fill(handle, Color::White());
    slider->fillRect = Ref<RectTransform>(&fill);
    slider->handleRect = Ref<RectTransform>(&handle);
    // Set after both rectangles are linked, so the value has parts to move. At 0.4 the fill covers
    // 200 of the 500 units.
    slider->SetValue(0.4f);

    // A half-transparent group.
    RectTransform& group = Place(root, "Group", 20.f, 400.f, 240.f, 60.f);
    // The alpha sits on the group object, so it fades the backdrop and the child text together
    // without changing either one's own colour.
    group.GetObject().AddComponent<CanvasGroup>()->alpha = 0.45f;
    Fill(group, Color{0.8f, 0.2f, 0.8f, 1.f});
    RectTransform& groupText = Place(&group.GetObject(), "Text", 0.f, 0.f, 240.f, 60.f);
    groupText.Stretch();
    Text(groupText, "Group at 45 %", 22.f, Alignment::MiddleCenter);

    // A row laid out by a horizontal group with flexible widths.
    RectTransform& row = Place(root, "Row", 280.f, 400.f, 240.f, 60.f);
    auto* h = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    h->spacing = 6.f;
    h->childControlWidth = h->childControlHeight = true;
    for (int i = 0; i < 3; ++i) {
        RectTransform& cell = Place(&row.GetObject(), "Cell", 0.f, 0.f, 10.f, 10.f);
        Fill(cell, Color{0.2f + 0.25f * i, 0.7f, 0.4f, 1.f});
        // Flexible widths of 1, 2 and 3 share the free width in that ratio. The row is 240 wide
        // and has two gaps of 6, so 228 units split into 38, 76 and 114.
        cell.GetObject().AddComponent<LayoutElement>()->flexibleWidth = static_cast<float>(i + 1);
    }

    // A grid of icons.
    RectTransform& grid = Place(root, "Grid", 20.f, 480.f, 240.f, 200.f);
    Fill(grid, Color{1.f, 1.f, 1.f, 0.06f});
    auto* g = grid.GetObject().AddComponent<GridLayoutGroup>();
    // After 12 units of padding, 228 remain across: three cells and two gaps take 178, and a
    // fourth cell would need 240. The nine icons make three rows, 190 high with padding, inside
    // the 200 unit box. A tenth icon would start a row that no longer fits.
    g->cellSize = {54.f, 54.f};
    g->spacing = {8.f, 8.f};
    g->padding = {6.f, 6.f, 6.f, 6.f};
    const char* icons[] = {"Icon_Coin", "Icon_Soul", "Icon_Archer", "Icon_Knight", "Icon_Druid", "Icon_Hunter",
                           "Icon_Pope", "Icon_Ninja", "Icon_Reward_KeyRed"};
    // The size of 10 by 10 is a placeholder, as the grid gives each child its cell size.
    for (const char* icon : icons) Fill(Place(&grid.GetObject(), icon, 0.f, 0.f, 10.f, 10.f), Color::White(), icon);

    // A scroll view: a clipped viewport over a fitted vertical list, scrolled part way.
    RectTransform& view = Place(root, "Scroll", 280.f, 480.f, 240.f, 200.f);
    Fill(view, Color{0.05f, 0.05f, 0.08f, 1.f});
    view.GetObject().AddComponent<RectClip>();
    ScrollRect* scroll = view.GetObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform& content = Place(&view.GetObject(), "Content", 0.f, 0.f, 240.f, 0.f);
    // The content is anchored to the whole top edge of the viewport, so its width follows the view
    // and it grows downwards.
    content.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    // With stretched anchors the size delta is added to the parent's width. The 240 left by Place
    // would make the content 480 wide, so it is reset to zero.
    content.SetSizeDelta({0.f, 0.f});
    auto* list = content.GetObject().AddComponent<VerticalLayoutGroup>();
    list->padding = {8.f, 8.f, 8.f, 8.f};
    list->spacing = 6.f;
    list->childControlWidth = list->childControlHeight = true;
    // Keeps each row at its preferred height instead of spreading spare height over the rows.
    list->childForceExpandHeight = false;
    // Gives the content its height from the rows: 12 times 34, 11 gaps of 6 and 16 of padding make
    // 490, against a viewport of 200.
    content.GetObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 1; i <= 12; ++i) {
        RectTransform& item = Place(&content.GetObject(), "Item", 0.f, 0.f, 10.f, 10.f);
        Fill(item, i % 2 ? Color{0.22f, 0.24f, 0.32f, 1.f} : Color{0.28f, 0.3f, 0.4f, 1.f});
        item.GetObject().AddComponent<LayoutElement>()->preferredHeight = 34.f;
        RectTransform& t = Place(&item.GetObject(), "Text", 0.f, 0.f, 10.f, 10.f);
        // Insets the text by 10 units at the left and right, and by none at the top and bottom.
        t.Stretch({10.f, 0.f}, {10.f, 0.f});
        Text(t, "Row " + std::to_string(i) + " <color=#FFCC00>" + std::to_string(i * 150) + "</color>", 18.f);
    }
    scroll->content = Ref<RectTransform>(&content);
    // The content has no height until a layout pass has run, so the rebuild must come before the
    // scroll position is set. Otherwise there would be no 290 units of overflow to place it in.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*root));
    scroll->SetVerticalNormalizedPosition(0.6f);

    // A lifted element on its own sorting layer and order over a darkening.
    Fill(Place(root, "Darken", 0.f, 700.f, 540.f, 260.f), Color{0.f, 0.f, 0.f, 0.6f});
    // Starts 10 units above the darkening and reaches 60 into it, so the frame shows whether the
    // sorting works.
    RectTransform& lifted = Place(root, "Lifted", 20.f, 690.f, 240.f, 70.f);
    Fill(lifted, Color::White(), "Button_Green");
    Canvas* own = lifted.GetObject().AddComponent<Canvas>();
    // Makes the layer and order below count for this element instead of its place in the tree.
    own->overrideSorting = true;
    own->sortingLayerName = "TutorialHand";
    own->sortingOrder = 300;
    RectTransform& liftedText = Place(&lifted.GetObject(), "Text", 0.f, 0.f, 10.f, 10.f);
    liftedText.Stretch();
    Text(liftedText, "Lifted at 300", 24.f, Alignment::MiddleCenter);
    // Drawn before the darkening in the tree, yet on top of it.
    lifted.GetTransform().SetSiblingIndex(1);

    // The immediate-mode overlay.
    ImGuiLayer* overlay = CreateObject("Overlay")->AddComponent<ImGuiLayer>();
    // The callback captures nothing, so it does not depend on any local of this function after the
    // return. It sets position and size on every call, which keeps the window fixed.
    overlay->AddPanel([] {
        ImGui::SetNextWindowPos(ImVec2(300.f, 780.f), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(220.f, 150.f), ImGuiCond_Always);
        ImGui::Begin("Debug");
        ImGui::Text("Overlay drawn by");
        ImGui::Text("our SDL back end");
        // Static, because the callback runs anew for each frame and the slider needs its value
        // kept between them.
        static float speed = 1.f;
        ImGui::SliderFloat("Speed", &speed, 0.f, 4.f);
        ImGui::Button("Clear & Quit");
        ImGui::End();
    });
    return canvas;
}

}  // namespace Tools
