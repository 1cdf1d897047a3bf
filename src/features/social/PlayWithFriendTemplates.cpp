/*
 * Builds the object trees for the friend-room popups, the two-player result scene and the widgets
 * they share, and registers their templates. The helpers in the unnamed namespace create a styled
 * child and return a reference to it, and the builders store its address in the field of the
 * control that will drive it. Popup and scene builders are handed a finished root and component,
 * while the widget builders add a RectTransform and their own component to a bare root. Widgets
 * used in several places are nested through engine::Build, so a change to such a builder shows in
 * each tree that uses it. Positions are offsets from the parent's centre with y pointing up, and
 * siblings added later come later in the child order.
 */
#include "features/social/PlayWithFriendTemplates.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/social/ControlEmoticonList.h"
#include "features/social/ControlEmoticonSpeechBubble.h"
#include "features/social/ControlPlayWithFriend.h"
#include "features/social/ControlPlayWithFriendGuestDifficulty.h"
#include "features/social/ControlPlayWithFriendPlayListUser.h"
#include "features/social/ControlPlayWithFriendResultPlayInfo.h"
#include "features/social/ControlPlayWithFriendResultRecord.h"
#include "features/social/ControlPlayWithFriendRoomItem.h"
#include "features/social/ControlRoom.h"
#include "features/social/FriendListTemplates.h"
#include "features/social/PopupPlayWithFriendJoinRoom.h"
#include "features/social/PopupPlayWithFriendRoom.h"
#include "features/social/ScenePlayWithFriendResult.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "play/field/view/hud/ControlEmoticonBase.h"
#include "ui/kit/deco/ControlAnimationEventHandler.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/interactive/ControlCopyString.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// The result's opening: the content fades in, then the rank and the record sounds.
constexpr std::string_view kResultOpenClip = R"({"name": "SCENE_PLAYWITHFRIEND_RESULT", "length": 1.4, "wrapMode": "once",
 "curves": [{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0.0, 0.0], [0.5, 1.0]]}],
 "events": [{"time": 1.0, "function": "OnAnimationAction", "int": 0}, {"time": 1.2, "function": "OnAnimationAction", "int": 1}]})";

// A child with a place and a size but no graphic, for spots that are filled at run time. The
// dereference relies on Child giving its object a RectTransform.
engine::RectTransform& Rect(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size) {
    return *engine::RectTransformOf(Child(name, parent, at, size));
}

// The size is a box the picture fits into, not one it is stretched to, because the aspect is
// preserved. An empty key leaves the sprite unset.
CImage& Picture(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, std::string_view key,
                engine::Color colour = engine::Color::White()) {
    auto& image = Child(name, parent, at, size).AddComponent<CImage>();
    // A decorative picture must not take the touches meant for a button or card beneath it.
    image.raycastTarget = false;
    image.preserveAspect = true;
    image.color = colour;
    if (!key.empty()) image.SetSprite(Theme::Picture(key));
    return image;
}

// A text fixed by its localisation key. Whatever role the text has, SizedToFit receives the font
// size of the Caption role.
CRichText& Caption(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, const char* key,
                   TextRole role = TextRole::Label) {
    return SizedToFit(ChildCaption(name, parent, at, size, key, role), Theme::FontSize(TextRole::Caption));
}

// The counterpart of Caption for texts whose content comes from data: it takes no key, so the
// control that stores it has to set the text.
CRichText& Value(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, TextRole role,
                 engine::Color colour = Palette::Text) {
    return SizedToFit(ChildText(name, parent, at, size, role, colour), Theme::FontSize(TextRole::Caption));
}

// The local Ref ends with this function, so the returned reference relies on the object living on
// as a child of the parent.
ControlLoading& Loading(engine::GameObject& parent) {
    engine::Ref<engine::GameObject> loading = engine::Build("ControlLoading", BuildControlLoading, &parent);
    return *loading->GetComponent<ControlLoading>();
}

// Contents belong under the returned frame, not under the root. The title is 160 narrower than the
// frame, which leaves 80 on each side: in a frame 640 wide it starts at -240, exactly where the
// back button ends (-320 + 52 + 28).
engine::GameObject& PopupFrame(engine::GameObject& root, engine::Vector2 size, const char* titleKey) {
    engine::GameObject& frame = ChildPanel("Frame", root, {0, 0}, size, PanelStyle::Popup).GetGameObject();
    Caption("Title", frame, {0, size.y / 2 - 44}, {size.x - 160, Theme::LineHeight(TextRole::Title)}, titleKey, TextRole::Title).color =
        Palette::Text;
    return frame;
}

// Takes the same size as PopupFrame, since both measure 44 down from the top edge to put the
// button and the title on one line. For 1160 by 680 that is {-528, 296}.
CButton& BackButton(engine::GameObject& frame, engine::Vector2 size) {
    return ChildIconButton("ButtonBack", frame, {-size.x / 2 + 52, size.y / 2 - 44}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
}

// Returns the object instead of the panel's image, so that children can be placed on it straight
// away.
engine::GameObject& Backed(engine::GameObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size, PanelStyle style) {
    return ChildPanel(name, parent, at, size, style).GetGameObject();
}

// The host's crown and the own card's ring.
void CardMarks(engine::GameObject& card, engine::Vector2 size, engine::Ref<engine::RectTransform>& host, engine::Ref<engine::RectTransform>& frame) {
    // The ring has the size of the card and is left active, unlike the host mark below.
    engine::Image& ring = ChildMark("RectFrame", card, {0, 0}, size, "sprite/ui/frame_line", Palette::Bloom);
    frame = engine::RectTransformOf(ring.GetGameObject());
    // The mark straddles the card's upper edge near the left corner: on a card of 440 by 200 its
    // centre is {-150, 96}, so 12 of its 32 units of height stand above the card.
    engine::GameObject& mark = Backed(card, "RectHost", {-size.x / 2 + 70, size.y / 2 - 4}, {120, 32}, PanelStyle::Card);
    // Replaces the colour that the panel style gave, which is why the word on it uses the text
    // colour for light grounds.
    mark.GetComponent<engine::Image>()->color = Palette::Gold;
    Caption("Word", mark, {0, 0}, {112, Theme::LineHeight(TextRole::Caption)}, "popup.playwithfriendroom.host", TextRole::Caption).color =
        Palette::TextOnLight;
    // Hidden from the start, but its RectTransform is still stored in `host`, so the control can
    // switch it on without searching for it.
    mark.SetActive(false);
    host = engine::RectTransformOf(mark);
}

// The view for one emoticon. The key is stored on the component of the root, while the picture is
// a child of the same size.
void BuildEmoticonItemView(engine::GameObject& root, const EmoticonPicture& emoticon) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({80, 80});
    root.AddComponent<ControlEmoticonDefault>().SetEmoticon(std::string(emoticon.Key));
    Picture("Image", root, {0, 0}, {80, 80}, emoticon.Picture);
}

// The end states' pictures by sprite index: no clear, clear, full combo, all perfect.
constexpr std::string_view kEndStatePictures[] = {"sprite/result/endstate_0", "sprite/result/endstate_1", "sprite/result/endstate_2",
                                                  "sprite/result/endstate_3"};

// One cell of the emoticon list. Its 88 by 88 size repeats the cell size of the grid in
// BuildControlEmoticonList, so change both together.
void BuildControlEmoticonListItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({88, 88});
    auto& image = root.AddComponent<engine::Image>();
    Theme::ApplyPanel(image, PanelStyle::Card);
    auto& button = root.AddComponent<CButton>();
    // The button and its graphic are on the same object, so the whole square is the touch area.
    button.targetGraphic = &image;
    root.AddComponent<ControlEmoticonListItem>().ButtonSelf = &button;
}

// Eleven values of one player in rows: the four judgements, fast and slow, max combo, rate and score with
// their gains.
void BuildRecordColumn(engine::GameObject& parent, float x, ControlPlayWithFriendResultRecord::RecordTexts& texts, bool withCaptions) {
    // One line of the table. The pointer to member names a field without naming a player, so the
    // same rows can fill either player's RecordTexts.
    struct Row {
        const char* caption;
        engine::Ref<CRichText> ControlPlayWithFriendResultRecord::RecordTexts::*text;
        engine::Color colour;
    };
    // The order here is the order on screen from top to bottom. A further row would push the
    // accuracy and the score down by 30.
    const Row rows[] = {{"caption.perfect", &ControlPlayWithFriendResultRecord::RecordTexts::TextPerfect, Palette::Gold},
                        {"caption.great", &ControlPlayWithFriendResultRecord::RecordTexts::TextGreat, Palette::Sky},
                        {"caption.good", &ControlPlayWithFriendResultRecord::RecordTexts::TextGood, Palette::Mint},
                        {"caption.miss", &ControlPlayWithFriendResultRecord::RecordTexts::TextMiss, Palette::Danger},
                        {"caption.fast", &ControlPlayWithFriendResultRecord::RecordTexts::TextPlus, Palette::Sky},
                        {"caption.slow", &ControlPlayWithFriendResultRecord::RecordTexts::TextMinus, Palette::Ember},
                        {"caption.maxcombo", &ControlPlayWithFriendResultRecord::RecordTexts::TextMaxCombo, Palette::Text}};
    const float rowHeight = 30.0f;
    // The seven rows run from 150 down to -30. The accuracy then stands at -70 with its gain at
    // -100, and the score at -136 with its gain at -166, inside a table whose lower edge is at
    // -200.
    float y = 150.0f;
    for (const Row& row : rows) {
        // Captions stand at x 0, between both players' columns. They are drawn by one of the two
        // calls, or the same words would lie on top of each other.
        if (withCaptions) Caption("Caption", parent, {0, y}, {150, Theme::LineHeight(TextRole::Label)}, row.caption);
        // The member pointer is applied to the struct passed in, which decides whose field
        // receives the text.
        texts.*row.text = &Value("Value", parent, {x, y}, {150, Theme::LineHeight(TextRole::Body)}, TextRole::Body, row.colour);
        y -= rowHeight;
    }
    y -= 10.0f;
    if (withCaptions) Caption("CaptionRate", parent, {0, y}, {150, Theme::LineHeight(TextRole::Label)}, "caption.accuracy");
    texts.TextRate = &Value("TextRate", parent, {x, y}, {170, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    texts.TextRatePlus = &Value("TextRatePlus", parent, {x, y - 30}, {150, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mint);
    y -= 66.0f;
    if (withCaptions) Caption("CaptionScore", parent, {0, y}, {150, Theme::LineHeight(TextRole::Label)}, "caption.score");
    texts.TextScore = &Value("TextScore", parent, {x, y}, {170, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    texts.TextScorePlus = &Value("TextScorePlus", parent, {x, y - 30}, {150, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mint);
}

// A side of the result's top: the profile card with its bubble, the character pivot and the difficulty.
void BuildResultSide(engine::GameObject& parent, float x, ControlPlayWithFriendResultPlayInfo& info, bool my) {
    // `x` places the card alone. `my` chooses the object names, the side of the character pivot
    // and the set of fields that is filled.
    engine::GameObject& card = Backed(parent, my ? "SideMy" : "SideFriend", {x, 0}, {420, 100}, PanelStyle::Card);
    UI::ControlUserProfile& profile = BuildRowProfile(card);
    // Overrides the place BuildRowProfile gave the profile, because here the card holds nothing
    // else beside it.
    engine::RectTransformOf(profile.GetGameObject())->SetAnchoredPosition({0, 0});
    // Although a child of the card, the mark hangs below it: the card ends at -50 and the mark
    // spans -52 to -88.
    engine::GameObject& mark = Child("ControlDifficultyMark", card, {0, -70}, {300, 36});
    // Collected in a local first and copied into the My or Friend field at the end, so the
    // building code is written once for both sides.
    ControlPlayWithFriendResultPlayInfo::DifficultyMark difficulty;
    difficulty.TextDifficulty = &Value("TextDifficulty", mark, {20, 0}, {240, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Sky);
    CImage& lunatic = Picture("ImageLunatic", mark, {-130, 0}, {30, 30}, "sprite/icon/lunatic", Palette::Bloom);
    // Starts hidden, with the reference kept for the control to show it.
    lunatic.GetGameObject().SetActive(false);
    difficulty.ImageLunatic = &lunatic;
    // The figure stands low enough that its glow stays under the difficulty, and in the margin beside the
    // results' table, small enough to stand whole between the table and the screen's edge.
    engine::RectTransform& pivot = Rect(my ? "RectCharacterPivotMy" : "RectCharacterPivotFriend", parent, {my ? -535.0f : 535.0f, -262}, {300, 400});
    // The scale makes the 300 by 400 box 240 by 320 on screen. Its centre at 535 is midway between
    // the table's edge at 430 and the screen's edge at 640.
    pivot.SetLocalScale({0.8f, 0.8f, 1.0f});
    // The bubble's parent is the strip, not the card, so moving the card does not move the bubble.
    engine::Ref<engine::GameObject> bubble = engine::Build("ControlEmoticonSpeechBubble", BuildControlEmoticonSpeechBubble, &parent);
    if (my) {
        info.ControlUserProfileMy = &profile;
        info.ControlDifficultyMarkMy = difficulty;
        info.RectCharacterPivotMy = &pivot;
        info.ControlEmoticonSpeechBubblMy = bubble->GetComponent<ControlEmoticonSpeechBubble>();
    } else {
        info.ControlUserProfileFriend = &profile;
        info.ControlDifficultyMarkFriend = difficulty;
        info.RectCharacterPivotFriend = &pivot;
        info.ControlEmoticonSpeechBubblFriend = bubble->GetComponent<ControlEmoticonSpeechBubble>();
    }
}

// Lays the form out from top to bottom and hands the popup the parts it works with: back button,
// input, join button and loading indicator.
void BuildPopupPlayWithFriendJoinRoom(engine::GameObject& root, PopupPlayWithFriendJoinRoom& popup) {
    constexpr engine::Vector2 size{640, 380};
    engine::GameObject& frame = PopupFrame(root, size, "popup.playwithfriendjoinroom.title");
    popup.ButtonBack = &BackButton(frame, size);
    Caption("Caption", frame, {0, 60}, {520, Theme::LineHeight(TextRole::Label)}, "popup.playwithfriendjoinroom.code");
    engine::InputField& field = ChildInputField("InputJoinCode", frame, {0, 10}, {420, 64}, false);
    // The hint shares the field's centre and is 24 narrower, which leaves 12 on each side.
    CRichText& hint = ChildText("Placeholder", field.GetGameObject(), {0, 0}, {396, 64}, TextRole::Body, Palette::Faint);
    Localized(hint, "popup.playwithfriendjoinroom.placeholder");
    // The field has to know its hint to hide it once something is typed. Otherwise it would be one
    // more text lying over the code.
    field.placeholder = &hint;
    popup.InputJoinCode = &field;
    popup.ButtonJoin = &ChildButton("ButtonJoin", frame, {0, -110}, {260, 64}, "popup.playwithfriendjoinroom.join", ButtonStyle::Primary);
    // Built last, so it comes after the form in the frame's child order.
    popup.ControlLoading = &Loading(frame);
}

// Lays out the room: the code to copy at the top, the two players' cards side by side and the play
// button below.
void BuildPopupPlayWithFriendRoom(engine::GameObject& root, PopupPlayWithFriendRoom& popup) {
    // It opens over the friends popup without a blinder, so it covers that popup whole.
    constexpr engine::Vector2 size{1160, 680};
    engine::GameObject& frame = PopupFrame(root, size, "popup.playwithfriendroom.title");
    popup.ButtonBack = &BackButton(frame, size);
    // The area spans -320 to 280 within the frame, leaving 60 at the top for the title line and 20
    // at the bottom. The positions further down are relative to its centre.
    engine::GameObject& main = Child("RectMain", frame, {0, -20}, {size.x, size.y - 80});
    popup.RectMain = engine::RectTransformOf(main);
    main.AddComponent<ControlRoom>();

    // The three parts share the 520 wide box without overlapping: caption -245 to -95, code -90 to
    // 130, button 140 to 250.
    engine::GameObject& code = Backed(main, "ControlCopyString", {0, 190}, {520, 64}, PanelStyle::Inset);
    auto& copy = code.AddComponent<ControlCopyString>();
    // This is a localisation key, not the text to show.
    copy.LocalizationEntry = "popup.playwithfriendroom.copied";
    Caption("Caption", code, {-170, 0}, {150, Theme::LineHeight(TextRole::Label)}, "popup.playwithfriendroom.code");
    copy.TextContent = &Value("TextContent", code, {20, 0}, {220, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    copy.ButtonCopy = &ChildButton("ButtonCopy", code, {195, 0}, {110, 48}, "popup.playwithfriendroom.copy", ButtonStyle::Secondary);
    popup.ControlCopyString = &copy;

    // Both cards come from the same builder and differ in name and x. At 440 wide and 240 from the
    // centre their inner edges are at 20 on either side, a gap of 40.
    const auto card = [&](const char* name, float x) -> ControlPlayWithFriendRoomItem& {
        engine::Ref<engine::GameObject> object = engine::Build(name, BuildControlPlayWithFriendRoomItem, &main);
        engine::RectTransformOf(*object)->SetAnchoredPosition({x, 30});
        return *object->GetComponent<ControlPlayWithFriendRoomItem>();
    };
    popup.ControlPlayWithFriendRoomItemMy = &card("ControlPlayWithFriendRoomItemMy", -240);
    popup.ControlPlayWithFriendRoomItemFriend = &card("ControlPlayWithFriendRoomItemFriend", 240);

    // Has exactly the place and size of the friend's card, so that one can stand in for the other.
    // Both are left active here, and moving one means moving the other.
    engine::GameObject& wait = Backed(main, "RectWaitFriend", {240, 30}, {440, 200}, PanelStyle::Inset);
    Picture("Icon", wait, {0, 30}, {64, 64}, "sprite/icon/clock", Palette::Mist);
    Caption("Text", wait, {0, -40}, {400, Theme::LineHeight(TextRole::Body)}, "popup.playwithfriendroom.waitfriend", TextRole::Body);
    popup.RectWaitFriend = engine::RectTransformOf(wait);

    popup.ButtonPlay = &ChildButton("ButtonPlay", main, {0, -180}, {300, 72}, "popup.playwithfriendroom.play", ButtonStyle::Play);
    // ChildButton makes the label itself, so it is looked up among the button's children. The
    // lookup expects the label to be the first CRichText found there.
    popup.TextPlay = popup.ButtonPlay->GetGameObject().GetComponentInChildren<CRichText>();
    popup.ControlLoading = &Loading(frame);
}

// Stacks the scene from back to front: background, scrim, animated content and touch blocker. What
// is to fade in has to be placed under `content`, since the opening clip changes the alpha of that
// object.
void BuildScenePlayWithFriendResult(engine::GameObject& root, ScenePlayWithFriendResult& scene) {
    engine::GameObject& background = Child("ControlBackground", root, {0, 0}, {1280, 720});
    scene.ControlBackground = &background.AddComponent<ControlBackgroundGenerator>();
    ChildPanel("Scrim", root, {0, 0}, {1280, 720}, PanelStyle::Glass);

    engine::GameObject& content = Child("AnimationResult", root, {0, 0}, {1280, 720});
    content.AddComponent<ControlPlayWithFriend>();
    // The clip's curve has an empty path and animates the alpha of a CanvasGroup, so the group
    // must be on the same object as the Animation.
    content.AddComponent<engine::CanvasGroup>();
    auto& animation = content.AddComponent<engine::Animation>();
    // Registered under the scene's own constant, which is the name to play it by.
    animation.AddClip(engine::AnimationClip::FromJson(kResultOpenClip), std::string(ScenePlayWithFriendResult::clipName));
    auto& controller = content.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    scene.AnimationResult = &controller;
    // Sits on the animated object, where the clip's two OnAnimationAction events arrive: 0 at 1.0
    // seconds and 1 at 1.2 seconds. The record control is given this handler below.
    auto& events = content.AddComponent<::ControlAnimationEventHandler>();

    // The track at the top, both players beside it.
    engine::GameObject& top = Child("ControlPlayWithFreindResultPlayInfo", content, {0, 200}, {1280, 200});
    auto& info = top.AddComponent<ControlPlayWithFriendResultPlayInfo>();
    scene.ControlPlayWithFreindResultPlayInfo = &info;
    // The track card reaches 180 to either side. The player cards, 420 wide and centred at 410,
    // begin at 200 and end at 620, just inside the half width of 640.
    engine::GameObject& trackCard = Backed(top, "Track", {0, 30}, {360, 150}, PanelStyle::Screen);
    // The frame ends at -47 and the text boxes start at -40, so title and artist stay clear of the
    // cover.
    engine::GameObject& coverFrame = Backed(trackCard, "CoverFrame", {-105, 0}, {116, 116}, PanelStyle::Inset);
    info.ImageCover = &Child("ImageCover", coverFrame, {0, 0}, {104, 104}).AddComponent<engine::RawImage>();
    info.TextTitle = &Value("TextTitle", trackCard, {60, 22}, {200, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    info.TextArtist = &Value("TextArtist", trackCard, {60, -18}, {200, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist);
    // Both texts are aligned left so that they begin beside the cover however short they are.
    info.TextTitle->alignment = engine::TextAnchor::MiddleLeft;
    info.TextArtist->alignment = engine::TextAnchor::MiddleLeft;
    BuildResultSide(top, -410, info, true);
    BuildResultSide(top, 410, info, false);

    // Both results with the captions between them.
    engine::GameObject& table = Backed(content, "ControlPlayWithFriendResultRecord", {0, -130}, {860, 400}, PanelStyle::Screen);
    auto& record = table.AddComponent<ControlPlayWithFriendResultRecord>();
    scene.ControlPlayWithFriendResultRecord = &record;
    record.ControlAnimationEventHandler = &events;
    BuildRecordColumn(table, -250, record.My, true);
    BuildRecordColumn(table, 250, record.Friend, false);
    // Pushed in array order, so an index into the list is an index into kEndStatePictures.
    for (std::string_view picture : kEndStatePictures) record.SpriteEndStateList.push_back(Theme::Picture(picture));
    // The list index equals the number in the picture's name: entry 3 holds "sprite/rank/rank_3".
    for (int32_t rank = 0; rank < 10; ++rank) record.SpriteRankList.push_back(Theme::Picture("sprite/rank/rank_" + std::to_string(rank)));
    // Rank and end state stand outside the value columns: a value box ends at 325 from the centre
    // and the rank picture begins at 333.
    record.ImageRankMy = &Picture("ImageRankMy", table, {-375, 90}, {84, 84}, "");
    record.ImageRankFriend = &Picture("ImageRankFriend", table, {375, 90}, {84, 84}, "");
    record.ImageEndStateMy = &Picture("ImageEndStateMy", table, {-375, -10}, {64, 64}, "");
    record.ImageEndStateFriend = &Picture("ImageEndStateFriend", table, {375, -10}, {64, 64}, "");
    // In the icons' column, clear of the accuracy figure and inside the table.
    const auto newRecord = [&](const char* name, float x) -> CImage& {
        // The mark is 116 wide, so at 372 from the centre its outer edge falls on 430, the edge of
        // the table.
        CImage& mark = Picture(name, table, {x, -90}, {116, 34}, "");
        Theme::ApplyFrame(mark, {"sprite/ui/frame_pill", Palette::Bloom, Palette::Text});
        Caption("Word", mark.GetGameObject(), {0, 0}, {110, Theme::LineHeight(TextRole::Label)}, "result.state.newrecord").color = Palette::Text;
        // Hidden until a record is to be announced. The word is its child and is hidden with it.
        mark.GetGameObject().SetActive(false);
        return mark;
    };
    record.ImageNewRecordMy = &newRecord("ImageNewRecordMy", -372);
    record.ImageNewRecordFriend = &newRecord("ImageNewRecordFriend", 372);
    // These two stand on the table but belong to the scene, not to the record control.
    scene.ImageReadyMy = &Picture("ImageReadyMy", table, {-375, -150}, {56, 56}, "sprite/icon/ok", Palette::Mint);
    scene.ImageReadyFriend = &Picture("ImageReadyFriend", table, {375, -150}, {56, 56}, "sprite/icon/ok", Palette::Mint);

    // The buttons and the emoticons along the bottom.
    scene.ButtonBack = &ChildIconButton("ButtonBack", content, {-580, 300}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);
    // The image on the button's own object, not the icon on top of it. ImageOK is taken in the
    // same way.
    scene.ImageBack = scene.ButtonBack->GetGameObject().GetComponent<engine::Image>();
    engine::GameObject& share = Backed(content, "ShareControl", {580, 300}, {64, 64}, PanelStyle::Card);
    Picture("Icon", share, {0, 0}, {36, 36}, "sprite/icon/share");
    scene.ShareControl = engine::RectTransformOf(share);
    scene.ButtonOK = &ChildButton("ButtonOK", content, {535, -300}, {170, 64}, "scene.playwithfriendresult.ready", ButtonStyle::Primary);
    scene.ImageOK = scene.ButtonOK->GetGameObject().GetComponent<engine::Image>();
    engine::Ref<engine::GameObject> emoticons = engine::Build("ControlEmoticonList", BuildControlEmoticonList, &content);
    // The list opens up and to the right of this point, over x -575 to -255 and y -260 to -40, so
    // it stays on the screen. It lies over the table, which was built earlier.
    engine::RectTransformOf(*emoticons)->SetAnchoredPosition({-585, -300});
    scene.ControlEmoticonList = emoticons->GetComponent<ControlEmoticonList>();

    // Must remain the root's last child: it spans the screen, and a button added after it would
    // lie above it.
    engine::GameObject& blocker = Child("ControlPreventTouch", root, {0, 0}, {1280, 720});
    scene.ControlPreventTouch = &blocker.AddComponent<UI::ControlPreventTouch>();
}

}  // namespace

// Used for both cards of the room popup. CardMarks writes the host and frame fields through its
// reference parameters.
void BuildControlPlayWithFriendRoomItem(engine::GameObject& root) {
    constexpr engine::Vector2 size{440, 200};
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Card);
    auto& item = root.AddComponent<ControlPlayWithFriendRoomItem>();
    item.ContrlUserProfile = &BuildRowProfile(root);
    engine::RectTransformOf(item.ContrlUserProfile->GetGameObject())->SetAnchoredPosition({0, 0});
    CardMarks(root, size, item.RectHost, item.RectFrame);
}

// The narrow card for a player. It builds a compact profile of its own instead of using
// BuildRowProfile and fills three fields of the profile: icon, border and nickname.
void BuildControlPlayWithFriendPlayListUser(engine::GameObject& root) {
    constexpr engine::Vector2 size{300, 96};
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Card);
    auto& card = root.AddComponent<ControlPlayWithFriendPlayListUser>();
    engine::GameObject& block = Child("ControlUserProfile", root, {-40, 10}, {200, 72});
    auto& profile = block.AddComponent<UI::ControlUserProfile>();
    profile.RectIcon = &Rect("RectIcon", block, {-66, 0}, {60, 60});
    // Shares the icon's centre and is 8 larger, which leaves a rim of 4 around it.
    profile.RectBorder = &Rect("RectBorder", block, {-66, 0}, {68, 68});
    profile.TextNickname = &Value("TextNickname", block, {40, 0}, {140, Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    card.ControlUserProfile = &profile;
    // The starting colour comes from the control's own constant, so the builder and the control
    // cannot drift apart.
    card.TextProgress = &Value("TextProgress", root, {60, -30}, {170, Theme::LineHeight(TextRole::Label)}, TextRole::Label,
                               ControlPlayWithFriendPlayListUser::colorProgress);
    engine::Image& ring = ChildMark("RectFrame", root, {0, 0}, size, "sprite/ui/frame_line", Palette::Bloom);
    card.RectFrame = engine::RectTransformOf(ring.GetGameObject());
    engine::Ref<engine::GameObject> bubble = engine::Build("ControlEmoticonSpeechBubble", BuildControlEmoticonSpeechBubble, &root);
    card.ControlEmoticonSpeechBubble = bubble->GetComponent<ControlEmoticonSpeechBubble>();
}

// A strip of eight level slots, centred on the root.
void BuildControlPlayWithFriendGuestDifficulty(engine::GameObject& root) {
    constexpr float width = 92.0f;
    root.AddComponent<engine::RectTransform>().SetSizeDelta({width * 8, 48});
    auto& control = root.AddComponent<ControlPlayWithFriendGuestDifficulty>();
    for (int32_t i = 0; i < 8; ++i) {
        // Slot centres run from -322 for i = 0 to 322 for i = 7. A slot is 84 wide on a step of
        // 92, so neighbours are 8 apart and the outer edges at 364 stay inside the root's 368.
        engine::GameObject& slot = Backed(root, "Level", {(static_cast<float>(i) - 3.5f) * width, 0}, {width - 8, 44}, PanelStyle::Inset);
        // The slots have the same name, so the position in TextLevels is what identifies a level.
        // Pushing in loop order keeps index 0 on the left.
        control.TextLevels.push_back(&Value("Text", slot, {0, 0}, {width - 16, Theme::LineHeight(TextRole::Body)}, TextRole::Body));
    }
}

// A button that opens a panel of emoticons. The show and hide buttons share one place and size, so
// the control has to keep one of them hidden.
void BuildControlEmoticonList(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({72, 72});
    auto& list = root.AddComponent<ControlEmoticonList>();
    list.ButtonShowEmoticonList = &ChildIconButton("ButtonShowEmoticonList", root, {0, 0}, {64, 64}, "sprite/icon/chat", ButtonStyle::Secondary);
    list.ButtonHideEmoticonList = &ChildIconButton("ButtonHideEmoticonList", root, {0, 0}, {64, 64}, "sprite/icon/close", ButtonStyle::Quiet);
    // Relative to the button's centre the panel spans x 10 to 330 and y 40 to 260. The button
    // reaches up to 32, so it stays free while the list is open.
    engine::GameObject& panel = Backed(root, "RectList", {170, 150}, {320, 220}, PanelStyle::Popup);
    list.RectList = engine::RectTransformOf(panel);
    engine::ScrollRect& scroll = ChildScrollView("ScrollEmoticon", panel, {0, 0}, {296, 196});
    // Three columns fill the view's width of 296 exactly: 8 + 3 * 88 + 2 * 8 + 8. A wider cell or
    // gap would drop a column.
    auto& grid = scroll.content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {88, 88};
    grid.spacing = {8, 8};
    grid.padding = {8, 8, 8, 8};
    list.ScrollEmoticon = &scroll;
    // The template is a child of the panel and not of the scroll content, where the grid would
    // give it a cell of its own. It stays inactive because it serves as the source for copies.
    engine::Ref<engine::GameObject> item = engine::Build("ControlEmoticonListItem", BuildControlEmoticonListItem, &panel);
    item->SetActive(false);
    list.ControlEmoticonListItemTemplate = item;
    list.ControlLoadingList = &Loading(panel);
    // The list starts closed.
    panel.SetActive(false);
}

// The component is on the root and the visible bubble is a child of it. Hiding that child leaves
// the component on an active object, able to show the bubble again.
void BuildControlEmoticonSpeechBubble(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
    auto& bubble = root.AddComponent<ControlEmoticonSpeechBubble>();
    engine::GameObject& shape = Child("RectBubble", root, {0, 90}, {112, 112});
    auto& image = shape.AddComponent<engine::Image>();
    image.raycastTarget = false;
    Theme::ApplyFrame(image, {"sprite/ui/frame_large", Palette::Text, Palette::TextOnLight});
    bubble.RectBubble = engine::RectTransformOf(shape);
    // An empty holder for the emoticon's view, 12 units inside the bubble's edge.
    bubble.RectEmoticon = &Rect("RectEmoticon", shape, {0, 0}, {88, 88});
    shape.SetActive(false);
}

// Popups and the scene are registered by type through their managers, and emoticons by a key made
// from their name. This has to run before one of them is requested. The widget builders are not
// registered here, as they are passed to engine::Build directly.
void RegisterPlayWithFriendTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupPlayWithFriendJoinRoom>(registry, BuildPopupPlayWithFriendJoinRoom);
    PopupManager::RegisterPopupTemplate<PopupPlayWithFriendRoom>(registry, BuildPopupPlayWithFriendRoom);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<ScenePlayWithFriendResult>(registry, BuildScenePlayWithFriendResult);
    // The lambda takes its own copy of the entry. The copy holds string views, which stay valid
    // because they point at literals with static lifetime.
    for (const EmoticonPicture& emoticon : EmoticonPictures)
        registry.Register(EmoticonCatalogue::TemplateKey(emoticon.Key), [emoticon](engine::GameObject& root) { BuildEmoticonItemView(root, emoticon); });
}

}  // namespace Tonvale::UI
