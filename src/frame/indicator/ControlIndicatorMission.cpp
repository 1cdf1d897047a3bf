/*
 * Runs the mission panel as two flows. On the data side, a user change replaces the mission
 * subscription, and each non-null mission list then leads to RefreshMission, which sets the badges
 * and redraws the periodic entries. On the control side, the open button picks OpenUIMission or
 * CloseUIMission by isOpened, and both go through SlideMission. isOpenAnimation refuses a second
 * slide until the arrow's turn has ended, and isOpened changes only at that moment.
 */
#include "frame/indicator/ControlIndicatorMission.h"

#include <algorithm>
#include <memory>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/missions/UserMission.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

// The panel arrives after 0.5 s while the arrow turns for 1 s, so the button stays off for another
// half second after the panel has stopped.
constexpr float kMissionSlideSeconds = 0.5f;
constexpr float kMissionTurnSeconds = 1.0f;

void SetMissionButtonInteractable(const engine::Ref<CButton>& button, bool value) {
    if (button) button->SetInteractable(value);
}

}  // namespace

void ControlIndicatorMission::Awake() {
    if (ButtonPeriodic)
        AddSubscription(ButtonPeriodic->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { SetUIUserMission(IndicatorUserMissionType::Periodic); }));
    if (ButtonOpen)
        AddSubscription(ButtonOpen->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (isOpened) CloseUIMission();
            else OpenUIMission();
        }));
    // The mission subscription belongs to one user. It is dropped before the null test, so after a
    // sign-out the former user's missions no longer reach the panel.
    AddSubscription(Global::UserChangedAsObservable().Subscribe([this](const std::shared_ptr<User>& user) {
        profileSubscribe.Dispose();
        if (!user) return;
        profileSubscribe = user->UserMissionChangedAsObservable()
                               .Where([](const Collection<Models::UserMission>& missions) { return missions != nullptr; })
                               .Subscribe([this](const Collection<Models::UserMission>&) { RefreshMission(); });
    }));
}

void ControlIndicatorMission::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) {
    GetGameObject().SetActive(VodiVoza::UI::HasFlag(indicatorFlags, VodiVoza::UI::IndicatorFlags::VISIBLE_MISSION_INDICATOR));
}

engine::Task<void> ControlIndicatorMission::PlayMissionFade(float speed) {
    // The component may be destroyed while the clip plays, so the button is touched afterwards
    // only if self still refers to something.
    engine::Ref<ControlIndicatorMission> self = this;
    SetMissionButtonInteractable(ButtonOpen, false);
    if (engine::Ref<AnimationController> animation = AnimationMission) co_await animation->Play(speed, "", true, nullptr);
    if (self) SetMissionButtonInteractable(self->ButtonOpen, true);
}

engine::Task<void> ControlIndicatorMission::AnimateFadeIn() { return PlayMissionFade(1.0f); }

engine::Task<void> ControlIndicatorMission::AnimateFadeOut() { return PlayMissionFade(-1.0f); }

void ControlIndicatorMission::SetActiveNotice(bool value) {
    if (ImageNotice) ImageNotice->GetGameObject().SetActive(value);
    if (ImageNoticePeriodic) ImageNoticePeriodic->GetGameObject().SetActive(value);
}

void ControlIndicatorMission::RefreshMission() {
    // The badges go off before the early return, so no user or no mission list leaves none
    // showing.
    SetActiveNotice(false);
    const auto user = Global::User();
    if (!user || !user->UserMissions()) return;
    SetUIUserMission(IndicatorUserMissionType::Periodic);
    const auto& missions = *user->UserMissions();
    // One mission in the REWARD state is enough: states of which one is REWARD give ready = 1, and
    // both badges go on.
    const auto ready = std::count_if(missions.begin(), missions.end(), [](const Models::UserMission& mission) {
        return mission.MissionState == Models::RewardState::REWARD;
    });
    if (ready > 0) SetActiveNotice(true);
}

void ControlIndicatorMission::SetUIUserMission(UI::IndicatorUserMissionType type) {
    for (const engine::Ref<ControlUserMissionBase>& entry : ControlUserMissionList) {
        if (!entry) continue;
        if (entry->IndicatorUserMissionType() == type) {
            // The entry is redrawn before it is shown, so it does not appear with old contents.
            entry->RefreshMission();
            entry->SetActiveMission(true);
        } else {
            entry->SetActiveMission(false);
        }
    }
    if (RectPeriodicMission) RectPeriodicMission->GetGameObject().SetActive(type == IndicatorUserMissionType::Periodic);
    // A local position is copied, so RectCurrentMission lands on the button only if both have the
    // same parent space.
    if (RectCurrentMission && ButtonPeriodic) RectCurrentMission->SetLocalPosition(ButtonPeriodic->GetTransform().LocalPosition());
    if (TextTitle) TextTitle->SetText(L::Get("mission.basicmission"));
}

// Starts the slide and the turn together. With the header's values, opening moves the panel to x =
// 0 in 0.5 s and turns the arrow to 180 degrees in 1 s; only then does isOpened become true.
void ControlIndicatorMission::SlideMission(engine::Vector2 position, engine::Vector3 rotation, bool opened) {
    SetMissionButtonInteractable(ButtonOpen, false);
    isOpenAnimation = true;
    if (RectSelf) engine::tweens::AnchorPos(*RectSelf, position, kMissionSlideSeconds);
    auto turned = [this, opened] {
        isOpened = opened;
        SetMissionButtonInteractable(ButtonOpen, true);
        isOpenAnimation = false;
    };
    if (ImageOpen) {
        engine::tweens::LocalRotate(ImageOpen->GetTransform(), rotation, kMissionTurnSeconds).OnComplete(turned);
    } else {
        // Without the arrow the panel still waits the turn's time.
        engine::tweens::DelayedCall(kMissionTurnSeconds, turned).SetTarget(*this);
    }
}

void ControlIndicatorMission::OpenUIMission() {
    // The guest test comes first, so a guest is sent to sign in even during a slide.
    if (OpenLoginForGuest() || isOpenAnimation) return;
    // Refreshed before the slide, so the panel comes into view with current missions.
    RefreshMission();
    SlideMission(OpenTransformValue, OpenRotateValue, true);
}

void ControlIndicatorMission::CloseUIMission() {
    if (isOpenAnimation) return;
    SlideMission(CloseTransformValue, CloseRotateValue, false);
}

}  // namespace Tonvale::UI
