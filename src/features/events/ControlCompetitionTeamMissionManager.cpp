/*
 * Lists the player's team missions as rows reused from a pool and runs the claim of a row's
 * reward. Init matches the records in the event information with released missions and hands each
 * match to a row's Setup, which stores copies and redraws. A tap on the receive button starts a
 * coroutine that sends the request, rereads the record, redraws the row and then calls the owner's
 * refresh callback. Points, records and missions come from Global::User(), which is asked again
 * after the request because the user's data may have changed meanwhile.
 */
#include "features/events/ControlCompetitionTeamMissionManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/ScrollRect.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/MissionHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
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

// Without a user or an event the minimum is 0, so a player with 0 points is not lacking.
int32_t TeamMinimumPoint() {
    const auto user = Global::User();
    return user && user->TeamCompetitionEvent ? user->TeamCompetitionEvent->ReceiveTeamMissionRewardMinPoint : 0;
}

// The player's own points are below the minimum that team mission rewards need.
bool IsTeamPointLacking() {
    const auto user = Global::User();
    const int64_t point = user && user->UserTeamCompetitionEvent ? user->UserTeamCompetitionEvent->Point : 0;
    // Strictly below: with a minimum of 100, 99 points are lacking and 100 are enough. A player
    // without an event record counts as having 0 points.
    return point < TeamMinimumPoint();
}

void TeamRowRun(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

}  // namespace

// ---- Row ----

void ControlCompetitionTeamMissionItem::InitUI() {
    if (ButtonGetReward) AddSubscription(ButtonGetReward->OnClickAsObservable().Subscribe([this](const engine::Unit&) { TeamRowRun(ReceiveReward()); }));
    if (ButtonNeedPoint) AddSubscription(ButtonNeedPoint->OnClickAsObservable().Subscribe([this](const engine::Unit&) { TeamRowRun(AskNeedPoint()); }));
}

void ControlCompetitionTeamMissionItem::Setup(const Models::UserCompetitionTeamMission& record, std::function<void()> refresh) {
    currentUserCompetitionTeamMission = record;
    actionRefresh = std::move(refresh);
    // Rows are reused, so the former mission is dropped first: when the lookup finds nothing,
    // SetupUI and SetupItems see no mission and return instead of drawing the previous one.
    currentCompetitionTeamMission.reset();
    if (const auto user = Global::User()) {
        const int32_t id = record.CompetitionTeamMissionID;
        if (const auto* mission = FirstOf(user->CompetitionTeamMissions, [id](const Models::CompetitionTeamMission& m) { return m.ID == id; }))
            currentCompetitionTeamMission = *mission;
    }
    RefreshUI();
}

bool ControlCompetitionTeamMissionItem::IsUserMissionComplete() const {
    // Goes by the reward state, not the progress: a mission at its goal whose reward is still
    // unclaimed is not complete.
    return currentUserCompetitionTeamMission && currentUserCompetitionTeamMission->RewardState == Models::RewardState::COMPLETED;
}

void ControlCompetitionTeamMissionItem::SetupUI() {
    if (!currentCompetitionTeamMission || !currentUserCompetitionTeamMission) return;
    const bool completed = IsUserMissionComplete();
    const int64_t goal = currentCompetitionTeamMission->Goal;
    // Progress past the goal is cut to it: 12 of 10 is drawn as 10 of 10 and still passes the
    // count >= goal test below.
    const int64_t count = std::min<int64_t>(currentUserCompetitionTeamMission->Current, goal);
    const bool lacking = IsTeamPointLacking();
    const bool open = Helper::TeamCompetitionEventHelper::IsTeamCompetitionEventReleased();
    if (TextTitle) TextTitle->SetText(currentCompetitionTeamMission->Title());
    DrawProgress(count, goal);
    ShowPart(TextProgress.Get(), !completed);
    if (TextProgress) TextProgress->SetEnabled(!completed);
    // Lacking points override progress. With a goal of 10 and enough points, an uncompleted count
    // of 10 shows the claim button, and a count of 4 shows the move button while the event is
    // open; with too few points both are hidden and an open event shows the notice.
    const bool claimable = !completed && count >= goal && !lacking;
    ShowPart(ButtonGetReward.Get(), claimable);
    ShowPart(RectNeedPoint.Get(), lacking && open);
    ShowPart(ButtonMove.Get(), count < goal && open && !lacking);
    if (ButtonMove) ButtonMove->SetInteractable(Helper::MissionHelper::IsMissionCanMoveToMissions(currentCompetitionTeamMission->MissionCategory));
    ShowPart(RectCompleted.Get(), completed && !lacking);
    DrawReceiveLabel(!completed);
    ApplyTint(completed);
}

void ControlCompetitionTeamMissionItem::SetupItems() {
    if (!currentCompetitionTeamMission || !currentUserCompetitionTeamMission) return;
    const auto& rewards = currentCompetitionTeamMission->RewardItems;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (ControlItem* slot = SlotAt(i)) slot->IsShowItemTooltip = true;
        ShowReward(i, rewards[i], currentUserCompetitionTeamMission->RewardState);
    }
    // A row that last showed three rewards and now shows two would otherwise keep the third slot.
    HideSlotsFrom(rewards.size());
    ApplyTint(IsUserMissionComplete());
}

void ControlCompetitionTeamMissionItem::MoveToMissions() {
    if (!currentCompetitionTeamMission) return;
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    Helper::MissionHelper::MoveToMissions(currentCompetitionTeamMission->MissionCategory, currentCompetitionTeamMission->TargetID);
}

engine::Task<void> ControlCompetitionTeamMissionItem::ReceiveReward() {
    if (!currentCompetitionTeamMission) co_return;
    if (IsTeamPointLacking()) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("popup.teamcompetitionevent.lesspoint", TeamMinimumPoint())), true,
                                            IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    if (isProgressing) co_return;
    // Set before the first await, so a second tap during the request returns above instead of
    // claiming twice.
    isProgressing = true;
    // Tested after the awaits, since the row can be destroyed while the coroutine is suspended.
    engine::Ref<ControlCompetitionTeamMissionItem> self = this;
    // A copy, because the pool may give this row to another mission during the request; the ID and
    // the rewards shown must stay those of the claim.
    const Models::CompetitionTeamMission mission = *currentCompetitionTeamMission;
    const auto user = Global::User();
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiTeamCompetitionEventReceiveTeamMission request(mission.ID, user ? user->Token : std::string());
    co_await request.Send();
    // Comes before the test of self, so the loading display ends even when the row is gone.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        // The server may have paid it all the same: the row takes no tap before the team's record is read
        // again.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::TEAM_COMPETITION);
        if (!self) co_return;
        isProgressing = false;
        if (const auto now = Global::User(); now && now->TeamCompetitionEventInfo) {
            for (const auto& record : now->TeamCompetitionEventInfo->UserCompetitionTeamMissions)
                if (record.CompetitionTeamMissionID == mission.ID) currentUserCompetitionTeamMission = record;
        }
        RefreshUI();
        if (actionRefresh) actionRefresh();
        co_return;
    }
    isProgressing = false;
    // The stored record is replaced by the user's current one so that RefreshUI draws the new
    // reward state; with no match the old record stays.
    if (const auto now = Global::User(); now && now->TeamCompetitionEventInfo) {
        for (const auto& record : now->TeamCompetitionEventInfo->UserCompetitionTeamMissions)
            if (record.CompetitionTeamMissionID == mission.ID) currentUserCompetitionTeamMission = record;
    }
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(mission.RewardItems), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    if (!self) co_return;
    RefreshUI();
    if (actionRefresh) actionRefresh();
}

engine::Task<void> ControlCompetitionTeamMissionItem::AskNeedPoint() {
    engine::Ref<ControlCompetitionTeamMissionItem> self = this;
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.teamcompetitionevent.lesspoint", TeamMinimumPoint())), true,
                                                             IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // A missing popup counts as a no, and a row destroyed while the question was open goes
    // nowhere.
    if (!self || !question.Popup() || !question.Popup()->Result) co_return;
    MoveToMissions();
}

// ---- List ----

void ControlCompetitionTeamMissionManager::HideAllMissionItem() {
    // Hiding a row also frees it: GetMissionItem takes an inactive row as unused.
    for (const auto& row : controlCompetitionTeamMissionItemList)
        if (row) row->GetGameObject().SetActive(false);
}

ControlCompetitionTeamMissionItem* ControlCompetitionTeamMissionManager::GetMissionItem() {
    for (const auto& row : controlCompetitionTeamMissionItemList) {
        if (row && !row->GetGameObject().ActiveSelf()) {
            // Activated before it is returned, so the next call passes over it and takes another.
            row->GetGameObject().SetActive(true);
            return row.Get();
        }
    }
    engine::GameObject* parent = ScrollView && ScrollView->content ? &ScrollView->content->GetGameObject() : &GetGameObject();
    engine::Ref<engine::GameObject> copy = engine::TemplateRegistry::Main().Instantiate(RowTemplateKey, parent);
    if (!copy) return nullptr;
    if (auto* rect = engine::RectTransformOf(*copy)) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    auto* row = copy->GetComponent<ControlCompetitionTeamMissionItem>();
    if (row) controlCompetitionTeamMissionItemList.emplace_back(row);
    return row;
}

void ControlCompetitionTeamMissionManager::Init(std::function<void()> refresh) {
    actionRefresh = std::move(refresh);
    // Done before the early return, so missing event information leaves an empty list rather than
    // the old rows.
    HideAllMissionItem();
    const auto user = Global::User();
    if (!user || !user->TeamCompetitionEventInfo) return;
    // A copy, so the partition below leaves the order in the user's data unchanged.
    std::vector<Models::UserCompetitionTeamMission> records = user->TeamCompetitionEventInfo->UserCompetitionTeamMissions;
    // Stable, so both groups keep their inner order: completed A, open B, completed C, open D
    // become B, D, A, C.
    std::stable_partition(records.begin(), records.end(),
                          [](const Models::UserCompetitionTeamMission& r) { return r.RewardState != Models::RewardState::COMPLETED; });
    for (const auto& record : records) {
        const int32_t id = record.CompetitionTeamMissionID;
        const auto* mission = FirstOf(user->CompetitionTeamMissions, [id](const Models::CompetitionTeamMission& m) {
            return m.ID == id && m.State == Models::CompetitionTeamMissionState::RELEASED;
        });
        if (!mission) continue;
        if (auto* row = GetMissionItem()) row->Setup(record, actionRefresh);
    }
}

}  // namespace Tonvale::UI
