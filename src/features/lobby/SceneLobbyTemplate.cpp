/*
 * Builds the home scene in code under a given root and hands the scene references to the parts it
 * will drive. BuildSceneLobby runs from back to front, since later children are drawn over earlier
 * ones: backdrop, character, corner groups, tutorial, fade cover, touch blocker. Small helpers
 * make the repeated parts and return the component, which the caller stores in the scene or wires
 * up further. The order also carries data: the corner groups must exist before their buttons, the
 * buttons before the tutorial that moves them, and the inactive Templates object before the event
 * button templates built under it. The badges of the content buttons, the speech bubble, the
 * tutorial and the blocker start switched off.
 */
#include "features/lobby/SceneLobbyTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "features/events/EventBannerHelper.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/ControlLobbyEventButtons.h"
#include "features/lobby/ControlLobbyEventGenerator.h"
#include "features/lobby/tutorials/ControlLobbyTutorial.h"
#include "features/lobby/ControlMainDialog.h"
#include "features/lobby/ControlTaskEventButton.h"
#include "features/lobby/SceneLobby.h"
#include "ui/kit/text/ControlCharacterDialog.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

namespace {

using UI::Child;
using UI::SceneLobby;

// The spacing of the corner groups is laid out by hand around this size: a step of 130 in a row
// leaves 10 between cards, and a step of 115 in a column leaves 11. A larger card needs new
// positions in BuildSceneLobby as well.
constexpr engine::Vector2 kLobbyButtonSize{120, 104};
// Must stay beyond the last tutorial event, which is at 5.9 s, so that this event still falls
// inside the clip.
constexpr float kLobbyTutorialLength = 6.0f;

// The image is a plain fill, as no sprite is set here. Callers that need a frame apply it
// afterwards, and those that must not catch touches turn raycastTarget off themselves.
engine::Image& LobbyImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// Puts the word along the bottom edge of a button of the given size. For a card 104 high the
// centre is at -52 + 18 = -34, so the 28-high line spans -48 to -20 and stays clear of the icon,
// whose lower edge is at 12 - 26 = -14.
UI::CRichText& LobbyLabel(engine::GameObject& parent, const char* labelKey, engine::Vector2 size) {
    auto& label = Child("Label", parent, {0, -size.y / 2 + 18}, {size.x - UI::Spacing::S, 28}).AddComponent<UI::CRichText>();
    label.alignment = engine::TextAnchor::MiddleCenter;
    UI::Theme::ApplyText(label, UI::TextRole::Label);
    label.fontStyle = engine::FontStyle::Bold;
    // Words differ in length from language to language, so the size may shrink from the label size
    // down to three below the caption size before the text outgrows its box.
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = UI::Theme::FontSize(UI::TextRole::Caption) - 3;
    label.resizeTextMaxSize = UI::Theme::FontSize(UI::TextRole::Label);
    // The word lies over the button's frame; with its own touch handling off, a press there
    // reaches the button beneath.
    label.raycastTarget = false;
    return UI::SizedToFit(UI::Localized(label, labelKey), 11);
}

// A corner group anchored at its corner of the canvas, so that a wider screen keeps it there.
engine::GameObject& LobbyCorner(engine::GameObject& root, const char* name, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    // Both anchors go to the same point, so the group keeps its size when the canvas grows. The
    // position is written again after them because it counts from the anchor: {230, -140} at
    // anchor {0, 1} means 230 to the right of the canvas's left edge and 140 below its top.
    engine::GameObject& group = Child(name, root, position, size);
    auto* rect = engine::RectTransformOf(group);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    return group;
}

// A clip of the corner group: it slides in from `offset` and fades in over 0.3 s.
::AnimationController& LobbyCornerAnimated(engine::GameObject& group, const std::string& clipName, engine::Vector2 position,
                                            engine::Vector2 offset) {
    // The alpha curve of the clip acts on this CanvasGroup, which fades the whole group at once,
    // children included. Without it the buttons would have to be faded one by one.
    group.AddComponent<engine::CanvasGroup>();
    auto& animation = group.AddComponent<engine::Animation>();
    // Doubled braces stand for single ones in the JSON, and the numbered fields take the name and
    // the start and end of each axis. For the top-left group, x runs from 230 - 300 = -70 to 230
    // while y stays at -140. The curves end exactly on the resting position, so a change to a
    // group's position must reach this call too. The empty path aims the curves at the group
    // itself.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.3, "curves": [)"
        R"({{"path": "", "type": "RectTransform", "property": "anchoredPosition.x", "keys": [[0, {1}], [0.3, {2}]]}}, )"
        R"({{"path": "", "type": "RectTransform", "property": "anchoredPosition.y", "keys": [[0, {3}], [0.3, {4}]]}}, )"
        R"({{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}}]}})",
        clipName, position.x + offset.x, position.x, position.y + offset.y, position.y)));
    auto& controller = group.AddComponent<::AnimationController>();
    // The controller works on the Animation it is given here, so the two must belong to the same
    // group.
    controller.animationSelf = &animation;
    return controller;
}

// The picture of each content button, by its content type.
std::string_view LobbyIconOf(LobbyContentType type) {
    // The returned views point at string literals, so they stay valid for as long as the program
    // runs.
    switch (type) {
    case LobbyContentType::FREE_PLAY: return "sprite/icon/home_freeplay";
    case LobbyContentType::MULTIPLAY: return "sprite/icon/home_multiplay";
    case LobbyContentType::STORY_MODE: return "sprite/icon/home_story";
    case LobbyContentType::STAGE_MODE: return "sprite/icon/home_albums";
    case LobbyContentType::GACHA: return "sprite/icon/home_wish";
    case LobbyContentType::DARKAREA: return "sprite/icon/home_darkarea";
    case LobbyContentType::ROZEZUZ: return "sprite/icon/home_lab";
    case LobbyContentType::COLLECTION: return "sprite/icon/home_collection";
    case LobbyContentType::SHOP: return "sprite/icon/home_shop";
    case LobbyContentType::MAIL: return "sprite/icon/home_mail";
    case LobbyContentType::NOTICE: return "sprite/icon/home_notice";
    case LobbyContentType::FRIEND: return "sprite/icon/home_friend";
    case LobbyContentType::ACHIEVEMENT: return "sprite/icon/home_achievement";
    case LobbyContentType::PERIODIC_MISSION: return "sprite/icon/home_mission";
    // A content type without a picture of its own gets the help icon, so a new type still shows
    // something until it has a case here.
    default: return "sprite/icon/help";
    }
}

// A content button: a card with its picture in the group's colour over its word, and the badge of what is
// new at its corner. The free-play button, where a player goes most, wears the play button's light.
template <class T>
T& LobbyContentButton(engine::GameObject& group, const char* name, LobbyContentType type, engine::Vector2 position, const char* labelKey,
                      engine::Color color) {
    // Free play differs in two ways: it takes the Play button style, and its icon is drawn in the
    // text colour, so the colour passed in has no effect on that one button.
    const bool play = type == LobbyContentType::FREE_PLAY;
    engine::GameObject& object = Child(name, group, position, kLobbyButtonSize);
    auto& frame = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<T>();
    // T is not bound to a base class here, but it must offer ButtonSelf, ContentType and
    // RectAlarm, or the template does not compile.
    button.ButtonSelf = &object.AddComponent<UI::CButton>();
    // No label is passed to the style, because the word is made further down by LobbyLabel, which
    // sets its look itself.
    UI::Theme::ApplyButton(*button.ButtonSelf, frame, nullptr, play ? UI::ButtonStyle::Play : UI::ButtonStyle::Secondary);
    button.ContentType = type;
    // The picture sits in a holder, so that a button that moves its icon moves it about its own place.
    engine::GameObject& holder = Child("IconHolder", object, {0, 12}, {56, 56});
    UI::ChildIcon("Icon", holder, {0, 0}, {52, 52}, LobbyIconOf(type), play ? UI::Palette::Text : color);
    LobbyLabel(object, labelKey, kLobbyButtonSize);
    // The badge sits flush in the top right corner: for a 120 by 104 card its centre is {48, 40},
    // and its 24-wide box reaches exactly to 60 and 52. It is made after the icon and the word, so
    // it is drawn over them.
    engine::Image& alarm = UI::ChildIcon("RectAlarm", object, {kLobbyButtonSize.x / 2 - 12, kLobbyButtonSize.y / 2 - 12}, {24, 24},
                                         UI::Theme::Look(UI::ControlPart::Badge).frame, UI::Palette::Danger);
    // The badge uses a frame picture, so it is sliced to fill its box instead of keeping the
    // picture's own proportions.
    alarm.preserveAspect = false;
    alarm.type = engine::Image::Type::Sliced;
    // A new card shows no badge. The reference is still stored, so the button can switch it on
    // later and LobbyCount can hang a number under it.
    alarm.GetGameObject().SetActive(false);
    button.RectAlarm = &alarm.GetGameObject();
    return button;
}

// Unlike a content button, this one has just a word, as large as the button itself, and the label
// is handed to ApplyButton so that the style covers both. That call comes last because it needs
// the image and the label to exist. The tutorial's next and skip buttons are made here.
UI::CButton& LobbyPlainButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* labelKey,
                              UI::ButtonStyle style) {
    engine::GameObject& object = Child(name, parent, position, size);
    auto& image = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<UI::CButton>();
    auto& label = Child("Label", object, {0, 0}, size).AddComponent<UI::CRichText>();
    label.alignment = engine::TextAnchor::MiddleCenter;
    UI::Theme::ApplyText(label, UI::TextRole::Label);
    label.raycastTarget = false;
    UI::SizedToFit(UI::Localized(label, labelKey), 12);
    UI::Theme::ApplyButton(button, image, &label, style);
    return button;
}

// The number is a child of the badge and has the same 24 by 24 size, so it is centred on it and
// appears and disappears with it. No text is set here; the owning control gets the returned
// reference.
UI::CRichText& LobbyCount(engine::GameObject& alarm) {
    auto& count = Child("TextCount", alarm, {0, 0}, {24, 24}).AddComponent<UI::CRichText>();
    count.alignment = engine::TextAnchor::MiddleCenter;
    UI::Theme::ApplyText(count, UI::TextRole::Caption);
    count.fontStyle = engine::FontStyle::Bold;
    count.raycastTarget = false;
    return count;
}

// Makes one model of each event button and gives the generator the typed components. The models
// live under the Templates object, which BuildSceneLobby has already switched off, so they are not
// seen in the scene themselves. Their size of 110 by 110 equals the cell of the event column's
// grid; change the two together.
void BuildLobbyEventButtonTemplates(engine::GameObject& templates, UI::ControlLobbyEventGenerator& generator) {
    auto task = engine::Build("TaskEventButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({110, 110});
        auto& button = root.AddComponent<UI::ControlTaskEventButton>();
        button.ButtonSelf = &root.AddComponent<UI::CButton>();
        // The main picture is left without a sprite here, while the small clock below always shows
        // the same one and so gets it at once.
        button.ImageMain = &Child("ImageMain", root, {0, 0}, {100, 100}).AddComponent<UI::CImage>();
        button.ImageTime = &Child("ImageTime", root, {38, -38}, {28, 28}).AddComponent<UI::CImage>();
        button.ImageTime->SetSprite(UI::Theme::Picture("sprite/icon/clock"));
        button.ImageTime->preserveAspect = true;
        button.ImageTime->color = UI::Palette::Gold;
        // The clock overlaps the main picture's corner and must not take the press meant for the
        // button.
        button.ImageTime->raycastTarget = false;
    }, &templates);
    auto coop = engine::Build("AllPlayerCoopEventButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({110, 110});
        auto& button = root.AddComponent<UI::ControlLobbyAllPlayerCoopEventButton>();
        button.ButtonSelf = &root.AddComponent<UI::CButton>();
        button.ImageEvent = &Child("ImageEvent", root, {0, 0}, {100, 100}).AddComponent<UI::CImage>();
        button.RectPointBonus2x = &UI::ChildIcon("RectPointBonus2x", root, {38, 38}, {28, 28}, "sprite/icon/new", UI::Palette::Gold).GetGameObject();
    }, &templates);
    auto pass = engine::Build("BattlePassButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({110, 110});
        auto& frame = root.AddComponent<engine::Image>();
        auto& button = root.AddComponent<UI::ControlLobbyBattlePassButton>();
        // This control names its button ButtonBattlePass, where the other three use ButtonSelf.
        // The frame is added to the same object first, because the style call needs both.
        button.ButtonBattlePass = &root.AddComponent<UI::CButton>();
        UI::Theme::ApplyButton(*button.ButtonBattlePass, frame, nullptr, UI::ButtonStyle::Secondary);
        UI::ChildIcon("Icon", root, {0, 12}, {54, 54}, "sprite/icon/home_battlepass", UI::Palette::Gold);
        LobbyLabel(root, "scene.home.battlepass", {110, 110});
        button.RectAlarm = &UI::ChildIcon("RectAlarm", root, {42, 42}, {22, 22}, "sprite/ui/badge", UI::Palette::Danger).GetGameObject();
    }, &templates);
    auto team = engine::Build("TeamCompetitionEventButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({110, 110});
        auto& frame = root.AddComponent<engine::Image>();
        auto& button = root.AddComponent<UI::ControlLobbyTeamCompetitionEventButton>();
        button.ButtonSelf = &root.AddComponent<UI::CButton>();
        UI::Theme::ApplyButton(*button.ButtonSelf, frame, nullptr, UI::ButtonStyle::Secondary);
        UI::ChildIcon("Icon", root, {0, 12}, {54, 54}, "sprite/icon/home_teamcompetition", UI::Palette::Ember);
        LobbyLabel(root, "scene.home.teamcompetition", {110, 110});
        button.RectAlarm = &UI::ChildIcon("RectAlarm", root, {42, 42}, {22, 22}, "sprite/ui/badge", UI::Palette::Danger).GetGameObject();
    }, &templates);
    // The generator keeps components, not objects, so each line must ask for the same type that
    // its builder added above; another type would find nothing.
    generator.TaskEventButtonTemplate = task->GetComponent<UI::ControlTaskEventButton>();
    generator.AllPlayerCoopEventButtonTemplate = coop->GetComponent<UI::ControlLobbyAllPlayerCoopEventButton>();
    generator.BattlePassButtonTemplate = pass->GetComponent<UI::ControlLobbyBattlePassButton>();
    generator.TeamCompetitionEventButtonTemplate = team->GetComponent<UI::ControlLobbyTeamCompetitionEventButton>();
}

// Builds the character area: a touch area of 420 by 600 with the stage, the character's pivot and
// the speech bubble in it, made in that order so that the bubble is drawn in front.
UI::ControlMainDialog& BuildLobbyMainDialog(engine::GameObject& root) {
    engine::GameObject& object = Child("ControlMainDialog", root, {-40, -40}, {420, 600});
    auto& dialog = object.AddComponent<UI::ControlMainDialog>();
    // Invisible, but it gives the touch button a surface over the whole area; a button without any
    // graphic has nothing for a press to hit.
    object.AddComponent<engine::Image>().color = engine::Color::Clear();
    dialog.ButtonTouch = &object.AddComponent<UI::CButton>();
    // Where the character stands: a lit stage, so the middle of the home reads as a place even before a
    // character is drawn on it.
    UI::ChildIcon("Stage", object, {0, -90}, {420, 210}, "sprite/lobby/stage");
    // A bare point without a picture: it marks where the character is placed, and it comes after
    // the stage so that the character is drawn over it.
    dialog.RectCharacterPivot = &Child("RectCharacterPivot", object, {0, -40}, {1, 1});
    engine::Image& bubbleImage = LobbyImage("ControlCharacterDialog", object, {170, 220}, {320, 90}, engine::Color::White());
    // The frame call replaces the plain white fill with a light, slightly see-through panel, which
    // is why the text in it uses the colour meant for light ground.
    UI::Theme::ApplyFrame(bubbleImage, {"sprite/ui/frame_large", UI::Palette::Text.WithAlpha(0.94f), UI::Palette::TextOnLight});
    engine::GameObject& bubbleObject = bubbleImage.GetGameObject();
    auto& bubble = bubbleObject.AddComponent<UI::ControlCharacterDialog>();
    bubble.ButtonDialog = &bubbleObject.AddComponent<UI::CButton>();
    auto& text = Child("TextDialog", bubbleObject, {0, 0}, {300, 70}).AddComponent<engine::Text>();
    UI::Theme::ApplyText(text, UI::TextRole::Label, UI::Palette::TextOnLight);
    bubble.TMPUIDialog = &text;
    // A small marker in the lower right corner of the bubble. Its box reaches to x 153 and y -39,
    // inside the bubble's edges at 160 and -45.
    bubble.RectEnd = &UI::ChildIcon("RectEnd", bubbleObject, {146, -32}, {14, 14}, "sprite/icon/play", UI::Palette::Tide).GetGameObject();
    // Switched off last, when the bubble is complete, so that no empty bubble shows before the
    // character speaks.
    bubbleObject.SetActive(false);
    dialog.ControlCharacterDialog = &bubble;
    return dialog;
}

// The function is given by name as a string, so the compiler does not notice a misspelt or renamed
// one. The argument matters for SetStep, which gets the step number; the Move events leave it at
// 0.
engine::AnimationEvent LobbyTutorialEvent(float time, const char* function, int32_t argument = 0) {
    engine::AnimationEvent event;
    event.time = time;
    event.function = function;
    event.argument.intParameter = argument;
    return event;
}

// The home tutorial over the whole screen: its clip lifts each group in turn and waits at each step.
void BuildLobbyTutorial(engine::GameObject& root, SceneLobby& scene, const std::vector<engine::GameObject*>& moved) {
    // Above the bottom row of buttons, which it lifts over its dim, so they leave its line clear.
    engine::GameObject& object = Child("ControlLobbyTutorial", root, {0, -110}, {520, 120});
    // The panel spans y -170 to -50. On a canvas 720 high the bottom row's cards end at -360 + 84
    // + 52 = -224, which leaves 54 between them.
    UI::Theme::ApplyPanel(object.AddComponent<engine::Image>(), UI::PanelStyle::Popup);
    // Shared ownership, since the clip is handed to the Animation below and is still read here for
    // its name.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "CTR_LOBBY_TUTORIAL";
    clip->length = kLobbyTutorialLength;
    // Each step's part ends in its SetStep, which sends the clip back to the part's start: a step plays
    // over and over until the player presses next (steps start at 1, 2, 4 and 5 s).
    clip->events = {LobbyTutorialEvent(0.2f, "MoveBottomRightButtons"), LobbyTutorialEvent(1.9f, "SetStep", 0),
                    LobbyTutorialEvent(2.2f, "MoveRightButtons"),       LobbyTutorialEvent(3.0f, "MoveTopLeftButtons"),
                    LobbyTutorialEvent(3.9f, "SetStep", 1),             LobbyTutorialEvent(4.2f, "MoveTopRightButtons"),
                    LobbyTutorialEvent(4.9f, "SetStep", 2),             LobbyTutorialEvent(5.2f, "ResetAllMoveObject"),
                    LobbyTutorialEvent(5.9f, "SetStep", 3)};
    // Called once the name, length and events are all in place, and before the Animation receives
    // the clip. Events added after this point would come too late for it.
    clip->Finish();
    object.AddComponent<engine::Animation>().AddClip(clip, clip->name);
    auto& controller = object.AddComponent<::AnimationController>();
    auto& tutorial = object.AddComponent<UI::ControlLobbyTutorial>();
    tutorial.AnimationTutorial = &controller;
    // Taken from the clip itself, so the name the tutorial asks for cannot drift from the one the
    // clip was added under.
    tutorial.ClipName = clip->name;
    auto& line = Child("TextLine", object, {-60, 0}, {380, 100}).AddComponent<UI::CRichText>();
    UI::Theme::ApplyText(line, UI::TextRole::Label);
    line.raycastTarget = false;
    UI::SizedToFit(UI::Localized(line, "scene.home.tutorial.welcome"), 12);
    tutorial.TextLine = &line;
    tutorial.ButtonNext = &LobbyPlainButton("ButtonNext", object, {200, -20}, {100, 44}, "word.next", UI::ButtonStyle::Primary);
    tutorial.ButtonSkip = &LobbyPlainButton("ButtonSkip", object, {200, 30}, {100, 36}, "word.skip", UI::ButtonStyle::Quiet);
    // Added in the order given and without any names, so a button's place in the list is all that
    // tells it apart. The order is set in BuildSceneLobby.
    for (engine::GameObject* part : moved) tutorial.RectMoveObject.emplace_back(part);
    // Stays hidden until it is started; the scene keeps the reference for that.
    object.SetActive(false);
    scene.ControlLobbyTutorial = &tutorial;
}

}  // namespace

// Expects an empty root and a scene whose references are still to be set. Coordinates are meant
// for a canvas of 1280 by 720; full-screen parts are stretched or fitted on top of that, and
// corner groups hold to their edges on other sizes.
void BuildSceneLobby(engine::GameObject& root, SceneLobby& scene) {
    engine::GameObject& backdrop = LobbyImage("Backdrop", root, {0, 0}, {1280, 720}, UI::Palette::Night).GetGameObject();
    // The plain night colour fills the canvas at any size, so no gap shows behind the picture
    // above it.
    engine::RectTransformOf(backdrop)->Stretch();
    engine::Image& sky = UI::ChildIcon("Sky", root, {0, 0}, {1280, 720}, "sprite/lobby/backdrop");
    sky.preserveAspect = false;
    auto& cover = sky.GetGameObject().AddComponent<ResolutionBackground>();
    // The sky is not stretched by its anchors like the backdrop; ResolutionBackground fits it, and
    // both axes are switched on so that a wider and a taller screen are both handled.
    cover.CheckX = cover.CheckY = true;
    engine::GameObject& background = Child("ControlBackground", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(background)->Stretch();
    scene.ControlBackground = &background.AddComponent<UI::ControlBackgroundGenerator>();
    scene.ControlMainDialog = &BuildLobbyMainDialog(root);
    engine::GameObject& templates = Child("Templates", root, {0, 0}, {1, 1});
    // An inactive parent hides everything below it, so the templates can stay active themselves
    // and need no switching.
    templates.SetActive(false);

    // The corner groups, in the order of SceneLobby::LobbyAnimationType, each held at its corner.
    struct Corner {
        const char* name;
        // As a share of the canvas, with {0, 0} at the bottom left. Right and BottomLeft use y
        // 0.5, so they hang at the middle of their side and not in a corner.
        engine::Vector2 anchor;
        engine::Vector2 position;
        engine::Vector2 size;
        // Added to the position for the start of the slide, so its sign gives the side the group
        // comes from: {0, -200} lets the bottom row rise from y -116 to 84.
        engine::Vector2 offset;
    };
    const Corner corners[] = {{"TopLeft", {0.0f, 1.0f}, {230, -140}, {400, 120}, {-300, 0}},
                              {"Right", {1.0f, 0.5f}, {-90, 0}, {140, 480}, {300, 0}},
                              {"BottomLeft", {0.0f, 0.5f}, {100, -110}, {180, 460}, {-300, 0}},
                              {"BottomRight", {1.0f, 0.0f}, {-475, 84}, {910, 124}, {0, -200}}};
    std::vector<engine::GameObject*> groups;
    // The index does three jobs: it picks the row, is cast to the animation type that names the
    // clip, and is the place in groups that the four names below read. Moving a row alone would
    // give a group the wrong clip and put buttons in the wrong corner. The count is fixed at 4 and
    // must follow the table.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& group = LobbyCorner(root, corners[i].name, corners[i].anchor, corners[i].position, corners[i].size);
        // The controllers are stored in the same order as the rows, so an animation type's number
        // is also its index in this list.
        scene.AnimationControllerList.push_back(
            &LobbyCornerAnimated(group, SceneLobby::LobbyAnimationName(static_cast<SceneLobby::LobbyAnimationType>(i)), corners[i].position,
                                 corners[i].offset));
        groups.push_back(&group);
    }
    engine::GameObject& topLeft = *groups[0];
    engine::GameObject& right = *groups[1];
    engine::GameObject& bottomLeft = *groups[2];
    engine::GameObject& bottomRight = *groups[3];

    // The groups' colours: play, the modes, what is bought or won, and what other players send.
    const engine::Color play = UI::Palette::Sky;
    const engine::Color mode = UI::Palette::Bloom;
    const engine::Color shop = UI::Palette::Gold;
    const engine::Color social = UI::Palette::Mint;
    // The bottom row is filled from right to left in steps of 130, from x 370 down to -410, so
    // free play is nearest the corner.
    scene.ControlLobbyFreePlay = &LobbyContentButton<UI::ControlLobbyFreePlay>(bottomRight, "ControlLobbyFreePlay", LobbyContentType::FREE_PLAY,
                                                                               {370, 0}, "scene.home.freeplay", play);
    scene.ControlLobbyMultiPlay = &LobbyContentButton<UI::ControlLobbyMultiPlay>(bottomRight, "ControlLobbyMultiPlay",
                                                                                 LobbyContentType::MULTIPLAY, {240, 0}, "scene.home.multiplay", play);
    scene.ControlLobbyStoryMode = &LobbyContentButton<UI::ControlLobbyStoryMode>(bottomRight, "ControlLobbyStoryMode",
                                                                                 LobbyContentType::STORY_MODE, {110, 0}, "scene.home.storymode", mode);
    scene.ControlLobbyStageMode = &LobbyContentButton<UI::ControlLobbyStageMode>(bottomRight, "ControlLobbyStageMode",
                                                                                 LobbyContentType::STAGE_MODE, {-20, 0}, "scene.home.stagemode", mode);
    // The content type has another name than the button here: GACHA selects the wish icon. The lab
    // button further down pairs with ROZEZUZ in the same way.
    scene.ControlLobbyWish = &LobbyContentButton<UI::ControlLobbyWish>(bottomRight, "ControlLobbyWish", LobbyContentType::GACHA, {-150, 0},
                                                                       "scene.home.wish", shop);
    scene.ControlLobbyDarkArea = &LobbyContentButton<UI::ControlLobbyDarkArea>(bottomRight, "ControlLobbyDarkArea", LobbyContentType::DARKAREA,
                                                                               {-280, 0}, "scene.home.darkarea", mode);
    scene.ControlLobbyZuzuLab = &LobbyContentButton<UI::ControlLobbyZuzuLab>(bottomRight, "ControlLobbyZuzuLab", LobbyContentType::ROZEZUZ,
                                                                             {-410, 0}, "scene.home.lab", mode);
    // The right column goes down in steps of 115, from 170 to -175. With cards 104 high it spans
    // 222 to -227, inside the group's height of 480.
    scene.ControlLobbyCollectaion = &LobbyContentButton<UI::ControlLobbyCollectaion>(right, "ControlLobbyCollectaion",
                                                                                     LobbyContentType::COLLECTION, {0, 170}, "scene.home.collection", social);
    scene.ControlLobbyShop = &LobbyContentButton<UI::ControlLobbyShop>(right, "ControlLobbyShop", LobbyContentType::SHOP, {0, 55}, "scene.home.shop", shop);
    scene.ControlLobbyMail = &LobbyContentButton<UI::ControlLobbyMail>(right, "ControlLobbyMail", LobbyContentType::MAIL, {0, -60}, "scene.home.mail", social);
    scene.ControlLobbyNotice = &LobbyContentButton<UI::ControlLobbyNotice>(right, "ControlLobbyNotice", LobbyContentType::NOTICE, {0, -175},
                                                                           "scene.home.notice", social);
    scene.ControlLobbyFriend = &LobbyContentButton<UI::ControlLobbyFriend>(topLeft, "ControlLobbyFriend", LobbyContentType::FRIEND, {-130, 0},
                                                                           "scene.home.friend", social);
    // RectAlarm is set inside LobbyContentButton, so the button must be built before its count.
    // Mail and notice get a badge without a number.
    scene.ControlLobbyFriend->TextCount = &LobbyCount(*scene.ControlLobbyFriend->RectAlarm);
    scene.ControlLobbyAchievement = &LobbyContentButton<UI::ControlLobbyAchievement>(topLeft, "ControlLobbyAchievement",
                                                                                     LobbyContentType::ACHIEVEMENT, {0, 0}, "scene.home.achievement", shop);
    scene.ControlLobbyAchievement->TextRewardCount = &LobbyCount(*scene.ControlLobbyAchievement->RectAlarm);
    // The icon reference set next is looked up by the name IconHolder, which LobbyContentButton
    // gives to the holder. The two strings must be changed together, as the result of the lookup
    // is used at once.
    scene.ControlLobbyPeriodicMission = &LobbyContentButton<UI::ControlLobbyPeriodicMission>(
        topLeft, "ControlLobbyPeriodicMission", LobbyContentType::PERIODIC_MISSION, {130, 0}, "scene.home.mission", social);
    // The mission button's picture wiggles while an attendance reward waits.
    scene.ControlLobbyPeriodicMission->RectIcon = engine::RectTransformOf(*scene.ControlLobbyPeriodicMission->GetGameObject().Find("IconHolder"));

    // The event column, the banners and the tutorial button stand in the bottom-left group. Two buttons
    // fit above the banner strip; the column goes on in a second and a third beside the first.
    engine::GameObject& column = Child("ControlLobbyEventGenerator", bottomLeft, {113, 102}, {346, 228});
    auto& layout = column.AddComponent<engine::GridLayoutGroup>();
    // The column's size follows from these numbers: three cells and two gaps make 3 * 110 + 2 * 8
    // = 346 across, and two cells with one gap make 2 * 110 + 8 = 228 down. It holds six buttons
    // before it runs over.
    layout.cellSize = {110, 110};
    layout.spacing = {8, 8};
    // Fills downwards first: with two rows, buttons one and two stand in the first column and the
    // third starts the next one.
    layout.startAxis = engine::GridLayoutGroup::Axis::Vertical;
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    layout.constraintCount = 2;
    layout.childAlignment = engine::TextAnchor::UpperLeft;
    auto& generator = column.AddComponent<UI::ControlLobbyEventGenerator>();
    // The generator's parent is the object that carries the grid, so buttons placed under it are
    // arranged without positions of their own.
    generator.RectParent = &column;
    BuildLobbyEventButtonTemplates(templates, generator);
    scene.ControlLobbyEventGenerator = &generator;
    // The banner strip, small, under the event column and over the help button.
    scene.ControlEventBannerViewer = &UI::EventBannerHelper::BuildViewer(bottomLeft, {10, -95});
    // The last thing in the group: its box runs from -228 to -172, just inside the group's lower
    // edge at -230.
    scene.ButtonTutorial = &UI::ChildIconButton("ButtonTutorial", bottomLeft, {-20, -200}, {56, 56}, "sprite/icon/help", UI::ButtonStyle::Quiet);

    // The typed references are brought to their common base so that one loop can handle them. The
    // order is bottom row at 0 to 6, right column at 7 to 10 and top left at 11 to 13; the
    // tutorial receives it unchanged, so a new button shifts those after it.
    const engine::Ref<UI::ControlLobbyContentBase> order[] = {
        scene.ControlLobbyFreePlay.Get(), scene.ControlLobbyMultiPlay.Get(), scene.ControlLobbyStoryMode.Get(), scene.ControlLobbyStageMode.Get(),
        scene.ControlLobbyWish.Get(), scene.ControlLobbyDarkArea.Get(), scene.ControlLobbyZuzuLab.Get(), scene.ControlLobbyCollectaion.Get(),
        scene.ControlLobbyShop.Get(), scene.ControlLobbyMail.Get(), scene.ControlLobbyNotice.Get(), scene.ControlLobbyFriend.Get(),
        scene.ControlLobbyAchievement.Get(), scene.ControlLobbyPeriodicMission.Get()};
    std::vector<engine::GameObject*> moved;
    for (const auto& button : order) moved.push_back(&button->GetGameObject());
    // Has to follow the buttons, whose objects it takes, and being a later child it is drawn over
    // the corner groups.
    BuildLobbyTutorial(root, scene, moved);

    // The fade cover: opaque at the clip's start, clear at its end; it fades with the groups.
    engine::Image& fadeCover = LobbyImage("ControlPreventTouchAnimation", root, {0, 0}, {1280, 720}, UI::Palette::Ink);
    engine::RectTransformOf(fadeCover.GetGameObject())->Stretch();
    // The cover is just for the eye; touches pass through it, and stopping them is left to the
    // separate blocker below.
    fadeCover.raycastTarget = false;
    fadeCover.GetGameObject().AddComponent<engine::CanvasGroup>();
    auto& coverAnimation = fadeCover.GetGameObject().AddComponent<engine::Animation>();
    // Has the same length of 0.3 s as the corner clips, so cover and groups finish together when
    // started together. The name comes from ControlPreventTouch, which keeps the clip and its user
    // on one constant.
    coverAnimation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.3, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [0.3, 0]]}}]}})",
        UI::ControlPreventTouch::ClipName)));
    auto& fade = fadeCover.GetGameObject().AddComponent<UI::ControlPreventTouch>();
    fade.AnimationController = &fadeCover.GetGameObject().AddComponent<::AnimationController>();
    fade.AnimationController->animationSelf = &coverAnimation;
    scene.ControlPreventTouchAnimation = &fade;

    // Fully transparent, yet it still catches touches because raycastTarget is not turned off. As
    // the last child of the root it lies over everything else, so while active it holds back
    // presses on the whole scene.
    engine::Image& blocker = LobbyImage("ControlPreventTouch", root, {0, 0}, {1280, 720}, engine::Color::Clear());
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    scene.ControlPreventTouch = &blocker.GetGameObject().AddComponent<UI::ControlPreventTouch>();
    // Starts off, since an active blocker would leave the home scene deaf to touches.
    blocker.GetGameObject().SetActive(false);
}

}  // namespace Tonvale::Lobby
