/*
 * Shows the player's missions by tab and claims all rewards of a tab at once. Setup is the full
 * layout: it hides the pooled rows, refills them from User and ends in RefreshUI, which redraws
 * the parts around the list. RefreshMission wraps Setup: it first notes which shown rows are
 * unfinished, so that Setup can mark those now completed and PlayStamps can animate them.
 * ReceiveAll and an expired countdown both end in RefreshMission. While isRefreshing is set,
 * Update leaves the countdown alone and a further ReceiveAll returns at once.
 */
#include "features/missions/PopupMission2.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/ScrollRect.h"
#include "features/events/ITeamCompetitionEventMissionRow.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/BattlePassHelper.h"
#include "features/missions/MissionHelper.h"
#include "features/missions/PopupMissionResearchable.h"
#include "features/missions/rows/ControlAttendanceItem.h"
#include "features/missions/rows/ControlBattlePassMissionItem.h"
#include "features/missions/rows/ControlMissionTypeItem.h"
#include "features/missions/rows/ControlPeriodicMissionItem.h"
#include "features/missions/rows/MissionRowTemplates.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/missions/BattlePass.h"
#include "models/missions/BattlePassMission.h"
#include "models/missions/UserBattlePassMission.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/events/ApiTeamCompetitionRequests.h"
#include "net/missions/ApiMissionRequests.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/ControlMissionItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using Tonvale::MissionTabType;

using VodiVoza::UI::SceneManager;

constexpr const char* kDailyTicket = "missionclearticket.daily";
constexpr const char* kWeeklyTicket = "missionclearticket.weekly";
// SetupAsync walks this list, so it fixes both the order of the tab buttons and which tabs can
// have one.
constexpr MissionTabType kTabOrder[] = {MissionTabType::DAILY, MissionTabType::WEEKLY, MissionTabType::BATTLEPASSMISSION,
                                        MissionTabType::TEAMCOMPETITIONEVENT};

bool IsPeriodicTab(MissionTabType tab) { return tab == MissionTabType::DAILY || tab == MissionTabType::WEEKLY; }

// SetupAsync asks this once for each tab when the popup opens. The pass tab needs at least one
// released pass; a missing user or pass list counts as not released.
bool IsTabReleased(MissionTabType tab) {
    switch (tab) {
        case MissionTabType::DAILY:
        case MissionTabType::WEEKLY: return true;
        case MissionTabType::BATTLEPASSMISSION: {
            const auto user = Global::User();
            return user && user->BattlePasses &&
                   std::any_of(user->BattlePasses->begin(), user->BattlePasses->end(), [](const Models::BattlePass& p) { return p.IsReleased(); });
        }
        case MissionTabType::TEAMCOMPETITIONEVENT: return Helper::TeamCompetitionEventHelper::IsTeamCompetitionEventReleased();
        default: return false;
    }
}

// A null list counts as having no match.
template <class T, class Predicate>
bool AnyRecordOf(const Collection<T>& list, Predicate matches) {
    return list && std::any_of(list->begin(), list->end(), matches);
}

// The remaining seconds of a daily or weekly record, as the scene manager counts them against its list.
double MissionCountedDown(const Collection<Models::UserMission>& list, const Models::UserMission& record) {
    // The two owner_before tests are both false only when the clock's list and this one share
    // ownership, so elapsed is subtracted just for the list it was counted against. With
    // RemainingTime 100 and elapsed 30, that list gives 70; a list that replaced it still gives
    // 100, because its records carry their own new times.
    const auto& clock = SceneManager::missionTimerClock;
    const bool counted = list && !clock.list.owner_before(list) && !list.owner_before(clock.list);
    return record.RemainingTime - (counted ? clock.elapsed : 0.0);
}

void MissionPopupRun(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

}  // namespace

void PopupMission2::Awake() {
    IndicatorFlags(VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    // Placeholders are passed as the arguments, so that the localised text keeps them for
    // DrawRemainingTime, which fills in days, hours, minutes and seconds on each draw.
    remainStringFormat = L::Get("popup.battlepass.remaintime", "{0}", "{1:D2}", "{2:D2}", "{3:D2}");
    SetRefreshing(true);
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
    if (ButtonGetAll) AddSubscription(ButtonGetAll->OnClickAsObservable().Subscribe([this](const engine::Unit&) { MissionPopupRun(ReceiveAll()); }));
}

engine::Task<void> PopupMission2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMission2>> popupArgs) {
    // Without fitting arguments the tab keeps its default, DAILY.
    if (const auto* args = dynamic_cast<const PopupMission2Args*>(popupArgs.get())) missionTabType = args->MissionTabType;
    engine::GameObject* bar = ScrollViewMissionType && ScrollViewMissionType->content ? &ScrollViewMissionType->content->GetGameObject() : nullptr;
    for (MissionTabType tab : kTabOrder) {
        if (!IsTabReleased(tab) || !bar) continue;
        engine::Ref<engine::GameObject> button = engine::TemplateRegistry::Main().Instantiate(Missions::kMissionTypeItemTemplate, bar);
        if (!button) continue;
        if (auto* rect = engine::RectTransformOf(*button)) rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        auto* item = button->GetComponent<ControlMissionTypeItem>();
        if (!item) continue;
        item->SetupMissionTypeItem(tab, [this](MissionTabType selected) { SelectMissionType(selected); });
        MissionTypeItemList.emplace_back(item);
    }
    for (const auto& item : MissionTypeItemList)
        if (item) item->SetSelected(item->MissionTabType == missionTabType);
    // The first layout comes before the flag is cleared, because Update would otherwise count down
    // from a remainingTime that Setup hasn't filled yet.
    Setup();
    SetRefreshing(false);
    co_return;
}

void PopupMission2::SelectMissionType(MissionTabType tab) {
    if (tab == missionTabType) return;
    SceneManager::PlaySfx("sfx/sfx_scroll_con");
    SetMissionType(tab);
}

// The selection marks are set here because Setup touches them only when no pass season is open.
void PopupMission2::SetMissionType(MissionTabType tab) {
    missionTabType = tab;
    for (const auto& item : MissionTypeItemList)
        if (item) item->SetSelected(item->MissionTabType == missionTabType);
    Setup();
}

// Keeps the flag and the spinner in step; setting isRefreshing directly would leave the spinner in
// its old state.
void PopupMission2::SetRefreshing(bool on) {
    isRefreshing = on;
    if (ControlLoadingUpdate) ControlLoadingUpdate->GetGameObject().SetActive(on);
}

template <class Row>
Row* PopupMission2::PooledRow(std::vector<engine::Ref<Row>>& pool, size_t index, const char* templateKey) {
    // A row already made is shown again instead of being instantiated anew. The result can be
    // null, when the list, the template or the row component is missing, so callers test it before
    // use.
    if (index < pool.size()) {
        if (pool[index]) pool[index]->GetGameObject().SetActive(true);
        return pool[index].Get();
    }
    if (!ScrollViewMission || !ScrollViewMission->content) return nullptr;
    engine::Ref<engine::GameObject> copy = engine::TemplateRegistry::Main().Instantiate(templateKey, &ScrollViewMission->content->GetGameObject());
    if (!copy) return nullptr;
    // Puts the copy at a neutral position, scale and rotation under the list, whatever transform
    // it came with.
    if (auto* rect = engine::RectTransformOf(*copy)) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        rect->SetLocalRotation(engine::Quaternion::Identity());
    }
    Row* row = copy->GetComponent<Row>();
    pool.emplace_back(row);
    return row;
}

void PopupMission2::Setup() {
    // All pools are hidden first, since the current tab fills only as many rows as it has records.
    // With five pooled rows and three records, rows 0 to 2 are shown again below and rows 3 and 4
    // stay hidden. It also clears away the rows of the tab shown before.
    if (controlAttendanceItem) controlAttendanceItem->GetGameObject().SetActive(false);
    for (const auto& row : controlPeriodicMissionItemList)
        if (row) row->GetGameObject().SetActive(false);
    for (const auto& row : controlBattlePassMissionItemList)
        if (row) row->GetGameObject().SetActive(false);
    for (const auto& row : controlTeamCompetitionEventMissionItemList)
        if (row) row->GetGameObject().SetActive(false);

    // Without an open pass season its tab can't stay current, so the popup falls back to DAILY and
    // hides the button. This has to come before the records are picked, because the period and the
    // switch below both read missionTabType.
    if (!Helper::BattlePassHelper::IsBattlePassSeasonOpen()) {
        if (missionTabType == MissionTabType::BATTLEPASSMISSION) missionTabType = MissionTabType::DAILY;
        for (const auto& item : MissionTypeItemList) {
            if (!item) continue;
            if (item->MissionTabType == MissionTabType::BATTLEPASSMISSION) item->GetGameObject().SetActive(false);
            item->SetSelected(item->MissionTabType == missionTabType);
        }
    }

    const auto user = Global::User();
    const auto contains = [this](int64_t id) { return std::find(UserMissinIdList.begin(), UserMissinIdList.end(), id) != UserMissinIdList.end(); };
    // Rebuilt on each layout as copies of the records. The copies keep the display order, but
    // their states and times age until the next Setup; CurrentRemainingTime therefore looks the
    // live record up by its id.
    userMissions.clear();
    if (user && user->UserMissions()) {
        const Models::MissionType period = Helper::MissionHelper::GetmissionTypeFromMissionTabType(missionTabType);
        for (const auto& record : *user->UserMissions())
            if (record.MissionType == period) userMissions.push_back(record);
        // Rewards waiting, then missions in progress, then completed ones; the server's order within each.
        std::stable_sort(userMissions.begin(), userMissions.end(), [](const Models::UserMission& a, const Models::UserMission& b) {
            // States of completed, in progress, reward A, reward B get ranks 2, 1, 0, 0 and come
            // out as reward A, reward B, in progress, completed. The stable sort is what keeps A
            // ahead of B.
            const auto rank = [](const Models::UserMission& r) {
                return r.MissionState == Models::RewardState::COMPLETED ? 2 : r.MissionState == Models::RewardState::REWARD ? 0 : 1;
            };
            return rank(a) < rank(b);
        });
    }

    switch (missionTabType) {
        case MissionTabType::DAILY:
        case MissionTabType::WEEKLY: {
            // A claim's reply carries every record, and may have reached other missions' goals: each shown
            // row reads its own again, in place, before the popup's own parts are redrawn.
            const auto afterClaim = [this] {
                for (const auto& shown : controlPeriodicMissionItemList)
                    if (shown && shown->GetGameObject().ActiveSelf()) shown->RefreshUserMission();
                RefreshUI();
            };
            for (size_t i = 0; i < userMissions.size(); ++i) {
                const auto& record = userMissions[i];
                // Both halves are needed: the id says the row was unfinished before this layout,
                // the state says it is finished now. A mission completed long ago isn't in the id
                // list and so gets no stamp.
                const bool justCompleted = contains(record.UserMissionID) && record.MissionState == Models::RewardState::COMPLETED;
                if (auto* row = PooledRow(controlPeriodicMissionItemList, i, Missions::kPeriodicMissionRowTemplate))
                    row->Setup(record, afterClaim, justCompleted);
            }
            break;
        }
        case MissionTabType::BATTLEPASSMISSION: {
            std::vector<Models::BattlePassMission> missions;
            if (user && user->BattlePassMissions)
                for (const auto& mission : *user->BattlePassMissions)
                    if (mission.IsReleased()) missions.push_back(mission);
            // Unfinished missions come first, each group by ascending Order; missions with equal
            // Order keep the order of the user's list.
            std::stable_sort(missions.begin(), missions.end(), [](const Models::BattlePassMission& a, const Models::BattlePassMission& b) {
                if (a.IsCompleted() != b.IsCompleted()) return !a.IsCompleted();
                return a.Order < b.Order;
            });
            for (size_t i = 0; i < missions.size(); ++i) {
                const auto& mission = missions[i];
                const int32_t id = mission.ID;
                // A mission without a record of the player's is never taken for just completed.
                const auto* record =
                    user ? FirstOf(user->UserBattlePassMissions, [id](const Models::UserBattlePassMission& r) { return r.BattlePassMissionID == id; })
                         : nullptr;
                // The kept ids on this tab are those of the missions, not of the player's records,
                // which is why RefreshMission stores BattlePassMission->ID here.
                const bool justCompleted = contains(id) && record && record->State == Models::BattlePassUserMissionState::COMPLETED;
                if (auto* row = PooledRow(controlBattlePassMissionItemList, i, Missions::kBattlePassMissionRowTemplate))
                    row->Setup(mission, justCompleted, [this] { RefreshUI(); });
            }
            // Read again at every layout, since Update counts remainingTime down by itself between
            // layouts and nothing else corrects it.
            remainingTime = Helper::BattlePassHelper::GetBattlePassRemainTime();
            break;
        }
        case MissionTabType::TEAMCOMPETITIONEVENT: {
            std::vector<Models::UserTeamCompetitionEventMission> records;
            // Records whose time has run out get no row.
            if (user && user->UserTeamCompetitionEventMissions)
                for (const auto& record : *user->UserTeamCompetitionEventMissions)
                    if (record.RemainingTime > 0.0) records.push_back(record);
            // Completed records move to the end; both groups keep the order they had.
            std::stable_partition(records.begin(), records.end(),
                                  [](const Models::UserTeamCompetitionEventMission& r) { return r.State != Models::RewardState::COMPLETED; });
            size_t next = 0;
            for (const auto& record : records) {
                // The first hidden row of the pool, or a new one.
                while (next < controlTeamCompetitionEventMissionItemList.size() && controlTeamCompetitionEventMissionItemList[next] &&
                       controlTeamCompetitionEventMissionItemList[next]->GetGameObject().ActiveSelf())
                    ++next;
                ControlMissionItem* row = PooledRow(controlTeamCompetitionEventMissionItemList, next, ITeamCompetitionEventMissionRow::TemplateKey);
                ++next;
                // The pool holds the rows by their common base, so the team interface is reached
                // by a cast. It gives null for a missing row as well, and such a record is passed
                // over.
                if (auto* teamRow = dynamic_cast<ITeamCompetitionEventMissionRow*>(row)) {
                    // The flag is set on the row itself because the team row's Setup takes no such
                    // argument, unlike those of the other two kinds. PlayStamps reads it in the
                    // RefreshUI below.
                    if (contains(record.TeamCompetitionEventMissionID) && record.State == Models::RewardState::COMPLETED)
                        row->isNowMissionCompleted = true;
                    teamRow->Setup(record, [this] { RefreshUI(); });
                }
            }
            remainingTime = Helper::TeamCompetitionEventHelper::GetTeamCompetitionEventMissionRemainTime();
            break;
        }
        default: break;
    }
    // Must follow the row setup, because the stamps are played on the rows that were just filled
    // and marked.
    RefreshUI();
}

template <class Row>
void PopupMission2::PlayStamps(const std::vector<engine::Ref<Row>>& pool) {
    bool stamped = false;
    for (const auto& row : pool) {
        // Hidden rows are skipped, since a pooled row out of use may still carry its flag from an
        // earlier layout.
        if (!row || !row->GetGameObject().ActiveSelf() || !row->isNowMissionCompleted) continue;
        row->ShowCompleteAnimation();
        stamped = true;
    }
    // Played after the loop, so three rows completing together give three animations but one
    // sound.
    if (stamped) SceneManager::PlaySfx("sfx/sfx_mission_stamp");
    // The ids serve one layout only. Left in place, they would mark the same missions as just
    // completed again at the next Setup.
    UserMissinIdList.clear();
}

void PopupMission2::DrawReceiveAll(bool claimable) {
    // The button and its label change together: with nothing to claim, the button takes no tap and
    // the text fades to 0.3.
    if (ButtonGetAll) ButtonGetAll->SetInteractable(claimable);
    if (TextGetAll) TextGetAll->color.a = claimable ? 1.0f : 0.3f;
}

void PopupMission2::RefreshUI() {
    const auto user = Global::User();
    switch (missionTabType) {
        case MissionTabType::DAILY:
        case MissionTabType::WEEKLY: {
            const bool daily = missionTabType == MissionTabType::DAILY;
            // Setup hid the attendance row, so it comes back only here, on the daily tab and when
            // it has a reward item.
            if (controlAttendanceItem) controlAttendanceItem->GetGameObject().SetActive(daily && controlAttendanceItem->rewardItem);
            const Models::MissionType period = Helper::MissionHelper::GetmissionTypeFromMissionTabType(missionTabType);
            // Only rewards of the tab's own period count, so a waiting weekly reward doesn't
            // enable the button on the daily tab.
            DrawReceiveAll(user && AnyRecordOf(user->UserMissions(), [period](const Models::UserMission& r) {
                               return r.MissionType == period && r.MissionState == Models::RewardState::REWARD;
                           }));
            PlayStamps(controlPeriodicMissionItemList);
            // Adding one ticket and removing the other keeps a switch between daily and weekly
            // from leaving both in the top bar.
            AddMultiPurposeItem(daily ? kDailyTicket : kWeeklyTicket, false, engine::DateTime{});
            RemoveMultiPurposeItem(daily ? kWeeklyTicket : kDailyTicket);
            break;
        }
        case MissionTabType::BATTLEPASSMISSION:
            DrawReceiveAll(user && AnyRecordOf(user->UserBattlePassMissions, [](const Models::UserBattlePassMission& r) {
                               return r.State == Models::BattlePassUserMissionState::REWARD;
                           }));
            PlayStamps(controlBattlePassMissionItemList);
            // The tickets belong to the daily and weekly tabs, so the top bar is emptied of them
            // here.
            RemoveAllMultiPurposeItem();
            Indicator::ClearAllMultiPurposeSlot();
            break;
        case MissionTabType::TEAMCOMPETITIONEVENT:
            DrawReceiveAll(user && AnyRecordOf(user->UserTeamCompetitionEventMissions, [](const Models::UserTeamCompetitionEventMission& r) {
                               return r.State == Models::RewardState::REWARD;
                           }));
            PlayStamps(controlTeamCompetitionEventMissionItemList);
            RemoveAllMultiPurposeItem();
            Indicator::ClearAllMultiPurposeSlot();
            break;
        default: Log::Error("PopupMission2: tab {0} is none of the four", static_cast<int32_t>(missionTabType)); break;
    }
    for (const auto& item : MissionTypeItemList)
        if (item) item->RefreshUI();
    // An empty result becomes 0.0 for the call, but DrawRemainingTime tests for an empty tab
    // itself and blanks the text instead of showing zeros.
    DrawRemainingTime(CurrentRemainingTime().value_or(0.0));
}

// The ids are taken from the rows as they stand, so this must finish before Setup hides and
// refills them. For example, a row with id 7 and a reward waiting is kept; if Setup then finds
// record 7 completed, that row gets the stamp.
void PopupMission2::RefreshMission() {
    UserMissinIdList.clear();
    const auto keep = [this](const ControlMissionItem& row, int64_t id) {
        if (row.GetGameObject().ActiveSelf() && !row.IsUserMissionComplete()) UserMissinIdList.push_back(id);
    };
    switch (missionTabType) {
        case MissionTabType::DAILY:
        case MissionTabType::WEEKLY:
            for (const auto& row : controlPeriodicMissionItemList)
                if (row) keep(*row, row->GetUserMissionID());
            break;
        case MissionTabType::BATTLEPASSMISSION:
            // Each kind of tab stores the id that its branch of Setup compares, so the two
            // switches have to change together.
            for (const auto& row : controlBattlePassMissionItemList)
                if (row && row->BattlePassMission) keep(*row, row->BattlePassMission->ID);
            break;
        case MissionTabType::TEAMCOMPETITIONEVENT:
            for (const auto& row : controlTeamCompetitionEventMissionItemList)
                if (const auto* teamRow = dynamic_cast<const ITeamCompetitionEventMissionRow*>(row.Get()))
                    keep(*row, teamRow->GetTeamCompetitionEventMissionID());
            break;
        default: break;
    }
    Setup();
}

engine::Task<void> PopupMission2::ReceiveAll() {
    // A second tap while a claim is running ends here, so one request is sent at a time.
    if (isRefreshing) co_return;
    // The popup may be gone by the time an await returns. Each wait is followed by a test of self
    // before a member is touched; until then only locals are used.
    engine::Ref<PopupMission2> self = this;
    // The tab is fixed here because the player can select another during the waits, and the reply
    // must still be handled as that of the tab it was sent for.
    const MissionTabType tab = missionTabType;
    const auto user = Global::User();
    const std::string token = user ? user->Token : std::string();
    SetRefreshing(true);
    std::shared_ptr<VodiVoza::WebResponse> reply;
    std::vector<Models::RewardItem> rewards;
    bool researchable = false;
    if (IsPeriodicTab(tab)) {
        Api::ApiMissionGetAll request(Helper::MissionHelper::GetmissionTypeFromMissionTabType(tab), token);
        co_await request.Send();
        reply = request.Response;
        rewards = request.RewardItems;
        researchable = request.IsMissionResearchable;
    } else if (tab == MissionTabType::BATTLEPASSMISSION) {
        Api::ApiBattlePassMissionGetAll request(token);
        co_await request.Send();
        reply = request.Response;
        rewards = request.RewardItems;
    } else {
        Api::ApiUserTeamCompetitionEventMissionReceiveAllRewards request(token);
        co_await request.Send();
        reply = request.Response;
        rewards = request.RewardItems;
    }
    if (!self) co_return;
    if (!reply || !reply->IsSucceed) {
        // The server may have paid them all the same: the tab is drawn from what it holds, and takes no
        // tap before.
        const SpendHoldings reread = IsPeriodicTab(tab) ? SpendHoldings::ITEMS | SpendHoldings::MISSIONS : SpendHoldings::ACCOUNT;
        // A null reply comes through here too, as a null pointer.
        co_await ShowFailedSpend(reply.get(), reread);
        if (!self) co_return;
        SetRefreshing(false);
        RefreshMission();
        co_return;
    }
    // Cleared before the reward popup opens, so the countdown isn't held up for as long as the
    // player looks at the rewards.
    SetRefreshing(false);
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::move(rewards)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    if (!self) co_return;
    if (IsPeriodicTab(tab) && researchable) {
        auto notice = PopupManager::ShowPopupAsync<PopupMissionResearchable>(PopupMissionResearchableArgs(), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await notice;
        if (!self) co_return;
    }
    // Runs after the popups have closed, so the stamps play when the list is in view again.
    RefreshMission();
}

std::optional<double> PopupMission2::CurrentRemainingTime() const {
    // The pass and team tabs count in remainingTime; the daily and weekly tabs derive the value
    // from a record on each call.
    if (!IsPeriodicTab(missionTabType)) return remainingTime;
    if (userMissions.empty()) return std::nullopt;
    const auto user = Global::User();
    if (!user) return std::nullopt;
    const auto& list = user->UserMissions();
    // The first displayed record stands for the whole tab. It is looked up in the user's present
    // list, since a reply may have replaced that list after the layout; the copy serves when the
    // id is no longer there.
    const int64_t id = userMissions.front().UserMissionID;
    const Models::UserMission* record = FirstOf(list, [id](const Models::UserMission& r) { return r.UserMissionID == id; });
    return MissionCountedDown(list, record ? *record : userMissions.front());
}

void PopupMission2::DrawRemainingTime(double seconds) {
    if (!TextRemainTime) return;
    if (IsPeriodicTab(missionTabType) && userMissions.empty()) {
        TextRemainTime->SetText("");
        return;
    }
    // Fractions are dropped and negative times show as zero. For example, 93784.6 becomes 93784,
    // which splits into 1 day, 2 hours, 3 minutes and 4 seconds.
    const int64_t total = std::max<int64_t>(0, static_cast<int64_t>(std::floor(seconds)));
    TextRemainTime->SetText(engine::Format(remainStringFormat, total / 86400, total % 86400 / 3600, total % 3600 / 60, total % 60));
}

void PopupMission2::Update() {
    Popup::Update();
    // During a claim the tab isn't renewed either, so the rows aren't laid out again by the
    // countdown while the request is out.
    if (isRefreshing) return;
    const float delta = engine::Time::DeltaTime();
    double value = 0.0;
    if (IsPeriodicTab(missionTabType)) {
        // A tab without a record has no countdown and no renewal to wait for.
        const std::optional<double> counted = CurrentRemainingTime();
        if (!counted) {
            DrawRemainingTime(0.0);
            return;
        }
        value = *counted;
        DrawRemainingTime(value);
        // Looks one frame ahead: with 0.01 seconds left and a frame of 0.016, the tab is laid out
        // again now. The value itself isn't reduced here, since the scene manager's clock does the
        // counting.
        if (value - delta < 0.0) RefreshMission();
        return;
    }
    // These tabs have no shared clock, so each frame takes its own length off. Once the value is
    // below zero, RefreshMission leads to Setup, which reads the remaining time anew.
    remainingTime -= delta;
    value = remainingTime;
    DrawRemainingTime(value);
    if (value < 0.0) RefreshMission();
}

}  // namespace Tonvale::UI
