/*
 * Drives one mission tab button: its title, its alarm dot and its selected look.
 * SetupMissionTypeItem stores the tab and the callback and draws at once, while a click merely
 * passes the stored tab to the callback. The button does not select itself; SetSelected has to be
 * called for that.
 */
#include "features/missions/rows/ControlMissionTypeItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "features/missions/MissionHelper.h"
#include "frame/localisation/L.h"
#include "frame/util/Log.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlMissionTypeItem::Awake() {
    if (Button)
        AddSubscription(Button->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // Both members are read at click time, so the subscription made in Awake also serves a
            // tab and action set later. Clicks before that are ignored.
            if (ActionSelf) ActionSelf(MissionTabType);
        }));
}

void ControlMissionTypeItem::SetupMissionTypeItem(Tonvale::MissionTabType missionTabType, std::function<void(Tonvale::MissionTabType)> actionSelf) {
    MissionTabType = missionTabType;
    ActionSelf = std::move(actionSelf);
    RefreshUI();
}

void ControlMissionTypeItem::RefreshUI() {
    using Helper::MissionHelper;
    const char* titleKey = nullptr;
    bool alarm = false;
    switch (MissionTabType) {
        case Tonvale::MissionTabType::DAILY:
            titleKey = "word.daily";
            // The daily tab has two sources for its dot: either a daily mission or the attendance
            // reward is enough.
            alarm = MissionHelper::IsPeriodicDailyMissionAlarmOn() || MissionHelper::IsAttendanceAlarmOn();
            break;
        case Tonvale::MissionTabType::WEEKLY:
            titleKey = "word.weekly";
            alarm = MissionHelper::IsPeriodicWeeklyMissionAlarmOn();
            break;
        case Tonvale::MissionTabType::BATTLEPASSMISSION:
            titleKey = "word.battlepassmission";
            alarm = MissionHelper::IsBattlePassMissionAlarmOn();
            break;
        case Tonvale::MissionTabType::TEAMCOMPETITIONEVENT:
            titleKey = "word.eventmission";
            alarm = MissionHelper::IsTeamCompetitionMissionAlarmOn();
            break;
        // Returning here keeps the null titleKey away from the lookup below.
        default: Log::Error("ControlMissionTypeItem: tab {0} has no button", static_cast<int32_t>(MissionTabType)); return;
    }
    if (TextTitle) TextTitle->SetText(L::Get(titleKey));
    if (RectAlarm) RectAlarm->GetGameObject().SetActive(alarm);
}

void ControlMissionTypeItem::SetSelected(bool selected) {
    // Selection touches only the title's color and the marker, which RefreshUI leaves alone, so
    // the alarm can be redrawn without losing it.
    if (TextTitle) TextTitle->color = selected ? engine::Color::White() : ColorUnSelected;
    if (RectSelcted) RectSelcted->GetGameObject().SetActive(selected);
}

}  // namespace Tonvale::UI
