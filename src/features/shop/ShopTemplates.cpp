/*
 * Registers the shop's templates and builds, in code, the popup that sells refills as a
 * sideways-scrolling row of cards. RegisterTemplates hands build functions to the registry; when
 * one runs, it creates the widgets and stores pointers to them in the popup's fields, which is how
 * the popup's own code reaches them. One card is built under a hidden parent and kept as
 * ProductTemplate, the pattern for the product rows. The popup's two fades go into its animation
 * list in the order of their clip names.
 */
#include "features/shop/ShopTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/shop/PopupBuyVeziraDovova.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/ShopManagerTemplate.h"
#include "features/shop/backdeal/PopupDuvedaBackDeal.h"
#include "features/shop/hub/SceneDirodivo2.h"
#include "features/shop/music/ShopMusicContentTemplates.h"
#include "features/shop/music/ShopMusicTemplates.h"
#include "features/shop/preview/PreviewTemplates.h"
#include "features/shop/products/PackProductTemplates.h"
#include "features/shop/products/ProductTemplates.h"
#include "features/shop/tabshop/TabShopTemplates.h"
#include "features/shop/trade/PopupChangeToStarbit.h"
#include "features/shop/trade/TradeGridTemplates.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Shop {

namespace {

constexpr float kRefillClipSeconds = 0.2f;
// Offsets inside the card run from its centre, so x stays within -130 to 130 and y within -190 to
// 190. The 240-wide texts leave 10 free on both sides.
constexpr engine::Vector2 kRefillRowSize{260, 380};

// A picture the row fills at run time, kept to its shape, taking no taps.
engine::Image& RefillIcon(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A fade of the object's canvas group, named after its place in the popup's animation list.
::AnimationController& RefillAnimated(engine::GameObject& object, const std::string& clip) {
    // The clip's alpha curve has an empty path, meaning this same object, so the group must sit
    // here and not on a child.
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clip, kRefillClipSeconds)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    // Same string as the name in the clip's JSON above; if the two differed, the controller would
    // name a clip that the animation does not hold.
    controller.currentClipName = clip;
    return controller;
}

// One product: a card that buys it when tapped, with the astral melody's picture, what it gives, its
// limit, the amount held and its price.
void BuildRefillRow(engine::GameObject& row) {
    using UI::Palette;
    using UI::TextRole;
    using UI::Theme;
    row.AddComponent<engine::RectTransform>().SetSizeDelta(kRefillRowSize);
    auto& back = row.AddComponent<engine::Image>();
    auto& control = row.AddComponent<UI::ControlVeziraDovovaProduct>();
    // The button sits on the card's root next to the background image, so the whole card is the
    // tap area and needs no separate buy button.
    control.ButtonPurchase = &row.AddComponent<engine::Button>();
    Theme::ApplyButton(*control.ButtonPurchase, back, nullptr, UI::ButtonStyle::Secondary);
    control.EffectPurchased = &row.AddComponent<engine::UiEffect>();
    control.EffectPurchased->effectMode = engine::UiEffect::EffectMode::Grayscale;
    // Grayscale is chosen but its strength is 0, so a new card shows in full colour. Raising the
    // factor through EffectPurchased greys it.
    control.EffectPurchased->effectFactor = 0.0f;
    UI::ChildIcon("ImageProduct", row, {0, 110}, {110, 110}, "sprite/itemicon/itemicon_veziradovova");
    control.TextContent = &UI::SizedToFit(UI::ChildText("TextContent", row, {0, 30}, {240, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading),
                                          Theme::FontSize(TextRole::Caption));
    control.TextLimit = &UI::ChildText("TextLimit", row, {0, -12}, {240, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist);
    // Icon and amount share this parent, so hiding ObjectOwn hides both at once.
    control.ObjectOwn = &UI::Child("ObjectOwn", row, {0, -56}, {240, 40});
    control.ImageOwnIcon = &RefillIcon("ImageOwnIcon", *control.ObjectOwn, {-90, 0}, {32, 32});
    control.TextOwn = &UI::ChildText("TextOwn", *control.ObjectOwn, {20, 0}, {180, 40}, TextRole::Label, Palette::Mist);
    // The price on its own strip at the card's foot.
    engine::GameObject& price = UI::ChildPanel("Price", row, {0, -140}, {236, 64}, UI::PanelStyle::Inset).GetGameObject();
    // The strip is decoration on top of the card, so it leaves taps to the card's own button.
    price.GetComponent<engine::Image>()->raycastTarget = false;
    // The ad caption here and the currency group below have the same place and size. A row has to
    // show one and hide the other, or their texts overlap.
    control.ObjectCostAd = &UI::Child("ObjectCostAd", price, {0, 0}, {236, 64});
    UI::ChildCaption("TextAd", *control.ObjectCostAd, {0, 0}, {220, 60}, "popup.buyveziradovova.ad", TextRole::Body).color = Palette::Text;
    control.ObjectCostCurrency = &UI::Child("ObjectCostCurrency", price, {0, 0}, {236, 64});
    control.ImageCostIcon = &RefillIcon("ImageCostIcon", *control.ObjectCostCurrency, {-70, 0}, {40, 40});
    control.TextCost = &UI::ChildText("TextCost", *control.ObjectCostCurrency, {30, 0}, {150, 60}, TextRole::Heading, Palette::Gold);
    // A button of its own in the card's upper right corner: its centre at x 100 and half width of
    // 22 put its right edge at 122, inside the card's 130.
    control.ButtonTooltip = &UI::ChildIconButton("ButtonTooltip", row, {100, 160}, {44, 44}, "sprite/icon/help", UI::ButtonStyle::Quiet);
}

// Children of the root come in three parts: the main area, the back button and the touch blocker.
// The popup's pointers are filled along the way, so a widget that is renamed or moved here must
// still be stored in its field.
void BuildPopupBuyVeziraDovova(engine::GameObject& root, UI::PopupBuyVeziraDovova& popup) {
    using UI::TextRole;
    using UI::Theme;
    // It opens without the blinder: its ground covers the whole screen.
    engine::GameObject& main = UI::Child("Main", root, {0, 0}, {1280, 720});
    engine::RectTransformOf(main)->Stretch();
    auto& ground = main.AddComponent<engine::Image>();
    ground.color = UI::Palette::Scrim;
    // First entry of the list, with clip name 0. The back button's fade below is pushed second
    // with name 1, so the order of the two pushes has to stay as it is.
    popup.AnimationControllers.push_back(&RefillAnimated(main, UI::PopupBuyVeziraDovova::AnimationClipName(0)));
    engine::GameObject& frame = UI::ChildPanel("Frame", main, {0, -10}, {1240, 600}, UI::PanelStyle::Popup).GetGameObject();
    popup.TextTitle = &UI::ChildText("TextTitle", frame, {0, 250}, {1100, Theme::LineHeight(TextRole::Title)}, TextRole::Title);
    engine::GameObject& view = UI::Child("ScrollProducts", frame, {0, -20}, {1200, 420});
    // Cuts off cards that reach beyond the 1200 by 420 view while the row scrolls.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    engine::GameObject& content = UI::Child("Content", view, {0, 0}, {1200, 420});
    auto* rect = engine::RectTransformOf(content);
    // Anchors and pivot all sit at the middle of the left edge, so the content starts at the
    // view's left side and grows to the right as cards are added. With a centred pivot half of the
    // growth would go off to the left.
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = UI::Spacing::L;
    layout.padding = {UI::Spacing::L, 0, 0, 0};
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    // Cards keep their own 260 by 380 size, and with force-expand off a short row stays packed to
    // the left rather than spread over the spare width.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    // Makes the content as wide as its cards, which sets how far the row can scroll. Three cards
    // take 3 x 260 = 780, plus two gaps and the left padding.
    fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    popup.ScrollProducts = &scroll;
    engine::GameObject& templates = UI::Child("Templates", main, {0, 0}, {1, 1});
    // Switched off before the pattern row is built below it, so that row stays out of sight and
    // out of the scrolling content.
    templates.SetActive(false);
    auto row = engine::Build("ControlVeziraDovovaProduct", BuildRefillRow, &templates);
    popup.ProductTemplate = row->GetComponent<UI::ControlVeziraDovovaProduct>();
    // Parented to the root and not to main, so the fade of main's canvas group does not act on it;
    // it gets a fade of its own.
    UI::CButton& back = UI::ChildIconButton("ButtonBack", root, {-580, 318}, {56, 56}, "sprite/icon/back", UI::ButtonStyle::Quiet);
    popup.AnimationControllers.push_back(&RefillAnimated(back.GetGameObject(), UI::PopupBuyVeziraDovova::AnimationClipName(1)));
    popup.ButtonBack = &back;
    engine::GameObject& blocker = UI::Child("ControlPreventTouch", root, {0, 0}, {1920, 1080});
    blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
    // Stretching fits the blocker to the root, whatever its real size, in place of the fixed size
    // given above.
    engine::RectTransformOf(blocker)->Stretch();
    popup.CtrPreventTouch = &blocker.AddComponent<UI::ControlPreventTouch>();
    blocker.SetActive(false);
}

}  // namespace

// Features with several templates register themselves through their own functions. The two popups
// registered directly here pass a build function together with the flag for the indicators shown
// beside them, so changing a popup's currency bar is done here and not in its builder.
void RegisterTemplates(engine::TemplateRegistry& registry) {
    RegisterMusicTemplates(registry);
    RegisterShopContentTemplates(registry);
    RegisterTabShopTemplates(registry);
    RegisterPreviewTemplates(registry);
    RegisterProductTemplates(registry);
    UI::SceneDirodivo2::RegisterTemplate(registry);
    UI::PopupDuvedaBackDeal::RegisterTemplate(registry);
    UI::RegisterTradeGridTemplates(registry);
    UI::PopupChangeToStarbit::RegisterTemplate(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupShopManager>(registry, BuildPopupShopManager,
                                                                  VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupBuyVeziraDovova>(registry, BuildPopupBuyVeziraDovova,
                                                                      VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    RegisterPackProductTemplates(registry);
}

}  // namespace Tonvale::Shop
