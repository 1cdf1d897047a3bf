#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/events/TaskEvent.h"
#include "models/events/TaskEventMission.h"
#include "models/events/TaskEventReward.h"

class AnimationController;
class ControlImageLanguage;

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Sprite;
class Text;
class UiOutline;
}  // namespace engine

namespace Tonvale::UI {

class ControlEventMissionGoalItem;
class ControlEventMissionImage;
class ControlPreventTouch;
class ControlTaskEventMissionItem;

class PopupTaskEvent;
struct PopupTaskEventArgs : VodiVoza::IPopupArgs<PopupTaskEvent> {
    explicit PopupTaskEventArgs(int32_t taskEventID) : TaskEventID(taskEventID) {}
    int32_t TaskEventID;
};

// One scrolling column of mission rows with its title.
struct TaskEventMissionColumn {
    engine::Ref<engine::ScrollRect> Scroll;
    engine::Ref<engine::Image> ImageBackground;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::UiOutline> OutlineTitle;
};

// A task event: its artwork and period, the gauge of the player's points with the goal rewards along it,
// and one or two columns of missions. The event is fetched afresh each time it opens; only its close
// button closes it.
class PopupTaskEvent : public Popup, public VodiVoza::IPopupSetupAsync<PopupTaskEvent> {
public:
    static constexpr std::string_view TypeName = "PopupTaskEvent";
    static constexpr float MaxGoalWidth = 800.0f;
    static constexpr float minGoalRectValue = 0.03f;
    static constexpr std::string_view animationClip = "CTR_EVENT_MISSION";
    static constexpr float GaugeSeconds = 0.5f;
    static constexpr std::string_view PeriodFormat = "{0}.{1:D2}.{2:D2} ~ {3}.{4:D2}.{5:D2}\n{6:D2}:{7:D2}({8})";

    std::string PopupTitle() const override { return "event_mission"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupTaskEvent>> popupArgs) override;
    // The back key does nothing here.
    void ClosePopup() override {}

    void ShortCutAction(const Models::TaskEventMission& mission);
    void RefreshTaskEvent();
    void GetTaskEventRewardItem(const Models::TaskEventReward& reward);
    void OnClickClose();

    // "(UTC+9)" without its parentheses: the whole hours of the local offset, truncated toward zero.
    static std::string UtcZoneText(int64_t offsetSeconds);
    // The period text of an event: its dates in local time and the zone of the local clock now.
    static std::string PeriodText(const Models::TaskEvent& taskEvent);

    // Template parts.
    engine::Ref<AnimationController> AnimationMain;
    engine::Ref<ControlPreventTouch> CtrPreventTouch;
    engine::Ref<engine::Button> ButtonClose;
    engine::Ref<engine::RectTransform> RectOneMission;
    TaskEventMissionColumn OneMission;
    engine::Ref<engine::RectTransform> RectDoubleMission;
    TaskEventMissionColumn LeftMission;
    TaskEventMissionColumn RightMission;
    engine::Ref<engine::Slider> SliderProgress;
    engine::Ref<engine::Image> ImageProgressBar;
    engine::Ref<engine::Image> ImageProgressBackground;
    engine::Ref<engine::RectTransform> RectGoalItemParent;
    engine::Ref<engine::RectTransform> RectCurrentGoal;
    engine::Ref<engine::Text> TextCurrentGoal;
    engine::Ref<engine::UiOutline> OutlineCurrentGoal;
    engine::Ref<engine::Image> ImageMainFrame;
    engine::Ref<::ControlImageLanguage> ImageTitle;
    engine::Ref<engine::Text> TextPeriod;
    engine::Ref<ControlEventMissionGoalItem> GoalItemTemplate;
    engine::Ref<ControlTaskEventMissionItem> MissionItemTemplate;

    // Working state.
    std::optional<Models::TaskEvent> currentTaskEvent;
    int64_t userGoalCount = 0;
    int64_t maxGoalCount = 0;
    std::vector<Models::TaskEventMission> dailyMission;
    std::vector<Models::TaskEventMission> accumulateMission;
    std::vector<Models::TaskEventMission> specailMission;
    int32_t missionIndex = 0;
    std::vector<engine::Ref<ControlTaskEventMissionItem>> ControlEventMissionItemList;
    int32_t ControlEventMissionItemIndex = 0;
    std::vector<engine::Ref<ControlEventMissionGoalItem>> ControlEventMissionGoalItemList;
    int32_t ControlEventMissionGoalItemIndex = 0;
    engine::Ref<ControlEventMissionImage> EventMissionImage;
    // The goal rewards of the event as last built, in list order.
    std::vector<Models::TaskEventReward> goalRewards;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<void> SetTaskEvent();
    engine::Task<void> BuildAndOpen();
    engine::Task<void> LoadArtwork();
    void ApplyArtwork();
    void GetMissionList();
    void SetMissionUIAddMultiTask();
    const std::vector<Models::TaskEventMission>* GetMission();
    void FillColumn(TaskEventMissionColumn& column, const std::vector<Models::TaskEventMission>& missions,
                    const std::shared_ptr<engine::Sprite>& background);
    ControlTaskEventMissionItem* TakeMissionItem();
    ControlEventMissionGoalItem* TakeGoalItem();
    engine::Task<void> SetGoalRewardItem(Models::TaskEventReward reward);
    void OpenUiAnimation();
    void OpenRowAnimations();
    void PlaceCurrentGoal(float value);
    engine::Task<void> PlayMain(float speed);
    engine::Task<void> RefreshTaskEventAsync();
    engine::Task<void> ClaimAsync(Models::TaskEventReward reward);
    engine::Task<void> CloseAsync();
    void SetPreventTouch(bool on);
    void SetSimpleLoading(bool on);
    bool IsTouchBlocked() const;

    std::vector<engine::Task<void>> pendingTasks;
    bool artworkLoaded = false;
    bool simpleLoading = false;
    bool claiming = false;
};

}  // namespace Tonvale::UI
