/*
 * Builds the object trees of the chapter select scene, the pack-icon popup and the story list in
 * code, and registers each builder for its type. A builder creates children under the root it is
 * given, adds their components and stores pointers to them in the fields of the scene, popup or
 * card, which works through those fields afterwards. Children made later are drawn over earlier
 * ones, so the order of the calls is part of the layout. Animation clips find children by object
 * name and call hooks by function name; both are plain strings, so a renamed child or hook must be
 * renamed in the clips too.
 */
#include "features/story/mode/ZoveModeTemplates.h"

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
#include "engine/ui/Selectable.h"
#include "features/story/mode/ControlZoveChapterCard.h"
#include "features/story/mode/ControlZoveStoryListItems.h"
#include "features/story/mode/PopupZoveChapterPackIcon.h"
#include "features/story/mode/PopupZoveStoryList.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "features/story/mode/ZoveTemplateParts.h"
#include "ui/kit/widgets/TemplateParts.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/SlidingRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

using namespace Tonvale::UI;

namespace {

// The ground and the lock measure 360 by 500 inside this card, which leaves a margin of 10 on each
// side for the border drawn at full card size.
constexpr engine::Vector2 kCardSize = {380, 520};
constexpr engine::Vector2 kArtSize = {300, 520};
// Text boxes take their heights from the theme, so a change of font size there carries through to
// the rows built here.
const float kBody = Theme::LineHeight(TextRole::Body);
const float kLabel = Theme::LineHeight(TextRole::Label);

// ---- The chapter card ----

ControlZoveChapterCard& BuildCard(engine::GameObject& parent, engine::Vector2 position) {
    // The card component sits on the same object as the Animation added at the end, where the
    // events of the unlock clip look for their functions. The children go from back to front:
    // ground, art, border, lock, splash, sparks.
    engine::GameObject& cardObject = Child("ControlZoveChapterCard", parent, position, kCardSize);
    auto& card = cardObject.AddComponent<ControlZoveChapterCard>();

    ChildPicture("ImageGround", cardObject, {0, 0}, {360, 500}, "sprite/story/mode/card_ground");
    engine::GameObject& art = Child("RectCharacter", cardObject, {0, -6}, kArtSize);
    // The picture and its mask share this parent, so moving or scaling RectCharacter keeps the two
    // aligned.
    card.RectCharacter = engine::RectTransformOf(art);
    card.ImageCharacter = &ChildPicture("ImageCharacter", art, {0, 0}, kArtSize, "sprite/character/zove/emotion_0");
    // The mask is the same art drawn over it: greyed by the parts not complete, darkened while closed.
    CImage& mask = ChildPicture("CharacterMask", art, {0, 0}, kArtSize, "sprite/character/zove/emotion_0");
    // Both factors start at 1, which is fully grey and fully covered with ink: the look of a
    // closed chapter. A grey factor of 1 is also what PartsGreyFactor gives while no part is
    // complete. The card receives the effect itself, so it can lower the two factors
    // independently.
    auto& maskEffect = mask.GetGameObject().AddComponent<engine::UiEffect>();
    maskEffect.effectMode = engine::UiEffect::EffectMode::Grayscale;
    maskEffect.effectFactor = 1.0f;
    maskEffect.colorMode = engine::UiEffect::ColorMode::Fill;
    maskEffect.effectColor = Palette::Ink;
    maskEffect.colorFactor = 1.0f;
    card.CharacterMaskEffect = &maskEffect;

    CImage& border = ChildPicture("ImageBorder", cardObject, {0, 0}, kCardSize, "sprite/story/mode/card_frame");
    // Lets the frame fill the card exactly, whatever the proportions of its sprite.
    border.preserveAspect = false;
    card.ImageBorder = &border;
    auto& frameEffect = border.GetGameObject().AddComponent<engine::UiEffect>();
    frameEffect.effectMode = engine::UiEffect::EffectMode::Grayscale;
    frameEffect.effectFactor = 1.0f;
    card.FrameEffect = &frameEffect;

    engine::GameObject& lockObject = Child("ControlZoveChapterLock", cardObject, {0, 0}, {360, 500});
    // The alpha curves of both clips act on this group, which fades the chain and the padlock
    // together. Without it they would have nothing to drive.
    lockObject.AddComponent<engine::CanvasGroup>();
    card.ControlZoveChapterLock = &lockObject.AddComponent<ControlZoveChapterLock>();
    ChildPicture("ImageChain", lockObject, {0, 0}, {360, 500}, "sprite/story/mode/chain");
    ChildPicture("ImagePadlock", lockObject, {0, 0}, {96, 112}, "sprite/story/mode/padlock");

    CImage& splash = ChildPicture("ImageSplash", cardObject, {0, 0}, {128, 128}, "sprite/story/mode/splash");
    // White with alpha 0 keeps the splash invisible until something raises its alpha; the unlock
    // clip has no curve for it and calls SplashEffect instead.
    splash.color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    card.ImageSplash = &splash;
    card.ParticleChain = &Sparks("ParticleChain", cardObject, {0, 0}, Palette::Mist, 320.0f);
    card.ParticleLight = &Sparks("ParticleLight", cardObject, {0, 40}, Palette::Gold, 420.0f);

    // The lock holds still; the unlock shakes it, fades it and calls the card's hooks on the way.
    auto& animation = cardObject.AddComponent<engine::Animation>();
    // Two equal keys look idle, but they write alpha 1 again and so bring back a lock that an
    // earlier unlock faded out. The rotation needs no such reset, because the shake ends at 0.
    animation.AddClip(engine::AnimationClip::FromJson(
        R"({"name": "CTR_NOAHCHAPTERCARD_LOCK", "length": 0.1, "curves": [{"path": "ControlZoveChapterLock", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [0.1, 1]]}]})"));
    // The shake runs to 0.4 and the fade from 0.35 to 0.6. ChainEffect comes as the fade begins,
    // SplashEffect in the middle of it, and UnlockChapterLock at 0.6, when the lock has just
    // become invisible. From there to 1.2 the lock is held at alpha 0. Moving a fade key means
    // moving the events that go with it.
    animation.AddClip(engine::AnimationClip::FromJson(
        R"({"name": "CTR_NOAHCHAPTERCARD_UNLOCK", "length": 1.2,
            "curves": [{"path": "ControlZoveChapterLock", "type": "Transform", "property": "localEulerAngles.z", "keys": [[0, 0], [0.1, -4], [0.2, 4], [0.3, -3], [0.4, 0]]},
                       {"path": "ControlZoveChapterLock", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [0.35, 1], [0.6, 0], [1.2, 0]]}],
            "events": [{"time": 0.35, "function": "ChainEffect"}, {"time": 0.45, "function": "SplashEffect"}, {"time": 0.6, "function": "UnlockChapterLock"}]})"));
    card.AnimationCard = &animation;
    return card;
}

// ---- The scene ----

void BuildSceneZoveChapterSelect(engine::GameObject& root, SceneZoveChapterSelect& scene) {
    CImage& sky = ChildPicture("Backdrop", root, {0, 0}, {1280, 720}, "sprite/story/mode/backdrop");
    // The backdrop stretches with the root and gives up its proportions, so a screen of another
    // shape shows no empty bars.
    sky.preserveAspect = false;
    engine::RectTransformOf(sky.GetGameObject())->Stretch();

    engine::GameObject& body = Child("SceneBody", root, {0, 0}, {1280, 720});
    scene.AnimationTitle = &RisingClip(body, SceneZoveChapterSelect::TitleClip, 0, 30, 0.35f);

    scene.ControlZoveChapterCard = &BuildCard(body, {-300, -20});

    engine::GameObject& side = ChildPanel("RectInfo", body, {260, -10}, {600, 520}, PanelStyle::Glass).GetGameObject();
    scene.ImageChapterTitle = &ChildPicture("ImageChapterTitle", side, {0, 206}, {560, 84}, "sprite/story/mode/title_ribbon");
    scene.TextName = &SizedToFit(ChildText("TextName", side, {0, 208}, {460, Theme::LineHeight(TextRole::Title)}, TextRole::Title),
                                 Theme::FontSize(TextRole::Heading));

    engine::GameObject& iconObject = Child("RectIcon", side, {-230, 120}, {84, 84});
    scene.RectIcon = engine::RectTransformOf(iconObject);
    ChildPanel("IconFrame", iconObject, {0, 0}, {84, 84}, PanelStyle::Inset);
    engine::GameObject& icon = Child("ImagePackIcon", iconObject, {0, 0}, {72, 72});
    auto& raw = icon.AddComponent<engine::RawImage>();
    raw.raycastTarget = false;
    auto& loader = icon.AddComponent<ControlPackIconLoader>();
    // The loader and the raw image sit on one object, and the loader needs this link to know which
    // image is its own. The grey effect is on that object too, so it applies to whatever icon is
    // shown.
    loader.ImageIcon = &raw;
    scene.ControlPackIconLoader = &loader;
    auto& iconEffect = icon.AddComponent<engine::UiEffect>();
    iconEffect.effectMode = engine::UiEffect::EffectMode::Grayscale;
    scene.PackIconEffect = &iconEffect;

    // Caption and number hang under one parent, so the scene can show, hide or move the pair
    // through RectProgress alone.
    engine::GameObject& progress = Child("RectProgress", side, {40, 125}, {300, 70});
    scene.RectProgress = engine::RectTransformOf(progress);
    ChildCaption("CaptionProgress", progress, {0, 17}, {300, kLabel}, "scene.noahchapterselect.progress");
    scene.TextProgress = &ChildText("TextProgress", progress, {0, -17}, {300, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Mint);

    scene.TextContent = &ChildText("TextContent", side, {0, -10}, {540, 150}, TextRole::Body, Palette::Text);
    scene.TextContent->alignment = engine::TextAnchor::UpperLeft;

    scene.ButtonUnlock = &ChildButton("ButtonUnlock", side, {130, -136}, {260, 64}, "scene.noahchapterselect.unlock", ButtonStyle::Gold);
    // The price shows beside the unlock, and only with it.
    engine::GameObject& price = Child("RectPrice", scene.ButtonUnlock->GetGameObject(), {-270, 6}, {240, 48});
    // The price box is placed from the centre of the unlock button. The button spans -130 to 130
    // and the box -390 to -150, which leaves a gap of 20 to its left. As a child of the button it
    // vanishes when the button is deactivated, with no call of its own.
    ChildCaption("CaptionPrice", price, {0, 30}, {240, kLabel}, "scene.noahchapterselect.price");
    scene.ImageMoneyType = &ChildPicture("ImageMoneyType", price, {-70, 0}, {40, 40}, "sprite/itemicon/itemicon_fragment");
    scene.TextPrice = &ChildText("TextPrice", price, {20, 0}, {130, kBody}, TextRole::Heading, Palette::Gold);
    // Takes exactly the place of ButtonUnlock, so the two are meant to be active one at a time.
    // With both active this one, built later, would cover the other.
    scene.ButtonEnter = &ChildButton("ButtonEnter", side, {130, -136}, {260, 64}, "scene.noahchapterselect.enter", ButtonStyle::Primary);
    scene.ButtonStory = &ChildButton("ButtonStory", side, {-140, -212}, {240, 56}, "scene.noahchapterselect.storylist", ButtonStyle::Secondary);
    scene.ButtonGuide = &ChildButton("ButtonGuide", side, {130, -212}, {260, 56}, "scene.noahchapterselect.guide", ButtonStyle::Quiet);

    // The corner and the scene title hang on the root rather than on SceneBody, so the clip that
    // moves the body leaves them in place.
    engine::GameObject& corner = Child("RectCorner", root, {-560, 320}, {160, 64});
    scene.ButtonBack = &ChildIconButton("ButtonBack", corner, {-40, 0}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    scene.ButtonHome = &ChildIconButton("ButtonHome", corner, {30, 0}, {56, 56}, "sprite/icon/home", ButtonStyle::Quiet);
    ChildCaption("SceneTitle", root, {-330, 320}, {300, Theme::LineHeight(TextRole::Heading)}, "scene.zove.title", TextRole::Heading);

    // Built last so that it lies over the whole scene. Once activated it catches taps even at
    // alpha 0, which blocks input before or without any visible darkening; while inactive it does
    // neither.
    auto& blind = Child("ImageBlind", root, {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    engine::RectTransformOf(blind.GetGameObject())->Stretch();
    blind.color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    blind.raycastTarget = true;
    blind.GetGameObject().SetActive(false);
    scene.ImageBlind = &blind;
}

// ---- The pack-icon popup ----

void BuildPopupZoveChapterPackIcon(engine::GameObject& root, PopupZoveChapterPackIcon& popup) {
    // An empty caption and a full stretch turn this button into the backdrop of the popup, so a
    // tap anywhere outside other controls reaches it. It is built first to stay behind the icon.
    popup.ButtonBackground = &ChildButton("ButtonBackground", root, {0, 0}, {1280, 720}, "", ButtonStyle::Quiet);
    engine::RectTransformOf(popup.ButtonBackground->GetGameObject())->Stretch();
    // Replaces the colour set by the button style, so it has to come after ChildButton. It also
    // relies on that call having put an Image on the button's own object.
    popup.ButtonBackground->GetGameObject().GetComponent<engine::Image>()->color = Palette::Scrim;

    engine::GameObject& show = Child("RectShow", root, {0, 0}, {600, 400});
    popup.TextTitle = &ChildText("TextTitle", show, {0, 150}, {600, Theme::LineHeight(TextRole::Title)}, TextRole::Title, Palette::Gold);
    // The glow is 300 wide and the frame 172, so a rim of 64 shows around it. It has to be made
    // before the frame to stay behind it.
    ChildPicture("ImageGlow", show, {0, -10}, {300, 300}, "sprite/story/mode/splash").color = engine::Color{1.0f, 0.8f, 0.32f, 0.5f};
    ChildPanel("IconFrame", show, {0, -10}, {172, 172}, PanelStyle::Card);
    engine::GameObject& icon = Child("ImagePackIcon", show, {0, -10}, {150, 150});
    auto& raw = icon.AddComponent<engine::RawImage>();
    raw.raycastTarget = false;
    auto& loader = icon.AddComponent<ControlPackIconLoader>();
    loader.ImageIcon = &raw;
    popup.ControlPackIconLoader = &loader;
    auto& effect = icon.AddComponent<engine::UiEffect>();
    effect.effectMode = engine::UiEffect::EffectMode::Grayscale;
    // The icon starts fully grey; the popup gets the effect so that it can bring the colour back.
    effect.effectFactor = 1.0f;
    popup.IconEffect = &effect;
    ChildCaption("CaptionTap", show, {0, -160}, {500, kLabel}, "popup.noahpack.tap");

    // The icon flies in from the card's side and comes to colour; the close sends it back.
    show.AddComponent<engine::CanvasGroup>();
    auto& animation = root.AddComponent<engine::Animation>();
    // The scale overshoots to 1.1 at 0.4 and settles at 1 by 0.6. IconCompleteEvent follows at
    // 0.7, once the icon stands still. The paths are relative to the root, which carries the
    // Animation.
    animation.AddClip(engine::AnimationClip::FromJson(
        R"({"name": "POPUP_NOAHCHAPTER_PACKICON", "length": 1.0,
            "curves": [{"path": "RectShow", "type": "Transform", "property": "localScale.x", "keys": [[0, 0.4], [0.4, 1.1], [0.6, 1]]},
                       {"path": "RectShow", "type": "Transform", "property": "localScale.y", "keys": [[0, 0.4], [0.4, 1.1], [0.6, 1]]},
                       {"path": "RectShow", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}],
            "events": [{"time": 0.7, "function": "IconCompleteEvent"}]})"));
    // Starts from scale 1 and alpha 1, the values that the opening clip holds from 0.6 on, so
    // closing after that point shows no jump.
    animation.AddClip(engine::AnimationClip::FromJson(
        R"({"name": "POPUP_NOAHCHAPTER_PACKICON_CLOSE", "length": 0.4,
            "curves": [{"path": "RectShow", "type": "Transform", "property": "localScale.x", "keys": [[0, 1], [0.4, 0.3]]},
                       {"path": "RectShow", "type": "Transform", "property": "localScale.y", "keys": [[0, 1], [0.4, 0.3]]},
                       {"path": "RectShow", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [0.4, 0]]}]})"));
    // The popup is given this controller and not the Animation, so the controller must be linked
    // to it first.
    auto& controller = root.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    popup.AnimationIcon = &controller;
}

// ---- The story list ----

void BuildPartItem(engine::GameObject& row) {
    // The row is the root of its own template and is not made by Child, so it gets its
    // RectTransform and size here. The column that receives it leaves that size alone.
    row.AddComponent<engine::RectTransform>().SetSizeDelta({300, 56});
    auto& item = row.AddComponent<ControlZoveStoryListPartItem>();
    auto& frame = row.AddComponent<engine::Image>();
    Theme::ApplyPanel(frame, PanelStyle::Card);
    auto& toggle = row.AddComponent<engine::Toggle>();
    toggle.targetGraphic = &frame;
    // Sets the starting state without raising a change event, so that building a row does not
    // count as picking a part.
    toggle.SetIsOnWithoutNotify(false);
    engine::Image& mark = ChildMark("ImageSelected", row, {-138, 0}, {8, 40}, "sprite/ui/frame_pill", Palette::Bloom);
    // The toggle shows this mark while it is on and hides it while it is off, so no further code
    // is needed to display the selection.
    toggle.graphic = &mark;
    engine::GameObject& clip = Child("RectTitle", row, {8, 0}, {260, kBody});
    // The mask cuts the title to a window 260 wide. Overflow keeps a long title from wrapping and
    // the size fitter widens its box to the full text, so the box can grow beyond the window.
    // SlidingRichText gets that window as RectParent and starts switched off; the item can enable
    // it through SlidingTitle.
    clip.AddComponent<engine::RectMask2D>();
    CRichText& title = ChildText("TextTitle", clip, {0, 0}, {260, kBody}, TextRole::Body);
    title.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    title.GetGameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& sliding = title.GetGameObject().AddComponent<SlidingRichText>();
    sliding.RectParent = engine::RectTransformOf(clip);
    sliding.SlidingPosition = SlidingPosition::CENTER;
    sliding.enable = false;
    item.TextTitle = &title;
    item.SlidingTitle = &sliding;
    item.ToggleSelect = &toggle;
}

void BuildStageItem(engine::GameObject& row) {
    row.AddComponent<engine::RectTransform>().SetSizeDelta({480, 56});
    auto& item = row.AddComponent<ControlZoveStoryListStageItem>();
    auto& frame = row.AddComponent<engine::Image>();
    Theme::ApplyPanel(frame, PanelStyle::Card);
    // The row itself does not react to taps here, only its checkbox and play button do. In a part
    // row the frame is the toggle's target and keeps receiving them.
    frame.raycastTarget = false;
    // The row spans -240 to 240: title -220 to 80, checkbox 122 to 158, icon 163 to 189, play
    // button 192 to 236. The last three nearly touch, so widening one means shifting its
    // neighbours.
    item.TextTitle = &ChildText("TextTitle", row, {-70, 0}, {300, kBody}, TextRole::Body);
    item.TextTitle->alignment = engine::TextAnchor::MiddleLeft;
    item.ToggleBookMark = &ChildCheckBox("ToggleBookMark", row, {140, 0}, {36, 36});
    item.ToggleBookMark->SetIsOnWithoutNotify(false);
    ChildIcon("IconBookMark", row, {176, 0}, {26, 26}, "sprite/icon/favorite", Palette::Gold);
    item.ButtonPlay = &ChildIconButton("ButtonPlay", row, {214, 0}, {44, 44}, "sprite/icon/play", ButtonStyle::Primary);
}

engine::GameObject& Column(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& column = ChildPanel(name, parent, position, size, PanelStyle::Inset).GetGameObject();
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = Spacing::S;
    layout.padding = {Spacing::S, Spacing::S, Spacing::S, Spacing::S};
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // With both controls off the group places the rows but does not resize them, so part rows stay
    // 300 by 56 and stage rows 480 by 56.
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    return column;
}

void BuildPopupZoveStoryList(engine::GameObject& root, PopupZoveStoryList& popup) {
    // This scrim is a plain image, unlike the button behind the pack icon, so it offers no tap to
    // close; the popup has ButtonBack and ButtonOk for that.
    auto& scrim = Child("Scrim", root, {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    engine::RectTransformOf(scrim.GetGameObject())->Stretch();
    scrim.color = Palette::Scrim;
    engine::GameObject& panel = ChildPanel("Panel", root, {0, 0}, {900, 620}, PanelStyle::Popup).GetGameObject();
    ChildCaption("Title", panel, {0, 270}, {600, Theme::LineHeight(TextRole::Title)}, "popup.noahstorylist.title", TextRole::Title);
    popup.ButtonBack = &ChildIconButton("ButtonBack", panel, {410, 270}, {56, 56}, "sprite/icon/close", ButtonStyle::Quiet);

    // Inside a panel of 900 the part column spans -430 to -110 and the stage column -90 to 410,
    // with a gap of 20 between them.
    engine::GameObject& parts = Column("RectPartParent", panel, {-270, -10}, {320, 470});
    popup.RectPartParent = &parts;
    // BuildPartItem assigns no group, so a row's toggle excludes the others only after this group
    // has been set on it.
    popup.PartToggleGroup = &parts.AddComponent<engine::ToggleGroup>();
    engine::GameObject& stages = Column("RectStageParent", panel, {160, -10}, {500, 470});
    popup.RectStageParent = &stages;
    // Kept as an object rather than a text, since the popup needs to switch the hint on and off
    // and not to change its words.
    popup.RectPickHint = &ChildCaption("CaptionPick", panel, {160, 236}, {480, kLabel}, "popup.noahstorylist.pick").GetGameObject();

    popup.ButtonOk = &ChildButton("ButtonOk", panel, {0, -275}, {220, 52}, "word.ok", ButtonStyle::Primary);

    engine::GameObject& templates = Child("Templates", root, {0, 0}, {0, 0});
    // The holder is switched off before the rows are built, so the two patterns are not shown. The
    // rows themselves are not deactivated, so a copy placed under an active column appears without
    // further calls.
    templates.SetActive(false);
    auto part = engine::Build("ControlZoveStoryListPartItem", BuildPartItem, &templates);
    popup.ControlZoveStoryListPartItem = part->GetComponent<ControlZoveStoryListPartItem>();
    auto stage = engine::Build("ControlZoveStoryListStageItem", BuildStageItem, &templates);
    popup.ControlZoveStoryListStageItem = stage->GetComponent<ControlZoveStoryListStageItem>();
}

}  // namespace

// Each registration ties a type to the builder that takes its root and its component. A scene or
// popup added to this mode needs a line here, or in RegisterZoveStageTemplates, which this call
// runs as well.
void RegisterZoveModeTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<SceneZoveChapterSelect>(registry, BuildSceneZoveChapterSelect);
    PopupManager::RegisterPopupTemplate<PopupZoveChapterPackIcon>(registry, BuildPopupZoveChapterPackIcon);
    PopupManager::RegisterPopupTemplate<PopupZoveStoryList>(registry, BuildPopupZoveStoryList);
    RegisterZoveStageTemplates(registry);
}

}  // namespace Tonvale::Story
