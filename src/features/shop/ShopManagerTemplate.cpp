/*
 * Builds the object tree of the shop popup and hands the popup the addresses of the parts it
 * drives. BuildPopupShopManager is the entry: it creates the main panel, the tab row, the content
 * panels, the back button and the touch blocker, in that order. The tab tables supply type, name,
 * title and icon, and the builders turn each row into a button with its control component. Each
 * content control is wired to its own root, tabs and grid before it joins the popup's list.
 * Positions are offsets from the parent's centre.
 */
#include "features/shop/ShopManagerTemplate.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/shop/ControlShopManagerTabItem.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/membership/ControlShopContentMembership.h"
#include "features/shop/music/ControlShopContentMusic.h"
#include "features/shop/music/ShopMusicContentTemplates.h"
#include "features/shop/tabshop/TabShopTemplates.h"
#include "features/shop/trade/ControlShopContentCurrency.h"
#include "features/shop/trade/ControlShopContentCurrencyTabItem.h"
#include "features/shop/trade/ControlShopContentTrade.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "features/shop/trade/TradeGridTemplates.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Shop {

namespace {

using namespace Tonvale::UI;

constexpr float kClipSeconds = 0.2f;
constexpr engine::Vector2 kPanelSize{1160, 500};
constexpr engine::Vector2 kTabSize{200, 64};
constexpr float kTabY = 250.0f;
// Together with the 500 high panel this covers y from -326 to 174. The tabs, centred at 250 and 64
// high, end at 218, which leaves 44 units for the frame's padding and the selection mark. Changing
// one of these sizes means checking the others.
constexpr float kPanelY = -76.0f;

// A fade of the object's canvas group, named after its place in the popup's clip list.
::AnimationController& Animated(engine::GameObject& object, PopupShopManager::PopupShopManagerAnimationType type) {
    const std::string clip = PopupShopManager::AnimationClipName(static_cast<size_t>(type));
    object.AddComponent<engine::CanvasGroup>();
    auto& animation = object.AddComponent<engine::Animation>();
    // Doubled braces are literal JSON braces for the formatter; {0} is the clip name and {1} the
    // length. The length is used twice, so the last key, alpha 1, falls exactly at the clip's end:
    // 0 at 0 s, 1 at 0.2 s.
    animation.AddClip(engine::AnimationClip::FromJson(engine::Format(
        R"({{"name": "{0}", "length": {1}, "curves": [{{"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [{1}, 1]]}}]}})",
        clip, kClipSeconds)));
    auto& controller = object.AddComponent<::AnimationController>();
    controller.animationSelf = &animation;
    // Must be the same string the clip was added under, since the controller refers to it by name.
    controller.currentClipName = clip;
    return controller;
}

struct TabLook {
    Tonvale::ShopTabType type;
    const char* name;
    const char* titleKey;
    const char* icon;
};

// The order here is the order on screen, left to right. The row's width and its starting x are
// written for five entries, so adding or removing one means changing both in
// BuildPopupShopManager.
constexpr TabLook kTabs[] = {
    {Tonvale::ShopTabType::MUSIC, "TabMusic", "popup.shopmanager.tab.music", "sprite/icon/home_freeplay"},
    {Tonvale::ShopTabType::CURRENCY, "TabCurrency", "popup.shopmanager.tab.currency", "sprite/itemicon/itemicon_fragment"},
    {Tonvale::ShopTabType::TRADE, "TabTrade", "popup.shopmanager.tab.trade", "sprite/itemicon/itemicon_stardust.default"},
    {Tonvale::ShopTabType::GACHA, "TabGacha", "popup.shopmanager.tab.gacha", "sprite/icon/home_wish"},
    {Tonvale::ShopTabType::MEMBERSHIP, "TabMembership", "popup.shopmanager.tab.membership", "sprite/icon/member"},
};

void BuildTab(engine::GameObject& row, const TabLook& look, float x, PopupShopManager& popup) {
    CButton& button = ChildTab(look.name, row, {x, 0}, kTabSize, look.titleKey);
    ChildIcon("Icon", button.GetGameObject(), {-kTabSize.x / 2 + 30, 0}, {32, 32}, look.icon);
    engine::GameObject* label = button.GetGameObject().Find("Label");
    // The label is moved off centre to make room for the icon. The icon, 32 wide at -70, ends at
    // -54; the label, 136 wide at 18, runs from -50 to 86, inside the tab's half width of 100.
    if (label) {
        engine::RectTransformOf(*label)->SetAnchoredPosition({18, 0});
        engine::RectTransformOf(*label)->SetSizeDelta({kTabSize.x - 64, Theme::LineHeight(TextRole::Body)});
    }
    auto& tab = button.GetGameObject().AddComponent<ControlShopManagerTabItem>();
    tab.ShopTabType = look.type;
    tab.ButtonSelf = &button;
    // The icon is looked up by the name it was created with above, so the two strings must stay
    // equal. A missing icon or label leaves a null pointer in the control instead of failing here.
    tab.ImageIcon = button.GetGameObject().Find("Icon") ? button.GetGameObject().Find("Icon")->GetComponent<engine::Image>() : nullptr;
    tab.TextTitle = label ? label->GetComponent<CRichText>() : nullptr;
    popup.ControlShopManagerTabItemList.emplace_back(&tab);
}

// A content panel's holder and its root, hidden until shown.
template <class Content>
Content& ContentHolder(engine::GameObject& main, const char* name, engine::GameObject*& rootOut) {
    engine::GameObject& holder = Child(name, main, {0, 0}, kPanelSize);
    auto& content = holder.AddComponent<Content>();
    engine::Image& root = ChildPanel("RectMainRoot", holder, {0, 0}, kPanelSize, PanelStyle::Screen);
    content.RectMainRoot = &root.GetGameObject();
    // Only the inner root is switched off. The holder that carries the content component stays
    // active, and the caller goes on filling the hidden root through rootOut.
    root.GetGameObject().SetActive(false);
    rootOut = &root.GetGameObject();
    return content;
}

struct CurrencyTabLook {
    Tonvale::ShopCurrencyContentType type;
    const char* name;
    const char* titleKey;
    const char* icon;
};

constexpr CurrencyTabLook kCurrencyTabs[] = {
    {Tonvale::ShopCurrencyContentType::FRAGMENT, "TabFragment", "popup.shopmanager.currency.fragment", "sprite/itemicon/itemicon_fragment"},
    {Tonvale::ShopCurrencyContentType::DARKMATTER, "TabDarkmatter", "popup.shopmanager.currency.darkmatter", "sprite/itemicon/itemicon_darkmatter"},
    {Tonvale::ShopCurrencyContentType::ENERGY, "TabEnergy", "popup.shopmanager.currency.energy", "sprite/itemicon/itemicon_energy.green"},
};

// The CURRENCY panel: its three sub-tabs in a row above the grid.
ControlShopContentCurrency& BuildShopContentCurrency(engine::GameObject& main) {
    engine::GameObject* root = nullptr;
    auto& content = ContentHolder<ControlShopContentCurrency>(main, "ControlShopContentCurrency", root);
    const engine::Vector2 tabSize{240, 50};
    // Centres three tabs: with a step of 240 plus the gap, they land at minus one step, 0 and plus
    // one step. Another number of sub-tabs needs another start.
    float x = -tabSize.x - Spacing::M;
    for (const CurrencyTabLook& look : kCurrencyTabs) {
        CButton& button = ChildTab(look.name, *root, {x, kPanelSize.y / 2 - 40}, tabSize, look.titleKey);
        ChildIcon("Icon", button.GetGameObject(), {-tabSize.x / 2 + 26, 0}, {30, 30}, look.icon);
        auto& tab = button.GetGameObject().AddComponent<ControlShopContentCurrencyTabItem>();
        tab.Type = look.type;
        tab.ButtonSelf = &button;
        tab.RectSelect = engine::RectTransformOf(
            ChildMark("RectSelect", button.GetGameObject(), {0, -tabSize.y / 2 + 3}, {tabSize.x - 40, 5}, "sprite/ui/frame_pill", Palette::Bloom)
                .GetGameObject());
        // Sits in the tab's top right corner: centred at 108, 15 and 18 wide, it reaches 117, 24,
        // just inside the tab's edges at 120 and 25.
        tab.RectAlarm = engine::RectTransformOf(
            ChildMark("RectAlarm", button.GetGameObject(), {tabSize.x / 2 - 12, tabSize.y / 2 - 10}, {18, 18}, "sprite/ui/badge", Palette::Danger)
                .GetGameObject());
        content.ControlShopContentCurrencyTabItemList.emplace_back(&tab);
        x += tabSize.x + Spacing::M;
    }
    // The grid is 410 high and centred at -36, so its top is at 169. The sub-tabs, centred at 210
    // and 50 high, end at 185, which leaves 16 units between them.
    content.ControlTradeShopProductGenerator = &BuildTradeProductGrid(*root, {0, -36}, {kPanelSize.x - 40, kPanelSize.y - 90});
    return content;
}

// The TRADE panel: the tab column on the left, the grid on the right.
ControlShopContentTrade& BuildShopContentTrade(engine::GameObject& main) {
    engine::GameObject* root = nullptr;
    auto& content = ContentHolder<ControlShopContentTrade>(main, "ControlShopContentTrade", root);
    content.RectRebuildScrollTab = &BuildTradeTabColumn(*root, {-kPanelSize.x / 2 + 170, 0}, kPanelSize.y - 20, content.ControlTradeShopTabList);
    // An 820 wide grid centred at 160 runs from -250 to 570, 10 short of the panel's right edge at
    // 580. The tab column is centred at -410 and has to fit in what remains on the left.
    content.ControlTradeShopProductGenerator = &BuildTradeProductGrid(*root, {160, 0}, {820, kPanelSize.y - 20});
    return content;
}

}  // namespace

void BuildPopupShopManager(engine::GameObject& root, PopupShopManager& popup) {
    engine::Image& main = ChildPanel("Main", root, {0, kPanelY}, {kPanelSize.x + Spacing::XL, kPanelSize.y + Spacing::XL}, PanelStyle::Popup);
    popup.AnimationUIList.emplace_back(&Animated(main.GetGameObject(), PopupShopManager::PopupShopManagerAnimationType::POPUP_SHOP_MANAGER));

    engine::GameObject& tabs = Child("TabShopLeft", root, {0, kTabY}, {5 * (kTabSize.x + Spacing::S), kTabSize.y + Spacing::M});
    popup.AnimationUIList.emplace_back(&Animated(tabs, PopupShopManager::PopupShopManagerAnimationType::TAB_SHOP_LEFT));
    // One mark serves the whole row, so it is a child of the row and not of a tab. It starts at x
    // 0, under the middle tab, and its top edge lies 1 unit below the tabs.
    popup.RectSelectedTabBG =
        &ChildMark("RectSelectedTabBG", tabs, {0, -kTabSize.y / 2 - 4}, {kTabSize.x - Spacing::M, 6}, "sprite/ui/frame_pill", Palette::Bloom)
             .GetGameObject();
    popup.RectSelectedTabBG->SetActive(true);
    // Two steps left of the centre, which puts the third of the five tabs at x 0.
    float x = -2 * (kTabSize.x + Spacing::S);
    for (const TabLook& look : kTabs) {
        BuildTab(tabs, look, x, popup);
        x += kTabSize.x + Spacing::S;
    }

    // Four contents stand against five tabs, because GACHA has no panel here. Positions in the two
    // lists therefore differ after TRADE: MEMBERSHIP is index 4 among the tabs but 3 among the
    // contents, so a tab's index must not be used to pick a content.
    popup.ControlShopContentList.emplace_back(&BuildShopContentMusic(Child("ControlShopContentMusic", main.GetGameObject(), {0, 0}, kPanelSize)));
    popup.ControlShopContentList.emplace_back(&BuildShopContentCurrency(main.GetGameObject()));
    popup.ControlShopContentList.emplace_back(&BuildShopContentTrade(main.GetGameObject()));
    popup.ControlShopContentList.emplace_back(
        &BuildShopContentMembership(Child("ControlShopContentMembership", main.GetGameObject(), {0, 0}, kPanelSize)));

    // In the corner where the screens under it keep theirs, so that it covers theirs.
    CButton& back = ChildIconButton("ButtonBack", root, {-580, 300}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);
    popup.AnimationUIList.emplace_back(&Animated(back.GetGameObject(), PopupShopManager::PopupShopManagerAnimationType::CTR_BACKBUTTON));
    popup.ButtonBack = &back;

    auto& blocker = Child("ControlPreventTouch", root, {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    // Stretching replaces the fixed 1280 by 720 with the size of the root, so the blocker follows
    // the root's real dimensions.
    engine::RectTransformOf(blocker.GetGameObject())->Stretch();
    blocker.color = engine::Color::Clear();
    popup.ControlPreventTouch = &blocker.GetGameObject().AddComponent<ControlPreventTouch>();
    // Created after the root's other children and left inactive, so it takes no part until
    // something activates it.
    blocker.GetGameObject().SetActive(false);
}

}  // namespace Tonvale::Shop
