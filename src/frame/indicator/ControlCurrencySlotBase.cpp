/*
 * Gives the currency slots their shared behaviour: an amount that is counted toward the holding,
 * an icon that bounces meanwhile, and the possible outcomes of a tap. A slot's UpdateItemAmount
 * calls SetUIItemAmount with its own text and easing, and the returned flag travels up to the bar,
 * which stops redrawing once the slots are settled. Taps arrive through SubscribeObtain. Those
 * that lead to the shop or an obtain place first pass the bar's touch block and then the guest
 * check.
 */
#include "frame/indicator/ControlCurrencySlotBase.h"

#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "frame/indicator/ControlIndicatorBase.h"
#include "frame/indicator/CurrencyEasing.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "ui/kit/items/ItemTooltipManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

// The first released obtain condition of the item that leads to a place the client can open.
const Models::ItemObtainCondition* CurrencySlotObtainRoute(const User& user, const Models::Item& item) {
    // List order decides between several matching conditions.
    return FirstOf(user.ItemObtainConditions, [&](const Models::ItemObtainCondition& condition) {
        return condition.ItemKey == item.Key && condition.IsReleased() && Routes::CanOpenObtainPlace(condition);
    });
}

}  // namespace

void ControlCurrencySlotBase::SetActivePlus(bool value) {
    if (RectPlus) RectPlus->GetGameObject().SetActive(value);
}

// Writes first and advances afterwards, so a step computed in this call becomes visible in the
// next one. With LastItemAmount at 100 and a holding of 150, the call writes the current eased
// amount, advances it and returns false; only a call that finds LastItemAmount at 150 returns
// true, after it has written the final amount.
bool ControlCurrencySlotBase::SetUIItemAmount(CRichText* text, CurrencyEasing* easing) {
    if (!easing) return true;
    easing->shown.Write(text, easing->EasingItemAmount, Routes::ItemAmountText);
    const int64_t target = easing->UserItemAmount();
    if (easing->LastItemAmount == target) return true;
    BounceItemIcon();
    easing->Advance(target, engine::Time::DeltaTime());
    return false;
}

// Called in each counting frame. The first call builds the sequence, later ones replay it, and
// calls during a running bounce do nothing, so a long count gives one bounce after another instead
// of a restart per frame.
void ControlCurrencySlotBase::BounceItemIcon() {
    CImage* icon = ImageItemIcon.Get();
    if (!icon) return;
    engine::Transform& iconTransform = icon->GetTransform();
    if (!seqBounce.IsActive()) {
        isBouncing = true;
        seqBounce = engine::tweens::NewSequence();
        // Without this the sequence would be gone after its first run and Restart would have
        // nothing to replay.
        seqBounce.SetAutoKill(false).SetTarget(*this);
        iconTransform.SetLocalScale({sizeUpScale, sizeUpScale, sizeUpScale});
        seqBounce.Insert(0.0f, engine::tweens::Scale(iconTransform, 1.0f, bouncDuration));
        // Placed at the end of the 0.1 second shrink from 1.2 to 1; until it fires, further
        // bounces are refused.
        seqBounce.InsertCallback(bouncDuration, [this] { isBouncing = false; });
        return;
    }
    if (isBouncing) return;
    iconTransform.SetLocalScale({1.1f, 1.1f, 1.1f});
    isBouncing = true;
    seqBounce.Restart();
}

// Without a bar nothing is blocked.
bool ControlCurrencySlotBase::IsCurrencyTouchBlocked() {
    Indicator* bar = Indicator::singleton.Get();
    return bar && bar->IsPreventTouchCurrency();
}

engine::Task<void> ControlCurrencySlotBase::ObtainItem(std::string itemKey) {
    if (IsCurrencyTouchBlocked()) co_return;
    if (ControlIndicatorBase::OpenLoginForGuest()) co_return;
    // Not null here: OpenLoginForGuest answers true when there is no user. It stays held across
    // the wait below, as item and route point into its lists.
    const auto user = Global::User();
    const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& candidate) { return candidate.Key == itemKey; });
    if (!item) co_return;
    // Taps are blocked from here until the move has ended. The returns above come before the
    // block, so none of them leaves it set.
    Indicator::SetPreventTouchCurrency(true);
    // Opens the place of the first route that leads somewhere; an item without one opens nothing.
    if (const Models::ItemObtainCondition* route = CurrencySlotObtainRoute(*user, *item)) {
        auto move = Routes::AskAndOpenObtainPlace(*route, nullptr);
        co_await move;
    }
    Indicator::SetPreventTouchCurrency(false);
}

// Uses the same search as ObtainItem, so both agree on whether the item has a route.
bool ControlCurrencySlotBase::CanMoveObtainTarget(const Models::Item& item) {
    const auto user = Global::User();
    return user && CurrencySlotObtainRoute(*user, item) != nullptr;
}

void ControlCurrencySlotBase::OpenCurrencyShop(std::string targetAction) {
    // The block is tested first, so a tap on a blocked bar does not open the sign-in popup either.
    // The sound further down plays only when the shop is about to open.
    if (IsCurrencyTouchBlocked() || ControlIndicatorBase::OpenLoginForGuest()) return;
    if (Routes::IsShopOpen()) return;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_noahmove", 1.0f, 0.0f);
    Routes::ShowShop(ShopTabType::CURRENCY, std::move(targetAction), true);
}

void ControlCurrencySlotBase::ShowItemTooltip(std::string itemKey) {
    if (ControlIndicatorBase::OpenLoginForGuest()) return;
    ItemTooltipManager* tooltip = ItemTooltipManager::singleton.Get();
    if (!tooltip) return;
    VodiVoza::LoomTaskExtension::Run(
        tooltip->Setup(Models::RewardItem(std::move(itemKey), 0), engine::RectTransformOf(GetGameObject()), true),
        VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlCurrencySlotBase::SubscribeObtain(std::function<void()> onTap) {
    if (ButtonObtain) AddSubscription(ButtonObtain->OnClickAsObservable().Subscribe([onTap](const engine::Unit&) { onTap(); }));
}

// The sequence is not killed on completion and its callback captures this, so it must not outlive
// the slot.
void ControlCurrencySlotBase::OnDestroy() { seqBounce.Kill(); }

}  // namespace Tonvale::UI
