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
#include "features/events/ControlEventBannerViewer.h"
#include "features/lobby/ControlLobbyContents.h"
#include "features/lobby/ControlLobbyEventButtons.h"
#include "features/lobby/ControlLobbyEventGenerator.h"
#include "features/lobby/tutorials/ControlLobbyTutorial.h"
#include "features/lobby/ControlMainDialog.h"
#include "features/lobby/ControlTaskEventButton.h"
#include "features/lobby/SceneLobby.h"
#include "features/story/ControlCharacterDialog.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

namespace {

using UI::Child;
using UI::SceneLobby;

constexpr engine::Vector2 kLobbyButtonSize{120, 100};
constexpr float kLobbyTutorialLength = 6.0f;

engine::Image& LobbyImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

UI::CRichText& LobbyLabel(engine::GameObject& parent, const char* labelKey, engine::Vector2 size) {
    auto& label = Child("Label", parent, {0, -size.y / 2 + 16}, {size.x - 8, 28}).AddComponent<UI::CRichText>();
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.fontSize = 18;
    label.raycastTarget = false;
    return UI::SizedToFit(UI::Localized(label, labelKey), 11);
}

// A clip of the corner group: it slides in from `offset` and fades in over 0.3 s.
::AnimationController& LobbyCornerAnimated(engine::GameObject& group, const std::string& clipName, engine::Vector2 position,
                                            engine::Vector2 offset) {
    group.AddComponent<engine::CanvasGroup>();
    auto& animation = group.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.3, "curves": [)"
        R"({{"path": "", "type": "RectTransform", "property": "anchoredPosition.x", "keys": [[0, {1}], [0.3, {2}]]}}, )"
        R"({{"path": "", "type": "RectTransform", "property": "anchoredPosition.y", "keys": [[0, {3}], [0.3, {4}]]}}, )"
        R"({{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}}]}})",
        clipName, position.x + offset.x, position.x, position.y + offset.y, position.y)));
    auto& controller = group.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return controller;
}

template <class T>
T& LobbyContentButton(engine::GameObject& group, const char* name, LobbyContentType type, engine::Vector2 position, const char* labelKey,
                      engine::Color color) {
    engine::GameObject& object = Child(name, group, position, kLobbyButtonSize);
    object.AddComponent<engine::Image>().color = color;
    auto& button = object.AddComponent<T>();
    button.ButtonSelf = &object.AddComponent<UI::CButton>();
    button.ContentType = type;
    LobbyLabel(object, labelKey, kLobbyButtonSize);
    auto& alarm = LobbyImage("RectAlarm", object, {48, 38}, {20, 20}, engine::Color::FromBytes(230, 40, 60));
    alarm.raycastTarget = false;
    alarm.GetGameObject().SetActive(false);
    button.RectAlarm = &alarm.GetGameObject();
    return button;
}

UI::CRichText& LobbyPlainLabel(engine::GameObject& object, engine::Vector2 size) {
    auto& label = Child("Label", object, {0, 0}, size).AddComponent<UI::CRichText>();
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.fontSize = 20;
    label.raycastTarget = false;
    return label;
}

UI::CButton& LobbyPlainButtonFace(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::GameObject& object = Child(name, parent, position, size);
    object.AddComponent<engine::Image>().color = color;
    return object.AddComponent<UI::CButton>();
}

UI::CButton& LobbyPlainButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* labelKey,
                              engine::Color color) {
    UI::CButton& button = LobbyPlainButtonFace(name, parent, position, size, color);
    UI::SizedToFit(UI::Localized(LobbyPlainLabel(button.GetGameObject(), size), labelKey), 12);
    return button;
}

// A button marked with a symbol, the same in every language.
UI::CButton& LobbySymbolButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* symbol,
                               engine::Color color) {
    UI::CButton& button = LobbyPlainButtonFace(name, parent, position, size, color);
    LobbyPlainLabel(button.GetGameObject(), size).SetText(symbol);
    return button;
}

UI::CRichText& LobbyCount(engine::GameObject& alarm) {
    auto& count = Child("TextCount", alarm, {0, 0}, {20, 20}).AddComponent<UI::CRichText>();
    count.alignment = engine::TextAnchor::MiddleCenter;
    count.fontSize = 13;
    count.raycastTarget = false;
    return count;
}

void BuildLobbyEventButtonTemplates(engine::GameObject& templates, UI::ControlLobbyEventGenerator& generator) {
    auto task = engine::Build("TaskEventButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({110, 110});
        auto& button = root.AddComponent<UI::ControlTaskEventButton>();
        button.ButtonSelf = &root.AddComponent<UI::CButton>();
        button.ImageMain = &Child("ImageMain", root, {0, 0}, {100, 100}).AddComponent<UI::CImage>();
        button.ImageTime = &Child("ImageTime", root, {38, -38}, {28, 28}).AddComponent<UI::CImage>();
    }, &templates);
    auto coop = engine::Build("AllPlayerCoopEventButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({110, 110});
        auto& button = root.AddComponent<UI::ControlLobbyAllPlayerCoopEventButton>();
        button.ButtonSelf = &root.AddComponent<UI::CButton>();
        button.ImageEvent = &Child("ImageEvent", root, {0, 0}, {100, 100}).AddComponent<UI::CImage>();
        button.RectPointBonus2x = &LobbyImage("RectPointBonus2x", root, {38, 38}, {28, 28}, engine::Color::FromBytes(250, 200, 60)).GetGameObject();
    }, &templates);
    auto pass = engine::Build("BattlePassButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({110, 110});
        root.AddComponent<engine::Image>().color = engine::Color::FromBytes(60, 200, 200);
        auto& button = root.AddComponent<UI::ControlLobbyBattlePassButton>();
        button.ButtonBattlePass = &root.AddComponent<UI::CButton>();
        button.RectAlarm = &LobbyImage("RectAlarm", root, {42, 42}, {20, 20}, engine::Color::FromBytes(230, 40, 60)).GetGameObject();
    }, &templates);
    auto team = engine::Build("TeamCompetitionEventButton", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({110, 110});
        root.AddComponent<engine::Image>().color = engine::Color::FromBytes(240, 120, 40);
        auto& button = root.AddComponent<UI::ControlLobbyTeamCompetitionEventButton>();
        button.ButtonSelf = &root.AddComponent<UI::CButton>();
        button.RectAlarm = &LobbyImage("RectAlarm", root, {42, 42}, {20, 20}, engine::Color::FromBytes(230, 40, 60)).GetGameObject();
    }, &templates);
    generator.TaskEventButtonTemplate = task->GetComponent<UI::ControlTaskEventButton>();
    generator.AllPlayerCoopEventButtonTemplate = coop->GetComponent<UI::ControlLobbyAllPlayerCoopEventButton>();
    generator.BattlePassButtonTemplate = pass->GetComponent<UI::ControlLobbyBattlePassButton>();
    generator.TeamCompetitionEventButtonTemplate = team->GetComponent<UI::ControlLobbyTeamCompetitionEventButton>();
}

UI::ControlMainDialog& BuildLobbyMainDialog(engine::GameObject& root) {
    engine::GameObject& object = Child("ControlMainDialog", root, {-40, -40}, {420, 600});
    auto& dialog = object.AddComponent<UI::ControlMainDialog>();
    object.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 0);
    dialog.ButtonTouch = &object.AddComponent<UI::CButton>();
    dialog.RectCharacterPivot = &Child("RectCharacterPivot", object, {0, -40}, {1, 1});
    engine::Image& bubbleImage = LobbyImage("ControlCharacterDialog", object, {170, 220}, {320, 90}, engine::Color::FromBytes(250, 250, 255, 230));
    engine::GameObject& bubbleObject = bubbleImage.GetGameObject();
    auto& bubble = bubbleObject.AddComponent<UI::ControlCharacterDialog>();
    bubble.ButtonDialog = &bubbleObject.AddComponent<UI::CButton>();
    auto& text = Child("TextDialog", bubbleObject, {0, 0}, {300, 70}).AddComponent<engine::Text>();
    text.fontSize = 20;
    text.color = engine::Color::FromBytes(30, 30, 50);
    bubble.TextDialog = &text;
    bubble.ObjectEndMark = &LobbyImage("ObjectEndMark", bubbleObject, {146, -32}, {12, 12}, engine::Color::FromBytes(80, 80, 120)).GetGameObject();
    bubbleObject.SetActive(false);
    dialog.ControlCharacterDialog = &bubble;
    return dialog;
}

engine::AnimationEvent LobbyTutorialEvent(float time, const char* function, int32_t argument = 0) {
    engine::AnimationEvent event;
    event.time = time;
    event.function = function;
    event.argument.intParameter = argument;
    return event;
}

// The home tutorial over the whole screen: its clip lifts each group in turn and waits at each step.
void BuildLobbyTutorial(engine::GameObject& root, SceneLobby& scene, const std::vector<engine::GameObject*>& moved) {
    engine::GameObject& object = Child("ControlLobbyTutorial", root, {0, -250}, {520, 120});
    object.AddComponent<engine::Image>().color = engine::Color::FromBytes(20, 24, 40, 220);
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
    clip->Finish();
    object.AddComponent<engine::Animation>().AddClip(clip, clip->name);
    auto& controller = object.AddComponent<::AnimationController>();
    auto& tutorial = object.AddComponent<UI::ControlLobbyTutorial>();
    tutorial.AnimationTutorial = &controller;
    tutorial.ClipName = clip->name;
    auto& line = Child("TextLine", object, {-60, 0}, {380, 100}).AddComponent<UI::CRichText>();
    line.fontSize = 20;
    line.raycastTarget = false;
    UI::SizedToFit(UI::Localized(line, "scene.home.tutorial.welcome"), 12);
    tutorial.ButtonNext = &LobbyPlainButton("ButtonNext", object, {200, -20}, {100, 44}, "word.next", engine::Color::FromBytes(80, 96, 160));
    tutorial.ButtonSkip = &LobbyPlainButton("ButtonSkip", object, {200, 30}, {100, 36}, "word.skip", engine::Color::FromBytes(96, 72, 96));
    for (engine::GameObject* part : moved) tutorial.RectMoveObject.emplace_back(part);
    object.SetActive(false);
    scene.ControlLobbyTutorial = &tutorial;
}

}  // namespace

void BuildSceneLobby(engine::GameObject& root, SceneLobby& scene) {
    engine::GameObject& backdrop = LobbyImage("Backdrop", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(28, 32, 52)).GetGameObject();
    engine::RectTransformOf(backdrop)->Stretch();
    engine::GameObject& background = Child("ControlBackground", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(background)->Stretch();
    scene.ControlBackground = &background.AddComponent<UI::ControlBackgroundGenerator>();
    scene.ControlMainDialog = &BuildLobbyMainDialog(root);
    engine::GameObject& templates = Child("Templates", root, {0, 0}, {1, 1});
    templates.SetActive(false);

    // The corner groups, in the order of SceneLobby::LobbyAnimationType.
    struct Corner {
        const char* name;
        engine::Vector2 position;
        engine::Vector2 size;
        engine::Vector2 offset;
    };
    const Corner corners[] = {{"TopLeft", {-420, 250}, {400, 120}, {-300, 0}},
                              {"Right", {560, 40}, {140, 460}, {300, 0}},
                              {"BottomLeft", {-540, -60}, {180, 560}, {-300, 0}},
                              {"BottomRight", {170, -280}, {900, 120}, {0, -200}}};
    std::vector<engine::GameObject*> groups;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& group = Child(corners[i].name, root, corners[i].position, corners[i].size);
        scene.AnimationControllerList.push_back(
            &LobbyCornerAnimated(group, SceneLobby::LobbyAnimationName(static_cast<SceneLobby::LobbyAnimationType>(i)), corners[i].position,
                                 corners[i].offset));
        groups.push_back(&group);
    }
    engine::GameObject& topLeft = *groups[0];
    engine::GameObject& right = *groups[1];
    engine::GameObject& bottomLeft = *groups[2];
    engine::GameObject& bottomRight = *groups[3];

    const engine::Color play = engine::Color::FromBytes(70, 130, 220);
    const engine::Color mode = engine::Color::FromBytes(150, 100, 200);
    const engine::Color shop = engine::Color::FromBytes(200, 160, 60);
    const engine::Color social = engine::Color::FromBytes(90, 180, 120);
    scene.ControlLobbyFreePlay = &LobbyContentButton<UI::ControlLobbyFreePlay>(bottomRight, "ControlLobbyFreePlay", LobbyContentType::FREE_PLAY,
                                                                               {370, 0}, "scene.home.freeplay", play);
    scene.ControlLobbyMultiPlay = &LobbyContentButton<UI::ControlLobbyMultiPlay>(bottomRight, "ControlLobbyMultiPlay",
                                                                                 LobbyContentType::MULTIPLAY, {240, 0}, "scene.home.multiplay", play);
    scene.ControlLobbyStoryMode = &LobbyContentButton<UI::ControlLobbyStoryMode>(bottomRight, "ControlLobbyStoryMode",
                                                                                 LobbyContentType::STORY_MODE, {110, 0}, "scene.home.storymode", mode);
    scene.ControlLobbyStageMode = &LobbyContentButton<UI::ControlLobbyStageMode>(bottomRight, "ControlLobbyStageMode",
                                                                                 LobbyContentType::STAGE_MODE, {-20, 0}, "scene.home.stagemode", mode);
    scene.ControlLobbyWish = &LobbyContentButton<UI::ControlLobbyWish>(bottomRight, "ControlLobbyWish", LobbyContentType::GACHA, {-150, 0},
                                                                       "scene.home.wish", shop);
    scene.ControlLobbyDarkArea = &LobbyContentButton<UI::ControlLobbyDarkArea>(bottomRight, "ControlLobbyDarkArea", LobbyContentType::DARKAREA,
                                                                               {-280, 0}, "scene.home.darkarea", mode);
    scene.ControlLobbyZuzuLab = &LobbyContentButton<UI::ControlLobbyZuzuLab>(bottomRight, "ControlLobbyZuzuLab", LobbyContentType::ROZEZUZ,
                                                                             {-410, 0}, "scene.home.lab", mode);
    scene.ControlLobbyCollectaion = &LobbyContentButton<UI::ControlLobbyCollectaion>(right, "ControlLobbyCollectaion",
                                                                                     LobbyContentType::COLLECTION, {0, 170}, "scene.home.collection", social);
    scene.ControlLobbyShop = &LobbyContentButton<UI::ControlLobbyShop>(right, "ControlLobbyShop", LobbyContentType::SHOP, {0, 55}, "scene.home.shop", shop);
    scene.ControlLobbyMail = &LobbyContentButton<UI::ControlLobbyMail>(right, "ControlLobbyMail", LobbyContentType::MAIL, {0, -60}, "scene.home.mail", social);
    scene.ControlLobbyNotice = &LobbyContentButton<UI::ControlLobbyNotice>(right, "ControlLobbyNotice", LobbyContentType::NOTICE, {0, -175},
                                                                           "scene.home.notice", social);
    scene.ControlLobbyFriend = &LobbyContentButton<UI::ControlLobbyFriend>(topLeft, "ControlLobbyFriend", LobbyContentType::FRIEND, {-130, 0},
                                                                           "scene.home.friend", social);
    scene.ControlLobbyFriend->TextCount = &LobbyCount(*scene.ControlLobbyFriend->RectAlarm);
    scene.ControlLobbyAchievement = &LobbyContentButton<UI::ControlLobbyAchievement>(topLeft, "ControlLobbyAchievement",
                                                                                     LobbyContentType::ACHIEVEMENT, {0, 0}, "scene.home.achievement", shop);
    scene.ControlLobbyAchievement->TextRewardCount = &LobbyCount(*scene.ControlLobbyAchievement->RectAlarm);
    scene.ControlLobbyPeriodicMission = &LobbyContentButton<UI::ControlLobbyPeriodicMission>(
        topLeft, "ControlLobbyPeriodicMission", LobbyContentType::PERIODIC_MISSION, {130, 0}, "scene.home.mission", social);
    auto& missionIcon = LobbyImage("RectIcon", scene.ControlLobbyPeriodicMission->GetGameObject(), {0, 10}, {44, 44},
                                   engine::Color::FromBytes(240, 240, 250));
    missionIcon.raycastTarget = false;
    scene.ControlLobbyPeriodicMission->RectIcon = engine::RectTransformOf(missionIcon.GetGameObject());

    // The event column, the banners and the tutorial button stand in the bottom-left group.
    engine::GameObject& column = Child("ControlLobbyEventGenerator", bottomLeft, {0, 40}, {120, 460});
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 8;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    auto& generator = column.AddComponent<UI::ControlLobbyEventGenerator>();
    generator.RectParent = &column;
    BuildLobbyEventButtonTemplates(templates, generator);
    scene.ControlLobbyEventGenerator = &generator;
    scene.ControlEventBannerViewer = &Child("ControlEventBannerViewer", bottomLeft, {0, -220}, {160, 60}).AddComponent<UI::ControlEventBannerViewer>();
    scene.ButtonTutorial = &LobbySymbolButton("ButtonTutorial", bottomLeft, {0, -250}, {60, 44}, "?", engine::Color::FromBytes(96, 104, 140));

    const engine::Ref<UI::ControlLobbyContentBase> order[] = {
        scene.ControlLobbyFreePlay.Get(), scene.ControlLobbyMultiPlay.Get(), scene.ControlLobbyStoryMode.Get(), scene.ControlLobbyStageMode.Get(),
        scene.ControlLobbyWish.Get(), scene.ControlLobbyDarkArea.Get(), scene.ControlLobbyZuzuLab.Get(), scene.ControlLobbyCollectaion.Get(),
        scene.ControlLobbyShop.Get(), scene.ControlLobbyMail.Get(), scene.ControlLobbyNotice.Get(), scene.ControlLobbyFriend.Get(),
        scene.ControlLobbyAchievement.Get(), scene.ControlLobbyPeriodicMission.Get()};
    std::vector<engine::GameObject*> moved;
    for (const auto& button : order) moved.push_back(&button->GetGameObject());
    BuildLobbyTutorial(root, scene, moved);

    // The fade cover: opaque at the clip's start, clear at its end; it fades with the groups.
    engine::Image& cover = LobbyImage("ControlPreventTouchAnimation", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(0, 0, 0, 255));
    engine::RectTransformOf(cover.GetGameObject())->Stretch();
    cover.raycastTarget = false;
    cover.GetGameObject().AddComponent<engine::CanvasGroup>();
    auto& coverAnimation = cover.GetGameObject().AddComponent<engine::Animation>();
    coverAnimation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.3, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [0.3, 0]]}}]}})",
        UI::ControlPreventTouch::ClipName)));
    auto& fade = cover.GetGameObject().AddComponent<UI::ControlPreventTouch>();
    fade.AnimationController = &cover.GetGameObject().AddComponent<::AnimationController>();
    fade.AnimationController->animationSelf = &coverAnimation;
    scene.ControlPreventTouchAnimation = &fade;

    engine::Image& blocker = LobbyImage("ControlPreventTouch", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(0, 0, 0, 0));
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    scene.ControlPreventTouch = &blocker.GetGameObject().AddComponent<UI::ControlPreventTouch>();
    blocker.GetGameObject().SetActive(false);
}

}  // namespace Tonvale::Lobby
