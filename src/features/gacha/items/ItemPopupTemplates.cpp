/*
 * Builds the object trees of three item popups in code and hands the popups references to the
 * parts they drive. Registration pairs each popup type with a builder, which receives the popup's
 * root and the popup component and fills its fields. The builders share helpers for the panel, the
 * scroll areas and the item slot, so a change to a helper shows in several popups. Rows and slots
 * that repeat are built once per popup as an inactive template, beside the scroll area and not
 * inside it.
 */
#include "features/gacha/items/ItemPopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/PopupShowAllItems.h"
#include "features/gacha/items/ControlItemTooltipDetail.h"
#include "features/gacha/items/PopupItemTooltip.h"
#include "features/gacha/items/PopupRandomBoxDetail.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/items/ControlHowToGetItem.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Gacha {

namespace {

constexpr engine::Vector2 kSlotSize{112, 112};
// Keep slot sizes square: the picture's scale comes from the width alone, while vertical offsets
// come from the height.
constexpr engine::Vector2 kLargeSlotSize{200, 200};
// Fits the list it is meant for: 530 wide less 10 of padding on both sides leaves 510 for a row of
// 500.
constexpr engine::Vector2 kHowToGetSize{500, 76};

// A slot of `size`: its card, the picture and the amount below it.
void BuildSlot(engine::GameObject& root, UI::ControlItem& slot, engine::Vector2 size) {
    // Needs a RectTransform already on the root, so the callers add one before they call this.
    root.GetComponent<engine::RectTransform>()->SetSizeDelta(size);
    // This image is both the visible card and, further down, the button's target graphic, so it
    // has to exist before the button is wired.
    slot.ImageBackground = &root.AddComponent<UI::CImage>();
    UI::Theme::ApplyFrame(*slot.ImageBackground, {"sprite/gacha/reward_slot", engine::Color::White(), UI::Palette::Text});
    engine::GameObject& info = UI::Child("RectInfo", root, {0, 0}, size);
    slot.RectInfo = engine::RectTransformOf(info);
    // The icon keeps a reward slot's size: a larger card scales its picture up.
    const float picture = kSlotSize.x * 0.72f;
    // Only the holder is scaled, so the icon keeps one layout size of 112 * 0.72 = 80.64. For the
    // large slot the scale is 200 / 112, about 1.79, which shows the picture at 144, again 72% of
    // the card.
    const float scale = size.x / kSlotSize.x;
    engine::GameObject& holder = UI::Child("Picture", info, {0, size.y * 0.08f}, {picture, picture});
    engine::RectTransformOf(holder)->SetLocalScale({scale, scale, 1.0f});
    // The loader sits on the holder and the image on its child, so the loader has to be told which
    // image it fills. The slot refers to that same image.
    auto& loader = holder.AddComponent<UI::ControlAddressableImageLoader>();
    auto& icon = UI::Child("Icon", holder, {0, 0}, {picture, picture}).AddComponent<UI::CImage>();
    icon.preserveAspect = true;
    // Keeps the picture from catching the tap meant for the card's button beneath it.
    icon.raycastTarget = false;
    loader.ImageSelf = &icon;
    slot.ImageRewardItem = &icon;
    slot.ControlAddressableImageLoader = &loader;
    // Placed by the card's own size, outside the scaled holder, so the text isn't enlarged with
    // the picture. For a 112 slot the centre is 40.32 below the middle, and the 26 high line ends
    // at 53.32, just inside the edge at 56.
    slot.TextAmount = &UI::ChildText("TextAmount", info, {0, -size.y * 0.36f}, {size.x - 8, 26}, UI::TextRole::Label, UI::Palette::Gold);
    slot.TextAmount->fontStyle = engine::FontStyle::Bold;
    // The whole card takes the tap that opens the floating tooltip.
    auto& button = root.AddComponent<UI::CButton>();
    button.targetGraphic = slot.ImageBackground.Get();
    slot.ButtonSelf = &button;
}

void BuildListSlot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    BuildSlot(root, root.AddComponent<UI::ControlItem>(), kSlotSize);
}

// Same layout as the list slot, but the component is the tooltip's own type, which BuildSlot fills
// through its ControlItem part.
void BuildLargeSlot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto& slot = root.AddComponent<UI::ControlItemTooltipDetail>();
    BuildSlot(root, slot, kLargeSlotSize);
}

void BuildHowToGetItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kHowToGetSize);
    auto& line = root.AddComponent<UI::ControlHowToGetItem>();
    auto& back = root.AddComponent<UI::CImage>();
    UI::Theme::ApplyFrame(back, {"sprite/gacha/howtoget_row", engine::Color::White(), UI::Palette::Text});
    // The row's background is decoration and takes no taps.
    back.raycastTarget = false;
    // The shadow sits a little below and behind the description.
    line.TextDescriptionShadow =
        &UI::ChildText("TextDescriptionShadow", root, {-68, -2}, {330, 60}, UI::TextRole::Body, UI::Palette::Scrim.WithAlpha(0.6f));
    // Comes after the shadow so that it is the later sibling and lies over it; the shadow is
    // offset by 2 to the right and 2 down.
    line.TextDescription = &UI::ChildText("TextDescription", root, {-70, 0}, {330, 60}, UI::TextRole::Body);
    for (UI::CRichText* text : {line.TextDescriptionShadow.Get(), line.TextDescription.Get()}) text->alignment = engine::TextAnchor::MiddleLeft;
    // The text spans -235 to 95 and the button 106 to 238, so a wider description would run into
    // the button.
    line.ButtonMoveToGet = &UI::ChildButton("ButtonMoveToGet", root, {172, 0}, {132, 52}, "popup.userprofile.goto", UI::ButtonStyle::Primary);
}

// A vertical list of `size` under `parent`, its rows `spacing` apart from the top.
engine::ScrollRect& VerticalList(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, float spacing) {
    engine::ScrollRect& scroll = UI::ChildScrollView(name, parent, position, size);
    auto& stack = scroll.content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = spacing;
    stack.padding = {10, 10, 10, 10};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    // The layout only positions the rows: with control and expansion off, each keeps the size its
    // own builder gave it.
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    return scroll;
}

// A grid of slots of `size` under `parent`.
engine::ScrollRect& SlotGrid(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::ScrollRect& scroll = UI::ChildScrollView(name, parent, position, size);
    auto& grid = scroll.content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    // Must match the size the list slot is built with, since the parts inside a slot have fixed
    // sizes and don't follow the cell.
    grid.cellSize = kSlotSize;
    grid.spacing = {UI::Spacing::M, UI::Spacing::M};
    grid.padding = {16, 16, 16, 16};
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    return scroll;
}

// Stretches the root over its parent and centres a panel of fixed size in it. The panel is
// returned because the visible content goes there, while templates are attached to the root.
engine::GameObject& Frame(engine::GameObject& root, engine::Vector2 size) {
    engine::RectTransformOf(root)->Stretch();
    engine::GameObject& frame = UI::Child("Frame", root, {0, 0}, size);
    UI::Theme::ApplyPanel(frame.AddComponent<engine::Image>(), UI::PanelStyle::Popup);
    return frame;
}

void BuildPopupItemTooltip(engine::GameObject& root, UI::PopupItemTooltip& popup) {
    // A tap beside the frame closes the popup.
    auto& outside = root.AddComponent<UI::CImage>();
    // Fully transparent: the image exists to give the button a surface over the whole root, not to
    // be seen.
    outside.color = engine::Color{0, 0, 0, 0};
    auto& outsideButton = root.AddComponent<UI::CButton>();
    outsideButton.targetGraphic = &outside;
    // With no transition the button's states leave the invisible graphic as it is.
    outsideButton.transition = engine::Selectable::Transition::None;
    popup.ButtonClose = &outsideButton;

    engine::GameObject& frame = Frame(root, {1000, 600});
    popup.ButtonCloseDetail = &UI::ChildIconButton("ButtonCloseDetail", frame, {450, 250}, {56, 56}, "sprite/icon/close", UI::ButtonStyle::Quiet);

    // The item on the left: the large slot on its stage, its name and kind.
    engine::GameObject& left = UI::Child("RectItem", frame, {-260, 0}, {400, 560});
    UI::ChildIcon("ImageStage", left, {0, 96}, {300, 300}, "sprite/gacha/item_detail_stage");
    // Built after the stage image so that it lies over it. Both are centred at {0, 96}, which
    // leaves 50 of the 300 wide stage visible on either side of the 200 slot.
    engine::Ref<engine::GameObject> large = engine::Build("ControlItemTooltipDetail", BuildLargeSlot, &left);
    engine::RectTransformOf(*large)->SetAnchoredPosition({0, 96});
    popup.ItemTooltipDetail = large->GetComponent<UI::ControlItemTooltipDetail>();
    popup.TextName = &UI::SizedToFit(UI::ChildText("TextName", left, {0, -96}, {380, 44}, UI::TextRole::Heading), 18);
    popup.TextCategory = &UI::ChildText("TextCategory", left, {0, -140}, {380, 30}, UI::TextRole::Label, UI::Palette::Sky);
    popup.TextDescription = &UI::ChildText("TextDescription", left, {0, -208}, {380, 96}, UI::TextRole::Body, UI::Palette::Mist);

    // The ways to obtain it on the right.
    engine::GameObject& right = UI::Child("RectHowToGet", frame, {215, -10}, {530, 540});
    // A fixed caption given by its text key, so the popup holds no reference to it, unlike the
    // name, category and description.
    UI::ChildCaption("TextHowToGet", right, {0, 240}, {500, UI::Theme::LineHeight(UI::TextRole::Title)}, "popup.itemtooltip.howtoget",
                     UI::TextRole::Title);
    popup.ScrollHowToGet = &VerticalList("ScrollHowToGet", right, {0, -30}, {530, 460}, UI::Spacing::S);
    // Attached to the root and not to the scroll content, so the list's layout doesn't reserve a
    // place for it; inactive, so it isn't shown itself.
    engine::Ref<engine::GameObject> line = engine::Build("ControlHowToGetItem", BuildHowToGetItem, &root);
    line->SetActive(false);
    popup.HowToGetItemTemplate = line->GetComponent<UI::ControlHowToGetItem>();
}

void BuildPopupRandomBoxDetail(engine::GameObject& root, UI::PopupRandomBoxDetail& popup) {
    engine::GameObject& frame = Frame(root, {860, 560});
    // The title is handed to the popup without a text here, because it is set per box and not by a
    // fixed key.
    popup.TextTitle = &UI::ChildText("TextTitle", frame, {0, 230}, {640, UI::Theme::LineHeight(UI::TextRole::Title)}, UI::TextRole::Title);
    popup.ButtonClose = &UI::ChildIconButton("ButtonClose", frame, {380, 230}, {56, 56}, "sprite/icon/close", UI::ButtonStyle::Quiet);
    popup.ScrollItems = &SlotGrid("ScrollItems", frame, {0, -36}, {800, 440});
    engine::Ref<engine::GameObject> slot = engine::Build("ControlItem", BuildListSlot, &root);
    slot->SetActive(false);
    popup.ItemTemplate = slot->GetComponent<UI::ControlItem>();
}

// Same frame, grid and slot template as the random box popup, but with a fixed title that needs no
// field. The two layouts are separate copies, so a change of size in one has to be repeated in the
// other to keep them alike.
void BuildPopupShowAllItems(engine::GameObject& root, UI::PopupShowAllItems& popup) {
    engine::GameObject& frame = Frame(root, {860, 560});
    UI::ChildCaption("TextTitle", frame, {0, 230}, {640, UI::Theme::LineHeight(UI::TextRole::Title)}, "popup.showallitems.title", UI::TextRole::Title);
    popup.ButtonClose = &UI::ChildIconButton("ButtonClose", frame, {380, 230}, {56, 56}, "sprite/icon/close", UI::ButtonStyle::Quiet);
    popup.ScrollItems = &SlotGrid("ScrollItems", frame, {0, -36}, {800, 440});
    engine::Ref<engine::GameObject> slot = engine::Build("ControlItem", BuildListSlot, &root);
    slot->SetActive(false);
    popup.ItemTemplate = slot->GetComponent<UI::ControlItem>();
}

}  // namespace

// The builder's second parameter has to be the popup type named in the template argument. A new
// popup here needs its own builder and its own line.
void RegisterItemPopupTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupItemTooltip>(registry, BuildPopupItemTooltip);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupRandomBoxDetail>(registry, BuildPopupRandomBoxDetail);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupShowAllItems>(registry, BuildPopupShowAllItems);
}

}  // namespace Tonvale::Gacha
