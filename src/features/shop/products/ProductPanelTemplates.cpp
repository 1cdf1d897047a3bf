/*
 * Builds the object tree of the shop popup in code and wires each created control into the
 * component that drives it. BuildPopupShop is the entry: it makes the frame, then the tabs, then
 * the detail panels, and appends them to the popup's lists in that order. Small helpers supply the
 * shared pieces, such as scrolling rows, tab roots and the common detail layout. Tabs, detail
 * panels and tile templates are left inactive, so something else has to activate or copy them.
 * Positions are offsets inside the parent, which is why sizes and offsets have to be changed
 * together.
 */
#include "features/shop/products/ProductPanelTemplates.h"

#include <string_view>

#include "engine/base/Content.h"
#include "engine/render/Sprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/settings/playskin/PreviewPlaySkinHelper.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/ShopTemplateParts.h"
#include "features/shop/music/ShopMusicContentTemplates.h"
#include "features/shop/products/ControlProductDetailKinds.h"
#include "features/shop/products/ControlProductItem.h"
#include "features/shop/products/ControlShopTabItem.h"
#include "features/shop/products/PackProductTemplates.h"
#include "features/shop/products/PopupShop.h"
#include "ui/kit/deco/ControlSaleLabelItem.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/lists/MissionRowLook.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Shop {

namespace {

using namespace Tonvale::UI;

// A tab and the scrim of a detail panel share the first size. The detail card is 160 narrower and
// 80 lower, so a dimmed border stays visible around it.
constexpr engine::Vector2 kShopPanelSize{1100, 520};
constexpr engine::Vector2 kDetailSize{940, 440};
constexpr engine::Vector2 kTileSize{196, 250};

CImage& ChildPicture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    auto& image = Child(name, parent, position, size).AddComponent<CImage>();
    // Pictures lie on tiles and buttons, so they must not take the pointer from the button around
    // them.
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

// A hidden mark: the owned tick or the update notice of a tile.
engine::RectTransform& ChildNotice(const char* name, engine::GameObject& parent, engine::Vector2 position, const char* key, engine::Color colour) {
    // The returned rect belongs to the back, which is also the label's parent, so switching that
    // one object shows or hides the whole notice.
    engine::Image& back = ChildMark(name, parent, position, {150, 34}, "sprite/ui/frame_small", colour);
    ChildCaption("Label", back.GetGameObject(), {0, 0}, {140, 30}, key, TextRole::Label).color = Palette::TextOnLight;
    return *engine::RectTransformOf(back.GetGameObject());
}

// A horizontal row that scrolls, its content growing with what is put in it.
engine::ScrollRect& ChildRow(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, float spacing) {
    engine::GameObject& view = Child(name, parent, position, size);
    // Clips the content to the view; without it, tiles scrolled past the edge would still be
    // drawn.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    engine::GameObject& content = Child("Content", view, {0, 0}, size);
    auto* rect = engine::RectTransformOf(content);
    // Anchored to the left edge and stretched over the full height, with the pivot on the left, so
    // added tiles extend the content to the right while its start stays put.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    // The height is relative to the stretched anchors, so 0 means as high as the view: a 700 by
    // 260 row starts with content of 700 by 260.
    rect->SetSizeDelta({size.x, 0});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    // The group only places its children and leaves their sizes alone, so each tile has to bring
    // its own width and height.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    // The width follows the children and the gaps between them. Four fragment slots of 176 with
    // spacing 12 need 4 * 176 + 3 * 12 = 740, which is more than a 700 wide view, so the row
    // scrolls.
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    return scroll;
}

// ---- tiles ----

void RootRect(engine::GameObject& root, engine::Vector2 size) {
    // Works for a root with or without a rect, as the rect is added only when missing.
    engine::RectTransform* rect = engine::RectTransformOf(root);
    if (!rect) rect = &root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
}

// Serves as the build function of a template, so everything a copy needs must hang below root. The
// button sits on the root itself, which makes the whole tile clickable.
void BuildCharacterTile(engine::GameObject& root) {
    RootRect(root, kTileSize);
    auto& tile = root.AddComponent<ControlProductCharacterItem>();
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Card);
    tile.ButtonSelf = &root.AddComponent<CButton>();
    tile.ImageSelf = &ChildPicture("ImageSelf", root, {0, 36}, {170, 150});
    tile.TextTitle = &SizedToFit(ChildText("TextTitle", root, {0, -56}, {184, 28}, TextRole::Label), 12);
    tile.PurchaseButton = &BuildShopPurchaseButton(root, 0, -96);
    // Scaled down as a whole, so the shared shop button fits the 196 wide tile with its inner
    // proportions kept.
    engine::RectTransformOf(tile.PurchaseButton->GetGameObject())->SetLocalScale({0.7f, 0.7f, 1.0f});
    // Lies almost exactly over the purchase button, at y -100 against -96, so the two are meant
    // for different states of the tile.
    tile.RectPurchased = &ChildNotice("RectPurchased", root, {0, -100}, "popup.shop.product.owned", Palette::Mint);
    // Centred on the picture, which has the same position of 0, 36.
    tile.RectNeedUpdate = &ChildNotice("RectNeedUpdate", root, {0, 36}, "popup.shop.product.update", Palette::Ember);
}

void BuildNoteSkinTile(engine::GameObject& root) {
    RootRect(root, kTileSize);
    auto& tile = root.AddComponent<ControlProductNoteSkinItem2>();
    Theme::ApplyPanel(root.AddComponent<engine::Image>(), PanelStyle::Card);
    tile.ButtonSelf = &root.AddComponent<CButton>();
    tile.ImageSelf = &ChildPicture("ImageSelf", root, {0, 36}, {170, 150});
    tile.TextTitle = &SizedToFit(ChildText("TextTitle", root, {0, -56}, {184, 28}, TextRole::Label), 12);
    CButton& buy = ChildButton("ButtonPurchase", root, {0, -98}, {150, 40}, "", ButtonStyle::Gold);
    // The button's own label would lie under the price icon and the price text added below, so it
    // is switched off when present.
    if (engine::GameObject* label = buy.GetGameObject().Find("Label")) label->SetActive(false);
    tile.ButtonPurchase = &buy;
    tile.ImagePriceKey = &ChildPicture("ImagePriceKey", buy.GetGameObject(), {-44, 0}, {28, 28});
    tile.TextPrice = &ChildText("TextPrice", buy.GetGameObject(), {14, 0}, {90, 30}, TextRole::Body, Palette::TextOnLight);
    engine::GameObject& sale = Child("CtrSale", root, {54, 110}, {86, 24});
    // The back is switched on here because visibility is decided by the parent: activating the
    // sale object alone then shows the back and the ratio together.
    ChildMark("Back", sale, {0, 0}, {86, 24}, "sprite/ui/frame_small", Palette::Danger).GetGameObject().SetActive(true);
    auto& label = sale.AddComponent<::ControlSaleLabelItem>();
    label.TextDiscountRatio = &ChildText("TextDiscountRatio", sale, {0, 0}, {80, 22}, TextRole::Caption);
    tile.CtrSale = &label;
    sale.SetActive(false);
    // Acts as the holder of the owned notice; its back and label are children, so one SetActive
    // call on it covers all three.
    tile.ImagePurchased = &Child("ImagePurchased", root, {0, -100}, {150, 34}).AddComponent<CImage>();
    engine::GameObject& owned = tile.ImagePurchased->GetGameObject();
    ChildMark("Back", owned, {0, 0}, {150, 34}, "sprite/ui/frame_small", Palette::Mint).GetGameObject().SetActive(true);
    ChildCaption("Label", owned, {0, 0}, {140, 30}, "popup.shop.product.owned", TextRole::Label).color = Palette::TextOnLight;
    // The holder needs a CImage for the field but has no picture of its own, so it is made
    // transparent and only its children show.
    tile.ImagePurchased->color = engine::Color::Clear();
    owned.SetActive(false);
    tile.TextUpdate = &Localized(ChildText("TextUpdate", root, {0, 36}, {184, 60}, TextRole::Label, Palette::Ember), "popup.shop.product.update");
    tile.TextUpdate->GetGameObject().SetActive(false);
}

// ---- tabs ----

engine::GameObject& TabRoot(const char* name, engine::GameObject& frame, const char* headingKey) {
    // Each tab gets the same place and size in the frame, so only one should be active at a time.
    engine::GameObject& tab = Child(name, frame, {0, 0}, kShopPanelSize);
    ChildCaption("TextHeading", tab, {0, 226}, {800, Theme::LineHeight(TextRole::Heading)}, headingKey, TextRole::Heading);
    // Hidden from the start, as otherwise all the tabs would be drawn on top of each other.
    tab.SetActive(false);
    return tab;
}

// One slot carries two components: item receives the texts and the bonus picture, while drop
// receives the two rects it moves and its delay. The picture and the card are therefore kept under
// separate children.
void BuildFragmentSlot(engine::GameObject& slot, ::ControlFragmentItem& item, ::ControlFragmentItem2& drop, int index) {
    engine::RectTransformOf(slot)->SetSizeDelta({176, 230});
    engine::GameObject& fragment = Child("RectFragment", slot, {0, 0}, {176, 230});
    ChildIcon("ImageFragment", fragment, {0, 40}, {110, 110}, "sprite/shop/products/fragment_pile");
    engine::GameObject& ui = Child("RectUI", slot, {0, 0}, {176, 230});
    engine::Image& card = ChildPanel("RectParent", ui, {0, -70}, {170, 84}, PanelStyle::Card);
    item.RectParent = engine::RectTransformOf(card.GetGameObject());
    item.TextTitle = &SizedToFit(ChildText("TextTitle", card.GetGameObject(), {0, 22}, {160, 26}, TextRole::Label), 12);
    item.TextAmount = &ChildText("TextAmount", card.GetGameObject(), {-18, -12}, {100, 30}, TextRole::Body, Palette::Gold);
    item.TextBonus = &ChildText("TextBonus", card.GetGameObject(), {50, -12}, {70, 30}, TextRole::Label, Palette::Mint);
    // A child of the slot and not of RectUI or RectFragment, so moving either of those leaves the
    // badge in place.
    item.ImageBonus = &Child("ImageBonus", slot, {60, 100}, {46, 46}).AddComponent<CImage>();
    item.ImageBonus->SetSprite(engine::Content::LoadResource<engine::Sprite>("sprite/shop/products/bonus_badge"));
    item.ImageBonus->raycastTarget = false;
    drop.RectFragment = engine::RectTransformOf(fragment);
    drop.RectUI = engine::RectTransformOf(ui);
    // Each slot waits 0.08 longer than the one before it, so the drop-ins follow one another:
    // index 0 gets 0 and index 3 gets 0.24.
    drop.TweenDelay = 0.08f * static_cast<float>(index);
}

void BuildDarkmatterItem(engine::GameObject& root, ::ControlDarkmatterItem& item) {
    engine::Image& panel = ChildPanel("RectParent", root, {0, 0}, {300, 380}, PanelStyle::Card);
    engine::GameObject& body = panel.GetGameObject();
    item.RectParent = engine::RectTransformOf(body);
    // The card has two buttons: this one covers the whole body, and ButtonPurchase sits inside it.
    item.ButtonSelf = &body.AddComponent<CButton>();
    // Both parts rest at the origin: the drop-in ends there.
    engine::GameObject& fragment = Child("RectFragment", body, {0, 0}, {300, 380});
    ChildIcon("ImageDarkmatter", fragment, {0, 60}, {170, 170}, "sprite/shop/products/darkmatter_package");
    engine::GameObject& ui = Child("RectUI", body, {0, 0}, {300, 380});
    item.TextTitle = &SizedToFit(ChildText("TextTitle", ui, {-24, 166}, {236, 32}, TextRole::Body), 14);
    item.TextAmount = &ChildText("TextAmount", ui, {-30, -54}, {160, 34}, TextRole::Heading, Palette::Gold);
    item.TextBonus = &ChildText("TextBonus", ui, {70, -54}, {100, 30}, TextRole::Body, Palette::Mint);
    item.TextOriginalPrice = &ChildText("TextOriginalPrice", ui, {-70, -94}, {110, 26}, TextRole::Label, Palette::Mist);
    item.TextDiscountRatio = &ChildText("TextDiscountRatio", ui, {64, -94}, {130, 26}, TextRole::Label, Palette::Danger);
    CButton& buy = ChildButton("ButtonPurchase", ui, {0, -144}, {200, 48}, "", ButtonStyle::Gold);
    if (engine::GameObject* label = buy.GetGameObject().Find("Label")) label->SetActive(false);
    item.ButtonPurchase = &buy;
    item.ImagePackagePriceKey = &ChildPicture("ImagePackagePriceKey", buy.GetGameObject(), {-58, 0}, {30, 30});
    item.TextPackagePrice = &ChildText("TextPackagePrice", buy.GetGameObject(), {14, 0}, {120, 34}, TextRole::Body, Palette::TextOnLight);
    // Attached to the body and not to RectUI, so the badge does not travel with the drop-in parts.
    item.ImageBonus = &Child("ImageBonus", body, {116, 166}, {56, 56}).AddComponent<CImage>();
    item.ImageBonus->SetSprite(engine::Content::LoadResource<engine::Sprite>("sprite/shop/products/bonus_badge"));
    item.ImageBonus->raycastTarget = false;
    item.RectFragment = engine::RectTransformOf(fragment);
    item.RectUI = engine::RectTransformOf(ui);
    // No wait, so it starts level with the fragment slot of index 0.
    item.TweenDelay = 0.0f;
}

// Used for two tabs that differ only in object name and heading. The large item spans x -520 to
// -220 and the row spans -180 to 520, which leaves a gap of 40 between them and 30 at either side
// of the 1100 wide panel.
ControlShopTabFragment& BuildFragmentTab(engine::GameObject& frame, const char* name, const char* headingKey) {
    engine::GameObject& tab = TabRoot(name, frame, headingKey);
    auto& panel = tab.AddComponent<ControlShopTabFragment>();
    engine::GameObject& darkmatter = Child("ControlDarkmatterItem", tab, {-370, -20}, {300, 380});
    panel.ControlDarkmatterItem = &darkmatter.AddComponent<::ControlDarkmatterItem>();
    // The component has to be added before this call, because the builder fills its fields by
    // reference.
    BuildDarkmatterItem(darkmatter, *panel.ControlDarkmatterItem);
    engine::ScrollRect& row = ChildRow("ScrollRectFragment", tab, {170, -20}, {700, 260}, 12);
    panel.ScrollRectFragment = &row;
    // Relies on ChildRow having put the layout group on the content object; the field would be
    // empty if the group moved elsewhere.
    panel.LayoutGroupFragment = row.content->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>();
    panel.RectRebuildFragment = &row.content->GetGameObject().AddComponent<RectRebuildLayout>();
    // The slots are made once, in a fixed number, instead of being copied from a template.
    // FragmentItems keeps them in left to right order, the same order the delays follow.
    for (int i = 0; i < static_cast<int>(ControlShopTabFragment::FragmentSlots); ++i) {
        engine::GameObject& slot = Child("ControlFragmentItem", row.content->GetGameObject(), {0, 0}, {176, 230});
        auto& item = slot.AddComponent<::ControlFragmentItem>();
        auto& drop = slot.AddComponent<::ControlFragmentItem2>();
        BuildFragmentSlot(slot, item, drop, i);
        panel.FragmentItems.emplace_back(&item);
    }
    return panel;
}

// A section of the character tab: its toggle, its mask that opens and the row its tiles go in.
void BuildCharacterSection(engine::GameObject& tab, float y, const char* key, engine::Ref<engine::Toggle>& toggle,
                           engine::Ref<engine::RectTransform>& mask, engine::Ref<engine::RectTransform>& parent) {
    engine::Toggle& box = ChildCheckBox("Toggle", tab, {-500, y}, {40, 40});
    // Set without notifying, so no listener runs while the section is still being put together.
    box.SetIsOnWithoutNotify(false);
    toggle = &box;
    ChildCaption("Caption", tab, {-500, y - 36}, {90, 26}, key, TextRole::Caption);
    // Width 0 means the section starts closed. With the pivot on the left edge, widening the mask
    // opens it to the right from x -460, just past the toggle, whose right edge is at -480.
    engine::GameObject& maskObject = Child("RectMask", tab, {-460, y}, {0, 240});
    auto* maskRect = engine::RectTransformOf(maskObject);
    maskRect->SetPivot({0.0f, 0.5f});
    maskObject.AddComponent<engine::RectMask2D>();
    mask = maskRect;
    // Full width from the start and merely clipped by the mask. Fully open it would reach from
    // -460 to 520, still inside the panel's right edge at 550.
    engine::GameObject& row = Child("RectParent", maskObject, {0, 0}, {980, 240});
    auto* rowRect = engine::RectTransformOf(row);
    // Tied to the left edge of the mask, so the tiles stand still while the mask widens over them.
    rowRect->SetAnchorMin({0.0f, 0.5f});
    rowRect->SetAnchorMax({0.0f, 0.5f});
    rowRect->SetPivot({0.0f, 0.5f});
    rowRect->SetAnchoredPosition({0, 0});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 12;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childControlWidth = layout.childControlHeight = false;
    row.AddComponent<RectRebuildLayout>();
    // toggle, mask and parent are references to the caller's fields, so the section is wired up
    // once this last one is set.
    parent = rowRect;
}

// ---- detail panels ----

// The panel's own object dims the tab it lies over; its card holds the parts.
struct DetailRootParts {
    // Carries the detail component and the scrim; showing or hiding the panel means switching this
    // object.
    engine::GameObject* root;
    // Parent for the visible parts, so they keep their place relative to the card.
    engine::GameObject* card;
};

DetailRootParts DetailRoot(const char* name, engine::GameObject& frame) {
    engine::GameObject& root = Child(name, frame, {0, 0}, kShopPanelSize);
    auto& scrim = root.AddComponent<engine::Image>();
    scrim.color = Palette::Scrim;
    engine::Image& card = ChildPanel("Card", root, {0, -14}, kDetailSize, PanelStyle::Popup);
    // Hidden until a product is opened; otherwise its scrim would dim the tabs from the start.
    root.SetActive(false);
    return {&root, &card.GetGameObject()};
}

// The body, the bottom bar, the picture area and the back button, each fading as its own clip.
struct DetailParts {
    engine::GameObject* body;
    engine::GameObject* bottom;
    engine::GameObject* area;
    // Null unless the layout was asked for a back button.
    engine::GameObject* back;
};

// Clips are paired with parts by position: body, bottom, area, back. The caller's ClipNames must
// follow that order and hold at least clipCount entries, and the list receives the animations in
// the same order.
DetailParts DetailLayout(engine::GameObject& panel, const std::string_view* clips, size_t clipCount, std::vector<engine::Ref<::AnimationController>>& list,
                         size_t areaIndex, bool backButton) {
    // Value initialised, so back is null when backButton is false. Such callers must add a close
    // button of their own and must not dereference it.
    DetailParts parts{};
    parts.body = &Child("Body", panel, {170, 30}, {560, 360});
    parts.bottom = &Child("Bottom", panel, {170, -176}, {560, 80});
    parts.area = &Child("Area", panel, {-270, 10}, {360, 400});
    ChildPanel("AreaBack", *parts.area, {0, 0}, {360, 400}, PanelStyle::Inset);
    std::vector<engine::GameObject*> order{parts.body, parts.bottom};
    // With any areaIndex but 2 the area is still built but gets no clip, and the back button then
    // takes clips[2] instead of clips[3].
    if (areaIndex == 2) order.push_back(parts.area);
    if (backButton) {
        parts.back = &Child("Back", panel, {430, 180}, {64, 64});
        order.push_back(parts.back);
    }
    // Stops at the shorter of the two counts. Four parts with three names would leave the last
    // part, the back button, without a fade.
    for (size_t i = 0; i < order.size() && i < clipCount; ++i) list.emplace_back(&ShopParts::FadeClip(*order[i], clips[i]));
    return parts;
}

CRichText& DetailTitle(engine::GameObject& body) {
    return SizedToFit(ChildText("TextTitle", body, {0, 150}, {540, Theme::LineHeight(TextRole::Title)}, TextRole::Title), 18);
}

CRichText& DetailContent(engine::GameObject& body) {
    CRichText& text = ChildText("TextContent", body, {0, 40}, {540, 160}, TextRole::Body, Palette::Mist);
    // Text starts at the top left, so a short description begins under the title and does not
    // float in the middle of the box.
    text.alignment = engine::TextAnchor::UpperLeft;
    return text;
}

// Placed at the origin of its parent. Inside the 64 by 64 back holder it leaves a margin of 4 and
// fades along with that holder's clip.
CButton& CloseButton(engine::GameObject& parent) {
    return ChildIconButton("ButtonClose", parent, {0, 0}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
}

engine::Image& Blocker(engine::GameObject& panel) {
    engine::Image& block = Child("ImageBlockAnimating", panel, {0, 0}, kDetailSize).AddComponent<engine::Image>();
    // Transparent, so when it is activated it covers the card without changing how the card looks.
    block.color = engine::Color::Clear();
    block.GetGameObject().SetActive(false);
    return block;
}

ControlPurchaseButton& DetailPurchase(engine::GameObject& bottom) {
    // Keeps the button's centre 130 from the right end of the bar, whatever the bar's width: 560
    // gives x = 150 and 880 gives x = 310. The bar must have its final size before this call.
    const float x = engine::RectTransformOf(bottom)->SizeDelta().x / 2.0f - 130.0f;
    return BuildShopPurchaseButton(bottom, x, 0);
}

void BuildNoteSkinDetail(engine::GameObject& frame, PopupShop& popup) {
    const DetailRootParts root = DetailRoot("ControlProductNoteSkinDetailItem", frame);
    engine::GameObject& panel = *root.card;
    auto& detail = root.root->AddComponent<ControlProductNoteSkinDetailItem>();
    const DetailParts parts =
        DetailLayout(panel, ControlProductNoteSkinDetailItem::ClipNames, std::size(ControlProductNoteSkinDetailItem::ClipNames), detail.AnimationUiList, 2, true);
    detail.TextTitle = &DetailTitle(*parts.body);
    // Title and text are narrowed to 400 because the body shrinks from 560 to 420 further down.
    detail.TextTitle->GetRectTransform()->SetSizeDelta({400, Theme::LineHeight(TextRole::Title)});
    detail.TextContent = &DetailContent(*parts.body);
    detail.TextContent->GetRectTransform()->SetSizeDelta({400, 120});
    detail.TextContent->GetRectTransform()->SetAnchoredPosition({0, 50});
    engine::ScrollRect& items = ChildRow("ScrollItem", *parts.bottom, {-230, 0}, {400, 80}, 8);
    detail.ScrollItem = &items;
    // One reward slot is built as the template. It lives in the row's content but is switched off,
    // so it does not appear as an item itself.
    engine::Ref<engine::GameObject> slot = engine::Build("ControlItem", MissionRowLook::BuildRewardSlot, &items.content->GetGameObject());
    slot->SetActive(false);
    detail.ControlItemTemplate = slot->GetComponent<ControlItem>();
    // The preview shows at half the screen; its area is shown smaller.
    engine::RectTransformOf(*parts.area)->SetAnchoredPosition({-210, 30});
    engine::RectTransformOf(*parts.area)->SetSizeDelta({444, 262});
    // The backing panel has a fixed size of its own and does not follow the area, so it is resized
    // separately. It is found by the name DetailLayout gives it, and a renamed panel would
    // silently keep 360 by 400.
    if (engine::GameObject* back = parts.area->Find("AreaBack")) engine::RectTransformOf(*back)->SetSizeDelta({444, 262});
    engine::GameObject& field = Child("RectPreview", *parts.area, {0, 0}, {640, 360});
    // 640 by 360 at 0.66 becomes about 422 by 238, which fits the 444 by 262 area with a margin of
    // 11 to 12 on each side.
    field.GetTransform().SetLocalScale({0.66f, 0.66f, 1.0f});
    detail.CtrPreviewPlaySkin = &PreviewPlaySkinHelper::AddPreview("ControlPreviewPlaySkin", field, {0, 0}, {640, 360});
    // Moved right to make room for the wider area: the area now ends at x 12 and the body, 420
    // wide around 240, begins at 30.
    engine::RectTransformOf(*parts.body)->SetAnchoredPosition({240, 30});
    engine::RectTransformOf(*parts.body)->SetSizeDelta({420, 360});
    engine::RectTransformOf(*parts.bottom)->SetAnchoredPosition({0, -176});
    // Has to come before DetailPurchase, which reads this width to place the button.
    engine::RectTransformOf(*parts.bottom)->SetSizeDelta({880, 80});
    detail.CtrPurchaseButton = &DetailPurchase(*parts.bottom);
    detail.ButtonClose = &CloseButton(*parts.back);
    detail.ImageBlockAnimating = &Blocker(panel);
    // The links go both ways: the panel keeps the popup, and the popup lists the panel.
    detail.popupShop = &popup;
    popup.ControlProductDetailItems.emplace_back(&detail);
}

void BuildCharacterSkinDetail(engine::GameObject& frame, PopupShop& popup) {
    const DetailRootParts root = DetailRoot("ControlProductCharacterSkinDetailItem", frame);
    engine::GameObject& panel = *root.card;
    auto& detail = root.root->AddComponent<ControlProductCharacterSkinDetailItem>();
    // The count is written by hand, so ClipNames must have at least four entries: body, bottom,
    // area and back.
    const DetailParts parts = DetailLayout(panel, ControlProductCharacterSkinDetailItem::ClipNames, 4, detail.AnimationControllerUI, 2, true);
    // Here the whole body serves as RectInfo, unlike the darkmatter panel, which gives it a small
    // child.
    detail.RectInfo = engine::RectTransformOf(*parts.body);
    detail.TextTitle = &DetailTitle(*parts.body);
    detail.TextContent = &DetailContent(*parts.body);
    // An empty holder inside the picture area; nothing is put in it while building.
    detail.RectCharacter = engine::RectTransformOf(Child("RectCharacter", *parts.area, {0, -20}, {340, 380}));
    detail.ButtonPreview = &ChildButton("ButtonPreview", *parts.bottom, {-150, 0}, {180, 52}, "popup.shop.product.preview", ButtonStyle::Secondary);
    detail.CtrPurchaseButton = &DetailPurchase(*parts.bottom);
    detail.ButtonClose = &CloseButton(*parts.back);
    detail.ImageBlockAnimating = &Blocker(panel);
    detail.popupShop = &popup;
    popup.ControlProductDetailItems.emplace_back(&detail);
}

void BuildDarkmatterDetail(engine::GameObject& frame, PopupShop& popup) {
    const DetailRootParts root = DetailRoot("ControlProductDarkmatterDetailItem", frame);
    engine::GameObject& panel = *root.card;
    auto& detail = root.root->AddComponent<ControlProductDarkmatterDetailItem>();
    const DetailParts parts = DetailLayout(panel, ControlProductDarkmatterDetailItem::ClipNames, 4, detail.AnimationUIList, 2, true);
    // An empty 10 by 10 child of the body, so moving or resizing it leaves the title and the text
    // alone.
    detail.RectInfo = engine::RectTransformOf(Child("RectInfo", *parts.body, {0, 0}, {10, 10}));
    detail.TextTitle = &DetailTitle(*parts.body);
    detail.TextContent = &DetailContent(*parts.body);
    // Shorter and higher than the default to clear the amounts row. The text now covers y 15 to
    // 125 and the row covers -110 to -30; the default box would reach down to -40 and overlap it.
    detail.TextContent->GetRectTransform()->SetSizeDelta({540, 110});
    detail.TextContent->GetRectTransform()->SetAnchoredPosition({0, 70});
    ChildIcon("Package", *parts.area, {0, 30}, {260, 260}, "sprite/shop/products/darkmatter_package");
    // One row with two groups: the darkmatter icon, amount and bonus on the left, the energy icon
    // and amount on the right.
    engine::GameObject& amounts = Child("Amounts", *parts.body, {0, -70}, {540, 80});
    detail.ImageDarkmatter = &ChildPicture("ImageDarkmatter", amounts, {-230, 0}, {48, 48});
    detail.ImageDarkmatter->SetSprite(engine::Content::LoadResource<engine::Sprite>("sprite/itemicon/itemicon_darkmatter"));
    detail.TextDarkmatter = &ChildText("TextDarkmatter", amounts, {-150, 0}, {110, 40}, TextRole::Heading, Palette::Gold);
    detail.TextBonusDarkmatter = &ChildText("TextBonusDarkmatter", amounts, {-40, 0}, {110, 40}, TextRole::Body, Palette::Mint);
    detail.ImageEnergy = &ChildPicture("ImageEnergy", amounts, {60, 0}, {48, 48});
    detail.ImageEnergy->SetSprite(engine::Content::LoadResource<engine::Sprite>("sprite/itemicon/itemicon_energy.green"));
    detail.TextEnergy = &ChildText("TextEnergy", amounts, {140, 0}, {110, 40}, TextRole::Heading, Palette::Mint);
    // Covers x 40 to 260 in the bar, while the sale label covers -135 to 15, so the two stay 25
    // apart.
    engine::GameObject& price = Child("RectPrice", *parts.bottom, {150, 0}, {220, 56});
    detail.RectPrice = engine::RectTransformOf(price);
    CButton& buy = ChildButton("ButtonPackagePurchase", price, {0, 0}, {220, 56}, "", ButtonStyle::Gold);
    if (engine::GameObject* label = buy.GetGameObject().Find("Label")) label->SetActive(false);
    detail.ButtonPackagePurchase = &buy;
    detail.ImagePackagePriceKey = &ChildPicture("ImagePackagePriceKey", buy.GetGameObject(), {-64, 0}, {34, 34});
    detail.TextPrice = &ChildText("TextPrice", buy.GetGameObject(), {16, 0}, {120, 36}, TextRole::Heading, Palette::TextOnLight);
    engine::GameObject& sale = Child("ControlSaleLabelItem", *parts.bottom, {-60, 0}, {150, 30});
    auto& label = sale.AddComponent<::ControlSaleLabelItem>();
    label.TextBeforeDiscountPrice = &ChildText("TextBeforeDiscountPrice", sale, {-40, 0}, {70, 26}, TextRole::Label, Palette::Mist);
    label.TextDiscountRatio = &ChildText("TextDiscountRatio", sale, {40, 0}, {80, 26}, TextRole::Label, Palette::Danger);
    // The label component shows the price before the discount and the ratio, so both texts must be
    // set on it before the panel uses it.
    detail.ControlSaleLabelItem = &label;
    detail.rebuild = &parts.body->AddComponent<RectRebuildLayout>();
    detail.ButtonClose = &CloseButton(*parts.back);
    detail.ImageBlockAnimating = &Blocker(panel);
    detail.popupShop = &popup;
    popup.ControlProductDetailItems.emplace_back(&detail);
}

void BuildStickerDetail(engine::GameObject& frame, PopupShop& popup) {
    const DetailRootParts root = DetailRoot("ControlProductStickerDetailItem", frame);
    engine::GameObject& panel = *root.card;
    auto& detail = root.root->AddComponent<ControlProductStickerDetailItem>();
    // Three clips and no back part: body, bottom and area fade, and parts.back is null here.
    const DetailParts parts = DetailLayout(panel, ControlProductStickerDetailItem::ClipNames, 3, detail.AnimtionUi, 2, false);
    detail.TextTitle = &DetailTitle(*parts.body);
    // An empty holder for the sticker, whereas the charming panel has a ready picture in the same
    // spot.
    detail.RectSticker = engine::RectTransformOf(Child("RectSticker", *parts.area, {0, 0}, {300, 300}));
    detail.CTR_PurchaseButton = &DetailPurchase(*parts.bottom);
    // Sits directly on the card at the place where the other panels have their back holder. It
    // belongs to no clip, so it does not fade with the rest.
    detail.ButtonClose = &ChildIconButton("ButtonClose", panel, {430, 180}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    detail.ImageBlockAnimating = &Blocker(panel);
    detail.popupShop = &popup;
    popup.ControlProductDetailItems.emplace_back(&detail);
}

void BuildCharmingDetail(engine::GameObject& frame, PopupShop& popup) {
    const DetailRootParts root = DetailRoot("ControlProductCharmingDetailItem", frame);
    engine::GameObject& panel = *root.card;
    auto& detail = root.root->AddComponent<ControlProductCharmingDetailItem>();
    // Same arrangement as the sticker panel: three clips, no back part and a close button placed
    // on the card itself.
    const DetailParts parts = DetailLayout(panel, ControlProductCharmingDetailItem::ClipNames, 3, detail.AnimtionUi, 2, false);
    detail.TextTitle = &DetailTitle(*parts.body);
    detail.ImageCharming = &ChildPicture("ImageCharming", *parts.area, {0, 0}, {300, 300});
    detail.CTR_PurchaseButton = &DetailPurchase(*parts.bottom);
    detail.ButtonClose = &ChildIconButton("ButtonClose", panel, {430, 180}, {56, 56}, "sprite/icon/back", ButtonStyle::Quiet);
    detail.ImageBlockAnimating = &Blocker(panel);
    detail.popupShop = &popup;
    popup.ControlProductDetailItems.emplace_back(&detail);
}

void BuildBackgroundDetail(engine::GameObject& frame, PopupShop& popup) {
    const DetailRootParts root = DetailRoot("ControlProductBackgroundDetailItem", frame);
    engine::GameObject& panel = *root.card;
    auto& detail = root.root->AddComponent<ControlProductBackgroundDetailItem>();
    // Does without DetailLayout, because the background needs nearly the full width. One body
    // fills the card and fades as a single clip, together with title and buttons.
    engine::GameObject& body = Child("Body", panel, {0, 0}, kDetailSize);
    detail.AnimationUIList.emplace_back(&ShopParts::FadeClip(body, ControlProductBackgroundDetailItem::ClipNames[0]));
    engine::GameObject& view = Child("Background", body, {0, 30}, {900, 320});
    // The generated background may be larger than its 900 by 320 window, so it is cut at the
    // edges.
    view.AddComponent<engine::RectMask2D>();
    detail.ControlBackground = &view.AddComponent<ControlBackgroundGenerator>();
    detail.TextTitle = &DetailTitle(body);
    // Raised from 150 to 196, level with the top edge of the window, which lies at 30 + 160 = 190.
    detail.TextTitle->GetRectTransform()->SetAnchoredPosition({0, 196});
    detail.ButtonPreview = &ChildButton("ButtonPreview", body, {-140, -176}, {180, 52}, "popup.shop.product.preview", ButtonStyle::Secondary);
    // There is no bottom bar to measure, so the position is given directly. The window ends at y
    // -130, and this row is centred below it at -176.
    detail.CtrPurchaseButton = &BuildShopPurchaseButton(body, 160, -176);
    engine::GameObject& back = Child("Back", panel, {430, 180}, {64, 64});
    // Second and last clip of this panel, so ClipNames needs at least two entries: the body first,
    // then the back button.
    detail.AnimationUIList.emplace_back(&ShopParts::FadeClip(back, ControlProductBackgroundDetailItem::ClipNames[1]));
    detail.ButtonClose = &CloseButton(back);
    // The namespace matters: the local Blocker returns an Image, while this panel keeps a touch
    // blocker in CtrPreventTouch.
    detail.CtrPreventTouch = &ShopParts::Blocker(panel);
    detail.popupShop = &popup;
    popup.ControlProductDetailItems.emplace_back(&detail);
}

}  // namespace

// Expects a popup whose lists are still empty, since it only appends; a second call would add
// every tab and panel again.
void BuildPopupShop(engine::GameObject& root, PopupShop& popup) {
    // Larger than a tab by Spacing::XL in both directions, which leaves half of that as a border
    // on each side.
    engine::Image& frame = ChildPanel("Frame", root, {0, -20}, kShopPanelSize + engine::Vector2{Spacing::XL, Spacing::XL}, PanelStyle::Popup);
    engine::GameObject& holder = frame.GetGameObject();

    // Tabs are appended in a fixed order: currency 0, music 1, note skin 2, darkmatter 3,
    // character 4. Moving one of these blocks changes the index of the tabs after it.
    popup.ControlShopTabs.emplace_back(&BuildFragmentTab(holder, "ControlShopTabFragment", "popup.shop.tab.currency"));
    // Gets only its heading and its component here, with no row or tile template.
    popup.ControlShopTabs.emplace_back(&TabRoot("ControlShopTabPack", holder, "popup.shop.tab.music").AddComponent<ControlShopTabPack>());

    engine::GameObject& noteTab = TabRoot("ControlShopTabNoteSkin", holder, "popup.shop.tab.noteskin");
    auto& notes = noteTab.AddComponent<ControlShopTabNoteSkin>();
    engine::ScrollRect& noteRow = ChildRow("ScrollRect", noteTab, {0, -10}, {1060, 300}, 16);
    notes.ScrollRect = &noteRow;
    notes.LayoutContent = noteRow.content->GetGameObject().GetComponent<engine::HorizontalLayoutGroup>();
    notes.RectRebuild = &noteRow.content->GetGameObject().AddComponent<RectRebuildLayout>();
    // The template is a child of the tab and not of the row's content, so the row's layout and
    // width depend only on the tiles put there later.
    engine::Ref<engine::GameObject> noteTile = engine::Build("ControlProductNoteSkinItem2", BuildNoteSkinTile, &noteTab);
    noteTile->SetActive(false);
    notes.ControlProductNoteSkinItem2Template = noteTile->GetComponent<ControlProductNoteSkinItem2>();
    popup.ControlShopTabs.emplace_back(&notes);

    // Has the same component type as tab 0, so a search by type cannot tell the two apart; the
    // object name or the position in the list can.
    popup.ControlShopTabs.emplace_back(&BuildFragmentTab(holder, "ControlShopTabDarkmatter", "popup.shop.tab.darkmatter"));

    engine::GameObject& characterTab = TabRoot("ControlShopTabCharacterSkin", holder, "popup.shop.tab.character");
    auto& characters = characterTab.AddComponent<ControlShopTabCharacterSkin>();
    // The section helper writes the toggle, mask and parent straight into these fields. The two
    // sections are independent of each other, and both start closed.
    BuildCharacterSection(characterTab, 70, "popup.shop.section.character", characters.ToggleCharacter, characters.RectCharacterMask,
                          characters.RectCharacterParent);
    BuildCharacterSection(characterTab, -180, "popup.shop.section.skin", characters.ToggleCharacterSkin, characters.RectCharacterSkinMask,
                          characters.RectCharacterSkinParent);
    // Both sections belong to one component with a single tile template, kept inactive under the
    // tab and outside either row.
    engine::Ref<engine::GameObject> characterTile = engine::Build("ControlProductCharacterItem", BuildCharacterTile, &characterTab);
    characterTile->SetActive(false);
    characters.ControlProductCharacterItemTemplate = characterTile->GetComponent<ControlProductCharacterItem>();
    popup.ControlShopTabs.emplace_back(&characters);

    // Detail panels are created after the tabs in the same holder, so they come later among its
    // children and lie over the open tab.
    BuildPackDetailPanel(holder, popup);
    BuildNoteSkinDetail(holder, popup);
    BuildCharacterSkinDetail(holder, popup);
    BuildDarkmatterDetail(holder, popup);
    BuildStickerDetail(holder, popup);
    BuildCharmingDetail(holder, popup);
    BuildBackgroundDetail(holder, popup);
}

}  // namespace Tonvale::Shop
