/*
 * Binds a player's mission record to the mission it belongs to, draws the row from both and claims
 * its points. Setup finds the mission by ID in the loaded user, then SetupUI draws text, buttons
 * and background and SetupItems the reward slot. ReceiveReward sends the claim, waits for the
 * result popup, then reads the record again through RefreshUserMission and calls the owner's
 * refresh callback. The record's State decides which parts are visible, and isProgressing keeps
 * claims from overlapping.
 */
#include "features/events/ControlTeamCompetitionEventMissionItem.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/MissionHelper.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/events/ApiTeamCompetitionRequests.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

constexpr const char* kTeamPointKey = "point.teamcompetition";

}  // namespace

void ControlTeamCompetitionEventMissionItem::InitUI() {
    if (ButtonGetReward)
        AddSubscription(ButtonGetReward->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { VodiVoza::LoomTaskExtension::Run(ReceiveReward(), VodiVoza::LoomTaskLevel::LEVEL_0); }));
}

void ControlTeamCompetitionEventMissionItem::Setup(const Models::UserTeamCompetitionEventMission& record, std::function<void()> refresh) {
    userTeamCompetitionEventMission = record;
    actionRefresh = std::move(refresh);
    // Cleared first, so a mission that isn't found leaves none bound instead of the previous one;
    // SetupUI and SetupItems then return without drawing.
    TeamCompetitionEventMission.reset();
    if (const auto user = Global::User()) {
        const int32_t id = record.TeamCompetitionEventMissionID;
        if (const auto* mission = FirstOf(user->TeamCompetitionEventMissions,
                                          [id](const Models::TeamCompetitionEventMission& m) { return m.ID == id; }))
            TeamCompetitionEventMission = *mission;
    }
    SetupUI();
    SetupItems();
}

// When the user or the record can't be found, the copy already held stays and is drawn again.
void ControlTeamCompetitionEventMissionItem::RefreshUserMission() {
    if (!TeamCompetitionEventMission) return;
    if (const auto user = Global::User()) {
        const int32_t id = TeamCompetitionEventMission->ID;
        if (const auto* record = FirstOf(user->UserTeamCompetitionEventMissions, [id](const Models::UserTeamCompetitionEventMission& r) {
                return r.TeamCompetitionEventMissionID == id;
            }))
            userTeamCompetitionEventMission = *record;
    }
    SetupUI();
    SetupItems();
}

bool ControlTeamCompetitionEventMissionItem::IsUserMissionComplete() const {
    // A mission whose reward is waiting is in REWARD and still counts as not complete here.
    return userTeamCompetitionEventMission && userTeamCompetitionEventMission->State == Models::RewardState::COMPLETED;
}

void ControlTeamCompetitionEventMissionItem::SetupUI() {
    if (!TeamCompetitionEventMission || !userTeamCompetitionEventMission) return;
    using S = Models::RewardState;
    const S state = userTeamCompetitionEventMission->State;
    const bool completed = state == S::COMPLETED;
    const bool claimable = state == S::REWARD;
    const int64_t goal = TeamCompetitionEventMission->Goal;
    const int64_t current = userTeamCompetitionEventMission->Current;
    if (TextTitle) TextTitle->SetText(TeamCompetitionEventMission->Title());
    // The count is capped at the goal, and a completed mission reads as full: with a goal of 10, a
    // count of 14 shows 10, a completed one at 3 shows 10, an open one at 4 shows 4.
    DrawProgress(completed || current > goal ? goal : current, goal);
    ShowPart(TextProgress.Get(), !completed);
    if (TextProgress) TextProgress->SetEnabled(!completed);
    ShowPart(ButtonGetReward.Get(), claimable);
    if (ButtonGetReward) ButtonGetReward->SetInteractable(claimable);
    DrawReceiveLabel(claimable);
    // The move and receive buttons exclude each other, since one needs PROCEEDING and the other
    // REWARD; in COMPLETED both are hidden.
    ShowPart(ButtonMove.Get(), state == S::PROCEEDING);
    if (ButtonMove) ButtonMove->SetInteractable(Helper::MissionHelper::IsMissionCanMoveToMissions(TeamCompetitionEventMission->MissionCategory));
    ShowPart(RectCompleted.Get(), completed);
    if (ImageBg) {
        const auto& sprite = claimable ? SpriteBgCanReceived : SpriteBgDefault;
        if (sprite) ImageBg->SetSprite(sprite);
    }
    ApplyTint(completed);
}

void ControlTeamCompetitionEventMissionItem::SetupItems() {
    if (!TeamCompetitionEventMission) return;
    HideSlotsFrom(0);
    // The points show as claimable whatever the mission's state.
    ShowReward(0, Models::RewardItem(kTeamPointKey, TeamCompetitionEventMission->RewardPoint), Models::RewardState::REWARD);
    // SetupUI tinted the row before this slot was drawn, so the tint is applied once more.
    ApplyTint(IsUserMissionComplete());
}

void ControlTeamCompetitionEventMissionItem::MoveToMissions() {
    if (!TeamCompetitionEventMission) return;
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    Helper::MissionHelper::MoveToMissions(TeamCompetitionEventMission->MissionCategory, TeamCompetitionEventMission->TargetID);
}

engine::Task<void> ControlTeamCompetitionEventMissionItem::ReceiveReward() {
    if (isProgressing || !TeamCompetitionEventMission) co_return;
    isProgressing = true;
    // The row may be gone after any of the waits below, so self is tested before members are
    // touched again.
    engine::Ref<ControlTeamCompetitionEventMissionItem> self = this;
    // Both are copied before the first wait: a Setup call in between can bind another mission, and
    // the popup must still show the points that were claimed.
    const int32_t missionID = TeamCompetitionEventMission->ID;
    const int32_t points = TeamCompetitionEventMission->RewardPoint;
    const auto user = Global::User();
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiUserTeamCompetitionEventMissionReceiveReward request(missionID, user ? user->Token : std::string());
    co_await request.Send();
    // Comes before the self test so that the loading indicator is taken down even if the row no
    // longer exists.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        // The server may have paid it all the same: the row is pressed again only once the account's team
        // missions are read again.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ACCOUNT);
        if (!self) co_return;
        isProgressing = false;
        RefreshUserMission();
        if (actionRefresh) actionRefresh();
        co_return;
    }
    isNowMissionCompleted = true;
    // isProgressing stays true while the popup is open, so a second press returns at the top of
    // ReceiveReward.
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(Models::RewardItem(kTeamPointKey, points), false), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    if (!self) co_return;
    isProgressing = false;
    RefreshUserMission();
    if (actionRefresh) actionRefresh();
}

}  // namespace Tonvale::UI
