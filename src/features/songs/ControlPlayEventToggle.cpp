/*
 * Finds an event in its play phase for the current user and lets a button switch it on or off.
 * InitEvent sets up the event, its cost and the callback; RefreshToggle copies the stored setting
 * into isEventOn and the on and off objects; a click writes the setting, redraws and calls back.
 * The type and id getters report the event only while it is both open and on.
 */
#include "features/songs/ControlPlayEventToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "features/events/AllPlayerCoopPointGatheringEventHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {
constexpr float kEventToastSeconds = 0.5f;
}  // namespace

void ControlPlayEventToggle::Awake() {
    if (ButtonToggle) AddSubscription(ListenTo(*ButtonToggle, ButtonToggle->onClick, [this] { OnClickToggle(); }));
}

void ControlPlayEventToggle::InitEvent(ActionRefresh refresh) {
    // Cleared first so that the guest return, and a user without a released event, leave the
    // getters at NONE and 0 even if type and id remain from an earlier call.
    isEventOpen = false;
    isEventOn = false;
    const auto user = Global::User();
    if (!user || user->IsGuest) {
        if (ObjectMain) ObjectMain->SetActive(false);
        return;
    }
    const Models::AllPlayerCoopPointGatheringEvent* event = FirstOf(
        user->AllPlayerCoopPointGatheringEvents, [](const Models::AllPlayerCoopPointGatheringEvent& e) { return e.IsPlayEventReleased(); });
    if (event != nullptr) {
        using Helper::AllPlayerCoopPointGatheringEventHelper;
        isEventOpen = true;
        isEventOn = UserConfigs::PlayListEventToggleOn.Value();
        currentEventType = AllPlayerCoopPointGatheringEventHelper::GetEventTypeFromEventName(event->EventKey);
        currentEventID = event->EventID;
        playEventCost = std::make_shared<Models::RewardItem>(event->PlayMoneyType, event->PlayMoneyValue);
        if (ObjectMain) ObjectMain->SetActive(true);
        if (ObjectPointBonus)
            ObjectPointBonus->SetActive(AllPlayerCoopPointGatheringEventHelper::IsPointBonusTypeOpen(
                *event, Helper::AllPlayerCoopPointGatheringEventPointBonusType::BONUS_X2));
        actionRefresh = std::move(refresh);
    }
    RefreshToggle();
}

void ControlPlayEventToggle::RefreshToggle() {
    if (!isEventOpen) return;
    // Read again on every refresh because another panel may have changed the shared setting since.
    isEventOn = UserConfigs::PlayListEventToggleOn.Value();
    if (ObjectOn) ObjectOn->SetActive(isEventOn);
    if (ObjectOff) ObjectOff->SetActive(!isEventOn);
}

EventType ControlPlayEventToggle::GetEventType() const {
    return isEventOpen && isEventOn ? currentEventType : EventType::NONE;
}

int32_t ControlPlayEventToggle::GetEventID() const { return isEventOpen && isEventOn ? currentEventID : 0; }

void ControlPlayEventToggle::HideEvent() {
    if (ObjectMain) ObjectMain->SetActive(false);
}

void ControlPlayEventToggle::OnClickToggle() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
    isEventOn = !isEventOn;
    // Stored before RefreshToggle, which takes its state from the setting and would otherwise undo
    // the flip.
    UserConfigs::PlayListEventToggleOn.SetValue(isEventOn);
    VodiVoza::LoomTaskExtension::Run(ToastMessageManager::ToastMessageNormal(
        ToastMessage(L::Get(isEventOn ? "popup.alert.eventmode_on" : "popup.alert.eventmode_off"), kEventToastSeconds)));
    RefreshToggle();
    // Runs last, so a callback that asks GetEventType or GetEventID gets the new choice.
    if (actionRefresh) actionRefresh();
}

}  // namespace Tonvale::UI
