/*
 * Builds the widgets of a scrolling product grid in code. BuildTradeProductGrid joins a scroll
 * view, its row list and the product generator, then builds the templates they hold (a row, a
 * blank and two item sizes) under an inactive object. Both item sizes come from BuildCell, which
 * lays out the alternative faces of an item and stores the parts in ControlGridShardItemUI; no
 * product data enters here. Row, blank and item sizes derive from kSmallCell and kCellSpacing and
 * must stay in step. RegisterTradeGridTemplates is independent of the grid and adds character
 * samples to a registry.
 */
#include "features/shop/trade/TradeGridTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/membership/ControlVovireSale.h"
#include "features/shop/music/ShopMusicContentTemplates.h"
#include "features/shop/trade/ControlGridShardItem.h"
#include "features/shop/trade/ControlGridShardItemUI.h"
#include "features/shop/trade/ControlTradeShopProductGenerator.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "ui/kit/lists/ControlGridLayoutList.h"
#include "ui/kit/lists/ControlGridParent.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// The unit of the grid: BuildCell, BuildGridRow and the blank template take their size from it, so
// a change here moves them together. The literal offsets inside BuildCell do not follow it.
constexpr engine::Vector2 kSmallCell{196, 250};
// Used between columns, between rows and inside a wide item's width, which is why a wide item ends
// exactly where its second column ends.
constexpr float kCellSpacing = 14.0f;

// The loader sits on the outer object and its picture on a child of the same size, joined through
// ImageSelf. The picture keeps its proportions inside the square and ignores pointer hits, so it
// cannot take a click or drag meant for what lies under it.
ControlAddressableImageLoader& Loader(const char* name, engine::GameObject& parent, engine::Vector2 position, float size) {
    engine::GameObject& object = Child(name, parent, position, {size, size});
    auto& loader = object.AddComponent<ControlAddressableImageLoader>();
    auto& image = Child("Image", object, {0, 0}, {size, size}).AddComponent<CImage>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    loader.ImageSelf = &image;
    return loader;
}

// Sets no sprite: the icon is a 26 by 26 slot, and the caller keeps the returned reference so that
// it can be filled later.
CImage& MoneyIcon(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    auto& icon = Child(name, parent, position, {26, 26}).AddComponent<CImage>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

// The box takes its height from the text role, so the caller chooses only the width; text too long
// for it is shrunk, down to `smallest`.
CRichText& Line(const char* name, engine::GameObject& parent, engine::Vector2 position, float width, TextRole role, engine::Color color,
                int32_t smallest = 10) {
    return SizedToFit(ChildText(name, parent, position, {width, Theme::LineHeight(role)}, role, color), smallest);
}

// One grid item `cells` cells wide: the picture or the character above, the name, amount and limit,
// and the buy button with its price, discount or ad mark; the piece gauge in place of the button for
// piece products.
void BuildCell(engine::GameObject& root, int32_t cells) {
    // One cell gives 196 by 250; two give 196 * 2 + 14 * 1 = 406 by 250, the gap between the
    // columns included. `cells` has to be at least 1.
    const engine::Vector2 size{kSmallCell.x * static_cast<float>(cells) + kCellSpacing * static_cast<float>(cells - 1), kSmallCell.y};
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& item = root.AddComponent<ControlGridShardItem>();
    item.ItemSize = cells;
    engine::Image& card = ChildPanel("RectMain", root, {0, 0}, size, PanelStyle::Card);
    engine::GameObject& main = card.GetGameObject();
    // Held at the cell's left edge: a wide item reaches over the blank cells beside it.
    engine::RectTransform* mainRect = engine::RectTransformOf(main);
    // The row's grid gives a child one 196-wide cell whatever its own size, while RectMain keeps
    // its 406. Centred, it would stick out by 105 on both sides; with anchors and pivot on the
    // left it spills to the right only.
    mainRect->SetAnchorMin({0.0f, 0.5f});
    mainRect->SetAnchorMax({0.0f, 0.5f});
    mainRect->SetPivot({0.0f, 0.5f});
    mainRect->SetAnchoredPosition({0, 0});
    item.RectMain = mainRect;
    auto& ui = root.AddComponent<ControlGridShardItemUI>();
    item.UI = &ui;
    const float top = size.y / 2;
    // Leaves 10 free on each side: 176 for a small item, 386 for a wide one. Offsets written with
    // width / 2 below are measured from an edge of this inner area and so suit both sizes.
    const float width = size.x - 20;

    // The picture.
    engine::Image& ground = ChildPanel("RectProductImage", main, {0, top - 66}, {width, 118}, PanelStyle::Inset);
    ui.RectProductImage = &ground.GetGameObject();
    ui.ControlAddressableImageLoaderProductImage = &Loader("ControlAddressableImageLoaderProductImage", ground.GetGameObject(), {0, 0}, 112);
    engine::GameObject& bonus = Child("RectBonus", ground.GetGameObject(), {width / 2 - 40, -40}, {70, 70});
    ui.RectBonus = &bonus;
    ui.ControlAddressableImageLoaderBonus = &Loader("ControlAddressableImageLoaderBonus", bonus, {0, 0}, 70);

    // The character.
    engine::Image& stage = ChildPanel("RectCharacter", main, {0, top - 66}, {width, 118}, PanelStyle::Inset);
    // Same place and size as RectProductImage. The two are alternatives and neither is switched
    // off here, so the code that fills the item has to choose.
    ui.RectCharacter = &stage.GetGameObject();
    // A 1 by 1 mounting point rather than an area, 9 above the panel's lower edge (-50 against
    // -59).
    ui.RectCharacterPivot = &Child("RectCharacterPivot", stage.GetGameObject(), {0, -50}, {1, 1});
    ui.TextCharacterName = &Line("TextCharacterName", stage.GetGameObject(), {0, -44}, width - 10, TextRole::Caption, Palette::Text);
    CButton& preview = ChildIconButton("ButtonPreivewCharacter", stage.GetGameObject(), {width / 2 - 22, 38}, {36, 36}, "sprite/icon/eye",
                                       ButtonStyle::Quiet);
    ui.RectPreivewCharacter = &preview.GetGameObject();
    ui.ButtonPreivewCharacter = &preview;

    // Badges.
    ui.RectAlarm = &ChildMark("RectAlarm", main, {size.x / 2 - 14, top - 14}, {20, 20}, "sprite/ui/badge", Palette::Danger).GetGameObject();
    // The track count and the sale mark below share the upper left corner: both start 2 inside the
    // inner area's left edge, so shown together they overlap.
    engine::Image& tracks = ChildPanel("RectTrackCount", main, {-width / 2 + 50, top - 24}, {96, 28}, PanelStyle::Inset);
    ui.RectTrackCount = &tracks.GetGameObject();
    // The same text slot twice, this one darker and shifted by one unit, made first so that it
    // lies behind the gold one. Both have to be given the same text.
    ui.TextTrackCountShadow = &Line("TextTrackCountShadow", tracks.GetGameObject(), {1, -1}, 90, TextRole::Caption, Palette::Ink);
    ui.TextTrackCount = &Line("TextTrackCount", tracks.GetGameObject(), {0, 0}, 90, TextRole::Caption, Palette::Gold);
    engine::Image& sale = ChildMark("RectSale", main, {-width / 2 + 44, top - 20}, {84, 26}, "sprite/ui/frame_small", Palette::Danger);
    ui.RectSale = &sale.GetGameObject();
    ui.TextSale = &Line("TextSale", sale.GetGameObject(), {0, 0}, 80, TextRole::Caption, Palette::Text);

    // Purchase.
    engine::GameObject& purchase = Child("RectPurchase", main, {0, 0}, {width, kSmallCell.y});
    ui.RectPurchase = &purchase;
    engine::GameObject& name = Child("RectName", purchase, {0, -16}, {width, 30});
    ui.RectRebuildLayoutName = &name.AddComponent<RectRebuildLayout>();
    ui.TextProductName = &Line("TextProductName", name, {0, 0}, width, TextRole::Body, Palette::Text, 12);
    engine::GameObject& amount = Child("RectAmount", purchase, {0, -40}, {width, 26});
    ui.RectAmount = &amount;
    // The currency's picture and the amount read as one pair about the middle: the amount starts
    // just right of the picture.
    ui.ImageAmount = &MoneyIcon("ImageAmount", amount, {-30, 0});
    // The icon's right edge is at -30 + 13 = -17. Shifting the text's centre by half its own width
    // keeps its left edge at -12 in both item sizes: a small item gives a width of 88, a centre of
    // 32 and 32 - 44 = -12.
    const float amountWidth = width / 2;
    ui.TextAmount = &Line("TextAmount", amount, {-12 + amountWidth / 2, 0}, amountWidth, TextRole::Label, Palette::Gold);
    // Left alignment keeps the number beside the icon; centred text would drift away from it as
    // the number gets shorter.
    ui.TextAmount->alignment = engine::TextAnchor::MiddleLeft;
    ui.TextPurchaseLimit = &Line("TextPurchaseLimit", purchase, {0, -62}, width, TextRole::Caption, Palette::Mist);
    CButton& buy = ChildButton("ButtonPurchase", purchase, {0, -96}, {width - 20, 40}, "", ButtonStyle::Gold);
    // The button's own label gives way to the price, discount and ad faces added below.
    if (engine::GameObject* label = buy.GetGameObject().Find("Label")) label->SetActive(false);
    ui.ButtonPurchase = &buy;
    // RectTextPrice, RectDiscount and RectAdPrice cover the same rectangle on the button. All
    // three are left active here, so the code that fills the item has to pick one.
    engine::GameObject& price = Child("RectTextPrice", buy.GetGameObject(), {0, 0}, {width - 20, 40});
    ui.RectTextPrice = &price;
    ui.ImagePurchaseProductMoneyType = &MoneyIcon("ImagePurchaseProductMoneyType", price, {-40, 0});
    // The x is a constant of ControlGridShardItem, and the discounted price uses it too, so
    // changing it there shifts both.
    ui.TextPrice = &Line("TextPrice", price, {ControlGridShardItem::CurrencyPricePositionX, 0}, 90, TextRole::Heading, Palette::TextOnLight);
    engine::GameObject& discount = Child("RectDiscount", buy.GetGameObject(), {0, 0}, {width - 20, 40});
    ui.RectDiscount = &discount;
    ui.ImageDiscountCost = &MoneyIcon("ImageDiscountCost", discount, {-60, 0});
    ui.TextBeforePrice = &Line("TextBeforePrice", discount, {-20, 6}, 60, TextRole::Caption, Palette::Faint);
    ui.TextAfterPrice = &Line("TextAfterPrice", discount, {ControlGridShardItem::CurrencyPricePositionX, -4}, 70, TextRole::Heading, Palette::TextOnLight);
    engine::GameObject& ad = Child("RectAdPrice", buy.GetGameObject(), {0, 0}, {width - 20, 40});
    ui.RectAdPrice = &ad;
    ChildIcon("Icon", ad, {-40, 0}, {28, 28}, "sprite/icon/play", Palette::TextOnLight);
    SizedToFit(ChildCaption("Label", ad, {16, 0}, {90, Theme::LineHeight(TextRole::Label)}, "popup.tradeshop.watch_ad", TextRole::Label), 10)
        .color = Palette::TextOnLight;
    engine::GameObject& member = Child("ControlCosimcSale", purchase, {width / 2 - 30, -62}, {56, 22});
    ui.ControlCosimcSale = &Shop::BuildShopVovireSale(member, 0, 0);
    // Takes the full item size, not the inner width, so no border stays bright. An alpha of 170
    // out of 255 lets the product show faintly through.
    engine::Image& bought = ChildMark("RectPurchased", main, {0, 0}, size, "sprite/ui/frame", engine::Color::FromBytes(4, 6, 18, 170));
    SizedToFit(ChildCaption("Label", bought.GetGameObject(), {0, 0}, {170, Theme::LineHeight(TextRole::Heading)}, "popup.tradeshop.soldout",
                            TextRole::Heading),
               12);
    ui.RectPurchased = &bought.GetGameObject();

    // Pieces.
    engine::GameObject& pieces = Child("RectPiece", main, {0, -70}, {width, 96});
    ui.RectPiece = &pieces;
    // RectNeedPiece, the piece button and RectPieceUnlock are stacked on one centre as alternative
    // states, again all left active.
    engine::GameObject& need = Child("RectNeedPiece", pieces, {0, 0}, {width, 90});
    ui.RectNeedPiece = &need;
    ui.ControlAddressableImageLoaderPiece = &Loader("ControlAddressableImageLoaderPiece", need, {-width / 2 + 30, 14}, 40);
    ui.TextNeedPiece = &Line("TextNeedPiece", need, {20, 14}, width - 70, TextRole::Label, Palette::Text);
    // The track is as wide as both constants together, so a bar that starts at
    // DefaultPieceProgress and gains up to MaxPieceProgress just fills it.
    engine::Image& track = ChildPanel("Gauge", need, {0, -22}, {ControlGridShardItem::MaxPieceProgress + ControlGridShardItem::DefaultPieceProgress, 14},
                                      PanelStyle::Inset);
    engine::Image& bar = ChildMark("RectProgressBar", track.GetGameObject(), {0, 0}, {ControlGridShardItem::DefaultPieceProgress, 14},
                                   "sprite/ui/frame_pill", Palette::Mint);
    engine::RectTransform* barRect = engine::RectTransformOf(bar.GetGameObject());
    // With anchors and pivot on the left edge, a wider bar extends to the right only; a centred
    // pivot would make it grow both ways from the middle.
    barRect->SetAnchorMin({0.0f, 0.5f});
    barRect->SetAnchorMax({0.0f, 0.5f});
    barRect->SetPivot({0.0f, 0.5f});
    barRect->SetAnchoredPosition({0, 0});
    ui.RectProgressBar = barRect;
    CButton& withPieces = ChildButton("ButtonPurchaseWhithPiece", pieces, {0, 0}, {width - 20, 44}, "popup.tradeshop.piece_buy", ButtonStyle::Gold);
    ui.RectPurchaseWithPiece = &withPieces.GetGameObject();
    ui.ButtonPurchaseWhithPiece = &withPieces;
    ui.RectPieceUnlock = &ChildCaption("RectPieceUnlock", pieces, {0, 0}, {width, Theme::LineHeight(TextRole::Heading)}, "popup.tradeshop.piece_owned",
                                       TextRole::Heading)
                              .GetGameObject();
}

// The build call takes a function of the root alone, so this and BuildBigCell fix the cell count
// for BuildCell.
void BuildSmallCell(engine::GameObject& root) { BuildCell(root, 1); }
void BuildBigCell(engine::GameObject& root) { BuildCell(root, 2); }

void BuildGridRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({kSmallCell.x, kSmallCell.y});
    auto& grid = root.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kSmallCell;
    grid.spacing = {kCellSpacing, kCellSpacing};
    grid.childAlignment = engine::TextAnchor::UpperLeft;
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // The template is one column wide; a row that is to hold more cells side by side needs this
    // raised to their number.
    grid.constraintCount = 1;
    root.AddComponent<ControlGridParent>().GridLayoutGroup = &grid;
    auto& layout = root.AddComponent<engine::LayoutElement>();
    // The height is given twice: as the rectangle's size for a parent that leaves its children's
    // size alone, as the rows group below does, and as a preferred height for one that asks the
    // layout element.
    layout.preferredHeight = kSmallCell.y;
}

}  // namespace

// Everything is added under `parent`, templates included, and goes with it. The returned generator
// lives on the scroll view's object.
ControlTradeShopProductGenerator& BuildTradeProductGrid(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::ScrollRect& scroll = ChildScrollView("ScrollGrid", parent, position, size);
    engine::GameObject& content = scroll.content->GetGameObject();
    auto& rows = content.AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = kCellSpacing;
    rows.padding = {0, 0, 14, 14};
    rows.childAlignment = engine::TextAnchor::UpperLeft;
    // Rows keep their own size: forced to expand, they would spread over spare height and lose the
    // even gap.
    rows.childControlWidth = rows.childControlHeight = false;
    rows.childForceExpandWidth = rows.childForceExpandHeight = false;
    auto& list = content.AddComponent<ControlGridLayoutList>();
    list.ScrollView = &scroll;
    list.ContentLayout = &rows;
    auto& generator = scroll.GetGameObject().AddComponent<ControlTradeShopProductGenerator>();
    generator.ControlGridLayoutList = &list;
    // Kept beside the scroll view and not in its content, where the vertical group would lay the
    // templates out as rows. The object is switched off before anything is built under it, so no
    // template shows.
    engine::GameObject& templates = Child("Templates", parent, {0, 0}, {1, 1});
    templates.SetActive(false);
    engine::Ref<engine::GameObject> row = engine::Build("ControlGridParent", BuildGridRow, &templates);
    list.ParentTemplate = row->GetComponent<ControlGridParent>();
    // A bare rectangle of one small cell: it takes up a place in the grid without drawing, for
    // instance under the right half of a wide item.
    list.BlankTemplate = engine::Build("Blank", [](engine::GameObject& blank) { blank.AddComponent<engine::RectTransform>().SetSizeDelta(kSmallCell); },
                                       &templates);
    engine::Ref<engine::GameObject> small = engine::Build("ControlGridShardItemSmall", BuildSmallCell, &templates);
    engine::Ref<engine::GameObject> big = engine::Build("ControlGridShardItemBig", BuildBigCell, &templates);
    generator.ControlGridShardItemSmall = small->GetComponent<ControlGridShardItem>();
    generator.ControlGridShardItemBig = big->GetComponent<ControlGridShardItem>();
    return generator;
}

void RegisterTradeGridTemplates(engine::TemplateRegistry& registry) {
    int count = 0;
    // The length of the key array comes back through `count`; at 0 nothing is registered.
    const std::string_view* keys = Story::CharacterViewHelper::SkinKeys(count);
    for (int i = 0; i < count; ++i) {
        // Copied into a string that the lambda captures by value, because the builder can run long
        // after this loop has ended.
        const std::string key(keys[i]);
        registry.Register("sample_" + key, [key](engine::GameObject& root) { Story::CharacterViewHelper::BuildCharacterView(root, key); });
    }
}

}  // namespace Tonvale::UI
