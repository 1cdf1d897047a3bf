/*
 * Builds the object trees of two mission rows and of the list that scrolls over them, and
 * registers each builder under its template key. A builder first gives the root a sized
 * RectTransform, then adds the control component and stores references to the children in it. Both
 * rows take their common parts from BuildRowBase and share kRowSize, from which the list derives
 * its own width.
 */
#include "features/events/TeamMissionTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/events/ControlCompetitionTeamMissionManager.h"
#include "features/events/ControlTeamCompetitionEventMissionItem.h"
#include "ui/kit/lists/MissionRowLook.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Events {

namespace {

using UI::Palette;
using UI::TextRole;
using UI::MissionRowLook::kButtonSize;
using UI::MissionRowLook::kButtonX;
using UI::MissionRowLook::kRowSize;

}  // namespace

void BuildTeamCompetitionEventMissionRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
    auto& row = root.AddComponent<UI::ControlTeamCompetitionEventMissionItem>();
    row.SpriteBgDefault = UI::Theme::Picture("sprite/missions/row_team");
    row.SpriteBgCanReceived = UI::Theme::Picture("sprite/missions/row_team_reward");
    UI::MissionRowLook::BuildRowBase(root, row, "sprite/missions/row_team");
    // ImageBg and ImageBG are separate members whose names differ only in case; from here both
    // refer to one image. The copy comes after BuildRowBase because nothing else in this builder
    // sets ImageBG.
    row.ImageBg = row.ImageBG;
}

void BuildCompetitionTeamMissionRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
    auto& row = root.AddComponent<UI::ControlCompetitionTeamMissionItem>();
    // Has to run before the notice is made, which is placed under row.RectMain and dereferences it
    // unchecked.
    UI::MissionRowLook::BuildRowBase(root, row, "sprite/missions/row_team");
    // The notice over the buttons' place: the player's points are too few for the rewards.
    engine::GameObject& notice = UI::Child("RectNeedPoint", row.RectMain->GetGameObject(), {kButtonX - 20, 0}, {kButtonSize.x + 40, 84});
    // Refers to the parent of button, icon and caption, so switching this one object shows or
    // hides all three.
    row.RectNeedPoint = engine::RectTransformOf(notice);
    row.ButtonNeedPoint = &UI::ChildButton("ButtonNeedPoint", notice, {0, 0}, {kButtonSize.x + 40, 84}, "", UI::ButtonStyle::Secondary);
    UI::ChildIcon("Icon", row.ButtonNeedPoint->GetGameObject(), {0, 16}, {30, 30}, "sprite/missions/need_point", Palette::Gold);
    UI::SizedToFit(UI::ChildCaption("TextNeedPoint", row.ButtonNeedPoint->GetGameObject(), {0, -18}, {kButtonSize.x + 28, 30},
                                    "popup.teamcompetitionevent.needpoint", TextRole::Caption),
                   15);
    // A new row starts without the notice, which would otherwise cover the buttons.
    notice.SetActive(false);
}

void BuildCompetitionTeamMissionManager(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({kRowSize.x + 40, 360});
    auto& manager = root.AddComponent<UI::ControlCompetitionTeamMissionManager>();
    // The view is 40 wider than a row. The side padding below takes 12 + 12 = 24 of that, so a row
    // still has 16 to spare.
    engine::ScrollRect& scroll = UI::ChildScrollView("ScrollView", root, {0, 0}, {kRowSize.x + 40, 360});
    auto& stack = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = UI::Spacing::S;
    stack.padding = {12, 12, 12, 12};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    // The group only positions the rows. With control or expansion on, it would override the size
    // that the row builder sets.
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    manager.ScrollView = &scroll;
}

void RegisterTeamMissionTemplates(engine::TemplateRegistry& registry) {
    // The row keys come from constants of the UI types, so a changed key stays in step here; the
    // manager's key is a literal and has to be changed by hand.
    registry.Register(UI::ITeamCompetitionEventMissionRow::TemplateKey, BuildTeamCompetitionEventMissionRow);
    registry.Register(UI::ControlCompetitionTeamMissionManager::RowTemplateKey, BuildCompetitionTeamMissionRow);
    registry.Register("prefab/ui/event/ControlCompetitionTeamMissionManager", BuildCompetitionTeamMissionManager);
}

}  // namespace Tonvale::Events
