/*
 * Builds the whole object tree of the lab scene in code and stores the parts that are driven later
 * in fields of the scene, of its card components and of its overlays. BuildSceneZuzuLab is the
 * entry point: it lays down the background and character, then the product and mission views, the
 * back group, and last the overlays that must lie above them. Each view makes a snapping list plus
 * one inactive card that serves as the template for its items. Order matters twice: siblings made
 * later draw over earlier ones, and the lab tutorial copies two pointers that the product view has
 * to fill first. Groups that share one place are alternatives, and the code here mostly only
 * builds them without choosing between them.
 */
#include "features/lab/SceneZuzuLabTemplate.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/lab/ControlLabMissionItem.h"
#include "features/lab/ControlLabProductItem.h"
#include "features/lab/ControlLinkedMelody.h"
#include "features/lab/ControlLinkedMelodyTrackItem.h"
#include "features/lab/ControlProductPackTrackItem.h"
#include "features/lab/ControlRozezuzInfoTutorial.h"
#include "features/lab/ControlRozezuzTutorial.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "ui/kit/scroll/UIExtendScrollViewFitCenterBig.h"
#include "ui/kit/scroll/UIExtendScrollViewFitZuzuLab.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "ui/kit/screen/ResolutionBackground.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lab {

namespace {

using UI::Child;
using UI::Palette;
using UI::SceneZuzuLab;
using UI::TextRole;

constexpr engine::Vector2 kProductCardSize{260, 300};
constexpr engine::Vector2 kMissionCardSize{300, 430};
constexpr engine::Vector2 kTrackCardSize{240, 76};
// The list height has to hold the tallest card: mission cards are 430 high, which leaves 5 units
// above and below inside 440.
constexpr engine::Vector2 kListSize{1100, 440};

// A clip that fades the object's canvas group in over 0.3 s.
::AnimationController& LabFadeAnimated(engine::GameObject& object, const std::string& clipName, float from, float to) {
    // The alpha curve needs a CanvasGroup on this same object, because its path is empty. An
    // existing group is kept, so the object never ends up with two.
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // Doubled braces are literal braces for the formatter; {0}, {1} and {2} take the name and the
    // two alphas. A call with 0 and 1 gives the keys [[0, 0], [0.3, 1]]. The name goes into the
    // JSON as it is, so it must not contain quotes or backslashes.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.3, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, {1}], [0.3, {2}]]}}]}})",
        clipName, from, to)));
    // The default clip is looked up by name, so it has to be the same string that was written into
    // the JSON above.
    animation.defaultClip = clipName;
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return controller;
}

UI::CRichText& LabText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, TextRole role,
                       engine::Color colour = Palette::Text) {
    // The height is raised to at least one line of the role, so callers pass 0 for a single line
    // and an explicit height only when they need more, such as two caption lines for a lock
    // reason.
    UI::CRichText& text = UI::ChildText(name, parent, position, {size.x, std::max(size.y, UI::Theme::LineHeight(role))}, role, colour);
    return UI::SizedToFit(text, UI::Theme::FontSize(TextRole::Caption));
}

engine::GameObject& LabGroup(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    // Adds nothing of its own to the child. Groups exist so that a set of controls can be shown,
    // hidden or moved through one object.
    return Child(name, parent, position, size);
}

// A horizontal snapping list whose content grows with its cards, laid out from the left.
UI::Extend::UIExtendScrollViewFitZuzuLab& LabSnappingList(const char* name, engine::GameObject& parent, engine::Vector2 position,
                                                           engine::HorizontalLayoutGroup*& layout) {
    engine::GameObject& view = Child(name, parent, position, kListSize);
    // The clear image draws nothing but gives the view a surface that receives drags in the gaps
    // between cards. The mask then cuts off cards that run past the view's edges.
    auto& viewImage = view.AddComponent<engine::Image>();
    viewImage.color = engine::Color::Clear();
    view.AddComponent<engine::RectMask2D>();
    auto& list = view.AddComponent<UI::Extend::UIExtendScrollViewFitZuzuLab>();
    list.horizontal = true;
    list.vertical = false;
    list.inertia = false;
    engine::GameObject& content = Child("Content", view, {0, 0}, {kListSize.x, kListSize.y});
    auto* rect = engine::RectTransformOf(content);
    // Anchors and pivot all sit at the left middle, so when the content gets wider it grows to the
    // right and its left edge stays on the view's left edge. With a centred pivot, half of any
    // added width would go off to the left.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    // The layout is handed back through the reference parameter, because the scene keeps it as the
    // parent for its cards while the list itself is the return value.
    layout = &content.AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = UI::Spacing::L;
    layout->padding.left = UI::Spacing::L;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    // With control and expansion off, the cards keep the size set by their own builders. Turning
    // either on would let the layout stretch them and break the fixed offsets inside each card.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    // Only the width is fitted; the height stays at that of the list. Three mission cards, for
    // example, give 3 * 300 plus the left padding and two gaps.
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    list.content = rect;
    return list;
}

void BuildProductCard(engine::GameObject& object) {
    // The builder sets up its own RectTransform and size, so it can be given to engine::Build and
    // work on a bare object. Offsets below are measured from the card's centre, which puts the
    // edges at 130 sideways and 150 up and down.
    object.AddComponent<engine::RectTransform>().SetSizeDelta(kProductCardSize);
    auto& frame = object.AddComponent<engine::Image>();
    auto& card = object.AddComponent<UI::ControlLabProductItem>();
    card.ButtonSelf = &object.AddComponent<UI::CButton>();
    UI::Theme::ApplyButton(*card.ButtonSelf, frame, nullptr, UI::ButtonStyle::Secondary);
    constexpr float kInner = kProductCardSize.x - 2 * UI::Spacing::M;
    card.ImageProduct = &UI::ChildIcon("ImageProduct", object, {0, 48}, {160, 160}, "sprite/lab/product");
    card.ImageStamp = &UI::ChildIcon("ImageStamp", object, {80, 0}, {64, 64}, "sprite/lab/stamp");
    card.TextTitle = &LabText("TextTitle", object, {0, -58}, {kInner, 0}, TextRole::Body);
    card.TextDueDate = &LabText("TextDueDate", object, {0, -88}, {kInner, 0}, TextRole::Caption, Palette::Mist);
    engine::GameObject& progress = LabGroup("RectProgress", object, {0, -118}, {kInner, UI::Theme::LineHeight(TextRole::Label)});
    // Caption and value split the inner width: the caption ends 80 units before the right edge and
    // the value fills the last 72, so 8 units stay free between them. Change the two widths and
    // offsets together.
    UI::ChildCaption("TextProgressCaption", progress, {-40, 0}, {kInner - 80, UI::Theme::LineHeight(TextRole::Label)}, "scene.rozezuz.labproduct.progress");
    card.TextProgress = &LabText("TextProgress", progress, {kInner / 2 - 36, 0}, {72, 0}, TextRole::Label, Palette::Mint);
    // Hidden as a group, so that caption and value are switched on together through RectProgress.
    progress.SetActive(false);
    card.RectProgress = &progress;

    // The lock overlay: the picture dimmed under a lock, and why.
    engine::GameObject& locked = LabGroup("RectLocked", object, {0, 0}, kProductCardSize);
    // The scrim covers the full card and is made after the picture and texts, so it dims all of
    // them at once without changing their own colours.
    engine::Image& scrim = UI::ChildPanel("Scrim", locked, {0, 0}, kProductCardSize, UI::PanelStyle::Card);
    scrim.color = Palette::Scrim;
    // This second picture lies at the same offset and size as ImageProduct, at a quarter of its
    // opacity and above the scrim. The two only line up as one dimmed picture when they show the
    // same sprite.
    card.ImageLock = &UI::ChildIcon("ImageLock", locked, {0, 48}, {160, 160}, "sprite/lab/product", engine::Color{1, 1, 1, 0.25f});
    UI::ChildIcon("IconLock", locked, {0, 48}, {64, 64}, "sprite/icon/lock", Palette::Mist);
    card.TextLocked = &LabText("TextLocked", locked, {0, -90}, {kInner, 2 * UI::Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Mist);
    locked.SetActive(false);
    card.RectLocked = &locked;

    // The marks are made after the lock overlay and therefore stay visible on a locked card. This
    // one centres at (-100, 120), which leaves 12 units to the left and top edges.
    card.RectCleared = &UI::ChildMark("RectCleared", object, {-kProductCardSize.x / 2 + 30, kProductCardSize.y / 2 - 30}, {36, 36},
                                      "sprite/icon/ok", Palette::Mint)
                            .GetGameObject();
    card.RectAlarm = &UI::ChildMark("RectAlarm", object, {kProductCardSize.x / 2 - 16, kProductCardSize.y / 2 - 16}, {24, 24},
                                    UI::Theme::Look(UI::ControlPart::Badge).frame, Palette::Danger)
                          .GetGameObject();
    // Centred at (94, 80), the button ends at 106 in height, below the alarm mark, which starts at
    // 122. The wrapper is what gets hidden, so the button inside can keep its own active state.
    engine::GameObject& linked = Child("RectLinkedMelody", object, {kProductCardSize.x / 2 - 36, kProductCardSize.y / 2 - 70}, {52, 52});
    card.ButtonLinkedMelody = &UI::ChildIconButton("ButtonLinkedMelody", linked, {0, 0}, {52, 52}, "sprite/lab/linkedmelody", UI::ButtonStyle::Quiet);
    linked.SetActive(false);
    card.RectLinkedMelody = &linked;
}

// A cover with a frame that takes no taps.
engine::RawImage& LabCover(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    // The frame is 6 units larger in total, which leaves a border of 3 on each side. It has to be
    // made before the cover, or it would hide the cover's edges.
    UI::ChildPanel("CoverFrame", parent, position, size + engine::Vector2{6, 6}, UI::PanelStyle::Inset);
    auto& cover = Child(name, parent, position, size).AddComponent<engine::RawImage>();
    cover.raycastTarget = false;
    return cover;
}

// A button with its label on the left and a currency's picture and amount on the right.
UI::CButton& PriceButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* labelKey,
                         UI::ButtonStyle style, engine::Ref<engine::Image>& icon, engine::Ref<UI::CRichText>& price) {
    // The button gets an empty label of its own because a centred text would run under the price.
    // The parts are placed by share of the width instead: at 300 wide the label spans -135 to 15,
    // the icon 39 to 63 and the amount 72 to 144. The icon keeps a fixed size, so below about 172
    // wide it would run into the amount.
    UI::CButton& button = UI::ChildButton(name, parent, position, size, "", style);
    UI::CRichText& label = LabText("TextLabel", button.GetGameObject(), {-size.x * 0.2f, 0}, {size.x * 0.5f, 0}, TextRole::Label,
                                   UI::Theme::Look(style).text);
    UI::Localized(label, labelKey);
    // The fragment picture is only the default. The reference goes back to the caller, which can
    // set another currency, as the linked melody panel does.
    icon = &UI::ChildIcon("ImageMoneyType", button.GetGameObject(), {size.x * 0.17f, 0}, {24, 24}, "sprite/itemicon/itemicon_fragment");
    // Gold on a gold button would not read: a light button's amount takes its label's colour.
    const engine::Color priceColour = style == UI::ButtonStyle::Gold ? UI::Theme::Look(style).text : Palette::Gold;
    price = &LabText("TextPrice", button.GetGameObject(), {size.x * 0.36f, 0}, {size.x * 0.24f, 0}, TextRole::Label, priceColour);
    return button;
}

void BuildMissionCard(engine::GameObject& object) {
    // Offsets below hang from the top edge: kTop is 215 and kInner is 268, so the content runs
    // from -134 to 134 sideways. Something at kTop - 116 therefore has its centre at 99.
    object.AddComponent<engine::RectTransform>().SetSizeDelta(kMissionCardSize);
    auto& card = object.AddComponent<UI::ControlLabMissionItem>();
    constexpr float kTop = kMissionCardSize.y / 2;
    constexpr float kInner = kMissionCardSize.x - 32;
    engine::Image& normal = UI::ChildPanel("ImageBackgroundNormal", object, {0, 0}, kMissionCardSize, UI::PanelStyle::Card);
    card.ImageBackgroundNormal = &normal;
    // Normal, complete and glow fill the same rectangle and are stacked in the order they are
    // made, all below the content that follows.
    engine::Image& complete = UI::ChildPanel("ImageBackgroundComplete", object, {0, 0}, kMissionCardSize, UI::PanelStyle::Inset);
    complete.raycastTarget = false;
    card.ImageBackgroundComplete = &complete;
    engine::Image& glow = UI::ChildIcon("ImageBackgroundGlow", object, {0, 0}, kMissionCardSize, "sprite/lab/glow");
    // The glow has to cover the whole 300 by 430 card, so its picture is stretched rather than
    // kept in proportion.
    glow.preserveAspect = false;
    glow.GetGameObject().SetActive(false);
    card.ImageBackgroundGlow = &glow;

    // The number takes -134 to -34 and the pack title -29 to 129, so the two share one line with a
    // gap of 5.
    card.TextMissionNumber = &LabText("TextMissionNumber", object, {-kInner / 2 + 50, kTop - 26}, {100, 0}, TextRole::Heading, Palette::Gold);
    card.TextPackTitle = &LabText("TextPackTitle", object, {50, kTop - 26}, {kInner - 110, 0}, TextRole::Caption, Palette::Mist);

    card.RawImageCover = &LabCover("RawImageCover", object, {-kInner / 2 + 60, kTop - 116}, {112, 112});
    // The preview button shares the cover's centre and is made after it, so it lies on top. The
    // cover takes no taps and cannot get in its way.
    card.ButtonPlayPreview = &UI::ChildIconButton("ButtonPlayPreview", object, {-kInner / 2 + 60, kTop - 116}, {48, 48}, "sprite/icon/play",
                                                  UI::ButtonStyle::Secondary);
    // The icon is reached by the child name that ChildIconButton gives it. The result is used
    // without a check, so the two names must stay in step.
    card.ImagePlay = card.ButtonPlayPreview->GetGameObject().Find("Icon")->GetComponent<engine::Image>();
    // Both pictures are looked up once and kept on the card, so switching between play and pause
    // is a plain sprite change on ImagePlay.
    card.SpritePlay = UI::Theme::Picture("sprite/icon/play");
    card.SpritePause = UI::Theme::Picture("sprite/icon/pause");
    // The text column runs from -2 to 130, clear of the cover, whose right edge is at -18.
    card.TextTrackTitle = &LabText("TextTrackTitle", object, {64, kTop - 84}, {kInner - 136, 0}, TextRole::Body);
    card.TextArtist = &LabText("TextArtist", object, {64, kTop - 114}, {kInner - 136, 0}, TextRole::Caption, Palette::Mist);
    card.ButtonStory = &UI::ChildIconButton("ButtonStory", object, {34, kTop - 152}, {44, 44}, "sprite/itemicon/itemicon_story", UI::ButtonStyle::Quiet);
    card.ButtonGoPlaylist =
        &UI::ChildIconButton("ButtonGoPlaylist", object, {94, kTop - 152}, {44, 44}, "sprite/icon/home_freeplay", UI::ButtonStyle::Quiet);

    // A card has room for two goals, in rows 30 units apart. The digit at the end of each name
    // pairs a category with its progress.
    const float goalHeight = UI::Theme::LineHeight(TextRole::Label);
    card.TextCategory0 = &LabText("TextCategory0", object, {-40, kTop - 200}, {kInner - 90, goalHeight}, TextRole::Label);
    card.TextProgress0 = &LabText("TextProgress0", object, {kInner / 2 - 44, kTop - 200}, {88, goalHeight}, TextRole::Label, Palette::Sky);
    card.TextCategory1 = &LabText("TextCategory1", object, {-40, kTop - 230}, {kInner - 90, goalHeight}, TextRole::Label);
    card.TextProgress1 = &LabText("TextProgress1", object, {kInner / 2 - 44, kTop - 230}, {88, goalHeight}, TextRole::Label, Palette::Sky);

    // A cleared mission shows both marks side by side; a paid one only its own.
    card.RectProceeding = &LabText("RectProceeding", object, {-kInner / 4, kTop - 266}, {kInner / 2, 0}, TextRole::Label, Palette::Sky).GetGameObject();
    // The field holds the game object, because the mark is shown and hidden as a whole. That is
    // why the text component is fetched back here to be localised.
    UI::Localized(*card.RectProceeding->GetComponent<UI::CRichText>(), "scene.rozezuz.labmission.proceeding");
    card.RectReward = &LabText("RectReward", object, {kInner / 4, kTop - 266}, {kInner / 2, 0}, TextRole::Label, Palette::Gold).GetGameObject();
    UI::Localized(*card.RectReward->GetComponent<UI::CRichText>(), "scene.rozezuz.labmission.reward");
    card.RectCompleted = &LabText("RectCompleted", object, {0, kTop - 266}, {kInner, 0}, TextRole::Label, Palette::Mint).GetGameObject();
    UI::Localized(*card.RectCompleted->GetComponent<UI::CRichText>(), "scene.rozezuz.labmission.completed");
    card.ButtonPlay = &UI::ChildButton("ButtonPlay", object, {0, kTop - 306}, {170, 44}, "scene.rozezuz.button.play", UI::ButtonStyle::Play);

    // The pack's last mission completes the product here: report it, or buy it at once.
    engine::GameObject& last = LabGroup("ObjectLastMission", object, {0, -kTop + 52}, {kInner, 88});
    UI::ChildPanel("Frame", last, {0, 0}, {kInner, 88}, UI::PanelStyle::Inset);
    // The loader sits on a holder and draws into a raw image on a child, so its ImageIcon must be
    // linked by hand.
    engine::GameObject& icon = Child("ControlPackIconLoader", last, {-kInner / 2 + 24, 20}, {32, 32});
    card.ControlPackIconLoader = &icon.AddComponent<UI::ControlPackIconLoader>();
    auto& iconImage = Child("ImageIcon", icon, {0, 0}, {32, 32}).AddComponent<engine::RawImage>();
    iconImage.raycastTarget = false;
    card.ControlPackIconLoader->ImageIcon = &iconImage;
    // PriceButton fills the card's money type image and price text as a side effect, so those two
    // fields are set only by this call.
    card.ButtonReport = &PriceButton("ButtonReport", last, {24, 20}, {kInner - 70, 40}, "scene.rozezuz.button.report", UI::ButtonStyle::Gold,
                                     card.ImageMoneyType, card.TextReportPrice);
    // Being a child of the report button, the dimming panel moves and hides with it. It is made
    // after the label, icon and price and so covers them too.
    engine::Image& disabled = UI::ChildPanel("ImageDisableReport", card.ButtonReport->GetGameObject(), {0, 0}, {kInner - 70, 40}, UI::PanelStyle::Glass);
    disabled.color = Palette::Scrim;
    card.ImageDisableReport = &disabled;
    // The complete mark and the caution badge share one position at the upper right of the group,
    // so they are meant as alternatives: the badge, made later, would lie over the mark.
    card.ImageReportComplete = &UI::ChildMark("ImageReportComplete", last, {kInner / 2 - 14, 34}, {24, 24}, "sprite/icon/ok", Palette::Mint);
    card.ImageCaution = &UI::ChildMark("ImageCaution", last, {kInner / 2 - 14, 34}, {20, 20}, UI::Theme::Look(UI::ControlPart::Badge).frame,
                                       Palette::Danger);
    // The pass row has a group of its own, so it can be hidden while the report row above stays.
    // It takes -42 to -2 in height and the report button 0 to 40.
    engine::GameObject& pass = LabGroup("RectMoneyPass", last, {0, -22}, {kInner, 40});
    card.ButtonPassMoney = &PriceButton("ButtonPassMoney", pass, {0, 0}, {kInner - 16, 36}, "scene.rozezuz.button.promotion",
                                        UI::ButtonStyle::Secondary, card.ImageMoneyPassMoneyType, card.TextPassMoneyPrice);
    card.RectMoneyPass = &pass;
    // The group starts hidden, so an ordinary mission card needs no extra step to look right.
    last.SetActive(false);
    card.ObjectLastMission = &last;
    // The lock sits flush in the cover's upper left corner: both start at -130 sideways and end at
    // 155 in height. It is made last, so nothing on the card covers it.
    card.RectLocked = &UI::ChildMark("RectLocked", object, {-kInner / 2 + 22, kTop - 78}, {36, 36}, "sprite/icon/lock", Palette::Mist).GetGameObject();
}

void BuildTrackCard(engine::GameObject& object) {
    object.AddComponent<engine::RectTransform>().SetSizeDelta(kTrackCardSize);
    UI::Theme::ApplyPanel(object.AddComponent<engine::Image>(), UI::PanelStyle::Card);
    auto& card = object.AddComponent<UI::ControlProductPackTrackItem>();
    // Cover and play button share this centre, 38 units in from the left edge. The cover then ends
    // at -54, and the texts start at -40.
    const engine::Vector2 cover{-kTrackCardSize.x / 2 + 38, 0};
    card.RawImageCover = &LabCover("RawImageCover", object, cover, {56, 56});
    card.ButtonPlay = &UI::ChildIconButton("ButtonPlay", object, cover, {40, 40}, "sprite/icon/play", UI::ButtonStyle::Secondary);
    card.ImagePlay = card.ButtonPlay->GetGameObject().Find("Icon")->GetComponent<engine::Image>();
    card.SpritePlay = UI::Theme::Picture("sprite/icon/play");
    card.SpritePause = UI::Theme::Picture("sprite/icon/pause");
    card.TextTitle = &LabText("TextTitle", object, {34, 14}, {kTrackCardSize.x - 92, 0}, TextRole::Body);
    card.TextArtist = &LabText("TextArtist", object, {34, -18}, {kTrackCardSize.x - 92, 0}, TextRole::Caption, Palette::Mist);
}

// The amount of a price on a gold button, beside the currency's picture.
UI::CRichText& PriceText(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    return LabText(name, parent, position, {90, 0}, TextRole::Body, UI::Theme::Look(UI::ButtonStyle::Gold).text);
}

void BuildProductView(engine::GameObject& root, SceneZuzuLab& scene) {
    // The size is only the design size. Stretch then ties the step to its parent, so it follows
    // the real screen.
    engine::GameObject& step = LabGroup("StepPack", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(step)->Stretch();
    scene.StepPack = &step;
    // AnimationUi grows in build order: the background is already in it, this step comes second
    // and the back group third.
    scene.AnimationUi.push_back(&LabFadeAnimated(step, SceneZuzuLab::AnimationUiName(SceneZuzuLab::AnimationUiType::CTR_ROZEZUZ_STEP_PACK), 0, 1));
    engine::HorizontalLayoutGroup* layout = nullptr;
    scene.ScrollViewProduct = &LabSnappingList("ScrollViewProduct", step, {0, 50}, layout);
    scene.ContentProduct = layout;
    // The template hangs under the step and not under the list's content, so the layout and the
    // size fitter never count it. It stays inactive and serves only as the source for cards.
    engine::Ref<engine::GameObject> card = engine::Build("ControlLabProductItem", BuildProductCard, &step);
    card->SetActive(false);
    scene.ProductItemTemplate = card->GetComponent<UI::ControlLabProductItem>();

    // The panels under the list follow the centred product.
    engine::GameObject& panels = LabGroup("Panels", step, {0, -220}, {900, 90});
    engine::GameObject& select = LabGroup("RectSelectPack", panels, {0, 0}, {900, 90});
    scene.RectSelectPack = &select;
    engine::GameObject& notProgress = LabGroup("RectNotProgress", select, {0, 0}, {900, 90});
    scene.RectNotProgress = &notProgress;
    scene.ButtonSelectPack = &UI::ChildButton("ButtonSelectPack", notProgress, {0, 0}, {280, 60}, "scene.rozezuz.button.startresearch",
                                              UI::ButtonStyle::Primary);
    engine::GameObject& completed = LabGroup("RectCompletedPack", select, {0, 0}, {900, 90});
    scene.RectCompletedPack = &completed;
    scene.ButtonStartCompletePack = &UI::ChildButton("ButtonStartCompletePack", completed, {0, 0}, {280, 60},
                                                     "scene.rozezuz.button.missions", UI::ButtonStyle::Secondary);

    engine::GameObject& selected = LabGroup("RectPackSelected", panels, {0, 0}, {900, 90});
    scene.RectPackSelected = &selected;
    engine::GameObject& progress = LabGroup("RectProgress", selected, {0, 0}, {900, 90});
    scene.RectProgress = &progress;
    // Two buttons 280 wide at -150 and 150 leave a gap of 20 between them.
    scene.ButtonStartPack = &UI::ChildButton("ButtonStartPack", progress, {-150, 0}, {280, 60}, "scene.rozezuz.button.missions",
                                             UI::ButtonStyle::Primary);
    scene.ButtonCancelPack = &UI::ChildButton("ButtonCancelPack", progress, {150, 0}, {280, 60}, "scene.rozezuz.button.cancelresearch",
                                              UI::ButtonStyle::Danger);
    // A completed pack needs its missions button in both branches, so it exists twice. Each copy
    // belongs to its own group and has its own field, and a change to one usually belongs in the
    // other as well.
    engine::GameObject& completed2 = LabGroup("RectCompletedPack2", selected, {0, 0}, {900, 90});
    scene.RectCompletedPack2 = &completed2;
    scene.ButtonStartCompletePack2 = &UI::ChildButton("ButtonStartCompletePack2", completed2, {0, 0}, {280, 60},
                                                      "scene.rozezuz.button.missions", UI::ButtonStyle::Secondary);
    // The caption is a child of the panels group itself, so it can show beside either branch. At
    // 56 it sits above the buttons, whose tops are at 30.
    scene.RectNotCompletedPack =
        &UI::ChildCaption("RectNotCompletedPack", panels, {0, 56}, {900, UI::Theme::LineHeight(TextRole::Label)}, "scene.rozezuz.notowned")
             .GetGameObject();

    // The track preview: a dim band with the pack's tracks in a row.
    engine::GameObject& preview = LabGroup("RectPreview", step, {0, -215}, {1240, 150});
    auto& band = preview.AddComponent<engine::Image>();
    // The tint starts fully transparent, so an active preview still shows no band until its alpha
    // is raised. The tracks are separate images and do not take on this alpha.
    band.color = engine::Color{1, 1, 1, 0};
    band.SetSprite(UI::Theme::Picture("sprite/lab/preview_band"));
    scene.ImagePreviewBackground = &band;
    engine::GameObject& row = LabGroup("RectTrackParent", preview, {0, 0}, {1200, 100});
    // The row has no size fitter. It keeps its 1200 width and the layout centres the cards inside
    // it, so a short pack sits in the middle of the band.
    auto& rowLayout = row.AddComponent<engine::HorizontalLayoutGroup>();
    rowLayout.spacing = UI::Spacing::M;
    rowLayout.childAlignment = engine::TextAnchor::MiddleCenter;
    rowLayout.childControlWidth = rowLayout.childControlHeight = false;
    rowLayout.childForceExpandWidth = rowLayout.childForceExpandHeight = false;
    // The item area is the track row itself, so a reopened preview shows its tracks again.
    scene.RectTrackParent = &row;
    scene.RectPreviewItems = &row;
    preview.SetActive(false);
    scene.RectPreview = &preview;
    engine::Ref<engine::GameObject> track = engine::Build("ControlProductPackTrackItem", BuildTrackCard, &step);
    track->SetActive(false);
    scene.TrackItemTemplate = track->GetComponent<UI::ControlProductPackTrackItem>();
}

void BuildMissionView(engine::GameObject& root, SceneZuzuLab& scene) {
    engine::GameObject& step = LabGroup("StepMission", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(step)->Stretch();
    // This step starts hidden while the product step stays active, so the product list is the view
    // a newly built scene begins with.
    step.SetActive(false);
    scene.StepMission = &step;
    scene.TextMissionRemainTime = &LabText("TextMissionRemainTime", step, {0, 300}, {560, 0}, TextRole::Label, Palette::Mist);
    engine::HorizontalLayoutGroup* layout = nullptr;
    scene.ScrollViewMission = &LabSnappingList("ScrollViewMission", step, {0, 50}, layout);
    scene.ContentMission = layout;
    // As with the products, the template is kept outside the list's content and inactive, so it
    // takes no place among the real cards.
    engine::Ref<engine::GameObject> card = engine::Build("ControlLabMissionItem", BuildMissionCard, &step);
    card->SetActive(false);
    scene.MissionItemTemplate = card->GetComponent<UI::ControlLabMissionItem>();

    engine::GameObject& panels = LabGroup("Panels", step, {0, -220}, {900, 90});
    // The progress group and the two captions below share this place, one for each state of the
    // centred mission, so just one of the three should be active at a time.
    engine::GameObject& progress = LabGroup("RectMissionProgress", panels, {0, 0}, {900, 90});
    scene.RectMissionProgress = &progress;
    auto& research = UI::ChildButton("ButtonResearchMission", progress, {0, 0}, {340, 64}, "scene.rozezuz.button.research", UI::ButtonStyle::Gold);
    scene.ButtonResearchMission = &research;
    // The label keeps to the left of the price (the scene is built inactive, so the label is found by name).
    if (engine::GameObject* label = research.GetGameObject().Find("Label")) {
        engine::RectTransformOf(*label)->SetAnchoredPosition({-50, 0});
        engine::RectTransformOf(*label)->SetSizeDelta({200, 64});
    }
    scene.ImageResearchMoneyType = &UI::ChildIcon("ImageResearchMoneyType", research.GetGameObject(), {70, 0}, {32, 32}, "sprite/itemicon/itemicon_fragment");
    // The two costs lie at exactly the same spot. Only one should be visible, otherwise the
    // amounts are drawn over each other.
    scene.TextMissionResearchCost = &PriceText("TextMissionResearchCost", research.GetGameObject(), {126, 0});
    scene.TextMissionResearchCostCuration = &PriceText("TextMissionResearchCostCuration", research.GetGameObject(), {126, 0});
    engine::Image& disabled = UI::ChildPanel("ImageMissionDisabled", research.GetGameObject(), {0, 0}, {340, 64}, UI::PanelStyle::Glass);
    disabled.color = Palette::Scrim;
    // The cover takes no taps, so it only changes the look. Whether the button reacts still
    // depends on the button itself.
    disabled.raycastTarget = false;
    scene.ImageMissionDisabled = &disabled;
    scene.RectMissionNotProgress =
        &UI::ChildCaption("RectMissionNotProgress", panels, {0, 0}, {900, UI::Theme::LineHeight(TextRole::Body)}, "scene.rozezuz.labmission.locked",
                          TextRole::Body)
             .GetGameObject();
    scene.RectMissionCompleted =
        &UI::ChildCaption("RectMissionCompleted", panels, {0, 0}, {900, UI::Theme::LineHeight(TextRole::Body)},
                          "scene.rozezuz.labmission.completed", TextRole::Body)
             .GetGameObject();
}

void BuildCompletePanel(engine::GameObject& root, SceneZuzuLab& scene) {
    engine::GameObject& panel = LabGroup("RectCompleteLabProduct", root, {0, 0}, {1280, 720});
    // The panel fills the screen, and its scrim image catches taps meant for the controls behind
    // it while the popup is open.
    engine::RectTransformOf(panel)->Stretch();
    auto& scrim = panel.AddComponent<engine::Image>();
    scrim.color = Palette::Scrim;
    UI::ChildPanel("Frame", panel, {0, 0}, {520, 460}, UI::PanelStyle::Popup);
    LabText("TextTitle", panel, {0, 180}, {460, 0}, TextRole::Title);
    UI::Localized(*panel.Find("TextTitle")->GetComponent<UI::CRichText>(), "scene.rozezuz.labproduct.completeproduct");
    scene.ImageCompleteLabProductCover = &UI::ChildIcon("ImageCompleteLabProductCover", panel, {0, 10}, {240, 240}, "sprite/lab/product");
    scene.ButtonCloseCompletePopup = &UI::ChildButton("ButtonCloseCompletePopup", panel, {0, -170}, {200, 56}, "word.ok", UI::ButtonStyle::Primary);
    panel.SetActive(false);
    scene.RectCompleteLabProduct = &panel;
}

constexpr engine::Vector2 kLinkedCardSize{220, 220};

void BuildLinkedMelodyCard(engine::GameObject& object) {
    auto& self = object.AddComponent<engine::RectTransform>();
    self.SetSizeDelta(kLinkedCardSize);
    auto& hit = object.AddComponent<engine::Image>();
    // The clear image is the button's hit area and target graphic. It covers the full card, so
    // taps register wherever the visible parts happen to be.
    hit.color = engine::Color::Clear();
    object.AddComponent<UI::CButton>().targetGraphic = &hit;
    auto& card = object.AddComponent<UI::ControlLinkedMelodyTrackItem>();
    // RectSelf is the part the row lays out, at a fixed size, and RectChild holds everything
    // visible. Scaling or moving the child therefore does not shift the neighbouring cards.
    card.RectSelf = &self;
    engine::GameObject& child = Child("RectChild", object, {0, 0}, kLinkedCardSize);
    card.RectChild = engine::RectTransformOf(child);
    card.ImageBorder = &UI::ChildPanel("ImageBorder", child, {0, 0}, kLinkedCardSize, UI::PanelStyle::Card);
    // The selection panel lies over the border at the same size. The cover, made afterwards and 20
    // units smaller, hides its middle, so a selected card shows a coloured rim 10 units wide.
    engine::Image& selected = UI::ChildPanel("ImageSelected", child, {0, 0}, kLinkedCardSize, UI::PanelStyle::Card);
    selected.color = Palette::Bloom;
    selected.GetGameObject().SetActive(false);
    card.ImageSelected = &selected;
    auto& cover = Child("RawImageAlbumCover", child, {0, 0}, kLinkedCardSize - engine::Vector2{20, 20}).AddComponent<engine::RawImage>();
    cover.raycastTarget = false;
    card.RawImageAlbumCover = &cover;
}

VodiVoza::UI::ControlLinkedMelody& BuildLinkedMelody(engine::GameObject& root) {
    engine::GameObject& panel = LabGroup("ControlLinkedMelody", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(panel)->Stretch();
    auto& scrim = panel.AddComponent<engine::Image>();
    scrim.color = Palette::Scrim;
    auto& melody = panel.AddComponent<VodiVoza::UI::ControlLinkedMelody>();
    UI::ChildCaption("TextTitle", panel, {0, 290}, {600, UI::Theme::LineHeight(TextRole::Title)}, "scene.rozezuz.linkedmelody.title", TextRole::Title);
    melody.TextSub = &LabText("TextSub", panel, {0, 240}, {900, 0}, TextRole::Body, Palette::Mist);

    // A list as wide as the screen, so the cards centre on it.
    engine::GameObject& view = Child("ScrollView", panel, {0, 10}, {0, 300});
    auto* viewRect = engine::RectTransformOf(view);
    // With the anchors at both sides, a width of 0 means exactly as wide as the parent. Size and
    // position are set again after the anchors, because both are measured from them.
    viewRect->SetAnchorMin({0, 0.5f});
    viewRect->SetAnchorMax({1, 0.5f});
    viewRect->SetSizeDelta({0, 300});
    viewRect->SetAnchoredPosition({0, 10});
    view.AddComponent<engine::Image>().color = engine::Color::Clear();
    view.AddComponent<engine::RectMask2D>();
    auto& list = view.AddComponent<UI::Extend::UIExtendScrollViewFitCenterBig>();
    list.horizontal = true;
    list.vertical = false;
    list.inertia = false;
    engine::GameObject& content = Child("Content", view, {0, 0}, {1280, 300});
    auto* rect = engine::RectTransformOf(content);
    // Pinned to the left middle for the same reason as in LabSnappingList: the fitter changes the
    // width, and the left edge has to stay put.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = UI::Spacing::L;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    list.content = rect;
    melody.ScrollView = &list;
    melody.ScrollViewContent = &layout;
    // The template is a child of the panel rather than of the content, so the row never reserves a
    // slot for it.
    engine::Ref<engine::GameObject> card = engine::Build("ControlLinkedMelodyTrackItem", BuildLinkedMelodyCard, &panel);
    card->SetActive(false);
    melody.TrackItemTemplate = card->GetComponent<UI::ControlLinkedMelodyTrackItem>();

    // The panel has no fields for these two parts. The references serve only to adjust them here,
    // and the objects live on in the tree under the button.
    engine::Ref<engine::Image> energy;
    engine::Ref<UI::CRichText> price;
    melody.ButtonLink = &PriceButton("ButtonLink", panel, {0, -230}, {300, 60}, "scene.rozezuz.linkedmelody.play", UI::ButtonStyle::Play, energy, price);
    // Replaces the default fragment picture with the energy one and blanks the amount, so the
    // button shows a label and an icon only.
    if (energy) energy->SetSprite(UI::Theme::Picture("sprite/itemicon/itemicon_energy.green"));
    if (price) price->SetText("");
    melody.ButtonBack = &UI::ChildIconButton("ButtonBack", panel, {-560, 300}, {56, 56}, "sprite/icon/back", UI::ButtonStyle::Quiet);
    panel.SetActive(false);
    return melody;
}

engine::AnimationEvent LabEvent(float time, const char* function, int32_t argument = 0) {
    engine::AnimationEvent event;
    event.time = time;
    // The event carries the handler's name as text, so a misspelt or renamed handler is not
    // noticed when the code is compiled.
    event.function = function;
    event.argument.intParameter = argument;
    return event;
}

// A curve that shows `path` from `from` until `to`.
engine::CurveBinding ShownBetween(const std::string& path, float from, float to, float length) {
    engine::CurveBinding binding;
    binding.path = path;
    binding.type = "GameObject";
    binding.property = "active";
    // The first key states whether the object is on at time 0, so an object with a later start is
    // explicitly off until then. For 7 to 9 in a clip of 11 the keys are off at 0, on at 7 and off
    // at 9.
    binding.curve.keys.push_back({0, from <= 0 ? 1.0f : 0.0f, true});
    if (from > 0) binding.curve.keys.push_back({from, 1, true});
    // No closing key is written when the range reaches the end of the clip, so the last line stays
    // visible when the clip stops there. For 9 to 11 in a clip of 11 the keys are off at 0 and on
    // at 9.
    if (to < length) binding.curve.keys.push_back({to, 0, true});
    return binding;
}

// The explanation box of a tutorial: one line a step, and the next and skip buttons.
engine::GameObject& TutorialBox(engine::GameObject& parent, const std::vector<const char*>& lineKeys, UI::CButton*& next, UI::CButton*& skip) {
    engine::GameObject& box = Child("Box", parent, {0, -250}, {720, 150});
    UI::ChildPanel("Frame", box, {0, 0}, {720, 150}, UI::PanelStyle::Popup);
    for (size_t i = 0; i < lineKeys.size(); ++i) {
        // The names Line0, Line1 and so on are a contract with the clips, which address them as
        // Box/Line0 and onwards. The box's name and this numbering must not change on one side
        // only.
        const std::string name = "Line" + std::to_string(i);
        UI::CRichText& line = LabText(name.c_str(), box, {-80, 0}, {520, 3 * UI::Theme::LineHeight(TextRole::Body)}, TextRole::Body);
        UI::Localized(line, lineKeys[i]);
        // The lines lie on top of each other and start hidden; the clip turns them on one after
        // another.
        line.GetGameObject().SetActive(false);
    }
    // Text and buttons do not meet: the lines end at 180 and both buttons start at 220. The two
    // buttons are returned through the reference parameters.
    next = &UI::ChildButton("ButtonNext", box, {280, -34}, {120, 48}, "word.next", UI::ButtonStyle::Primary);
    skip = &UI::ChildButton("ButtonSkip", box, {280, 34}, {120, 48}, "word.skip", UI::ButtonStyle::Quiet);
    return box;
}

UI::ControlRozezuzTutorial& BuildLabTutorial(engine::GameObject& root, SceneZuzuLab& scene) {
    using T = UI::ControlRozezuzTutorial;
    engine::GameObject& object = LabGroup("ControlTutorial", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(object)->Stretch();
    UI::ChildPanel("ImageDim", object, {0, 0}, {1280, 720}, UI::PanelStyle::Glass).color = Palette::Scrim;
    // Made between the dimming panel and the box, so whatever is placed in it appears bright above
    // the dimming but still below the explanation.
    engine::GameObject& front = LabGroup("RectFront", object, {0, 0}, {1280, 720});
    engine::RectTransformOf(front)->Stretch();
    UI::CButton* next = nullptr;
    UI::CButton* skip = nullptr;
    TutorialBox(object, {"scene.rozezuz.tutorial.welcome", "scene.rozezuz.tutorial.start", "scene.rozezuz.tutorial.missions",
                         "scene.rozezuz.tutorial.clear"},
                next, skip);
    // Welcome until the skip point, then start research (lifted), open its missions (lifted) and clear them.
    constexpr float kLength = 11.0f;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::string(T::clipName);
    clip->length = kLength;
    // Each range starts where the previous one ends, so exactly one line is visible at any moment.
    // This holds as long as SkipTime lies between 0 and 7.
    clip->curves = {ShownBetween("Box/Line0", 0, T::SkipTime, kLength), ShownBetween("Box/Line1", T::SkipTime, 7.0f, kLength),
                    ShownBetween("Box/Line2", 7.0f, 9.0f, kLength), ShownBetween("Box/Line3", 9.0f, kLength, kLength)};
    // Events are listed in time order and tied to the lines: the one at 7.8 falls while the
    // missions line is shown, from 7 to 9. The last one comes at 10.5, half a second before the
    // clip ends, so the final line is still up when it fires.
    clip->events = {LabEvent(0.0f, "StartAnim"),
                    LabEvent(3.0f, "Pause"),
                    LabEvent(5.6f, "RectFrontMoveUI", static_cast<int32_t>(T::RozezuzRect::BUTTONSTART)),
                    LabEvent(7.8f, "RectFrontMoveUI", static_cast<int32_t>(T::RozezuzRect::NOTCOMPLETE)),
                    LabEvent(10.5f, "PauseLast")};
    // Finish comes after all curves and events are in place and before the clip is handed to the
    // state.
    clip->Finish();
    auto& animator = object.AddComponent<engine::Animator>();
    engine::Animator::State state;
    state.name = clip->name;
    state.clip = clip;
    state.loop = false;
    state.speedParameter = T::SpeedParameter;
    animator.AddState(std::move(state));
    // The state takes its playback speed from this parameter, so it is set to 1 for normal speed;
    // a value of 0 would hold the clip still.
    animator.SetFloat(T::SpeedParameter, 1.0f);
    T& tutorial = object.AddComponent<T>();
    tutorial.Animator = &animator;
    tutorial.ButtonNext = next;
    tutorial.ButtonSkip = skip;
    tutorial.RectFront = &front;
    // These pointers are copied now, so BuildProductView must have run already; before that the
    // scene has no such groups to point to.
    tutorial.RectStart = scene.RectNotProgress;
    tutorial.RectNotComplete = scene.RectProgress;
    object.SetActive(false);
    return tutorial;
}

UI::ControlRozezuzInfoTutorial& BuildInfoTutorial(engine::GameObject& root) {
    using T = UI::ControlRozezuzInfoTutorial;
    engine::GameObject& object = LabGroup("InfoTutorial", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(object)->Stretch();
    UI::CButton* next = nullptr;
    UI::CButton* skip = nullptr;
    // The number of lines must match the six rounds of the loop below, which addresses Line0 to
    // Line5.
    TutorialBox(object, {"scene.rozezuz.infotutorial.wait", "scene.rozezuz.infotutorial.mission", "scene.rozezuz.infotutorial.missionclear",
                         "scene.rozezuz.infotutorial.complete", "scene.rozezuz.infotutorial.complete2", "scene.rozezuz.infotutorial.end"},
                next, skip);
    // The extra second gives the last line a range of its own; without it the line would start and
    // end at the same moment.
    constexpr float kLength = T::StepEnd + 1.0f;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "CTR_ROZEZUZ_INFOTUTORIAL";
    clip->length = kLength;
    // One line for each shown step; each waits for next just before the following step's time point.
    const float shown[] = {T::StepWait, T::StepMission, T::StepMissionClear, T::StepComplete, T::StepComplete2, T::StepEnd, kLength};
    for (int i = 0; i < 6; ++i) {
        clip->curves.push_back(ShownBetween("Box/Line" + std::to_string(i), shown[i], shown[i + 1], kLength));
        // Stopping 0.1 before the change keeps the current line on screen during the wait. The
        // last event comes at StepEnd + 0.9, still inside the clip.
        clip->events.push_back(LabEvent(shown[i + 1] - 0.1f, "PauseAndUserTouch", 0));
    }
    clip->Finish();
    object.AddComponent<engine::Animation>().AddClip(clip, clip->name);
    auto& controller = object.AddComponent<::AnimationController>();
    T& tutorial = object.AddComponent<T>();
    tutorial.AnimationTutorial = &controller;
    tutorial.ClipName = clip->name;
    tutorial.ButtonNext = next;
    tutorial.ButtonSkip = skip;
    tutorial.ButtonTouchList = {next};
    object.SetActive(false);
    return tutorial;
}

}  // namespace

// Makes the mission card builder, which is private to the unnamed namespace, available to other
// code. The object is turned into the card in place and, unlike the list's template, stays active.
void BuildLabMissionCard(engine::GameObject& object) { BuildMissionCard(object); }

void BuildSceneZuzuLab(engine::GameObject& root, SceneZuzuLab& scene) {
    engine::GameObject& backdrop = UI::ChildPanel("Backdrop", root, {0, 0}, {1280, 720}, UI::PanelStyle::Screen).GetGameObject();
    engine::RectTransformOf(backdrop)->Stretch();
    // Clearing the sprite turns the themed panel into a plain fill. With the sprite left in, the
    // colour would only tint the panel's picture.
    backdrop.GetComponent<engine::Image>()->color = Palette::Night;
    backdrop.GetComponent<engine::Image>()->SetSprite(nullptr);
    engine::Image& background = UI::ChildIcon("ImageBackground", root, {0, 0}, {1280, 720}, "sprite/lab/backdrop");
    background.preserveAspect = false;
    auto& cover = background.GetGameObject().AddComponent<ResolutionBackground>();
    cover.CheckX = cover.CheckY = true;
    scene.ImageBackground = &background;
    scene.AnimationUi.push_back(
        &LabFadeAnimated(background.GetGameObject(), SceneZuzuLab::AnimationUiName(SceneZuzuLab::AnimationUiType::CTR_ROZEZUZ_BACKGROUND), 0, 1));

    // The character spans 290 to 610 sideways and so reaches under the right end of the lists,
    // which goes to 550. It is made before the views so that the cards are drawn in front.
    scene.ControlCharacterDoctorZuzu = &Story::CharacterViewHelper::BuildCharacterViewComponent(
        Child("ControlCharacterDoctorZuzu", root, {450, -60}, {320, 600}), SceneZuzuLab::DoctorCharacterKey);

    BuildProductView(root, scene);
    BuildMissionView(root, scene);

    engine::GameObject& back = Child("BackGroup", root, {0, 0}, {140, 80});
    auto* backRect = engine::RectTransformOf(back);
    // Anchored to the top left corner, the group keeps its distance from it at any screen shape.
    // With its centre at (80, -60) it starts 10 units from the left edge and 20 below the top.
    backRect->SetAnchorMin({0, 1});
    backRect->SetAnchorMax({0, 1});
    backRect->SetAnchoredPosition({80, -60});
    scene.ButtonClose = &UI::ChildIconButton("ButtonClose", back, {-20, 0}, {56, 56}, "sprite/icon/back", UI::ButtonStyle::Quiet);
    scene.ButtonRozezuzInfoTutorial = &UI::ChildIconButton("ButtonRozezuzInfoTutorial", back, {48, 0}, {56, 56}, "sprite/icon/help", UI::ButtonStyle::Quiet);
    // The canvas group sits on the whole back group, so both buttons and the title added next fade
    // together.
    scene.AnimationUi.push_back(&LabFadeAnimated(back, SceneZuzuLab::AnimationUiName(SceneZuzuLab::AnimationUiType::CTR_BACKBUTTON), 0, 1));
    LabText("TextSceneTitle", back, {160, 0}, {200, 0}, TextRole::Title);
    UI::Localized(*back.Find("TextSceneTitle")->GetComponent<UI::CRichText>(), "scene.rozezuz.title");

    // The overlays fill the screen and come after the back group, so they also cover its buttons
    // while open. Each of them is built inactive.
    BuildCompletePanel(root, scene);
    scene.ControlLinkedMelody = &BuildLinkedMelody(root);
    // Must stay after BuildProductView, whose groups the tutorial points to.
    scene.ControlTutorial = &BuildLabTutorial(root, scene);
    scene.InfoTutorial = &BuildInfoTutorial(root);

    // Made as the last child of the root, so the loading cover lies above every view, popup and
    // tutorial.
    engine::GameObject& loading = Child("ControlLoading", root, {0, 0}, {1280, 720});
    UI::BuildControlLoading(loading);
    scene.ControlLoading = loading.GetComponent<UI::ControlLoading>();

    // The close animation fades the whole scene out.
    scene.AnimationClose = &LabFadeAnimated(root, std::string(SceneZuzuLab::ClipCloseName), 1, 0);
}

}  // namespace Tonvale::Lab
