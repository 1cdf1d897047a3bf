#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Vector.h"
#include "models/missions/Mission.h"
#include "models/missions/MissionType.h"
#include "models/missions/UserMission.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale {
class SlidingText;
namespace UI {
class CButton;
class CImage;
class ControlLoading;
}  // namespace UI
}  // namespace Tonvale

// The compact mission panel a scene template carries: it slides between its closed and open places and
// lists the player's daily or weekly missions, one coloured line each, following the user's mission list.
// It sends no request but the mission reload of its refresh.
class ControlMission2 : public engine::Component {
public:
    // "{0} {1} <color={4}>({2}/{3})</color>": target, action, current (not capped), goal, state colour.
    static constexpr const char* LineFormat = "{0} {1} <color={4}>({2}/{3})</color>";
    static constexpr const char* ColorProceeding = "#F98479";
    static constexpr const char* ColorReward = "#84CCC9";
    static constexpr const char* ColorOther = "#808080";

    std::vector<engine::Ref<Tonvale::SlidingText>> TextMissions;
    engine::Ref<Tonvale::UI::CImage> ImageOpen;
    engine::Ref<Tonvale::UI::CImage> ImageMarker;
    engine::Ref<Tonvale::UI::CImage> ImageNotice;
    engine::Ref<engine::RectTransform> RectSelf;
    engine::Ref<Tonvale::UI::CButton> ButtonDaily;
    engine::Ref<Tonvale::UI::CButton> ButtonWeekly;
    engine::Ref<Tonvale::UI::CButton> ButtonOpen;
    engine::Ref<Tonvale::UI::CButton> ButtonPopupMission;
    engine::Ref<engine::Text> TextDaily;
    engine::Ref<engine::Text> TextWeekly;
    engine::Ref<engine::Text> TextMission;
    engine::Ref<engine::Text> TextCurrentMission;
    engine::Ref<Tonvale::UI::ControlLoading> ControlLoading;
    engine::Ref<engine::RectTransform> RectCurrentMission;
    engine::Ref<engine::RectTransform> RectBasicMission;
    engine::Ref<Tonvale::UI::CButton> ButtonBasicMission;
    engine::Ref<Tonvale::UI::CImage> ImageNotifyBasicMission;

    // Anchored places of the panel and rotations (degrees) of the arrow, open and closed.
    engine::Vector2 OpenTransformValue{0.0f, 0.0f};
    engine::Vector2 CloseTransformValue{-386.0f, 0.0f};
    engine::Vector3 OpenRotateValue{0.0f, 180.0f, 0.0f};
    engine::Vector3 CloseRotateValue{0.0f, 0.0f, 0.0f};

    bool isRefreshing = false;
    // The mission looked up last, and the record whose remaining time the panel watches (the first of
    // the shown type).
    std::optional<Tonvale::Models::Mission> mission;
    std::optional<Tonvale::Models::UserMission> userMission;

    // A guest (or no user) gets the login popup and nothing else; otherwise the panel turns to the other
    // type when the current one has nothing left to do, fills itself and slides open.
    void Open();
    void Close();
    // Nothing while the user has no mission list; otherwise the lines, the basic view and both dots.
    void Setup();
    void ChangeMissionView(Tonvale::Models::MissionType type);
    void SetupPeriodicMission();
    Tonvale::Models::MissionType MissionType() const { return missionType; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetMissionType(Tonvale::Models::MissionType type);
    void Slide(engine::Vector2 position, engine::Vector3 rotation);
    void SetPanelShown(bool shown);
    void StopRefresh();
    engine::Task<void> RefreshAsync();

    Tonvale::Models::MissionType missionType = Tonvale::Models::MissionType::DAILY;
    engine::Subscription missionSubscription;
    engine::TaskHandle refreshTask;
};
