/*
 * Shows the player's daily or weekly missions in a panel that slides open and shut, and reloads
 * them when their time runs out. `missionType` holds the chosen period; SetupPeriodicMission draws
 * that period's lines and picks the record whose time Update counts down. Once that time is
 * negative, Update starts RefreshAsync, which reloads and redraws until the time is no longer
 * negative or there is nothing left to count. Changes to the user's mission list redraw the panel
 * through Setup. `isRefreshing` holds countdown and marker still during a reload.
 */
#include "features/missions/ControlMission2.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Text.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/text/SlidingText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace {

using PeriodType = Tonvale::Models::MissionType;
using Tonvale::Models::RewardState;

constexpr float kSlideSeconds = 0.5f;
constexpr float kTurnSeconds = 1.0f;
constexpr float kMarkerFollow = 0.5f;

const char* StateColour(RewardState state) {
    if (state == RewardState::PROCEEDING) return ControlMission2::ColorProceeding;
    if (state == RewardState::REWARD) return ControlMission2::ColorReward;
    return ControlMission2::ColorOther;
}

PeriodType OtherType(PeriodType type) { return type == PeriodType::DAILY ? PeriodType::WEEKLY : PeriodType::DAILY; }

void SetInteractable(const engine::Ref<Tonvale::UI::CButton>& button, bool value) {
    if (button) button->SetInteractable(value);
}

void SetShown(const engine::Ref<Tonvale::UI::CImage>& image, bool shown) {
    if (image) image->GetGameObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void ControlMission2::Awake() {
    if (ButtonDaily)
        AddSubscription(ButtonDaily->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            SetMissionType(PeriodType::DAILY);
            SetupPeriodicMission();
        }));
    if (ButtonWeekly)
        AddSubscription(ButtonWeekly->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            SetMissionType(PeriodType::WEEKLY);
            SetupPeriodicMission();
        }));
    if (ButtonBasicMission)
        AddSubscription(
            ButtonBasicMission->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ChangeMissionView(PeriodType::DAILY); }));
    // A new user value drops the old user's list, so that the old user's changes no longer redraw the panel.
    AddSubscription(Tonvale::Global::UserChangedAsObservable().Subscribe([this](const std::shared_ptr<Tonvale::User>& user) {
        // Disposed before the null test, so signing out also ends the old subscription.
        missionSubscription.Dispose();
        if (!user) return;
        missionSubscription = user->UserMissionChangedAsObservable()
                                  .Where([](const Tonvale::Collection<Tonvale::Models::UserMission>& list) { return list != nullptr; })
                                  .Subscribe([this](const Tonvale::Collection<Tonvale::Models::UserMission>&) { Setup(); });
    }));
}

void ControlMission2::OnDisable() { StopRefresh(); }

void ControlMission2::OnDestroy() {
    StopRefresh();
    missionSubscription.Dispose();
}

void ControlMission2::StopRefresh() {
    if (refreshTask.IsValid()) refreshTask.Stop();
    refreshTask = engine::TaskHandle();
    // A stopped task does not reach its own closing lines, so the loading sign and the flag are
    // reset here. The sign is touched only if a refresh was running.
    if (isRefreshing && ControlLoading) ControlLoading->GetGameObject().SetActive(false);
    isRefreshing = false;
}

void ControlMission2::SetMissionType(PeriodType type) { missionType = type; }

void ControlMission2::SetPanelShown(bool shown) {
    if (RectSelf) RectSelf->GetGameObject().SetActive(shown);
}

void ControlMission2::Open() {
    const std::shared_ptr<Tonvale::User> user = Tonvale::Global::User();
    if (!user || user->IsGuest) {
        Tonvale::UI::PopupManager::ShowPopup<Tonvale::UI::PopupLogin2>(Tonvale::UI::PopupLoginArgs(), true,
                                                                      VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        return;
    }
    const auto& records = user->UserMissions();
    const bool anyLeft = records && std::any_of(records->begin(), records->end(), [this](const Tonvale::Models::UserMission& record) {
                             return record.MissionType == missionType && record.MissionState != RewardState::COMPLETED;
                         });
    // With nothing left to complete in the chosen period the panel turns to the other one, once
    // and without checking it; a missing list has the same effect. Setup then draws the new choice
    // before the slide starts.
    if (!anyLeft) SetMissionType(OtherType(missionType));
    Setup();
    Slide(OpenTransformValue, OpenRotateValue);
}

void ControlMission2::Close() { Slide(CloseTransformValue, CloseRotateValue); }

void ControlMission2::Slide(engine::Vector2 position, engine::Vector3 rotation) {
    // The open button stays off until the turn ends after 1 second, although the slide itself
    // takes 0.5, so a click on it cannot start a second slide midway.
    SetInteractable(ButtonOpen, false);
    if (RectSelf) engine::tweens::AnchorPos(*RectSelf, position, kSlideSeconds).SetTarget(*this);
    // The callback may run after the panel is gone, so it holds a Ref and tests it instead of
    // using `this`.
    engine::Ref<ControlMission2> self(*this);
    auto turned = [self] {
        if (self) SetInteractable(self->ButtonOpen, true);
    };
    // Without the image there is no turn to wait for, so a plain delay of the same length switches
    // the button back on.
    if (ImageOpen)
        engine::tweens::LocalRotate(ImageOpen->GetTransform(), rotation, kTurnSeconds).SetTarget(*this).OnComplete(turned);
    else
        engine::tweens::DelayedCall(kTurnSeconds, turned).SetTarget(*this);
}

void ControlMission2::Setup() {
    const std::shared_ptr<Tonvale::User> user = Tonvale::Global::User();
    if (!user || !user->UserMissions()) return;
    SetupPeriodicMission();
    ChangeMissionView(missionType);
    const auto& records = *user->UserMissions();
    // All records are searched, whatever their period, so a weekly reward lights the marks while
    // the daily list is shown.
    const bool waiting = std::any_of(records.begin(), records.end(),
                                     [](const Tonvale::Models::UserMission& record) { return record.MissionState == RewardState::REWARD; });
    SetShown(ImageNotifyBasicMission, waiting);
    SetShown(ImageNotice, waiting);
}

void ControlMission2::ChangeMissionView(PeriodType type) {
    SetMissionType(type);
    if (RectBasicMission) RectBasicMission->GetGameObject().SetActive(true);
    if (RectCurrentMission && ButtonBasicMission) RectCurrentMission->SetLocalPosition(ButtonBasicMission->GetTransform().LocalPosition());
    SetText(TextCurrentMission, Tonvale::L::Get("mission.basicmission"));
    SetupPeriodicMission();
}

void ControlMission2::SetupPeriodicMission() {
    const std::shared_ptr<Tonvale::User> user = Tonvale::Global::User();
    // The null tests have to come before the empty tests, which dereference the lists.
    if (!user || user->IsGuest || !user->Missions || !user->UserMissions() || user->Missions->empty() || user->UserMissions()->empty()) {
        SetPanelShown(false);
        return;
    }
    SetText(TextDaily, Tonvale::L::Get("word.daily"));
    SetText(TextWeekly, Tonvale::L::Get("word.weekly"));
    SetText(TextMission, Tonvale::L::Get("word.mission"));
    SetPanelShown(true);

    // The records keep the list's own order; the missions are looked up by id once.
    const Tonvale::Collection<Tonvale::Models::UserMission> records = user->UserMissions();
    const Tonvale::Collection<Tonvale::Models::Mission> missions = user->Missions;
    std::optional<Tonvale::Models::UserMission> watched;
    size_t line = 0;
    for (const Tonvale::Models::UserMission& record : *records) {
        if (record.MissionType != missionType) continue;
        // Taken ahead of the mission lookup, so the first record of the period is watched even if
        // its mission is unknown and gets no line.
        if (!watched) watched = record;
        const auto found = std::find_if(missions->begin(), missions->end(),
                                        [&](const Tonvale::Models::Mission& entry) { return entry.MissionID == record.MissionID; });
        if (found == missions->end()) continue;
        mission = *found;
        // Records beyond the available lines are counted but not shown; an unset line still uses
        // up its place.
        if (line < TextMissions.size() && TextMissions[line]) {
            std::string text = engine::Format(LineFormat, found->TargetName(), found->ActionName(), record.Current, found->Goal,
                                              StateColour(record.MissionState));
            // A mission without a target starts with the separator alone.
            text.erase(0, text.find_first_not_of(' '));
            TextMissions[line]->Setup(std::move(text));
        }
        ++line;
    }
    // Lines past the type's records are emptied rather than left showing an earlier list.
    for (; line < TextMissions.size(); ++line)
        if (TextMissions[line]) TextMissions[line]->Setup("");
    // A copy, so Update can count it down without touching the user's list. With no record of this
    // period it is empty and the countdown rests.
    userMission = watched;
}

void ControlMission2::Update() {
    if (!isRefreshing && Tonvale::UI::PopupManager::Count() == 0 && ImageMarker) {
        const engine::Ref<Tonvale::UI::CButton>& chosen = missionType == PeriodType::DAILY ? ButtonDaily : ButtonWeekly;
        engine::RectTransform* marker = engine::RectTransformOf(ImageMarker->GetGameObject());
        engine::RectTransform* target = chosen ? engine::RectTransformOf(chosen->GetGameObject()) : nullptr;
        if (marker && target) {
            const engine::Vector2 at = marker->AnchoredPosition();
            // Each frame covers half the remaining way: towards 100 from 0 the marker stands at
            // 50, 75, then 87.5. Only x moves.
            marker->SetAnchoredPosition({at.x + (target->AnchoredPosition().x - at.x) * kMarkerFollow, at.y});
        }
    }
    if (userMission && !isRefreshing) {
        userMission->RemainingTime -= engine::Time::DeltaTime();
        // Exactly 0 does not count as run out, in line with the `>= 0.0` that ends the reload
        // loop.
        if (userMission->RemainingTime < 0.0) {
            StopRefresh();
            refreshTask = StartTask(RefreshAsync());
        }
    }
}

engine::Task<void> ControlMission2::RefreshAsync() {
    // After each await the panel may be gone, so `self` is tested before members are used again.
    engine::Ref<ControlMission2> self(*this);
    std::shared_ptr<Tonvale::User> user = Tonvale::Global::User();
    if (!user || user->IsGuest) {
        SetPanelShown(false);
        co_return;
    }
    SetPanelShown(true);
    if (ControlLoading) ControlLoading->GetGameObject().SetActive(true);
    isRefreshing = true;
    double wait = 0.0;
    while (self) {
        co_await engine::Delay(wait);
        // The waits grow by a second each round: 0, 1, 2, 3. The fourth reload thus starts after 6
        // seconds of waiting, plus the time the earlier reloads took.
        wait += 1.0;
        if (!self) co_return;
        user = Tonvale::Global::User();
        // The user is read again each round, as it may have changed during the wait. Leaving by
        // break rather than co_return lets the closing lines hide the loading sign.
        if (!user) break;
        auto reload = user->UpdateUserMissions();
        co_await reload;
        if (!self) co_return;
        SetupPeriodicMission();
        // When the lists are there, SetupPeriodicMission has just put the reloaded record into
        // `userMission`, so this tests the new time. Having no record to watch ends the loop too.
        if (!userMission || userMission->RemainingTime >= 0.0) break;
    }
    isRefreshing = false;
    if (ControlLoading) ControlLoading->GetGameObject().SetActive(false);
}
