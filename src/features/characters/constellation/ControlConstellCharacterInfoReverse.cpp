// The panel's unlock and obtain flows, the reverse section with its costs, the step animation with its
// flying exp orbs, and the list of every released step's rewards.

#include <algorithm>
#include <typeinfo>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/ConstellationHelper.h"
#include "features/characters/ControlPortrait.h"
#include "features/characters/PopupReverseReady.h"
#include "features/characters/collection/ControlReverseRewardItem.h"
#include "features/characters/constellation/ControlConstellCharacterInfo.h"
#include "features/characters/constellation/SceneConstellation4.h"
#include "features/gacha/PopupReward3.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterCostSystem.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/items/Item.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/characters/ApiConstellationCharacterUnlock.h"
#include "net/characters/ApiConstellationReverse.h"
#include "play/result/ResultWidgetHelper.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;
namespace ReverseRecords = Helper::CharacterRecords;

// Tolerates an unset rect, so the flows below can toggle optional sections without testing each
// one first.
void ReverseShow(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

void ReverseText(const engine::Ref<CRichText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Starts the fade and returns at once, so callers don't wait for it. The test on the singleton
// makes this a no-op while no indicator exists.
void FadeIndicatorIn() {
    if (Indicator::singleton) VodiVoza::LoomTaskExtension::Run(Indicator::singleton->AnimationFadeInAllIndicator(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// The text is taken by value because it has to live in the coroutine's own frame. The task ends
// when the awaited popup does, so a caller can put its follow-up work right after it.
engine::Task<void> ReverseAlert(std::string content) {
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(content)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

// A request with no Response at all counts as failed, just like one whose IsSucceed is false. Both
// then go to TellFailedStep, which must therefore cope with a null response pointer.
bool Succeeded(const VodiVoza::WebRequest& request) { return request.Response && request.Response->IsSucceed; }

// The row at `index` of a pooled list: reused and shown, or made from the template under `parent`.
template <class T>
T* PooledRow(std::vector<engine::Ref<T>>& list, size_t index, const engine::Ref<T>& prefab, engine::GameObject* parent) {
    // Callers walk the indices upward from 0, so a row appended below lands at the index that was
    // asked for. With three pooled rows and five needed, indices 0 to 2 are reused and 3 and 4 are
    // made.
    if (index < list.size() && list[index]) {
        list[index]->GetGameObject().SetActive(true);
        return list[index].Get();
    }
    // Without a template or a parent nothing can be made, and the null result tells the caller to
    // leave that entry out. Rows already in the pool are still served, since they are handled
    // above.
    if (!prefab || !parent) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(prefab->GetGameObject(), parent);
    if (!made) return nullptr;
    made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    made->SetActive(true);
    T* row = made->GetComponent<T>();
    // Only an object that really carries the component joins the pool; the caller gets null
    // otherwise.
    if (row) list.emplace_back(row);
    return row;
}

}  // namespace

// ---- Unlock ----

engine::Task<void> ControlConstellCharacterInfo::ClickButtonCharacterUnlock() {
    // Held across the waits below. The panel can be destroyed while a task is suspended, and the
    // reference then tests false, so the coroutines here check it after a wait before they touch
    // members again.
    engine::Ref<ControlConstellCharacterInfo> self = this;
    const ConstellState state = PortraitState();
    // The button has two meanings. An UNLOCKABLE portrait goes through the unlock request, a LOCK
    // one through the flow that obtains the character's item, and in any other state the click
    // does nothing.
    if (state == ConstellState::UNLOCKABLE) {
        auto unlock = ClickButtonUnlock();
        co_await unlock;
        co_return;
    }
    if (state != ConstellState::LOCK) co_return;
    const auto user = Global::User();
    const Models::Item* item = user ? user->ItemOfKey(RootCharacterKey) : nullptr;
    if (!item) co_return;
    // The callback captures the reference rather than the bare pointer, because it may run after
    // the panel is gone. It starts RefreshLoading without waiting for it.
    auto obtain = ItemHelper::ObtainCategoryAskAndResult(*item, [self] {
        if (self) self->Run(self->RefreshLoading());
    });
    co_await obtain;
}

// Shared by the unlock and reverse flows. `request` is passed by reference, which holds because
// both callers await this task while the request still lives in their own frame. The panel is
// refreshed whatever the failure was, so that it shows the holdings as they now stand.
engine::Task<void> ControlConstellCharacterInfo::TellFailedStep(const VodiVoza::WebRequest& request) {
    // The server may have unlocked or reversed all the same, and taken the pieces.
    engine::Ref<ControlConstellCharacterInfo> self = this;
    co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::CONSTELLATIONS);
    if (self) co_await Refresh();
}

// Sends the unlock, then plays it out in order: move the map to the portrait, fade the panel out,
// animate the portrait, show the rewards, fade the panel in. The map stays blocked from the
// success of the request until the last fade is over.
engine::Task<void> ControlConstellCharacterInfo::ClickButtonUnlock() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    const auto user = Global::User();
    if (!user || !CurrentConstellationCharacter || !SelectedPortrait) co_return;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiConstellationCharacterUnlock request(CurrentConstellationCharacter->ID, user->Token);
    co_await request.Send();
    // The loading cover comes down before the panel is tested, so it does not stay up when the
    // panel was destroyed during the request.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (!self) co_return;
    if (!Succeeded(request)) {
        co_await TellFailedStep(request);
        co_return;
    }
    LookUpOwned();
    BlockMap(true);
    if (Constellation) Run(Constellation->SetMovePosition(Constellation->GetPortraitPosition(*SelectedPortrait), true));
    auto fadeOut = FadeOut();
    co_await fadeOut;
    if (!self || !SelectedPortrait) co_return;
    // The new state is written before Refresh is started, so that a refresh which looks at the
    // portrait finds it unlocked. Refresh is run, not awaited, and goes on beside the portrait's
    // own animation.
    SelectedPortrait->State = ConstellState::UNLOCK;
    Run(Refresh());
    auto unlocked = SelectedPortrait->PortraitUnlockEvent();
    co_await unlocked;
    if (!self) co_return;
    co_await engine::Delay(1.0);
    if (!self) co_return;
    // A copy, since the list is moved into the popup's arguments and the character's record must
    // keep its own. With no current character the popup gets an empty list.
    std::vector<Models::RewardItem> rewards = CurrentConstellationCharacter ? CurrentConstellationCharacter->RewardsForShow : std::vector<Models::RewardItem>{};
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::move(rewards)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    if (!self) co_return;
    auto fadeIn = FadeIn();
    co_await fadeIn;
    if (!self) co_return;
    BlockMap(false);
}

// Redraws the portrait and the panel under the loading cover, and then tints the character view.
// Both ways out lower the cover, including the one taken when the panel has gone.
engine::Task<void> ControlConstellCharacterInfo::RefreshLoading() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    if (SelectedPortrait) SelectedPortrait->Refresh();
    auto refresh = Refresh();
    co_await refresh;
    if (!self) {
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        co_return;
    }
    // Read only after both refreshes, because the purchase that led here may have changed the
    // state. LOCK and UNLOCKABLE both keep the lock tint; any other state shows the character in
    // white.
    const ConstellState state = PortraitState();
    const bool locked = state == ConstellState::LOCK || state == ConstellState::UNLOCKABLE;
    if (Story::CharacterViewHelper::ObjectOf(Character))
        Run(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Story::CharacterViewHelper::AsView(Character), locked ? LockColor : engine::Color::White(), 0.5f, true));
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
}

// ---- Reverse section ----

engine::Task<void> ControlConstellCharacterInfo::ClickButtonReversePopup() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    SceneManager::PlaySfx("sfx/sfx_cons_button");
    // The second test also guards the reads of CurrentReverse further down. Only this refusal
    // fades the indicator back in here; when the section opens, that is left to the back and OK
    // buttons.
    if (!Helper::ConstellationHelper::IsCanCharacterReverse(RootCharacterKey) || !CurrentUserConstellationCharacter) {
        auto alert = ReverseAlert(L::Get("scene.constellation.stopreverse"));
        co_await alert;
        if (!self) co_return;
        FadeIndicatorIn();
        co_return;
    }
    std::vector<int32_t> expList;
    int32_t level = 0, listIndex = 0, lastExp = 0;
    bool ready = false;
    // Fills the list and the four values by reference. The number of entries in expList serves as
    // the level cap, and `level` is compared with it below to choose the colour.
    Helper::ConstellationHelper::ExpReturnLevel(RootCharacterKey, expList, level, listIndex, lastExp, ready);
    const auto max = static_cast<int32_t>(expList.size());
    ReverseShow(RectReversePopup, true);

    const int32_t reverse = CurrentUserConstellationCharacter->CurrentReverse;
    const std::string name = CurrentConstellationCharacter ? L::Get(CurrentConstellationCharacter->DefaultCharacterSkinKey) : std::string();
    ReverseText(TextBeforeReverse, L::Get("word.step", reverse));
    ReverseText(TextBeforeLevel, engine::Format("Lv {0} {1}", max, name));
    ReverseText(TextAfterReverse, L::Get("word.step", reverse + 1));
    ReverseText(TextAfterLevel, engine::Format("Lv 0 {0}", name));
    if (TectAcquiredLevel) {
        TectAcquiredLevel->SetText(engine::Format("{0}/{1}", level, max));
        TectAcquiredLevel->color = level < max ? Util::ColorNotEnough : Util::ColorEnough;
    }
    // The casts matter, because an integer division would give 0 for every step short of the last.
    // With a MaxReverse of 6 and two steps done, the first mask fills to 2/6 and the second to
    // 3/6.
    if (ImageIconMasks.size() > 0 && ImageIconMasks[0]) ImageIconMasks[0]->SetFillAmount(static_cast<float>(reverse) / static_cast<float>(MaxReverse));
    if (ImageIconMasks.size() > 1 && ImageIconMasks[1])
        ImageIconMasks[1]->SetFillAmount(static_cast<float>(reverse + 1) / static_cast<float>(MaxReverse));
    for (int32_t i = 0; i < MaxReverse; ++i) {
        const auto at = static_cast<size_t>(i);
        // The two jewel rows differ by one. With `reverse` at 2, jewels 0 and 1 light up on the
        // "before" side and 0 to 2 on the "after" side.
        if (at < ImageBeforeJewel.size() && ImageBeforeJewel[at]) ImageBeforeJewel[at]->GetGameObject().SetActive(i < reverse);
        if (at < ImageAfterJewel.size() && ImageAfterJewel[at]) ImageAfterJewel[at]->GetGameObject().SetActive(i < reverse + 1);
    }

    // Every pooled row is hidden first and PooledRow shows again just those in use, so a shorter
    // cost list leaves no rows over from the last opening.
    for (const auto& item : CostItemList)
        if (item) item->GetGameObject().SetActive(false);
    const auto user = Global::User();
    const Models::CharacterCostSystem* costs =
        user && CurrentCharacterAwaken ? ReverseRecords::CostSystemOf(*user, CurrentCharacterAwaken->CharacterCostSystemPk) : nullptr;
    // Costs is indexed by the steps already done: entry 0 pays for the first reverse, entry 2 for
    // the third. Past the last entry there is nothing to list, and the section stays open with no
    // cost rows.
    if (!costs || reverse < 0 || static_cast<size_t>(reverse) >= costs->Costs.size()) co_return;
    const std::vector<Models::UpdatedItem>& lines = costs->Costs[static_cast<size_t>(reverse)];
    engine::GameObject* grid = RectCostGrid ? &RectCostGrid->GetGameObject() : nullptr;
    for (size_t i = 0; i < lines.size(); ++i)
        if (ControlReverseCostItem* item = PooledRow(CostItemList, i, PrefabCost, grid)) item->Setup(lines[i]);
}

engine::Task<void> ControlConstellCharacterInfo::ClickButtonStellarBack() {
    SceneManager::PlaySfx("sfx/sfx_cons_close");
    ReverseShow(RectReversePopup, false);
    FadeIndicatorIn();
    co_return;
}

// Wraps ReverseProgress so that the indicator fades back in after any of its endings, be it
// refusal, cancel, failure or success, as long as the panel still exists.
engine::Task<void> ControlConstellCharacterInfo::ClickButtonReverseOk() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    auto progress = ReverseProgress();
    co_await progress;
    if (!self) co_return;
    FadeIndicatorIn();
}

engine::Task<void> ControlConstellCharacterInfo::ReverseProgress() {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    // Checked again at the moment of buying, with a different helper from the one that opened the
    // section. The pointer tests cover the reads of CurrentReverse and ID below.
    if (!Helper::ConstellationHelper::IsCanCharacterReverseBuy(RootCharacterKey) || !CurrentUserConstellationCharacter || !CurrentConstellationCharacter) {
        auto alert = ReverseAlert(L::Get("scene.constellation.needlevel"));
        co_await alert;
        co_return;
    }
    auto ask = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.constellation.reverseprogress")), true,
                                                        IndicatorFlags::DO_NOT_OVERRIDE);
    co_await ask;
    // Anything but a clear yes stops here, before a request has been made, including a popup that
    // is no longer there to give an answer.
    if (!self || !ask.Popup() || !ask.Popup()->Result) co_return;

    const auto user = Global::User();
    if (!user) co_return;
    const int32_t reverse = CurrentUserConstellationCharacter->CurrentReverse;
    std::vector<Models::RewardItem> rewards;
    // Picked before the request, while `reverse` still counts the steps done so far and so indexes
    // the step being bought. Once the purchase is through, the count has moved on and would select
    // the next step's rewards. With no matching entry the list stays empty.
    if (const Models::CharacterRewardSystem* system =
            CurrentCharacterAwaken ? ReverseRecords::RewardSystemOf(*user, CurrentCharacterAwaken->CharacterRewardSystemPk) : nullptr;
        system && reverse >= 0 && static_cast<size_t>(reverse) < system->RewardsForShow.size())
        rewards = system->RewardsForShow[static_cast<size_t>(reverse)];

    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiConstellationReverse request(CurrentConstellationCharacter->ID, user->Token);
    co_await request.Send();
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!Succeeded(request)) {
        co_await TellFailedStep(request);
        co_return;
    }

    BlockMap(true);
    // Must come before `gained` is worked out below, which expects a count that already includes
    // the new step.
    LookUpOwned();
    ReverseShow(RectReversePopup, false);
    // Kept in a local so that the tab folded away here is the one brought back at the end,
    // whatever tabInfoType holds by then.
    const auto tab = static_cast<size_t>(tabInfoType);
    if (tab < AnimationTab.size() && AnimationTab[tab]) Run(AnimationTab[tab]->ForcePlay(-1.0f, AnimationTabName(tab), true, nullptr));
    // Turns the new count into a zero-based step. Going from 2 to 3 reverses gives 2, the index of
    // the third jewel; if the owned record is missing, the old count of 2 names the same step.
    const int32_t gained = CurrentUserConstellationCharacter ? CurrentUserConstellationCharacter->CurrentReverse - 1 : reverse;
    auto animation = ReverseEvent(gained);
    co_await animation;
    if (!self) co_return;

    // The portrait and panel are redrawn only now, after the animation, so the new values don't
    // show while the bar is still draining.
    if (SelectedPortrait) SelectedPortrait->Refresh();
    auto refresh = Refresh();
    co_await refresh;
    if (!self) co_return;
    if (Story::CharacterViewHelper::ObjectOf(Character)) Run(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Story::CharacterViewHelper::AsView(Character), engine::Color::White(), 0.5f, true));
    // Only these two tabs are filled again by hand here, before the reward popup covers the panel.
    if (tabInfoType == TabInfoType::INFO_SKILL)
        SetInfoSkillUI();
    else if (tabInfoType == TabInfoType::PROFILE)
        SetProfileUI();
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::move(rewards)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    if (!self) co_return;
    if (tab < AnimationTab.size() && AnimationTab[tab]) {
        auto play = AnimationTab[tab]->ForcePlay(1.0f, AnimationTabName(tab), true, nullptr);
        co_await play;
        if (!self) co_return;
    }
    BlockMap(false);
}

// ---- Step animation ----

engine::Task<void> ControlConstellCharacterInfo::LaunchEnergy(size_t index, int32_t step, float alpha, std::shared_ptr<bool> last) {
    const auto at = static_cast<size_t>(step);
    if (!SliderExp || at >= RectEndPivot.size() || !RectEndPivot[at]) {
        if (last) *last = true;
        co_return;
    }
    // The orb starts at the handle, or at the fill rect when the slider has no handle, and at the
    // slider itself when it has neither.
    engine::Ref<engine::RectTransform> handle = SliderExp->handleRect ? SliderExp->handleRect : engine::Ref<engine::RectTransform>(SliderExp->fillRect);
    engine::Transform& start = handle ? static_cast<engine::Transform&>(*handle) : SliderExp->GetTransform();
    engine::Ref<engine::Component> orb;
    // Orbs are pooled by launch number, so a later animation reuses the objects of an earlier one.
    // A reused orb is moved back to the start before it is shown, since it was left where its last
    // flight ended.
    if (index < CTR_EnergyList.size() && CTR_EnergyList[index]) {
        orb = CTR_EnergyList[index];
        orb->GetTransform().SetPosition(start.Position());
        orb->GetGameObject().SetActive(true);
    } else if (PrefabEnergy && RectMain) {
        engine::Ref<engine::GameObject> made = engine::Instantiate(PrefabEnergy->GetGameObject(), &RectMain->GetGameObject());
        if (made) {
            made->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            made->GetTransform().SetPosition(start.Position());
            made->SetActive(true);
            const engine::Component& prefab = *PrefabEnergy.Get();
            // The template is held as a plain Component, so its real type is known only at run
            // time. The copy is searched for a part of exactly that type; typeid does not match
            // base or derived classes, and transforms are passed over.
            for (const auto& component : made->Components()) {
                const engine::Component* part = component.get();
                if (part && dynamic_cast<const engine::Transform*>(part) == nullptr && typeid(*part) == typeid(prefab)) orb = component.get();
            }
            CTR_EnergyList.push_back(orb);
        }
    }
    engine::Ref<engine::Image> jewel = at < ImageJewel.size() ? ImageJewel[at] : engine::Ref<engine::Image>();
    auto arrive = [jewel, alpha, last] {
        // `last` is tested as a pointer here, not for its value: the final orb makes the jewel
        // opaque, and others leave the opacity given at launch. An orb sent halfway through the
        // drain carries 0.5.
        if (jewel) jewel->color = engine::Color{1.0f, 1.0f, 1.0f, last ? 1.0f : alpha};
        if (last) *last = true;
    };
    // With no orb to fly, the arrival takes effect at once, so the jewel still changes and a
    // waiting ReverseEvent is released.
    if (!orb) {
        arrive();
        co_return;
    }
    co_await PlayResult::ResultWidgetHelper::MoveExp(orb, &start, engine::Ref<engine::Transform>(&RectEndPivot[at]->GetTransform()), arrive);
}

// Plays the gain of one zero-based step: the bar drains while orbs fly, the last orb completes the
// jewel, and then the icon mask grows and the glow fades. It returns when all of that is over, so
// the caller can refresh afterwards.
engine::Task<void> ControlConstellCharacterInfo::ReverseEvent(int32_t step) {
    engine::Ref<ControlConstellCharacterInfo> self = this;
    SceneManager::PlaySfx("sfx/sfx_cons_levelup");
    ReverseShow(RectReverseLevelUp, false);
    ReverseShow(RectCanReverse, false);
    // A step out of range still gets the sound and the hidden hints, but no animation.
    if (step < 0 || step >= MaxReverse) co_return;
    const auto at = static_cast<size_t>(step);
    float bar = 1.0f;
    if (SliderExp) SliderExp->SetValue(bar);
    engine::Ref<engine::Image> jewel = at < ImageJewel.size() ? ImageJewel[at] : engine::Ref<engine::Image>();
    engine::Ref<engine::UiEffect> effect = at < UIEffectJewel.size() ? UIEffectJewel[at] : engine::Ref<engine::UiEffect>();
    if (jewel) {
        jewel->GetGameObject().SetActive(true);
        // The jewel is active but fully transparent at the start; arriving orbs raise its opacity.
        jewel->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    }
    if (effect) effect->colorFactor = 1.0f;
    // The particle's parent is moved, not the particle itself, so its offset within the parent is
    // kept while the burst appears at the jewel's end point.
    if (ParticleEnd && ParticleEnd->GetTransform().Parent() && at < RectEndPivot.size() && RectEndPivot[at])
        ParticleEnd->GetTransform().Parent()->SetPosition(RectEndPivot[at]->Position());

    // The bar drains linearly over 2 s while an orb leaves every EnergyDelay seconds.
    constexpr float kDrain = 2.0f;
    float elapsed = 0.0f;
    float orbTimer = 0.0f;
    size_t orbs = 0;
    while (bar > 0.0f) {
        // Both texts follow the bar and are cut to whole numbers. After 0.5 s the bar is at 0.75,
        // which shows 75% and, for a character of level 40, Lv 30.
        ReverseText(TextLevelProgress, engine::Format("{0}%", static_cast<int32_t>(bar * 100.0f)));
        ReverseText(TextLevel, engine::Format("Lv {0}", static_cast<int32_t>(bar * static_cast<float>(CurrentCharacterLevel))));
        const float dt = engine::Time::DeltaTime();
        // The timer starts at 0, so the first orb leaves on the first pass. It is reset rather
        // than added to, so a long frame sends one orb and not several.
        orbTimer -= dt;
        if (orbTimer <= 0.0f) {
            orbTimer = EnergyDelay;
            Run(LaunchEnergy(orbs++, step, 1.0f - bar, nullptr));
        }
        co_await engine::NextFrame{};
        if (!self) co_return;
        elapsed += engine::Time::DeltaTime();
        bar = std::max(0.0f, 1.0f - elapsed / kDrain);
        if (SliderExp) SliderExp->SetValue(bar);
    }
    // The loop stops as soon as the bar reaches 0 and so never writes that value; the zeros are
    // set here.
    ReverseText(TextLevel, engine::Format("Lv {0}", 0));
    ReverseText(TextLevelProgress, engine::Format("{0}%", 0));
    // The timer runs out once more and the last orb turns the jewel opaque on arrival.
    while (orbTimer > 0.0f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        orbTimer -= engine::Time::DeltaTime();
    }
    // Shared with the orb's task, which runs on its own, so the flag stays valid even if this
    // coroutine ends first.
    auto last = std::make_shared<bool>(false);
    Run(LaunchEnergy(orbs, step, 1.0f, last));
    while (!*last) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }

    co_await engine::Delay(1.0);
    if (!self) co_return;
    // The fill counts finished steps, hence the one added: step 2 with six jewels gives 3/6.
    // MaxReverse stands in when there are no jewels, which avoids a division by zero.
    if (ImageIconMask) ImageIconMask->SetFillAmount(static_cast<float>(step + 1) / static_cast<float>(ImageJewel.empty() ? MaxReverse : ImageJewel.size()));
    if (ParticleEnd) ParticleEnd->Play();
    while (effect && effect->colorFactor > 0.0f) {
        // Falls by 3 per second, so the glow is gone after about a third of a second. The last
        // subtraction can go below 0, which is why the value is set to 0 after the loop.
        effect->colorFactor -= 3.0f * engine::Time::DeltaTime();
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    if (effect) effect->colorFactor = 0.0f;
    co_await engine::Delay(1.0);
}

// ---- Rewards of every step ----

engine::Task<void> ControlConstellCharacterInfo::ClickButtonStellarUpInfo() {
    SceneManager::PlaySfx("sfx/sfx_cons_info");
    for (const auto& item : StellarUpItemList)
        if (item) item->GetGameObject().SetActive(false);
    // Opened before the data is checked, so without a user or a current character the section
    // appears with no rows.
    ReverseShow(RectStellarReturnInfo, true);
    const auto user = Global::User();
    if (!user || !CurrentConstellationCharacter) co_return;
    engine::GameObject* content = ScrollViewStellar && ScrollViewStellar->content ? &ScrollViewStellar->content->GetGameObject() : nullptr;
    size_t k = 0;
    // ReleasedAwaken is included: a value of 2 lists awakens 0, 1 and 2. An awaken with no record
    // is skipped and takes up no rows.
    for (int32_t a = 0; a <= CurrentConstellationCharacter->ReleasedAwaken; ++a) {
        const Models::CharacterAwaken* awaken = ReverseRecords::AwakenOfRoot(*user, RootCharacterKey, a);
        if (!awaken) continue;
        const Models::CharacterRewardSystem* system = ReverseRecords::RewardSystemOf(*user, awaken->CharacterRewardSystemPk);
        // The clamp also keeps a negative count from turning into a huge unsigned one, which would
        // send the loop below far out of range.
        const auto released = static_cast<size_t>(std::clamp(awaken->ReleasedReverse, 0, MaxReverse));
        for (size_t s = 0; s < released; ++s) {
            // All awakens share one pool, with `k` as the first row of the current one. If awaken
            // 0 has three released steps, it uses rows 0 to 2 and awaken 1 starts at row 3.
            ControlReverseRewardItem* row = PooledRow(StellarUpItemList, k + s, PrefabReverserItem, content);
            if (!row) continue;
            // A step without a reward entry still gets its row, with an empty list.
            std::vector<Models::RewardItem> rewards = system && s < system->RewardsForShow.size() ? system->RewardsForShow[s] : std::vector<Models::RewardItem>{};
            Run(row->SetupAsync(std::move(rewards), a, static_cast<int32_t>(s)));
        }
        k += released;
    }
}

void ControlConstellCharacterInfo::ClickButtonCloseStellarUpInfo() {
    SceneManager::PlaySfx("sfx/sfx_cons_close");
    ReverseShow(RectStellarReturnInfo, false);
}

}  // namespace Tonvale::UI
