// The small card and stat widgets that no page fills, one table of cases over all of them.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/widgets/cards/LabeledIcon.h"
#include "src/widgets/cards/LevelPip.h"
#include "src/widgets/cards/UnitItems.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

using namespace Code::UI;
using Code::Data::GameplayData::UnitType;
using Code::StateManagement::GameAction;
using Code::StateManagement::WindowAction;

// Each helper builds a widget on a fresh root and assigns its child references by hand, so a case
// can call the widget's operations without any page around it. The helpers hand back references
// into the scene, which the cases use but never delete.
class CardWidgetsTest : public widgettest::WidgetTest {
protected:
    engine::Image* Img(engine::SceneObject* parent, const std::string& name) { return Add<engine::Image>(name, parent); }
    engine::Label* Txt(engine::SceneObject* parent, const std::string& name) { return Add<engine::Label>(name, parent); }
    // Visibility is read from the object that carries the component, because the widgets hide an
    // icon or label by switching its whole object off.
    static bool Shown(const engine::Component* c) { return c->GetObject().IsActiveSelf(); }
    // The pip's progress is read as the x scale of its fill, where 0 is empty and 1 is full.
    static float FillScale(const LevelPip& pip) { return pip.ImgFill->GetObject().GetTransform().GetLocalScale().x; }

    // T needs the fields ImgIcon and TxtLabel. A case whose widget has more references, such as a
    // lock object or a delta label, assigns them itself before the first call that uses them.
    template <class T>
    T& Labeled(const std::string& name) {
        engine::SceneObject* root = Element(name);
        T* w = root->AddComponent<T>();
        w->ImgIcon = Img(root, "Icon");
        w->TxtLabel = Txt(root, "Label");
        return *w;
    }
    LevelPip& Pip() {
        engine::SceneObject* root = Element("Pip");
        auto* pip = root->AddComponent<LevelPip>();
        pip->ImgBg = Img(root, "Bg");
        pip->ImgFill = Img(root, "Fill");
        return *pip;
    }
    // All ten references of the card are assigned here, since the deck case goes through both the
    // locked and the unlocked layout on the same card.
    DeckUnitCardItemUI& Deck() {
        engine::SceneObject* root = Element("Deck");
        auto* card = root->AddComponent<DeckUnitCardItemUI>();
        card->unitIcon = Img(root, "Icon");
        card->lockedUnitIcon = Img(root, "LockedIcon");
        card->activeObject = Element("Active", root);
        card->lockedObject = Element("Locked", root);
        card->lockedText = Txt(root, "LockedText");
        card->currencyText = Txt(root, "Currency");
        card->levelText = Txt(root, "Level");
        card->countText = Txt(root, "Count");
        card->selectionButton = Add<Code::StateManagement::GameActionButton>("Button", root);
        card->processSlider = Add<engine::Slider>("Slider", root);
        // This comes last, once the references are in place. The deck case expects the locked
        // layout right after this call, before it has passed any record.
        card->OnCreated();
        return *card;
    }
};

// The cases run in table order inside one test, so they share a single fixture and its scene. Each
// one therefore builds its own root and relies on nothing that an earlier case left behind.
TEST_F(CardWidgetsTest, EachWidgetShowsWhatItsOperationsSay) {
    struct Case {
        const char* what;
        // The body is stored and called later, so its widget is built only when the loop reaches
        // the case, with the case's name already on the trace.
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"labeled icon: set both, update only what is given",
         [&] {
             auto& w = Labeled<LabeledIcon>("Labeled");
             w.SetData("Icon_Coin", "12");
             // An empty optional means "keep what is shown": the icon stays Icon_Coin while the
             // text goes from 12 to 13. The next update does the reverse and keeps the 13.
             w.UpdateData(std::nullopt, "13");
             EXPECT_EQ(w.Icon(), "Icon_Coin");
             EXPECT_EQ(w.Text(), "13");
             w.UpdateData("Icon_Soul", std::nullopt);
             EXPECT_EQ(w.Icon(), "Icon_Soul");
             EXPECT_EQ(w.Text(), "13");
         }},
        {"ability showcase: lock hides icon and label, tier text only while locked",
         [&] {
             auto& w = Labeled<AbilityShowcaseUI>("Ability");
             // The lock object and tier label are extra to what Labeled wires, and they must be
             // set before ToggleLock is called.
             w.ObjLocked = Element("Lock", &w.GetObject());
             w.TxtTier = Txt(&w.GetObject(), "Tier");
             w.ToggleLock(true, "Tier 3");
             EXPECT_FALSE(Shown(w.ImgIcon.Get()));
             EXPECT_FALSE(Shown(w.TxtLabel.Get()));
             EXPECT_TRUE(w.ObjLocked->IsActiveSelf());
             EXPECT_TRUE(Shown(w.TxtTier.Get()));
             EXPECT_EQ(w.TxtTier->GetText(), "Tier 3");
             // Unlocking without a text brings the icon back and hides the lock but does not touch
             // the tier label, which stays visible from the call before. Only a call that passes a
             // text decides whether that label is shown, as the one with Tier 4 does by hiding it.
             w.ToggleLock(false);
             EXPECT_TRUE(Shown(w.ImgIcon.Get()));
             EXPECT_FALSE(w.ObjLocked->IsActiveSelf());
             EXPECT_TRUE(Shown(w.TxtTier.Get())) << "without a text the tier label is left alone";
             w.ToggleLock(false, "Tier 4");
             EXPECT_FALSE(Shown(w.TxtTier.Get()));
         }},
        {"stat display: update does nothing, value and delta, fill while inactive",
         [&] {
             auto& w = Labeled<StatDisplay>("Stat");
             w.ImgFill = Img(&w.GetObject(), "Fill");
             w.TxtDelta = Txt(&w.GetObject(), "Delta");
             w.SetData("Icon_Damage", "10");
             // The same call that changes a LabeledIcon must change nothing here; icon and text
             // keep the values from SetData.
             w.UpdateData("Icon_Other", "99");
             EXPECT_EQ(w.Icon(), "Icon_Damage");
             EXPECT_EQ(w.Text(), "10");
             w.UpdateValue("15", "+5");
             // Leaving out the delta keeps the old one: the value moves on to 16 while the delta
             // label still reads +5.
             w.UpdateValue("16");
             EXPECT_EQ(w.Text(), "16");
             EXPECT_EQ(w.TxtDelta->GetText(), "+5");
             // The fill works the opposite way round to the flag: it is hidden for true and shown
             // for false.
             w.Toggle(true);
             EXPECT_FALSE(Shown(w.ImgFill.Get()));
             w.Toggle(false);
             EXPECT_TRUE(Shown(w.ImgFill.Get()));
         }},
        {"level pip: at once, animated over 0.4 s, a new toggle replaces the running one",
         [&] {
             LevelPip& pip = Pip();
             // SetState applies without animation, which gives the toggles below a known start at
             // exactly 0.
             pip.SetState(false);
             EXPECT_EQ(FillScale(pip), 0.f);
             pip.Toggle(true, true);
             // A quarter of the 0.4 s has passed, so the fill must be strictly between its ends.
             // The check gives only bounds and so does not depend on the easing curve.
             Run(0.1f);
             EXPECT_GT(FillScale(pip), 0.f);
             EXPECT_LT(FillScale(pip), 1.f);
             // The reversal arrives while the first toggle still has 0.3 s to go. Running 0.5 s
             // outlasts both, so a surviving first tween would show as a scale above 0.
             pip.Toggle(false, true);
             Run(0.5f);
             EXPECT_NEAR(FillScale(pip), 0.f, 1e-4f) << "the first toggle no longer pulls toward 1";
             pip.Toggle(true, true);
             // The immediate toggle has to cancel the animated one started just before it, or that
             // tween would go on writing its own scale over the finished 1.
             pip.Toggle(true, false);
             Run(0.2f);
             EXPECT_EQ(FillScale(pip), 1.f);
             // KillById returns how many tweens it ended, so 0 means that none was still
             // registered under the pip's id.
             EXPECT_EQ(engine::TweenManager::Main().KillById(pip.TweenId()), 0) << "the animated toggle was killed";
         }},
        {"tier star: hidden while inactive, coloured when active",
         [&] {
             engine::SceneObject* root = Element("Star");
             auto* star = root->AddComponent<TierStar>();
             star->ImgStar = Img(root, "Star");
             star->Outline = Img(root, "Outline");
             const engine::Color gold{1.f, 0.8f, 0.f, 1.f}, dark{0.2f, 0.1f, 0.f, 1.f};
             // An inactive star switches off its whole root, so the outline disappears together
             // with the star image.
             star->SetState(false, gold, dark);
             EXPECT_FALSE(root->IsActiveSelf());
             star->SetState(true, gold, dark);
             EXPECT_TRUE(root->IsActiveSelf());
             EXPECT_EQ(star->ImgStar->color, gold);
             EXPECT_EQ(star->Outline->color, dark);
         }},
        {"taken skill: the record untyped, anything else refused",
         [&] {
             engine::SceneObject* root = Element("Skill");
             auto* row = root->AddComponent<TakenSkillItemUI>();
             row->icon = Img(root, "Icon");
             row->descriptionText = Txt(root, "Text");
             EXPECT_TRUE(row->SetData(std::any(TakenSkillItemData{"Icon_Fire", "Burns"})));
             // A value of another type and an empty std::any are both answered with false. The row
             // must also keep its content, which is why the icon and text are checked only after
             // the two refused calls.
             EXPECT_FALSE(row->SetData(std::any(42)));
             EXPECT_FALSE(row->SetData(std::any()));
             EXPECT_EQ(row->icon->sprite, "Icon_Fire");
             EXPECT_EQ(row->descriptionText->GetText(), "Burns");
         }},
        {"unit card reward: locked is grey with its text, unlocked shows the count",
         [&] {
             engine::SceneObject* root = Element("Reward");
             auto* cell = root->AddComponent<UnitCardRewardItemUI>();
             cell->icon = Img(root, "Icon");
             cell->countText = Txt(root, "Count");
             cell->lockedText = Txt(root, "Locked");
             cell->lockedObject = Element("Lock", root);
             // The count of 5 is passed although the cell is locked, to show that the lock decides
             // what is visible and not the number.
             cell->SetData("Icon_Knight", 5, true, "Beat stage 3");
             EXPECT_EQ(cell->icon->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.f}));
             EXPECT_TRUE(cell->lockedObject->IsActiveSelf());
             EXPECT_EQ(cell->lockedText->GetText(), "Beat stage 3");
             EXPECT_FALSE(Shown(cell->countText.Get()));
             // The same cell is filled again, so the grey tint, the lock object and the hidden
             // count all have to be undone. The count stays 1250 in full, while the deck card
             // shortens 1500 to 1.5K.
             cell->SetData("Icon_Knight", 1250, false, "");
             EXPECT_EQ(cell->countText->GetText(), "1250") << "a plain integer, not prettified";
             EXPECT_TRUE(Shown(cell->countText.Get()));
             EXPECT_FALSE(cell->lockedObject->IsActiveSelf());
             EXPECT_EQ(cell->icon->color, engine::Color::White());
         }},
        {"unit selection: selected, selectable, locked",
         [&] {
             engine::SceneObject* root = Element("Selection");
             auto* row = root->AddComponent<UnitSelectionItemUI>();
             row->unitIcon = Img(root, "Icon");
             row->unitName = Txt(root, "Name");
             row->statusText = Txt(root, "Status");
             row->selectionButton = Add<Code::StateManagement::WindowActionButton>("Button", root);
             // The last two flags of the record are selected and unlocked, in that order; the
             // three records here go through true/true, false/true and false/false.
             row->SetData({"Knight card", "Icon_Knight", UnitType::Knight, true, true});
             EXPECT_EQ(row->unitName->GetText(), "Knight") << "the enumeration name, not the record's name";
             EXPECT_EQ(row->statusText->GetText(), "Selected");
             EXPECT_FALSE(Shown(row->selectionButton.Get()));
             EXPECT_EQ(row->unitIcon->color, engine::Color::White());
             row->SetData({"", "Icon_Archer", UnitType::Archer, false, true});
             EXPECT_TRUE(Shown(row->selectionButton.Get()));
             EXPECT_EQ(row->selectionButton->ClickAction(), WindowAction::Select);
             // The click carries just the unit type. The cast must name exactly the stored type,
             // since std::any_cast throws on any other.
             EXPECT_EQ(std::any_cast<UnitType>(row->selectionButton->ClickData()), UnitType::Archer);
             EXPECT_FALSE(Shown(row->statusText.Get()));
             // A locked row uses the status label again, which the selectable state had hidden,
             // and blackens the icon.
             row->SetData({"", "Icon_Druid", UnitType::Druid, false, false});
             EXPECT_EQ(row->statusText->GetText(), "Locked");
             EXPECT_FALSE(Shown(row->selectionButton.Get()));
             EXPECT_EQ(row->unitIcon->color, engine::Color::Black());
         }},
        {"deck card: locked when made, locked layout, progress and selection, count",
         [&] {
             DeckUnitCardItemUI& card = Deck();
             EXPECT_TRUE(card.IsLocked());
             EXPECT_TRUE(card.lockedObject->IsActiveSelf());
             EXPECT_FALSE(card.activeObject->IsActiveSelf());
             // The isLocked flag is left at its default for the first SetData, which fills the
             // locked text and icon; it is set to false only for the second.
             DeckCardItemData data;
             data.specialUnitType = UnitType::Catapult;
             data.unitIcon = "Icon_Catapult";
             data.lockedText = "Beat stage 9";
             card.SetData(data);
             EXPECT_EQ(card.lockedText->GetText(), "Beat stage 9");
             EXPECT_EQ(card.lockedUnitIcon->sprite, "Icon_Catapult");
             EXPECT_EQ(card.GetUnitType(), UnitType::Catapult);
             data.isLocked = false;
             // The bar shows owned over price, 1500 / 2000 = 0.75, and the text shows the same two
             // numbers shortened to 1.5K/2K.
             data.unitCurrencyAmount = 1500;
             data.upgradePrice = 2000;
             data.levelText = "Level 2";
             card.SetData(data);
             EXPECT_FALSE(card.IsLocked());
             EXPECT_TRUE(card.activeObject->IsActiveSelf());
             EXPECT_EQ(card.currencyText->GetText(), "1.5K/2K");
             EXPECT_FLOAT_EQ(card.processSlider->GetValue(), 0.75f);
             EXPECT_EQ(card.levelText->GetText(), "Level 2");
             EXPECT_EQ(card.selectionButton->ClickAction(), GameAction::DeckCardSelection);
             EXPECT_EQ(card.selectionButton->ClickSound(), Code::Data::GameplayData::SoundClipType::SkillSelect);
             // Unlike the unit selection row, this button carries the whole card record as its
             // click data.
             EXPECT_EQ(std::any_cast<DeckCardItemData>(card.selectionButton->ClickData()).specialUnitType, UnitType::Catapult);
             data.count = 3;
             // With a price of 0 there is no share to compute, so the bar must read 0 and not the
             // result of 1500 divided by 0.
             data.upgradePrice = 0;
             card.SetData(data);
             EXPECT_EQ(card.countText->GetText(), "+ 3");
             EXPECT_EQ(card.processSlider->GetValue(), 0.f) << "a price of 0 leaves the bar empty";
         }},
    };
    for (const Case& c : cases) {
        // The trace adds the case's name to its failures. A failed EXPECT does not stop the loop,
        // so the remaining cases still report.
        SCOPED_TRACE(c.what);
        c.run();
    }
}

}  // namespace
