/*
 * Builds the album result scene in code and wires each created object into the fields of the
 * widget that will drive it. BuildAlbumResult is the root: it lays out the background, the host
 * dialogue, the stage cards, the score and lamp panels, the reward strip and the button, calling
 * one builder for each larger block. Positions are offsets from the centre of the parent, with y
 * pointing up. Pieces that depend on the result, such as badges and record marks, are created
 * hidden. RegisterResultTemplates ties the root builder to its scene type.
 */
#include "features/album/AlbumTemplates.h"
#include "features/album/list/AlbumWidgetTemplates.h"

#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/album/list/ControlReziAlbumLamp.h"
#include "features/album/result/ControlReziAlbumResultLamp.h"
#include "features/album/result/ControlReziAlbumResultScore.h"
#include "features/album/result/ControlReziAlbumResultStage.h"
#include "features/album/result/ControlReziAlbumResultStageItem.h"
#include "features/album/result/SceneReziAlbumResult.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "features/missions/PerformerEXPHelper.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/scenes/SceneManager.h"
#include "play/result/ResultWidgetHelper.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Album {

namespace {

using namespace Tonvale::UI;

// Sets the number of cards and the width of their row alike, so changing it moves and widens the
// whole row.
constexpr int32_t kResultStageCards = 6;
constexpr engine::Vector2 kCardSize{150, 256};
const float kLabel = Theme::LineHeight(TextRole::Label);
const float kCaption = Theme::LineHeight(TextRole::Caption);
const float kBody = Theme::LineHeight(TextRole::Body);

engine::RectTransform* ResultRectOf(engine::GameObject& object) { return engine::RectTransformOf(object); }

// A clip of `length` that fades the object's group in while it rises `rise` units to `y`.
::AnimationController& RisingClip(engine::GameObject& object, std::string_view clip, float y, float rise, float length) {
    // The clip animates the alpha of a CanvasGroup, so the object needs one; an existing group is
    // kept, not doubled.
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // Doubled braces come out as single ones, and only {0} to {3} are filled in. For y 0, rise 30
    // and length 0.3, the object moves from -30 to 0 while its alpha goes from 0 to 1 in 0.3
    // seconds. The numbers must keep the JSON valid.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "Transform", "property": "localPosition.y", "keys": [[0, {2}], [{1}, {3}]]}}, {{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clip, length, y - rise, y)));
    auto& controller = object.AddComponent<::AnimationController>();
    // The controller gets both the animation and the clip's name here, so the widget that receives
    // it needs no further wiring.
    controller.animationSelf = &animation;
    controller.currentClipName = std::string(clip);
    return controller;
}

// A figure row: its caption on the left, the value on the right.
CRichText& FigureRow(engine::GameObject& parent, engine::Vector2 position, float width, const char* captionKey, TextRole role, engine::Color colour) {
    // The caption takes 45 percent of the width and the value the rest, each shifted so that the
    // outer edges meet those of the row. At width 260 the caption is 117 wide and centred 71.5 to
    // the left of the position; the value is 143 wide and centred 58.5 to the right. They touch
    // without overlapping.
    const float captionWidth = width * 0.45f;
    CRichText& caption = ChildCaption("Caption", parent, {position.x - (width - captionWidth) * 0.5f, position.y}, {captionWidth, kLabel}, captionKey,
                                      TextRole::Label);
    caption.alignment = engine::TextAnchor::MiddleLeft;
    SizedToFit(caption, Theme::FontSize(TextRole::Caption) - 4);
    const float valueWidth = width - captionWidth;
    CRichText& value = ChildText("Value", parent, {position.x + (width - valueWidth) * 0.5f, position.y}, {valueWidth, Theme::LineHeight(role)}, role, colour);
    value.alignment = engine::TextAnchor::MiddleRight;
    SizedToFit(value, Theme::FontSize(TextRole::Caption) - 2);
    return value;
}

// A banner chip: the frame tinted, its caption on it.
engine::GameObject& Banner(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* key, engine::Color tint,
                           engine::Color text) {
    engine::Image& frame = ChildMark(name, parent, position, size, Theme::Look(ControlPart::Badge).frame, tint);
    engine::GameObject& object = frame.GetGameObject();
    // Switched on explicitly, so the banner shows whatever state ChildMark leaves it in. Callers
    // that want it hidden at first switch it off afterwards.
    object.SetActive(true);
    CRichText& caption = ChildCaption("Caption", object, {0, 0}, {size.x - 12, size.y}, key, TextRole::Label);
    caption.color = text;
    SizedToFit(caption, Theme::FontSize(TextRole::Caption) - 4);
    return object;
}

// Fills one card from top to bottom. The y passed in is where the rising clip comes to rest, so it
// must equal the height at which the caller placed the card; otherwise the card would end up
// somewhere else after playing.
void BuildResultStageItem(engine::GameObject& card, ControlReziAlbumResultStageItem& item, float y) {
    Theme::ApplyPanel(card.AddComponent<engine::Image>(), PanelStyle::Card);
    item.AnimationResultStageItem = &RisingClip(card, ControlReziAlbumResultStageItem::clipName, y, 30, 0.3f);
    // Heights are counted down from the card's top edge at 128. The cover frame is centred at 62
    // and 120 high, so it spans 2 to 122 and leaves 6 units above it.
    const float half = kCardSize.y * 0.5f;
    engine::Image& coverFrame = ChildPanel("CoverFrame", card, {0, half - 66}, {120, 120}, PanelStyle::Inset);
    // Eight units smaller than its frame, which leaves a rim of 4 on each side.
    engine::GameObject& cover = Child("ImageCover", coverFrame.GetGameObject(), {0, 0}, {112, 112});
    item.ImageCover = &cover.AddComponent<engine::RawImage>();
    item.ImageCover->raycastTarget = false;
    item.SpriteHiddenCover = Theme::Picture("sprite/album/hidden_cover");

    // Reaches past the card's corner on purpose of its numbers: centred at (48, 106) and 60 wide,
    // it ends at x 78 and y 136, while the card ends at 75 and 128.
    engine::Image& rankBG = ChildIcon("ImageRankBG", card, {48, half - 22}, {60, 60}, "sprite/album/result_rank_bg");
    item.ImageRankBG = &rankBG;
    item.SpriteRankBGDefualt = Theme::Picture("sprite/album/result_rank_bg");
    item.SpriteRankBGPerfect = Theme::Picture("sprite/album/result_rank_bg_perfect");
    item.ImageRank = &ChildIcon("ImageRank", rankBG.GetGameObject(), {0, 0}, {46, 46}, "sprite/rank/rank_0");
    // The position in the list is the grade, so the pictures must be added in ascending order and
    // without gaps.
    for (int32_t grade = 0; grade < 10; ++grade) item.SpriteRankList.push_back(Theme::Picture("sprite/rank/rank_" + std::to_string(grade)));

    // Centred at y 6 and 26 high, the banner covers the lowest part of the cover, from 2 to 19. It
    // starts hidden, as it applies only to some results.
    engine::GameObject& allCombo = Banner("RectAllCombo", card, {0, half - 122}, {124, 26}, "rezi_album.result.allcombo", Palette::Mint, Palette::TextOnLight);
    allCombo.SetActive(false);
    item.RectAllCombo = &allCombo;

    item.TextTitle = &SizedToFit(ChildText("TextTitle", card, {0, -14}, {138, kLabel}, TextRole::Label), Theme::FontSize(TextRole::Caption) - 4);
    item.TextArtist = &SizedToFit(ChildText("TextArtist", card, {0, -36}, {138, kCaption}, TextRole::Caption, Palette::Mist),
                                  Theme::FontSize(TextRole::Caption) - 6);
    item.ControlDifficultyMark = &DifficultyMarkHelper::BuildMark(card, {0, -64});
    if (auto* mark = ResultRectOf(item.ControlDifficultyMark->GetGameObject())) mark->SetLocalScale({0.85f, 0.85f, 1.0f});
    // A width of 134 on a card of 150 leaves 8 units at either side.
    item.TextRate = &FigureRow(card, {0, -92}, 134, "rezi_album.result.rate", TextRole::Label, Palette::Sky);
    item.TextScore = &FigureRow(card, {0, -114}, 134, "caption.score", TextRole::Label, Palette::Text);
}

ControlReziAlbumResultStage& BuildResultStages(engine::GameObject& parent, engine::Vector2 position) {
    // Each card owns a slot of its width plus one gap, so half a gap remains at both ends of the
    // row.
    const float width = kResultStageCards * (kCardSize.x + Spacing::S);
    engine::GameObject& row = Child("ControlReziAlbumResultStage", parent, position, {width, kCardSize.y});
    auto& stages = row.AddComponent<ControlReziAlbumResultStage>();
    for (int32_t i = 0; i < kResultStageCards; ++i) {
        // The centre of slot i, counted from the row's left edge. With six slots the first card
        // sits 2.5 slots left of the middle and the last 2.5 slots right of it.
        const float x = -width * 0.5f + (kCardSize.x + Spacing::S) * (static_cast<float>(i) + 0.5f);
        engine::GameObject& card = Child(("ControlReziAlbumResultStageItem" + std::to_string(i + 1)).c_str(), row, {x, 0}, kCardSize);
        auto& item = card.AddComponent<ControlReziAlbumResultStageItem>();
        // The cards are placed at y 0 in the row, hence the resting height of 0 for their clips.
        BuildResultStageItem(card, item, 0);
        ChildText("TextStage", card, {-kCardSize.x * 0.5f + 16, kCardSize.y * 0.5f - 16}, {26, kLabel}, TextRole::Label, Palette::Gold)
            .SetText(std::to_string(i + 1));
        // Added from left to right, so entry 0 is the card labelled 1.
        stages.ControlReziAlbumResultStageItemList.emplace_back(&item);
    }
    return stages;
}

// Builds the totals panel in two columns: the figures on the left, and the record mark with the
// gains on the right. The complete and fail banners occupy the same spot and both leave this
// function active, so only one of them may be shown at a time.
ControlReziAlbumResultScore& BuildResultScore(engine::GameObject& parent, engine::Vector2 position) {
    constexpr engine::Vector2 size{440, 200};
    engine::Image& panel = ChildPanel("ControlReziAlbumResultScore", parent, position, size, PanelStyle::Screen);
    engine::GameObject& root = panel.GetGameObject();
    auto& score = root.AddComponent<ControlReziAlbumResultScore>();
    const float top = size.y * 0.5f;
    score.RectComplete = &Banner("RectComplete", root, {-110, top - 30}, {190, 34}, "rezi_album.result.complete", Palette::Mint, Palette::TextOnLight);
    score.RectFail = &Banner("RectFail", root, {-110, top - 30}, {190, 34}, "rezi_album.result.fail", Palette::Danger, Palette::Text);
    score.RectNew = &ChildIcon("RectNew", root, {-size.x * 0.5f + 24, top - 12}, {48, 24}, "sprite/album/new_badge").GetGameObject();
    score.RectNew->SetActive(false);

    // Without a record a plain rule stands where the record mark pops in.
    engine::Image& rule = ChildIcon("RectPivot", root, {110, top - 30}, {180, 4}, Theme::Look(ControlPart::Badge).frame, Palette::Line);
    // The picture is drawn out to 180 by 4; keeping its proportions would shrink it inside that
    // box.
    rule.preserveAspect = false;
    score.RectPivot = &rule.GetGameObject();

    constexpr float figureWidth = 260;
    // The column starts 20 units inside the panel: -220 + 20 + 130 = -70, so the rows run from
    // -200 to 60. The record column is centred at 142 and 140 wide, starting at 72, which leaves
    // 12 units between the two.
    const float figureX = -size.x * 0.5f + 20 + figureWidth * 0.5f;
    score.TextRate = &FigureRow(root, {figureX, 22}, figureWidth, "rezi_album.result.avgrate", TextRole::Heading, Palette::Sky);
    score.TextScore = &FigureRow(root, {figureX, -28}, figureWidth, "caption.score", TextRole::Heading, Palette::Text);
    score.TextMaxCombo = &FigureRow(root, {figureX, -76}, figureWidth, "caption.maxcombo", TextRole::Heading, Palette::Text);

    // The record mark and the gains beside the rate and the score, popping in together.
    engine::GameObject& record = Child("RectNewRecord", root, {size.x * 0.5f - 78, 0}, {140, size.y});
    Banner("Mark", record, {0, top - 30}, {132, 30}, "rezi_album.result.newrecord", Palette::Gold, Palette::TextOnLight);
    ChildCaption("CaptionGain", record, {0, 44}, {132, kCaption}, "caption.improvement", TextRole::Caption);
    score.TextIntervalRate = &SizedToFit(ChildText("TextIntervalRate", record, {0, 22}, {132, kBody}, TextRole::Body, Palette::Gold),
                                         Theme::FontSize(TextRole::Caption) - 2);
    score.TextIntervalScore = &SizedToFit(ChildText("TextIntervalScore", record, {0, -28}, {132, kBody}, TextRole::Body, Palette::Gold),
                                          Theme::FontSize(TextRole::Caption) - 2);
    // The mark and both gains are children of this object, so one switch hides or shows them
    // together.
    record.SetActive(false);
    score.RectNewRecord = &record;
    return score;
}

// Builds the lamp panel around two widgets: an inner one that holds the lamps and their
// conditions, and an outer one that holds the rewards and a reference to the inner. Each pass of
// the loop adds one entry to all four lists, so the same index means the same row in each of them.
ControlReziAlbumResultLamp& BuildResultLamp(engine::GameObject& parent, engine::Vector2 position) {
    constexpr engine::Vector2 size{380, 200};
    engine::Image& panel = ChildPanel("ControlReziAlbumResultLamp", parent, position, size, PanelStyle::Screen);
    engine::GameObject& root = panel.GetGameObject();
    auto& result = root.AddComponent<ControlReziAlbumResultLamp>();
    // The same size and centre as the panel, so positions inside it can be read as positions in
    // the panel.
    engine::GameObject& lampObject = Child("ControlReziAlbumLamp", root, {0, 0}, size);
    auto& lamp = lampObject.AddComponent<ControlReziAlbumLamp>();
    ChildCaption("CaptionLamp", lampObject, {-40, size.y * 0.5f - 22}, {280, kCaption}, "rezi_album.detail.lamp", TextRole::Caption);
    ChildCaption("CaptionReward", lampObject, {142, size.y * 0.5f - 22}, {90, kCaption}, "caption.rewards", TextRole::Caption);
    // Three rows below the captions, each reward's frame inside the panel.
    for (int32_t i = 0; i < 3; ++i) {
        // The rows are centred at 30, -22 and -74. The last frame, 48 high, reaches down to -98,
        // just inside the panel's lower edge at -100.
        const float y = 30 - static_cast<float>(i) * 52.0f;
        // The socket shares the lamp's place and size but is not handed to the widget, so it
        // remains as a fixed background whatever happens to the lamp.
        ChildIcon("ImageLampSocket", lampObject, {-160, y}, {36, 36}, "sprite/album/lamp_socket");
        lamp.ImageLampList.push_back(&ChildIcon("ImageLamp", lampObject, {-160, y}, {36, 36}, "sprite/album/lamp_general"));
        // In a holder of its own: the lamp widget puts each text back at its holder's centre.
        engine::GameObject& holder = Child("RectCondition", lampObject, {-30, y}, {210, kLabel});
        CRichText& text = ChildText("TextCondition", holder, {0, 0}, {210, kLabel}, TextRole::Label);
        text.alignment = engine::TextAnchor::MiddleLeft;
        SizedToFit(text, Theme::FontSize(TextRole::Caption) - 4);
        lamp.TextConditionList.push_back(&text);
        engine::Image& frame = ChildPanel("RectItem", lampObject, {142, y}, {48, 48}, PanelStyle::Inset);
        result.RectItem.emplace_back(&frame.GetGameObject());
        ControlItem& slot = BuildAlbumRewardSlotAt(frame.GetGameObject(), {0, 0}, 44);
        // The slot starts hidden inside its frame, so a row without a reward still shows the empty
        // frame.
        slot.GetGameObject().SetActive(false);
        result.ControlItemList.emplace_back(&slot);
    }
    lamp.SpriteLampGeneral = Theme::Picture("sprite/album/lamp_general");
    lamp.SpriteLampChallenge = Theme::Picture("sprite/album/lamp_challenge");
    result.ControlReziAlbumLamp = &lamp;
    return result;
}

void BuildAlbumResult(engine::GameObject& root, SceneReziAlbumResult& scene) {
    engine::Image& ground = ChildIcon("ImageBG", root, {0, 0}, {1280, 720}, "sprite/album/bg_general");
    // With the proportions released, the stretched picture can fill its parent without bare strips
    // at the edges.
    ground.preserveAspect = false;
    ResultRectOf(ground.GetGameObject())->Stretch();
    // An inactive holder: whatever is built beneath it as a pattern for cloning is not shown
    // itself.
    engine::GameObject& templates = Child("Templates", root, {0, 0}, {1, 1});
    templates.SetActive(false);

    // The host character on the left with its lines beneath.
    engine::GameObject& dialogueObject = Child("ControlReziAlbumCharacterDialogue", root, {0, 0}, {1280, 720});
    // This call has to come before the lookup below, which expects the dialogue component to be on
    // the object already.
    BuildReziAlbumCharacterDialogueBox(dialogueObject, {400, 150}, {-420, -258});
    auto* dialogue = dialogueObject.GetComponent<ControlReziAlbumCharacterDialogue>();
    if (dialogue->RectCharacterPivot) {
        dialogue->RectCharacterPivot->SetAnchoredPosition({-470, 20});
        dialogue->RectCharacterPivot->SetLocalScale({0.8f, 0.8f, 1.0f});
    }
    scene.ControlReziAlbumCharacterDialogue = dialogue;

    // The cards along the top; the totals, the lamps, the rewards and OK below them, fading in together.
    engine::GameObject& body = Child("RectBody", root, {0, 0}, {1280, 720});
    // The clip rests at 0 because the body is placed at y 0. Whatever is parented to the body
    // rises and fades with it.
    scene.AnimationReziAlbumResult = &RisingClip(body, SceneReziAlbumResult::ResultClipName, 0, 20, 0.5f);
    engine::GameObject& header = ChildPanel("RectHeader", body, {430, 322}, {380, 56}, PanelStyle::Glass).GetGameObject();
    ChildCaption("Title", header, {0, 0}, {340, Theme::LineHeight(TextRole::Title)}, "scene.lanaalbum.result", TextRole::Title).color = Palette::Text;

    // The cards hang on the root and not on the body, so the body's fade leaves them alone and
    // each plays its own clip. The row is centred at 160 and 256 high, so it spans 32 to 288,
    // between the header, which starts at 294, and the panels, which end at 5.
    scene.ControlReziAlbumResultStage = &BuildResultStages(root, {150, 160});
    scene.ControlReziAlbumResultScore = &BuildResultScore(body, {0, -95});
    // The score panel ends at x 220 and this one starts at 430 - 190 = 240, which leaves a gap of
    // 20. Both are 200 high and share the same y, so their edges line up.
    scene.ControlReziAlbumResultLamp = &BuildResultLamp(body, {430, -95});
    const PlayResult::ResultWidgetHelper::RewardBox box =
        PlayResult::ResultWidgetHelper::BuildRewardBox(body, templates, {60, -282}, SceneReziAlbumResult::MaxLampItemCount);
    scene.ControlScrollRewardItemSimple = &box.Strip;
    scene.ButtonOK = &ChildButton("ButtonOK", body, {530, -300}, {200, 64}, "word.ok", ButtonStyle::Primary);
    // Like the blocker after it, this is attached to the root, so the fade of the body does not
    // affect it.
    scene.ControlPerformerEXP = &PerformerEXPHelper::BuildPerformerEXP(root);
    scene.ControlPreventTouch = &BuildAlbumBlocker(root);
}

}  // namespace

void RegisterResultTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneReziAlbumResult>(registry, BuildAlbumResult);
}

}  // namespace Tonvale::Album
