/*
 * Runs the lottery scene: choosing a banner, paying for a draw, presenting the prizes and
 * returning to the banner or the lobby. A draw passes from the payment check and the question to
 * the server request and then to GachaAsync, which stores the prizes in member lists that the
 * animation and the skip both read. The presentation ends through isGachaEnd, set by the last
 * animation step or by a skip. The longer flows are coroutines that hold a reference to the scene
 * and test it after a wait, since the scene may be gone by then.
 */
#include "features/gacha/SceneGacha.h"

#include <memory>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiEffects.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "features/gacha/banner/ControlGachaBanner.h"
#include "features/gacha/banner/ControlGachaButton.h"
#include "features/gacha/lottery/ControlGachaCardResult.h"
#include "features/gacha/lottery/ControlGachaMain.h"
#include "features/gacha/lottery/ControlGachaResult.h"
#include "features/gacha/lottery/ControlGachaUI.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "features/lobby/SceneLobby.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/ProductHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupUseItemYesNo.h"
#include "frame/scenes/ISceneParameters.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/CFirebaseEvent.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "frame/util/InvalidCastException.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/gacha/ApiGachaDrawOne.h"
#include "net/gacha/ApiGachaDrawTen.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using Helper::GachaHelper;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

constexpr auto kGachaKeepFlags = IndicatorFlags::DO_NOT_OVERRIDE;

// Starts a task without waiting for its end; where the order matters, callers use co_await
// instead.
void GachaRun(engine::Task<void> task) { LoomTaskExtension::Run(std::move(task), LoomTaskLevel::LEVEL_0); }

// A 32-bit parameter; a 64-bit one is narrowed, any other type is logged and ignored.
bool GachaReadInt(const VodiVoza::UI::ISceneParameters& parameters, std::string_view key, int32_t& value) {
    // A value stored under another type shows itself as an exception, so the empty catch just
    // leads on to the 64-bit read. A plain false ends the search here.
    try {
        return parameters.GetData<int32_t>(key, value);
    } catch (const VodiVoza::InvalidCastException&) {
    }
    try {
        int64_t wide = 0;
        if (parameters.GetData<int64_t>(key, wide)) {
            // Values up to 2147483647 come through unchanged; above that the upper bits are
            // dropped, so 5000000000 would become 705032704.
            value = static_cast<int32_t>(wide);
            return true;
        }
    } catch (const VodiVoza::InvalidCastException&) {
        Log::Error("the lottery's scene parameter {0} is no number", key);
    }
    return false;
}

// Null when there is no user or no item with the key. The result points at an entry of the user's
// own list, so the callers take what they need from it before their next wait.
const Models::Item* GachaCatalogueItem(const std::string& key) {
    auto user = Global::User();
    return user ? FirstOf(user->Items, [&key](const Models::Item& item) { return item.Key == key; }) : nullptr;
}

float GachaPlayBgmVolume() { return UserConfigs::PlayBgm.Value(); }

}  // namespace

// AnimationUI is indexed by these enum values, so its entries must stand in the enum's order. A
// value without a case gives an empty name.
std::string SceneGacha::AnimationName(AnimationType type) {
    switch (type) {
        case AnimationType::CTR_BACKBUTTON: return "CTR_BACKBUTTON";
    }
    return {};
}

// The free lottery is recognised by its key alone: ten draws on gacha.basic give GachaFreeTen, one
// draw on another lottery gives GachaOne.
std::string SceneGacha::AnalyticsEventKey(const Models::Gacha& gacha, bool isTen) {
    const bool free = gacha.Key == "gacha.basic";
    if (isTen) return free ? "GachaFreeTen" : "GachaTen";
    return free ? "GachaFreeOne" : "GachaOne";
}

// Takes a random entry out of those left and appends it to a new list until none are left. From A,
// B, C the picks 1, 1, 0 give B, C, A. Fewer than two entries return before a random number is
// used. A generator passed in decides the order, so a seeded one can repeat it; null uses the
// global one.
void SceneGacha::ShuffleGachaResult(std::vector<Models::SelectedGachaItemInfo>& prizes, engine::RandomGenerator* random) {
    if (prizes.size() < 2) return;
    std::vector<Models::SelectedGachaItemInfo> shuffled;
    shuffled.reserve(prizes.size());
    const std::size_t count = prizes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t left = static_cast<int32_t>(prizes.size());
        const int32_t index = random ? random->Range(0, left) : engine::Random::Range(0, left);
        shuffled.push_back(std::move(prizes[static_cast<std::size_t>(index)]));
        // Removed at once so that the emptied entry cannot be picked again. The list shrinks here,
        // which is why the loop runs on the count taken beforehand.
        prizes.erase(prizes.begin() + index);
    }
    prizes = std::move(shuffled);
}

// ---- Creation and opening ----

void SceneGacha::Bind(engine::Component* button, std::string sound, std::function<engine::Task<void>()> action) {
    // A null button gives null here as well, so callers can pass optional parts without testing
    // them. On a click the sound comes first, unless its name is empty, and then a new task is
    // made and started.
    auto* clickable = dynamic_cast<CButton*>(button);
    if (!clickable) return;
    AddSubscription(clickable->OnClickAsObservable().Subscribe([sound = std::move(sound), action = std::move(action)](const engine::Unit&) {
        if (!sound.empty()) SceneManager::PlaySfx(sound);
        GachaRun(action());
    }));
}

void SceneGacha::OnBackKey() {
    // Goes through the button instead of calling BackToHome, so the key gives the same sound and
    // takes the same path as a tap.
    if (UI) CButton::ClickIfShown(UI->ButtonBack.Get());
}

void SceneGacha::Awake() {
    if (UI) {
        Bind(UI->ButtonShardShop.Get(), "sfx/sfx_button_enter", [this] { return OpenTradeShop(); });
        Bind(UI->ButtonBack.Get(), "sfx/sfx_button_back", [this] { return BackToHome(); });
        Bind(UI->ButtonResultClose.Get(), "", [this] { return ResultClose(); });
        // The retry buttons sit on the open result and pass true, so that it is closed before the
        // next presentation; the banner's buttons pass false.
        Bind(UI->ButtonResultRetryOne.Get(), "sfx/sfx_popup_misc", [this] { return GachaDrawOne(true); });
        Bind(UI->ButtonResultRetryTen.Get(), "sfx/sfx_popup_misc", [this] { return GachaDrawTen(true); });
    }
    if (ControlGachaBanner) {
        ControlGachaBanner->InitBanner([this](const Models::Gacha& gacha) { OnClickSelectGacha(gacha); });
        Bind(ControlGachaBanner->ButtonGachaDetail.Get(), "sfx/sfx_button_enter", [this] { return ControlGachaBanner->ShowCurrentGachaDetail(); });
        if (ControlGachaBanner->ControlGachaButtonDrawOen)
            Bind(ControlGachaBanner->ControlGachaButtonDrawOen->ButtonSelf.Get(), "sfx/sfx_popup_misc", [this] { return GachaDrawOne(false); });
        if (ControlGachaBanner->ControlGachaButtonDrawTen)
            Bind(ControlGachaBanner->ControlGachaButtonDrawTen->ButtonSelf.Get(), "sfx/sfx_popup_misc", [this] { return GachaDrawTen(false); });
        if (ControlGachaBanner->ControlGachaButtonStepUp)
            Bind(ControlGachaBanner->ControlGachaButtonStepUp->ButtonSelf.Get(), "", [this] { return GachaStepUp(); });
    }
    for (std::size_t i = 0; i < AnimationUI.size(); ++i)
        if (AnimationUI[i]) AnimationUI[i]->AnimationInit(0.0f, AnimationName(static_cast<AnimationType>(i)), -1.0f);
    if (ControlGachaMain && ControlGachaMain->RectMain) ControlGachaMain->RectMain->GetGameObject().SetActive(false);
    if (ControlGachaResult) ControlGachaResult->InitUI(false);
}

void SceneGacha::OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) {
    SceneManager::PlayBGM("bgm/gacha");
    // Touches stay blocked until SetupAsync has faded the banner in.
    SetPreventTouch(true);
    SceneManager::SetBackgroundLoading(L::Get("scene.gacha.loading"),
                                       UI && UI->ImageBackground ? UI->ImageBackground->GetSprite() : nullptr);
    int32_t value = 0;
    // The variable is used for both parameters, but a target is written just when its own read
    // succeeds, so a missing parameter leaves the default in place.
    if (GachaReadInt(sceneParameters, "gachaID", value) && ControlGachaBanner) ControlGachaBanner->TargetGachaID = value;
    if (GachaReadInt(sceneParameters, "tradeShopTargetID", value)) tradeShopTargetID = value;
    GachaRun(SetupAsync());
}

// Brings the scene in behind the loading background: the banner is rebuilt first, the background
// is closed once the side parts are on their way in, and touches come back after the banner's
// fade. A shop requested by the caller opens last.
engine::Task<void> SceneGacha::SetupAsync() {
    engine::Ref<SceneGacha> self = this;
    auto refresh = RefreshBannerAsync();
    co_await refresh;
    if (!self) co_return;
    auto fade = AnimationFadeUI(1.0f, false);
    co_await fade;
    if (!self) co_return;
    GachaRun(SceneManager::BackgroundLoadingClose());
    // Shared with the callback, which may run after this coroutine has ended. The wait below also
    // ends when the scene is gone, since the callback might then not come.
    auto shown = std::make_shared<bool>(false);
    if (ControlGachaBanner) {
        GachaRun(ControlGachaBanner->AnimationFadeIn([shown] { *shown = true; }));
        engine::WaitUntil faded([shown, self] { return *shown || !self; });
        co_await faded;
        if (!self) co_return;
    }
    SetPreventTouch(false);
    // From here on RefreshScene may redraw the banner; before this it does nothing.
    isInitialized = true;
    // Zero stands for no requested shop item; OpenTradeShop passes the same value for a plain
    // visit.
    if (tradeShopTargetID > 0) {
        auto shop = PopupManager::ShowPopupAsync<PopupShopManager>(PopupShopManagerArgs(ShopTabType::TRADE, "-", tradeShopTargetID), true, kGachaKeepFlags);
        co_await shop;
        if (!self) co_return;
    }
    tradeShopTargetID = 0;
}

engine::Task<void> SceneGacha::RefreshBannerAsync() {
    engine::Ref<SceneGacha> self = this;
    if (!ControlGachaBanner) co_return;
    auto rebuild = ControlGachaBanner->RefreshGachaBanner();
    co_await rebuild;
    if (self) RefreshTicketSlot();
}

void SceneGacha::RefreshTicketSlot() {
    // Emptied first, so that a lottery without a known ticket, or no lottery, leaves the slot
    // empty instead of showing the former ticket.
    RemoveAllMultiPurposeItem();
    const Models::Gacha* gacha = ControlGachaBanner ? ControlGachaBanner->GetCurrentGacha() : nullptr;
    if (!gacha) return;
    if (const Models::Item* ticket = GachaCatalogueItem(gacha->DrawTicketKey)) AddMultiPurposeItem(ticket->Key, gacha->IsTemporary, gacha->CloseDate);
}

void SceneGacha::OnClickSelectGacha(const Models::Gacha& gacha) {
    if (!ControlGachaBanner) return;
    // Copied because the reference may belong to the banner's own data, which the next call could
    // change.
    const Models::Gacha chosen = gacha;
    ControlGachaBanner->SetGachaBanner(chosen);
    RefreshTicketSlot();
}

void SceneGacha::OnEnterFrame(float /*elapsedTime*/) {
    if (ControlGachaMain) ControlGachaMain->UpdateGachaAnimation();
}

void SceneGacha::RefreshScene() {
    if (isInitialized && ControlGachaBanner) ControlGachaBanner->RefreshBannerUI();
}

void SceneGacha::RefreshCurrentGacha() {
    if (ControlGachaBanner) ControlGachaBanner->RefreshBannerUI();
}

void SceneGacha::SetPreventTouch(bool onOff) {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(onOff);
}

// ---- Drawing ----

engine::Task<void> SceneGacha::GachaDrawOne(bool isRetry) { return GachaDraw(false, isRetry); }
engine::Task<void> SceneGacha::GachaDrawTen(bool isRetry) { return GachaDraw(true, isRetry); }
engine::Task<void> SceneGacha::GachaStepUp() { co_return; }

// The one path for single and ten draws, from the banner and from the result. It checks that the
// player can pay, asks, sends the request and presents the answer. Nothing is sent before the
// player agrees, and the prizes are taken from the server's response.
engine::Task<void> SceneGacha::GachaDraw(bool isTen, bool isRetry) {
    engine::Ref<SceneGacha> self = this;
    auto user = Global::User();
    const Models::Gacha* current = ControlGachaBanner ? ControlGachaBanner->GetCurrentGacha() : nullptr;
    // With no lottery open there is nothing to draw.
    if (!current || !user) co_return;
    // A copy, because the banner may be rebuilt during the waits below and the pointer would then
    // no longer hold.
    const Models::Gacha gacha = *current;

    const bool payable = isTen ? GachaHelper::IsGachaPossibleDrawTen(gacha) : GachaHelper::IsGachaPossibleDrawOne(gacha);
    if (!payable) {
        auto prompt = Helper::ProductHelper::ShowPopupNotEnoughMoney(gacha.DrawMoneyKey);
        co_await prompt;
        if (self && ControlGachaBanner) ControlGachaBanner->RefreshBannerUI();
        co_return;
    }

    const Models::Item* ticket = GachaCatalogueItem(gacha.DrawTicketKey);
    // Tickets go first: money is used when the ticket check fails. A single draw then costs 1
    // ticket or DrawOnePrice, a ten draw GachaTenDrawTicket or DrawTenInOncePrice.
    const bool byTicket = isTen ? GachaHelper::IsGachaPossibleUseTicketDrawTen(ticket) : GachaHelper::IsGachaPossibleUseTicketDrawOne(ticket);
    const std::string payingKey = byTicket ? gacha.DrawTicketKey : gacha.DrawMoneyKey;
    const int64_t cost = byTicket ? (isTen ? CONSTANTS::GachaTenDrawTicket : 1) : (isTen ? gacha.DrawTenInOncePrice : gacha.DrawOnePrice);
    const Models::Item* paying = GachaCatalogueItem(payingKey);
    const std::string name = paying ? paying->Name() : payingKey;
    auto question = PopupManager::ShowPopupAsync<PopupUseItemYesNo>(PopupUseItemYesNoArgs(L::Get("scene.gacha.wish", name), payingKey, cost), true,
                                                                    kGachaKeepFlags);
    co_await question;
    // A popup that did not open counts as a refusal, just like a no.
    if (!self || !question.Popup() || !question.Popup()->Result) co_return;

    // Held through the common base so that sending and failure are handled once for both kinds.
    std::unique_ptr<Api::GachaDrawRequest> request;
    if (isTen)
        request = std::make_unique<Api::ApiGachaDrawTen>(gacha.ID, byTicket, user->Token);
    else
        request = std::make_unique<Api::ApiGachaDrawOne>(gacha.ID, byTicket, user->Token);
    // A failure is told once, by the alert below.
    request->NetworkAlert = false;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    auto send = request->Send();
    co_await send;
    // Taken down before the scene is tested, so the overlay also goes when the scene was left
    // during the request.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request->Response || !request->Response->IsSucceed) {
        // The server may have drawn all the same: the balance and the draw counts are read again before
        // the player can draw again, and the prizes it granted are held.
        co_await ShowFailedSpend(request->Response.get(), SpendHoldings::ITEMS | SpendHoldings::GACHA);
        if (self && ControlGachaBanner) {
            ControlGachaBanner->RefreshBannerUI();
            RefreshTicketSlot();
        }
        co_return;
    }

    // Draws paid with a ticket are not reported.
    if (!byTicket) CFirebaseEvent(AnalyticsEventKey(gacha, isTen)).Send();
    std::vector<Models::SelectedGachaItemInfo> prizes = request->SelectedGachaItemInfos.value_or(std::vector<Models::SelectedGachaItemInfo>{});
    std::vector<Models::RewardItem> bonuses;
    if (isTen) {
        // The cast holds because the same isTen chose the request's type above. It is needed as
        // the two types name their bonus lists differently.
        auto& ten = static_cast<Api::ApiGachaDrawTen&>(*request);
        bonuses = ten.BonusRewardItems.value_or(std::vector<Models::RewardItem>{});
    } else {
        auto& one = static_cast<Api::ApiGachaDrawOne&>(*request);
        bonuses = one.BonusRewardItemList.value_or(std::vector<Models::RewardItem>{});
    }
    // On a retry the former result is still on screen, so it is closed before the view is filled
    // with the new prizes.
    if (isRetry && ControlGachaResult) {
        if (isTen) SetPreventTouch(true);
        auto close = ControlGachaResult->CloseResultUI();
        co_await close;
        if (!self) co_return;
    }
    auto presentation = GachaAsync(std::move(prizes), std::move(bonuses));
    co_await presentation;
}

// Presents a finished draw. The music and the indicators step back, the lists are filled and the
// result view is prepared; then the animation runs as a child task while this coroutine waits for
// isGachaEnd. The character reveals and the bottom buttons come after that wait, so they follow a
// skip as well as a full run.
engine::Task<void> SceneGacha::GachaAsync(std::vector<Models::SelectedGachaItemInfo> prizes, std::vector<Models::RewardItem> bonuses) {
    engine::Ref<SceneGacha> self = this;
    const Models::Gacha* current = ControlGachaBanner ? ControlGachaBanner->GetCurrentGacha() : nullptr;
    if (!current || !ControlGachaMain || !ControlGachaResult) co_return;
    const Models::Gacha gacha = *current;

    SetPreventTouch(true);
    if (Indicator* bar = Indicator::singleton.Get()) GachaRun(bar->AnimationFadeOutAllIndicator());
    // Not lifted at the end of this method: it lasts until ResultClose.
    Indicator::SetPreventTouchIndiciatorAll(true);
    SceneManager::SetForceSceneIndicator(true, IndicatorFlags::NONE);
    // A share of the player's own volume, so a setting of 0 stays silent. The full setting returns
    // once the animation has ended.
    GachaRun(SceneManager::SetBgmFade(GachaPlayBgmVolume() * DrawBgmShare, 2.0f));

    gachaCardResultList.clear();
    gachaBonusItemList.clear();
    gachaCardResultList = std::move(prizes);
    // Shuffled before anything reads the list, so that the result view and the spin get the cards
    // in the same order.
    ShuffleGachaResult(gachaCardResultList);
    gachaBonusItemList = std::move(bonuses);

    // The variable type is looked up when the best grade among the prizes is SS; a lower best
    // grade gives NONE.
    const GachaVariableType variable = GachaHelper::GetHighGachaGrade(gachaCardResultList) == GachaGradeUI::SS
                                           ? GachaHelper::GetGachaVariableType(gachaCardResultList)
                                           : GachaVariableType::NONE;
    auto init = ControlGachaResult->InitAsync(gacha, gachaCardResultList, gachaBonusItemList, variable);
    co_await init;
    if (!self) co_return;

    ControlGachaMain->InitIdle(gachaCardResultList, variable);
    childTaskList.push_back(StartTask(GachaAnimation()));
    // Waits for the flag and not for the task: a skip stops the task before it reaches its last
    // line and sets the flag itself.
    engine::WaitUntil ended([self] { return !self || self->isGachaEnd; });
    co_await ended;
    if (!self) co_return;

    childTaskList.clear();
    // Reset for the next draw, whose wait would otherwise end at once and pass over the animation.
    isGachaEnd = false;
    GachaRun(SceneManager::SetBgmFade(GachaPlayBgmVolume(), 1.0f));

    // A copy, so that the two loops keep the same cards even if the view's list changes while a
    // reveal is waited for.
    const std::vector<engine::Ref<ControlGachaCardResult>> cards = ControlGachaResult->ControlGachaCardResultList;
    // The reveals run one after another, and the bottom buttons wait for the last of them.
    for (const auto& card : cards) {
        if (!card) continue;
        auto reveal = card->ShowSSCharacter();
        co_await reveal;
        if (!self) co_return;
    }
    auto bottom = ControlGachaResult->OpenBottomUI();
    co_await bottom;
    if (!self) co_return;
    for (const auto& card : cards) {
        if (!card) continue;
        // Tooltips are allowed after the reveals are over, so that none opens in the middle of
        // one.
        card->SetCanShowTooltipButotn(true);
        card->ShowMilege();
    }
    SceneManager::SetForceSceneIndicator(false, IndicatorFlags::NONE);
    SceneManager::ResetIndicatorFlags();
    if (Indicator* bar = Indicator::singleton.Get()) GachaRun(bar->AnimationFadeInAllIndicator());
    if (ControlGachaBanner) ControlGachaBanner->RefreshButtonUI();
}

// Runs one step and waits for it, keeping its handle so that a skip can stop the step itself as
// well as the animation around it. The handles add up until GachaAsync clears the list.
engine::Task<void> SceneGacha::RunChild(engine::Task<void> task) {
    engine::TaskHandle handle = StartTask(std::move(task));
    childTaskList.push_back(handle);
    co_await handle;
}

// The spin, then the cards. A single prize has a view of its own; other counts use the ten-card
// view, whose final state is set once its animation is over. The end flag comes last, since
// GachaAsync goes on as soon as it is set.
engine::Task<void> SceneGacha::GachaAnimation() {
    co_await RunChild(GachaAnimationSpin());
    if (gachaCardResultList.size() == 1) {
        co_await RunChild(ControlGachaResult->OneCardResultAsync());
    } else {
        co_await RunChild(ControlGachaResult->TenCardResultAsync());
        ControlGachaResult->SetTenCardResultAll();
    }
    isGachaEnd = true;
}

// Clears the stage before the spin: the banner leaves, then the side parts, then the background
// takes the focus. These steps are waited for in turn, so the spin does not start over a banner
// that is still fading.
engine::Task<void> SceneGacha::GachaAnimationSpin() {
    if (ControlGachaBanner) {
        auto hide = ControlGachaBanner->AnimationFadeOut();
        co_await hide;
    }
    auto fade = AnimationFadeUI(-1.0f, false);
    co_await fade;
    auto focus = FocusOn();
    co_await focus;
    // Given back before the spin and not after it, so that the player can use the spin panel, its
    // skip included.
    SetPreventTouch(false);
    auto spin = ControlGachaMain->AnimationGachaAsync();
    co_await spin;
}

// Jumps to the end of the presentation: it sets the flag GachaAsync waits for, stops the recorded
// steps and then puts the result view into the state those steps would have led to.
void SceneGacha::SkipGacha() {
    SceneManager::StopAllSfx();
    isGachaEnd = true;
    for (const engine::TaskHandle& handle : childTaskList) handle.Stop();
    // A skip before the spin gave touches back would leave the result view blocked.
    SetPreventTouch(false);
    // The spin panel runs on its own: it is skipped with the scene so that it does not play on over the cards.
    if (ControlGachaMain && ControlGachaMain->RectMain && ControlGachaMain->RectMain->GetGameObject().ActiveSelf())
        ControlGachaMain->OnClickSkipGacha();
    if (!ControlGachaResult) return;
    // The same choice by count as in GachaAnimation, so a skip ends in the same view as a full
    // run.
    if (gachaCardResultList.size() == 1)
        ControlGachaResult->SetOneCard();
    else
        ControlGachaResult->SetTenCard();
    if (ControlGachaResult->RectMain) ControlGachaResult->RectMain->GetGameObject().SetActive(true);
    ControlGachaResult->SetOpenCard();
}

// ---- Focus and fades ----

engine::Task<void> SceneGacha::FocusOn() {
    // A retry comes here with the background still in focus, because FocusOff is not called until
    // the result is closed. It then passes straight on to the spin.
    if (isFocus) co_return;
    engine::Ref<SceneGacha> self = this;
    isFocus = true;
    if (UI && UI->RectBG) engine::tweens::Scale(*UI->RectBG, VecFocus, 1.0f).SetTarget(*this);
    if (UI && UI->ImageVigneete) engine::tweens::ColorTo(*UI->ImageVigneete, engine::Color::White(), 1.0f).SetTarget(*this);
    // Adds the seconds passed since the last frame, so going from 0 to 1 takes about a second,
    // like the two tweens above: a frame of 0.02 seconds adds 0.02. The minimum keeps the last
    // step from going past 1.
    while (self && BlurEffect && BlurEffect->blurFactor < 1.0f) {
        BlurEffect->blurFactor = std::min(1.0f, BlurEffect->blurFactor + engine::Time::DeltaTime());
        co_await engine::NextFrame();
    }
}

engine::Task<void> SceneGacha::FocusOff() {
    engine::Ref<SceneGacha> self = this;
    isFocus = false;
    if (UI && UI->RectBG) engine::tweens::Scale(*UI->RectBG, engine::Vector3::One(), 1.0f).SetTarget(*this);
    if (UI && UI->ImageVigneete) engine::tweens::ColorTo(*UI->ImageVigneete, Util::ColorTransparentWhite, 1.0f).SetTarget(*this);
    if (!BlurEffect) co_return;
    // Set to full first, so that the way back lasts the same second as the tweens even if FocusOn
    // had not got that far.
    BlurEffect->blurFactor = 1.0f;
    while (self && BlurEffect && BlurEffect->blurFactor > 0.0f) {
        BlurEffect->blurFactor = std::max(0.0f, BlurEffect->blurFactor - engine::Time::DeltaTime());
        co_await engine::NextFrame();
    }
}

// Starts the parts one after another, AnimationGap apart; speed 1 brings them in and -1 plays the
// same clips backwards to take them out. Without wait it returns one gap after the last start,
// when clips may still be playing: three parts return after three gaps.
engine::Task<void> SceneGacha::AnimationFadeUI(float speed, bool wait) {
    // Shared with the callbacks, because without wait they can still come after this coroutine has
    // ended.
    auto finished = std::make_shared<std::size_t>(0);
    const std::vector<engine::Ref<::AnimationController>> parts = AnimationUI;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) {
            // A missing part counts as finished, or the count below could not reach the number of
            // parts.
            ++*finished;
            continue;
        }
        GachaRun(parts[i]->Play(speed, AnimationName(static_cast<AnimationType>(i)), true, [finished] { ++*finished; }));
        co_await engine::Delay(AnimationGap);
    }
    if (wait) {
        engine::WaitUntil allEnded([finished, count = parts.size()] { return *finished >= count; });
        co_await allEnded;
    }
}

// ---- Result, shop and home ----

engine::Task<void> SceneGacha::ResultClose() {
    // Touches are blocked from here to the end. The banner is refreshed while the result is still
    // open, so that it is up to date when it fades back in.
    engine::Ref<SceneGacha> self = this;
    SetPreventTouch(true);
    auto refresh = RefreshBannerAsync();
    co_await refresh;
    if (!self) co_return;
    if (ControlGachaResult) {
        auto close = ControlGachaResult->CloseResultUI();
        co_await close;
        if (!self) co_return;
    }
    Indicator::SetPreventTouchIndiciatorAll(false);
    // The focus and the side parts are not waited for: they run beside the banner's fade, and the
    // end of that fade gives touches back.
    GachaRun(FocusOff());
    GachaRun(AnimationFadeUI(1.0f, false));
    if (ControlGachaBanner) {
        auto show = ControlGachaBanner->AnimationFadeIn();
        co_await show;
        if (!self) co_return;
    }
    SetPreventTouch(false);
}

engine::Task<void> SceneGacha::OpenTradeShop() {
    engine::Ref<SceneGacha> self = this;
    auto shop = PopupManager::ShowPopupAsync<PopupShopManager>(PopupShopManagerArgs(ShopTabType::TRADE, "none", 0), true, kGachaKeepFlags);
    co_await shop;
    // A purchase may have changed what the player holds, so the banner is drawn again once the
    // shop is closed.
    if (self && ControlGachaBanner) ControlGachaBanner->RefreshBannerUI();
}

// Takes the scene apart in order: the banner, the side parts, then the cover, with the lobby
// loaded last. Touches are blocked at the start and not given back here, so a second tap cannot
// start another change of scene.
engine::Task<void> SceneGacha::BackToHome() {
    engine::Ref<SceneGacha> self = this;
    SetPreventTouch(true);
    Indicator::SetPreventTouchIndiciatorAll(true);
    if (ControlGachaBanner) {
        auto hide = ControlGachaBanner->AnimationFadeOut();
        co_await hide;
        if (!self) co_return;
    }
    auto fade = AnimationFadeUI(-1.0f, false);
    co_await fade;
    if (!self) co_return;
    if (ControlPreventTouch) {
        auto cover = ControlPreventTouch->AnimationFadeOut(nullptr);
        co_await cover;
        if (!self) co_return;
    }
    SceneManager::SceneTo<SceneLobby>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
}

}  // namespace Tonvale::UI
