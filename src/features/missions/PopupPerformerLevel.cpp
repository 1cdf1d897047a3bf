/*
 * Shows the performer levels in a list and collects their rewards. SetupAsync fills the list,
 * plays the opening clips, shows the guide on the first visit and then claims whatever is waiting.
 * The three reward methods differ only in the request they build; Claim sends it, presents the
 * rewards or the failure, and has RefreshUI redraw. A coroutine that uses the popup after a wait
 * first takes a Ref to it and tests that Ref when it resumes, since the popup may be gone by then.
 */
#include "features/missions/PopupPerformerLevel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/PerformerLevelHelper.h"
#include "features/missions/performer/ControlPerformerLevelScrollView.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/missions/PerformerLevel.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/missions/ApiPerformerRewardRequests.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;
constexpr auto kNoOverride = VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE;

// Lets click handlers and other plain methods, which cannot co_await, start a task. The caller
// goes on without waiting for the result.
void PerformerRun(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

// Read anew for each request, so a claim carries the token the User holds at that moment.
std::string Token() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

}  // namespace

bool PopupPerformerLevel::HasCosmicTicket(const std::vector<Models::RewardItem>& rewards) {
    // The word may stand anywhere in the key: a key like "item.cosmicticket.3" would count as well
    // as the bare word. One match is enough.
    for (const Models::RewardItem& reward : rewards)
        if (reward.Key().find("cosmicticket") != std::string::npos) return true;
    return false;
}

void PopupPerformerLevel::Awake() {
    if (ButtonGetAll) AddSubscription(ButtonGetAll->OnClickAsObservable().Subscribe([this](const engine::Unit&) { PerformerRun(GetAllRewradAsync()); }));
    if (ButtonPlay) AddSubscription(ButtonPlay->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickMoveToPlay(); }));
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickClosePopup(); }));
    if (ButtonTutorial)
        AddSubscription(ButtonTutorial->OnClickAsObservable().Subscribe([this](const engine::Unit&) { PerformerRun(ShowPopupPerformerLevelGuideAsync()); }));
    // Bounded by both lists, as the controllers are a vector of free length and there are two
    // names. With three controllers the third is left alone; with one, only the first name is
    // used.
    for (std::size_t i = 0; i < AnimationControllerUIList.size() && i < std::size(AnimationUINames); ++i)
        if (AnimationControllerUIList[i]) AnimationControllerUIList[i]->AnimationInit(0.0f, AnimationUINames[i], -1.0f);
    if (ButtonGetAll) ButtonGetAll->GetGameObject().SetActive(PerformerLevelHelper::IsAnyRewardCanRecieved());
}

engine::Task<void> PopupPerformerLevel::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPerformerLevel>>) {
    engine::Ref<PopupPerformerLevel> self = this;
    // Touch stays blocked until the opening clips have ended, so no claim or close can be pressed
    // while they play.
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    co_await engine::NextFrame();
    if (!self) co_return;
    if (ControlPerformerLevelScrollView) {
        ControlPerformerLevelScrollView->InitPerformerLevel();
        // The first action claims an item's level, the second that level's hurdle mission. Both
        // read the item's info at the moment of the press, not when they are bound, so an item
        // that has since been given another level claims the new one. An item without a level does
        // nothing.
        ControlPerformerLevelScrollView->SetAllItemAction(
            [this](ControlPerformerLevelScrollItem& item) {
                if (item.CurrentPerformerLevelScrollInfo && item.CurrentPerformerLevelScrollInfo->PerformerLevel)
                    PerformerRun(GetPerformerLevelRewardAsync(item.CurrentPerformerLevelScrollInfo->PerformerLevel->PerformerLevelID));
            },
            [this](ControlPerformerLevelScrollItem& item) {
                if (item.CurrentPerformerLevelScrollInfo && item.CurrentPerformerLevelScrollInfo->PerformerLevel)
                    PerformerRun(GetPerformerHurdleMissionRewardAsync(item.CurrentPerformerLevelScrollInfo->PerformerLevel->PerformerHurdleMissionPkOrZero));
            });
    }
    auto opening = PlayAll(1.0f);
    co_await opening;
    if (!self) co_return;
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
    // Awaited before the automatic claim, so that the reward popup is not raised until the guide's
    // task has finished.
    auto guide = ShowPopupGuideFirstAsync();
    co_await guide;
    if (!self) co_return;
    // This only starts the claim, so SetupAsync ends without waiting for the server's answer.
    AutoGetAllReward();
}

engine::Task<void> PopupPerformerLevel::ShowPopupGuideFirstAsync() {
    if (!UserConfigs::IsFirstPerformerLevel.Value()) co_return;
    // Cleared before the guide is shown, so it counts as seen even if the popup goes away
    // meanwhile. The tutorial button calls the guide directly and ignores this flag.
    UserConfigs::IsFirstPerformerLevel.SetValue(false);
    auto guide = ShowPopupPerformerLevelGuideAsync();
    co_await guide;
}

engine::Task<void> PopupPerformerLevel::ShowPopupPerformerLevelGuideAsync() {
    PopupBigAlertArgs args(L::Get("popup.performerlevel.guide_description"), L::Get("popup.performerlevel.guide_title"));
    auto guide = PopupManager::ShowPopupAsync<PopupBigAlert>(std::move(args), true, kNoOverride);
    co_await guide;
}

void PopupPerformerLevel::AutoGetAllReward() {
    if (PerformerLevelHelper::IsAnyRewardCanRecieved()) PerformerRun(GetAllRewradAsync());
}

// Takes over the request. The coroutine keeps it alive across the waits, so the reference below
// and the response read through it stay valid until the claim ends.
engine::Task<void> PopupPerformerLevel::Claim(std::unique_ptr<Api::ApiPerformerRewardRequest> owned) {
    Api::ApiPerformerRewardRequest& request = *owned;
    engine::Ref<PopupPerformerLevel> self = this;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    auto sent = request.Send();
    co_await sent;
    // Done before the test of self, because the overlay belongs to the scene manager: returning
    // first would leave it on screen after the popup is gone.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    // No response at all counts as a failure, the same as a response that reports one.
    if (!request.Response || !request.Response->IsSucceed) {
        // The server may have granted it all the same: the levels are drawn from what it holds.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ACCOUNT);
        // Tested a second time because showing the failure was another wait.
        if (self) RefreshUI();
        co_return;
    }
    std::vector<Models::RewardItem> rewards = Util::ChangeUpdatedUserItemListToRewardItemList(request.UpdatedUserItems);
    rewards.insert(rewards.end(), request.VovireTickets.begin(), request.VovireTickets.end());
    // Must be worked out before the next statement, which moves the list into the popup's
    // arguments and leaves nothing dependable to search.
    const bool cosmic = HasCosmicTicket(rewards);
    PopupManager::ShowPopup<PopupReward3>(PopupReward3Args(std::move(rewards)), true, kNoOverride);
    if (cosmic) PerformerRun(ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("popup.reward.cosmicticket"), -1.0f)));
    // Runs without waiting for the reward popup, so the list and the claim-all button behind it
    // are already up to date.
    RefreshUI();
}

engine::Task<void> PopupPerformerLevel::GetAllRewradAsync() {
    auto request = std::make_unique<Api::ApiPerformerRewardAll>(Token());
    auto claim = Claim(std::move(request));
    co_await claim;
}

engine::Task<void> PopupPerformerLevel::GetPerformerLevelRewardAsync(int32_t performerLevelID) {
    auto request = std::make_unique<Api::ApiPerformerLevelReward>(performerLevelID, Token());
    auto claim = Claim(std::move(request));
    co_await claim;
}

engine::Task<void> PopupPerformerLevel::GetPerformerHurdleMissionRewardAsync(int32_t performerHurdleMissionID) {
    auto request = std::make_unique<Api::ApiPerformerHurdleMissionReward>(performerHurdleMissionID, Token());
    auto claim = Claim(std::move(request));
    co_await claim;
}

// Called after both a granted and a failed claim. The claim-all button follows the same test as in
// Awake, so it disappears once nothing is left to claim.
void PopupPerformerLevel::RefreshUI() {
    if (ControlPerformerLevelScrollView) ControlPerformerLevelScrollView->RefreshScroll(false);
    if (ButtonGetAll) ButtonGetAll->GetGameObject().SetActive(PerformerLevelHelper::IsAnyRewardCanRecieved());
}

void PopupPerformerLevel::OnClickMoveToPlay() {
    SceneManager::PlaySfx("sfx/sfx_button_home");
    SceneManager::SceneTo<ScenePlayList>();
    // Leaves without the closing clips that DoClosePopup plays, and closes the other open popups
    // along with this one.
    PopupManager::CloseAllPopup();
}

void PopupPerformerLevel::OnClickClosePopup() {
    SceneManager::PlaySfx("sfx/sfx_button_back");
    // Refreshed before the closing clips start, so the scene is current by the time it comes back
    // into view.
    RefreshCurrentScene();
    PerformerRun(DoClosePopup());
}

void PopupPerformerLevel::RefreshCurrentScene() {
    // The cast gives null for another scene or for none, and then nothing is refreshed.
    if (auto* playList = dynamic_cast<ScenePlayList*>(SceneManager::GetCurrentScene())) playList->RefreshUI();
}

// Plays the clips together and finishes when the last one has ended. Opening passes 1 and closing
// passes -1 as the speed, over the same clips. Empty entries are skipped, and with no clip at all
// it returns at once, so the popup still opens and closes.
engine::Task<void> PopupPerformerLevel::PlayAll(float speed) {
    std::vector<engine::Task<void>> clips;
    for (std::size_t i = 0; i < AnimationControllerUIList.size() && i < std::size(AnimationUINames); ++i)
        if (AnimationControllerUIList[i]) clips.push_back(AnimationControllerUIList[i]->ForcePlay(speed, AnimationUINames[i], true, nullptr));
    if (clips.empty()) co_return;
    co_await engine::WhenAll(std::move(clips));
}

engine::Task<void> PopupPerformerLevel::DoClosePopup() {
    engine::Ref<PopupPerformerLevel> self = this;
    // Blocks a second press on close, or a new claim, while the clips run. It is not lifted again,
    // because Close follows.
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    auto closing = PlayAll(-1.0f);
    co_await closing;
    if (!self) co_return;
    Close();
}

}  // namespace Tonvale::UI
