/*
 * Builds the lottery screen's object tree in code and stores pointers to the finished parts in the
 * fields of the scene and its controls, so those classes find their widgets ready. BuildSceneGacha
 * puts the draw presentation in first, slides the banner panel in among its layers and adds the
 * touch cover last, because sibling order decides what is drawn on top. Tabs and main banners are
 * not built with the scene: RegisterBannerTemplates files their builders under string keys, and
 * each builder fills the root it is handed. Positions are offsets from the parent's centre unless
 * a builder changes the anchors. Parts that depend on the selected lottery, such as the draw
 * buttons and the time left, start inactive.
 */
#include "features/gacha/SceneGachaTemplate.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/SceneGacha.h"
#include "features/gacha/banner/ControlGachaBanner.h"
#include "features/gacha/banner/ControlGachaBonusItem.h"
#include "features/gacha/banner/ControlGachaButton.h"
#include "features/gacha/banner/ControlGachaMainBanner.h"
#include "features/gacha/banner/ControlGachaMainBannerAutoScroll.h"
#include "features/gacha/banner/ControlGachaSubBanner.h"
#include "features/gacha/lottery/ControlGachaMain.h"
#include "features/gacha/lottery/ControlGachaResult.h"
#include "features/gacha/lottery/ControlGachaUI.h"
#include "features/gacha/lottery/LotteryTemplates.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Gacha {

namespace {

using UI::Palette;
using UI::TextRole;

// Reference size of the full-screen layers. Those layers are stretched afterwards, so the real
// size follows the parent and this one only sets the scale that the fixed offsets are chosen for.
constexpr engine::Vector2 kBannerScreen{1280, 720};
// Shared by the empty box in the panel and by the root of each main banner, so a banner fills the
// box exactly. Change it here and the offsets inside both banners need another look.
constexpr engine::Vector2 kBannerMain{900, 460};
constexpr engine::Vector2 kBannerTab{220, 84};
// The badge offset is worked out from this size, but the label, price rows and step line use fixed
// offsets that assume a height of 96.
constexpr engine::Vector2 kDrawButton{260, 96};

// A clip named `clipName` that fades the object's canvas group in over 0.3 s while it rises `rise` units.
::AnimationController& BannerAnimated(engine::GameObject& object, const std::string& clipName, float rise) {
    // The alpha curve has an empty path and so acts on this very object, which therefore needs a
    // canvas group. One that is already there is kept.
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    // The resting height is read once and written into the clip, so the object must be in its
    // final place before this call. If it is moved later, playing the clip brings it back to the
    // old height. The bottom area at y -262 with a rise of 40 runs from -302 to -262; a negative
    // rise comes down from above, and 0 leaves only the fade.
    const engine::Vector2 at = engine::RectTransformOf(object)->AnchoredPosition();
    auto& animation = object.AddComponent<engine::Animation>();
    // Doubled braces come out as single JSON braces, and {0} to {2} take the name, the start
    // height and the end height. The name goes in unescaped, so it must not hold quotes or
    // backslashes.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.3, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}},
            {{"path": "", "type": "RectTransform", "property": "anchoredPosition.y", "keys": [[0, {1}], [0.3, {2}]]}}]}})",
        clipName, at.y - rise, at.y)));
    animation.defaultClip = clipName;
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    return controller;
}

// Makes a purely decorative picture. It takes no raycasts, so it can lie on a button, as the price
// icon and paid mark do, without catching the button's taps.
UI::CImage& BannerPicture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const std::string& key) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<UI::CImage>();
    image.SetSprite(UI::Theme::Picture(key));
    image.raycastTarget = false;
    return image;
}


// A price row: the currency's icon and the amount in white on a dark chip.
void BuildPriceRow(engine::GameObject& parent, engine::Vector2 position, engine::Ref<engine::Image>& icon, engine::Ref<UI::CRichText>& amount) {
    // Used for both the plain and the discounted price, so the icon and amount are handed back
    // through the two references rather than written to fixed fields of the button. Inside the
    // 150-wide chip the icon covers x -67 to -37 and the text -38 to 66, so a wider icon would run
    // into the digits.
    engine::GameObject& chip = UI::Child("Price", parent, position, {150, 36});
    UI::ChildPanel("Chip", chip, {0, 0}, {150, 36}, UI::PanelStyle::Inset);
    auto& iconImage = BannerPicture("ImageCost", chip, {-52, 0}, {30, 30}, "sprite/itemicon/itemicon_fragment");
    iconImage.preserveAspect = true;
    icon = &iconImage;
    amount = &UI::ChildText("TextCostCount", chip, {14, 0}, {104, UI::Theme::LineHeight(TextRole::Body)}, TextRole::Body);
    amount->fontStyle = engine::FontStyle::Bold;
}

// Builds one draw button and returns it hidden. The plain and discounted price rows occupy the
// same spot inside the pressable body, and only the plain one starts active; code that switches to
// the discount has to turn the other off.
UI::ControlGachaButton& BuildDrawButton(engine::GameObject& parent, const char* name, engine::Vector2 position, const char* labelKey,
                                        UI::GachaButtonType type) {
    engine::GameObject& root = UI::Child(name, parent, position, kDrawButton);
    auto& button = root.AddComponent<UI::ControlGachaButton>();
    button.ButtonType = type;
    button.RectMain = engine::RectTransformOf(root);
    UI::CButton& press = UI::ChildButton("ButtonSelf", root, {0, 0}, kDrawButton, labelKey, UI::ButtonStyle::Gold);
    button.ButtonSelf = &press;
    // The label moves up to make room for the price row, which covers y -36 to 0. The search runs
    // before any price text exists, so the only text it can find is the button's own label; after
    // the rows are added it would depend on child order.
    if (auto* label = press.GetGameObject().GetComponentInChildren<UI::CRichText>())
        engine::RectTransformOf(label->GetGameObject())->SetAnchoredPosition({0, 22});
    engine::GameObject& body = press.GetGameObject();

    engine::GameObject& plain = UI::Child("RectDefaultCost", body, {0, -18}, {150, 36});
    button.RectDefaultCost = engine::RectTransformOf(plain);
    BuildPriceRow(plain, {0, 0}, button.ImageCost, button.TextCostCount);
    // The mark spans x -105 to -79, just left of the chip's edge at -75, so it can be shown or
    // hidden without shifting the price.
    button.RectPaid = engine::RectTransformOf(BannerPicture("RectPaid", plain, {-92, 0}, {26, 26}, "sprite/gacha/paid_mark").GetGameObject());

    // The discounted price: the old one struck small above, the new one in the chip.
    engine::GameObject& discount = UI::Child("RectDiscount", body, {0, -18}, {150, 36});
    button.RectDiscount = engine::RectTransformOf(discount);
    // The shared row builder fills a reference to a plain Image, so the icon passes through this
    // local before it goes into the button's field.
    engine::Ref<engine::Image> discountIcon;
    BuildPriceRow(discount, {0, 0}, discountIcon, button.TextCostDiscountAfter);
    button.ImageDiscountCost = discountIcon;
    button.TextCostDiscountBefore = &UI::ChildText("TextCostDiscountBefore", discount, {100, 20}, {70, UI::Theme::LineHeight(TextRole::Caption)},
                                                   TextRole::Caption, Palette::Mist);
    // Lies exactly over the old price and starts inactive, so that the two texts are not drawn on
    // top of each other.
    button.TextCostCountTrick = &UI::ChildText("TextCostCountTrick", discount, {100, 20}, {70, UI::Theme::LineHeight(TextRole::Caption)},
                                               TextRole::Caption, Palette::Faint);
    button.TextCostCountTrick->GetGameObject().SetActive(false);
    // Created after both old-price texts, so the line is drawn across them.
    UI::ChildIcon("Strike", discount, {100, 20}, {56, 2}, "sprite/ui/divider", Palette::Ember);
    button.RectPaidDiscount =
        engine::RectTransformOf(BannerPicture("RectPaidDiscount", discount, {-92, 0}, {26, 26}, "sprite/gacha/paid_mark").GetGameObject());
    discount.SetActive(false);

    // A child of the root and not of the pressable body, because it sits above the button: the
    // chip covers y 49 to 79 while the button ends at 48.
    engine::GameObject& stepCase = UI::Child("RectStepUpMain", root, {0, 64}, {240, 30});
    UI::ChildPanel("Chip", stepCase, {0, 0}, {240, 30}, UI::PanelStyle::Glass);
    button.RectStepUpMain = engine::RectTransformOf(stepCase);
    button.TextStepUpCase = &UI::ChildText("TextStepUpCase", stepCase, {0, 0}, {230, UI::Theme::LineHeight(TextRole::Caption)}, TextRole::Caption,
                                           Palette::Gold);
    button.TextStepUpCaseTrick = &UI::ChildText("TextStepUpCaseTrick", stepCase, {0, 0}, {230, UI::Theme::LineHeight(TextRole::Caption)},
                                                TextRole::Caption, Palette::Gold);
    button.TextStepUpCaseTrick->GetGameObject().SetActive(false);
    stepCase.SetActive(false);

    // With a 260 by 96 button the centre falls at (122, 40). Half of 22 is 11, so the badge
    // reaches (133, 51) and sticks out 3 units past the top right corner.
    engine::Image& badge = UI::ChildMark("RectAlarm", root, {kDrawButton.x / 2 - 8, kDrawButton.y / 2 - 8}, {22, 22}, "sprite/ui/badge", Palette::Danger);
    button.RectAlarm = engine::RectTransformOf(badge.GetGameObject());
    root.SetActive(false);
    return button;
}

// A line of the panel: an icon and a text on a glass chip.
engine::RectTransform& BuildInfoLine(engine::GameObject& parent, const char* name, engine::Vector2 position, const char* icon,
                                     engine::Ref<UI::CRichText>& text) {
    // Hands the text back through the reference and returns the whole line's rect, so the caller
    // can fill the text and show or hide icon, chip and text together.
    engine::GameObject& line = UI::Child(name, parent, position, {420, 34});
    UI::ChildPanel("Chip", line, {0, 0}, {420, 34}, UI::PanelStyle::Glass);
    UI::ChildIcon("Icon", line, {-188, 0}, {26, 26}, icon);
    text = &UI::SizedToFit(UI::ChildText("Text", line, {16, 0}, {370, UI::Theme::LineHeight(TextRole::Label)}, TextRole::Label),
                           UI::Theme::FontSize(TextRole::Caption) - 3);
    text->alignment = engine::TextAnchor::MiddleLeft;
    return *engine::RectTransformOf(line);
}

// Lays out the tab column, the banner box, the bottom controls and the top right line under one
// stretched root. Three of them get their own entrance clip, added to AnimationUI in the order
// tabs, bottom, top right; code that picks an entry by index relies on that order. The banner box
// gets no clip.
UI::ControlGachaBanner& BuildBannerPanel(engine::GameObject& parent) {
    engine::GameObject& root = UI::Child("ControlGachaBanner", parent, {0, 0}, kBannerScreen);
    engine::RectTransformOf(root)->Stretch();
    auto& banner = root.AddComponent<UI::ControlGachaBanner>();
    engine::GameObject& main = UI::Child("RectMain", root, {0, 0}, kBannerScreen);
    engine::RectTransformOf(main)->Stretch();
    banner.RectMain = engine::RectTransformOf(main);

    // Left empty here and sized for a main banner template. It covers x -340 to 560, which leaves
    // 50 units between it and the tab column, whose right edge is at -390.
    engine::GameObject& bannerBox = UI::Child("RectMainBanner", main, {110, 40}, kBannerMain);
    banner.RectMainBanner = engine::RectTransformOf(bannerBox);

    // The tab column at the left.
    engine::GameObject& tabs = UI::Child("RectSubBanner", main, {-510, 20}, {240, 500});
    banner.AnimationUI.push_back(&BannerAnimated(tabs, "CTR_GACHA_SUBBANNER", 0.0f));
    engine::GameObject& scrollObject = UI::Child("ScrollSubBanner", tabs, {0, 0}, {240, 500});
    // Clips the tabs to the column; without it, tabs scrolled past either end would still be drawn
    // over the rest of the panel.
    scrollObject.AddComponent<engine::RectMask2D>();
    auto& scroll = scrollObject.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = UI::Child("Content", scrollObject, {0, 0}, {240, 500});
    auto* contentRect = engine::RectTransformOf(content);
    // Anchors and pivot sit on the top edge, so when the fitter changes the height the list grows
    // downwards and the first tab stays at the top.
    contentRect->SetAnchorMin({0.0f, 1.0f});
    contentRect->SetAnchorMax({1.0f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetAnchoredPosition({0, 0});
    // The anchors span the parent's width, so an x of 0 means exactly as wide as the column. The
    // 500 is only a starting height that the size fitter replaces.
    contentRect->SetSizeDelta({0, 500});
    auto& stack = content.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = UI::Spacing::S;
    // The side paddings leave 240 - 10 - 10 = 220 units, exactly the width of a tab.
    stack.padding = {10, 10, 8, 8};
    stack.childAlignment = engine::TextAnchor::UpperLeft;
    // The group only places the tabs and does not resize them, so each keeps the size its template
    // sets on its root.
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    // Makes the content as tall as its tabs, which is what gives the scroll rect its range. Three
    // tabs need 3 * 84 + 16 = 268 units plus two gaps.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = contentRect;
    banner.ScrollSubBanner = &scroll;

    // The bottom: per-draw lines, the rates button and the draw buttons.
    engine::GameObject& bottom = UI::Child("RectBottomUI", main, {110, -262}, {900, 180});
    banner.AnimationUI.push_back(&BannerAnimated(bottom, "CTR_GACHA_BOTTOMUI", 40.0f));
    // The per-draw lines stand side by side between the banner and the buttons.
    banner.RectDefaultStarBit = &BuildInfoLine(bottom, "RectDefaultStarBit", {-235, 46}, "sprite/itemicon/itemicon_starbit.default", banner.TextDefaultStarBit);
    // The two lines cover x -445 to -25 and 5 to 425, which leaves a gap of 30. Both end at y 29
    // at the bottom, above the draw buttons' top edge at 18.
    banner.RectDefaultStardust =
        &BuildInfoLine(bottom, "RectDefaultStardust", {215, 46}, "sprite/itemicon/itemicon_stardust.default", banner.TextDefaultStardust);
    banner.ButtonGachaDetail = &UI::ChildButton("ButtonGachaDetail", bottom, {-370, -42}, {150, 56}, "scene.gacha.rates", UI::ButtonStyle::Secondary);
    banner.ControlGachaButtonDrawOen = &BuildDrawButton(bottom, "ControlGachaButtonDrawOen", {20, -30}, "scene.gacha.drawone", UI::GachaButtonType::One);
    banner.ControlGachaButtonDrawTen = &BuildDrawButton(bottom, "ControlGachaButtonDrawTen", {300, -30}, "scene.gacha.drawten", UI::GachaButtonType::Ten);
    // Stands in exactly the same place as the ten-draw button. Both start hidden, and showing both
    // at once would stack one on the other.
    banner.ControlGachaButtonStepUp =
        &BuildDrawButton(bottom, "ControlGachaButtonStepUp", {300, -30}, "scene.gacha.drawstep", UI::GachaButtonType::StepUp);

    // The top right: time left and the star-bit balance.
    engine::GameObject& topRight = UI::Child("RectTopRight", main, {110, 300}, {900, 60});
    // The negative rise makes this area come down into place, from y 320 to 300, while the bottom
    // area comes up.
    banner.AnimationUI.push_back(&BannerAnimated(topRight, "CTR_GACHA_TOPRIGHT", -20.0f));
    engine::GameObject& remain = UI::Child("RectRemainTime", topRight, {-250, -8}, {360, 40});
    UI::ChildPanel("Chip", remain, {0, 0}, {360, 40}, UI::PanelStyle::Glass);
    UI::ChildIcon("Clock", remain, {-160, 0}, {26, 26}, "sprite/icon/clock", Palette::Sky);
    banner.TextRemainTime = &UI::SizedToFit(UI::ChildText("TextRemainTime", remain, {16, 0}, {310, UI::Theme::LineHeight(TextRole::Label)}, TextRole::Label),
                                            UI::Theme::FontSize(TextRole::Caption) - 3);
    banner.RectRemainTime = engine::RectTransformOf(remain);
    // Inactive until there is a time to show, so a lottery without one leaves no empty chip.
    remain.SetActive(false);
    engine::GameObject& starBit = UI::Child("RectStarBit", topRight, {330, -8}, {220, 40});
    UI::ChildPanel("Chip", starBit, {0, 0}, {220, 40}, UI::PanelStyle::Glass);
    auto& starBitIcon = BannerPicture("ImageStarBit", starBit, {-86, 0}, {30, 30}, "sprite/itemicon/itemicon_starbit.default");
    starBitIcon.preserveAspect = true;
    banner.ImageStarBit = &starBitIcon;
    UI::ChildCaption("TextStarBitCaption", starBit, {-22, 0}, {90, UI::Theme::LineHeight(TextRole::Caption)}, "scene.gacha.starbit", TextRole::Caption);
    banner.TextStarBit = &UI::ChildText("TextStarBit", starBit, {58, 0}, {90, UI::Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Gold);
    // Keeps the right edge of the number fixed, so a longer balance grows to the left and stays
    // inside the chip.
    banner.TextStarBit->alignment = engine::TextAnchor::MiddleRight;
    return banner;
}

// ---- Tabs and main banners ----

void BuildLotteryTab(engine::GameObject& root, const char* titleKey, const char* icon) {
    // Fills the root of a tab template. The root may come without a rect, so one is added when
    // needed; its size has to be set here because the column's layout group leaves child sizes
    // alone.
    auto* self = engine::RectTransformOf(root);
    if (!self) self = &root.AddComponent<engine::RectTransform>();
    self->SetSizeDelta(kBannerTab);
    auto& tab = root.AddComponent<UI::ControlGachaSubBanner>();
    engine::GameObject& body = UI::Child("RectMain", root, {0, 0}, kBannerTab);
    tab.RectMain = engine::RectTransformOf(body);
    // Unlike the decorative pictures this image keeps its raycast setting, because it is the
    // button's target graphic and the surface that takes the tap.
    auto& frame = body.AddComponent<UI::CImage>();
    frame.SetSprite(UI::Theme::Picture("sprite/gacha/tab"));
    auto& press = body.AddComponent<UI::CButton>();
    press.targetGraphic = &frame;
    tab.ButtonSelf = &press;
    UI::ChildIcon("Icon", body, {-76, 0}, {44, 44}, icon);
    auto& title = UI::SizedToFit(UI::ChildText("TextTitle", body, {26, 0}, {140, UI::Theme::LineHeight(TextRole::Label) * 2}, TextRole::Label),
                                 UI::Theme::FontSize(TextRole::Caption) - 3);
    UI::Localized(title, titleKey);
    title.alignment = engine::TextAnchor::MiddleLeft;
    // Added after the icon and title, so the ring is drawn over them. White leaves the sprite's
    // own colours unchanged.
    engine::Image& ring = UI::ChildMark("RectSelected", body, {0, 0}, kBannerTab, "sprite/gacha/tab_selected", engine::Color::White());
    tab.RectSelected = engine::RectTransformOf(ring.GetGameObject());
    // For a 220 by 84 tab the centre is (100, 32), so the badge passes the corner by a single
    // unit, which keeps it nearly whole inside the clipped column.
    engine::Image& badge = UI::ChildMark("RectAlarm", body, {kBannerTab.x / 2 - 10, kBannerTab.y / 2 - 10}, {22, 22}, "sprite/ui/badge", Palette::Danger);
    tab.RectAlarm = engine::RectTransformOf(badge.GetGameObject());
}

// The setup both kinds of main banner share. The component must already be on the root, since its
// RectSelf is filled here, and a missing rect is added first.
void BannerRoot(engine::GameObject& root, UI::ControlGachaMainBannerBase& banner) {
    auto* self = engine::RectTransformOf(root);
    if (!self) self = &root.AddComponent<engine::RectTransform>();
    self->SetSizeDelta(kBannerMain);
    banner.RectSelf = self;
}

// Title and text are children of the background picture, so they move and hide with it. Both boxes
// are 460 wide around x -190, so the left-aligned lines start at -420, 30 units in from the
// banner's edge.
void BuildBasicBanner(engine::GameObject& root) {
    auto& banner = root.AddComponent<UI::ControlGachaMainBannerDefault>();
    BannerRoot(root, banner);
    banner.ImageBG = &BannerPicture("ImageBG", root, {0, 0}, kBannerMain, "sprite/gacha/banner_basic");
    engine::RectTransformOf(banner.ImageBG->GetGameObject())->Stretch();
    UI::CRichText& title = UI::ChildCaption("TextTitle", banner.ImageBG->GetGameObject(), {-190, 110}, {460, UI::Theme::LineHeight(TextRole::Title)},
                                            "gachatitle.gacha.basic", TextRole::Title);
    title.color = Palette::Text;
    title.alignment = engine::TextAnchor::MiddleLeft;
    UI::CRichText& line = UI::ChildCaption("TextLine", banner.ImageBG->GetGameObject(), {-190, 60}, {460, UI::Theme::LineHeight(TextRole::Body) * 2},
                                           "scene.gacha.banner.basic", TextRole::Body);
    line.alignment = engine::TextAnchor::UpperLeft;
}

// Stacks three layers in creation order: a dark backing, the clipped pages, and a front layer for
// the title, the button and the step track. The front is a sibling of the pages and not a child,
// so moving the pages leaves it in place.
void BuildStepUpBanner(engine::GameObject& root) {
    auto& banner = root.AddComponent<UI::ControlGachaMainBannerStepUp>();
    BannerRoot(root, banner);
    engine::GameObject& back = UI::Child("ImageBG", root, {0, 0}, kBannerMain);
    engine::RectTransformOf(back)->Stretch();
    auto& backImage = back.AddComponent<UI::CImage>();
    backImage.SetSprite(UI::Theme::Picture("sprite/ui/frame_large"));
    backImage.color = Palette::Night;
    backImage.raycastTarget = false;
    banner.ImageBG = &backImage;

    engine::GameObject& pages = UI::Child("RectAutoScrollMain", root, {0, 0}, kBannerMain);
    // Cuts the pages off at the banner's edges, so a page can stand partly or wholly outside
    // without being drawn over the tabs.
    pages.AddComponent<engine::RectMask2D>();
    banner.RectAutoScrollMain = engine::RectTransformOf(pages);
    // The order of the keys is the order of RectScrollList. Both pages start at the same position,
    // so until one is moved the second covers the first.
    for (const char* picture : {"sprite/gacha/banner_stepup_page1", "sprite/gacha/banner_stepup_page2"})
        banner.RectScrollList.push_back(engine::RectTransformOf(BannerPicture("Page", pages, {0, 0}, kBannerMain, picture).GetGameObject()));

    engine::GameObject& front = UI::Child("RectFront", root, {0, 0}, kBannerMain);
    banner.RectFront = engine::RectTransformOf(front);
    UI::CRichText& title = UI::ChildCaption("TextTitle", front, {-190, 170}, {460, UI::Theme::LineHeight(TextRole::Title)},
                                            "gachatitle.gacha.stepup_harbour", TextRole::Title);
    title.color = Palette::Text;
    title.alignment = engine::TextAnchor::MiddleLeft;
    banner.ButtonNextMove = &UI::ChildIconButton("ButtonNextMove", front, {410, 0}, {48, 48}, "sprite/icon/play", UI::ButtonStyle::Quiet);

    // The step track along the bottom.
    engine::GameObject& track = UI::Child("ScollStepUp", front, {0, -180}, {420, 60});
    track.AddComponent<engine::RectMask2D>();
    auto& scroll = track.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    engine::GameObject& content = UI::Child("Content", track, {0, 0}, {420, 60});
    auto* rect = engine::RectTransformOf(content);
    // Anchored to the left edge with the pivot there too, so the row grows to the right as the
    // fitter widens it and the first step keeps its place. The vertical anchors span the track,
    // which is why the height below is 0.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({420, 0});
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = UI::Spacing::S;
    // The top and bottom paddings leave 60 - 6 - 6 = 48 units, the height of one step.
    row.padding = {8, 8, 6, 6};
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    banner.ScollStepUp = &scroll;
    // Builds a fixed set of three steps and lists them from left to right, so an index in the list
    // is also a position on the track. With padding they take 3 * 120 + 16 = 376 units plus two
    // gaps. The texts are left without content here.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& step = UI::Child("ControlGachaStepUpItem", content, {0, 0}, {120, 48});
        auto& item = step.AddComponent<UI::ControlGachaStepUpItem>();
        UI::ChildIcon("Frame", step, {0, 0}, {120, 48}, "sprite/gacha/step");
        // The done mark covers the whole frame, and the text is created after it so that it stays
        // readable on top.
        item.RectStepUpEnd = engine::RectTransformOf(UI::ChildMark("RectStepUpEnd", step, {0, 0}, {120, 48}, "sprite/gacha/step_done", engine::Color::White()).GetGameObject());
        item.TextStepUp = &UI::ChildText("TextStepUp", step, {-10, 0}, {90, UI::Theme::LineHeight(TextRole::Label)}, TextRole::Label);
        item.TextStepUp->fontStyle = engine::FontStyle::Bold;
        banner.ControlGachaStepUpItemList.push_back(&item);
    }
}

}  // namespace

// Builds the whole scene under the root and fills the scene's part references. The order matters:
// the presentation must exist before its parts are looked up, and the touch cover must come last
// to lie over everything.
void BuildSceneGacha(engine::GameObject& root, UI::SceneGacha& scene) {
    if (auto* rect = engine::RectTransformOf(root)) rect->Stretch();
    UI::ControlGachaUI& controls = BuildLotteryPresentation(root);
    scene.UI = &controls;
    // Both lookups search the tree that the presentation has just built under the root, so they
    // can't be moved above that call.
    scene.ControlGachaMain = root.GetComponentInChildren<UI::ControlGachaMain>();
    scene.ControlGachaResult = root.GetComponentInChildren<UI::ControlGachaResult>();
    // The blur is attached at strength 0, so the background starts sharp. Without a background
    // picture the scene's BlurEffect stays unset, and code using it has to allow for that.
    if (controls.ImageBackground) {
        auto& blur = controls.ImageBackground->GetGameObject().AddComponent<engine::UiEffect>();
        blur.blurMode = engine::UiEffect::BlurMode::Fast;
        blur.blurFactor = 0.0f;
        scene.BlurEffect = &blur;
    }
    // Only the alpha is 0; the colour stays white, so raising the alpha alone brings the picture
    // in untinted.
    if (controls.ImageVigneete) controls.ImageVigneete->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};

    // The banner panel lies over the sky and under the presentation.
    UI::ControlGachaBanner& banner = BuildBannerPanel(root);
    // Indexes start at 0, so the panel becomes the third child, above the first two layers and
    // below the rest. The number depends on the order in which the presentation creates its
    // children and has to change with it.
    banner.GetGameObject().SetSiblingIndex(2);
    scene.ControlGachaBanner = &banner;
    // The first entry in the scene's AnimationUI, matching AnimationType::CTR_BACKBUTTON, which is
    // 0 and shares the clip's name. Without a back button the list stays empty, so an index into
    // it needs a check.
    if (controls.ButtonBack) scene.AnimationUI.push_back(&BannerAnimated(controls.ButtonBack->GetGameObject(), "CTR_BACKBUTTON", 0.0f));

    engine::GameObject& blocker = UI::Child("ControlPreventTouch", root, {0, 0}, kBannerScreen);
    engine::RectTransformOf(blocker)->Stretch();
    // Its raycast setting is left alone, unlike that of the pictures, because this image is there
    // to catch taps while the cover is active, even though its own colour is fully transparent.
    auto& blockImage = blocker.AddComponent<engine::Image>();
    blockImage.color = engine::Color{Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, 0.0f};
    blocker.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
    auto& coverAnimation = blocker.AddComponent<engine::Animation>();
    // Takes its name from ControlPreventTouch::ClipName, so the clip and the control that refers
    // to it can't drift apart. It runs the group's alpha from 1 to 0 in 0.3 s.
    coverAnimation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": 0.3, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 1], [0.3, 0]]}}]}})",
        UI::ControlPreventTouch::ClipName)));
    auto& prevent = blocker.AddComponent<UI::ControlPreventTouch>();
    prevent.AnimationController = &blocker.AddComponent<::AnimationController>();
    prevent.AnimationController->animationSelf = &coverAnimation;
    scene.ControlPreventTouch = &prevent;
    // The cover starts inactive, since an active one would block every button beneath it from the
    // start.
    blocker.SetActive(false);
}

// Each key is a fixed prefix followed by the lottery's ID, such as "gacha_subbanner." and
// "gacha.basic". A further lottery needs an entry under both prefixes. The tabs go through lambdas
// because their shared builder also takes a title key and an icon, while the banner builders
// already have the signature the registry calls.
void RegisterBannerTemplates(engine::TemplateRegistry& registry) {
    registry.Register("gacha_subbanner.gacha.basic",
                      [](engine::GameObject& root) { BuildLotteryTab(root, "gachatitle.gacha.basic", "sprite/itemicon/itemicon_gachaticket.basic"); });
    registry.Register("gacha_subbanner.gacha.stepup_harbour",
                      [](engine::GameObject& root) { BuildLotteryTab(root, "gachatitle.gacha.stepup_harbour", "sprite/itemicon/itemicon_fragment"); });
    registry.Register("gacha_mainbanner.gacha.basic", BuildBasicBanner);
    registry.Register("gacha_mainbanner.gacha.stepup_harbour", BuildStepUpBanner);
}

}  // namespace Tonvale::Gacha
