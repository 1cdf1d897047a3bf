/*
 * Builds the object trees of the mission rows and the mission tab button in code, and registers
 * each builder under its template name. A row builder gives the root a RectTransform and a row
 * component, hands that component its state pictures, then calls BuildRowBase for the parts the
 * rows share. Whatever a row has beyond that, such as the ticket button or a fixed title, is added
 * last, because it uses members of the row that have to be set by then. The tab button does
 * without BuildRowBase: its children are made one by one and stored in the component as they
 * appear.
 */
#include "features/missions/rows/MissionRowTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/missions/rows/ControlAttendanceItem.h"
#include "features/missions/rows/ControlBattlePassMissionItem.h"
#include "features/missions/rows/ControlMissionTypeItem.h"
#include "features/missions/rows/ControlPeriodicMissionItem.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/MissionRowLook.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Missions {

namespace {

using UI::Palette;
using UI::TextRole;

using UI::MissionRowLook::BuildRowBase;
using UI::MissionRowLook::kRowSize;
using UI::MissionRowLook::kTicketX;

}  // namespace

void BuildPeriodicMissionRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
    auto& row = root.AddComponent<UI::ControlPeriodicMissionItem>();
    row.SpriteDailyProceeding = UI::Theme::Picture("sprite/missions/row_daily");
    row.SpriteDailyReward = UI::Theme::Picture("sprite/missions/row_daily_reward");
    row.SpriteWeeklyProceeding = UI::Theme::Picture("sprite/missions/row_weekly");
    row.SpriteWeeklyReward = UI::Theme::Picture("sprite/missions/row_weekly_reward");
    BuildRowBase(root, row, "sprite/missions/row_daily");
    // The button is parented to RectMain, which is dereferenced here, so this step has to stay
    // behind BuildRowBase.
    row.ButtonPeriodicClearTicket = &UI::ChildIconButton("ButtonPeriodicClearTicket", row.RectMain->GetGameObject(), {kTicketX, 0}, {56, 56},
                                                         "sprite/missions/ticket", UI::ButtonStyle::Secondary);
}

void BuildBattlePassMissionRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
    auto& row = root.AddComponent<UI::ControlBattlePassMissionItem>();
    row.SpriteDefault = UI::Theme::Picture("sprite/missions/row_pass");
    row.SpriteReward = UI::Theme::Picture("sprite/missions/row_pass_reward");
    BuildRowBase(root, row, "sprite/missions/row_pass");
}

void BuildAttendanceRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
    auto& row = root.AddComponent<UI::ControlAttendanceItem>();
    // Attendance borrows the weekly picture while it runs and the daily reward picture for its
    // reward, so replacing either asset changes this row as well.
    row.SpriteProceeding = UI::Theme::Picture("sprite/missions/row_weekly");
    row.SpriteReward = UI::Theme::Picture("sprite/missions/row_daily_reward");
    BuildRowBase(root, row, "sprite/missions/row_weekly");
    UI::Localized(*row.TextTitle, "popup.mission.attendance");
}

void BuildMissionTypeItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({200, 60});
    auto& tab = root.AddComponent<UI::ControlMissionTypeItem>();
    tab.Button = &UI::ChildButton("Button", root, {0, 0}, {200, 60}, "", UI::ButtonStyle::Secondary);
    tab.TextTitle = &UI::ChildText("TextTitle", tab.Button->GetGameObject(), {0, 0}, {180, 40}, TextRole::Body);
    engine::GameObject& selected = UI::Child("RectSelcted", root, {0, -34}, {160, 6});
    selected.AddComponent<engine::Image>().color = Palette::Bloom;
    tab.RectSelcted = engine::RectTransformOf(selected);
    engine::GameObject& alarm = UI::Child("RectAlarm", root, {92, 24}, {18, 18});
    auto& dot = alarm.AddComponent<UI::CImage>();
    dot.SetSprite(UI::Theme::Picture("sprite/ui/badge"));
    dot.color = Palette::Danger;
    // The dot must not catch the pointer, or a tap on it would miss the tab button underneath.
    dot.raycastTarget = false;
    tab.RectAlarm = engine::RectTransformOf(alarm);
    // The tab starts without an alarm. RectAlarm is taken first, so the component can still reach
    // the inactive object and show it later.
    alarm.SetActive(false);
}

void RegisterRowTemplates(engine::TemplateRegistry& registry) {
    registry.Register(kPeriodicMissionRowTemplate, BuildPeriodicMissionRow);
    registry.Register(kBattlePassMissionRowTemplate, BuildBattlePassMissionRow);
    registry.Register(kAttendanceRowTemplate, BuildAttendanceRow);
    registry.Register(kMissionTypeItemTemplate, BuildMissionTypeItem);
}

}  // namespace Tonvale::Missions
