/*
 * Drives the lobby buttons of three event kinds: each keeps a model, shows a mark or badge through
 * RefreshUI and opens a popup when pressed. Awake wires the press, and a later setup call stores
 * the model and refreshes the button. A press plays a sound and hands a popup coroutine to the
 * task runner, so the click handler itself never waits. A component can be destroyed during an
 * await, so coroutines that touch members afterwards take an engine::Ref first and test it.
 */
#include "features/lobby/ControlLobbyEventButtons.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "features/events/AllPlayerCoopPointGatheringEventHelper.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/events/PopupTeamCompetitionEvent.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/missions/BattlePassHelper.h"
#include "features/missions/PopupBattlePass.h"
#include "frame/assets/LoadAsset.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/missions/BattlePass.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;

// The handlers passed in capture a bare `this`, so the subscription is handed to that same
// component. An unassigned button is skipped and simply gets no press handler.
void SubscribeEventButton(engine::Component& owner, const engine::Ref<CButton>& button, std::function<void()> onClick) {
    if (button) owner.AddSubscription(button->OnClickAsObservable().Subscribe([onClick](const engine::Unit&) { onClick(); }));
}

void RunEventButtonTask(engine::Task<void> task) {
    VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace

void ControlLobbyAllPlayerCoopEventButton::Awake() {
    SubscribeEventButton(*this, ButtonSelf, [this] { OnClickEventSelf(); });
}

// The event arrives by value, so the button keeps its own copy. It must be stored first, since
// RefreshUI and LoadEventImage both return early without it.
engine::Task<void> ControlLobbyAllPlayerCoopEventButton::SetupAsync(Models::AllPlayerCoopPointGatheringEvent event,
                                                                    std::function<void()> actionFinished) {
    CurrentAllPlayerCoopPointGatheringEvent = std::make_shared<Models::AllPlayerCoopPointGatheringEvent>(std::move(event));
    RefreshUI();
    // After this await only `actionFinished` is used, and it lives in the coroutine's frame.
    // Reading a member here would need a live reference, as in LoadEventImage.
    co_await LoadEventImage();
    // Called even when the button is gone, so that the column's wait ends.
    if (actionFinished) actionFinished();
}

void ControlLobbyAllPlayerCoopEventButton::RefreshUI() {
    if (!RectPointBonus2x || !CurrentAllPlayerCoopPointGatheringEvent) return;
    RectPointBonus2x->SetActive(Helper::AllPlayerCoopPointGatheringEventHelper::IsPointBonusTypeOpen(
        *CurrentAllPlayerCoopPointGatheringEvent, Helper::AllPlayerCoopPointGatheringEventPointBonusType::BONUS_X2));
}

// The asset name is a fixed prefix plus the event's key: the key "spring" would load
// "allplayercooppointgatheringevent_image.spring".
engine::Task<void> ControlLobbyAllPlayerCoopEventButton::LoadEventImage() {
    if (!CurrentAllPlayerCoopPointGatheringEvent) co_return;
    engine::Ref<ControlLobbyAllPlayerCoopEventButton> self = this;
    VodiVoza::LoadAssetSprite picture("allplayercooppointgatheringevent_image." + CurrentAllPlayerCoopPointGatheringEvent->EventKey);
    co_await picture.Load();
    // `self` has to be tested first, because ImageEvent is read through it.
    if (self && picture.Result && self->ImageEvent) self->ImageEvent->SetSprite(picture.Result);
}

void ControlLobbyAllPlayerCoopEventButton::OnClickEventSelf() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_button_enter");
    RunEventButtonTask(ShowPopupEvent());
}

// Nothing of the button is read after the await, so no reference is held here.
engine::Task<void> ControlLobbyAllPlayerCoopEventButton::ShowPopupEvent() {
    if (!CurrentAllPlayerCoopPointGatheringEvent) co_return;
    auto popup = PopupManager::ShowPopupAsync<PopupAllPlayerCoopPointGatheringEvent>(
        PopupAllPlayerCoopPointGatheringEventArgs(CurrentAllPlayerCoopPointGatheringEvent->EventID, false), false,
        IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

void ControlLobbyBattlePassButton::Awake() {
    SubscribeEventButton(*this, ButtonBattlePass, [this] { OnClickBattlePass(); });
}

// Looks the pass up in the user's list and keeps a copy. The reset comes first so that an unknown
// ID or a missing user leaves no pass, not the one from an earlier call.
void ControlLobbyBattlePassButton::Setup(int64_t battlePassID) {
    currentBattlePass.reset();
    if (const auto user = Global::User()) {
        const Models::BattlePass* pass =
            FirstOf(user->BattlePasses, [&](const Models::BattlePass& candidate) { return candidate.ID == battlePassID; });
        if (pass != nullptr) currentBattlePass = std::make_shared<Models::BattlePass>(*pass);
    }
    RefreshUI();
}

// With no pass stored the helper receives null, so the badge is set in that case too.
void ControlLobbyBattlePassButton::RefreshUI() {
    if (RectAlarm) RectAlarm->SetActive(Helper::BattlePassHelper::IsBattlePassShowAlarm(currentBattlePass.get()));
}

// The release is tested at each press because the button can outlast its pass. The test precedes
// the sound, so an ignored press is silent.
void ControlLobbyBattlePassButton::OnClickBattlePass() {
    if (!Helper::BattlePassHelper::IsBattlePassReleased(currentBattlePass.get())) return;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_button_enter");
    RunEventButtonTask(ShowPopupBattlePass());
}

engine::Task<void> ControlLobbyBattlePassButton::ShowPopupBattlePass() {
    if (!currentBattlePass) co_return;
    engine::Ref<ControlLobbyBattlePassButton> self = this;
    auto popup = PopupManager::ShowPopupAsync<PopupBattlePass>(PopupBattlePassArgs(currentBattlePass->ID), false,
                                                               IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    // The badge is worked out again after the popup, but only if the button still exists.
    if (self) self->RefreshUI();
}

void ControlLobbyTeamCompetitionEventButton::Awake() {
    SubscribeEventButton(*this, ButtonSelf, [this] { OnClickTeamCompetitionEvent(); });
}

// Shares the event instead of copying it. Nothing is awaited here; the task type lets the column
// await it like its other stages.
engine::Task<void> ControlLobbyTeamCompetitionEventButton::Setup(std::shared_ptr<Models::TeamCompetitionEvent> event) {
    CurrentTeamCompetitionEvent = std::move(event);
    RefreshUI();
    co_return;
}

// The badge comes from the helper alone and does not read CurrentTeamCompetitionEvent.
void ControlLobbyTeamCompetitionEventButton::RefreshUI() {
    if (RectAlarm) RectAlarm->SetActive(Helper::TeamCompetitionEventHelper::IsPointRewradsHasCanReceived());
}

void ControlLobbyTeamCompetitionEventButton::OnClickTeamCompetitionEvent() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_button_enter");
    RunEventButtonTask(ShowPopupTeamCompetitionEvent());
}

// ControlLobbyEventGenerator also awaits this directly, and that path plays no press sound.
engine::Task<void> ControlLobbyTeamCompetitionEventButton::ShowPopupTeamCompetitionEvent() {
    engine::Ref<ControlLobbyTeamCompetitionEventButton> self = this;
    auto popup = PopupManager::ShowPopupAsync<PopupTeamCompetitionEvent>(PopupTeamCompetitionEventArgs{}, false,
                                                                         IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    if (self) self->RefreshUI();
}

}  // namespace Tonvale::UI
