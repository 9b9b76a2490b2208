/*
 * Fills the heroes page from a HeroStateData record and points the player at its tutorial steps.
 * SetData keeps a copy of the record, fills the widgets from it and asks for a tutorial check one
 * second later, while UpdateState refills from the kept copy. The first fill with records makes
 * the hero cards; later fills write into the same cards, pairing card and record by index.
 * CheckTutorial reads those cards together with the kept record, asks to be run again while the
 * page is not ready, and remembers the object it lifted in spotlit so that DisableTutorial can put
 * it back.
 */
#include "src/screens/views/HeroController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Label.h"
#include "src/core/Main.h"
#include "src/core/TextPrettifier.h"
#include "src/data/enums/SoundClipType.h"
#include "src/progression/TutorialManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/TutorialStepGate.h"
#include "src/screens/windows/ItemWindowTutorial.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/TutorialLayer.h"
#include "src/widgets/TweenHelper.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/UnitCardItemUI.h"

namespace Code::StateManagement {

using Code::Data::GameplayData::SoundClipType;
using Code::UI::UnitCardItemUI;

namespace {

// A card with no Container is animated through its own transform, so callers get a usable pointer
// in both cases.
engine::Transform* ContainerOf(UnitCardItemUI& card) {
    engine::Transform* container = card.Container.Get();
    return container ? container : &card.GetTransform();
}

}  // namespace

void HeroController::OnCreated() {
    GameStateController<HeroController>::OnCreated();
    // Invoke and TryAgainLater find the check by this name, so the string must stay the same in
    // all three places.
    RegisterOperation("CheckTutorial", [this] { CheckTutorial(); });
}

void HeroController::SetData(const HeroStateData& data) {
    // The copy comes first because the delayed CheckTutorial and any later UpdateState read
    // stateData, not the argument.
    stateData = data;
    Fill(stateData);
    Invoke("CheckTutorial", 1.f);
}

void HeroController::UpdateState() { Fill(stateData); }

void HeroController::Fill(const HeroStateData& data) {
    // The shorter of the two lists sets the end: with four cards and three records the fourth card
    // keeps what it showed.
    for (size_t i = 0; i < deckCards.size() && i < data.deckCards.size(); ++i)
        if (UnitCardItemUI* card = deckCards[i].Get()) card->SetData(data.deckCards[i]);

    if (engine::Label* label = combatPower.Get()) {
        // Both ends of the count are parsed from display text, so the number runs from the figure
        // the label shows now to the new one without a stored previous value.
        const int32_t from = Code::Core::TextPrettifier::ParsePrettyNumber(label->GetText());
        const int32_t to = Code::Core::TextPrettifier::ParsePrettyNumber(data.combatText);
        TweenHelper::CombatPowerTween(from, to, *label, nullptr);
    }

    // An empty list means no card has been made yet, so a first record without heroes leaves the
    // making to a later fill. A template that yields no UnitCardItemUI is skipped.
    if (heroCards.empty()) {
        for (const auto& record : data.unitCards) {
            engine::SceneObject* object = engine::Templates::Instantiate(heroCardTemplate, heroCardParent.Get());
            UnitCardItemUI* card = object ? object->GetComponent<UnitCardItemUI>() : nullptr;
            if (!card) continue;
            card->SetData(record);
            heroCards.emplace_back(card);
        }
    } else {
        // Cards are not added or removed here: extra records get no card, and extra cards keep
        // their old data.
        for (size_t i = 0; i < heroCards.size() && i < data.unitCards.size(); ++i)
            if (UnitCardItemUI* card = heroCards[i].Get()) card->SetData(data.unitCards[i]);
    }
    // PlayEntryAnimation hides the cards first, so a refill must not run it again; the flag stays
    // set until something outside this file clears it.
    if (!hasPlayedHeroCardsEntryAnimation) {
        hasPlayedHeroCardsEntryAnimation = true;
        PlayEntryAnimation();
    }

    if (GameActionButton* button = equipBestButton.Get()) button->RegisterClick(GameAction::Equip, {}, SoundClipType::Btn_Click);
    // Upgrade-all always reaches the page, which upgrades or says why not: its first press also
    // ends the tutorial step that points at it, whether or not anything can be upgraded.
    if (GameActionButton* button = upgradeAllButton.Get()) button->RegisterClick(GameAction::Upgrade, {}, SoundClipType::Btn_Click);
}

// The whole list is hidden and shrunk before any sequence is made, so a card waiting for its turn
// does not stand there at full size.
void HeroController::PlayEntryAnimation() {
    for (const auto& ref : heroCards)
        if (UnitCardItemUI* card = ref.Get()) {
            engine::Transform* container = ContainerOf(*card);
            container->GetObject().SetActive(false);
            container->SetLocalScale({0.3f, 0.3f, 0.3f});
        }
    for (size_t i = 0; i < heroCards.size(); ++i) {
        UnitCardItemUI* card = heroCards[i].Get();
        if (!card) continue;
        engine::Transform* container = ContainerOf(*card);
        // The callback may run after the card is gone, so it holds a Ref and looks the object up
        // again instead of keeping a raw pointer.
        engine::Ref<engine::SceneObject> object(&container->GetObject());
        // Cards start 0.05 s apart. Card 3 waits 0.15 s, is switched on, grows from 0.3 to 1.05 by
        // 0.30 s and settles at 1 by 0.60 s.
        engine::Tweens::NewSequence()
            .AppendInterval(static_cast<float>(i) * 0.05f)
            .AppendCallback([object] {
                if (engine::SceneObject* o = object.Get()) o->SetActive(true);
            })
            .Append(engine::Tweens::Scale(*container, 1.05f, 0.15f).SetEase(engine::Ease::OutBack))
            .Append(engine::Tweens::Scale(*container, 1.f, 0.3f).SetEase(engine::Ease::InOutSine))
            .SetTarget(*container);
    }
}

// Picks the step that is due and the control it points at, and touches the tutorial layer after
// both are known. The hero step comes first; the upgrade-all step is looked at once the hero step
// is completed.
void HeroController::CheckTutorial() {
    Code::Core::Main* main = Code::Core::Main::Instance.Get();
    const auto* tutorial = main ? main->TutorialManager() : nullptr;
    if (!tutorial) return;
    engine::SceneObject* target = nullptr;
    std::string text;
    int step = 0;
    // A step waits for the page (no window open) and for a control that does what it asks;
    // until then it looks again a moment later.
    const bool pageFree = TutorialStepGate::PageIsFree();
    if (!tutorial->IsHeroCompleted()) {
        // The step points at the first hero the player can open. The tab can open before any
        // hero does (unlocks come in any order); a locked card takes no press, so pointing at it
        // would hold the page under the darkening for good: the step waits for a hero.
        UnitCardItemUI* first = nullptr;
        // Cards and records are walked together because the lock state is read from the record and
        // the button from the card. The search ends at the first match.
        for (size_t i = 0; i < heroCards.size() && i < stateData.unitCards.size() && !first; ++i)
            if (UnitCardItemUI* card = heroCards[i].Get();
                card && stateData.unitCards[i].isUnlocked &&
                TutorialStepGate::Answers(card->unitInfoButton.Get(), GameAction::UnitInfo))
                first = card;
        if (first) target = &first->GetObject();
        text = "Heroes are powerful characters that make\nan impact on the battlefield!";
        step = 1;
    } else if (tutorial->IsDungeonHeroCompletedFirstStep() && !tutorial->IsDungeonHeroCompletedSecondStep()) {
        if (TutorialStepGate::Answers(upgradeAllButton.Get(), GameAction::Upgrade)) target = upgradeAllButtonObject.Get();
        text = "You can automatically upgrade any hero that\ncan be upgraded with this button!";
        step = 2;
    } else {
        // Neither step is due, so no further look is scheduled; the next SetData starts the
        // checking again.
        return;
    }
    // Nothing on screen has changed up to this point, so giving up here and running again later
    // leaves no half-shown step.
    if (!pageFree || !target) {
        TutorialStepGate::TryAgainLater(*this, "CheckTutorial");
        return;
    }
    tutorialStep = step;
    // The line keeps clear of the heroes, the deck and the combat power the step is about.
    Code::UI::TutorialLayer::LetGoOfSight();
    // The target is left out of this list because it is lifted above the darkening below.
    for (const auto& cards : {&heroCards, &deckCards})
        for (const auto& card : *cards)
            if (UnitCardItemUI* c = card.Get(); c && &c->GetObject() != target) Code::UI::TutorialLayer::KeepInSight(&c->GetObject());
    if (engine::Label* power = combatPower.Get()) Code::UI::TutorialLayer::KeepInSight(&power->GetObject());
    // A repeated check may choose another card. The one lifted before is dropped first, so that
    // spotlit, which holds a single object, does not lose track of it.
    if (engine::SceneObject* previous = spotlit.Get(); previous && previous != target) Code::UI::TutorialLayer::Drop(previous);
    Code::UI::TutorialLayer::Lift(target, true);
    spotlit = engine::Ref<engine::SceneObject>(target);
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText(text, Code::Core::TutorialTextType::Normal);
    }
    if (auto* hand = Code::UI::TutorialHandController::Instance.Get()) hand->ClickHand(target->GetTransform().GetPosition());
}

// Takes the step down. The upgrade-all button is dropped as well as the remembered object,
// whichever step was up, and the step number goes back to 0.
void HeroController::DisableTutorial() {
    if (engine::SceneObject* previous = spotlit.Get()) Code::UI::TutorialLayer::Drop(previous);
    Code::UI::TutorialLayer::Drop(upgradeAllButtonObject.Get());
    spotlit.Reset();
    tutorialStep = 0;
    Code::UI::TutorialLayer::LetGoOfSight();
    Code::UI::ItemWindowTutorial::End(false);
}

}  // namespace Code::StateManagement
