/*
 * Builds the music and membership pages of the shop in code: small helpers make child objects with
 * a place, size and colour, and the builders store pointers to them in the fields of the component
 * on each page. BuildShopContentMusic makes the tabs and one shared track panel first, then hands
 * that panel to the bundle, pack and single builders. List rows are built once as templates under
 * a hidden holder and kept in their manager's template fields. Parts such as the detail page, the
 * sale label and the remaining time start switched off.
 */
#include "features/shop/music/ShopMusicContentTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/membership/ControlShopContentMembership.h"
#include "features/shop/membership/ControlVovireSale.h"
#include "features/shop/music/ControlProductSaleProductBundle.h"
#include "features/shop/music/ControlShopContentMusic.h"
#include "features/shop/music/ControlShopMusicBundleManager.h"
#include "features/shop/music/ControlShopMusicPackItem.h"
#include "features/shop/music/ControlShopMusicPackManager.h"
#include "features/shop/music/ControlShopMusicTrackInfo.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "ui/kit/deco/ControlSaleLabelItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Shop {

namespace {

using namespace Tonvale::UI;

// Positions below are offsets from the parent's centre with y pointing up, so this panel reaches
// 580 to each side and 250 up and down.
constexpr engine::Vector2 kMusicPanelSize{1160, 500};
// The sub-contents' area, left of the track panel.
constexpr engine::Vector2 kMusicAreaSize{680, 420};
// The area runs from x -565 to 115 and from y -240 to 180, which keeps it below the tabs, whose
// lower edge is at 187.
constexpr engine::Vector2 kMusicAreaCentre{-225, -30};
// The pack and single lists sit at x -130 in the area and cover -330 to 70. The column beside
// them, 220 wide around 215, starts at 105, so a much wider list would run into it.
constexpr float kMusicListWidth = 400.0f;
constexpr float kBundleRowHeight = 110.0f;

CRichText& MusicLine(const char* name, engine::GameObject& parent, engine::Vector2 position, float width, TextRole role,
                engine::Color colour = Palette::Text) {
    // The box is one line high for its role, so a text of several lines needs a box of its own, as
    // the membership description has. The caption's font size is passed for the fitting whatever
    // the role is.
    return SizedToFit(ChildText(name, parent, position, {width, Theme::LineHeight(role)}, role, colour),
                      Theme::FontSize(TextRole::Caption));
}

// A small coloured chip with its text, hidden until shown.
engine::GameObject& MusicChip(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, engine::Color colour,
                         engine::Ref<CRichText>& text, engine::Color textColour = Palette::Text) {
    engine::Image& chip = ChildMark(name, parent, position, size, "sprite/ui/frame_small", colour);
    // Leaves 4 units free on each side, so a 64 wide chip holds a 56 wide text. `text` refers to
    // the caller's own field, which is set by the same call that returns the chip.
    text = &MusicLine("Text", chip.GetGameObject(), {0, 0}, size.x - 8, TextRole::Caption, textColour);
    return chip.GetGameObject();
}

engine::GameObject& MusicMark(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         std::string_view picture, engine::Color colour) {
    return ChildMark(name, parent, position, size, picture, colour).GetGameObject();
}

ControlPackIconLoader& MusicPackIcon(engine::GameObject& parent, engine::Vector2 position, float size) {
    engine::GameObject& object = Child("ControlPackIconLoader", parent, position, {size, size});
    auto& loader = object.AddComponent<ControlPackIconLoader>();
    auto& icon = Child("ImageIcon", object, {0, 0}, {size, size}).AddComponent<engine::RawImage>();
    // In a pack row the icon is added after the button and lies above it; as a raycast target it
    // would take the taps meant for the row.
    icon.raycastTarget = false;
    loader.ImageIcon = &icon;
    return loader;
}

// A list whose rows stack from the top.
engine::ScrollRect& MusicRowList(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::ScrollRect& scroll = ChildScrollView(name, parent, position, size);
    auto& layout = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 4;
    layout.padding = engine::RectOffset{6, 6, 6, 6};
    // The layout places the rows but doesn't size them: each keeps the size from its builder, for
    // instance 384 in a 400 wide list with 6 of padding on both sides. With expansion on, a few
    // rows would spread over the height instead of stacking at the top.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    return scroll;
}

// A hidden holder of the row templates.
engine::GameObject& MusicTemplates(engine::GameObject& parent) {
    engine::GameObject& templates = Child("Templates", parent, {0, 0}, {1, 1});
    // Switching off the holder hides everything below it, so the templates' own active flags are
    // not touched here.
    templates.SetActive(false);
    return templates;
}

// The row frame: a card, a highlight over it, and the button over both.
template <class Row>
void MusicRowFrame(engine::GameObject& root, Row& row, engine::Vector2 size) {
    // The row builders call this before they add texts and marks, so those lie above the frame.
    // Row can be any type with the fields RectUnselect, RectSelect and ButtonSelf.
    row.RectUnselect = &ChildPanel("RectUnselect", root, {0, 0}, size, PanelStyle::Card).GetGameObject();
    engine::Image& select = ChildPanel("RectSelect", root, {0, 0}, size, PanelStyle::Card);
    select.color = Palette::Bloom;
    row.RectSelect = &select.GetGameObject();
    row.RectSelect->SetActive(false);
    auto& hit = Child("ButtonSelf", root, {0, 0}, size).AddComponent<engine::Image>();
    // A fully transparent image can still be hit, so the whole row reacts to taps while the card
    // below stays visible.
    hit.color = engine::Color::Clear();
    auto& button = hit.GetGameObject().AddComponent<CButton>();
    button.targetGraphic = &hit;
    row.ButtonSelf = &button;
}

void BuildPackItem(engine::GameObject& root) {
    // The row is 384 wide, and its height follows the manager's ITEM_HEIGHT, so changing that
    // constant resizes the row too.
    const engine::Vector2 size{kMusicListWidth - 16, ControlShopMusicPackManager::ITEM_HEIGHT - 6};
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& row = root.AddComponent<ControlShopMusicPackItem>();
    MusicRowFrame(root, row, size);
    // With the row's left edge at -192 the icon is centred at -158 and ends at -135; the title,
    // 220 wide around -20, begins at -130.
    row.ControlPackIconLoader = &MusicPackIcon(root, {-size.x / 2 + 34, 0}, 46);
    row.TextPackTitle = &MusicLine("TextPackTitle", root, {-20, 8}, 220, TextRole::Body);
    row.TextPackTitle->alignment = engine::TextAnchor::MiddleLeft;
    // This chip and the next can be shown together: the discount covers x -122 to -58, the bundle
    // sale -50 to 70.
    row.RectDiscount = &MusicChip("RectDiscount", root, {-90, -18}, {64, 22}, Palette::Danger, row.TextDiscount);
    row.RectBundleSale = &MusicChip("RectBundleSale", root, {10, -18}, {120, 22}, Palette::Gold, row.TextBundleSale, Palette::TextOnLight);
    // Placed from the right edge at 192: the check covers x 147 to 177 and the sale mark 102 to
    // 142, so they don't overlap.
    row.RectPurchased = &MusicMark("RectPurchased", root, {size.x / 2 - 30, 0}, {30, 30}, "sprite/ui/check", Palette::Mint);
    row.RectAlarm = &MusicMark("RectAlarm", root, {size.x / 2 - 10, size.y / 2 - 8}, {14, 14}, "sprite/ui/badge", Palette::Danger);
    row.RectSale = &MusicMark("RectSale", root, {size.x / 2 - 70, 0}, {40, 20}, "sprite/ui/frame_small", Palette::Gold);
}

// Shares the frame and width of the pack row, but takes its height from
// ControlShopMusicSingleManager and has a fixed icon on the left, where a pack row has a loader to
// fill.
void BuildSingleItem(engine::GameObject& root) {
    const engine::Vector2 size{kMusicListWidth - 16, ControlShopMusicSingleManager::ITEM_HEIGHT - 6};
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& row = root.AddComponent<ControlShopMusicSingleItem>();
    MusicRowFrame(root, row, size);
    ChildIcon("Note", root, {-size.x / 2 + 30, 0}, {36, 36}, "sprite/icon/home_freeplay", Palette::Sky);
    row.TextTrackTitle = &MusicLine("TextTrackTitle", root, {0, 8}, 260, TextRole::Body);
    row.TextTrackTitle->alignment = engine::TextAnchor::MiddleLeft;
    row.RectSale = &MusicChip("RectSale", root, {-60, -18}, {120, 22}, Palette::Danger, row.TextSale);
    row.RectPurchased = &MusicMark("RectPurchased", root, {size.x / 2 - 30, 0}, {30, 30}, "sprite/ui/check", Palette::Mint);
    row.RectAlarm = &MusicMark("RectAlarm", root, {size.x / 2 - 10, size.y / 2 - 8}, {14, 14}, "sprite/ui/badge", Palette::Danger);
}

void BuildBundleItem(engine::GameObject& root) {
    // 660 by 104: the bundle list has no column beside it, so its rows use the whole area's width
    // less 20.
    const engine::Vector2 size{kMusicAreaSize.x - 20, kBundleRowHeight - 6};
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& row = root.AddComponent<ControlShopMusicBundleItem>();
    ChildPanel("Frame", root, {0, 0}, size, PanelStyle::Card);
    // An empty holder of 180 by 90, the size that BuildBundleBanner gives its banner.
    row.RectBanner = &Child("RectBanner", root, {-size.x / 2 + 100, 0}, {180, 90});
    row.TextName = &MusicLine("TextName", root, {40, 24}, 260, TextRole::Heading);
    row.RectTrackCount = &MusicChip("RectTrackCount", root, {-40, -20}, {110, 26}, Palette::Raised, row.TextTrackCount);
    row.TextTrackCount2 = &MusicLine("TextTrackCountShadow", *row.RectTrackCount, {0, 0}, 100, TextRole::Caption, Palette::Mist);
    // This text has the same centre as the chip's own count, so the two would overlap if both were
    // on.
    row.TextTrackCount2->GetGameObject().SetActive(false);
    row.RectSale = &MusicChip("RectSale", root, {80, -20}, {80, 26}, Palette::Danger, row.TextSale);
    // Has the same place and size as RectPurchased below, so the two exclude each other; the row
    // starts with this one on and the other off.
    row.RectNotPurchased = &Child("RectNotPurchased", root, {size.x / 2 - 90, 0}, {160, 80});
    row.TextOriginalPrice = &MusicLine("TextOriginalPrice", *row.RectNotPurchased, {10, 18}, 120, TextRole::Label, Palette::Mist);
    row.RectPricePurchased = &Child("RectPricePurchased", *row.RectNotPurchased, {0, -14}, {160, 40});
    auto& icon = Child("ImageMoneyType", *row.RectPricePurchased, {-40, 0}, {30, 30}).AddComponent<CImage>();
    icon.raycastTarget = false;
    row.ImageMoneyType = &icon;
    row.TextFinalPrice = &MusicLine("TextFinalPrice", *row.RectPricePurchased, {10, 0}, 90, TextRole::Heading, Palette::Gold);
    row.RectPurchased = &Child("RectPurchased", root, {size.x / 2 - 90, 0}, {160, 80});
    ChildIcon("Check", *row.RectPurchased, {-50, 0}, {30, 30}, "sprite/ui/check", Palette::Mint);
    Localized(MusicLine("TextPurchased", *row.RectPurchased, {20, 0}, 110, TextRole::Label, Palette::Mint), "popup.shopmanager.music.purchased");
    row.RectPurchased->SetActive(false);
    row.RectAlarm = &MusicMark("RectAlarm", root, {size.x / 2 - 12, size.y / 2 - 10}, {16, 16}, "sprite/ui/badge", Palette::Danger);
    // Added last here, unlike in MusicRowFrame, so the tap surface also covers the banner holder
    // and the prices, along with anything put inside them later.
    auto& hit = Child("ButtonSelf", root, {0, 0}, size).AddComponent<engine::Image>();
    hit.color = engine::Color::Clear();
    auto& button = hit.GetGameObject().AddComponent<CButton>();
    button.targetGraphic = &hit;
    row.ButtonSelf = &button;
}

void BuildCurrencyItem(engine::GameObject& root) {
    // As wide as a pack row, so both fit the same list. It gets no button and therefore doesn't
    // react to taps.
    const engine::Vector2 size{kMusicListWidth - 16, 56};
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& row = root.AddComponent<ControlShopMusicBundleCurrencyItem>();
    ChildPanel("Frame", root, {0, 0}, size, PanelStyle::Inset);
    auto& picture = Child("ControlAddressableImageLoader", root, {-size.x / 2 + 34, 0}, {40, 40}).AddComponent<CImage>();
    picture.raycastTarget = false;
    row.ControlAddressableImageLoader = &picture.GetGameObject().AddComponent<ControlAddressableImageLoader>();
    row.TextAmount = &MusicLine("TextAmount", root, {20, 0}, 260, TextRole::Heading, Palette::Gold);
}

// A sub-content's panel in the area, hidden until shown.
template <class Content>
Content& MusicSubContent(engine::GameObject& root, const char* name) {
    // The name matters: BuildShopContentMusic finds the sub-content by it afterwards.
    engine::GameObject& object = Child(name, root, kMusicAreaCentre, kMusicAreaSize);
    auto& content = object.AddComponent<Content>();
    content.RectMainRoot = &Child("RectMainRoot", object, {0, 0}, kMusicAreaSize);
    // Just the inner object is switched off. The component sits on the outer one, whose own flag
    // stays on while the panel is hidden.
    content.RectMainRoot->SetActive(false);
    return content;
}

ControlVovireSale& MusicVovireSale(engine::GameObject& parent, engine::Vector2 position) {
    engine::Image& badge = ChildMark("ControlVovireSale", parent, position, {220, 30}, "sprite/ui/frame_pill", Palette::Bloom);
    ChildIcon("Crown", badge.GetGameObject(), {-90, 0}, {22, 22}, "sprite/icon/member", Palette::Text);
    Localized(MusicLine("Text", badge.GetGameObject(), {12, 0}, 170, TextRole::Caption), "popup.shopmanager.music.vovire_sale");
    auto& sale = badge.GetGameObject().AddComponent<ControlVovireSale>();
    // Component and RectMain share one object here, so switching RectMain off also takes the
    // component's object off, unlike in a sub-content.
    sale.RectMain = &badge.GetGameObject();
    return sale;
}

ControlProductSaleProductBundle& MusicSaleBundleLink(engine::GameObject& parent, engine::Vector2 position) {
    CButton& button = ChildButton("ControlProductSaleProductBundle", parent, position, {220, 44}, "", ButtonStyle::Secondary);
    auto& link = button.GetGameObject().AddComponent<ControlProductSaleProductBundle>();
    link.ButtonSelf = &button;
    Localized(MusicLine("TextCaption", button.GetGameObject(), {-30, 0}, 130, TextRole::Label), "popup.shopmanager.music.bundle_link");
    link.TextSale = &MusicLine("TextSale", button.GetGameObject(), {70, 0}, 70, TextRole::Body, Palette::Gold);
    // The link shows a caption and a sale text of its own, so the label that comes with the button
    // is switched off to keep it from lying behind them.
    if (engine::GameObject* label = button.GetGameObject().Find("Label")) label->SetActive(false);
    button.GetGameObject().SetActive(false);
    return link;
}

// `link` hands the bundle link back to the caller, because the music content keeps a pointer to
// the same object as this manager does.
void BuildPackManager(engine::GameObject& root, ControlShopMusicTrackInfo& info, ControlProductSaleProductBundle*& link) {
    auto& packs = MusicSubContent<ControlShopMusicPackManager>(root, "ControlShopMusicPackManager");
    engine::GameObject& main = *packs.RectMainRoot;
    packs.ControlShopMusicTrackInfo = &info;
    packs.ScrollPack = &MusicRowList("ScrollPack", main, {-130, 0}, {kMusicListWidth, kMusicAreaSize.y});
    // Build runs the row's builder under the hidden holder, and the manager keeps the component
    // found on the result. BuildPackItem therefore has to put a ControlShopMusicPackItem on its
    // root.
    packs.PackItemTemplate = engine::Build("ControlShopMusicPackItem", BuildPackItem, &MusicTemplates(main))->GetComponent<ControlShopMusicPackItem>();
    packs.TextTrackCount = &MusicLine("TextTrackCount", main, {215, 170}, 220, TextRole::Heading, Palette::Sky);
    packs.ControlVovireSale = &MusicVovireSale(main, {215, 110});
    link = &MusicSaleBundleLink(main, {215, 50});
    packs.ControlProductSaleProductBundle = link;
    packs.ControlPurchaseButton = &BuildShopPurchaseButton(main, 215, -160);
}

// The same list and column as for packs, but with a fixed hint where packs have their track count,
// and without the sale badge and the bundle link.
void BuildSingleManager(engine::GameObject& root, ControlShopMusicTrackInfo& info) {
    auto& singles = MusicSubContent<ControlShopMusicSingleManager>(root, "ControlShopMusicSingleManager");
    engine::GameObject& main = *singles.RectMainRoot;
    singles.ControlShopMusicTrackInfo = &info;
    singles.ScrollSingle = &MusicRowList("ScrollSingle", main, {-130, 0}, {kMusicListWidth, kMusicAreaSize.y});
    singles.SingleItemTemplate =
        engine::Build("ControlShopMusicSingleItem", BuildSingleItem, &MusicTemplates(main))->GetComponent<ControlShopMusicSingleItem>();
    Localized(MusicLine("TextHint", main, {215, 170}, 220, TextRole::Label, Palette::Mist), "popup.shopmanager.music.single_hint");
    singles.ControlPurchaseButton = &BuildShopPurchaseButton(main, 215, -160);
}

void BuildBundleManager(engine::GameObject& root, ControlShopMusicTrackInfo& info) {
    auto& bundles = MusicSubContent<ControlShopMusicBundleManager>(root, "ControlShopMusicBundleManager");
    engine::GameObject& main = *bundles.RectMainRoot;
    bundles.ControlShopMusicTrackInfo = &info;
    // Made under the main root and not inside one of the two pages, since the bundle rows serve
    // the list page and the pack and currency rows the detail page.
    engine::GameObject& templates = MusicTemplates(main);
    bundles.RectBundle = &Child("RectBundle", main, {0, 0}, kMusicAreaSize);
    bundles.ScrollBundleItem = &MusicRowList("ScrollBundleItem", *bundles.RectBundle, {0, 0}, kMusicAreaSize);
    bundles.BundleItemTemplate =
        engine::Build("ControlShopMusicBundleItem", BuildBundleItem, &templates)->GetComponent<ControlShopMusicBundleItem>();
    // Both pages fill the whole area, so with both on their lists would overlap; the detail page
    // starts hidden.
    bundles.RectDetail = &Child("RectDetail", main, {0, 0}, kMusicAreaSize);
    bundles.RectDetail->SetActive(false);
    engine::GameObject& detail = *bundles.RectDetail;
    bundles.ButtonBackDetail = &ChildIconButton("ButtonBackDetail", detail, {-kMusicAreaSize.x / 2 + 28, kMusicAreaSize.y / 2 - 24}, {44, 44},
                                                "sprite/icon/back", ButtonStyle::Quiet);
    bundles.TextTrackCount = &MusicLine("TextTrackCount", detail, {215, 170}, 220, TextRole::Heading, Palette::Sky);
    // The list leaves 52 free at the top for the back button: 368 high and moved down by 26, it
    // runs from y -210 to 158, while the button covers 164 to 208.
    bundles.ScrollRect = &MusicRowList("ScrollRect", detail, {-130, -26}, {kMusicListWidth, kMusicAreaSize.y - 52});
    bundles.PackItemTemplate = engine::Build("ControlShopMusicPackItem", BuildPackItem, &templates)->GetComponent<ControlShopMusicPackItem>();
    bundles.CurrencyItemTemplate =
        engine::Build("ControlShopMusicBundleCurrencyItem", BuildCurrencyItem, &templates)->GetComponent<ControlShopMusicBundleCurrencyItem>();
    Localized(MusicLine("TextBundleHint", detail, {215, 110}, 220, TextRole::Label, Palette::Mist), "popup.shopmanager.music.bundle_hint");
    // A child of the detail page, so it comes and goes with that page; the list page has no
    // purchase button.
    bundles.ControlPurchaseButton = &BuildShopPurchaseButton(detail, 215, -160);
}

// A sub-tab button of the music panel.
ControlShopContentMusicTabItem& MusicSubTab(engine::GameObject& row, const char* name, float x, const char* titleKey, Tonvale::ShopMusicContentType type) {
    const engine::Vector2 size{170, 44};
    CButton& button = ChildButton(name, row, {x, 0}, size, titleKey, ButtonStyle::Secondary);
    auto& tab = button.GetGameObject().AddComponent<ControlShopContentMusicTabItem>();
    tab.Type = type;
    tab.ButtonSelf = &button;
    // A 146 wide bar over the button's lower edge: that edge is at y -22, and the bar covers -26.5
    // to -21.5.
    tab.RectSelect = engine::RectTransformOf(
        ChildMark("RectSelect", button.GetGameObject(), {0, -size.y / 2 - 2}, {size.x - 24, 5}, "sprite/ui/frame_pill", Palette::Bloom).GetGameObject());
    tab.RectAlarm = engine::RectTransformOf(
        ChildMark("RectAlarm", button.GetGameObject(), {size.x / 2 - 10, size.y / 2 - 8}, {14, 14}, "sprite/ui/badge", Palette::Danger).GetGameObject());
    return tab;
}

// A bundle's banner: its cover art in the shop's look.
void BuildBundleBanner(engine::GameObject& root) {
    // Equal to RectBanner in the bundle row, so the two sizes have to change together.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({180, 90});
    ChildIcon("Banner", root, {0, 0}, {180, 90}, "sprite/shop/bundle_night_and_sea");
}

}  // namespace

// MusicVovireSale is private to this unit; this wrapper lets other shop code place the same badge.
ControlVovireSale& BuildShopVovireSale(engine::GameObject& parent, float x, float y) { return MusicVovireSale(parent, {x, y}); }

void RegisterShopContentTemplates(engine::TemplateRegistry& registry) {
    // The builder is found by this exact key, so whoever asks the registry for the banner has to
    // use the same string.
    registry.Register("product_prefab.productbundle.sample_night_and_sea", BuildBundleBanner);
}

ControlPurchaseButton& BuildShopPurchaseButton(engine::GameObject& parent, float x, float y) {
    const engine::Vector2 size{220, 64};
    // The box is 40 higher than the button. Moved down by 20, the button fills y -52 to 12, and
    // the strip above it holds the former price and the sale label, both centred at 34.
    engine::GameObject& object = Child("ControlPurchaseButton", parent, {x, y}, {size.x, size.y + 40});
    auto& purchase = object.AddComponent<ControlPurchaseButton>();
    CButton& button = ChildButton("ButtonSelf", object, {0, -20}, size, "", ButtonStyle::Gold);
    // The icon and the price take the place of the button's own label; Find may come back empty,
    // hence the check.
    if (engine::GameObject* label = button.GetGameObject().Find("Label")) label->SetActive(false);
    purchase.ButtonSelf = &button;
    auto& icon = Child("ImagePriceKey", button.GetGameObject(), {-60, 0}, {34, 34}).AddComponent<CImage>();
    icon.raycastTarget = false;
    purchase.ImagePriceKey = &icon;
    purchase.LabelPrice = &MusicLine("LabelPrice", button.GetGameObject(), {20, 0}, 120, TextRole::Heading, Palette::TextOnLight);
    purchase.LabelFormerPrice = &MusicLine("LabelFormerPrice", object, {-40, 34}, 100, TextRole::Label, Palette::Mist);
    engine::GameObject& sale = Child("CtrSale", object, {60, 34}, {90, 26});
    // Marks start hidden, so the back is switched on by hand. It then follows its parent, which is
    // switched off below, and one flag shows or hides the back and the ratio together.
    ChildMark("Back", sale, {0, 0}, {90, 26}, "sprite/ui/frame_small", Palette::Danger).GetGameObject().SetActive(true);
    auto& label = sale.AddComponent<::ControlSaleLabelItem>();
    label.TextDiscountRatio = &MusicLine("TextDiscountRatio", sale, {0, 0}, 84, TextRole::Label);
    purchase.CtrSale = &label;
    sale.SetActive(false);
    return purchase;
}

ControlShopContentMusic& BuildShopContentMusic(engine::GameObject& holder) {
    auto& music = holder.AddComponent<ControlShopContentMusic>();
    engine::Image& root = ChildPanel("RectMainRoot", holder, {0, 0}, kMusicPanelSize, PanelStyle::Screen);
    music.RectMainRoot = &root.GetGameObject();
    root.GetGameObject().SetActive(false);

    engine::GameObject& tabs = Child("Tabs", root.GetGameObject(), {-295, 212}, {560, 50});
    // Tabs of 170 at a step of 180 leave 10 between them. Bundle, pack, single is also the order
    // in which the contents are listed below.
    music.ControlShopContentMusicTabItemList.emplace_back(
        &MusicSubTab(tabs, "TabBundle", -180, "popup.shopmanager.music.bundle", Tonvale::ShopMusicContentType::BUNDLE));
    music.ControlShopContentMusicTabItemList.emplace_back(
        &MusicSubTab(tabs, "TabPack", 0, "popup.shopmanager.music.pack", Tonvale::ShopMusicContentType::PACK));
    music.ControlShopContentMusicTabItemList.emplace_back(
        &MusicSubTab(tabs, "TabSingle", 180, "popup.shopmanager.music.single", Tonvale::ShopMusicContentType::SINGLE));

    // The shared track panel, scaled into the right of the panel.
    engine::Ref<engine::GameObject> panel = engine::TemplateRegistry::Main().Instantiate("ControlShopMusicTrackInfo", &root.GetGameObject());
    // The panel is looked up by name, so its template has to be registered before this runs. A
    // missing panel and a panel without the component both leave `info` null.
    ControlShopMusicTrackInfo* info = panel ? panel->GetComponent<ControlShopMusicTrackInfo>() : nullptr;
    if (panel) {
        engine::RectTransformOf(*panel)->SetAnchoredPosition({355, 0});
        // From x 355 there are 240 units to the area's right edge and 225 to the edge of the page.
        // At 0.76 a track panel 500 wide takes 380 and covers x 165 to 545.
        panel->GetTransform().SetLocalScale({0.76f, 0.76f, 1.0f});
    }
    music.ControlShopMusicTrackInfo = info;
    // The three managers take the track panel by reference, so without it none of them is built,
    // and the content comes back with its tabs but no sub-contents.
    if (!info) return music;

    ControlProductSaleProductBundle* link = nullptr;
    BuildBundleManager(root.GetGameObject(), *info);
    BuildPackManager(root.GetGameObject(), *info, link);
    BuildSingleManager(root.GetGameObject(), *info);
    // These names have to equal those given to MusicSubContent. A name that isn't found is skipped
    // without any error, and its content would be absent from the list.
    for (const char* name : {"ControlShopMusicBundleManager", "ControlShopMusicPackManager", "ControlShopMusicSingleManager"})
        if (engine::GameObject* found = root.GetGameObject().Find(name)) music.ControlShopMusicContentList.emplace_back(found->GetComponent<ControlShopMusicContentBase>());
    music.ControlProductSaleProductBundle = link;
    return music;
}

ControlShopContentMembership& BuildShopContentMembership(engine::GameObject& holder) {
    auto& membership = holder.AddComponent<ControlShopContentMembership>();
    engine::Image& root = ChildPanel("RectMainRoot", holder, {0, 0}, kMusicPanelSize, PanelStyle::Screen);
    engine::GameObject& main = root.GetGameObject();
    membership.RectMainRoot = &main;
    main.SetActive(false);
    ChildCaption("TextHeading", main, {0, 205}, {900, Theme::LineHeight(TextRole::Heading)}, "popup.shopmanager.tab.membership", TextRole::Heading);

    struct Tier {
        const char* name;
        float x;
        const char* titleKey;
        const char* textKey;
        engine::Color colour;
    };
    const Tier tiers[] = {
        {"Basic", -290, "popup.subscriptionshop.basicmembership", "popup.subscriptionshop.basic_desc", Palette::Sky},
        {"Vovire", 290, "popup.subscriptionshop.cosmicmembership", "popup.subscriptionshop.vovire_desc", Palette::Bloom},
    };
    // Each card is 520 wide, so they cover x -550 to -30 and 30 to 550, with 60 between them.
    for (const Tier& tier : tiers) {
        engine::Image& card = ChildPanel(tier.name, main, {tier.x, 10}, {520, 300}, PanelStyle::Card);
        engine::GameObject& c = card.GetGameObject();
        ChildIcon("Crown", c, {-200, 110}, {48, 48}, "sprite/icon/member", tier.colour);
        Localized(MusicLine("TextTitle", c, {20, 110}, 360, TextRole::Title, tier.colour), tier.titleKey);
        // The box has room for two body lines, which is why it isn't made with MusicLine.
        CRichText& desc = Localized(ChildText("TextDesc", c, {0, 30}, {460, Theme::LineHeight(TextRole::Body) * 2}, TextRole::Body, Palette::Mist),
                                    tier.textKey);
        SizedToFit(desc, Theme::FontSize(TextRole::Caption));
        engine::GameObject& remain = Child("RectRemain", c, {0, -50}, {460, 40});
        ChildIcon("Clock", remain, {-200, 0}, {26, 26}, "sprite/icon/clock", Palette::Gold);
        CRichText& remainText = MusicLine("TextRemain", remain, {20, 0}, 400, TextRole::Body, Palette::Gold);
        // The clock and the text are children of this holder, so a single flag shows or hides them
        // both.
        remain.SetActive(false);
        CButton& songs = ChildButton("ButtonSongs", c, {-110, -115}, {200, 48}, "popup.subscriptionshop.songs", ButtonStyle::Secondary);
        CButton& rotation = ChildButton("ButtonRotation", c, {110, -115}, {200, 48}, "popup.subscriptionshop.rotation", ButtonStyle::Secondary);
        // The sign of x tells the tiers apart: -290 fills the basic fields, 290 the Vovire ones.
        // Moving a card across the middle would bind its time text and buttons to the other tier.
        if (tier.x < 0) {
            membership.RectBasicRemainTime = &remain;
            membership.TextBasicRemainTime = &remainText;
            membership.ButtonShowBasicSongList.emplace_back(&songs);
            membership.ButtonShowBasicRotationList.emplace_back(&rotation);
        } else {
            membership.RectVovireRemain = &remain;
            membership.TextVovireRemain = &remainText;
            membership.ButtonShowVovireSongList.emplace_back(&songs);
            membership.ButtonShowVovireRotationList.emplace_back(&rotation);
        }
    }
    // The reward item is placed at the middle of RectReward, its caption to the left.
    membership.RectReward = &Child("RectReward", main, {-120, -195}, {160, 50});
    // 240 wide around -210, the caption ends at -90, which is 10 short of the 160 wide holder. As
    // its child it is hidden along with it.
    Localized(MusicLine("TextReward", *membership.RectReward, {-210, 0}, 240, TextRole::Label, Palette::Mist), "popup.subscriptionshop.reward");
    membership.RectReward->SetActive(false);
    membership.ButtonTerms = &ChildButton("ButtonTerms", main, {400, -195}, {240, 48}, "popup.subscriptionshop.terms", ButtonStyle::Quiet);

    // Added last and as large as the panel, so when it is on it lies over every card and button
    // and catches their taps without being seen. A control added after it would stay tappable.
    auto& blocker = Child("ControlPreventTouch", main, {0, 0}, kMusicPanelSize).AddComponent<engine::Image>();
    blocker.color = engine::Color::Clear();
    membership.ControlPreventTouch = &blocker.GetGameObject().AddComponent<ControlPreventTouch>();
    blocker.GetGameObject().SetActive(false);
    return membership;
}

}  // namespace Tonvale::Shop
