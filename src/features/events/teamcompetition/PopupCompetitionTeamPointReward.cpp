/*
 * Lists a team's point rewards in rising order and claims them one by one or all at once. Each row
 * derives from the user's points and record whether its reward is received, claimable or locked,
 * and the popup derives its claim-all button from the rows. Both claims take the same path:
 * loading indicator, request, then either the failure notice or the reward popup, and finally a
 * redraw. A row reports back through the refresh action it was given, so a single claim also
 * updates the button and the other rows.
 */
#include "features/events/teamcompetition/PopupCompetitionTeamPointReward.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/events/teamcompetition/TeamCompetitionRows.h"
#include "features/gacha/PopupReward3.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/items/Item.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/events/ApiTeamCompetitionRequests.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/items/ItemTooltipManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::TeamCompetitionEventHelper;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

void ShowRect(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (rect) rect->GetGameObject().SetActive(on);
}

std::string TokenOf(const std::shared_ptr<User>& user) { return user ? user->Token : std::string(); }

// The server may have paid it all the same: the holdings and the team's record are read again.
engine::Task<void> TellFailedClaim(const VodiVoza::WebResponse* response) {
    // response may be null, when the request ended without one. It is a plain pointer into the
    // caller's request, which the caller has to keep alive until this task ends.
    co_await ShowFailedSpend(response, SpendHoldings::ITEMS | SpendHoldings::TEAM_COMPETITION);
}

}  // namespace

// ---- Row ----

void ControlCompetitionTeamPointRewardItem::Awake() {
    if (ButtonReceive) AddSubscription(ListenTo(*ButtonReceive, ButtonReceive->onClick, [this] { OnClickReceiveReward(); }));
    if (ButtonTooltip) AddSubscription(ListenTo(*ButtonTooltip, ButtonTooltip->onClick, [this] { OnClickShowTooltip(); }));
}

std::string ControlCompetitionTeamPointRewardItem::RewardName(const Models::RewardItem& reward) {
    std::string name;
    if (const std::shared_ptr<User> user = Global::User(); user && user->Items)
        for (const auto& item : *user->Items)
            if (item.Key == reward.Key()) {
                name = item.Name();
                break;
            }
    // The amount is added only above one: a value of 3 gives the name followed by "x 3", a value
    // of 1 the bare name.
    return reward.Value > 1 ? engine::Format("{0} x {1}", name, reward.Value) : name;
}

void ControlCompetitionTeamPointRewardItem::Setup(Models::CompetitionTeamPointReward reward, std::function<void()> refresh) {
    CurrentCompetitionTeamPointReward = std::move(reward);
    actionRefresh = std::move(refresh);
    // Redraws this row only and does not call actionRefresh. The popup's refresh calls back into
    // the rows, so calling it from RefreshUI would recurse without end.
    RefreshUI();
}

void ControlCompetitionTeamPointRewardItem::RefreshUI() {
    if (!CurrentCompetitionTeamPointReward) return;
    const Models::CompetitionTeamPointReward& reward = *CurrentCompetitionTeamPointReward;
    if (TextRequiredPoint) TextRequiredPoint->SetText(std::to_string(reward.RequiredPoint));
    if (TextRewardName) TextRewardName->SetText(RewardName(reward.RewardItem));
    const std::shared_ptr<User> user = Global::User();
    const int64_t points = user && user->UserTeamCompetitionEvent ? user->UserTeamCompetitionEvent->Point : 0;
    const bool received = TeamCompetitionEventHelper::IsPointRewardReceived(reward.ID);
    // The bound is inclusive: at exactly 500 points a reward for 500 can be claimed. The record is
    // tested as well because points falls back to 0 without one, which would satisfy a reward that
    // requires 0.
    IsCanReceive = !received && user && user->UserTeamCompetitionEvent && points >= reward.RequiredPoint;
    ShowRect(RectReceived, received);
    // The tooltip area stands in wherever the claim area is hidden, so it covers received and
    // locked rewards alike.
    ShowRect(RectTooltip, !IsCanReceive);
    ShowRect(RectIsCanReceive, IsCanReceive);
    ShowRect(RectTeamOnly, reward.IsTeamUniqueReward);
    if (ControlItem) {
        // Received is tested first, so a claimed reward stays COMPLETED however many points the
        // player has.
        const Models::RewardState state = received ? Models::RewardState::COMPLETED : IsCanReceive ? Models::RewardState::REWARD : Models::RewardState::LOCK;
        LoomTaskExtension::Run(ControlItem->SetupAsync(reward.RewardItem, state, nullptr), LoomTaskLevel::LEVEL_0);
    }
}

void ControlCompetitionTeamPointRewardItem::OnClickReceiveReward() { StartTask(ReceiveRewardAysnc()); }

engine::Task<void> ControlCompetitionTeamPointRewardItem::ReceiveRewardAysnc() {
    if (!CurrentCompetitionTeamPointReward) co_return;
    engine::Ref<ControlCompetitionTeamPointRewardItem> self = this;
    // Copied because the reward is shown after the awaits, when the row may have been destroyed or
    // set up with another one.
    const Models::CompetitionTeamPointReward reward = *CurrentCompetitionTeamPointReward;
    SceneManager::SetLoading(true, LoadingType::BASIC);
    auto request = std::make_shared<Api::ApiTeamCompetitionEventReceiveTeamPointReward>(reward.ID, TokenOf(Global::User()));
    {
        auto send = request->Send();
        co_await send;
    }
    // Lifted before the outcome is examined, so neither the failure notice nor the reward popup
    // opens under the indicator.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (!request->Response || !request->Response->IsSucceed) {
        co_await TellFailedClaim(request->Response.get());
        if (!self) co_return;
        RefreshUI();
        // The popup is redrawn after a failure too, because the claim-all button depends on the
        // record that may just have been read again.
        if (actionRefresh) actionRefresh();
        co_return;
    }
    auto shown = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(reward.RewardItem, false), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shown;
    // The reward popup can stay open for any length of time, so the row is tested again before its
    // members are used.
    if (!self) co_return;
    RefreshUI();
    if (actionRefresh) actionRefresh();
}

void ControlCompetitionTeamPointRewardItem::OnClickShowTooltip() {
    // The tooltip takes its key from the item control and not from the row's reward, so it
    // describes what the control was last set up with.
    if (!ControlItem || !ItemTooltipManager::singleton) return;
    auto* rect = engine::RectTransformOf(ControlItem->GetGameObject());
    LoomTaskExtension::Run(ItemTooltipManager::singleton->Setup(Models::RewardItem(ControlItem->RewardItemKey(), 0), rect, true),
                           LoomTaskLevel::LEVEL_0);
}

// ---- Popup ----

void PopupCompetitionTeamPointReward::Awake() {
    if (ButtonGetAll) AddSubscription(ListenTo(*ButtonGetAll, ButtonGetAll->onClick, [this] { OnClickGetAllReward(); }));
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { OnClickClosePopup(); }));
}

engine::Task<void> PopupCompetitionTeamPointReward::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCompetitionTeamPointReward>> popupArgs) {
    const auto* args = dynamic_cast<const PopupCompetitionTeamPointRewardArgs*>(popupArgs.get());
    TeamID = args ? args->TeamID : 0;
    std::vector<Models::CompetitionTeamPointReward> rewards;
    // The matching rewards are copied, so the sort and the moves below leave the user's catalogue
    // untouched.
    if (const std::shared_ptr<User> user = Global::User(); user && user->CompetitionTeamPointRewards)
        for (const auto& reward : *user->CompetitionTeamPointRewards)
            if (reward.CompetitionTeamID == TeamID) rewards.push_back(reward);
    // A stable sort keeps rewards with equal points in catalogue order: 300, 100 (a), 100 (b)
    // becomes 100 (a), 100 (b), 300.
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a.RequiredPoint < b.RequiredPoint; });
    for (auto& reward : rewards) {
        engine::Ref<ControlCompetitionTeamPointRewardItem> row = TeamCompetitionRows::MakeFromTemplate(ItemTemplate, RectContent);
        if (!row) continue;
        row->Setup(std::move(reward), [this] { RefreshUI(); });
        ItemList.push_back(row);
    }
    // The rows have already drawn themselves in Setup; this pass is needed for the claim-all
    // button, which can be judged only once the list is complete.
    RefreshUI();
    co_return;
}

void PopupCompetitionTeamPointReward::RefreshAllItem() {
    for (const auto& row : ItemList)
        if (row) row->RefreshUI();
}

void PopupCompetitionTeamPointReward::RefreshUI() {
    // Has to come first: it recomputes each row's IsCanReceive, and the test below would otherwise
    // see the values from before the claim.
    RefreshAllItem();
    const bool any = std::any_of(ItemList.begin(), ItemList.end(), [](const auto& row) { return row && row->IsCanReceive; });
    if (ButtonGetAll) ButtonGetAll->SetInteractable(any);
    // The label's colour is set by hand beside the button's state, at half opacity when there is
    // nothing to claim.
    if (TextGetAll) TextGetAll->color = engine::Color{1.0f, 1.0f, 1.0f, any ? 1.0f : 0.5f};
}

void PopupCompetitionTeamPointReward::OnClickGetAllReward() { StartTask(GetAllRewardAsync()); }

engine::Task<void> PopupCompetitionTeamPointReward::GetAllRewardAsync() {
    engine::Ref<PopupCompetitionTeamPointReward> self = this;
    SceneManager::SetLoading(true, LoadingType::BASIC);
    // Only the token is sent, neither the team nor a list of rewards; the items shown afterwards
    // are those the request holds once it has succeeded.
    auto request = std::make_shared<Api::ApiTeamCompetitionEventReceiveAllTeamPointReward>(TokenOf(Global::User()));
    {
        auto send = request->Send();
        co_await send;
    }
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (!request->Response || !request->Response->IsSucceed) {
        co_await TellFailedClaim(request->Response.get());
        // The notice is awaited first, so the popup may have been destroyed by now.
        if (self) RefreshUI();
        co_return;
    }
    auto shown = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(request->RewardItems), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shown;
    if (!self) co_return;
    RefreshUI();
}

void PopupCompetitionTeamPointReward::OnClickClosePopup() {
    SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

}  // namespace Tonvale::UI
