/*
 * Checks how hero slots and hero cards turn records and battle events into visible state. The
 * fixture builds the widgets with hand-wired children and makes the records and units that the
 * tests feed in. Slots are driven directly through their own calls, or through a controller that
 * receives cooldown, death, wave and stage events from the game's event bus and passes them to the
 * slot of the matching hero kind. Cards take a record and are read back at once, or after Run has
 * moved their animation on.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/abilities/UnitCooldownTable.h"
#include "src/battle/units/UnitController.h"
#include "src/battle/units/UnitInitData.h"
#include "src/core/EventBus.h"
#include "src/core/events/AbilityEvents.h"
#include "src/core/events/StageEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/data/instances/HeroUpgradeInstance.h"
#include "src/data/instances/UnitInstance.h"
#include "src/widgets/HeroSlotController.h"
#include "src/widgets/RarityColors.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/UnitCardItemUI.h"
#include "src/widgets/items/HeroSlotItemUI.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

using Code::Data::GameplayData::UnitType;
using Code::Systems::UnitCooldownData;
using Code::UI::Items::HeroSlotItemData;
using Code::UI::Items::HeroSlotItemUI;
using Code::UI::Items::HeroSlotType;
using Code::UI::Items::UnitCardItemData;

// Holds the slot builder and the event helpers. Cooldown and Die only raise events, so they reach
// a slot only in tests that have set up a controller; other tests call the slot itself.
class HeroViewsTest : public widgettest::WidgetTest {
protected:
    HeroSlotItemUI& Slot(const std::string& name = "Slot") {
        engine::SceneObject* root = Element(name);
        auto* slot = root->AddComponent<HeroSlotItemUI>();
        engine::SceneObject* box = Element("Container", root);
        // The container is the transform that the bounce scales and the wiggle rotates. The hero,
        // lock and timer parts are all placed under it, so they move together.
        slot->SlotContainer = &box->GetTransform();
        slot->heroObject = Element("Hero", box);
        slot->heroLevelObject = Element("LevelObject", box);
        slot->heroLockedObject = Element("Locked", box);
        slot->heroDiedObject = Element("Died", box);
        slot->heroTimerObject = Element("Timer", box);
        slot->heroDiedImage = Add<engine::Image>("Mark", slot->heroDiedObject.Get());
        slot->heroIcon = Add<engine::Image>("Icon", box);
        slot->heroBG = Add<engine::Image>("Bg", box);
        slot->heroFrame = Add<engine::Image>("Frame", box);
        slot->heroTimerImage = Add<engine::Image>("Fill", slot->heroTimerObject.Get());
        slot->heroCooldownText = Add<engine::Label>("Seconds", box);
        slot->heroLevelText = Add<engine::Label>("Level", box);
        slot->heroLockText = Add<engine::Label>("LockText", box);
        return *slot;
    }
    // Rarity, icon and unlock text are the same for every record, so tests differ only in kind,
    // hero and level. The unlock text is filled for all kinds, though it is checked only on a
    // locked slot.
    static HeroSlotItemData Record(HeroSlotType type, UnitType hero = UnitType::None, int level = 0) {
        HeroSlotItemData d;
        d.slotType = type;
        d.heroType = hero;
        d.heroLevel = level;
        d.heroRarity = 2;
        d.heroIcon = "Icon_Hunter";
        d.heroUnlockText = "Beat\nStage 5";
        return d;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o.Get()->IsActiveSelf(); }
    // A battle unit of a kind, ally unless told.
    Code::Gameplay::Units::UnitController* Unit(UnitType type) {
        auto* unit = Element("Unit")->AddComponent<Code::Gameplay::Units::UnitController>();
        // The instance is assigned directly, without SetData; the enemy flag travels in
        // UnitInitData, which is why Enemy takes the longer way.
        unit->UnitData = std::make_shared<Code::Data::GameplayData::UnitInstance>();
        unit->UnitData->type = type;
        return unit;
    }
    // An enemy of a kind, spawned as the enemy army spawns its units.
    Code::Gameplay::Units::UnitController* Enemy(UnitType type) {
        auto* unit = Element("Enemy")->AddComponent<Code::Gameplay::Units::UnitController>();
        auto init = std::make_shared<Code::Gameplay::Units::UnitInitData>();
        init->data = std::make_shared<Code::Data::GameplayData::UnitInstance>();
        init->data->type = type;
        init->isEnemy = true;
        // The std::any holds the shared pointer itself and not the UnitInitData behind it, so the
        // receiver has to cast to that same pointer type.
        unit->SetData(std::any(init));
        return unit;
    }
    // Each call sends a new table with an entry for this one unit. The share is the part of the
    // cooldown still to run, from 1 down to 0, and ends up as the fill of the timer image.
    void Cooldown(Code::Gameplay::Units::UnitController* unit, float seconds, float share) {
        auto table = std::make_shared<Code::Systems::UnitCooldownTable>();
        table->GetOrAdd(*unit) = UnitCooldownData{seconds, share};
        Game().EventBus->Raise(Code::Events::OnAbilitiesUpdated(table));
    }
    // With cleanup set, the event means that the unit was taken off the field without dying. The
    // unit is wrapped twice because the event takes a damageable, which here is a unit controller.
    void Die(Code::Gameplay::Units::UnitController* unit, bool cleanup) {
        Game().EventBus->Raise(Code::Events::OnUnitDeath(Code::Events::DamageableRef(Code::Events::UnitControllerRef(unit)), false, nullptr, false, cleanup));
    }
};

TEST_F(HeroViewsTest, SlotShowsItsKindAndKeepsTheRecordThroughRuntimeRefreshes) {
    struct Case {
        HeroSlotType type;
        // The four flags say which parts must be visible for that kind. A locked slot shows only
        // its lock, while an empty slot still has its timer object on.
        bool hero, locked, level, timer;
    };
    for (const Case c : {Case{HeroSlotType::Locked, false, true, false, false}, Case{HeroSlotType::Hero, true, false, true, true},
                         Case{HeroSlotType::Empty, false, false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        HeroSlotItemUI& slot = Slot();
        slot.SetData(Record(c.type, UnitType::Hunter, 3));
        EXPECT_EQ(Shown(slot.heroObject), c.hero);
        EXPECT_EQ(Shown(slot.heroLockedObject), c.locked);
        EXPECT_EQ(Shown(slot.heroLevelObject), c.level);
        EXPECT_EQ(Shown(slot.heroTimerObject), c.timer);
        EXPECT_FALSE(Shown(slot.heroDiedObject));
        // The level text is written for each kind, even where the level object is hidden: level 3
        // gives lv.3 on all three slots.
        EXPECT_EQ(slot.heroLevelText->GetText(), "lv.3");
        if (c.type == HeroSlotType::Locked) { EXPECT_EQ(slot.heroLockText->GetText(), "Beat\nStage 5"); }
    }
    // A runtime refresh of a hero slot keeps its timer, portrait and level as they were.
    HeroSlotItemUI& slot = Slot();
    slot.SetData(Record(HeroSlotType::Hero, UnitType::Hunter, 3));
    // The timer is switched off by hand because SetData leaves it on for a hero slot. If the
    // refresh ran the full layout again, the timer would come back on.
    slot.heroTimerObject->SetActive(false);
    // The record contradicts the slot in kind, hero and level, so whatever the refresh wrongly
    // took over would show: no hero object, or a level of 9 in place of 3.
    slot.SetRuntimeData(Record(HeroSlotType::Empty, UnitType::None, 9));
    EXPECT_TRUE(Shown(slot.heroObject));
    EXPECT_FALSE(Shown(slot.heroTimerObject));
    EXPECT_EQ(slot.heroLevelText->GetText(), "lv.3");
    EXPECT_EQ(slot.SlotData().heroLevel, 3);
}

// Follows one slot through a whole cooldown: start with a bounce, running, end with a wiggle, and
// a second start. The steps build on each other, so their order matters.
TEST_F(HeroViewsTest, CooldownShowsWholeSecondsBouncesOnceAndWigglesOnceAtTheEnd) {
    HeroSlotItemUI& slot = Slot();
    slot.SetData(Record(HeroSlotType::Hero, UnitType::Hunter, 1));
    engine::Transform& box = *slot.SlotContainer.Get();

    // Seconds are rounded up, so 2.1 reads 3s. The label therefore does not reach 0 while time is
    // left.
    slot.UpdateCooldown({2.1f, 0.7f});
    EXPECT_EQ(slot.heroCooldownText->GetText(), "3s");
    EXPECT_FLOAT_EQ(slot.heroTimerImage->GetFillAmount(), 0.7f);
    EXPECT_TRUE(Shown(slot.heroTimerObject));
    EXPECT_TRUE(slot.IsHeroOnCooldown());
    EXPECT_FLOAT_EQ(box.GetLocalScale().x, 0.8f);  // the bounce starts small
    Run(0.3f);
    EXPECT_FLOAT_EQ(box.GetLocalScale().x, 1.f);
    // The scale would be back at 0.8 here if each update started the bounce, and updates arrive
    // throughout a cooldown.
    slot.UpdateCooldown({1.5f, 0.5f});
    EXPECT_FLOAT_EQ(box.GetLocalScale().x, 1.f) << "a running cooldown bounces only at its start";

    // Zero seconds ends the cooldown in two steps: the timer hides at once, but the slot counts as
    // on cooldown until the wiggle has finished.
    slot.UpdateCooldown({0.f, 0.f});
    EXPECT_FALSE(Shown(slot.heroTimerObject));
    EXPECT_TRUE(slot.IsCooldownEndAnimationPlaying());
    // A second zero update arrives during the wiggle and must neither start it again nor clear the
    // cooldown state early.
    slot.UpdateCooldown({0.f, 0.f});
    EXPECT_TRUE(slot.IsHeroOnCooldown()) << "the wiggle runs once and keeps the cooldown state to its end";
    // Half a second is enough for the wiggle to end, after which the container has to be back at
    // rotation 0 and not at the angle of its last swing.
    Run(0.5f);
    EXPECT_FALSE(slot.IsCooldownEndAnimationPlaying());
    EXPECT_FALSE(slot.IsHeroOnCooldown());
    EXPECT_FLOAT_EQ(box.GetLocalRotation(), 0.f);
    // The state was cleared when the wiggle ended, so this update counts as a new start and sets
    // the scale to 0.8 again.
    slot.UpdateCooldown({4.f, 1.f});
    EXPECT_FLOAT_EQ(box.GetLocalScale().x, 0.8f) << "the next cooldown bounces again";
}

TEST_F(HeroViewsTest, ControllerMarksDeadHeroesAndClearsMarksOnStageStartAndLostWaves) {
    auto* controller = Add<Code::UI::Panels::HeroSlotController>("Slots");
    HeroSlotItemUI& hunter = Slot("Hunter");
    HeroSlotItemUI& knight = Slot("Knight");
    HeroSlotItemUI& empty3 = Slot("Empty3");
    HeroSlotItemUI& empty4 = Slot("Empty4");
    // All four slots are assigned before SetData hands out the records, which go to them in the
    // same order, first to fourth.
    controller->firstSlotItemUI = &hunter;
    controller->secondSlotItemUI = &knight;
    controller->thirdSlotItemUI = &empty3;
    controller->fourthSlotItemUI = &empty4;
    Code::UI::Panels::HeroSlotData data{Record(HeroSlotType::Hero, UnitType::Hunter, 2), Record(HeroSlotType::Hero, UnitType::Knight, 1),
                                        Record(HeroSlotType::Empty), Record(HeroSlotType::Empty)};
    controller->SetData(data);
    Run(0.1f);

    // These units are not tied to the slots in any way. The controller can match them only by the
    // type in their data, Hunter or Knight.
    auto* hunterUnit = Unit(UnitType::Hunter);
    auto* knightUnit = Unit(UnitType::Knight);
    Cooldown(hunterUnit, 5.f, 1.f);
    EXPECT_EQ(hunter.heroCooldownText->GetText(), "5s");
    EXPECT_TRUE(knight.heroCooldownText->GetText().empty());

    // Cleanup is tried on the knight, which has no mark yet, so a mark showing up could come only
    // from this event.
    Die(knightUnit, true);
    EXPECT_FALSE(knight.IsMarkedDead()) << "units taken off the field without dying leave no mark";
    Die(hunterUnit, false);
    EXPECT_TRUE(hunter.IsMarkedDead());
    // The death hides the timer although the cooldown still had 5 seconds to go. The label keeps
    // its old text, and the next check uses that: a 3 s update that got through would change 5s to
    // 3s.
    EXPECT_FALSE(Shown(hunter.heroTimerObject));
    Cooldown(hunterUnit, 3.f, 0.5f);
    EXPECT_EQ(hunter.heroCooldownText->GetText(), "5s") << "a dead hero's slot ignores cooldowns";
    EXPECT_FALSE(Shown(hunter.heroTimerObject));

    // The last argument says whether the wave was won. Both outcomes are raised in turn on the
    // same marked slot, the one that must change nothing first.
    Game().EventBus->Raise(Code::Events::OnWaveFinished(nullptr, nullptr, true));
    EXPECT_TRUE(hunter.IsMarkedDead()) << "a won wave keeps the mark";
    Game().EventBus->Raise(Code::Events::OnWaveFinished(nullptr, nullptr, false));
    EXPECT_FALSE(hunter.IsMarkedDead());
    // The lost wave has just cleared the mark, so the hero has to die again; otherwise the check
    // after the stage start would pass without testing anything.
    Die(hunterUnit, false);
    Game().EventBus->Raise(Code::Events::OnStageStarted(nullptr, 0, false));
    EXPECT_FALSE(hunter.IsMarkedDead());

    // Both empty slots write the key None; only the last is reached.
    Cooldown(Unit(UnitType::None), 7.f, 1.f);
    // The third slot's entry is replaced by the fourth's under the same key, so its label stays
    // empty while the fourth reads 7s.
    EXPECT_TRUE(empty3.heroCooldownText->GetText().empty());
    EXPECT_EQ(empty4.heroCooldownText->GetText(), "7s");
}

// Enemies can be of a hero's kind; their cooldowns and deaths are not the hero's.
TEST_F(HeroViewsTest, SlotsIgnoreEnemyUnitsOfTheHeroesKinds) {
    auto* controller = Add<Code::UI::Panels::HeroSlotController>("Slots");
    HeroSlotItemUI& hunter = Slot("Hunter");
    HeroSlotItemUI& knight = Slot("Knight");
    HeroSlotItemUI& empty3 = Slot("Empty3");
    HeroSlotItemUI& empty4 = Slot("Empty4");
    controller->firstSlotItemUI = &hunter;
    controller->secondSlotItemUI = &knight;
    controller->thirdSlotItemUI = &empty3;
    controller->fourthSlotItemUI = &empty4;
    // The setup matches the test before it, so the side of the units is what makes the outcome
    // differ.
    controller->SetData({Record(HeroSlotType::Hero, UnitType::Hunter, 2), Record(HeroSlotType::Hero, UnitType::Knight, 1),
                         Record(HeroSlotType::Empty), Record(HeroSlotType::Empty)});
    Run(0.1f);

    auto* enemyHunter = Enemy(UnitType::Hunter);
    auto* enemyKnight = Enemy(UnitType::Knight);
    // This has to hold before anything else is worth checking. With an ally here the checks below
    // would fail for the wrong reason, so the test stops at once.
    ASSERT_TRUE(enemyHunter->IsEnemy());
    Cooldown(enemyHunter, 5.f, 1.f);
    EXPECT_TRUE(hunter.heroCooldownText->GetText().empty()) << "an enemy's cooldown reached the hero's slot";
    // Cleanup is false, so this is a real death, and only the unit being an enemy can keep the
    // knight's slot unmarked.
    Die(enemyKnight, false);
    EXPECT_FALSE(knight.IsMarkedDead()) << "an enemy's death marked the hero dead";
    // An enemy of no hero's kind reaches no empty slot either.
    Cooldown(Enemy(UnitType::None), 7.f, 1.f);
    // The fourth slot is the one to look at, because it is the empty slot that a cooldown of kind
    // None would reach.
    EXPECT_TRUE(empty4.heroCooldownText->GetText().empty());

    // The player's own hunter still reaches its slot.
    Cooldown(Unit(UnitType::Hunter), 4.f, 1.f);
    EXPECT_EQ(hunter.heroCooldownText->GetText(), "4s");
}

// Adds the card to the slot fixture and takes over its scene helpers; the tests here need neither
// a controller nor battle events.
class HeroCardTest : public HeroViewsTest {
protected:
    Code::UI::UnitCardItemUI& Card() {
        engine::SceneObject* root = Element("Card");
        auto* card = root->AddComponent<Code::UI::UnitCardItemUI>();
        card->unlockedObject = Element("Unlocked", root);
        card->innerMaskObject = Element("Mask", root);
        card->infoObject = Element("Info", root);
        card->lockedObject = Element("Locked", root);
        card->emptyObject = Element("Empty", root);
        card->lockedEmptyObject = Element("LockedEmpty", root);
        card->lockedShadow = Element("Shadow", root);
        card->lockedShadow2 = Element("Shadow2", root);
        card->upgradeObject = Element("Arrow", root);
        // The resting place is deliberately not zero, so the arrow test can tell a return to rest
        // from a reset to the origin.
        card->upgradeObject->GetComponent<engine::RectTransform>()->SetAnchoredPosition({20.f, 40.f});
        card->unitIcon = Add<engine::Image>("Icon", root);
        card->unitBg = Add<engine::Image>("UnitBg", root);
        card->sliderColorImage = Add<engine::Image>("SliderColor", root);
        card->lockedUnitIcon = Add<engine::Image>("LockedIcon", card->lockedObject.Get());
        card->TxtLevel = Add<engine::Label>("Level", root);
        card->TxtCurrency = Add<engine::Label>("Cards", root);
        card->lockedText = Add<engine::Label>("LockedText", root);
        card->lockedEmptyText = Add<engine::Label>("LockedEmptyText", root);
        card->progressSlider = Add<engine::Slider>("Progress", root);
        // One image in each list is enough: light objects take the frame colour of the rarity and
        // dark ones its shine colour, and the rarity test reads index 0 of both.
        card->lightColoredObjects.emplace_back(Add<engine::Image>("Frame", root));
        card->darkColoredObjects.emplace_back(Add<engine::Image>("Shine", root));
        return *card;
    }
    // Both goals are passed in, required and price, because the card picks one of them by level.
    // The card is always unlocked and of the kind Hunter.
    static UnitCardItemData Hero(int level, int owned, int required, int price, int rarity, bool upgradeable) {
        UnitCardItemData d;
        d.isUnlocked = true;
        d.heroType = UnitType::Hunter;
        d.heroLevel = level;
        d.totalOwned = owned;
        d.requiredAmount = required;
        // The instance has to be assigned before its price can be written through upgradeData on
        // the next line.
        d.upgradeData = Code::Data::GameplayData::HeroUpgradeInstance();
        d.upgradeData->Price = price;
        d.rarity = rarity;
        d.isUpgradeable = upgradeable;
        return d;
    }
};

TEST_F(HeroCardTest, ProgressTakesTheGoalOfTheLevel) {
    struct Case {
        const char* what;
        int level, owned, required, price;
        std::string text;
        float slider;
    };
    // Level 1 takes the required amount, 3 / 5 = 0.6, and ignores the price of 40. Level 2 takes
    // the price, 3 / 12 = 0.25, and ignores the 5.
    for (const Case& c : {Case{"level 1 counts against the first price", 1, 3, 5, 40, "3/5", 0.6f},
                          Case{"later levels count against the row price", 2, 3, 5, 12, "3/12", 0.25f},
                          Case{"a goal of 0 leaves the slider empty", 2, 3, 5, 0, "3/0", 0.f},
                          Case{"more than the goal fills it", 1, 9, 5, 0, "9/5", 1.f}}) {
        SCOPED_TRACE(c.what);
        Code::UI::UnitCardItemUI& card = Card();
        card.SetData(Hero(c.level, c.owned, c.required, c.price, 300, false));
        EXPECT_EQ(card.TxtCurrency->GetText(), c.text);
        EXPECT_FLOAT_EQ(card.progressSlider->GetNormalizedValue(), c.slider);
        EXPECT_EQ(card.TxtLevel->GetText(), "Level " + std::to_string(c.level));
    }
}

// Each refresh interrupts a bob that is under way. If a refresh took the arrow's current height as
// its resting place, the arrow would climb a little further each time, and six rounds make that
// visible.
TEST_F(HeroCardTest, UpgradeArrowBobsFromItsRestingPlaceOnEveryRefresh) {
    Code::UI::UnitCardItemUI& card = Card();
    engine::RectTransform& arrow = *card.upgradeObject->GetComponent<engine::RectTransform>();
    for (int refresh = 0; refresh < 6; ++refresh) {
        card.SetData(Hero(2, 50, 5, 10, 300, true));
        // The position is read before any time passes, so SetData itself must have put the arrow
        // back at 40.
        EXPECT_FLOAT_EQ(arrow.GetAnchoredPosition().y, 40.f) << "refresh " << refresh;
        Run(0.2f);  // mid-bob
        EXPECT_GT(arrow.GetAnchoredPosition().y, 40.f);
        // The bob goes upward only and by at most kArrowBob; the extra 0.01 allows for float
        // rounding.
        EXPECT_LE(arrow.GetAnchoredPosition().y, 40.f + Code::UI::UnitCardItemUI::kArrowBob + 0.01f);
    }
    // This refresh also arrives in the middle of a bob. It has to stop the bob as well as hide the
    // arrow, since a tween left running would still move the hidden object, which the last check
    // would notice.
    card.SetData(Hero(2, 0, 5, 10, 300, false));
    EXPECT_FALSE(card.upgradeObject->IsActiveSelf());
    EXPECT_FLOAT_EQ(arrow.GetAnchoredPosition().y, 40.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(arrow.GetAnchoredPosition().y, 40.f) << "no bob runs on a card that cannot be upgraded";
}

TEST_F(HeroCardTest, RarityColoursFallBackToTheNeutralSet) {
    // The test never hands the colour table to a card, so the helper and its loaded collection are
    // put in place before the first card is filled.
    auto* ui = engine::CreateObject("UIHelper")->AddComponent<Code::Core::UIHelper>();
    ui->ColorCollection = Code::Data::GameplayData::ProjectColorCollection::Load();
    const auto& table = ui->ColorCollection;
    struct Case {
        int rarity;
        Code::Data::GameplayData::ItemColorData expected;
    };
    // Rarity 250 must give the colours stored under the text 2, which fits counting in whole
    // hundreds. 9900 stands for a rarity without an entry and must give the neutral set.
    for (const Case& c : {Case{250, Code::UI::RarityColors::ByText(table, "2")}, Case{9900, Code::UI::RarityColors::Neutral()}}) {
        SCOPED_TRACE(c.rarity);
        Code::UI::UnitCardItemUI& card = Card();
        card.SetData(Hero(1, 0, 5, 10, c.rarity, false));
        EXPECT_EQ(card.lightColoredObjects[0]->color, c.expected.frameColor);
        EXPECT_EQ(card.darkColoredObjects[0]->color, c.expected.shineColor);
    }
}

TEST_F(HeroCardTest, LockedAndEmptyDeckCardsShowTheirLayouts) {
    Code::UI::UnitCardItemUI& locked = Card();
    // The isUnlocked flag keeps its default here, and the card is expected to come out locked.
    UnitCardItemData d;
    d.isDeckData = true;
    d.isEmpty = true;
    d.lockedText = "Beat\nStage 9";
    locked.SetData(d);
    EXPECT_TRUE(locked.lockedObject->IsActiveSelf());
    // A card that is both locked and empty shows three layouts together, locked, locked-empty and
    // empty. The unlock text therefore has to be written to both labels.
    EXPECT_TRUE(locked.lockedEmptyObject->IsActiveSelf());
    EXPECT_TRUE(locked.emptyObject->IsActiveSelf());
    EXPECT_FALSE(locked.unlockedObject->IsActiveSelf());
    EXPECT_EQ(locked.lockedText->GetText(), "Beat\nStage 9");
    EXPECT_EQ(locked.lockedEmptyText->GetText(), "Beat\nStage 9");

    Code::UI::UnitCardItemUI& empty = Card();
    // Only this flag changes and the record is still empty. That removes the lock but does not
    // bring up the unlocked layout, because there is no hero to show in it.
    d.isUnlocked = true;
    empty.SetData(d);
    EXPECT_FALSE(empty.lockedObject->IsActiveSelf());
    EXPECT_FALSE(empty.unlockedObject->IsActiveSelf());
    EXPECT_TRUE(empty.emptyObject->IsActiveSelf());
    // An empty card has no rarity colour to take, so its background must be plain white.
    EXPECT_EQ(empty.unitBg->color, engine::Color::White());
}

}  // namespace
