/*
 * Runs the altar: the summon animation, the card it brings, the wait for the player's answer and
 * the auto-summon loop. ExecuteSummon resets the altar and starts the animation, ItemShow brings
 * up the card and sends the Summon action, and ShowItem then parks the card or clears it away. The
 * item window's events carry on from there: a handled item resets the altar and may start the next
 * summon, an unhandled one is parked again. Delayed callbacks carry the summonNumber they were
 * made under and stop when IsCurrent refuses it. What the summon button does and whether it is lit
 * follow from cardWaits, summonAffordable and summonButtonOn together.
 */
#include "src/screens/views/InventoryController.h"
#include "src/widgets/TutorialLayer.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/core/AppTiming.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/TextPrettifier.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/data/enums/SoundClipType.h"
#include "src/data/records/AltarVisualData.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/TutorialManager.h"
#include "src/widgets/GameAction.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/TutorialStepGate.h"
#include "src/screens/views/CurrencyPanelController.h"
#include "src/screens/windows/ItemInfoCompareWindowStateController.h"
#include "src/screens/windows/ItemInfoWindowStateController.h"
#include "src/widgets/InventoryItemUI.h"
#include "src/widgets/InventorySlotItemUI.h"
#include "src/widgets/TutorialHandController.h"
#include "src/widgets/UIHelper.h"

namespace Code::UI::Panels {

using Code::UI::InventoryItemUI;
using Code::UI::InventorySlotItemUI;
using Code::UI::TutorialHandController;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::SoundClipType;
using Code::Events::OnItemInfoWindowClosed;
using Code::Events::OnItemInfoWindowOpened;
using Code::StateManagement::GameAction;

namespace {

// RunSummonerAppearance sets this trigger and ResetAnimations clears it, so both must use the same
// name.
constexpr const char* kSummonTrigger = "Summon";
constexpr const char* kNotEnoughSouls = "You don't have enough Souls.";

Code::Core::Main* Game() { return Code::Core::Main::Instance.Get(); }

void SendAction(GameAction action, const Code::StateManagement::Payload& data = {}) {
    // With no active page manager the action is dropped without a word.
    if (auto* pages = Code::StateManagement::GameStateManager::Active()) pages->HandleGameAction(action, data);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

engine::Color Opaque(engine::Color c) { return {c.r, c.g, c.b, 1.f}; }

// A tween of an image's colour towards the target's red, green and blue that keeps the alpha
// the image has at each step.
engine::Tween ColorOnly(engine::Image& image, engine::Color target, float duration) {
    // The tween can outlive the image, so its getter and setter go through a Ref and do nothing
    // useful, but no harm, once it is gone.
    engine::Ref<engine::Image> ref(&image);
    return engine::Tweens::To([ref] { return ref ? ref->color : engine::Color(); },
                              [ref](engine::Color c) {
                                  // Reading the alpha back at each step lets a second tween joined
                                  // to this one drive the fade of the same image.
                                  if (engine::Image* i = ref.Get()) i->color = {c.r, c.g, c.b, i->color.a};
                              },
                              Opaque(target), duration)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(image);
}

// A tween of an image's alpha along a curve, over the colour it had when the tween was made.
engine::Tween CurveAlpha(engine::Image& image, const engine::AnimationCurve& curve, float duration) {
    engine::Ref<engine::Image> ref(&image);
    const engine::Color start = image.color;
    // Time runs evenly from 0 to 1 and the curve alone shapes the fade. The clamp holds an
    // overshooting curve in range: a value of 1.2 gives alpha 1.
    return engine::Tweens::Value(0.f, 1.f, duration,
                                 [ref, start, curve](float t) {
                                     if (engine::Image* i = ref.Get())
                                         i->color = {start.r, start.g, start.b, std::clamp(curve.Evaluate(t), 0.f, 1.f)};
                                 })
        .SetEase(engine::Ease::Linear)
        .SetTarget(image);
}

}  // namespace

InventoryController::InventoryController() : IBaseEventReceiver(GetLife()) {}

// Records the card's home parent and position before anything moves it; ResetAnimations and
// ParkWaitingItem place the card from these. The altar starts closed, tinted and with its
// summoners hidden.
void InventoryController::OnCreated() {
    if (InventoryItemUI* item = summonedItem.Get()) {
        summonedItemStartParent = item->GetTransform().GetParent();
        summonedItemStartLocalPos = item->GetRectTransform().GetAnchoredPosition();
    }
    SetOpenPanelInteractable(false);
    Code::Core::Main* main = Game();
    // Without an altar visual the colour set on the component stays, and it is still applied
    // below.
    if (main && main->AltarManager())
        if (const auto* visual = main->AltarManager()->GetCurrentAltarVisualData()) summonedItemColor = visual->altarColor;
    ApplySummonedItemColor();
    for (const auto& summoner : summonerAnimators)
        if (engine::Animator* a = summoner.Get()) a->GetObject().SetActive(false);
    // SetData's Invoke and the retry in SummonTutorial both look the step up by this name.
    RegisterOperation("SummonTutorial", [this] { SummonTutorial(); });
}

// Without an event bus the panel gets no window events, so a card's window opening or closing
// would not move the altar on. OnDestroyed undoes both registrations.
void InventoryController::OnFirstFrame() {
    Code::Core::Main* main = Game();
    if (!main || !main->EventBus) return;
    main->EventBus->Register<OnItemInfoWindowOpened>(this, 0);
    main->EventBus->Register<OnItemInfoWindowClosed>(this, 0);
}

// Stops what could still call back into the panel: the pending tutorial check, callbacks of the
// current summon, running tweens and the event registrations.
void InventoryController::OnDestroyed() {
    CancelInvoke();
    NewSummonNumber();
    // These are killed by handle because the kill by target below does not reach them all: the
    // circular light's sequence is targeted at its image, and the pattern's rotation is given no
    // target.
    for (engine::Tween t : {itemShowSeq.AsTween(), summonDelayTween, circularLightSeq.AsTween(),
                            altarPatternFadeTween.AsTween(), altarPatternRotateTween, summonerScaleSequence.AsTween(),
                            _autoSummonSignTween.AsTween(), waitingCueTween.AsTween()})
        t.Kill();
    // Catches the delayed calls whose handles are not kept, such as those made in
    // RunSummonerAppearance and ShowItem, which are targeted at the panel.
    engine::TweenManager::Main().Kill(*this);
    if (Code::Core::Main* main = Game(); main && main->EventBus) {
        main->EventBus->Unregister<OnItemInfoWindowOpened>(this);
        main->EventBus->Unregister<OnItemInfoWindowClosed>(this);
    }
}

void InventoryController::SetSummonButtonOn(bool on) {
    // While a card waits on the altar the summon button leads to it.
    on = on || cardWaits;
    // The combined value is stored, not the one asked for: SetSummonButtonOn(false) while a card
    // waits leaves true here, and it stays true after the card stops waiting until someone sets it
    // again.
    summonButtonOn = on;
    if (auto* button = summonButton.Get()) button->SetInteractable(on);
    if (engine::Image* image = summonButtonImage.Get()) image->raycastTarget = on;
}

void InventoryController::SetOpenPanelInteractable(bool interactable) {
    if (auto* button = openPanelButton.Get()) button->interactable = interactable;
}

// The open-panel button doubles as the flag. It is not the same as cardWaits: MoveItemToSlot
// clears cardWaits when the window opens but leaves this button on, so a card being looked at
// still counts as waiting here.
bool InventoryController::IsItemWaiting() const {
    auto* button = openPanelButton.Get();
    return button && button->interactable;
}

// Gives the three images the altar's tint at alpha 0, so they are ready in the right colour but
// stay unseen until a tween raises the alpha.
void InventoryController::ApplySummonedItemColor() {
    const engine::Color clear{summonedItemColor.r, summonedItemColor.g, summonedItemColor.b, 0.f};
    for (auto* image : {circularLight.Get(), altarPattern.Get(), patternShine.Get()})
        if (image) image->color = clear;
}

void InventoryController::SetSummonedItemColor(engine::Color color) {
    summonedItemColor = color;
    ApplySummonedItemColor();
}

void InventoryController::SetSummonedItemImage(const Code::UI::Items::InventoryItemData& itemData) {
    if (InventoryItemUI* item = summonedItem.Get()) item->SetData(itemData);
}

void InventoryController::SetData(const Code::UI::Panels::InventoryData& data) {
    ToggleSummonState(data.isSummonActive, data.soulsCount);
    // Slot types with no view are passed over, and views whose type is not in the data keep their
    // old contents.
    for (const auto& [type, slot] : data.slotDatas) {
        auto it = inventoryItemSlots.find(type);
        if (it != inventoryItemSlots.end())
            if (InventorySlotItemUI* view = it->second.Get()) view->SetData(slot);
    }
    if (engine::Label* cp = combatPowerText.Get())
        cp->SetText(Code::Core::TextPrettifier::Prettify(static_cast<float>(data.combatPower), false));
    // A cached item is a card still without an answer, so it is filled and parked at once, with no
    // summon animation. Without one the card is left as it is.
    if (data.cachedItemData) {
        if (InventoryItemUI* item = summonedItem.Get()) item->SetData(*data.cachedItemData);
        ParkWaitingItem();
    }
    Invoke("SummonTutorial", 0.1f);
}

// The click is bound anew before the lit state is applied. Setting true lights the button whatever
// was stored; setting false gives the stored value back, which is true after a wait, so a caller
// that wants the button off must say so afterwards.
void InventoryController::SetCardWaits(bool waits) {
    cardWaits = waits;
    BindSummonButton();
    SetSummonButtonOn(summonButtonOn);
}

// Chooses what a press does, in order of weight: a waiting card opens its window, enough souls
// start a summon, and too few souls give a line saying so.
void InventoryController::BindSummonButton() {
    auto* button = summonButton.Get();
    if (!button) return;
    if (cardWaits) {
        button->RegisterClick(GameAction::OpenItemPanel, {}, SoundClipType::Btn_Click);
        return;
    }
    Code::Core::Main* main = Game();
    if (summonAffordable) {
        // Until the first summon is done the click is left to SummonTutorial, which binds it when
        // the step is shown.
        if (main && main->TutorialManager() && main->TutorialManager()->IsSummonCompleted())
            button->RegisterClick(GameAction::SummoningSequence, {}, SoundClipType::Btn_Click);
    } else {
        // The button keeps taking presses when souls are short, so the player gets a reason
        // instead of a dead button.
        button->RegisterClick(GameAction::FloatingInfoLine, std::string(kNotEnoughSouls), SoundClipType::Btn_Click);
    }
}

// Puts the card over the altar to wait for a press. It serves a card from an earlier run, a
// matching card that arrives while a window is open, and a card whose window was closed without an
// answer, so it sets the full look instead of relying on what came before.
void InventoryController::ParkWaitingItem() {
    if (InventoryItemUI* item = summonedItem.Get()) {
        // A card left from an earlier run has had no show: it must appear to be pressed.
        item->GetObject().SetActive(true);
        item->GetTransform().SetLocalScale(engine::Vector3::One());
        if (engine::Image* icon = item->GetItemIcon()) icon->color.a = 1.f;
        // The lift is counted from the stored home position, so parking the same card twice leaves
        // it 100 up, not 200.
        item->GetRectTransform().SetAnchoredPosition(summonedItemStartLocalPos + engine::Vector2{0.f, 100.f});
    }
    SetOpenPanelInteractable(true);
    if (auto* button = openPanelButton.Get()) button->RegisterClick(GameAction::OpenItemPanel, {}, SoundClipType::Btn_Click);
    // The summon button, lit, opens the card's window as the card itself does: a grey button
    // beside a card hanging over the altar leaves the player looking for the way on.
    SetCardWaits(true);
    Show(summonCastingVfx, false);
    if (engine::Image* pattern = altarPattern.Get()) pattern->GetObject().SetActive(false);
    if (InventoryItemUI* item = summonedItem.Get()) item->SetInventoryItemDefaultState();
    Show(itemBgVfx, true);
    StartWaitingCue();
}

// The ring behind a waiting card breathes, so that the card reads as something to press while
// the summon button is grey. It runs on unscaled time: a card also waits while the game speed
// stands at 0.
void InventoryController::StartWaitingCue() {
    // Parking can happen again while the cue runs; stopping it first keeps a single loop on the
    // ring.
    StopWaitingCue();
    engine::SceneObject* ring = itemBgVfx.Get();
    engine::Image* image = ring ? ring->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    ring->GetTransform().SetLocalScale(engine::Vector3::One());
    // Scale 1 and alpha 0.35 are the low end of the breath. The ring goes to 1.2 and 0.9 in 0.6 s
    // and back in another 0.6 s, so one breath lasts 1.2 s.
    image->color.a = 0.35f;
    waitingCueTween = engine::Tweens::NewSequence();
    waitingCueTween.Append(engine::Tweens::Scale(ring->GetTransform(), 1.2f, 0.6f).SetEase(engine::Ease::InOutSine))
        .Join(engine::Tweens::Fade(*image, 0.9f, 0.6f).SetEase(engine::Ease::InOutSine))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetIgnoreTimeScale()
        .SetTarget(*this);
}

// The loop has no end of its own, so it must be killed here. The scale is put back because the
// kill can land mid-breath; the alpha is set again by the next StartWaitingCue.
void InventoryController::StopWaitingCue() {
    waitingCueTween.Kill();
    waitingCueTween = engine::Sequence();
    if (engine::SceneObject* ring = itemBgVfx.Get()) ring->GetTransform().SetLocalScale(engine::Vector3::One());
}

// The binding is done before the label is looked up, so the button works even where there is no
// soul count to write.
void InventoryController::ToggleSummonState(bool isActive, int32_t soulsCount) {
    summonAffordable = isActive;
    BindSummonButton();
    engine::Label* text = soulCountText.Get();
    if (!text) return;
    // Red marks a summon the player cannot pay for.
    text->color = isActive ? engine::Color::White() : engine::Color{1.f, 0.f, 0.f, 1.f};
    // The souls held count up here together with the top bar's soul counter, so the two never
    // show different numbers; the panel writes the figure from then on.
    if (!soulCountHanded)
        if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
            if (Code::UI::CurrencyPanelController* panel = ui->currencyPanel.Get()) {
                panel->SetSoulsText(*text);
                soulCountHanded = true;
            }
    // Until the currency panel has taken the label over, the count is written here, and the next
    // call tries the handover again.
    if (!soulCountHanded) text->SetText(Code::Core::TextPrettifier::Prettify(static_cast<float>(soulsCount), false));
}

// Brings the altar back to rest from any stage of a summon. The new number comes first, so delayed
// callbacks of the old summon find themselves out of date. It ends with the summon button lit,
// which callers starting another summon have to undo.
void InventoryController::ResetAnimations() {
    NewSummonNumber();
    summoning = false;
    itemShowSeq.Kill();
    summonDelayTween.Kill();
    circularLightSeq.Kill();
    altarPatternFadeTween.Kill();
    altarPatternRotateTween.Kill();
    summonerScaleSequence.Kill();

    for (const auto& summoner : summonerAnimators)
        if (engine::Animator* a = summoner.Get()) a->GetObject().SetActive(false);
    // Rebinding and a zero-length update put each summoner back in its starting pose, and clearing
    // the trigger keeps a cast left over from a cut-off summon from firing at the next one.
    for (const auto& summoner : summonerAnimators)
        if (engine::Animator* a = summoner.Get()) {
            a->Rebind();
            a->Update(0.f);
            a->ResetTrigger(kSummonTrigger);
        }

    Show(summonCastingVfx, false);
    if (InventoryItemUI* item = summonedItem.Get()) {
        engine::RectTransform& rect = item->GetRectTransform();
        rect.SetSizeDelta({190.f, 190.f});
        // The card goes back to its home parent before it is placed, because the stored position
        // was read under that parent.
        if (engine::Transform* home = summonedItemStartParent.Get()) item->GetTransform().SetParent(home, false);
        rect.SetAnchoredPosition(summonedItemStartLocalPos);
        item->GetObject().SetActive(false);
        item->SetInventoryItemSummonedState();
        if (engine::Image* icon = item->GetItemIcon()) icon->color = engine::Color{1.f, 1.f, 1.f, 0.f};
    }
    for (auto* image : {circularLight.Get(), altarPattern.Get(), patternShine.Get()})
        if (image) image->color = engine::Color{1.f, 1.f, 1.f, 0.f};
    StopWaitingCue();
    Show(itemBgVfx, false);
    if (engine::Image* light = circularLight.Get()) light->GetTransform().SetLocalScale(engine::Vector3::One());
    if (engine::Image* shine = patternShine.Get()) shine->GetTransform().SetLocalScale(engine::Vector3::One());
    SetOpenPanelInteractable(false);
    SetCardWaits(false);
    SetSummonButtonOn(true);
}

// Starts one summon from a clean altar. The very first one also completes the summon tutorial and
// takes down what SummonTutorial put up: the lifted button, the darkening, the hand and the pause.
void InventoryController::ExecuteSummon() {
    Code::Core::Main* main = Game();
    auto* tutorial = main ? main->TutorialManager() : nullptr;
    if (tutorial && !tutorial->IsSummonCompleted()) {
        TutorialLayer::Drop(summonButtonObject.Get());
        tutorial->CompleteSummonTutorial();
        if (auto* button = summonPanelButton.Get()) button->SetInteractable(true);
        if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
            if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(false);
        if (TutorialHandController* hand = TutorialHandController::Instance.Get()) hand->DisableHand();
        // Pairs with the pause at the end of SummonTutorial; leaving it out would keep the game
        // stopped after the step.
        Code::Core::AppTiming::ResumeGameSpeed(0.f);
    }
    ResetAnimations();
    Show(altarObject, true);
    // This has to follow ResetAnimations, which lights the button; the other way round it could be
    // pressed during the animation.
    SetSummonButtonOn(false);
    summoning = true;
    StartSummonAnimation();
    engine::Log::Info("AutoSummon: Summon Animation Started.");
}

void InventoryController::StartSummonAnimation() {
    engine::Log::Info("InventoryController: StartSummonAnimation called.");
    if (InventoryItemUI* item = summonedItem.Get())
        if (engine::Image* icon = item->GetItemIcon()) icon->color = engine::Color{1.f, 1.f, 1.f, 0.f};
    // White at alpha 0 is the starting point for RunAltarPattern, which tints and fades in from
    // here. The circular light sets its own start colour.
    for (auto* image : {circularLight.Get(), altarPattern.Get(), patternShine.Get()})
        if (image) image->color = engine::Color{1.f, 1.f, 1.f, 0.f};
    for (const auto& summoner : summonerAnimators)
        if (engine::Animator* a = summoner.Get()) a->GetObject().SetActive(false);
    // Read after ResetAnimations has taken a new number, so the callbacks below belong to this
    // summon and not to the one before.
    const uint32_t summon = summonNumber;
    RunSummonerAppearance(summon);
    RunCircularLight();
    RunAltarPattern();
    summonDelayTween.Kill();
    engine::Ref<InventoryController> self(this);
    // The card follows 1.2 s after the start. The handle also tells EnableAutoSummon and
    // DisableAutoSummon that a summon is under way, so it must be kept.
    summonDelayTween = engine::Tweens::DelayedCall(1.2f, [self, summon] {
                           if (InventoryController* panel = self.Get()) panel->ItemShow(summon);
                       }, true).SetTarget(*this);
}

// Brings the summoners in one after another around the circle, from a random place and in a random
// direction, then makes them cast together.
void InventoryController::RunSummonerAppearance(uint32_t summon) {
    summonerScaleSequence.Kill();
    const int n = static_cast<int>(summonerAnimators.size());
    if (n == 0) return;
    summonerStartIndex = engine::Random::Range(0, n);
    const float v = engine::Random::Value();
    summonerScaleSequence = engine::Tweens::NewSequence();
    summonerScaleSequence.SetTarget(*this);
    engine::Ref<InventoryController> self(this);
    for (int k = 0; k < n; ++k) {
        // Walks the ring from the start index and wraps at both ends. With n = 5 and start 3, one
        // direction gives 3, 4, 0, 1, 2 and the other gives 3, 2, 1, 0, 4.
        const int index = ((n + (v > 0.5f ? k : -k) + summonerStartIndex) % n + n) % n;
        engine::Animator* summoner = summonerAnimators[index].Get();
        if (!summoner) continue;
        // The casting effect belongs to the summon as a whole, so it is scheduled once, on the
        // first step.
        if (k == 0)
            engine::Tweens::DelayedCall(0.25f, [self, summon] {
                InventoryController* panel = self.Get();
                if (panel && panel->IsCurrent(summon)) Show(panel->summonCastingVfx, true);
            }, true).SetTarget(*this);
        // Delays count from the start of the animation, not from the previous summoner. Steps past
        // the end of the list share its last entry: with 0, 0.1 and 0.2 the fifth summoner also
        // gets 0.2. An empty list brings them in together.
        const float delay = summonerIndexPreDelays.empty()
                                ? 0.f
                                : summonerIndexPreDelays[std::min<size_t>(k, summonerIndexPreDelays.size() - 1)];
        // A negative delay leaves that summoner out of the show.
        if (delay < 0.f) continue;
        const bool last = k + 1 == n;
        engine::Ref<engine::Animator> ref(summoner);
        engine::Tweens::DelayedCall(delay, [self, ref, summon, last] {
            InventoryController* panel = self.Get();
            if (!panel || !panel->IsCurrent(summon)) return;
            if (engine::Animator* a = ref.Get()) a->GetObject().SetActive(true);
            // The last step's call fires the cast for the whole group. A summoner with a longer
            // delay than the last one would still be inactive then, so the list should not fall
            // towards its end.
            if (last)
                for (const auto& each : panel->summonerAnimators)
                    if (engine::Animator* a = each.Get()) a->SetTrigger(kSummonTrigger);
        }).SetTarget(*this);
    }
}

void InventoryController::RunCircularLight() {
    circularLightSeq.Kill();
    engine::Image* light = circularLight.Get();
    if (!light) return;
    light->GetTransform().SetLocalScale(engine::Vector3::One());
    // The colour is set before the tweens are made, because CurveAlpha keeps the colour it finds
    // at that moment and writes it back at each step.
    light->color = Opaque(summonedItemColor);
    light->GetObject().SetActive(true);
    circularLightSeq = engine::Tweens::NewSequence();
    // Tint, growth to three times the size and the fade along the curve run side by side; the
    // latter two take 0.4 s.
    circularLightSeq.Append(ColorOnly(*light, summonedItemColor, colorInDuration))
        .Join(engine::Tweens::Scale(light->GetTransform(), 3.f, 0.4f).SetEase(engine::Ease::OutQuad))
        .Join(CurveAlpha(*light, circularLightAlphaCurve, 0.4f))
        .SetTarget(*light);
}

void InventoryController::RunAltarPattern() {
    altarPatternFadeTween.Kill();
    altarPatternRotateTween.Kill();
    engine::Image* pattern = altarPattern.Get();
    if (!pattern) return;
    pattern->GetObject().SetActive(true);
    altarPatternFadeTween = engine::Tweens::NewSequence();
    altarPatternFadeTween.Join(ColorOnly(*pattern, summonedItemColor, patternColorInDuration))
        .Join(engine::Tweens::Fade(*pattern, 1.f, alphaInDuration).SetEase(engine::Ease::OutQuad));
    // The shine is optional and shares the pattern's sequence, so one kill stops both.
    if (engine::Image* shine = patternShine.Get())
        altarPatternFadeTween.Join(ColorOnly(*shine, summonedItemColor, patternColorInDuration))
            .Join(engine::Tweens::Fade(*shine, 1.f, alphaInDuration).SetEase(engine::Ease::OutQuad));
    altarPatternFadeTween.SetTarget(*this);
    // Starting at 0 makes the restart at 360 degrees unseen. The turn takes 4 s and repeats until
    // its handle is killed, which is why it is kept apart from the fade.
    pattern->GetTransform().SetLocalRotation(0.f);
    altarPatternRotateTween = engine::Tweens::LocalRotate(pattern->GetTransform(), 360.f, 4.f)
                                  .SetEase(engine::Ease::Linear)
                                  .SetLoops(-1, engine::LoopType::Restart);
}

void InventoryController::ItemShow(uint32_t summon) {
    // A summon that was reset in the meantime ends here, before the Summon action is sent for it.
    if (!IsCurrent(summon)) return;
    itemShowSeq.Kill();
    InventoryItemUI* item = summonedItem.Get();
    if (item) {
        item->GetObject().SetActive(true);
        item->GetTransform().SetLocalScale(engine::Vector3::One() * 0.5f);
        engine::Image* icon = item->GetItemIcon();
        if (icon) icon->color.a = 0.f;
        itemShowSeq = engine::Tweens::NewSequence();
        if (icon) itemShowSeq.Insert(0.f, engine::Tweens::Fade(*icon, 1.f, 0.3f));
        // The card starts at half size, swells to 1.4 by 0.15 on the sequence's timeline and
        // shrinks to 1 between 0.3 and 0.5, while the icon fades in over the first 0.3.
        itemShowSeq.Insert(0.f, engine::Tweens::Scale(item->GetTransform(), 1.4f, 0.15f).SetEase(engine::Ease::InOutBounce))
            .Insert(0.3f, engine::Tweens::Scale(item->GetTransform(), 1.f, 0.2f))
            .SetEase(engine::Ease::OutBounce)
            .SetTarget(*this);
    }
    // Sent even when there is no card view, so the summon itself does not depend on the picture.
    SendAction(GameAction::Summon);
}

// Decides the card's fate half a second after the call. A matching rarity with a window open parks
// the card; otherwise it stays another half second and is cleared away. Whether a window is open
// is taken as it was at the call, not looked up again.
void InventoryController::ShowItem(bool rarityMatched, const Code::UI::Items::InventoryItemData&, bool anyWindowActive,
                                   const Code::StateManagement::Payload&) {
    engine::Log::Info("Debug - AutoSummon: Showing Item.");
    const uint32_t summon = summonNumber;
    engine::Ref<InventoryController> self(this);
    engine::Tweens::DelayedCall(0.5f, [self, summon, rarityMatched, anyWindowActive] {
        InventoryController* panel = self.Get();
        if (!panel || !panel->IsCurrent(summon)) return;
        panel->SetOpenPanelInteractable(false);
        if (anyWindowActive && rarityMatched) {
            panel->ParkWaitingItem();
            return;
        }
        engine::Ref<InventoryController> again(panel);
        // The number is checked a second time, since a reset can also fall into this second wait.
        engine::Tweens::DelayedCall(0.5f, [again, summon] {
            InventoryController* p = again.Get();
            if (p && p->IsCurrent(summon)) p->DestroyShowItem();
        }).SetTarget(*panel);
    }, true).SetTarget(*this);
}

// With auto-summon on, the next sequence is asked for straight away and no reset is made here;
// ExecuteSummon makes its own. Otherwise the altar goes back to rest.
void InventoryController::DestroyShowItem() {
    if (autoSummonActivated) {
        SendAction(GameAction::SummoningSequence);
        return;
    }
    SetSummonButtonOn(true);
    ResetAnimations();
}

void InventoryController::EnableAutoSummon() {
    if (Code::Core::Main* main = Game(); main && main->AltarManager()) main->AltarManager()->SetAutoSummon(true);
    autoSummonActivated = true;
    // This asks for the button to go dark, but a waiting card overrules it and keeps the way to
    // its window lit.
    SetSummonButtonOn(false);
    if (engine::Image* sign = autoSummonSign.Get()) {
        sign->GetObject().SetActive(true);
        // Enabling again while the sign is blinking leaves the running loop alone, so it does not
        // jump back to its start.
        if (!_autoSummonSignTween.IsActive()) {
            const engine::Color clear{autoSummonsignColor.r, autoSummonsignColor.g, autoSummonsignColor.b, 0.f};
            sign->color = clear;
            _autoSummonSignTween = engine::Tweens::NewSequence();
            // One blink lasts 0.825 s: 0.125 s to light up, 0.6 s to fade out and 0.1 s dark.
            _autoSummonSignTween.Append(engine::Tweens::Fade(*sign, 1.f, 0.125f).SetEase(engine::Ease::OutExpo))
                .Append(engine::Tweens::ColorTo(*sign, clear, 0.6f).SetEase(engine::Ease::OutQuad))
                .AppendInterval(0.1f)
                .SetLoops(-1, engine::LoopType::Restart)
                .SetTarget(*this);
        }
    }
    // A first summon is asked for when no card waits and the 1.2 s delay is not running. In the
    // other cases the flag is enough: DestroyShowItem or the closing of the card's window picks
    // the loop up.
    if (!IsItemWaiting() && !summonDelayTween.IsPlaying()) SendAction(GameAction::SummoningSequence);
}

// Stops the loop but not the summon under way, which ends through DestroyShowItem or the card's
// window as a manual one does.
void InventoryController::DisableAutoSummon() {
    if (Code::Core::Main* main = Game(); main && main->AltarManager()) main->AltarManager()->SetAutoSummon(false);
    autoSummonActivated = false;
    SetSummonButtonOn(true);
    _autoSummonSignTween.Kill();
    _autoSummonSignTween = engine::Sequence();
    if (engine::Image* sign = autoSummonSign.Get()) {
        sign->GetObject().SetActive(false);
        // The blink can be stopped at any alpha, so the sign gets its own colour back.
        sign->color = autoSummonsignColor;
    }
    // A reset now would wipe out a card that is waiting, on its way or just appearing, so it is
    // made when none of these holds.
    if (!IsItemWaiting() && !summonDelayTween.IsPlaying() && !itemShowSeq.IsPlaying()) ResetAnimations();
}

// Ends the wait on the buttons' side alone: the card no longer opens and the summon button gets
// its usual click back. The card's picture and the ring are not touched here.
void InventoryController::DisableShowItem() {
    SetOpenPanelInteractable(false);
    SetCardWaits(false);
    SetSummonButtonOn(true);
}

void InventoryController::MoveItemToSlot(engine::Transform*, float, const std::function<void()>& callback) {
    // The card's window is open: the card no longer waits, and summoning waits for its answer.
    if (cardWaits) {
        // The order matters. While cardWaits is set, a request to switch the button off is turned
        // into on, so the wait is cleared first and the button darkened after.
        SetCardWaits(false);
        SetSummonButtonOn(false);
    }
    if (InventoryItemUI* item = summonedItem.Get()) item->SetInventoryItemSummonedState();
    StopWaitingCue();
    Show(itemBgVfx, false);
    // The callback runs at once, after the ring and the waiting cue are gone.
    if (callback) callback();
}

// Follows the card's window. Opening it ends the wait and slides the window in; closing it either
// finishes the summon or parks the card again.
void InventoryController::OnEvent(Code::Core::IEvent& event) {
    if (auto* opened = event.As<OnItemInfoWindowOpened>()) {
        auto compare = opened->itemInfoCompareWindowStateController;
        auto single = opened->itemInfoWindowStateController;
        // The window references are copied into the callback, and whichever of the two is set
        // slides in.
        MoveItemToSlot(nullptr, 0.f, [compare, single] {
            if (auto* view = compare.Get()) view->SlideInWindow();
            if (auto* view = single.Get()) view->SlideInWindow();
        });
        return;
    }
    auto* closed = event.As<OnItemInfoWindowClosed>();
    if (!closed) return;
    // The item has been dealt with, so the altar is cleared. Auto-summon then goes on if the souls
    // held cover the current cost, which is asked for anew each time; a missing manager counts as
    // not affordable and switches auto-summon off.
    if (closed->itemHandled) {
        ResetAnimations();
        if (!autoSummonActivated) {
            SetSummonButtonOn(true);
            return;
        }
        Code::Core::Main* main = Game();
        const bool affordable = main && main->AltarManager() && main->CurrencyManager() &&
                                main->CurrencyManager()->HasCurrency(main->AltarManager()->CurrentSummonCost(),
                                                                     CurrencyType::Souls);
        if (affordable) ExecuteSummon();
        else DisableAutoSummon();
        return;
    }
    // Closed without a decision: the card goes back over the altar and can be opened again.
    ParkWaitingItem();
}

// Shows the first-summon step, once the page is free and the button can be pressed. After the
// first summon it returns without scheduling another look.
void InventoryController::SummonTutorial() {
    Code::Core::Main* main = Game();
    if (!main || !main->TutorialManager() || main->TutorialManager()->IsSummonCompleted()) return;
    // Not over a window (an announcement, the idle claim) nor the developer menu: the step
    // waits for the page.
    if (!Code::StateManagement::TutorialStepGate::PageIsFree() ||
        !Code::StateManagement::TutorialStepGate::Pressable(summonButtonObject.Get())) {
        Code::StateManagement::TutorialStepGate::TryAgainLater(*this, "SummonTutorial");
        return;
    }
    TutorialLayer::Lift(summonButtonObject.Get(), true);
    // Bound here without looking at the souls held, because BindSummonButton leaves an affordable
    // summon unbound until this step is completed.
    if (auto* button = summonButton.Get())
        button->RegisterClick(GameAction::SummoningSequence, {}, SoundClipType::Btn_Click);
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get()) {
        if (engine::SceneObject* darken = ui->TutorialDarken.Get()) darken->SetActive(true);
        ui->SetTutorialText("", Code::Core::TutorialTextType::None);
    }
    if (TutorialHandController* hand = TutorialHandController::Instance.Get())
        if (engine::SceneObject* target = altarButton.Get()) hand->ClickHand(target->GetTransform().GetPosition());
    // The game stands still until the player presses; ExecuteSummon lets it run again when it
    // completes the step.
    Code::Core::AppTiming::PauseGameSpeed(0.f);
}

}  // namespace Code::UI::Panels
