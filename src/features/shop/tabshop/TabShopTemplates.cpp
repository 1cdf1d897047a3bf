/*
 * Builds the object trees of the tab shop popups and the amount chooser in code, and registers a
 * builder for each with PopupManager. The tabs are described in tables of TabLook; BuildTabColumn
 * walks a table, and BuildTradeTab turns each row into a tab and appends it to the popup's
 * ControlTradeShopTabList. A row's place in its table is therefore its index in that list, which
 * PopupTradeShop's constants and TabAlarm rely on. Builders also fill the popup's references, so
 * the popup code finds its buttons, texts, clips and grid through them.
 */
#include "features/shop/tabshop/TabShopTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/events/EventBannerHelper.h"
#include "features/shop/ShopTemplateParts.h"
#include "features/shop/tabshop/PopupCurrencyShop.h"
#include "features/shop/tabshop/PopupDarkMatterGamble.h"
#include "features/shop/tabshop/PopupEnergyShop.h"
#include "features/shop/tabshop/PopupMusicPackShop.h"
#include "features/shop/tabshop/PopupProductBuyAmount.h"
#include "features/shop/tabshop/PopupTradeShop.h"
#include "features/shop/trade/ControlGridShardItem.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "features/shop/trade/ControlTradeShopTabBase.h"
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

using namespace Tonvale::UI;
using Sub = Tonvale::TabShopSubItemType;
using Tab = Tonvale::TabShopType;

constexpr float kTabWidth = 290.0f;
// Height of a closed tab, and also the distance below the holder's top at which the sub-item box
// begins.
constexpr float kTabHeight = 60.0f;
constexpr float kSubHeight = 44.0f;

struct SubLook {
    Sub type;
    const char* titleKey;
};

// One tab of a column as data. The flag limited picks ControlTradeShopTabLimit and makes room for
// a remaining-time line; subs gives the buttons from top to bottom and, by their number, the open
// height.
struct TabLook {
    Tab type;
    const char* name;
    const char* titleKey;
    const char* icon;
    bool limited;
    std::vector<SubLook> subs;
};

// Shared by the tabs of both idols. TradeTabs copies these lists on its first call, so that call
// must come after the globals here are initialised.
const std::vector<SubLook> kLimitStardustSubs = {{Sub::GACHA_LIMIT_STARDUST, "popup.tradeshop.sub.outfits"},
                                                 {Sub::GACHA_LIMIT_STARDUST_ETC, "popup.tradeshop.sub.others"}};
const std::vector<SubLook> kLimitStarbitSubs = {{Sub::GACHA_LIMIT_PROFILE_BORDER, "popup.tradeshop.sub.borders"},
                                                {Sub::GACHA_LIMIT_PLAY_NOTE, "popup.tradeshop.sub.notes"},
                                                {Sub::GACHA_LIMIT_ETC, "popup.tradeshop.sub.others"}};

// The tab column, top down; positions 2 to 5 are the time-limited tabs.
const std::vector<TabLook>& TradeTabs() {
    // Built once, on the first call, and then returned by reference. The rows must stay in step
    // with PopupTradeShop's TAB_INDEX constants: a tab inserted above TabLimitStardust1 would move
    // it from 2 to 3, and its group key would then address the wrong tab.
    static const std::vector<TabLook> tabs = {
        {Tab::STARDUST, "TabStardust", "popup.tradeshop.tab.stardust", "sprite/itemicon/itemicon_stardust.default", false,
         {{Sub::STARDUST_CHARACTERSKIN, "popup.tradeshop.sub.outfits"},
          {Sub::STARDUST_ROOTCHARACTER, "popup.tradeshop.sub.characters"},
          {Sub::STARDUST_ETC, "popup.tradeshop.sub.others"}}},
        {Tab::GLIMPSE_OF_STAR, "TabStarbit", "popup.tradeshop.tab.starbit", "sprite/itemicon/itemicon_starbit.default", false,
         {{Sub::GLIMPSE_OF_STAR_PROFILE_BORDER, "popup.tradeshop.sub.borders"},
          {Sub::GLIMPSE_OF_STAR_PLAY_NOTE, "popup.tradeshop.sub.notes"},
          {Sub::GLIMPSE_OF_STAR_PLAY_BACKGROUND, "popup.tradeshop.sub.backgrounds"},
          {Sub::GLIMPSE_OF_STAR_INGAME_CHARMING, "popup.tradeshop.sub.hitsounds"},
          {Sub::GLIMPSE_OF_STAR_PLAYDECO, "popup.tradeshop.sub.stickers"},
          {Sub::GLIMPSE_OF_STAR_ETC, "popup.tradeshop.sub.others"}}},
        {Tab::GACHA_LIMIT_STARDUST_IDOL1, "TabLimitStardust1", "popup.tradeshop.tab.limit_stardust", "sprite/itemicon/itemicon_stardust.default",
         true, kLimitStardustSubs},
        {Tab::GACHA_LIMIT_STARBIT_IDOL1, "TabLimitStarbit1", "popup.tradeshop.tab.limit_starbit", "sprite/itemicon/itemicon_starbit.default", true,
         kLimitStarbitSubs},
        {Tab::GACHA_LIMIT_STARDUST_IDOL2, "TabLimitStardust2", "popup.tradeshop.tab.limit_stardust", "sprite/itemicon/itemicon_stardust.default",
         true, kLimitStardustSubs},
        {Tab::GACHA_LIMIT_STARBIT_IDOL2, "TabLimitStarbit2", "popup.tradeshop.tab.limit_starbit", "sprite/itemicon/itemicon_starbit.default", true,
         kLimitStarbitSubs},
        {Tab::PIECE, "TabPiece", "popup.tradeshop.tab.piece", "sprite/icon/home_collection", false,
         {{Sub::PIECE_CHARACTERSKIN, "popup.tradeshop.sub.outfits"}, {Sub::PIECE_ROOTCHARACTER, "popup.tradeshop.sub.characters"}}},
    };
    return tabs;
}

// Holds a child at the top centre of its parent, so it stays put while the parent's height changes.
engine::GameObject& TopChild(const char* name, engine::GameObject& parent, float y, engine::Vector2 size) {
    engine::GameObject& child = Child(name, parent, {0, y}, size);
    auto* rect = engine::RectTransformOf(child);
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    // Anchors and pivot change what the position is measured from, so it is set again after them;
    // y is now the offset of the child's top edge from the parent's, with 0 flush and -60 one
    // closed tab lower.
    rect->SetAnchoredPosition({0, y});
    return child;
}

// Makes one tab from its table row: a holder with a layout element, a header button at the top and
// a hidden box of sub-item buttons below it. The tab component gets references to these parts and
// both its heights, closed and open.
void BuildTradeTab(engine::GameObject& column, const TabLook& look, std::vector<engine::Ref<ControlTradeShopTabBase>>& list) {
    engine::GameObject& holder = Child(look.name, column, {0, 0}, {kTabWidth, kTabHeight});
    ControlTradeShopTabDefault* tab = nullptr;
    if (look.limited)
        tab = &holder.AddComponent<ControlTradeShopTabLimit>();
    else
        tab = &holder.AddComponent<ControlTradeShopTabDefault>();
    tab->tabShopType = look.type;
    tab->RectSelf = engine::RectTransformOf(holder);
    tab->TabDefaultHeight = kTabHeight;
    // Room for the buttons with a gap each plus a closing margin: three sub-items give 3 * (44 +
    // XS) + S, one gives 44 + XS + S.
    tab->TabOpenHeight = static_cast<float>(look.subs.size()) * (kSubHeight + Spacing::XS) + Spacing::S;
    auto& layout = holder.AddComponent<engine::LayoutElement>();
    layout.preferredWidth = kTabWidth;
    // The tab starts closed. The column's layout group takes its heights from this element, which
    // is also handed to the tab as Layout.
    layout.preferredHeight = kTabHeight;
    tab->Layout = &layout;

    engine::GameObject& header = TopChild("Header", holder, 0, {kTabWidth, kTabHeight - Spacing::XS});
    CButton& button = ChildButton("ButtonTap", header, {0, 0}, {kTabWidth, kTabHeight - Spacing::XS}, look.titleKey, ButtonStyle::Secondary);
    // The label is looked up by name inside the kit's button. A limited tab's label moves up by 9
    // to leave the lower part to the remaining time at -13; without a label the button stays as it
    // came.
    if (engine::GameObject* label = button.GetGameObject().Find("Label")) {
        engine::RectTransformOf(*label)->SetAnchoredPosition({20, look.limited ? 9.0f : 0.0f});
        engine::RectTransformOf(*label)->SetSizeDelta({kTabWidth - 90, Theme::LineHeight(TextRole::Body)});
    }
    ChildIcon("Icon", button.GetGameObject(), {-kTabWidth / 2 + 32, 0}, {34, 34}, look.icon);
    tab->ButtonTap = &button;
    tab->ImageTab = &ChildMark("ImageTab", button.GetGameObject(), {-kTabWidth / 2 + 4, 0}, {6, kTabHeight - 20}, "sprite/ui/frame_pill", Palette::Bloom);
    // The cast succeeds just for tabs made with limited set, which are the ones that have a
    // remaining time.
    if (auto* limit = dynamic_cast<ControlTradeShopTabLimit*>(tab)) {
        limit->TextRemainTime = &ChildText("TextRemainTime", button.GetGameObject(), {20, -13}, {kTabWidth - 90, Theme::LineHeight(TextRole::Caption)},
                                           TextRole::Caption, Palette::Gold);
    }

    // Begins right under the closed tab's height and hangs from the top, so it keeps its place
    // when the holder grows.
    engine::GameObject& subs = TopChild("RectTabItem", holder, -kTabHeight, {kTabWidth - Spacing::L, tab->TabOpenHeight});
    // Runs down from the box's top edge to the centre of the next button: -22 - XS for the first,
    // then 44 + XS lower per button.
    float y = -kSubHeight / 2 - Spacing::XS;
    for (const SubLook& sub : look.subs) {
        // Children are placed from the box's centre, so half its height is added; a single button
        // lands at (S - XS) / 2.
        const engine::Vector2 position{0, y + tab->TabOpenHeight / 2};
        const engine::Vector2 size{kTabWidth - Spacing::XL, kSubHeight};
        engine::Image& tint = ChildMark("ImageTap", subs, position, size, "sprite/ui/frame_small", engine::Color::Black().WithAlpha(0.3f));
        CButton& subButton = ChildButton("SubItem", subs, position, size, sub.titleKey, ButtonStyle::Quiet);
        auto& item = subButton.GetGameObject().AddComponent<ControlTradeShopTabItemDefault>();
        // PopupTradeShop reads this type from a limited tab's first item to choose where to open.
        item.tradeShopTapItemType = sub.type;
        item.ButtonSelf = &subButton;
        item.ImageTap = &tint;
        if (engine::GameObject* label = subButton.GetGameObject().Find("Label")) item.TextTitle = label->GetComponent<CRichText>();
        item.RectSelect =
            &ChildMark("RectSelect", subButton.GetGameObject(), {0, -kSubHeight / 2 + 4}, {kTabWidth - 90, 4}, "sprite/ui/frame_pill", Palette::Bloom)
                 .GetGameObject();
        tab->ControlTradeShopTapItemList.emplace_back(&item);
        y -= kSubHeight + Spacing::XS;
    }
    subs.SetActive(false);
    tab->RectTabItem = &subs;
    list.emplace_back(tab);
}

// Lays out the trade shop with the same positions and sizes as BuildTabShopPopup, but takes its
// tabs from BuildTradeTabColumn; a change to the common look has to be made in both.
void BuildPopupTradeShop(engine::GameObject& root, PopupTradeShop& popup) {
    engine::Image& ground = ChildPanel("TabShopBg", root, {0, -20}, {1240, 640}, PanelStyle::Popup);
    // The list needs its three slots before the indexed writes below; the AnimationType values
    // serve as indices and must stay under 3. The clips are named by number: 0 for the back
    // button, 1 for the ground, 2 for the left column.
    popup.AnimationControllerList.resize(3);
    popup.AnimationControllerList[static_cast<size_t>(PopupTradeShop::AnimationType::TAB_SHOP_BG)] =
        &ShopParts::FadeClip(ground.GetGameObject(), PopupTradeShop::AnimationClipName(1));
    ChildCaption("TextTitle", ground.GetGameObject(), {170, 286}, {600, Theme::LineHeight(TextRole::Title)}, "popup.tradeshop.title", TextRole::Title);

    engine::GameObject& left = Child("TabShopLeft", ground.GetGameObject(), {-450, -20}, {kTabWidth + Spacing::L, 580});
    popup.AnimationControllerList[static_cast<size_t>(PopupTradeShop::AnimationType::TAB_SHOP_LEFT)] =
        &ShopParts::FadeClip(left, PopupTradeShop::AnimationClipName(2));
    popup.RectRebuildScrollTab = &BuildTradeTabColumn(left, {0, 0}, 580, popup.ControlTradeShopTabList);

    ControlTradeShopProductGenerator& generator = BuildTradeProductGrid(ground.GetGameObject(), {170, -30}, {860, 540});
    popup.TradeShopProductGenerator = &generator;

    CButton& back = ChildIconButton("ButtonBack", root, {-580, 310}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);
    popup.AnimationControllerList[static_cast<size_t>(PopupTradeShop::AnimationType::CTR_BACKBUTTON)] =
        &ShopParts::FadeClip(back.GetGameObject(), PopupTradeShop::AnimationClipName(0));
    popup.ButtonBack = &back;
    popup.CtrPreventTouch = &ShopParts::Blocker(root);
}

// One of the chooser's round buttons with its label.
CButton& AmountButton(const char* name, engine::GameObject& parent, float x, const char* labelKey) {
    return ChildButton(name, parent, {x, 0}, {92, 56}, labelKey, ButtonStyle::Secondary);
}

// Builds the amount chooser and stores its texts, buttons and price icon in the popup. No amount
// or price is written here, as they depend on the product.
void BuildPopupProductBuyAmount(engine::GameObject& root, PopupProductBuyAmount& popup) {
    engine::Image& frame = ChildPanel("Frame", root, {0, 0}, {620, 420}, PanelStyle::Popup);
    engine::GameObject& main = frame.GetGameObject();
    ChildCaption("TextTitle", main, {0, 170}, {540, Theme::LineHeight(TextRole::Title)}, "popup.productbuyamount.title", TextRole::Title);
    popup.TextRemain = &SizedToFit(ChildText("TextRemain", main, {0, 118}, {540, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Mist), 12);

    // The row is symmetrical: buttons 92 wide centred at 126 and 230 cover 80 to 172 and 184 to
    // 276, beside a box that ends at 65 and inside the row's half width of 280.
    engine::GameObject& row = Child("RowAmount", main, {0, 40}, {560, 64});
    popup.ButtonMinAmount = &AmountButton("ButtonMinAmount", row, -230, "popup.productbuyamount.min");
    popup.ButtonAmountMinus = &AmountButton("ButtonAmountMinus", row, -126, "popup.productbuyamount.minus");
    engine::Image& box = ChildPanel("AmountBox", row, {0, 0}, {130, 60}, PanelStyle::Inset);
    popup.TextAmount = &ChildText("TextAmount", box.GetGameObject(), {0, 0}, {120, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading);
    popup.ButtonAmountPlus = &AmountButton("ButtonAmountPlus", row, 126, "popup.productbuyamount.plus");
    popup.ButtonAmountMax = &AmountButton("ButtonAmountMax", row, 230, "popup.productbuyamount.max");

    ChildCaption("CaptionPrice", main, {-120, -50}, {160, Theme::LineHeight(TextRole::Label)}, "popup.productbuyamount.cost");
    engine::Image& price = ChildPanel("PriceBox", main, {60, -50}, {220, 52}, PanelStyle::Inset);
    auto& icon = Child("ImageMoneyType", price.GetGameObject(), {-80, 0}, {36, 36}).AddComponent<engine::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    popup.ImageMoneyType = &icon;
    popup.TextPrice = &ChildText("TextPrice", price.GetGameObject(), {20, 0}, {150, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading, Palette::Gold);

    popup.ButtonClose = &ChildButton("ButtonClose", main, {-130, -150}, {220, 60}, "popup.productbuyamount.close", ButtonStyle::Quiet);
    popup.ButtonApply = &ChildButton("ButtonApply", main, {130, -150}, {220, 60}, "popup.productbuyamount.apply", ButtonStyle::Gold);
}

}  // namespace

namespace {

// Builds a scroll view and stacks one tab per table row in its content. The content is returned
// rather than the view, since the popups store it as RectRebuildScrollTab. The tabs are appended,
// so indices match the table just when list starts empty.
engine::GameObject& BuildTabColumn(engine::GameObject& parent, engine::Vector2 position, float height, const std::vector<TabLook>& looks,
                                   std::vector<engine::Ref<ControlTradeShopTabBase>>& list) {
    engine::ScrollRect& tabs = ChildScrollView("ScrollTab", parent, position, {kTabWidth + Spacing::L, height});
    engine::GameObject& column = tabs.content->GetGameObject();
    auto& stack = column.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = Spacing::S;
    stack.padding = {8, 8, 10, 10};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    // Width stays as the holder sets it, while height comes from the layout element, so a tab that
    // grows pushes the ones below it down.
    stack.childControlWidth = false;
    stack.childControlHeight = true;
    // Spare height isn't shared out among the tabs, which would otherwise stretch when the column
    // is short of content.
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    for (const TabLook& look : looks) BuildTradeTab(column, look, list);
    return column;
}

// Order matters: BuildPopupCurrencyShop puts the fragment alarm on index 0 and the dark matter
// alarm on index 1.
const std::vector<TabLook> kCurrencyShopTabs = {
    {Tab::FRAGMENT, "TabFragment", "popup.shopmanager.currency.fragment", "sprite/itemicon/itemicon_fragment", false,
     {{Sub::FRAGMENT, "popup.tabshop.sub.all"}}},
    {Tab::DARKMATTER, "TabDarkmatter", "popup.shopmanager.currency.darkmatter", "sprite/itemicon/itemicon_darkmatter", false,
     {{Sub::DARKMATTER, "popup.tabshop.sub.all"}}},
};
const std::vector<TabLook> kEnergyShopTabs = {
    {Tab::ENERGY, "TabEnergy", "popup.shopmanager.currency.energy", "sprite/itemicon/itemicon_energy.green", false,
     {{Sub::ENERGY, "popup.tabshop.sub.all"}}},
};
const std::vector<TabLook> kMusicPackShopTabs = {
    {Tab::MUSICPACK, "TabMusicPack", "popup.tabshop.tab.musicpack", "sprite/icon/home_freeplay", false, {{Sub::MUSICPACK, "popup.tabshop.sub.all"}}},
    {Tab::BUNDLE, "TabBundle", "popup.tabshop.tab.bundle", "sprite/shop/bundle_night_and_sea", false, {{Sub::BUNDLE, "popup.tabshop.sub.all"}}},
};

// A tab shop popup: its ground with title, the tab column, the grid, the back button and the blocker,
// with the three clips of the tab shops; returns the ground.
engine::GameObject& BuildTabShopPopup(engine::GameObject& root, PopupTabShopBase& popup, const char* titleKey, const std::vector<TabLook>& tabs) {
    engine::Image& ground = ChildPanel("TabShopBg", root, {0, -20}, {1240, 640}, PanelStyle::Popup);
    popup.AnimationControllerList.resize(3);
    popup.AnimationControllerList[static_cast<size_t>(PopupTabShopBase::AnimationType::TAB_SHOP_BG)] =
        &ShopParts::FadeClip(ground.GetGameObject(), PopupTabShopBase::AnimationClipName(1));
    ChildCaption("TextTitle", ground.GetGameObject(), {170, 286}, {600, Theme::LineHeight(TextRole::Title)}, titleKey, TextRole::Title);
    engine::GameObject& left = Child("TabShopLeft", ground.GetGameObject(), {-450, -20}, {kTabWidth + Spacing::L, 580});
    popup.AnimationControllerList[static_cast<size_t>(PopupTabShopBase::AnimationType::TAB_SHOP_LEFT)] =
        &ShopParts::FadeClip(left, PopupTabShopBase::AnimationClipName(2));
    // This fills ControlTradeShopTabList, so TabAlarm has to be called after this function.
    popup.RectRebuildScrollTab = &BuildTabColumn(left, {0, 0}, 580, tabs, popup.ControlTradeShopTabList);
    popup.TradeShopProductGenerator = &BuildTradeProductGrid(ground.GetGameObject(), {170, -30}, {860, 540});
    CButton& back = ChildIconButton("ButtonBack", root, {-580, 310}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);
    popup.AnimationControllerList[static_cast<size_t>(PopupTabShopBase::AnimationType::CTR_BACKBUTTON)] =
        &ShopParts::FadeClip(back.GetGameObject(), PopupTabShopBase::AnimationClipName(0));
    popup.ButtonBack = &back;
    popup.CtrPreventTouch = &ShopParts::Blocker(root);
    return ground.GetGameObject();
}

// The new-item dot on the header of tab `index`.
engine::GameObject* TabAlarm(PopupTabShopBase& popup, size_t index) {
    // A null result is fine for the popups, whose ShowAlarm skips an empty reference. A list that
    // hasn't been built yet ends here too.
    if (index >= popup.ControlTradeShopTabList.size() || !popup.ControlTradeShopTabList[index] || !popup.ControlTradeShopTabList[index]->ButtonTap)
        return nullptr;
    // At 290 / 2 - 16 = 129 and 60 / 2 - 14 = 16 the dot sits in the header's top right corner; it
    // is 18 wide, so it ends at 138, inside the edge at 145.
    engine::GameObject& alarm = ChildMark("RectAlarm", popup.ControlTradeShopTabList[index]->ButtonTap->GetGameObject(),
                                          {kTabWidth / 2 - 16, kTabHeight / 2 - 14}, {18, 18}, "sprite/ui/badge", Palette::Danger)
                                    .GetGameObject();
    // Off until the popup's RefreshPopup decides.
    alarm.SetActive(false);
    return &alarm;
}

void BuildPopupCurrencyShop(engine::GameObject& root, PopupCurrencyShop& popup) {
    BuildTabShopPopup(root, popup, "popup.tabshop.title.currency", kCurrencyShopTabs);
    popup.RectFragmentTabAlarm = TabAlarm(popup, 0);
    popup.RectDarkmatterTabAlarm = TabAlarm(popup, 1);
}

void BuildPopupEnergyShop(engine::GameObject& root, PopupEnergyShop& popup) { BuildTabShopPopup(root, popup, "popup.tabshop.title.energy", kEnergyShopTabs); }

void BuildPopupMusicPackShop(engine::GameObject& root, PopupMusicPackShop& popup) {
    engine::GameObject& ground = BuildTabShopPopup(root, popup, "popup.tabshop.title.musicpack", kMusicPackShopTabs);
    popup.RectMusicPackAlarm = TabAlarm(popup, 0);
    popup.RectBundleAlarm = TabAlarm(popup, 1);
    // The popup's SetupAsync later passes this viewer to EventBannerHelper::SetupBanner; it stands
    // at the same x as the tab column.
    popup.ControlEventBannerViewer = &EventBannerHelper::BuildViewer(ground, {-450, -250});
}

void BuildPopupDarkMatterGamble(engine::GameObject& root, PopupDarkMatterGamble&) {
    ChildPanel("Frame", root, {0, 0}, {620, 360}, PanelStyle::Popup);
}

}  // namespace

// The way in for the trade tabs from other sources, since the tables and BuildTabColumn are
// private to this one. BuildPopupTradeShop goes through it as well.
engine::GameObject& BuildTradeTabColumn(engine::GameObject& parent, engine::Vector2 position, float height,
                                        std::vector<engine::Ref<ControlTradeShopTabBase>>& list) {
    return BuildTabColumn(parent, position, height, TradeTabs(), list);
}

// Ties each popup type to its builder. The flags are the same for the six popups; the currency,
// energy and music pack popups choose a wider set themselves in Awake.
void RegisterTabShopTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupTradeShop>(registry, BuildPopupTradeShop, VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    PopupManager::RegisterPopupTemplate<PopupProductBuyAmount>(registry, BuildPopupProductBuyAmount,
                                                               VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    PopupManager::RegisterPopupTemplate<PopupCurrencyShop>(registry, BuildPopupCurrencyShop, VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    PopupManager::RegisterPopupTemplate<PopupEnergyShop>(registry, BuildPopupEnergyShop, VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    PopupManager::RegisterPopupTemplate<PopupMusicPackShop>(registry, BuildPopupMusicPackShop,
                                                            VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    PopupManager::RegisterPopupTemplate<PopupDarkMatterGamble>(registry, BuildPopupDarkMatterGamble,
                                                               VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
}

}  // namespace Tonvale::Shop
