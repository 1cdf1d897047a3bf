/*
 * Builds the task event popup, the templates for its mission rows and goal markers, and the
 * artwork of one sample event. The popup builder lays out the head, the gauge, both column layouts
 * and a touch blocker, and stores pointers to them in PopupTaskEvent. Rows and markers are built
 * once under an inactive holder, as patterns for the real ones. Artwork is registered under a name
 * of its own, apart from the popup, so an event's look can differ without a change to the layout.
 * Positions are offsets from the parent and depend on each other, so moving one part usually means
 * checking its neighbours.
 */
#include "features/events/TaskEventTemplates.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/events/ControlTaskEventArtwork.h"
#include "features/events/ControlTaskEventGoalItem.h"
#include "features/events/ControlTaskEventMissionItem.h"
#include "features/events/PopupTaskEvent.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Log.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/MissionRowLook.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/ControlImageLanguage.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Vector2 kFrame{1200, 680};
constexpr float kGaugeY = 130.0f;
// Columns of height 360 reach from -146 - 180 = -326 to 34. That leaves 14 units to the frame's
// lower edge at -340, and keeps clear of the goal plates, whose lower edge is at 130 - 40 - 20 =
// 70 for a marker on the gauge line.
constexpr float kColumnsY = -146.0f;
constexpr engine::Vector2 kColumn{566, 360};
constexpr engine::Vector2 kRow{536, 104};
constexpr engine::Vector2 kMarkerSlot{64, 64};

// Taps pass through these pictures. Sliced is for frames and plates, whose corners must keep their
// shape when the size changes.
engine::Image& Picture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key,
                       bool sliced) {
    auto& image = Child(name, parent, position, size).AddComponent<CImage>();
    image.SetSprite(Theme::Picture(key));
    image.raycastTarget = false;
    if (sliced) image.type = engine::Image::Type::Sliced;
    return image;
}

// Adds the outline to the text's own object and returns it, so that a caller can keep it and
// change its colour later.
engine::UiOutline& Outlined(engine::Text& text, engine::Color colour) {
    auto& outline = text.GetGameObject().AddComponent<engine::UiOutline>();
    outline.effectColor = colour;
    outline.effectDistance = {2, -2};
    return outline;
}

// A progress bar whose fill stretches from the left edge by its value.
engine::Slider& Bar(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, engine::Image*& fillOut,
                    engine::Image*& trackOut, engine::Color colour) {
    auto& track = Child(name, parent, position, size).AddComponent<CImage>();
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    // The bar only displays a value; a drag by the player must not move it.
    slider.SetInteractable(false);
    auto& fill = Child("Fill", track.GetGameObject(), {0, 0}, size).AddComponent<CImage>();
    Theme::ApplySlider(track, fill, nullptr, colour);
    fill.type = engine::Image::Type::Sliced;
    // The slider sizes the fill by its anchors alone.
    engine::RectTransformOf(fill.GetGameObject())->Stretch();
    // The stretched fill follows the slider's anchors: at a quarter of the range, a bar 200 wide
    // shows 50 units of fill.
    slider.fillRect = engine::RectTransformOf(fill.GetGameObject());
    fillOut = &fill;
    trackOut = &track;
    return slider;
}

// The size on the root counts, because the column's layout group places rows without resizing
// them. At 536 a row fits the list width of 566 - 20 = 546 with 5 units to spare on either side.
void BuildMissionRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRow);
    engine::Image& card = ChildPanel("ImageBG", root, {0, 0}, kRow, PanelStyle::Card);
    engine::GameObject& face = card.GetGameObject();
    auto& row = root.AddComponent<ControlTaskEventMissionItem>();

    engine::GameObject& slot = Child("ControlItemReward", face, {-kRow.x / 2 + 52, 0}, MissionRowLook::kRowSlotSize);
    MissionRowLook::BuildRewardSlot(slot);
    row.ControlItemReward = slot.GetComponent<ControlItem>();

    auto& text = ChildText("TextDescription", face, {2, 22}, {280, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    text.alignment = engine::TextAnchor::MiddleLeft;
    SizedToFit(text, 14);
    row.TextDescription = &text;
    engine::Image* fill = nullptr;
    engine::Image* track = nullptr;
    // The bar spans -138 to 62 and the count 62 to 146, while the shortcut button begins at 206 -
    // 52 = 154. Widening one of them means moving the others.
    row.SliderProgress = &Bar("SliderProgress", face, {-38, -18}, {200, 16}, fill, track, Palette::Mint);
    // Just the fill is kept for a row; the track pointer is needed for the call and then dropped.
    row.ImageProgressFill = fill;
    auto& count = ChildText("TextCount", face, {104, -18}, {84, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist);
    row.TextCount = &count;
    row.ButtonShortcut = &ChildButton("ButtonShortcut", face, {kRow.x / 2 - 62, 0}, {104, 52}, "popup.taskevent.shortcut", ButtonStyle::Primary);
}

// The root is 40 wide and 1 high, with its origin on the gauge line, so a marker is placed by its
// x alone and its parts are measured up and down from the bar.
void BuildGoalMarker(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({40, 1});
    auto& marker = root.AddComponent<ControlEventMissionGoalItem>();
    // The reward above the bar, the required points on a plate below it.
    engine::GameObject& slot = Child("ControlItemReward", root, {0, 78}, kMarkerSlot);
    MissionRowLook::BuildRewardSlot(slot);
    marker.ControlItemReward = slot.GetComponent<ControlItem>();
    engine::Image& box = Picture("ImageGoalBox", root, {0, -40}, {40, 40}, "sprite/events/taskevent/goal_default", true);
    // Stretched over the marker's width; the set-up widens it past both edges.
    auto* boxRect = engine::RectTransformOf(box.GetGameObject());
    // With anchors on both edges, the width in sizeDelta is added to the marker's 40: 0 gives 40
    // and 20 gives 60. The {40, 40} passed to Picture would now mean 80, hence the new size below.
    // The height stays absolute because both y anchors are equal.
    boxRect->SetAnchorMin({0.0f, 0.5f});
    boxRect->SetAnchorMax({1.0f, 0.5f});
    boxRect->SetSizeDelta({0, 40});
    boxRect->SetAnchoredPosition({0, -40});
    marker.ImageGoalBox = &box;
    marker.ImageGoalItem = &ChildIcon("ImageGoalItem", box.GetGameObject(), {-24, -4}, {26, 26}, "sprite/icon/favorite_on", Palette::Gold);
    // Created before the gold count so that it lies behind it, 1 unit to the right and 2 lower.
    // Both texts have to be given the same number.
    auto& shadow = ChildText("TextGoalCountShadow", box.GetGameObject(), {15, -6}, {56, Theme::LineHeight(TextRole::Label)}, TextRole::Label,
                             Palette::Ink);
    marker.TextGoalCountShadow = &shadow;
    auto& count = ChildText("TextGoalCount", box.GetGameObject(), {14, -4}, {56, Theme::LineHeight(TextRole::Label)}, TextRole::Label,
                            Palette::Gold);
    marker.TextGoalCount = &count;
    // The whole marker answers a tap.
    auto& hit = Child("ButtonSelf", root, {0, 25}, {84, 170}).AddComponent<engine::Image>();
    // Invisible but still an image, which gives the button something for a tap to hit.
    hit.color = engine::Color::Clear();
    marker.ButtonSelf = &hit.GetGameObject().AddComponent<CButton>();
}

// The returned struct holds plain pointers to components that belong to the new objects, so
// copying it is cheap, and it is valid only as long as those objects exist.
TaskEventMissionColumn BuildColumn(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                   std::string_view background) {
    TaskEventMissionColumn column;
    engine::Image& ground = Picture(name, parent, position, size, background, true);
    column.ImageBackground = &ground;
    engine::GameObject& face = ground.GetGameObject();
    auto& title = ChildText("TextTitle", face, {0, size.y / 2 - 24}, {size.x - 40, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    title.fontStyle = engine::FontStyle::Bold;
    column.TextTitle = &title;
    column.OutlineTitle = &Outlined(title, engine::Color::Black());
    // For a height of 360 the list is 296 high and reaches from -170 to 126, leaving 54 units on
    // top for the title, centred at 156, and 10 below.
    engine::ScrollRect& scroll = ChildScrollView("ScrollMission", face, {0, -22}, {size.x - 20, size.y - 64});
    // Made clear so that the column's own background shows through; the component itself stays in
    // place.
    if (auto* image = scroll.GetGameObject().GetComponent<engine::Image>()) image->color = engine::Color::Clear();
    auto& list = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    list.spacing = Spacing::S;
    list.childAlignment = engine::TextAnchor::UpperCenter;
    // The group only positions the rows and leaves their size alone, so the template's size is
    // what appears.
    list.childControlWidth = list.childControlHeight = false;
    list.childForceExpandWidth = list.childForceExpandHeight = false;
    column.Scroll = &scroll;
    return column;
}

::AnimationController& MainClip(engine::GameObject& object) {
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    const std::string name(PopupTaskEvent::animationClip);
    // One name serves as the resource path and as the clip's name in the Animation. When loading
    // fails, the error is logged and the controller is still returned, so AnimationMain is set but
    // has no clip to play.
    if (auto clip = engine::Content::LoadResource<engine::AnimationClip>("anim/" + name))
        animation.AddClip(clip, name);
    else
        Log::Error("task event clip not found: anim/{0}", name);
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return controller;
}

// Fills the popup's fields while building from back to front: later children lie over earlier
// ones, which is why the touch blocker comes last.
void BuildPopupTaskEvent(engine::GameObject& root, PopupTaskEvent& popup) {
    engine::GameObject& main = Child("RectMain", root, {0, -8}, kFrame);
    popup.AnimationMain = &MainClip(main);
    engine::Image& frame = Picture("ImageMainFrame", main, {0, 0}, kFrame, "sprite/ui/frame_large", true);
    frame.color = Palette::Deep;
    popup.ImageMainFrame = &frame;

    // Head: the event's title picture, its period and the close button.
    auto& title = Child("ImageTitle", main, {-360, 290}, {400, 88}).AddComponent<CImage>();
    title.raycastTarget = false;
    auto& language = title.GetGameObject().AddComponent<::ControlImageLanguage>();
    language.ImageMain = &title;
    popup.ImageTitle = &language;
    // Hidden at first, because the title has no sprite yet at this point.
    title.GetGameObject().SetActive(false);
    ChildIcon("ImageClock", main, {214, 300}, {24, 24}, "sprite/icon/clock", Palette::Sky);
    ChildCaption("TextPeriodCaption", main, {296, 300}, {130, Theme::LineHeight(TextRole::Caption)}, "popup.taskevent.period", TextRole::Caption)
        .alignment = engine::TextAnchor::MiddleLeft;
    auto& period = ChildText("TextPeriod", main, {352, 260}, {300, 2 * Theme::LineHeight(TextRole::Label)}, TextRole::Label);
    period.alignment = engine::TextAnchor::MiddleLeft;
    popup.TextPeriod = &period;
    popup.ButtonClose = &ChildIconButton("ButtonClose", main, {556, 296}, {56, 56}, "sprite/icon/close", ButtonStyle::Quiet);

    // The gauge: 800 units from its left edge, the goal markers and the current points along it.
    engine::GameObject& gauge = Child("RectGauge", main, {40, kGaugeY}, {PopupTaskEvent::MaxGoalWidth, 22});
    ChildCaption("TextGaugeCaption", main, {-500, kGaugeY}, {140, Theme::LineHeight(TextRole::Label)}, "popup.taskevent.points", TextRole::Label);
    engine::Image* fill = nullptr;
    engine::Image* track = nullptr;
    popup.SliderProgress = &Bar("SliderProgress", gauge, {0, 0}, {PopupTaskEvent::MaxGoalWidth, 22}, fill, track, Palette::Gold);
    popup.ImageProgressBar = fill;
    popup.ImageProgressBackground = track;
    // The origin sits on the gauge's left edge, so a child's x is simply the distance along the
    // bar: a goal at half of the 800 units stands at x = 400.
    engine::GameObject& goals = Child("RectGoalItemParent", gauge, {-PopupTaskEvent::MaxGoalWidth / 2, 0}, {1, 1});
    popup.RectGoalItemParent = engine::RectTransformOf(goals);
    // Shares the markers' parent and thereby their origin, so the same distance places the current
    // points and the goals.
    engine::GameObject& current = Child("RectCurrentGoal", goals, {16, 28}, {80, 30});
    engine::Image& bubble = ChildPanel("ImageBubble", current, {-5, 0}, {72, 30}, PanelStyle::Card);
    bubble.raycastTarget = false;
    auto& points = ChildText("TextCurrentGoal", current, {-5, 0}, {72, Theme::LineHeight(TextRole::Label)}, TextRole::Label);
    points.fontStyle = engine::FontStyle::Bold;
    popup.TextCurrentGoal = &points;
    popup.OutlineCurrentGoal = &Outlined(points, engine::Color::Black());
    popup.RectCurrentGoal = engine::RectTransformOf(current);

    // The mission columns: one wide column, or a left and a right one.
    engine::GameObject& one = Child("RectOneMission", main, {0, kColumnsY}, {kFrame.x, kColumn.y});
    popup.RectOneMission = engine::RectTransformOf(one);
    popup.OneMission = BuildColumn("ImageOneMission", one, {0, 0}, {kColumn.x, kColumn.y}, "sprite/ui/frame");
    // Lies in the same place as RectOneMission, and both are active when built; the popup has to
    // show one and hide the other.
    engine::GameObject& two = Child("RectDoubleMission", main, {0, kColumnsY}, {kFrame.x, kColumn.y});
    popup.RectDoubleMission = engine::RectTransformOf(two);
    // The centre offset is 566 / 2 + 8 = 291, which leaves a gap of 16 between the columns and
    // puts their outer edges at 574, inside the frame's half width of 600.
    popup.LeftMission = BuildColumn("ImageLeftMission", two, {-(kColumn.x / 2 + 8), 0}, kColumn, "sprite/ui/frame");
    popup.RightMission = BuildColumn("ImageRightMission", two, {kColumn.x / 2 + 8, 0}, kColumn, "sprite/ui/frame");
    for (TaskEventMissionColumn* column : {&popup.OneMission, &popup.LeftMission, &popup.RightMission})
        column->ImageBackground->color = Palette::Raised;

    engine::GameObject& templates = Child("Templates", root, {0, 0}, {1, 1});
    // Switched off before the templates are built into it, so they are never shown or run as live
    // rows and markers.
    templates.SetActive(false);
    // The component is looked up on the built root, so BuildMissionRow must keep it there and not
    // on a child. BuildGoalMarker is bound in the same way.
    popup.MissionItemTemplate = engine::Build("ControlTaskEventMissionItem", BuildMissionRow, &templates)->GetComponent<ControlTaskEventMissionItem>();
    popup.GoalItemTemplate = engine::Build("ControlEventMissionGoalItem", BuildGoalMarker, &templates)->GetComponent<ControlEventMissionGoalItem>();

    engine::GameObject& blocker = Child("ControlPreventTouch", root, {0, 0}, {1920, 1080});
    // Stretch makes the blocker follow the root's size, whatever the screen's shape. The clear
    // image takes the taps once it is active, and it starts inactive so that the popup can be
    // used.
    engine::RectTransformOf(blocker)->Stretch();
    blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
    popup.CtrPreventTouch = &blocker.AddComponent<ControlPreventTouch>();
    blocker.SetActive(false);
}

// The sample event's artwork: its pictures and colours, and its name over the title plate.
void BuildHarbourLightsArtwork(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({1, 1});
    // Mostly a holder of sprites and colours; the name text below is the one visible thing that
    // this template creates.
    auto& art = root.AddComponent<ControlEventMissionImage>();
    art.SpriteMainFrame = Theme::Picture("sprite/events/taskevent/frame");
    art.SpriteGoalBox = Theme::Picture("sprite/events/taskevent/goalbox");
    art.SpriteProgressBar = Theme::Picture("sprite/events/taskevent/gauge_bar");
    art.SpriteProgressBackground = Theme::Picture("sprite/events/taskevent/gauge_back");
    art.SpriteOneMissionScroll = Theme::Picture("sprite/events/taskevent/column");
    art.SpriteDoubleMissionScrollLeft = Theme::Picture("sprite/events/taskevent/column_left");
    art.SpriteDoubleMissionScrollRight = Theme::Picture("sprite/events/taskevent/column_right");
    art.SpriteTitleEN = Theme::Picture("sprite/events/taskevent/title_en");
    art.SpriteTitleKO = Theme::Picture("sprite/events/taskevent/title_ko");
    art.SpriteTitleJP = Theme::Picture("sprite/events/taskevent/title_jp");
    art.ColorRemainTime = Palette::Text;
    art.ColorOneMissionTitleOutline = engine::Color::FromBytes(90, 56, 10);
    art.ColorDoubleMissionLeftTitleOutline = engine::Color::FromBytes(14, 60, 96);
    art.ColorDoubleMissionRightTitleOutline = engine::Color::FromBytes(96, 20, 56);
    art.ColorProgressText = Palette::Gold;
    art.ColorProgressFontOutLine = Palette::Ink;
    // Its x of -360 is that of the popup's title picture, and its width of 280 stays within the
    // picture's 400. This fits when the artwork's origin lies at the centre of RectMain.
    auto& name = ChildText("TextEventName", root, {-360, 278}, {280, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    name.fontStyle = engine::FontStyle::Bold;
    SizedToFit(Localized(name, "taskevent.sample_harbour_lights"), 16);
}

}  // namespace

}  // namespace Tonvale::UI

namespace Tonvale::Events {

void RegisterTaskEventTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupTaskEvent>(registry, UI::BuildPopupTaskEvent, VodiVoza::UI::IndicatorFlags::NONE);
    // The name is "taskevent_" followed by "taskevent.sample_harbour_lights", the string that also
    // serves as the text key of the event's name.
    registry.Register("taskevent_taskevent.sample_harbour_lights", UI::BuildHarbourLightsArtwork);
}

}  // namespace Tonvale::Events
