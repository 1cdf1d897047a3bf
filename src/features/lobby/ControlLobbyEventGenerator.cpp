/*
 * Fills the lobby's event column with copies of button templates and later opens the popups of the
 * events it holds. SetupAsync runs four stages in turn and stops if the column is destroyed
 * between them. The task and cooperative stages start their buttons' loading together and wait on
 * a shared counter. The cooperative and team stages also record their buttons, and
 * ShowCurrentReleasedEvent works from those records, so SetupAsync has to run before it.
 */
#include "features/lobby/ControlLobbyEventGenerator.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/events/PopupTeamCompetitionEventSelectTeam.h"
#include "features/events/TaskEventHelper.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/lobby/ControlLobbyEventButtons.h"
#include "features/lobby/ControlTaskEventButton.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/events/TaskEvent.h"
#include "models/missions/BattlePass.h"
#include "net/User.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;

// A missing user counts as a guest, so SetupAsync builds nothing before sign-in.
bool IsEventColumnGuest() {
    const auto user = Global::User();
    return !user || user->IsGuest;
}

}  // namespace

// Gives null when the template or the parent is unassigned or the copy fails, and callers skip
// that button. Callers that need the button later keep it in an engine::Ref.
template <class T>
T* ControlLobbyEventGenerator::MakeButton(const engine::Ref<T>& original) {
    if (!original || !RectParent) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(original->GetGameObject(), RectParent.Get());
    if (!made) return nullptr;
    engine::Transform& transform = made->GetTransform();
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    return made->template GetComponent<T>();
}

// Each stage is awaited before the next starts, so the column's order does not depend on how fast
// pictures load.
engine::Task<void> ControlLobbyEventGenerator::SetupAsync() {
    if (IsEventColumnGuest()) co_return;
    engine::Ref<ControlLobbyEventGenerator> self = this;
    co_await SetTaskEventAsync();
    if (!self) co_return;
    co_await SetAllPlayerCoop();
    if (!self) co_return;
    co_await SetTeamCompetitionEvent();
    if (!self) co_return;
    SetBattlePass();
}

// Starts all buttons at once, then waits until each has reported. With three released events of
// which one cannot be copied, `made` is 2 and the wait ends at the second report.
engine::Task<void> ControlLobbyEventGenerator::SetTaskEventAsync() {
    const auto user = Global::User();
    if (!user || !user->TaskEvents) co_return;
    // Shared with the callbacks because they can outlive this coroutine: when the column is
    // destroyed the wait ends, while a button's load may still report later.
    auto finished = std::make_shared<int32_t>(0);
    int32_t made = 0;
    for (const Models::TaskEvent& taskEvent : *user->TaskEvents) {
        if (!Helper::TaskEventHelper::IsTaskEventReleased(taskEvent)) continue;
        ControlTaskEventButton* button = MakeButton(TaskEventButtonTemplate);
        // A failed copy must stay out of `made`, since no callback would ever come for it and the
        // wait would not end.
        if (button == nullptr) continue;
        ++made;
        StartTask(button->SetupAsync(taskEvent, [finished] { ++*finished; }));
    }
    engine::Ref<ControlLobbyEventGenerator> self = this;
    // `made` is captured after the loop, when it is final. Without any button the test is 0 >= 0
    // and the wait has nothing to hold it.
    engine::WaitUntil allSet([finished, made, self] { return !self || *finished >= made; });
    co_await allSet;
}

// Counts and waits in the same way as SetTaskEventAsync.
engine::Task<void> ControlLobbyEventGenerator::SetAllPlayerCoop() {
    const auto user = Global::User();
    if (!user || !user->AllPlayerCoopPointGatheringEvents) co_return;
    auto finished = std::make_shared<int32_t>(0);
    int32_t made = 0;
    for (const Models::AllPlayerCoopPointGatheringEvent& event : *user->AllPlayerCoopPointGatheringEvents) {
        if (!event.IsRewardEventReleased()) continue;
        ControlLobbyAllPlayerCoopEventButton* button = MakeButton(AllPlayerCoopEventButtonTemplate);
        if (button == nullptr) continue;
        ++made;
        // Recorded for ShowAllPlayerCoopEvent, which opens the popups in this order.
        AllPlayerCoopEventButtonList.emplace_back(button);
        StartTask(button->SetupAsync(event, [finished] { ++*finished; }));
    }
    engine::Ref<ControlLobbyEventGenerator> self = this;
    engine::WaitUntil allSet([finished, made, self] { return !self || *finished >= made; });
    co_await allSet;
}

engine::Task<void> ControlLobbyEventGenerator::SetTeamCompetitionEvent() {
    if (!Helper::TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased()) co_return;
    ControlLobbyTeamCompetitionEventButton* button = MakeButton(TeamCompetitionEventButtonTemplate);
    if (button == nullptr) co_return;
    // Both popup methods for the competition read this record; while it is empty they open
    // nothing.
    currentTeamCompetitionEventButton = button;
    co_await button->Setup(Global::User()->TeamCompetitionEvent);
}

// No waiting is needed, as the buttons load no picture. Each gets only the ID and finds its pass
// in the user's list itself.
void ControlLobbyEventGenerator::SetBattlePass() {
    const auto user = Global::User();
    if (!user || !user->BattlePasses) return;
    for (const Models::BattlePass& pass : *user->BattlePasses) {
        if (!pass.IsReleased()) continue;
        if (ControlLobbyBattlePassButton* button = MakeButton(BattlePassButtonTemplate)) button->Setup(pass.ID);
    }
}

engine::Task<void> ControlLobbyEventGenerator::ShowTeamCompetitionEventSelectTeam() {
    if (!currentTeamCompetitionEventButton || !Helper::TeamCompetitionEventHelper::IsNeedTeamSelected()) co_return;
    auto popup = PopupManager::ShowPopupAsync<PopupTeamCompetitionEventSelectTeam>(PopupTeamCompetitionEventSelectTeamArgs{},
                                                                                  false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
}

engine::Task<void> ControlLobbyEventGenerator::ShowCurrentReleasedEvent() {
    const auto user = Global::User();
    if (!user || user->IsGuest || user->LobbyEventOpend) co_return;
    // Set before the first await, so a second call made while popups are open returns at once. The
    // flag sits on the user, so a newly built column does not repeat the popups.
    user->LobbyEventOpend = true;
    engine::Ref<ControlLobbyEventGenerator> self = this;
    co_await ShowAllPlayerCoopEvent();
    if (!self) co_return;
    co_await ShowTeamCompetitionEvent();
}

engine::Task<void> ControlLobbyEventGenerator::ShowAllPlayerCoopEvent() {
    // A copy: the list belongs to the column, which may go while a popup is open.
    const auto buttons = AllPlayerCoopEventButtonList;
    // Popups open one after another, each awaited before the next. If the column's buttons are
    // destroyed meanwhile, their references test false and the remaining rounds open nothing.
    for (const auto& button : buttons) {
        if (!button || !button->CurrentAllPlayerCoopPointGatheringEvent) continue;
        auto popup = PopupManager::ShowPopupAsync<PopupAllPlayerCoopPointGatheringEvent>(
            PopupAllPlayerCoopPointGatheringEventArgs(button->CurrentAllPlayerCoopPointGatheringEvent->EventID, false), false,
            IndicatorFlags::DO_NOT_OVERRIDE);
        co_await popup;
    }
}

// Needs the user's own competition record as well as the button, and stops once the final result
// has been shown.
engine::Task<void> ControlLobbyEventGenerator::ShowTeamCompetitionEvent() {
    engine::Ref<ControlLobbyTeamCompetitionEventButton> button = currentTeamCompetitionEventButton;
    const auto user = Global::User();
    if (!button || !user || !user->UserTeamCompetitionEvent) co_return;
    if (Helper::TeamCompetitionEventHelper::IsEventFinalResultShown()) co_return;
    co_await button->ShowPopupTeamCompetitionEvent();
}

}  // namespace Tonvale::UI
