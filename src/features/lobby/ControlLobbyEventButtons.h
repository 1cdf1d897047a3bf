#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Tonvale::Models {
class AllPlayerCoopPointGatheringEvent;
class BattlePass;
class TeamCompetitionEvent;
}  // namespace Tonvale::Models

// The event column's buttons of the cooperative events, the battle passes and the team competition.
namespace Tonvale::UI {

class CButton;
class CImage;

// One cooperative point event: its picture, the double-point mark and the event's popup.
class ControlLobbyAllPlayerCoopEventButton : public engine::Component {
public:
    engine::Task<void> SetupAsync(Models::AllPlayerCoopPointGatheringEvent allPlayerCoopPointGatheringEvent,
                                  std::function<void()> actionFinished);
    // The double-point mark shows only while the event's "X2" bonus is open.
    void RefreshUI();
    // A missing picture leaves the template's one.
    engine::Task<void> LoadEventImage();
    void OnClickEventSelf();
    engine::Task<void> ShowPopupEvent();

    engine::Ref<CImage> ImageEvent;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> RectPointBonus2x;
    std::shared_ptr<Models::AllPlayerCoopPointGatheringEvent> CurrentAllPlayerCoopPointGatheringEvent;

protected:
    void Awake() override;
};

// One battle pass: its badge and popup; a pass that has ended meanwhile ignores presses.
class ControlLobbyBattlePassButton : public engine::Component {
public:
    void Setup(int64_t battlePassID);
    void RefreshUI();
    void OnClickBattlePass();
    engine::Task<void> ShowPopupBattlePass();

    engine::Ref<CButton> ButtonBattlePass;
    engine::Ref<engine::GameObject> RectAlarm;
    std::shared_ptr<Models::BattlePass> currentBattlePass;

protected:
    void Awake() override;
};

// The team competition: its badge marks a point reward to collect.
class ControlLobbyTeamCompetitionEventButton : public engine::Component {
public:
    engine::Task<void> Setup(std::shared_ptr<Models::TeamCompetitionEvent> teamCompetitionEvent);
    void RefreshUI();
    void OnClickTeamCompetitionEvent();
    engine::Task<void> ShowPopupTeamCompetitionEvent();

    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> RectAlarm;
    std::shared_ptr<Models::TeamCompetitionEvent> CurrentTeamCompetitionEvent;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
