#include "features/shop/tabshop/TabShopTemplates.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/ShopTemplateParts.h"
#include "features/shop/tabshop/PopupProductBuyAmount.h"
#include "features/shop/tabshop/PopupTradeShop.h"
#include "features/shop/trade/ControlGridShardItem.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "features/shop/trade/ControlTradeShopTabBase.h"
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
constexpr float kTabHeight = 60.0f;
constexpr float kSubHeight = 44.0f;
constexpr engine::Vector2 kCellSize{196, 236};

struct SubLook {
    Sub type;
    const char* titleKey;
};

struct TabLook {
    Tab type;
    const char* name;
    const char* titleKey;
    const char* icon;
    bool limited;
    std::vector<SubLook> subs;
};

const std::vector<SubLook> kLimitStardustSubs = {{Sub::GACHA_LIMIT_STARDUST, "popup.tradeshop.sub.outfits"},
                                                 {Sub::GACHA_LIMIT_STARDUST_ETC, "popup.tradeshop.sub.others"}};
const std::vector<SubLook> kLimitStarbitSubs = {{Sub::GACHA_LIMIT_PROFILE_BORDER, "popup.tradeshop.sub.borders"},
                                                {Sub::GACHA_LIMIT_PLAY_NOTE, "popup.tradeshop.sub.notes"},
                                                {Sub::GACHA_LIMIT_ETC, "popup.tradeshop.sub.others"}};

// The tab column, top down; positions 2 to 5 are the time-limited tabs.
const std::vector<TabLook>& TradeTabs() {
    static const std::vector<TabLook> tabs = {
        {Tab::STARDUST, "TabStardust", "popup.tradeshop.tab.stardust", "sprite/itemicon/itemicon_stardust.default", false,
         {{Sub::STARDUST_CHARACTERSKIN, "popup.tradeshop.sub.outfits"},
          {Sub::STARDUST_ROOTCHARACTER, "popup.tradeshop.sub.characters"},
          {Sub::STARDUST_ETC, "popup.tradeshop.sub.others"}}},
        {Tab::GLIMPSE_OF_STAR, "TabStarbit", "popup.tradeshop.tab.starbit", "sprite/itemicon/itemicon_starbit.default", false,
         {{Sub::GLIMPSE_OF_STAR_PROFILE_BORDER, "popup.tradeshop.sub.borders"},
          {Sub::GLIMPSE_OF_STAR_PLAY_NOTE, "popup.tradeshop.sub.notes"},
          {Sub::GLIMPSE_OF_STAR_PLAY_BACKGROUND, "popup.tradeshop.sub.backgrounds"},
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
    rect->SetAnchoredPosition({0, y});
    return child;
}

void BuildTradeTab(engine::GameObject& column, const TabLook& look, PopupTradeShop& popup) {
    engine::GameObject& holder = Child(look.name, column, {0, 0}, {kTabWidth, kTabHeight});
    ControlTradeShopTabBase* tab = nullptr;
    if (look.limited) {
        auto& limit = holder.AddComponent<ControlTradeShopTabLimit>();
        tab = &limit;
    } else {
        tab = &holder.AddComponent<ControlTradeShopTabBase>();
    }
    tab->tabShopType = look.type;
    tab->DefaultHeight = kTabHeight;
    tab->OpenHeight = static_cast<float>(look.subs.size()) * (kSubHeight + Spacing::XS) + Spacing::S;
    auto& layout = holder.AddComponent<engine::LayoutElement>();
    layout.preferredWidth = kTabWidth;
    layout.preferredHeight = kTabHeight;
    tab->Layout = &layout;

    engine::GameObject& header = TopChild("Header", holder, 0, {kTabWidth, kTabHeight - Spacing::XS});
    CButton& button = ChildButton("ButtonSelf", header, {0, 0}, {kTabWidth, kTabHeight - Spacing::XS}, look.titleKey, ButtonStyle::Secondary);
    if (engine::GameObject* label = button.GetGameObject().Find("Label")) {
        engine::RectTransformOf(*label)->SetAnchoredPosition({20, look.limited ? 9.0f : 0.0f});
        engine::RectTransformOf(*label)->SetSizeDelta({kTabWidth - 90, Theme::LineHeight(TextRole::Body)});
    }
    ChildIcon("Icon", button.GetGameObject(), {-kTabWidth / 2 + 32, 0}, {34, 34}, look.icon);
    tab->ButtonSelf = &button;
    tab->ObjectSelect = &ChildMark("ObjectSelect", button.GetGameObject(), {-kTabWidth / 2 + 4, 0}, {6, kTabHeight - 20}, "sprite/ui/frame_pill",
                                   Palette::Bloom)
                             .GetGameObject();
    if (auto* limit = dynamic_cast<ControlTradeShopTabLimit*>(tab)) {
        limit->TextRemainTime = &ChildText("TextRemainTime", button.GetGameObject(), {20, -13}, {kTabWidth - 90, Theme::LineHeight(TextRole::Caption)},
                                           TextRole::Caption, Palette::Gold);
    }

    engine::GameObject& subs = TopChild("RectSubItems", holder, -kTabHeight, {kTabWidth - Spacing::L, tab->OpenHeight});
    float y = -kSubHeight / 2 - Spacing::XS;
    for (const SubLook& sub : look.subs) {
        CButton& subButton = ChildButton("SubItem", subs, {0, y + tab->OpenHeight / 2}, {kTabWidth - Spacing::XL, kSubHeight}, sub.titleKey,
                                         ButtonStyle::Quiet);
        auto& item = subButton.GetGameObject().AddComponent<ControlTradeShopTabSubItemBase>();
        item.tradeShopTapItemType = sub.type;
        item.ButtonSelf = &subButton;
        item.ObjectSelect =
            &ChildMark("ObjectSelect", subButton.GetGameObject(), {0, -kSubHeight / 2 + 4}, {kTabWidth - 90, 4}, "sprite/ui/frame_pill", Palette::Bloom)
                 .GetGameObject();
        tab->ControlTradeShopTapItemList.emplace_back(&item);
        y -= kSubHeight + Spacing::XS;
    }
    subs.SetActive(false);
    tab->RectSubItems = &subs;
    popup.ControlTradeShopTabList.emplace_back(tab);
}

void BuildGridCell(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kCellSize);
    auto& cell = root.AddComponent<ControlGridShardItem>();
    auto& frame = root.AddComponent<engine::Image>();
    Theme::ApplyPanel(frame, PanelStyle::Card);
    cell.ButtonSelf = &root.AddComponent<CButton>();
    cell.ButtonSelf->targetGraphic = &frame;
    ChildPanel("Picture", root, {0, 40}, {150, 110}, PanelStyle::Inset);
    ChildIcon("Mark", root, {0, 40}, {72, 72}, "sprite/icon/sticker", Palette::Mist);
    cell.TextName = &SizedToFit(ChildText("TextName", root, {0, -38}, {180, Theme::LineHeight(TextRole::Body)}, TextRole::Body), 12);
    cell.TextLimit = &SizedToFit(ChildText("TextLimit", root, {0, -66}, {180, Theme::LineHeight(TextRole::Caption)}, TextRole::Caption, Palette::Mist), 10);
    engine::Image& price = ChildPanel("Price", root, {0, -96}, {170, 34}, PanelStyle::Inset);
    cell.TextPrice = &SizedToFit(ChildText("TextPrice", price.GetGameObject(), {0, 0}, {160, 30}, TextRole::Label, Palette::Gold), 10);
    engine::Image& sold = ChildMark("ObjectSoldOut", root, {0, 0}, kCellSize, "sprite/ui/frame", engine::Color::FromBytes(4, 6, 18, 170));
    SizedToFit(ChildCaption("Label", sold.GetGameObject(), {0, 0}, {170, Theme::LineHeight(TextRole::Heading)}, "popup.tradeshop.soldout",
                            TextRole::Heading),
               12);
    cell.ObjectSoldOut = &sold.GetGameObject();
}

void BuildPopupTradeShop(engine::GameObject& root, PopupTradeShop& popup) {
    engine::Image& ground = ChildPanel("TabShopBg", root, {0, -20}, {1240, 640}, PanelStyle::Popup);
    popup.AnimationControllerList.resize(3);
    popup.AnimationControllerList[static_cast<size_t>(PopupTradeShop::AnimationType::TAB_SHOP_BG)] =
        &ShopParts::FadeClip(ground.GetGameObject(), PopupTradeShop::AnimationClipName(1));
    ChildCaption("TextTitle", ground.GetGameObject(), {170, 286}, {600, Theme::LineHeight(TextRole::Title)}, "popup.tradeshop.title", TextRole::Title);

    engine::GameObject& left = Child("TabShopLeft", ground.GetGameObject(), {-450, -20}, {kTabWidth + Spacing::L, 580});
    popup.AnimationControllerList[static_cast<size_t>(PopupTradeShop::AnimationType::TAB_SHOP_LEFT)] =
        &ShopParts::FadeClip(left, PopupTradeShop::AnimationClipName(2));
    engine::ScrollRect& tabs = ChildScrollView("ScrollTab", left, {0, 0}, {kTabWidth + Spacing::L, 580});
    engine::GameObject& column = tabs.content->GetGameObject();
    auto& stack = column.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = Spacing::S;
    stack.padding = {8, 8, 10, 10};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    stack.childControlWidth = false;
    stack.childControlHeight = true;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    popup.RectRebuildScrollTab = &column;
    for (const TabLook& look : TradeTabs()) BuildTradeTab(column, look, popup);

    engine::ScrollRect& grid = ChildScrollView("ScrollGrid", ground.GetGameObject(), {170, -30}, {860, 540});
    engine::GameObject& content = grid.content->GetGameObject();
    auto& cells = content.AddComponent<engine::GridLayoutGroup>();
    cells.cellSize = kCellSize;
    cells.spacing = {Spacing::M, Spacing::M};
    cells.padding = {16, 16, 16, 16};
    cells.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    cells.constraintCount = 4;
    auto& generator = content.AddComponent<ControlTradeShopProductGenerator>();
    generator.Content = &content;
    engine::GameObject& templates = Child("Templates", ground.GetGameObject(), {0, 0}, {1, 1});
    templates.SetActive(false);
    engine::Ref<engine::GameObject> cell = engine::Build("ControlGridShardItem", BuildGridCell, &templates);
    generator.ItemTemplate = cell->GetComponent<ControlGridShardItem>();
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

void BuildPopupProductBuyAmount(engine::GameObject& root, PopupProductBuyAmount& popup) {
    engine::Image& frame = ChildPanel("Frame", root, {0, 0}, {620, 420}, PanelStyle::Popup);
    engine::GameObject& main = frame.GetGameObject();
    ChildCaption("TextTitle", main, {0, 170}, {540, Theme::LineHeight(TextRole::Title)}, "popup.productbuyamount.title", TextRole::Title);
    popup.TextRemain = &SizedToFit(ChildText("TextRemain", main, {0, 118}, {540, Theme::LineHeight(TextRole::Body)}, TextRole::Body, Palette::Mist), 12);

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

void RegisterTabShopTemplates(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupTradeShop>(registry, BuildPopupTradeShop, VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
    PopupManager::RegisterPopupTemplate<PopupProductBuyAmount>(registry, BuildPopupProductBuyAmount,
                                                               VodiVoza::UI::IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR);
}

}  // namespace Tonvale::Shop
