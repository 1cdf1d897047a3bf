/*
 * Shows one task event as a lobby button with its icon and opens the event's popup on a press.
 * SetupAsync stores the event, loads the icon and reports to its caller. A press after the event
 * has ended shows an alert and then goes to the lobby scene anew. Apart from that, AnimationBounds
 * and StopBounds start and end a looping pulse of ImageTime through the shared `seq`.
 */
#include "features/lobby/ControlTaskEventButton.h"

#include <string>

#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/core/Transform.h"
#include "features/events/PopupTaskEvent.h"
#include "features/events/TaskEventHelper.h"
#include "features/lobby/SceneLobby.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "models/events/TaskEvent.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

constexpr float kTaskEventBoundsSeconds = 0.5f;

// One axis of the local scale, bound to the transform.
engine::Tween TaskEventScaleAxis(engine::Transform& transform, int axis, float end) {
    // The tween's callbacks may run after the transform is destroyed; through this reference the
    // getter then gives 0 and the setter does nothing.
    engine::Ref<engine::Transform> target = &transform;
    auto tween = engine::tweens::To<float>(
        [target, axis] { return target ? (axis == 0 ? target->LocalScale().x : target->LocalScale().y) : 0.0f; },
        [target, axis](float value) {
            if (!target) return;
            // The whole scale is read afresh and one axis replaced, so the x and y tweens can run
            // at the same time without undoing each other.
            engine::Vector3 scale = target->LocalScale();
            (axis == 0 ? scale.x : scale.y) = value;
            target->SetLocalScale(scale);
        },
        end, kTaskEventBoundsSeconds);
    tween.SetTarget(transform).SetEase(engine::Ease::OutSine);
    return tween;
}

}  // namespace

void ControlTaskEventButton::Awake() {
    if (ButtonSelf)
        AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OpenTaskEventPopup(); }));
}

engine::Task<void> ControlTaskEventButton::SetupAsync(Models::TaskEvent event, std::function<void()> actionOnFinished) {
    engine::Ref<ControlTaskEventButton> self = this;
    taskEvent = std::make_shared<Models::TaskEvent>(event);
    // The icon follows the event's gauge item, so events with the same item key share a picture.
    VodiVoza::LoadAssetSprite icon("taskevent_itemicon_" + event.GaugeItemKey);
    co_await icon.Load();
    if (self) {
        // Without an icon the whole button is hidden, unlike the cooperative button, which keeps
        // its template's picture.
        if (icon.Result && self->ImageMain) self->ImageMain->SetSprite(icon.Result);
        else if (!icon.Result) self->GetGameObject().SetActive(false);
    }
    // Called even if the button is gone or has no icon, because ControlLobbyEventGenerator waits
    // for one report per button.
    if (actionOnFinished) actionOnFinished();
}

void ControlTaskEventButton::OpenTaskEventPopup() {
    if (!taskEvent) return;
    // Tested again at the press, since the event can end while the lobby stays open.
    if (!Helper::TaskEventHelper::IsTaskEventReleased(*taskEvent)) {
        VodiVoza::LoomTaskExtension::Run(ShowPopupEventClosed(), VodiVoza::LoomTaskLevel::LEVEL_0);
        return;
    }
    PopupManager::ShowPopup<PopupTaskEvent>(PopupTaskEventArgs(taskEvent->ID), false,
                                            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

// No member is used after the await, so the button may be destroyed while the alert is open.
engine::Task<void> ControlTaskEventButton::ShowPopupEventClosed() {
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("globa.closeevnet")), true,
                                                          VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    VodiVoza::UI::SceneManager::SceneTo<SceneLobby>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
}

// Stops a running pulse first, so repeated calls never leave two sequences on one transform.
void ControlTaskEventButton::AnimationBounds() {
    StopBounds();
    if (!ImageTime) return;
    engine::Transform& time = ImageTime->GetTransform();
    seq = engine::tweens::NewSequence();
    seq.SetAutoKill(false);
    // In the first 0.5 s the image widens to 1.1 and flattens to 0.9; in the next 0.5 s both axes
    // return to 1.0. One round lasts 1 s.
    seq.Insert(0.0f, TaskEventScaleAxis(time, 0, 1.1f))
        .Insert(0.0f, TaskEventScaleAxis(time, 1, 0.9f))
        .Insert(kTaskEventBoundsSeconds, TaskEventScaleAxis(time, 0, 1.0f))
        .Insert(kTaskEventBoundsSeconds, TaskEventScaleAxis(time, 1, 1.0f));
    // Each round ends at scale 1.0, so an image that started at 1.0 restarts without a jump.
    seq.SetLoops(-1, engine::LoopType::Restart);
}

// The handle is emptied after the kill, so a further call finds nothing to stop.
void ControlTaskEventButton::StopBounds() {
    if (seq) seq.Kill();
    seq = engine::Sequence();
}

}  // namespace Tonvale::UI
