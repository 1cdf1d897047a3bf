/*
 * Shows one task event: it fetches the event's current state, fills pooled mission rows and goal
 * markers, then runs the gauge and the opening clip. Opening and refreshing share BuildAndOpen,
 * which expects the loading overlay and the touch blocker to be up and takes both down. Row and
 * marker setups are gathered in pendingTasks and awaited together, so the screen appears complete.
 * Claiming a reward is a separate path guarded by the claiming flag. The popup can be destroyed
 * during a wait, so the coroutines hold a Ref to it and test that before they touch it again.
 */
#include "features/events/PopupTaskEvent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/ControlTaskEventArtwork.h"
#include "features/events/ControlTaskEventGoalItem.h"
#include "features/events/ControlTaskEventMissionItem.h"
#include "features/events/TaskEventHelper.h"
#include "features/gacha/PopupReward3.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/events/ApiTaskEventRequests.h"
#include "ui/kit/text/ControlImageLanguage.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using Helper::TaskEventHelper;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

void SetShown(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

// The artwork's pictures carry their own colours: they replace the default picture and its tint.
void SetSpriteWhenGiven(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    image->color = engine::Color::White();
}

// The pool's entry at the index shown again, or a new copy of the template appended when it is used up.
template <class T>
T* TakeFromPool(std::vector<engine::Ref<T>>& pool, int32_t& index, const engine::Ref<T>& original) {
    // The index moves on with every call, so entries come out in build order. Without a template
    // the result is null, which callers must test.
    const auto at = static_cast<size_t>(index);
    ++index;
    if (at < pool.size() && pool[at]) {
        pool[at]->GetGameObject().SetActive(true);
        return pool[at].Get();
    }
    if (!original) return nullptr;
    engine::Ref<engine::GameObject> copy = engine::Instantiate(original->GetGameObject());
    // Makes the copy visible even when the template itself is kept inactive.
    copy->SetActive(true);
    T* entry = copy->GetComponent<T>();
    pool.emplace_back(entry);
    return entry;
}

// Hides every entry; the next build takes them again from the first.
template <class T>
void ResetPool(std::vector<engine::Ref<T>>& pool, int32_t& index) {
    // Entries are hidden and not destroyed, so a refresh reuses them. Their active state is also
    // what later loops go by to tell entries in use from leftovers of a longer build.
    for (auto& entry : pool)
        if (entry) entry->GetGameObject().SetActive(false);
    index = 0;
}

void SetTitle(TaskEventMissionColumn& column, const std::string& title) {
    if (column.TextTitle) column.TextTitle->SetText(title);
}

}  // namespace

void PopupTaskEvent::Awake() {
    // Opening by any route counts as the day's automatic showing.
    if (UserConfigs::IsShowEventStartup(UserConfigs::IgnoreTaskEventStartup))
        UserConfigs::SetIgnoreEventTimeToNow(UserConfigs::IgnoreTaskEventStartup);
    if (ButtonClose) AddSubscription(ListenTo(*ButtonClose, ButtonClose->onClick, [this] { OnClickClose(); }));
}

void PopupTaskEvent::SetPreventTouch(bool on) {
    if (CtrPreventTouch) CtrPreventTouch->SetPreventTouch(on);
}

void PopupTaskEvent::SetSimpleLoading(bool on) {
    // The flag records whether this popup raised the overlay. Repeated calls are dropped, so the
    // call in OnDestroy cannot take down an overlay that this popup did not raise.
    if (simpleLoading == on) return;
    simpleLoading = on;
    SceneManager::SetLoading(on, LoadingType::SIMPLE);
}

void PopupTaskEvent::OnDestroy() {
    // Closed while building: the overlay it raised goes with it.
    SetSimpleLoading(false);
    Popup::OnDestroy();
}

bool PopupTaskEvent::IsTouchBlocked() const { return CtrPreventTouch && CtrPreventTouch->IsPreventActive(); }

// Speed 1 opens the screen, and -1 plays the same clip backwards to close it. Without an animation
// the task finishes at once and the callers simply carry on.
engine::Task<void> PopupTaskEvent::PlayMain(float speed) {
    if (!AnimationMain) co_return;
    auto play = AnimationMain->ForcePlay(speed, std::string(animationClip), true, nullptr);
    co_await play;
}

engine::Task<void> PopupTaskEvent::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupTaskEvent>> popupArgs) {
    engine::Ref<PopupTaskEvent> self = this;
    const auto* args = dynamic_cast<const PopupTaskEventArgs*>(popupArgs.get());
    // Missing or foreign arguments give id 0, which goes through the same lookup and, if no event
    // has it, the same error path.
    const int32_t id = args ? args->TaskEventID : 0;
    if (AnimationMain) AnimationMain->AnimationInit(0.0f, std::string(animationClip), 0.0f);
    SetPreventTouch(true);
    SetSimpleLoading(true);
    const Models::TaskEvent* taskEvent = TaskEventHelper::GetTaskEvent(id);
    if (!taskEvent) {
        Log::Error("PopupTaskEvent: the user has no task event {0}", id);
        // The overlay is lowered here because BuildAndOpen, which normally does it, is not
        // reached.
        SetSimpleLoading(false);
        Close();
        co_return;
    }
    // Kept as a copy, because the pointer leads into the user's collections and the coming fetch
    // may replace them.
    currentTaskEvent = *taskEvent;
    auto build = BuildAndOpen();
    co_await build;
}

// The screen built from a fresh fetch, then its animations and the opening clip; the loading overlay is
// up on entry and the touch blocker until the clip has played.
engine::Task<void> PopupTaskEvent::BuildAndOpen() {
    engine::Ref<PopupTaskEvent> self = this;
    auto build = SetTaskEvent();
    co_await build;
    if (!self) co_return;
    // Puts the gauge back to zero while the overlay is still up, so a refresh does not show the
    // old value for a moment.
    OpenUiAnimation();
    OpenRowAnimations();
    SetSimpleLoading(false);
    auto opening = PlayMain(1.0f);
    co_await opening;
    if (!self) co_return;
    SetPreventTouch(false);
}

// The order matters: the fetch comes first, then the gauge's maximum, which caps the user's points
// and places the markers, then the artwork, whose sprites are handed to rows and markers as they
// are set up.
engine::Task<void> PopupTaskEvent::SetTaskEvent() {
    engine::Ref<PopupTaskEvent> self = this;
    const auto user = Global::User();
    if (!user || !currentTaskEvent) co_return;
    const int32_t id = currentTaskEvent->ID;
    auto update = user->UpdateTaskEvent(id);
    co_await update;
    if (!self) co_return;
    // A failed fetch leaves the collections, and the event, as they were.
    if (const Models::TaskEvent* fresh = TaskEventHelper::GetTaskEvent(id)) currentTaskEvent = *fresh;

    // Rebuilt from nothing on each pass, so a refresh does not add the same rewards twice.
    goalRewards.clear();
    if (user->TaskEventRewards)
        for (const Models::TaskEventReward& reward : *user->TaskEventRewards)
            if (reward.TaskEventID == id) goalRewards.push_back(reward);
    // The dearest reward defines a full gauge: with rewards at 100, 250 and 500 points the maximum
    // is 500. It stays 0 when the event has no rewards, a case the later divisions test for.
    maxGoalCount = 0;
    for (const Models::TaskEventReward& reward : goalRewards) maxGoalCount = std::max<int64_t>(maxGoalCount, reward.RequiredGaugeValue);
    // Not yet capped here; SetMissionUIAddMultiTask limits it to the maximum.
    userGoalCount = TaskEventHelper::GetTaskEventUserGoal(*currentTaskEvent);

    // The flag is set before the load, so the artwork is asked for once per popup: a refresh
    // neither stacks a second copy nor repeats a load that failed.
    if (!artworkLoaded) {
        artworkLoaded = true;
        auto artwork = LoadArtwork();
        co_await artwork;
        if (!self) co_return;
    }

    pendingTasks.clear();
    SetMissionUIAddMultiTask();
    ResetPool(ControlEventMissionGoalItemList, ControlEventMissionGoalItemIndex);
    // Marker setups join the row setups that the call above has already queued, so one wait covers
    // both.
    for (const Models::TaskEventReward& reward : goalRewards) pendingTasks.push_back(SetGoalRewardItem(reward));
    if (pendingTasks.empty()) co_return;
    auto all = engine::WhenAll(std::move(pendingTasks));
    // A vector that has been moved from has no guaranteed content, so it is emptied explicitly
    // before the next build uses it.
    pendingTasks.clear();
    co_await all;
}

engine::Task<void> PopupTaskEvent::LoadArtwork() {
    engine::Ref<PopupTaskEvent> self = this;
    // The asset name comes from the event's key: a key of "spring" would load "taskevent_spring".
    VodiVoza::InstantiateGameObject loader(engine::Format("taskevent_{0}", currentTaskEvent->Key));
    auto load = loader.Load();
    co_await load;
    if (!self) co_return;
    engine::Ref<engine::GameObject> object = loader.ResultGameObject;
    EventMissionImage = object ? object->GetComponent<ControlEventMissionImage>() : nullptr;
    if (!EventMissionImage) {
        // An object without the expected component is removed again, and the screen goes on with
        // its default pictures and colours.
        if (object) engine::Destroy(object.Get());
        Log::Warning("no artwork for the task event " + currentTaskEvent->Key);
        co_return;
    }
    object->SetParent(&GetGameObject(), false);
    object->GetTransform().SetLocalScale({1, 1, 1});
    ApplyArtwork();
}

// Needs EventMissionImage to be set, as LoadArtwork ensures. A missing sprite leaves the default
// picture in place, while the colours are taken over without a test.
void PopupTaskEvent::ApplyArtwork() {
    const ControlEventMissionImage& art = *EventMissionImage;
    SetSpriteWhenGiven(ImageMainFrame, art.SpriteMainFrame);
    SetSpriteWhenGiven(ImageProgressBar, art.SpriteProgressBar);
    SetSpriteWhenGiven(ImageProgressBackground, art.SpriteProgressBackground);
    if (ImageTitle) {
        ImageTitle->SpriteImage = {art.SpriteTitleEN, art.SpriteTitleKO, art.SpriteTitleJP};
        ImageTitle->GetGameObject().SetActive(true);
        // Comes after the three pictures are assigned, so the choice by language is made among the
        // event's own titles.
        ImageTitle->SetUIByLanguage();
    }
    if (TextPeriod) TextPeriod->color = art.ColorRemainTime;
    if (OneMission.OutlineTitle) OneMission.OutlineTitle->effectColor = art.ColorOneMissionTitleOutline;
    if (LeftMission.OutlineTitle) LeftMission.OutlineTitle->effectColor = art.ColorDoubleMissionLeftTitleOutline;
    if (RightMission.OutlineTitle) RightMission.OutlineTitle->effectColor = art.ColorDoubleMissionRightTitleOutline;
    if (TextCurrentGoal) TextCurrentGoal->color = art.ColorProgressText;
    if (OutlineCurrentGoal) OutlineCurrentGoal->effectColor = art.ColorProgressFontOutLine;
}

void PopupTaskEvent::GetMissionList() {
    // Cleared before the early return, so without a user or missions the lists end up empty and do
    // not keep the previous build's rows.
    dailyMission.clear();
    accumulateMission.clear();
    specailMission.clear();
    const auto user = Global::User();
    if (!user || !user->TaskEventMissions || !currentTaskEvent) return;
    std::vector<Models::TaskEventMission> source;
    for (const Models::TaskEventMission& mission : *user->TaskEventMissions)
        if (mission.TaskEventID == currentTaskEvent->ID && mission.State == Models::TaskEventMissionState::RELEASED) source.push_back(mission);
    dailyMission = TaskEventHelper::GetDailyEventMission(source);
    for (const Models::TaskEventMission& mission : source) {
        if (mission.MissionType() == Models::TaskEventMissionType::ACCUMULATE) accumulateMission.push_back(mission);
        if (mission.MissionType() == Models::TaskEventMissionType::SPECAIL) specailMission.push_back(mission);
    }
    const auto byOrder = [](const Models::TaskEventMission& a, const Models::TaskEventMission& b) { return a.Order < b.Order; };
    // The stable sort keeps missions with the same Order in the sequence in which the user's data
    // lists them.
    std::stable_sort(accumulateMission.begin(), accumulateMission.end(), byOrder);
    std::stable_sort(specailMission.begin(), specailMission.end(), byOrder);
}

// Steps through the non-empty lists, one per call, with missionIndex as the cursor. If the daily
// list is empty, the first call gives the accumulate list, the second the SPECAIL list and the
// third null. This relies on the type values being above 0 and rising in table order. The pointer
// leads to a member list, so it holds only until GetMissionList runs again.
const std::vector<Models::TaskEventMission>* PopupTaskEvent::GetMission() {
    using Type = Models::TaskEventMissionType;
    const std::pair<Type, const std::vector<Models::TaskEventMission>*> lists[] = {
        {Type::DAILY, &dailyMission}, {Type::ACCUMULATE, &accumulateMission}, {Type::SPECAIL, &specailMission}};
    for (const auto& entry : lists) {
        const auto type = static_cast<int32_t>(entry.first);
        if (type <= missionIndex || entry.second->empty()) continue;
        missionIndex = type;
        return entry.second;
    }
    return nullptr;
}

void PopupTaskEvent::SetMissionUIAddMultiTask() {
    // Puts the cursor back before the first type; otherwise a refresh would find no lists left.
    missionIndex = 0;
    ResetPool(ControlEventMissionItemList, ControlEventMissionItemIndex);
    GetMissionList();

    const auto* art = EventMissionImage.Get();
    // Each comparison adds 0 or 1. A single filled list gets the wide layout; with none, the
    // double layout is shown with both titles empty.
    const int lists = !dailyMission.empty() + !accumulateMission.empty() + !specailMission.empty();
    // Reads missionIndex when called, so each title must be set after its own GetMission call and
    // before the next one moves the cursor.
    const auto typeTitle = [this] { return TaskEventHelper::GetTaskEventMissionTypeString(static_cast<Models::TaskEventMissionType>(missionIndex)); };
    SetShown(RectOneMission, lists == 1);
    SetShown(RectDoubleMission, lists != 1);
    if (lists == 1) {
        if (const auto* list = GetMission()) FillColumn(OneMission, *list, art ? art->SpriteOneMissionScroll : nullptr);
        SetTitle(OneMission, typeTitle());
    } else {
        const auto* left = GetMission();
        if (left) FillColumn(LeftMission, *left, art ? art->SpriteDoubleMissionScrollLeft : nullptr);
        SetTitle(LeftMission, left ? typeTitle() : std::string());
        const auto* right = GetMission();
        if (right) FillColumn(RightMission, *right, art ? art->SpriteDoubleMissionScrollRight : nullptr);
        SetTitle(RightMission, right ? typeTitle() : std::string());
    }
    // Points beyond the last reward do not overfill the gauge: 620 points against a maximum of 500
    // count as 500.
    if (userGoalCount > maxGoalCount) userGoalCount = maxGoalCount;
    // OpenUiAnimation writes the number only when there are points, so a user with none sees no
    // figure.
    if (TextCurrentGoal) TextCurrentGoal->SetText("");
    if (TextPeriod && currentTaskEvent) TextPeriod->SetText(PeriodText(*currentTaskEvent));
}

void PopupTaskEvent::FillColumn(TaskEventMissionColumn& column, const std::vector<Models::TaskEventMission>& missions,
                                const std::shared_ptr<engine::Sprite>& background) {
    SetSpriteWhenGiven(column.ImageBackground, background);
    // A column keeps its scroll offset between builds, so a refresh has to bring it back to the
    // start.
    if (column.Scroll && column.Scroll->content) column.Scroll->content->SetAnchoredPosition({0, 0});
    const auto fill = EventMissionImage ? EventMissionImage->SpriteProgressBar : nullptr;
    engine::Ref<PopupTaskEvent> self = this;
    for (const Models::TaskEventMission& mission : missions) {
        ControlTaskEventMissionItem* row = TakeMissionItem();
        // Null means there is no template to copy, so trying the remaining missions would not
        // help.
        if (!row) return;
        // A reused row may have stood in another column during the previous build, so its parent
        // is set every time.
        if (column.Scroll && column.Scroll->content) row->GetGameObject().SetParent(&column.Scroll->content->GetGameObject(), false);
        // Reused rows keep their old place among the siblings; moving each to the end as it is
        // filled restores the order of the list.
        row->GetGameObject().SetAsLastSibling();
        row->GetTransform().SetLocalScale({1, 1, 1});
        // The callback holds a Ref, so a press that arrives after the popup is gone does nothing.
        pendingTasks.push_back(row->SetupAsync(mission, fill, [self](const Models::TaskEventMission& m) {
            if (self) self->ShortCutAction(m);
        }));
    }
}

ControlTaskEventMissionItem* PopupTaskEvent::TakeMissionItem() {
    return TakeFromPool(ControlEventMissionItemList, ControlEventMissionItemIndex, MissionItemTemplate);
}

ControlEventMissionGoalItem* PopupTaskEvent::TakeGoalItem() {
    return TakeFromPool(ControlEventMissionGoalItemList, ControlEventMissionGoalItemIndex, GoalItemTemplate);
}

// The reward is taken by value, since the coroutine can still be waiting when goalRewards is
// cleared by a later build.
engine::Task<void> PopupTaskEvent::SetGoalRewardItem(Models::TaskEventReward reward) {
    engine::Ref<ControlEventMissionGoalItem> marker = TakeGoalItem();
    if (!marker) co_return;
    if (RectGoalItemParent) marker->GetGameObject().SetParent(&RectGoalItemParent->GetGameObject(), false);
    marker->GetTransform().SetLocalScale({1, 1, 1});
    // Places the marker in proportion to its cost: 250 points with a maximum of 500 sits at half
    // of MaxGoalWidth. The casts come before the division, which would otherwise be a whole-number
    // one and give 0 for all but the last marker.
    const float x = maxGoalCount > 0 ? static_cast<float>(reward.RequiredGaugeValue) / static_cast<float>(maxGoalCount) * MaxGoalWidth : 0.0f;
    marker->GetTransform().SetLocalPosition({x, 0, 0});
    engine::Ref<PopupTaskEvent> self = this;
    auto setup = marker->SetupAsync(std::move(reward), EventMissionImage ? EventMissionImage->SpriteGoalBox : nullptr,
                                    [self](const Models::TaskEventReward& r) {
                                        if (self) self->GetTaskEventRewardItem(r);
                                    });
    co_await setup;
}

// The value is the gauge's fraction, from 0 to 1, and shifts only x; y stays as the layout has it.
void PopupTaskEvent::PlaceCurrentGoal(float value) {
    if (!RectCurrentGoal) return;
    const engine::Vector2 at = RectCurrentGoal->AnchoredPosition();
    RectCurrentGoal->SetAnchoredPosition({value * MaxGoalWidth, at.y});
    if (TextCurrentGoal) TextCurrentGoal->GetTransform().SetLocalPosition({-5, 0, 0});
}

void PopupTaskEvent::OpenUiAnimation() {
    if (!SliderProgress) return;
    // Finds the earlier gauge tween through the target set below. Left running, it would fight the
    // new one over the slider after a refresh.
    engine::TweenManager::Kill(*SliderProgress);
    SliderProgress->SetValue(0.0f);
    // Leaves an empty gauge when there is nothing to show, and keeps a zero maximum out of the
    // division below.
    if (userGoalCount == 0 || maxGoalCount == 0) return;
    if (TextCurrentGoal) TextCurrentGoal->SetText(std::to_string(userGoalCount));
    const float target = static_cast<float>(userGoalCount) / static_cast<float>(maxGoalCount);
    engine::Ref<PopupTaskEvent> self = this;
    engine::Ref<engine::Slider> slider = SliderProgress;
    engine::tweens::To<float>([slider] { return slider ? slider->Value() : 0.0f; }, [slider](float v) { if (slider) slider->SetValue(v); },
                              target, GaugeSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(*SliderProgress)
        .OnUpdate([self] {
            if (!self || !self->SliderProgress) return;
            const float value = self->SliderProgress->Value();
            // Up to this threshold the marker is not moved and stays where it stood, so it does
            // not follow the gauge's very first stretch.
            if (value > minGoalRectValue) self->PlaceCurrentGoal(value);
            if (self->TextCurrentGoal)
                self->TextCurrentGoal->SetText(std::to_string(static_cast<int64_t>(std::floor(value * static_cast<float>(self->maxGoalCount)))));
        })
        .OnComplete([self, target] {
            if (!self) return;
            // Ends on the exact target and the stored count. The running text is rounded down from
            // a float, so its last figure could fall one short.
            if (self->SliderProgress && self->SliderProgress->Value() > minGoalRectValue) self->PlaceCurrentGoal(target);
            if (self->TextCurrentGoal) self->TextCurrentGoal->SetText(std::to_string(self->userGoalCount));
        });
}

void PopupTaskEvent::OpenRowAnimations() {
    // Hidden rows are spares from an earlier, longer build and are left alone.
    for (auto& row : ControlEventMissionItemList)
        if (row && row->GetGameObject().ActiveSelf()) row->OpenAnimation();
}

// RefreshTaskEvent goes along as the callback, so the popup rebuilds itself when the helper calls
// it, provided the popup still exists.
void PopupTaskEvent::ShortCutAction(const Models::TaskEventMission& mission) {
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    engine::Ref<PopupTaskEvent> self = this;
    StartTask(TaskEventHelper::MoveToMission(mission, [self] {
        if (self) self->RefreshTaskEvent();
    }));
}

void PopupTaskEvent::RefreshTaskEvent() { StartTask(RefreshTaskEventAsync()); }

engine::Task<void> PopupTaskEvent::RefreshTaskEventAsync() {
    engine::Ref<PopupTaskEvent> self = this;
    // Touches are blocked before the closing clip starts, and the overlay is raised only after it,
    // so the clip is seen. BuildAndOpen then undoes both.
    SetPreventTouch(true);
    auto closing = PlayMain(-1.0f);
    co_await closing;
    if (!self) co_return;
    SetSimpleLoading(true);
    auto build = BuildAndOpen();
    co_await build;
}

// A press counts only when no claim is under way, the reward is in the REWARD state and the points
// suffice. The points are read through the helper and not from the capped display count; exactly
// the required number is enough.
void PopupTaskEvent::GetTaskEventRewardItem(const Models::TaskEventReward& reward) {
    if (claiming) return;
    if (TaskEventHelper::GetRewardItemState(reward) != Models::RewardState::REWARD) return;
    if (TaskEventHelper::GetTaskEventUserGoal(reward.TaskEventID) < reward.RequiredGaugeValue) return;
    StartTask(ClaimAsync(reward));
}

engine::Task<void> PopupTaskEvent::ClaimAsync(Models::TaskEventReward reward) {
    engine::Ref<PopupTaskEvent> self = this;
    claiming = true;
    const auto user = Global::User();
    SceneManager::SetLoading(true, LoadingType::BASIC);
    Api::ApiTaskEventRewardItem request(reward.ID, user ? user->Token : std::string());
    co_await request.Send();
    // Lowered before the popup is tested: the overlay belongs to the scene and would stay up if
    // the popup had been destroyed during the request.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        // The server may have paid it all the same: no claim before the event and the holdings are read
        // again.
        engine::Task<void> event = user ? user->UpdateTaskEvent(reward.TaskEventID) : engine::Task<void>();
        auto told = ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS, std::move(event));
        co_await told;
        if (!self) co_return;
        // Freed only after the failure has been reported, so presses during that wait are still
        // ignored.
        claiming = false;
        for (auto& marker : ControlEventMissionGoalItemList)
            if (marker && marker->GetGameObject().ActiveSelf()) marker->StartTask(marker->RefreshItem());
        co_return;
    }
    claiming = false;
    auto presentation = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(reward.RewardItem, false), true, IndicatorFlags::DO_NOT_OVERRIDE);
    // The markers below are refreshed once this task has finished, not while the presentation is
    // being awaited.
    co_await presentation;
    if (!self) co_return;
    for (auto& marker : ControlEventMissionGoalItemList)
        if (marker && marker->GetGameObject().ActiveSelf()) marker->StartTask(marker->RefreshItem());
}

// With a blocker present, presses are ignored during opening and refreshing, and also after the
// first close, since CloseAsync raises the blocker and does not lower it.
void PopupTaskEvent::OnClickClose() {
    if (IsTouchBlocked()) return;
    StartTask(CloseAsync());
}

engine::Task<void> PopupTaskEvent::CloseAsync() {
    engine::Ref<PopupTaskEvent> self = this;
    SceneManager::PlaySfx("sfx/sfx_close");
    SetPreventTouch(true);
    auto closing = PlayMain(-1.0f);
    co_await closing;
    if (!self) co_return;
    Close();
}

// Gives whole hours only: 32400 seconds becomes "UTC+9" and 19800 becomes "UTC+5". A negative
// number brings its own minus sign, so -18000 becomes "UTC-5", while -1800 truncates to 0 and
// reads "UTC+0".
std::string PopupTaskEvent::UtcZoneText(int64_t offsetSeconds) {
    const int64_t hours = offsetSeconds / 3600;  // truncated toward zero
    return hours >= 0 ? engine::Format("UTC+{0}", hours) : engine::Format("UTC{0}", hours);
}

// Both dates are shown in the device's local time, with hour and minute for the closing date only.
// The arguments must stay in the order in which PeriodFormat numbers them.
std::string PopupTaskEvent::PeriodText(const Models::TaskEvent& taskEvent) {
    const engine::DateTime open = taskEvent.OpenDate.ToLocalTime();
    const engine::DateTime close = taskEvent.CloseDate.ToLocalTime();
    const engine::DateTime utcNow = engine::Clock::UtcNow();
    const auto offset = static_cast<int64_t>(std::llround(utcNow.LocalUtcOffset().TotalSeconds()));
    return engine::Format(PeriodFormat, open.Year(), open.Month(), open.Day(), close.Year(), close.Month(), close.Day(), close.Hour(),
                          close.Minute(), UtcZoneText(offset));
}

}  // namespace Tonvale::UI
