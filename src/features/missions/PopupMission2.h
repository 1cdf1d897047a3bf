#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "features/missions/MissionTypes.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/missions/UserMission.h"

namespace engine {
class GameObject;
class ScrollRect;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlAttendanceItem;
class ControlBattlePassMissionItem;
class ControlLoading;
class ControlMissionItem;
class ControlMissionTypeItem;
class ControlPeriodicMissionItem;

class PopupMission2;
struct PopupMission2Args : VodiVoza::IPopupArgs<PopupMission2> {
    explicit PopupMission2Args(Tonvale::MissionTabType missionTabType) : MissionTabType(missionTabType) {}
    Tonvale::MissionTabType MissionTabType;
};

// The mission screen: the tab bar (daily, weekly, pass missions, team event missions), the rows of the
// current tab drawn from User, receive-all, and the time left until the tab's missions renew.
class PopupMission2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupMission2> {
public:
    static constexpr std::string_view TypeName = "PopupMission2";
    std::string PopupTitle() const override { return "mission_detail"; }

    // Makes the tab buttons of the released tabs and lays out the tab asked for.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMission2>> popupArgs) override;

    // A tab button's action: a tab other than the current one plays the scroll sound and is laid out.
    void SelectMissionType(Tonvale::MissionTabType missionTabType);
    // The same without the sound and the equality test.
    void SetMissionType(Tonvale::MissionTabType missionTabType);
    // Lays the current tab out from User.
    void Setup();
    // Redraws the popup's own parts: receive-all, stamps, the top bar's tickets and the tab dots.
    void RefreshUI();
    // Keeps the ids of the shown rows not yet completed, then lays out again: those completed meanwhile stamp.
    void RefreshMission();
    // Receive-all of the current tab.
    engine::Task<void> ReceiveAll();

    // The seconds shown by the countdown; empty on a daily or weekly tab without a record.
    std::optional<double> CurrentRemainingTime() const;

    // From the template.
    engine::Ref<ControlAttendanceItem> controlAttendanceItem;
    engine::Ref<engine::ScrollRect> ScrollViewMission;
    engine::Ref<engine::ScrollRect> ScrollViewMissionType;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonGetAll;
    engine::Ref<CRichText> TextGetAll;
    engine::Ref<CRichText> TextRemainTime;
    engine::Ref<ControlLoading> ControlLoadingUpdate;

    std::vector<engine::Ref<ControlPeriodicMissionItem>> controlPeriodicMissionItemList;
    std::vector<engine::Ref<ControlBattlePassMissionItem>> controlBattlePassMissionItemList;
    // The team rows, each also an ITeamCompetitionEventMissionRow.
    std::vector<engine::Ref<ControlMissionItem>> controlTeamCompetitionEventMissionItemList;
    std::vector<engine::Ref<ControlMissionTypeItem>> MissionTypeItemList;

    Tonvale::MissionTabType missionTabType = Tonvale::MissionTabType::DAILY;
    // The records of the current daily or weekly tab, in display order.
    std::vector<Models::UserMission> userMissions;
    // Ids of the rows shown and not completed just before a re-layout.
    std::vector<int64_t> UserMissinIdList;
    // The countdown of the pass and team tabs, in seconds.
    double remainingTime = 0.0;
    std::string remainStringFormat;
    // From creation to the first layout, and while a receive-all runs: the spinner shows, the countdown pauses.
    bool isRefreshing = true;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetRefreshing(bool on);
    // Row i of a pool, shown; made from its template under the list when missing.
    template <class Row>
    Row* PooledRow(std::vector<engine::Ref<Row>>& pool, size_t index, const char* templateKey);
    // The stamps of the rows that just completed, with the sound once.
    template <class Row>
    void PlayStamps(const std::vector<engine::Ref<Row>>& pool);
    void DrawReceiveAll(bool claimable);
    void DrawRemainingTime(double seconds);
};

}  // namespace Tonvale::UI
