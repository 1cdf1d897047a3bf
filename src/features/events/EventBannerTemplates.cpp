/*
 * Builds in code the object trees of the banner carousel and of the plain picture banner. The
 * carousel is built directly by ControlEventBannerViewer::Build, while the picture banner is
 * registered under "eventbanner_image", the key GetPrefabStringKey gives to banners that are not
 * custom. The builders store pointers to the parts they make in the controls' fields, so a part
 * that is added or replaced must be wired there too.
 */
#include "features/events/EventBannerTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "features/events/ControlEventBanner.h"
#include "features/events/ControlEventBannerBase.h"
#include "features/events/ControlEventBannerViewer.h"
#include "ui/kit/scroll/ControlGridPointer.h"
#include "ui/kit/scroll/UIExtendScrollViewFitAutoMove.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

constexpr engine::Vector2 kBannerSize{400, 150};
constexpr float kDotSide = 12;

void BuildBannerPointer(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({kDotSide, kDotSide});
    auto& image = root.AddComponent<engine::Image>();
    image.SetSprite(Theme::Picture("sprite/events/banner_dot"));
    // Page dots are decoration and take no touches.
    image.raycastTarget = false;
    auto& pointer = root.AddComponent<Extend::ControlGridPointer>();
    pointer.ImagePointer = &image;
    pointer.colorSelected = Palette::Bloom;
    pointer.colorUnSelected = Palette::Mist.WithAlpha(0.6f);
}

void BuildViewerParts(engine::GameObject& root) {
    // Adds a RectTransform only where the object has none; the size is set either way.
    if (!engine::RectTransformOf(root)) root.AddComponent<engine::RectTransform>();
    // The extra 28 units hold the dots, making 178 in all. Measured from the centre, the strip
    // reaches from -89 to 89. The banner view, moved up by 14, covers -61 to 89, and the dots at
    // -75, 20 high, cover -85 to -65, just below it.
    engine::RectTransformOf(root)->SetSizeDelta({kBannerSize.x, kBannerSize.y + 28});
    auto& viewer = root.AddComponent<ControlEventBannerViewer>();
    engine::GameObject& main = Child("RectMainRoot", root, {0, 0}, {kBannerSize.x, kBannerSize.y + 28});
    viewer.RectMainRoot = engine::RectTransformOf(main);

    engine::GameObject& strip = Child("ControlEventBanner", main, {0, 0}, {kBannerSize.x, kBannerSize.y + 28});
    auto& carousel = strip.AddComponent<ControlEventBanner>();
    // The viewer and the carousel hold each other, so both links must be set together.
    carousel.CTR_HomeBanner = &viewer;
    viewer.CTR_EventBanner = &carousel;

    engine::GameObject& view = Child("ScrollViewBanner", strip, {0, 14}, kBannerSize);
    // Invisible, but it gives the view a graphic over its whole area; unlike the decorative
    // images, its raycastTarget is not switched off.
    view.AddComponent<engine::Image>().color = engine::Color::Clear();
    // Clips the content to one banner's size, so the neighbours stay hidden until scrolled in.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<Extend::UIExtendScrollViewFitAutoMove>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.inertia = false;
    engine::GameObject& content = Child("Content", view, {0, 0}, kBannerSize);
    auto* rect = engine::RectTransformOf(content);
    // Anchored and pivoted at the left middle, the content grows to the right as the fitter widens
    // it, and the first banner stays at the view's left edge. Three banners with no spacing give a
    // width of 1200, and the second is in view at x = -400.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    // The banners keep the size they were built with; the layout only places them side by side.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    carousel.ScrollViewBanner = &scroll;

    engine::GameObject& dots = Child("RectGridPointer", strip, {0, -kBannerSize.y * 0.5f}, {kBannerSize.x, 20});
    auto& row = dots.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = Spacing::S;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    carousel.RectGridPointer = engine::RectTransformOf(dots);
    engine::GameObject& templates = Child("Templates", strip, {0, 0}, {1, 1});
    // The inactive parent keeps the model dot from being drawn, and as it stands outside
    // RectGridPointer it takes no place in the row.
    templates.SetActive(false);
    engine::Ref<engine::GameObject> dot = engine::Build("ControlGridPointer", BuildBannerPointer, &templates);
    carousel.GridPointerTemplate = dot->GetComponent<Extend::ControlGridPointer>();
}

// A banner's frame, its press and its countdown chip; the picture goes between them.
template <class T>
T& BannerFrame(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kBannerSize);
    auto& frame = root.AddComponent<engine::Image>();
    Theme::ApplyPanel(frame, PanelStyle::Card);
    auto& banner = root.AddComponent<T>();
    auto& button = root.AddComponent<engine::Button>();
    // The press tint goes to the frame. The picture lies over it and leaves a rim of 4 units, (400
    // - 392) / 2, on each side.
    button.targetGraphic = &frame;
    button.colors = Theme::StateColors();
    banner.ButtonBanner = &button;
    return banner;
}

// Banners are shown as thumbnails, at 0.4 to 0.45 of their built size, so the countdown is built large
// enough to read there.
constexpr int32_t kCountDownFontSize = 28;
// At a scale of 0.45 the font size of 28 reads as about 12.6.
constexpr engine::Vector2 kCountDownSize{300, 44};

void BannerCountDown(engine::GameObject& root, ControlEventBannerBase& banner) {
    // Puts the chip in the lower right corner, 4 units in from both edges. Its centre is x = (400
    // - 300) / 2 - 4 = 46 and y = (44 - 150) / 2 + 4 = -49, so it ends at 196 of 200 and at -71 of
    // -75.
    engine::GameObject& chip = Child("RectCountDown", root,
                                     {(kBannerSize.x - kCountDownSize.x) * 0.5f - 4, (kCountDownSize.y - kBannerSize.y) * 0.5f + 4}, kCountDownSize);
    auto& back = chip.AddComponent<engine::Image>();
    Theme::ApplyPanel(back, PanelStyle::Glass);
    back.raycastTarget = false;
    CRichText& text = ChildText("TextCountDown", chip, {0, 0}, {kCountDownSize.x - 12, kCountDownSize.y}, kCountDownFontSize);
    text.color = Palette::Gold;
    banner.TextCountDown = &text;
}

// Stacks the default art, the banner's own picture and the countdown in that order, since later
// children are drawn over earlier ones. Adding the countdown before the pictures would hide it
// behind them.
void BuildEventBannerImage(engine::GameObject& root) {
    auto& banner = BannerFrame<ControlEventBannerImage>(root);
    engine::GameObject& art = Child("ImageDefault", root, {0, 0}, {kBannerSize.x - 8, kBannerSize.y - 8});
    auto& fallback = art.AddComponent<engine::Image>();
    fallback.SetSprite(Theme::Picture("sprite/events/banner_default"));
    fallback.raycastTarget = false;
    engine::GameObject& picture = Child("ImageSelf", root, {0, 0}, {kBannerSize.x - 8, kBannerSize.y - 8});
    auto& raw = picture.AddComponent<engine::RawImage>();
    raw.raycastTarget = false;
    // Starts hidden, so the default art shows until the object is activated.
    picture.SetActive(false);
    banner.ImageSelf = &raw;
    BannerCountDown(root, banner);
}

}  // namespace

ControlEventBannerViewer& ControlEventBannerViewer::Build(engine::GameObject& parent, engine::Vector2 position) {
    engine::Ref<engine::GameObject> object = engine::Build("ControlEventBannerViewer", BuildViewerParts, &parent);
    if (auto* rect = engine::RectTransformOf(*object)) rect->SetAnchoredPosition(position);
    // The dereference relies on BuildViewerParts adding this component to the root.
    return *object->GetComponent<ControlEventBannerViewer>();
}

}  // namespace Tonvale::UI

namespace Tonvale::Events {

void RegisterEventBannerTemplates(engine::TemplateRegistry& registry) {
    // Only the picture banner is registered here; the "eventbanner_{PrefabKey}" keys of custom
    // banners are not.
    registry.Register("eventbanner_image", UI::BuildEventBannerImage);
}

}  // namespace Tonvale::Events
