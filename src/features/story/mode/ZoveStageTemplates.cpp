/*
 * Builds the object trees of two story scenes and one popup in code and wires their parts into the
 * components that run them. The registration function at the end pairs a screen type with its
 * builder; the builder creates children under the given root and stores references to them in the
 * scene's or popup's fields. The part card, the stage node and the stage item are built once per
 * screen as prototypes under an inactive Templates object. Animation clips find their targets by
 * object path, so renaming a child that a clip names means changing the clip text as well.
 */
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "features/story/mode/ControlTuneAstra.h"
#include "features/story/mode/ControlZovePartTrackItem.h"
#include "features/story/mode/ControlZoveStageItem.h"
#include "features/story/mode/ControlZoveStageMission.h"
#include "features/story/mode/PopupZovePartTrack.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "features/story/mode/ZoveModeTemplates.h"
#include "features/story/mode/ZoveTemplateParts.h"
#include "ui/kit/widgets/TemplateParts.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/scroll/UIExtendScrollViewFitCenterBig.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

using namespace Tonvale::UI;

namespace StageTemplates {
namespace {

const float kStageBody = Theme::LineHeight(TextRole::Body);
const float kStageLabel = Theme::LineHeight(TextRole::Label);
// The card's root, its RectChild, the border and the selection frame share this size, so they line
// up. The inner pieces are sized by hand against it: the 240 ground leaves a rim of 10 on every
// side and the 224 cover leaves another 8 inside that.
constexpr engine::Vector2 kPartCard = {260, 260};
// Order matters here: the scene builder pushes these pictures in array order, so list index 3
// holds part_number_3. A new number belongs at the end.
constexpr const char* kPartNumbers[] = {
    "sprite/story/mode/part_number_0", "sprite/story/mode/part_number_1",
    "sprite/story/mode/part_number_2", "sprite/story/mode/part_number_3",
    "sprite/story/mode/part_number_4", "sprite/story/mode/part_number_5",
    "sprite/story/mode/part_number_6", "sprite/story/mode/part_number_7",
};
// Follows the same rule as the part numbers: the index in a node's SpriteStages equals the digit
// in the picture name. The eight entries match the eight spokes built for the stage circle.
constexpr const char* kStageNumbers[] = {
    "sprite/story/mode/stage_number_0", "sprite/story/mode/stage_number_1",
    "sprite/story/mode/stage_number_2", "sprite/story/mode/stage_number_3",
    "sprite/story/mode/stage_number_4", "sprite/story/mode/stage_number_5",
    "sprite/story/mode/stage_number_6", "sprite/story/mode/stage_number_7",
};

// Gives back an image without a texture; callers store the reference so that one can be set later.
// It is no raycast target, so pointer input is left to the graphics that belong to buttons.
engine::RawImage& Cover(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    auto& raw = Child(name, parent, position, size).AddComponent<engine::RawImage>();
    raw.raycastTarget = false;
    return raw;
}

// A full-screen input blocker. Its alpha is zero while raycastTarget is on, so once activated it
// catches pointer input without changing the picture. It starts inactive, because an active one
// would block the screen from the first frame.
engine::Image& Blind(engine::GameObject& root, const char* name) {
    auto& blind = Child(name, root, {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    // Stretching ties the blocker to the root's rectangle, so it still covers everything when the
    // root is not exactly 1280 by 720.
    engine::RectTransformOf(blind.GetGameObject())->Stretch();
    blind.color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    blind.raycastTarget = true;
    blind.GetGameObject().SetActive(false);
    return blind;
}

::AnimationController& Controller(engine::GameObject& object, engine::Animation& animation, std::string_view clip) {
    // The controller keeps a pointer to the Animation, so that component has to exist first. The
    // clip name is copied into a string and should match a clip already added to the same
    // Animation; the callers here add their clips before calling.
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    controller.currentClipName = std::string(clip);
    return controller;
}

// A clip that pulses the object's scale once.
void AddPulseClip(engine::Animation& animation, std::string_view clip, std::string_view path, float length, float peak) {
    // Doubled braces are literal braces in the format string, while single ones are arguments.
    // Both axes get the same three keys, so the shape keeps its proportions. With length 0.3 and
    // peak 1.15 the scale is 1 at 0, 1.15 at 0.15 and 1 again at 0.3, which leaves the object at
    // its resting size when the clip ends.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "{2}", "type": "Transform", "property": "localScale.x", "keys": [[0, 1], [{3}, {4}], [{1}, 1]]}}, {{"path": "{2}", "type": "Transform", "property": "localScale.y", "keys": [[0, 1], [{3}, {4}], [{1}, 1]]}}]}})",
        clip, length, path, length / 2.0f, peak)));
}

// Shared by both scenes. The two buttons are returned through the reference parameters, straight
// into the scene's fields. Their positions are relative to RectCorner: back sits at -560 - 40 =
// -600 and home at -560 + 30 = -530, which leaves 14 units between two buttons 56 wide.
void CornerButtons(engine::GameObject& root, engine::Ref<CButton>& back, engine::Ref<CButton>& home, const char* titleKey) {
    engine::GameObject& corner = Child("RectCorner", root, {-560, 320}, {160, 64});
    back = &ChildIconButton("ButtonBack", corner, {-40, 0}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    home = &ChildIconButton("ButtonHome", corner, {30, 0}, {56, 56}, "sprite/icon/home", ButtonStyle::Quiet);
    ChildCaption("SceneTitle", root, {-330, 320}, {300, Theme::LineHeight(TextRole::Heading)}, titleKey, TextRole::Heading);
}

// ---- The part select ----

void BuildPartCard(engine::GameObject& cardObject) {
    // Builds the prototype that the carousel's cards are made from. The root carries the size, the
    // click target and the component, while everything visible hangs below RectChild, so the
    // visuals can be moved or scaled without disturbing the rectangle the layout group works with.
    cardObject.AddComponent<engine::RectTransform>().SetSizeDelta(kPartCard);
    auto& card = cardObject.AddComponent<ControlZovePartTrackItem>();
    // A fully transparent image gives the button a graphic that spans the whole card, so the click
    // area doesn't depend on which of the pictures below is shown.
    auto& hit = cardObject.AddComponent<engine::Image>();
    hit.color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    card.Button = &cardObject.AddComponent<CButton>();
    card.Button->targetGraphic = &hit;
    engine::GameObject& child = Child("RectChild", cardObject, {0, 0}, kPartCard);
    card.RectChild = engine::RectTransformOf(child);
    ChildPanel("Ground", child, {0, 0}, {240, 240}, PanelStyle::Inset);
    engine::RawImage& cover = Cover("RawImageAlbumCover", child, {0, 0}, {224, 224});
    // Hidden until there is a texture to show; an empty raw image would appear as a plain box over
    // the ground panel.
    cover.GetGameObject().SetActive(false);
    card.RawImageAlbumCover = &cover;
    // The effect sits on the cover's own object, so the greying touches the album picture and
    // leaves the border, padlock and selection frame in colour. It is on from the start, and the
    // card keeps a reference to change it.
    auto& effect = cover.GetGameObject().AddComponent<engine::UiEffect>();
    effect.effectMode = engine::UiEffect::EffectMode::Grayscale;
    effect.effectFactor = 0.85f;
    card.CoverEffect = &effect;
    card.ImageLocked = &ChildPicture("ImageLocked", child, {0, 0}, {72, 84}, "sprite/story/mode/padlock");
    CImage& border = ChildPicture("ImageBorder", child, {0, 0}, kPartCard, "sprite/story/mode/card_border");
    // The frame has to fill the card rectangle exactly, even if the picture's own proportions
    // differ.
    border.preserveAspect = false;
    card.ImageBorder = &border;
    CImage& selected = ChildPicture("ImageSelected", child, {0, 0}, kPartCard, "sprite/story/mode/card_select");
    selected.preserveAspect = false;
    selected.GetGameObject().SetActive(false);
    card.ImageSelected = &selected;
}

// Builds the tree from back to front: backdrop, animated body, corner buttons, input blocker. The
// backdrop and corner buttons hang on the root rather than on SceneBody, so the title clip, which
// is made for the body, doesn't carry them along.
void BuildScenePartSelect(engine::GameObject& root, SceneZovePartSelect& scene) {
    CImage& sky = ChildPicture("Backdrop", root, {0, 0}, {1280, 720}, "sprite/story/mode/backdrop");
    sky.preserveAspect = false;
    engine::RectTransformOf(sky.GetGameObject())->Stretch();
    engine::GameObject& body = Child("SceneBody", root, {0, 0}, {1280, 720});
    scene.animationTitle = &RisingClip(body, SceneZovePartSelect::TitleClip, 0, 30, 0.35f);

    scene.TextSubtitle = &ChildText("TextSubtitle", body, {0, 270}, {700, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);

    // The carousel: as wide as the screen, its full-size point at the centre.
    engine::GameObject& view = Child("ScrollView", body, {0, 80}, {1280, 300});
    // The clear image adds a graphic over the whole view, gaps between cards included, without
    // painting anything. The rect mask cuts off cards that reach past the view's edges.
    view.AddComponent<engine::Image>().color = engine::Color::Clear();
    view.AddComponent<engine::RectMask2D>();
    auto& list = view.AddComponent<Extend::UIExtendScrollViewFitCenterBig>();
    list.horizontal = true;
    list.vertical = false;
    list.inertia = false;
    engine::GameObject& content = Child("Content", view, {0, 0}, {1280, 300});
    auto* rect = engine::RectTransformOf(content);
    // Anchors and pivot all sit on the left edge at mid height, so the content grows to the right
    // as cards are added and its anchored x is measured from the view's left side. With a centred
    // pivot, every added card would also shift the ones before it.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    // The group places the cards but neither resizes nor stretches them, so they keep their 260 by
    // 260. The fitter below then sets the content's width from the cards: three of them give 3 x
    // 260 = 780 plus two gaps. Without the fitter the content would stay 1280 wide however many
    // cards it held.
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = Spacing::M;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    list.content = rect;
    scene.ScrollView = &list;
    scene.ScrollViewContent = &layout;
    // A marker with the same centre as the ScrollView, {0, 80} in the body. If the carousel is
    // moved, move this with it, or the two centres drift apart.
    scene.RectScrollPivot = engine::RectTransformOf(Child("RectScrollPivot", body, {0, 80}, {4, 4}));
    // The inactive parent keeps the prototype from being shown or updated as part of the scene. It
    // hangs on the root and not inside the carousel's content, where it would count as a card. A
    // copy placed under an active parent is free of this.
    engine::GameObject& templates = Child("Templates", root, {0, 0}, {0, 0});
    templates.SetActive(false);
    auto card = engine::Build("ControlZovePartTrackItem", BuildPartCard, &templates);
    scene.CardTemplate = card->GetComponent<ControlZovePartTrackItem>();

    // The focused part's panel.
    engine::GameObject& panel = ChildPanel("RectInfo", body, {0, -200}, {980, 230}, PanelStyle::Glass).GetGameObject();
    scene.ImagePartNumber = &ChildPicture("ImagePartNumber", panel, {-420, 40}, {96, 96}, "sprite/story/mode/part_number_0");
    // Appends without clearing, so it relies on PartNumbers being empty when the builder runs.
    for (const char* key : kPartNumbers) scene.PartNumbers.push_back(Theme::Picture(key));
    scene.TextTitle = &SizedToFit(ChildText("TextTitle", panel, {-80, 72}, {560, Theme::LineHeight(TextRole::Title)}, TextRole::Title),
                                  Theme::FontSize(TextRole::Heading));
    scene.TextArtist = &ChildText("TextArtist", panel, {-80, 30}, {560, kStageBody}, TextRole::Body, Palette::Mist);
    scene.TextDescription = &ChildText("TextDescription", panel, {-80, -40}, {560, 90}, TextRole::Body, Palette::Text);
    scene.TextMessage = &ChildText("TextMessage", panel, {-80, -98}, {560, kStageLabel}, TextRole::Label, Palette::Mint);

    // The unlocked, complete and locked groups take the same 240 by 200 spot and are all left
    // active here. They are alternatives: with more than one shown, their buttons and captions
    // would lie on top of each other.
    engine::GameObject& unlocked = Child("GroupUnlocked", panel, {360, 0}, {240, 200});
    scene.GroupUnlocked = &unlocked;
    scene.ButtonEntrance = &ChildButton("ButtonEntrance", unlocked, {0, 25}, {220, 60}, "scene.noahpartselect.enter", ButtonStyle::Primary);
    engine::GameObject& complete = Child("GroupComplete", panel, {360, 0}, {240, 200});
    scene.GroupComplete = &complete;
    scene.ButtonEntrance2 = &ChildButton("ButtonEntrance2", complete, {-60, 25}, {110, 52}, "scene.noahpartselect.enter", ButtonStyle::Secondary);
    scene.ButtonPlay = &ChildButton("ButtonPlay", complete, {60, 25}, {120, 52}, "scene.noahpartselect.freeplay", ButtonStyle::Play);
    engine::GameObject& locked = Child("GroupLocked", panel, {360, 0}, {240, 200});
    scene.GroupLocked = &locked;
    ChildPicture("LockedMark", locked, {-90, 25}, {40, 46}, "sprite/story/mode/padlock");
    ChildCaption("LockedCaption", locked, {20, 25}, {180, kStageLabel}, "scene.noahpartselect.locked");
    // These two belong to the panel and not to a group, so they stay whatever state the part is
    // in. The tallest group button reaches down to 25 - 30 = -5, and these start at -60 + 22 =
    // -38, so they fit below any of the groups.
    scene.ButtonStory = &ChildButton("ButtonStory", panel, {300, -60}, {150, 44}, "scene.noahpartselect.storylist", ButtonStyle::Secondary);
    scene.ButtonGuide = &ChildButton("ButtonGuide", panel, {430, -60}, {100, 44}, "scene.noahchapterselect.guide", ButtonStyle::Quiet);

    // Both pulses act on the part number and share one Animation on the panel, which is why the
    // path is a bare child name. The first is a short nudge of 0.3 seconds; the clear version runs
    // 3 seconds and peaks at 1.4 halfway, at 1.5 seconds. The controller starts out on the short
    // one.
    auto& deco = panel.AddComponent<engine::Animation>();
    AddPulseClip(deco, SceneZovePartSelect::DecoClip, "ImagePartNumber", 0.3f, 1.15f);
    AddPulseClip(deco, SceneZovePartSelect::DecoClearClip, "ImagePartNumber", 3.0f, 1.4f);
    scene.animationDeco = &Controller(panel, deco, SceneZovePartSelect::DecoClip);
    scene.ParticlePartClear = &Sparks("ParticlePartClear", panel, {-80, 60}, Palette::Gold, 420.0f);

    CornerButtons(root, scene.ButtonBack, scene.ButtonHome, "scene.zove.title");
    scene.ImageBlindBlock = &Blind(root, "ImageBlindBlock");
}

// The background button and RectShow are siblings under the root. The clips fade RectShow, so the
// scrim behind it keeps its own colour while the content comes and goes.
void BuildPopupZovePartTrack(engine::GameObject& root, PopupZovePartTrack& popup) {
    popup.ButtonBackground = &ChildButton("ButtonBackground", root, {0, 0}, {1280, 720}, "", ButtonStyle::Quiet);
    engine::RectTransformOf(popup.ButtonBackground->GetGameObject())->Stretch();
    // Recolours the button's own image after creation, which turns a normal button into a
    // full-screen dark layer that can still be pressed. The result of GetComponent is used
    // unchecked, so the button must carry an Image on its own object.
    popup.ButtonBackground->GetGameObject().GetComponent<engine::Image>()->color = Palette::Scrim;
    engine::GameObject& show = Child("RectShow", root, {0, 0}, {1100, 500});
    popup.TextTitle = &ChildText("TextTitle", show, {0, 200}, {900, Theme::LineHeight(TextRole::Title)}, TextRole::Title, Palette::Gold);
    // Two markers for the cover's travel. The cover is built at the end marker, {-260, 0}, so the
    // finished layout is also what shows when nothing moves it. The start marker lies 440 units
    // further left, past the edge of the 1100 wide RectShow.
    popup.RectStartPivot = engine::RectTransformOf(Child("RectStartPivot", show, {-700, 0}, {4, 4}));
    popup.RectEndPivot = engine::RectTransformOf(Child("RectEndPivot", show, {-260, 0}, {4, 4}));
    engine::GameObject& cover = Child("RectCover", show, {-260, 0}, {300, 300});
    popup.RectCover = engine::RectTransformOf(cover);
    ChildPanel("CoverFrame", cover, {0, 0}, {300, 300}, PanelStyle::Card);
    popup.RawImageCover = &Cover("RawImageCover", cover, {0, 0}, {280, 280});
    popup.RawImageCover->GetGameObject().SetActive(false);
    engine::GameObject& text = ChildPanel("RectText", show, {230, 0}, {560, 300}, PanelStyle::Glass).GetGameObject();
    popup.TextTrackTitle = &ChildText("TextTrackTitle", text, {0, 100}, {520, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    popup.TextTrackArtist = &ChildText("TextTrackArtist", text, {0, 56}, {520, kStageBody}, TextRole::Body, Palette::Mist);
    popup.TextTrackDescription = &ChildText("TextTrackDescription", text, {0, -40}, {520, 140}, TextRole::Body);
    ChildCaption("CaptionTap", show, {0, -210}, {500, kStageLabel}, "popup.noahpack.tap");
    // A fast start with a soft landing: at 60% of the time, 92% of the way is done. Over the 440
    // units between the two markers that is about 405, with the last 35 spread over the remaining
    // 40% of the time.
    popup.CurveEase = engine::EaseCurve({{0.0f, 0.0f}, {0.6f, 0.92f}, {1.0f, 1.0f}});

    // The clips drive the alpha of this group and of the one added to RectText below. Both
    // components have to be on their objects before a clip plays, or its curves have nothing to
    // act on.
    show.AddComponent<engine::CanvasGroup>();
    auto& animation = root.AddComponent<engine::Animation>();
    // The whole content is opaque after 0.3 seconds while the text panel takes the full second, so
    // the cover is seen before the words. Parent and child alpha multiply, so the text can't show
    // before RectShow does.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 1.0, "curves": [{{"path": "RectShow/RectText", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [1.0, 1]]}}, {{"path": "RectShow", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}}]}})",
        PopupZovePartTrack::OpenClip)));
    // One curve is enough for closing: RectText lies inside RectShow and fades with it. RectText's
    // own alpha is left as the opening clip set it.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 1.0, "curves": [{{"path": "RectShow", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [1.0, 0]]}}]}})",
        PopupZovePartTrack::CloseClip)));
    text.AddComponent<engine::CanvasGroup>();
    popup.AnimationTitle = &Controller(root, animation, PopupZovePartTrack::OpenClip);
}

// ---- The stage select ----

void BuildNode(engine::GameObject& nodeObject) {
    // Builds the prototype of a stage node. What should pop in together goes under RectImage; the
    // arrows, the click target and the sparks stay on the node itself, so the opening clip neither
    // scales nor fades them.
    nodeObject.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
    auto& node = nodeObject.AddComponent<ControlTuneAstra>();
    for (const char* key : kStageNumbers) node.SpriteStages.push_back(Theme::Picture(key));
    engine::GameObject& image = Child("RectImage", nodeObject, {0, 0}, {120, 120});
    node.RectImage = engine::RectTransformOf(image);
    CImage& glow = ChildPicture("ImageGlowLight", image, {0, 0}, {170, 170}, "sprite/story/mode/glow");
    glow.GetGameObject().SetActive(false);
    node.ImageGlowLight = &glow;
    // The three backgrounds share one place and size and are all active here. They stand for
    // different states of the node, so whatever sets the state has to hide the other two.
    node.ImageBackgroundLocked = &ChildPicture("ImageBackgroundLocked", image, {0, 0}, {110, 110}, "sprite/story/mode/node_locked");
    node.ImageBackgroundProgress = &ChildPicture("ImageBackgroundProgress", image, {0, 0}, {110, 110}, "sprite/story/mode/node_progress");
    node.ImageBackgroundComplete = &ChildPicture("ImageBackgroundComplete", image, {0, 0}, {110, 110}, "sprite/story/mode/node_complete");
    engine::GameObject& astra = Child("RectAstraEffect", image, {0, 0}, {150, 150});
    ChildPicture("Ring", astra, {0, 0}, {150, 150}, "sprite/story/mode/astra_ring");
    astra.AddComponent<UI::Rotate>().Speed = {0.0f, 0.0f, -30.0f};
    node.RectAstraEffect = engine::RectTransformOf(astra);
    // The stage number and the progress text are both centred on the node, so they too are meant
    // to be shown in turn.
    node.ImageStageNumber = &ChildPicture("ImageStageNumber", image, {0, 0}, {58, 58}, "sprite/story/mode/stage_number_0");
    node.TextProgress = &ChildText("TextProgress", image, {0, 0}, {100, kStageBody}, TextRole::Heading, Palette::Text);
    engine::GameObject& emblem = Child("RectTuneAstra", image, {38, 38}, {40, 40});
    ChildPicture("Star", emblem, {0, 0}, {40, 40}, "sprite/story/mode/emblem");
    node.RectTuneAstra = engine::RectTransformOf(emblem);
    engine::GameObject& arrows = Child("RectArrow", nodeObject, {0, 0}, {160, 40});
    node.RectArrow = engine::RectTransformOf(arrows);
    CImage& left = ChildPicture("ImageLeftArrow", arrows, {-60, 14}, {26, 26}, "sprite/story/mode/arrow");
    // The left arrow is the right arrow's picture turned half round, so one sprite serves both
    // sides.
    left.GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, 180});
    node.ImageLeftArrow = &left;
    node.ImageRightArrow = &ChildPicture("ImageRightArrow", arrows, {60, 14}, {26, 26}, "sprite/story/mode/arrow");
    // As on the part card, a transparent image on the root carries the click area. It stays 120 by
    // 120 even while the pictures inside are still growing.
    auto& hit = nodeObject.AddComponent<engine::Image>();
    hit.color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    node.ButtonMission = &nodeObject.AddComponent<CButton>();
    node.ButtonMission->targetGraphic = &hit;
    node.UiParticleClearEffect = &Sparks("UiParticleClearEffect", nodeObject, {0, 0}, Palette::Mint, 360.0f);
    image.AddComponent<engine::CanvasGroup>();
    auto& animation = nodeObject.AddComponent<engine::Animation>();
    // The node pops in: scale goes from 0.2 to 1.1 at 0.3 seconds and settles at 1 by 0.4, while
    // alpha is full from 0.2 on. The alpha curve needs the CanvasGroup added to RectImage just
    // above. The last scale key must stay 1, as it is the size the node keeps.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.4, "curves": [{{"path": "RectImage", "type": "Transform", "property": "localScale.x", "keys": [[0, 0.2], [0.3, 1.1], [0.4, 1]]}}, {{"path": "RectImage", "type": "Transform", "property": "localScale.y", "keys": [[0, 0.2], [0.3, 1.1], [0.4, 1]]}}, {{"path": "RectImage", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.2, 1]]}}]}})",
        ControlTuneAstra::clipName)));
    node.Animation = &animation;
}

// Builds the prototype of one track card in the mission panel. The frame ignores raycasts, so the
// card is picked through its ButtonPlay and not by pressing anywhere on it.
void BuildStageItem(engine::GameObject& itemObject) {
    itemObject.AddComponent<engine::RectTransform>().SetSizeDelta({220, 300});
    auto& item = itemObject.AddComponent<ControlZoveStageItem>();
    auto& frame = itemObject.AddComponent<engine::Image>();
    Theme::ApplyPanel(frame, PanelStyle::Card);
    frame.raycastTarget = false;
    ChildPanel("CoverGround", itemObject, {0, 45}, {180, 180}, PanelStyle::Inset);
    item.ImageCover = &Cover("ImageCover", itemObject, {0, 45}, {170, 170});
    item.TextTitle = &SizedToFit(ChildText("TextTitle", itemObject, {0, -62}, {200, kStageBody}, TextRole::Body), 14);
    item.TextArtist = &SizedToFit(ChildText("TextArtist", itemObject, {0, -92}, {200, kStageLabel}, TextRole::Label, Palette::Mist), 12);
    item.ButtonPlay = &ChildButton("ButtonPlay", itemObject, {0, -130}, {180, 44}, "popup.noahstage.pick", ButtonStyle::Gold);
}

// Builds the mission panel and returns its component, which lives on the holder object. The holder
// stays active while RectMain is hidden, so the component, its Animation and its controller remain
// usable when the panel is closed.
ControlZoveStageMission& BuildMission(engine::GameObject& root) {
    engine::GameObject& holder = Child("ControlZoveStageMission", root, {0, 0}, {900, 480});
    auto& mission = holder.AddComponent<ControlZoveStageMission>();
    engine::GameObject& main = ChildPanel("RectMain", holder, {0, 0}, {900, 480}, PanelStyle::Popup).GetGameObject();
    mission.RectMain = engine::RectTransformOf(main);
    mission.TextTitle = &ChildText("TextTitle", main, {0, 200}, {760, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);
    mission.ButtonBack = &ChildIconButton("ButtonBack", main, {410, 200}, {56, 56}, "sprite/icon/close", ButtonStyle::Quiet);
    engine::GameObject& scroll = Child("RectScroll", main, {0, -20}, {860, 340});
    mission.RectScroll = engine::RectTransformOf(scroll);
    engine::GameObject& rows = Child("horizonParent", scroll, {0, 0}, {860, 320});
    // Set up like the carousel: cards keep their 220 by 300 size and the fitter makes the row as
    // wide as its cards. Three cards need 660 plus two gaps.
    auto& layout = rows.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = Spacing::M;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    rows.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    mission.horizonParent = &layout;
    main.AddComponent<engine::CanvasGroup>();
    auto& animation = holder.AddComponent<engine::Animation>();
    // Paths start at the holder, where the Animation sits. The panel fades in while growing from
    // 0.9 to its full size, and both end together at 0.3 seconds.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.3, "curves": [{{"path": "RectMain", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}}, {{"path": "RectMain", "type": "Transform", "property": "localScale.x", "keys": [[0, 0.9], [0.3, 1]]}}, {{"path": "RectMain", "type": "Transform", "property": "localScale.y", "keys": [[0, 0.9], [0.3, 1]]}}]}})",
        ControlZoveStageMission::clipName)));
    mission.Animation = &Controller(holder, animation, ControlZoveStageMission::clipName);
    // A blocker for this panel alone, 900 by 480 rather than the full screen. It is a sibling of
    // RectMain, so the opening clip doesn't scale it and it is switched independently.
    auto& blind = Child("ImageBlindLoading", holder, {0, 0}, {900, 480}).AddComponent<engine::Image>();
    blind.color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    blind.raycastTarget = true;
    blind.GetGameObject().SetActive(false);
    mission.ImageBlindLoading = &blind;
    engine::GameObject& templates = Child("Templates", holder, {0, 0}, {0, 0});
    templates.SetActive(false);
    auto item = engine::Build("ControlZoveStageItem", BuildStageItem, &templates);
    mission.prefabStageItem = item->GetComponent<ControlZoveStageItem>();
    // Done last, once all references are stored. The panel starts closed, and opening it means
    // activating RectMain before the clip can be seen.
    main.SetActive(false);
    return mission;
}

// Lays the stage circle out on the left and the info panel on the right. The circle ends at -170 +
// 280 = 110 and the panel begins at 390 - 210 = 180, so there are 70 units between them. The
// mission panel is built on the root, outside the body and its rising clip.
void BuildSceneStageSelect(engine::GameObject& root, SceneZoveStageSelect& scene) {
    CImage& sky = ChildPicture("Backdrop", root, {0, 0}, {1280, 720}, "sprite/story/mode/backdrop");
    sky.preserveAspect = false;
    engine::RectTransformOf(sky.GetGameObject())->Stretch();
    engine::GameObject& body = Child("SceneBody", root, {0, 0}, {1280, 720});
    scene.anim = &RisingClip(body, SceneZoveStageSelect::clipName, 0, 30, 0.5f);

    engine::GameObject& circle = Child("RectCircle", body, {-170, -20}, {560, 560});
    // The three arrays are read by the same index, so they must keep equal length and order. Gear
    // 1, for example, sits at {200, -180}, is 170 wide and turns at -16, against the direction of
    // the other two.
    const engine::Vector2 gears[] = {{-190, 170}, {200, -180}, {-215, -150}};
    const float sizes[] = {200, 170, 120};
    const float speeds[] = {12, -16, 22};
    for (int i = 0; i < 3; ++i) {
        CImage& gear = ChildPicture("Gear", circle, gears[i], {sizes[i], sizes[i]}, "sprite/story/mode/gear");
        auto& rotate = gear.GetGameObject().AddComponent<UI::Rotate>();
        rotate.Speed = {0.0f, 0.0f, speeds[i]};
        scene.RotateDeco.emplace_back(rotate);
    }
    // All eight spokes are made at the same place, pointing up, empty and hidden. Showing one
    // means turning its RectProgress, activating it and filling its ImageProgress; the two lists
    // are filled in step, so the same index reaches both.
    for (int i = 0; i < 8; ++i) {
        // A spoke turns about the centre; its picture runs from the centre outwards.
        engine::GameObject& spoke = Child("RectProgress", circle, {0, 0}, {16, 400});
        // The spoke is 400 tall and centred on the circle, and the picture is 200 tall with its
        // middle at 100, so it spans 0 to 200. That puts the inner end on the turning point.
        ChildPicture("SpokeGround", spoke, {0, 100}, {12, 200}, "sprite/story/mode/spoke_ground").preserveAspect = false;
        CImage& fill = ChildPicture("ImageProgress", spoke, {0, 100}, {12, 200}, "sprite/story/mode/spoke");
        fill.preserveAspect = false;
        fill.type = engine::Image::Type::Filled;
        fill.fillMethod = engine::Image::FillMethod::Vertical;
        fill.SetFillAmount(0.0f);
        spoke.SetActive(false);
        scene.RectProgress.emplace_back(*engine::RectTransformOf(spoke));
        scene.ImageProgress.emplace_back(fill);
    }
    ChildPicture("TreeGround", circle, {0, 0}, {240, 240}, "sprite/story/mode/tree_ground");
    CImage& tree = ChildPicture("ImageTree", circle, {0, 0}, {240, 240}, "sprite/story/mode/tree");
    // The tree is revealed as a sweep around its centre over a ground picture of the same size, so
    // the unfilled part still shows the ground. It starts at zero.
    tree.type = engine::Image::Type::Filled;
    tree.fillMethod = engine::Image::FillMethod::Radial360;
    tree.fillOrigin = 2;
    tree.SetFillAmount(0.0f);
    scene.ImageTree = &tree;
    ChildPicture("CoverGround", circle, {0, 0}, {196, 196}, "sprite/story/mode/cover_ground");
    engine::RawImage& cover = Cover("RawImageCover", circle, {0, 0}, {180, 180});
    // Tints the cover to a little over half brightness, with a touch more blue than red and green.
    // The frame around it gets a similar dimmed tint, so both have to be reset to white for full
    // colour.
    cover.color = engine::Color{0.55f, 0.55f, 0.6f, 1.0f};
    // Shown once a cover has loaded: an empty cover is no flat box.
    cover.GetGameObject().SetActive(false);
    scene.RawImageCover = &cover;
    CImage& mask = ChildPicture("ImageCoverMask", circle, {0, 0}, {200, 200}, "sprite/story/mode/cover_frame");
    mask.color = engine::Color{0.6f, 0.6f, 0.7f, 1.0f};
    scene.ImageCoverMask = &mask;
    CImage& glow = ChildPicture("ImageCompleteGlow", circle, {0, 0}, {300, 300}, "sprite/story/mode/glow");
    glow.GetGameObject().SetActive(false);
    scene.ImageCompleteGlow = &glow;
    scene.UIParticleCompleteEffect = &Sparks("UIParticleCompleteEffect", circle, {0, 0}, Palette::Gold, 480.0f);
    // An almost sizeless parent at the circle's centre. Nodes placed under it can use positions
    // measured from the centre, the same origin the spokes turn around.
    engine::GameObject& nodes = Child("RectAstraParent", circle, {0, 0}, {4, 4});
    scene.RectAstraParent = engine::RectTransformOf(nodes);
    engine::GameObject& templates = Child("Templates", root, {0, 0}, {0, 0});
    templates.SetActive(false);
    auto node = engine::Build("ControlTuneAstra", BuildNode, &templates);
    scene.PrefabItem = node->GetComponent<ControlTuneAstra>();

    engine::GameObject& side = ChildPanel("RectInfo", body, {390, -20}, {420, 540}, PanelStyle::Glass).GetGameObject();
    scene.TextSubtitle = &SizedToFit(ChildText("TextSubtitle", side, {0, 228}, {390, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold),
                                     Theme::FontSize(TextRole::Body));
    ChildCaption("CaptionProgress", side, {0, 160}, {380, kStageLabel}, "scene.noahstageselect.progress");
    scene.TextProgress = &ChildText("TextProgress", side, {0, 118}, {380, Theme::LineHeight(TextRole::Title)}, TextRole::Title, Palette::Mint);
    scene.TextMessage = &ChildText("TextMessage", side, {0, 40}, {380, 90}, TextRole::Body, Palette::Text);
    // The caption, currency icon and amount share this parent, so the price can be hidden as one
    // piece without leaving its caption behind.
    engine::GameObject& price = Child("RectPrice", side, {0, -60}, {380, 70});
    scene.RectPrice = engine::RectTransformOf(price);
    ChildCaption("CaptionPrice", price, {0, 20}, {380, kStageLabel}, "scene.noahstageselect.price");
    scene.ImageMoneyType = &ChildPicture("ImageMoneyType", price, {-40, -14}, {36, 36}, "sprite/itemicon/itemicon_fragment");
    scene.TextPrice = &ChildText("TextPrice", price, {30, -14}, {120, kStageBody}, TextRole::Heading, Palette::Gold);
    scene.ButtonRecover = &ChildButton("ButtonRecover", side, {0, -130}, {300, 60}, "scene.noahstageselect.complete", ButtonStyle::Gold);
    // A child of the button, so it moves and hides along with it. With the button 300 by 60, {130,
    // 26} puts the badge over its upper right corner.
    scene.ImageCompleteText = &ChildPicture("ImageCompleteText", scene.ButtonRecover->GetGameObject(), {130, 26}, {36, 36}, "sprite/story/mode/complete_badge");
    scene.ButtonStory = &ChildButton("ButtonStory", side, {-100, -210}, {180, 52}, "scene.noahchapterselect.storylist", ButtonStyle::Secondary);
    scene.ButtonGuide = &ChildButton("ButtonGuide", side, {100, -210}, {180, 52}, "scene.noahchapterselect.guide", ButtonStyle::Quiet);

    CornerButtons(root, scene.ButtonBack, scene.ButtonHome, "scene.zove.title");
    scene.ImageBlindLoading = &Blind(root, "ImageBlindLoading");
    // The panel comes with its own buttons, blocker and prototype; the scene holds just this one
    // reference to it.
    scene.ControlZoveStageMission = &BuildMission(root);
}

}  // namespace
}  // namespace StageTemplates

// Pairs a type with its builder. The builder's second parameter has to be that same type, because
// the builder writes directly into its fields. Another screen in this file needs its own line
// here, or its builder is not known to the registry.
void RegisterZoveStageTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneZovePartSelect>(registry, StageTemplates::BuildScenePartSelect);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneZoveStageSelect>(registry, StageTemplates::BuildSceneStageSelect);
    PopupManager::RegisterPopupTemplate<PopupZovePartTrack>(registry, StageTemplates::BuildPopupZovePartTrack);
}

}  // namespace Tonvale::Story
