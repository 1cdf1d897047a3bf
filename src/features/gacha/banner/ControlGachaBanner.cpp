/*
 * Runs the lottery panel: it loads a tab and a main banner for released lotteries, keeps track of
 * the selected one and fills in its balances, remaining time and draw buttons. InitBanner stores
 * the callback handed to the tabs, so it has to run before RefreshGachaBanner creates them. A full
 * selection goes through SetGachaBanner, which marks the tab, lets RefreshBannerUI fill the panel
 * from that tab and then switches the main banner. CurrentGacha is the state these steps share,
 * and Update counts its remaining time down. The coroutines that load or animate hold a Ref to the
 * panel, since it can be destroyed while they wait.
 */
#include "features/gacha/banner/ControlGachaBanner.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/banner/ControlGachaButton.h"
#include "features/gacha/banner/ControlGachaMainBanner.h"
#include "features/gacha/banner/ControlGachaSubBanner.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "features/gacha/lottery/PopupGachaDetail.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

namespace {

using Helper::GachaHelper;

void BannerShowRect(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

void BannerHideButton(const engine::Ref<ControlGachaButton>& button) {
    if (button) button->GetGameObject().SetActive(false);
}

// A loaded template under `parent`, in place at scale one without rotation.
void BannerPlace(engine::GameObject& object, engine::Component* parent) {
    if (parent) object.SetParent(&parent->GetGameObject(), false);
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

}  // namespace

// Callers cast a slot number of AnimationUI to the enum, so the order of that list has to follow
// the enum's values. A value without a case gives an empty name.
std::string ControlGachaBanner::AnimationName(AnimationType type) {
    switch (type) {
        case AnimationType::CTR_GACHA_SUBBANNER: return "CTR_GACHA_SUBBANNER";
        case AnimationType::CTR_GACHA_BOTTOMUI: return "CTR_GACHA_BOTTOMUI";
        case AnimationType::CTR_GACHA_TOPRIGHT: return "CTR_GACHA_TOPRIGHT";
    }
    return {};
}

void ControlGachaBanner::InitBanner(std::function<void(const Models::Gacha&)> onSelect) {
    actionSelectGacha = std::move(onSelect);
    for (std::size_t i = 0; i < AnimationUI.size(); ++i)
        if (AnimationUI[i]) AnimationUI[i]->AnimationInit(0.0f, AnimationName(static_cast<AnimationType>(i)), -1.0f);
    // WriteRemainTime fills this format with days, hours, minutes and seconds, so it must be set
    // before a countdown starts.
    remainStringFormat = Util::GetRemainTimeFormat(true);
    SetUI();
}

void ControlGachaBanner::SetUI() { BannerShowRect(RectMain, true); }

// Rebuilds tabs and main banners from the user's lotteries, then selects again: the lottery shown
// before if it is still listed, otherwise the first tab.
engine::Task<void> ControlGachaBanner::RefreshGachaBanner() {
    engine::Ref<ControlGachaBanner> self = this;
    // The ID is kept to restore the selection. CurrentGacha has to be emptied as well, because
    // SetGachaBanner returns early for the lottery that is already current and the new tab would
    // stay unselected.
    if (CurrentGacha) {
        TargetGachaID = CurrentGacha->ID;
        CurrentGacha.reset();
    }
    for (const auto& tab : ControlGachaSubBannerList)
        if (tab) engine::Destroy(&tab->GetGameObject());
    for (const auto& banner : ControlGachaMainBannerList)
        if (banner) engine::Destroy(&banner->GetGameObject());
    ControlGachaSubBannerList.clear();
    ControlGachaMainBannerList.clear();
    SelectedGachaBanner = nullptr;
    currentControlGachaMainBanner = nullptr;

    // The lotteries are copied, so the loop below, which waits for loads, does not walk the user's
    // own list while that may change.
    std::vector<Models::Gacha> listed;
    if (auto user = Global::User(); user && user->Gachas)
        for (const Models::Gacha& gacha : *user->Gachas)
            if (gacha.State == Models::GachaState::RELEASED) listed.push_back(gacha);
    // Stable, so lotteries with the same Order keep their place: orders 2, 1, 2 become 1, then the
    // first 2, then the second 2.
    std::stable_sort(listed.begin(), listed.end(), [](const Models::Gacha& a, const Models::Gacha& b) { return a.Order < b.Order; });
    for (const Models::Gacha& gacha : listed) {
        if (!GachaHelper::IsGachaReleased(gacha)) continue;
        // Tab and banner are awaited one after the other, which keeps both lists in sorted order.
        // After each wait the panel may be gone, hence the test of self before going on.
        auto tab = AddSubBanner(gacha);
        co_await tab;
        if (!self) co_return;
        auto banner = AddMainBanner(gacha);
        co_await banner;
        if (!self) co_return;
    }

    // The target is cleared only once its tab was found and selected. Zero or a negative ID means
    // that no target is set.
    if (TargetGachaID > 0) {
        for (const auto& tab : ControlGachaSubBannerList) {
            if (!tab || !tab->HasGacha() || tab->GetGacha().ID != TargetGachaID) continue;
            const Models::Gacha target = tab->GetGacha();
            SetGachaBanner(target);
            TargetGachaID = -1;
            co_return;
        }
    }
    for (const auto& tab : ControlGachaSubBannerList) {
        if (!tab || !tab->HasGacha()) continue;
        const Models::Gacha first = tab->GetGacha();
        SetGachaBanner(first);
        co_return;
    }
    // Reached when no tab holds a lottery, so there is nothing to draw from or count down to.
    HideLotteryUI();
}

// Loads the tab template named after the lottery's key and hands the tab the select callback. A
// template that is missing or lacks the tab component is logged and adds no entry.
engine::Task<void> ControlGachaBanner::AddSubBanner(Models::Gacha gacha) {
    engine::Ref<ControlGachaBanner> self = this;
    VodiVoza::InstantiateGameObject loader(engine::Format("gacha_subbanner.{0}", gacha.Key));
    auto load = loader.Load();
    co_await load;
    engine::Ref<engine::GameObject> made = loader.Result;
    ControlGachaSubBanner* tab = made ? made->GetComponent<ControlGachaSubBanner>() : nullptr;
    if (!tab) {
        Log::Error("no lottery tab template for {0}", gacha.Key);
        if (made) engine::Destroy(made.Get());
        co_return;
    }
    // The panel was destroyed during the load. The new object has not been placed under it yet, so
    // it has to be destroyed here, before any member is touched.
    if (!self) {
        engine::Destroy(made.Get());
        co_return;
    }
    ControlGachaSubBannerList.push_back(tab);
    BannerPlace(*made, ScrollSubBanner && ScrollSubBanner->content ? ScrollSubBanner->content.Get() : nullptr);
    tab->Setup(gacha, actionSelectGacha);
}

// Works like AddSubBanner for the large banner. Either of the two can fail alone, so the lists may
// differ in length and a banner is matched to its tab by lottery, not by index.
engine::Task<void> ControlGachaBanner::AddMainBanner(Models::Gacha gacha) {
    engine::Ref<ControlGachaBanner> self = this;
    VodiVoza::InstantiateGameObject loader(engine::Format("gacha_mainbanner.{0}", gacha.Key));
    auto load = loader.Load();
    co_await load;
    engine::Ref<engine::GameObject> made = loader.Result;
    ControlGachaMainBannerBase* banner = made ? made->GetComponent<ControlGachaMainBannerBase>() : nullptr;
    if (!banner) {
        Log::Error("no lottery banner template for {0}", gacha.Key);
        if (made) engine::Destroy(made.Get());
        co_return;
    }
    if (!self) {
        engine::Destroy(made.Get());
        co_return;
    }
    ControlGachaMainBannerList.push_back(banner);
    BannerPlace(*made, RectMainBanner.Get());
    // Stretched with zero offsets, the banner fills its parent whatever size the template had.
    if (auto* rect = engine::RectTransformOf(*made)) {
        rect->Stretch();
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    // Stays inactive until SetMainGachaBanner picks it, so that loaded banners don't show on top
    // of each other.
    made->SetActive(false);
    banner->Init(gacha);
}

// Selects a lottery in full: tab, panel, main banner, indicator slot and currency icon. Choosing
// the current lottery again does nothing, so its fade-in is not replayed.
void ControlGachaBanner::SetGachaBanner(const Models::Gacha& chosen) {
    if (CurrentGacha && CurrentGacha->ID == chosen.ID) return;
    const Models::Gacha gacha = chosen;  // the tab that holds `chosen` may be redrawn below
    for (const auto& tab : ControlGachaSubBannerList) {
        if (!tab || !tab->GetGameObject().ActiveSelf() || !tab->HasGacha()) continue;
        if (tab->GetGacha().Key == gacha.Key) {
            tab->SetSelected(true);
            SelectedGachaBanner = tab;
            RefreshBannerUI();
        } else {
            tab->SetSelected(false);
        }
    }
    // RefreshBannerUI has already stored the lottery if a tab matched; this line covers the case
    // where none did.
    CurrentGacha = gacha;
    SetMainGachaBanner(gacha);
    SetMainGachaUI(gacha);
    if (ImageStarBit) ImageStarBit->SetSprite(Util::GetSpriteItemIcon(gacha.StarBitItemKey));
}

// Moves the selection to the given tab and refreshes the panel from it, without switching the main
// banner.
void ControlGachaBanner::SetSubBannerUI(ControlGachaSubBanner& subBanner) {
    for (const auto& tab : ControlGachaSubBannerList)
        if (tab) tab->SetSelected(tab.Get() == &subBanner);
    SelectedGachaBanner = &subBanner;
    RefreshBannerUI();
}

void ControlGachaBanner::SetMainGachaBanner(const Models::Gacha& gacha) {
    // Cleared first, so that it stays null when no banner belongs to the lottery and
    // MainBannerFadeAnimation then does nothing.
    currentControlGachaMainBanner = nullptr;
    for (const auto& banner : ControlGachaMainBannerList) {
        if (!banner) continue;
        const bool shown = banner->HasGacha() && banner->CurrentGacha().ID == gacha.ID;
        banner->GetGameObject().SetActive(shown);
        if (!shown) continue;
        banner->Setup();
        banner->FadeInAnimation();
        currentControlGachaMainBanner = banner;
    }
}

// Looks up the related lottery through the parent and shows its step-up currency in the indicator.
// Without one that is released, the slots are cleared, so none remains from the previous
// selection.
void ControlGachaBanner::SetMainGachaUI(const Models::Gacha& gacha) {
    const Models::Gacha parent = GachaHelper::GetParentGacha(gacha);
    const std::optional<Models::Gacha> ss = GachaHelper::GetGachaSS(parent);
    if (!ss || !GachaHelper::IsGachaReleased(*ss)) {
        Indicator::ClearAllMultiPurposeSlot();
        return;
    }
    auto user = Global::User();
    const std::string key = ss->StepUpMoneyKey;
    const Models::Item* item = user ? FirstOf(user->Items, [&key](const Models::Item& candidate) { return candidate.Key == key; }) : nullptr;
    if (item) Indicator::AddMultiPurposeSlot(item->Key, false, engine::DateTime{});
}

void ControlGachaBanner::HideLotteryUI() {
    BannerHideButton(ControlGachaButtonDrawOen);
    BannerHideButton(ControlGachaButtonDrawTen);
    BannerHideButton(ControlGachaButtonStepUp);
    BannerShowRect(RectRemainTime, false);
    // Stops the countdown too, otherwise Update would go on writing into the hidden text.
    isRemainCountDownStart = false;
}

void ControlGachaBanner::RefreshBannerUI() {
    if (!SelectedGachaBanner || !SelectedGachaBanner->HasGacha()) {
        HideLotteryUI();
        return;
    }
    // Must come before the calls below, which read CurrentGacha rather than the tab.
    CurrentGacha = SelectedGachaBanner->GetGacha();
    LoadMainBannerUI();
    RefreshUIBottom();
    // General lotteries use the single and ten draw buttons, step-up lotteries their own; each
    // branch hides the buttons of the other.
    if (GachaHelper::IsGeneralGacha(CurrentGacha->GachaType)) {
        if (ControlGachaButtonDrawOen) ControlGachaButtonDrawOen->SetGachaButton(*CurrentGacha, GachaButtonType::One);
        if (ControlGachaButtonDrawTen) ControlGachaButtonDrawTen->SetGachaButton(*CurrentGacha, GachaButtonType::Ten);
        BannerHideButton(ControlGachaButtonStepUp);
    } else if (GachaHelper::IsStepUpGacha(CurrentGacha->GachaType)) {
        BannerHideButton(ControlGachaButtonDrawOen);
        BannerHideButton(ControlGachaButtonDrawTen);
        if (ControlGachaButtonStepUp) ControlGachaButtonStepUp->SetGachaButton(*CurrentGacha, GachaButtonType::StepUp);
    }
}

// Buttons hidden for the current lottery type are skipped.
void ControlGachaBanner::RefreshButtonUI() {
    if (ControlGachaButtonDrawOen && ControlGachaButtonDrawOen->GetGameObject().ActiveSelf()) ControlGachaButtonDrawOen->RefreshUI();
    if (ControlGachaButtonDrawTen && ControlGachaButtonDrawTen->GetGameObject().ActiveSelf()) ControlGachaButtonDrawTen->RefreshUI();
}

// Shows the time left for temporary lotteries only and starts the countdown, writing the first
// text at once instead of waiting for the next Update.
void ControlGachaBanner::LoadMainBannerUI() {
    if (!CurrentGacha || !CurrentGacha->IsTemporary) {
        BannerShowRect(RectRemainTime, false);
        isRemainCountDownStart = false;
        return;
    }
    BannerShowRect(RectRemainTime, true);
    // Closing at 14:00 local time with the clock at 13:30 gives 1800 seconds.
    currentBannerRemainingTime = (CurrentGacha->CloseDate.ToLocalTime() - engine::Clock::Now()).TotalSeconds();
    if (currentBannerRemainingTime <= 0.0) {
        isRemainCountDownStart = false;
        // Already closed: the text is fixed at "0:00:00" and the countdown stays off.
        if (TextRemainTime) TextRemainTime->SetText(engine::Format("{0}:{1}", 0, "00:00"));
        return;
    }
    isRemainCountDownStart = true;
    WriteRemainTime();
}

void ControlGachaBanner::ShowRemainTimeUI() {
    if (!isRemainCountDownStart || !CurrentGacha) return;
    // The clock is read only when the lottery is selected; from then on frame times are
    // subtracted. With 0.3 seconds left, a frame of 0.5 gives -0.2, and WriteRemainTime writes
    // zeros and stops the countdown.
    currentBannerRemainingTime -= engine::Time::DeltaTime();
    WriteRemainTime();
}

void ControlGachaBanner::WriteRemainTime() {
    if (currentBannerRemainingTime <= 0.0) {
        isRemainCountDownStart = false;
        if (TextRemainTime) TextRemainTime->SetText(engine::TryFormat(remainStringFormat, 0, 0, 0, 0).value_or(""));
        return;
    }
    // For example, 90061 seconds are split into 1 day, 1 hour, 1 minute and 1 second. If the
    // format can't be applied, the text becomes empty.
    const engine::TimeSpan left = engine::TimeSpan::FromSeconds(currentBannerRemainingTime);
    if (TextRemainTime) TextRemainTime->SetText(
        engine::TryFormat(remainStringFormat, left.Days(), left.Hours(), left.Minutes(), left.Seconds()).value_or(""));
}

void ControlGachaBanner::Update() {
    ShowRemainTimeUI();
}

// Writes the balance, 0 without a user, and shows the two default-amount rows only for amounts
// above zero. An item the user's list lacks leaves its name empty in the stardust text.
void ControlGachaBanner::RefreshUIBottom() {
    if (!CurrentGacha) return;
    const Models::Gacha& gacha = *CurrentGacha;
    auto user = Global::User();
    if (TextStarBit) TextStarBit->SetText(std::to_string(user ? user->GetItemAmount(gacha.StarBitItemKey) : 0));
    BannerShowRect(RectDefaultStarBit, gacha.DefaultStarbitAmount > 0);
    if (gacha.DefaultStarbitAmount > 0 && TextDefaultStarBit)
        TextDefaultStarBit->SetText(L::Get("scene.gacha.defaultstarbit", gacha.Name(), gacha.DefaultStarbitAmount));
    BannerShowRect(RectDefaultStardust, gacha.StardustAmount > 0);
    if (gacha.StardustAmount > 0 && TextDefaultStardust) {
        const std::string key = gacha.StardustItemKey;
        const Models::Item* item = user ? FirstOf(user->Items, [&key](const Models::Item& candidate) { return candidate.Key == key; }) : nullptr;
        TextDefaultStardust->SetText(L::Get("scene.gacha.defaultstardust", gacha.Name(), item ? item->Name() : std::string(), gacha.StardustAmount));
    }
}

engine::Task<void> ControlGachaBanner::ShowCurrentGachaDetail() {
    if (!CurrentGacha) co_return;
    auto popup = PopupManager::ShowPopupAsync<PopupGachaDetail>(PopupGachaDetailArgs(*CurrentGacha), true,
                                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

void ControlGachaBanner::SubBannerFadeAnimation(bool onOff) {
    for (std::size_t i = 0; i < ControlGachaSubBannerList.size(); ++i) {
        const auto& tab = ControlGachaSubBannerList[i];
        // Tabs start 0.1 apart by list index, so the fourth waits 0.3. Skipped tabs still count
        // and leave a gap in the row.
        if (tab && tab->GetGameObject().ActiveSelf()) tab->FadeAnimation(onOff, static_cast<float>(i) * 0.1f);
    }
}

void ControlGachaBanner::MainBannerFadeAnimation(bool isOn) {
    if (!currentControlGachaMainBanner) return;
    if (isOn)
        currentControlGachaMainBanner->FadeInAnimation();
    else
        currentControlGachaMainBanner->FadeOutAnimation();
}

// Starts the part animations one after another with a gap, lets them overlap, and calls onFinish
// once all have ended, unless the panel was destroyed by then.
engine::Task<void> ControlGachaBanner::AnimationFadeIn(std::function<void()> onFinish) {
    engine::Ref<ControlGachaBanner> self = this;
    GetGameObject().SetActive(true);
    SubBannerFadeAnimation(true);
    MainBannerFadeAnimation(true);
    // Shared with the callbacks, which may run after this coroutine has moved on. The count has to
    // reach the number of parts for the wait below to end.
    auto finished = std::make_shared<std::size_t>(0);
    const std::vector<engine::Ref<::AnimationController>> parts = AnimationUI;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // An empty slot is counted as finished at once: with three slots and one empty, two
        // callbacks complete the count.
        if (!parts[i]) {
            ++*finished;
            continue;
        }
        VodiVoza::LoomTaskExtension::Run(parts[i]->Play(1.0f, AnimationName(static_cast<AnimationType>(i)), true, [finished] { ++*finished; }));
        co_await engine::Delay(AnimationGap);
    }
    engine::WaitUntil allEnded([finished, count = parts.size()] { return *finished >= count; });
    co_await allEnded;
    if (self && onFinish) onFinish();
}

// Plays the same parts in reverse order of effect, with -1 as the first argument, and switches the
// panel off at the end.
engine::Task<void> ControlGachaBanner::AnimationFadeOut() {
    engine::Ref<ControlGachaBanner> self = this;
    SubBannerFadeAnimation(false);
    MainBannerFadeAnimation(false);
    auto finished = std::make_shared<std::size_t>(0);
    const std::vector<engine::Ref<::AnimationController>> parts = AnimationUI;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Inactive parts are not played either, so they are counted here like empty slots.
        if (!parts[i] || !parts[i]->GetGameObject().ActiveInHierarchy()) {
            ++*finished;
            continue;
        }
        VodiVoza::LoomTaskExtension::Run(parts[i]->Play(-1.0f, AnimationName(static_cast<AnimationType>(i)), true, [finished] { ++*finished; }));
        co_await engine::Delay(AnimationGap);
    }
    engine::WaitUntil allEnded([finished, count = parts.size()] { return *finished >= count; });
    co_await allEnded;
    // Only after the wait, because deactivating the panel earlier would hide the parts in the
    // middle of their animation.
    if (self) GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
