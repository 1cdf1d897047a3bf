/*
 * Builds the object trees of the experience overlay, the performer-level popup, the achievement
 * scene and the achievement notice in code. Each builder gets a root and the component that will
 * run it, creates the children, and stores pointers to the parts in the component's fields.
 * Siblings are created back to front, so the order of the calls is also the drawing order. Small
 * helpers give pictures, bars, reward slots and particles a common setup. List rows are built once
 * under an inactive "Templates" object for the lists to use as patterns.
 */
#include "features/missions/PerformerTemplates.h"

#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/achievement/AchievementRowHelper.h"
#include "features/missions/ControlPerformerEXP.h"
#include "features/missions/PopupGetAchievement2.h"
#include "features/missions/PopupPerformerLevel.h"
#include "features/missions/SceneAchievement.h"
#include "features/missions/performer/ControlPerformerLevelScrollItem.h"
#include "features/missions/performer/ControlPerformerLevelScrollView.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Log.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/MissionRowLook.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Missions {

namespace {

using UI::ButtonStyle;
using UI::Palette;
using UI::PanelStyle;
using UI::TextRole;
using UI::Theme;

// The on and off boxes are a pair: Box starts out with the off sprite, and the overlay and the
// level cell each receive both so they can swap them.
constexpr std::string_view kBoxOn = "sprite/missions/performer/box_on";
constexpr std::string_view kBoxOff = "sprite/missions/performer/box_off";
constexpr std::string_view kGlow = "sprite/missions/performer/glow";
// The size of a level cell and of the three groups laid over each other inside it.
constexpr engine::Vector2 kCellSize{200, 400};
// Track, fill and marker of a cell share this height; changing it for one alone would take the
// marker off its bar.
constexpr float kBarY = -70.0f;

engine::RectTransform* RectOf(engine::GameObject& object) { return engine::RectTransformOf(object); }

// An object with nothing but its rect, used to move or switch several parts together.
engine::RectTransform* Group(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    return RectOf(UI::Child(name, parent, position, size));
}

// Pictures are decoration: they keep the sprite's proportions inside `size` and let touches
// through to whatever lies beneath.
UI::CImage& Picture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key,
                    engine::Color colour = engine::Color::White()) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    image.SetSprite(Theme::Picture(key));
    image.color = colour;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// Starts as a Picture and then undoes the fixed proportions, since a sliced sprite has to stretch
// to the whole of `size` while its borders keep their width.
UI::CImage& Box(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    UI::CImage& box = Picture(name, parent, position, size, kBoxOff);
    box.preserveAspect = false;
    box.type = engine::Image::Type::Sliced;
    return box;
}

// A horizontally filled image, whose visible part follows its fill amount while the rect stays the
// same. The amount isn't set here; the component that receives the pointer has to do it. Callers
// make the fill a little smaller than its track: 372 by 16 in 380 by 22 leaves 4 at each end and 3
// above and below.
UI::CImage& FillBar(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, engine::Color colour) {
    auto& fill = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    fill.SetSprite(Theme::Picture("sprite/ui/bar"));
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.color = colour;
    fill.raycastTarget = false;
    return fill;
}

UI::ControlItem& Slot(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& object = UI::Child(name, parent, position, UI::MissionRowLook::kRowSlotSize);
    UI::MissionRowLook::BuildRewardSlot(object);
    // Relies on BuildRewardSlot putting a ControlItem on the object; without it this would
    // dereference null.
    return *object.GetComponent<UI::ControlItem>();
}

// Missing or unreadable settings are logged and the build goes on, so the caller gets a particle
// system either way, then with its default settings or what had been applied.
engine::ParticleSystem& Particles(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& object = UI::Child(name, parent, position, {8, 8});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    std::string error;
    if (auto text = engine::Content::LoadResource<engine::TextAsset>("particles/aqua_burst"); !text)
        Log::Error("performer particles not found");
    else if (!particles.ApplySettings(text->text, error))
        Log::Error("performer particles: {0}", error);
    // Set after the settings text, so these two values win over anything the text says about them.
    // Nothing plays until the owner starts it.
    particles.playOnAwake = false;
    particles.sprite = Theme::Picture("sprite/characters/star");
    object.AddComponent<engine::UiParticles>();
    return particles;
}

// A popup clip over the object's group alpha and scale.
::AnimationController& PopClip(engine::GameObject& object, std::string_view clip) {
    // The clip's curves have an empty path, meaning this very object, so the CanvasGroup they fade
    // must sit here and not on a child.
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // Over 0.25 seconds alpha goes from 0 to 1 and the x and y scale from 0.92 to 1. The doubled
    // braces are escapes for Format and come out as single JSON braces; only {0} is replaced, by
    // the clip name.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.25, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.25, 1]]}}, {{"path": "", "type": "Transform", "property": "localScale.x", "keys": [[0, 0.92], [0.25, 1]]}}, {{"path": "", "type": "Transform", "property": "localScale.y", "keys": [[0, 0.92], [0.25, 1]]}}]}})",
        clip)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    // Has to be the same name as in the clip's JSON, as the controller refers to the clip by it.
    controller.currentClipName = std::string(clip);
    return controller;
}

// A full-size cover that catches touches: the image is fully transparent but still a raycast
// target. It starts inactive, and since siblings are layered in creation order it must be created
// after everything it is to cover.
UI::ControlPreventTouch& Blocker(engine::GameObject& root) {
    engine::GameObject& blocker = UI::Child("ControlPreventTouch", root, {0, 0}, {1280, 720});
    RectOf(blocker)->Stretch();
    blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
    auto& prevent = blocker.AddComponent<UI::ControlPreventTouch>();
    blocker.SetActive(false);
    return prevent;
}

// ---- The experience overlay ----

void BuildOverlay(engine::GameObject& object, UI::ControlPerformerEXP& overlay) {
    // 1280 by 720 is the layout size the positions are worked out in; Stretch then ties the rect
    // to its parent, so the overlay covers other screen shapes as well.
    overlay.RectMainRoot = Group("RectMainRoot", object, {0, 0}, {1280, 720});
    overlay.RectMainRoot->Stretch();
    engine::GameObject& main = overlay.RectMainRoot->GetGameObject();
    // First child of the main rect, so the dimming lies behind all the panels.
    engine::Image& scrim = UI::Child("ImageScrim", main, {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    RectOf(scrim.GetGameObject())->Stretch();
    scrim.color = Palette::Scrim;

    // Groups the level panel and the next reward so they can be moved or hidden as one. The hurdle
    // panel hangs directly on the main rect and stays independent of it.
    overlay.RectCurrent = Group("RectCurrent", main, {0, 0}, {720, 600});
    engine::GameObject& current = overlay.RectCurrent->GetGameObject();
    // The level panel: the level now, the bar to the next one, and the next level.
    engine::Image& level = UI::ChildPanel("RectLevel", current, {0, 0}, {680, 190}, PanelStyle::Popup);
    // This panel and RectNextReward are both created at the centre of RectCurrent, so they overlap
    // until one of them is moved or hidden.
    overlay.RectLevel = RectOf(level.GetGameObject());
    engine::GameObject& panel = level.GetGameObject();
    UI::ChildCaption("TextTitle", panel, {0, 62}, {600, Theme::LineHeight(TextRole::Label)}, "performerexp.title", TextRole::Label);
    UI::ChildCaption("TextCurrentCaption", panel, {-270, 22}, {110, Theme::LineHeight(TextRole::Caption)}, "performerexp.level", TextRole::Caption);
    // The current level stands at x -270 and the next at 270, each 110 wide. Their inner edges are
    // at -215 and 215, which leaves 25 on either side of the 380 wide track between them.
    overlay.TextCurrentLevel = &UI::ChildText("TextCurrentLevel", panel, {-270, -14}, {110, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    UI::ChildCaption("TextNextCaption", panel, {270, 22}, {110, Theme::LineHeight(TextRole::Caption)}, "performerexp.nextlevel", TextRole::Caption);
    overlay.TextNextLevel = &UI::ChildText("TextNextLevel", panel, {270, -14}, {110, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Mist);
    UI::ChildPanel("ImageEXPTrack", panel, {0, -4}, {380, 22}, PanelStyle::Inset);
    overlay.ImageEXP = &FillBar("ImageEXP", panel, {0, -4}, {372, 16}, Palette::Bloom);
    overlay.TextPercent = &UI::ChildText("TextPercent", panel, {0, -44}, {200, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    // Glow and particles are centred on the current level's number, so they have to move along if
    // that text is moved.
    overlay.ImageLevelGlowEffect = &Picture("ImageLevelGlowEffect", panel, {-270, -10}, {150, 150}, kGlow);
    overlay.ImageLevelGlowEffect->GetGameObject().SetActive(false);
    overlay.ParticleSystemLevel = &Particles("ParticleSystemLevel", panel, {-270, -10});

    // The next reward.
    engine::Image& next = UI::ChildPanel("RectNextReward", current, {0, 0}, {420, 130}, PanelStyle::Card);
    // Kept as a rect of its own, so the reward card can be animated or hidden apart from the level
    // panel.
    overlay.RectNextReward = RectOf(next.GetGameObject());
    UI::ChildCaption("TextNextReward", next.GetGameObject(), {-70, 0}, {220, Theme::LineHeight(TextRole::Label)}, "performerexp.nextreward", TextRole::Label);
    overlay.ControlItemNextReward = &Slot("ControlItemNextReward", next.GetGameObject(), {120, 0});

    // The hurdle mission.
    engine::Image& hurdle = UI::ChildPanel("RectHurdle", main, {0, 0}, {620, 220}, PanelStyle::Popup);
    overlay.RectHurdle = RectOf(hurdle.GetGameObject());
    engine::GameObject& h = hurdle.GetGameObject();
    // The parts of the hurdle's reward share the centre {-210, 10} and are stacked by creation:
    // glow, box, item, glow effect, particles. The glow is 170 wide and the box 130, so a rim of
    // 20 shows around the box. The effect comes after the item and therefore shines over it.
    overlay.ImageHurdleGlow = &Picture("ImageHurdleGlow", h, {-210, 10}, {170, 170}, kGlow, Palette::Gold.WithAlpha(0.6f));
    overlay.ImageHurdleBox = &Box("ImageHurdleBox", h, {-210, 10}, {130, 130});
    overlay.ControlItemHurdle = &Slot("ControlItemHurdle", h, {-210, 10});
    overlay.ImageHurdleGlowEffect = &Picture("ImageHurdleGlowEffect", h, {-210, 10}, {170, 170}, kGlow);
    overlay.ParticleSystemHurdle = &Particles("ParticleSystemHurdle", h, {-210, 10});
    Picture("ImageHurdleIcon", h, {-10, 64}, {40, 40}, "sprite/missions/performer/hurdle");
    overlay.TextHurdleCaption = &UI::ChildCaption("TextHurdleCaption", h, {110, 64}, {200, Theme::LineHeight(TextRole::Label)}, "performerlevel.hurdle", TextRole::Label);
    overlay.TextHurdleCaption->alignment = engine::TextAnchor::MiddleLeft;
    overlay.TextHurdleMission = &UI::SizedToFit(UI::ChildText("TextHurdleMission", h, {90, 4}, {360, 60}, TextRole::Body), 14);
    overlay.ButtonMoveToMission = &UI::ChildButton("ButtonMoveToMission", h, {90, -70}, {240, 52}, "performerlevel.movetomission", ButtonStyle::Primary);

    // The skip and close buttons are each stored twice, as a rect for placing or hiding and as a
    // CButton for clicks. Both pointers of a pair lead to the same object.
    overlay.RectEXPSkip = RectOf(UI::ChildButton("ButtonEXPSkip", main, {540, -300}, {160, 52}, "performerexp.skip", ButtonStyle::Quiet).GetGameObject());
    overlay.ButtonEXPSkip = overlay.RectEXPSkip->GetGameObject().GetComponent<UI::CButton>();
    overlay.RectClose = RectOf(UI::ChildButton("ButtonClose", main, {0, -300}, {220, 60}, "word.ok", ButtonStyle::Primary).GetGameObject());
    overlay.ButtonClose = overlay.RectClose->GetGameObject().GetComponent<UI::CButton>();

    // Created last under the main rect, so while active it lies over the skip and close buttons
    // too and takes their touches. Buttons added after it would not be covered.
    engine::GameObject& blocker = UI::Child("RectPreventTouch", main, {0, 0}, {1280, 720});
    RectOf(blocker)->Stretch();
    blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
    overlay.RectPreventTouch = RectOf(blocker);
    // Sits on the root next to the component, not under RectMainRoot, so switching that rect off
    // leaves the source's own object active.
    overlay.AudioSourceLoop = &object.AddComponent<engine::AudioSource>();
    overlay.SpriteBoxDisabled = Theme::Picture(kBoxOff);
    overlay.SpriteBoxActivate = Theme::Picture(kBoxOn);
}

// ---- The performer-level popup ----

void BuildLevelCell(engine::GameObject& root) {
    // One cell pattern serves all row kinds. RectStart, RectLevel and RectHurdle have the same
    // place and size, so a cell has to show the group that fits its row and hide the others, or
    // they would overlap.
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kCellSize);
    auto& cell = root.AddComponent<UI::ControlPerformerLevelScrollItem>();
    cell.SpriteBoxActivate = Theme::Picture(kBoxOn);
    cell.SpriteBoxDisabled = Theme::Picture(kBoxOff);

    // The bar between cells, under everything else.
    cell.RectProgressBack = Group("RectProgressBack", root, {0, kBarY}, {UI::ControlPerformerLevelScrollItem::PROGRESS_WIDTH + 52, 14});
    engine::Image& track = UI::ChildPanel("ImageTrack", cell.RectProgressBack->GetGameObject(), {0, 0}, {UI::ControlPerformerLevelScrollItem::PROGRESS_WIDTH + 52, 14}, PanelStyle::Inset);
    track.raycastTarget = false;
    // The fill created next is a sibling of this rect, not its child, so resizing or hiding
    // RectProgressFront doesn't touch ImageProgress.
    cell.RectProgressFront = Group("RectProgressFront", root, {0, kBarY}, {UI::ControlPerformerLevelScrollItem::PROGRESS_WIDTH, 10});
    cell.ImageProgress = &FillBar("ImageProgress", root, {0, kBarY}, {UI::ControlPerformerLevelScrollItem::PROGRESS_WIDTH + 44, 8}, Palette::Bloom);

    cell.RectStart = Group("RectStart", root, {0, 0}, kCellSize);
    Picture("ImageStart", cell.RectStart->GetGameObject(), {0, 30}, {96, 96}, "sprite/missions/performer/start");
    UI::ChildCaption("TextStart", cell.RectStart->GetGameObject(), {0, -20}, {180, Theme::LineHeight(TextRole::Label)}, "performerlevel.start", TextRole::Label);

    cell.RectLevel = Group("RectLevel", root, {0, 0}, kCellSize);
    engine::GameObject& level = cell.RectLevel->GetGameObject();
    cell.TextLevelCaption = &UI::ChildCaption("TextLevelCaption", level, {0, 160}, {180, Theme::LineHeight(TextRole::Caption)}, "performerexp.level", TextRole::Caption);
    cell.TextLevel = &UI::ChildText("TextLevel", level, {0, 128}, {180, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    cell.TextLevel->fontStyle = engine::FontStyle::Bold;
    // The box comes before the slot at the same centre, so the item is drawn on top of its frame.
    cell.ImageBoxLevel = &Box("ImageBoxLevel", level, {0, 36}, {130, 130});
    cell.ControlItemLevel = &Slot("ControlItemLevel", level, {0, 36});
    cell.ButtonGetLevelReward = &UI::ChildButton("ButtonGetLevelReward", level, {0, -126}, {160, 52}, "performerlevel.receive", ButtonStyle::Gold);

    cell.RectHurdle = Group("RectHurdle", root, {0, 0}, kCellSize);
    engine::GameObject& hurdle = cell.RectHurdle->GetGameObject();
    Picture("ImageHurdleIcon", hurdle, {0, 158}, {34, 34}, "sprite/missions/performer/hurdle");
    cell.TextHurdleCaption = &UI::ChildCaption("TextHurdleCaption", hurdle, {0, 128}, {180, Theme::LineHeight(TextRole::Label)}, "performerlevel.hurdle", TextRole::Label);
    cell.ImageBoxHurdle = &Box("ImageBoxHurdle", hurdle, {0, 36}, {130, 130});
    cell.ControlItemHurdle = &Slot("ControlItemHurdle", hurdle, {0, 36});
    // The 48 wide mark at {44, 76} lies over the upper right corner of the 130 wide box centred at
    // {0, 36}. It is created after box and item so that neither hides it.
    cell.RectMissionCompleted = RectOf(Picture("RectMissionCompleted", hurdle, {44, 76}, {48, 48}, "sprite/missions/performer/completed").GetGameObject());
    // Squeezed between bar and button: the track ends at -77, this text runs from -84 to -128, and
    // the buttons begin at -136. A taller text would run into one of them.
    cell.TextHurdleDescription = &UI::SizedToFit(UI::ChildText("TextHurdleDescription", hurdle, {0, -106}, {190, 44}, TextRole::Caption, Palette::Mist), 10);
    // This button and ButtonMoveToMission take up the same spot, so no more than one of them
    // should be active at a time; the later one would cover the other.
    cell.ButtonGetMissionReward = &UI::ChildButton("ButtonGetMissionReward", hurdle, {0, -160}, {160, 48}, "performerlevel.receive", ButtonStyle::Gold);
    cell.ButtonMoveToMission = &UI::ChildButton("ButtonMoveToMission", hurdle, {0, -160}, {160, 48}, "performerlevel.movetomission", ButtonStyle::Primary);

    // The marker stands on the bar's left end and moves right with the fraction.
    engine::GameObject& anchor = UI::Child("RectMarkerAnchor", root, {-UI::ControlPerformerLevelScrollItem::PROGRESS_WIDTH * 0.5f, kBarY}, {0, 0});
    // The anchor is a point without size at the bar's left end, so the marker's local x is simply
    // its distance along the bar. At a fraction of one half, x is PROGRESS_WIDTH * 0.5, which is
    // the middle of the cell.
    cell.RectCurrentPosition = Group("RectCurrentPosition", anchor, {0, 0}, {60, 80});
    engine::GameObject& marker = cell.RectCurrentPosition->GetGameObject();
    Picture("ImageMarker", marker, {0, 26}, {30, 36}, "sprite/missions/performer/marker");
    cell.TextCurrentPercent = &UI::ChildText("TextCurrentPercent", marker, {0, 56}, {80, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Bloom);
    // Starts hidden, so a cell shows the marker only after being told to.
    cell.RectCurrentPosition->GetGameObject().SetActive(false);
}

void BuildPerformerLevel(engine::GameObject& root, UI::PopupPerformerLevel& popup) {
    // Positions inside the frame are derived from this size: the title's centre is at 620 * 0.5 -
    // 44 = 266, level with the help button. RectBack below uses fixed numbers and doesn't follow a
    // change here.
    const engine::Vector2 size{1180, 620};
    engine::Image& body = UI::ChildPanel("RectBody", root, {0, -10}, size, PanelStyle::Popup);
    engine::GameObject& frame = body.GetGameObject();
    UI::ChildCaption("TextTitle", frame, {0, size.y * 0.5f - 44}, {600, Theme::LineHeight(TextRole::Title)}, "popup.performerlevel.title", TextRole::Title)
        .color = Palette::Text;
    popup.ButtonTutorial = &UI::ChildIconButton("ButtonTutorial", frame, {-size.x * 0.5f + 56, size.y * 0.5f - 44}, {56, 56}, "sprite/icon/help", ButtonStyle::Quiet);

    // The list: a padded frame whose sides follow the canvas width.
    engine::GameObject& listObject = UI::Child("ScrollViewPerformerLevel", frame, {0, 0}, {size.x - 80, 440});
    auto* listRect = RectOf(listObject);
    // With both anchors on one point the size delta is the real size, so setting the width resizes
    // the list directly. Stretched anchors would turn it into a difference from the parent's
    // width.
    listRect->SetAnchorMin({0.5f, 0.5f});
    listRect->SetAnchorMax({0.5f, 0.5f});
    Theme::ApplyPanel(listObject.AddComponent<engine::Image>(), PanelStyle::Inset);
    // Clips the cells that scroll past the edges of the frame.
    listObject.AddComponent<engine::RectMask2D>();
    auto& view = listObject.AddComponent<UI::Extend::UIExtendInfiniteScrollView>();
    view.vertical = false;
    view.horizontal = true;
    view.movementType = engine::ScrollRect::MovementType::Elastic;
    engine::GameObject& port = UI::Child("Viewport", listObject, {0, 0}, {size.x - 80, 440});
    RectOf(port)->Stretch();
    view.viewport = RectOf(port);
    auto& content = *RectOf(UI::Child("Content", port, {0, 0}, {0, 0}));
    // Content is pinned to the left edge and takes its height from the viewport. With the pivot on
    // the left as well, widening it adds room to the right and leaves the first cell in place.
    content.SetAnchorMin({0, 0});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0.0f, 0.5f});
    view.content = &content;
    // Three components share this object, each pointing to the one before: the view scrolls, the
    // facade wraps it, and the performer-level list works through the facade.
    auto& facade = listObject.AddComponent<UI::Extend::ControlInfinitieScrollView>();
    facade.infiniteScrollView = &view;
    // The levels have a first and a last row, so the list must end there and not wrap around.
    facade.IsCycle = false;
    auto& list = listObject.AddComponent<UI::ControlPerformerLevelScrollView>();
    list.ControlInfinitieScrollView = &facade;
    list.RectScrollView = listRect;
    engine::GameObject& templates = UI::Child("Templates", frame, {0, 0}, {1, 1});
    // Switched off before the cell is built beneath it, so the pattern is neither drawn nor active
    // itself.
    templates.SetActive(false);
    engine::Ref<engine::GameObject> cell = engine::Build("ControlPerformerLevelScrollItem", BuildLevelCell, &templates);
    list.ItemTemplate = cell->GetComponent<UI::ControlPerformerLevelScrollItem>();
    popup.ControlPerformerLevelScrollView = &list;

    // Comes to -310 + 50 = -260. The 60 high buttons then reach up to -230, 10 below the list's
    // lower edge at -220; a taller list would need a new value here.
    const float foot = -size.y * 0.5f + 50;
    popup.ButtonPlay = &UI::ChildButton("ButtonPlay", frame, {-160, foot}, {260, 60}, "popup.performerlevel.play", ButtonStyle::Play);
    popup.ButtonGetAll = &UI::ChildButton("ButtonGetAll", frame, {160, foot}, {260, 60}, "popup.performerlevel.receiveall", ButtonStyle::Gold);

    // A child of the root and not of the frame, so the back button can play its own clip and isn't
    // scaled along with the body.
    engine::GameObject& back = UI::Child("RectBack", root, {-570, 320}, {80, 64});
    popup.ButtonClose = &UI::ChildIconButton("ButtonClose", back, {0, 0}, {72, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    // The order has to match AnimationUINames: entry 0 belongs to the frame and entry 1 to the
    // back button. PopClip adds components to its object on every call, so it should be called
    // once per object.
    popup.AnimationControllerUIList = {&PopClip(frame, UI::PopupPerformerLevel::AnimationUINames[0]),
                                       &PopClip(back, UI::PopupPerformerLevel::AnimationUINames[1])};
    // Built last, so that when active it covers the body as well as the back button.
    popup.ControlPreventTouch = &Blocker(root);
}

// ---- The achievement scene ----

engine::Toggle& FilterToggle(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* labelKey,
                             engine::ToggleGroup& group) {
    // The off look is the ground and stays drawn; the on look lies over it as the toggle's
    // graphic, which the toggle shows only while it is on. The label comes last so it can be read
    // in both states.
    engine::GameObject& object = UI::Child(name, parent, position, {220, 56});
    auto& ground = object.AddComponent<engine::Image>();
    Theme::ApplyFrame(ground, Theme::Look(UI::ControlPart::TabOff));
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &ground;
    auto& on = UI::Child("ImageOn", object, {0, 0}, {220, 56}).AddComponent<engine::Image>();
    Theme::ApplyFrame(on, Theme::Look(UI::ControlPart::TabOn));
    // Touches go through to the ground, which is the toggle's target graphic.
    on.raycastTarget = false;
    toggle.graphic = &on;
    UI::ChildCaption("TextLabel", object, {0, 0}, {200, Theme::LineHeight(TextRole::Body)}, labelKey, TextRole::Body).color = Palette::Text;
    // Membership in the group makes the filters exclusive: switching one on switches the other
    // off.
    toggle.SetGroup(&group);
    return toggle;
}

void BuildSceneAchievement(engine::GameObject& root, UI::SceneAchievement& scene) {
    // The Screen panel supplies the look, and the colour set afterwards replaces the panel's own,
    // so the two steps can't be swapped.
    engine::Image& ground = UI::ChildPanel("Ground", root, {0, 0}, {1280, 720}, PanelStyle::Screen);
    RectOf(ground.GetGameObject())->Stretch();
    ground.color = Palette::Night;
    UI::ChildIcon("ImageTitleIcon", root, {-520, 318}, {44, 44}, "sprite/icon/home_achievement", Palette::Gold);
    UI::ChildCaption("TextTitle", root, {-380, 318}, {220, Theme::LineHeight(TextRole::Title)}, "scene.achievement.title", TextRole::Title).color = Palette::Text;
    scene.ButtonClose = &UI::ChildIconButton("ButtonClose", root, {590, 318}, {64, 56}, "sprite/icon/close", ButtonStyle::Quiet);

    // The pack tabs down the left.
    engine::GameObject& packs = UI::Child("RectPackParent", root, {-560, -40}, {130, 560});
    auto& packLayout = packs.AddComponent<engine::VerticalLayoutGroup>();
    packLayout.spacing = UI::Spacing::M;
    packLayout.childAlignment = engine::TextAnchor::UpperCenter;
    // The layout only places the tabs one below another; each keeps the width and height it was
    // built with. The row list further down is set up the same way.
    packLayout.childControlWidth = packLayout.childControlHeight = false;
    packLayout.childForceExpandWidth = packLayout.childForceExpandHeight = false;
    // No field keeps this group. It has to be fetched from the object of RectPackParent when pack
    // tabs are to be made exclusive.
    packs.AddComponent<engine::ToggleGroup>();
    scene.RectPackParent = RectOf(packs);

    // The filters and the progress of the chosen pack.
    engine::GameObject& head = UI::Child("RectHead", root, {70, 240}, {1040, 90});
    // The two filters get a group of their own, separate from that of the pack tabs, so choosing a
    // pack doesn't clear the filter.
    auto& filters = head.AddComponent<engine::ToggleGroup>();
    scene.ToggleProgress = &FilterToggle("ToggleProgress", head, {-400, 0}, "scene.achievement.progress", filters);
    scene.ToggleComplete = &FilterToggle("ToggleComplete", head, {-170, 0}, "scene.achievement.complete", filters);
    // Gives the scene a chosen filter from the start without raising the change event while the
    // rest of the scene is still being built.
    scene.ToggleProgress->SetIsOnWithoutNotify(true);
    scene.RectToggleProgress = RectOf(scene.ToggleProgress->GetGameObject());
    scene.RectToggleComplete = RectOf(scene.ToggleComplete->GetGameObject());
    // Begins under ToggleProgress, at the same x of -400, in agreement with the filter switched on
    // above. The toggle's lower edge is at -28 and the ornament's upper edge at -33, so they don't
    // touch.
    scene.ImageOrnament = RectOf(UI::ChildPanel("ImageOrnament", head, {-400, -36}, {120, 6}, PanelStyle::Card).GetGameObject());
    scene.ImageOrnament->GetGameObject().GetComponent<engine::Image>()->color = Palette::Bloom;
    UI::ChildCaption("TextProgressCaption", head, {130, 16}, {240, Theme::LineHeight(TextRole::Label)}, "scene.achievement.rate", TextRole::Label);
    // Track and fill share a centre and differ by 8 in width and 6 in height, the same margins as
    // in the overlay's bar.
    UI::ChildPanel("ImageProgressTrack", head, {230, -16}, {440, 18}, PanelStyle::Inset);
    scene.ImageProgress = &FillBar("ImageProgress", head, {230, -16}, {432, 12}, Palette::Mint);
    scene.TextProgress = &UI::ChildText("TextProgress", head, {460, 0}, {90, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);

    // The rows.
    engine::ScrollRect& rows = UI::ChildScrollView("ScrollViewAchievement", root, {70, -70}, {1040, 520});
    auto& rowLayout = rows.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    rowLayout.spacing = UI::Spacing::S;
    rowLayout.padding.top = rowLayout.padding.bottom = UI::Spacing::S;
    rowLayout.childAlignment = engine::TextAnchor::UpperCenter;
    rowLayout.childControlWidth = rowLayout.childControlHeight = false;
    rowLayout.childForceExpandWidth = rowLayout.childForceExpandHeight = false;
    // Rows belong under the scroll content, where the layout group just added stacks them.
    // Anything placed there becomes part of the list's layout.
    scene.RectParent = rows.content.Get();
    // Both notices hang on the scroll view's own object and not on its content, so they don't
    // scroll, the layout group doesn't count them as rows, and clearing the rows leaves them
    // alone.
    scene.TextCompleteAll = &UI::ChildCaption("TextCompleteAll", rows.GetGameObject(), {0, 0}, {800, Theme::LineHeight(TextRole::Body)}, "scene.achievement.completeall", TextRole::Body);
    scene.TextNothing = &UI::ChildCaption("TextNothing", rows.GetGameObject(), {0, 0}, {800, Theme::LineHeight(TextRole::Body)}, "scene.achievement.nothing", TextRole::Body);
    // Both share one place and start hidden; the scene shows whichever fits the outcome, and
    // showing both would print one over the other.
    scene.TextCompleteAll->GetGameObject().SetActive(false);
    scene.TextNothing->GetGameObject().SetActive(false);

    engine::GameObject& templates = UI::Child("Templates", root, {0, 0}, {1, 1});
    templates.SetActive(false);
    // These two are patterns for the rows and the pack tabs. They live under the inactive object,
    // so the copies need an active parent of their own, such as RectParent or RectPackParent.
    scene.AchievementItemTemplate = engine::Build("ControlAchievementItem", Lobby::AchievementRowHelper::BuildAchievementRow, &templates);
    scene.PackItemTemplate = engine::Build("ControlPackItem", Lobby::AchievementRowHelper::BuildPackTab, &templates);

    // Built last and directly under the root, so the loading cover lies over everything else in
    // the scene.
    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", UI::BuildControlLoading, &root);
    scene.ControlLoading = loading->GetComponent<UI::ControlLoading>();
}

// ---- The achievement notice ----

void BuildGetAchievement2(engine::GameObject& root, UI::PopupGetAchievement2& popup) {
    const engine::Vector2 size{1080, 360};
    engine::Image& body = UI::ChildPanel("RectBody", root, {0, 0}, size, PanelStyle::Popup);
    engine::GameObject& frame = body.GetGameObject();
    UI::ChildIcon("ImageTrophy", frame, {0, 130}, {64, 64}, "sprite/missions/achievement/tab");
    UI::ChildCaption("TextTitle", frame, {0, 84}, {600, Theme::LineHeight(TextRole::Title)}, "popup.getachievement.title", TextRole::Title).color = Palette::Gold;
    // A real row shown in the notice itself, not a pattern: it is built straight into the active
    // frame by the same builder as the scene's rows, so a change to that builder alters both.
    popup.AchievementItem = engine::Build("ControlAchievementItem", Lobby::AchievementRowHelper::BuildAchievementRow, &frame);
    // Moved after the build, as the row builder knows nothing of this place between the title at
    // 84 and the buttons at -130.
    popup.AchievementItem->GetTransform().SetLocalPosition({0, -10, 0});
    // The two buttons are 220 wide at -130 and 130, which leaves a gap of 40 in the middle. If one
    // is hidden, the other stays off centre unless it is moved.
    popup.ButtonOk = &UI::ChildButton("ButtonOk", frame, {-130, -130}, {220, 60}, "word.ok", ButtonStyle::Primary);
    popup.ButtonReward = &UI::ChildButton("ButtonReward", frame, {130, -130}, {220, 60}, "popup.getachievement.reward", ButtonStyle::Gold);
    popup.ButtonBack = &UI::ChildIconButton("ButtonBack", frame, {size.x * 0.5f - 44, size.y * 0.5f - 40}, {56, 56}, "sprite/icon/close", ButtonStyle::Quiet);
}

}  // namespace

// The new object belongs to `parent`'s tree, and the returned reference is good only as long as
// that object lives. Every call builds another overlay, so a caller should keep the result and not
// ask again.
UI::ControlPerformerEXP& BuildPerformerEXPOverlay(engine::GameObject& parent) {
    // Built as a template, so the overlay wakes with its parts in place.
    engine::Ref<engine::GameObject> object = engine::Build(
        "ControlPerformerEXP",
        [](engine::GameObject& root) {
            // The rect has to exist before the parts are built, as they are laid out against it.
            // The component is added next with its fields still unset, and BuildOverlay fills them
            // before Build is done.
            root.AddComponent<engine::RectTransform>().Stretch();
            BuildOverlay(root, root.AddComponent<UI::ControlPerformerEXP>());
        },
        &parent);
    return *object->GetComponent<UI::ControlPerformerEXP>();
}

// Links each popup or scene type to the builder that fills its fields, so a new field in one of
// these classes needs a matching line in its builder. The experience overlay isn't registered
// here; BuildPerformerEXPOverlay makes it directly under the parent it is given.
void RegisterPerformerTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupPerformerLevel>(registry, BuildPerformerLevel);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupGetAchievement2>(registry, BuildGetAchievement2);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneAchievement>(registry, BuildSceneAchievement);
}

}  // namespace Tonvale::Missions
