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
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Shop {

namespace {

constexpr float kRefillClipSeconds = 0.2f;
constexpr engine::Vector2 kRefillRowSize{260, 380};

engine::Text& RefillText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, int32_t fontSize) {
    auto& text = UI::Child(name, parent, position, size).AddComponent<engine::Text>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = fontSize;
    text.raycastTarget = false;
    return text;
}

engine::Image& RefillImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Button& RefillButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::Image& image = RefillImage(name, parent, position, size, engine::Color::FromBytes(80, 96, 160, 255));
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    return button;
}

// A fade of the object's canvas group, named after its place in the popup's animation list.
::AnimationController& RefillAnimated(engine::GameObject& object, const std::string& clip) {
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clip, kRefillClipSeconds)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    controller.currentClipName = clip;
    return controller;
}

void BuildRefillRow(engine::GameObject& row) {
    row.AddComponent<engine::RectTransform>().SetSizeDelta(kRefillRowSize);
    auto& back = row.AddComponent<engine::Image>();
    back.color = engine::Color::FromBytes(48, 48, 72, 255);
    auto& control = row.AddComponent<UI::ControlVeziraDovovaProduct>();
    control.ButtonPurchase = &row.AddComponent<engine::Button>();
    control.ButtonPurchase->targetGraphic = &back;
    control.EffectPurchased = &row.AddComponent<engine::UiEffect>();
    control.EffectPurchased->effectMode = engine::UiEffect::EffectMode::Grayscale;
    control.EffectPurchased->effectFactor = 0.0f;
    control.TextContent = &RefillText("TextContent", row, {0, 110}, {240, 50}, 26);
    control.TextLimit = &RefillText("TextLimit", row, {0, 60}, {240, 40}, 20);
    control.ObjectOwn = &UI::Child("ObjectOwn", row, {0, 10}, {240, 40});
    control.ImageOwnIcon = &RefillImage("ImageOwnIcon", *control.ObjectOwn, {-90, 0}, {36, 36}, engine::Color::White());
    control.TextOwn = &RefillText("TextOwn", *control.ObjectOwn, {20, 0}, {180, 40}, 20);
    control.ObjectCostAd = &UI::Child("ObjectCostAd", row, {0, -130}, {240, 60});
    UI::SizedToFit(UI::Localized(UI::ChildText("TextAd", *control.ObjectCostAd, {0, 0}, {240, 60}, 26), "popup.buyveziradovova.ad"), 14);
    control.ObjectCostCurrency = &UI::Child("ObjectCostCurrency", row, {0, -130}, {240, 60});
    control.ImageCostIcon = &RefillImage("ImageCostIcon", *control.ObjectCostCurrency, {-70, 0}, {44, 44}, engine::Color::White());
    control.TextCost = &RefillText("TextCost", *control.ObjectCostCurrency, {30, 0}, {160, 60}, 26);
    control.ButtonTooltip = &RefillButton("ButtonTooltip", row, {100, 160}, {44, 44});
}

void BuildPopupBuyVeziraDovova(engine::GameObject& root, UI::PopupBuyVeziraDovova& popup) {
    // It opens without the blinder: its ground covers the whole screen.
    engine::Image& main = RefillImage("Main", root, {0, 0}, {1280, 720}, engine::Color::FromBytes(32, 32, 48, 240));
    engine::RectTransformOf(main.GetGameObject())->Stretch();
    popup.AnimationControllers.push_back(
        &RefillAnimated(main.GetGameObject(), UI::PopupBuyVeziraDovova::AnimationClipName(0)));
    popup.TextTitle = &RefillText("TextTitle", main.GetGameObject(), {0, 270}, {1200, 60}, 34);
    engine::GameObject& view = UI::Child("ScrollProducts", main.GetGameObject(), {0, -20}, {1300, 420});
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    engine::GameObject& content = UI::Child("Content", view, {0, 0}, {1300, 420});
    auto* rect = engine::RectTransformOf(content);
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 20;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    popup.ScrollProducts = &scroll;
    engine::GameObject& templates = UI::Child("Templates", main.GetGameObject(), {0, 0}, {1, 1});
    templates.SetActive(false);
    auto row = engine::Build("ControlVeziraDovovaProduct", BuildRefillRow, &templates);
    popup.ProductTemplate = row->GetComponent<UI::ControlVeziraDovovaProduct>();
    engine::Button& back = RefillButton("ButtonBack", root, {-560, 300}, {120, 80});
    UI::SizedToFit(UI::Localized(UI::ChildText("Label", back.GetGameObject(), {0, 0}, {114, 80}, 26), "popup.buyveziradovova.back"), 14);
    popup.AnimationControllers.push_back(&RefillAnimated(back.GetGameObject(), UI::PopupBuyVeziraDovova::AnimationClipName(1)));
    popup.ButtonBack = &back;
    engine::Image& blocker = RefillImage("ControlPreventTouch", root, {0, 0}, {1920, 1080}, engine::Color::FromBytes(0, 0, 0, 0));
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    popup.CtrPreventTouch = &blocker.GetGameObject().AddComponent<UI::ControlPreventTouch>();
    blocker.GetGameObject().SetActive(false);
}

}  // namespace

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
