/*
 * Builds the back deal popup in code: a character with her speech bubble on the left, a scrolling
 * list of deals on the right, and a back button with a touch blocker over both. RegisterTemplate
 * gives the builder to PopupManager; the builder creates the widgets and stores pointers to them
 * in the popup's fields. One deal row is built under a hidden parent as the pattern for the list,
 * with its own pointers set in the same way. The order of steps matters where one part takes
 * another, as the random dialogue takes the character and the bubble's dialog.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/interactive/ControlPurchaseButton.h"
#include "features/shop/ShopTemplateParts.h"
#include "features/shop/backdeal/ControlDuvedaBackDealItem.h"
#include "features/shop/backdeal/PopupDuvedaBackDeal.h"
#include "features/shop/music/ShopMusicContentTemplates.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

// The slot, the purchase button, the sold-out panel and the list's width are worked out from this
// size. Offsets run from the row's centre, so the row reaches from x -320 to 320.
constexpr engine::Vector2 kRowSize{640, 124};
constexpr engine::Vector2 kSlotSize{96, 96};

// The item slot of a row: its picture on a card; the amount is in the row's name.
ControlItem& BackDealSlot(engine::GameObject& parent) {
    // The slot's centre lies at -320 + 66 = -254; with a half width of 48 its left edge is at
    // -302, 18 inside the card.
    engine::GameObject& object = Child("ControlItem", parent, {-kRowSize.x / 2 + 66, 0}, kSlotSize);
    auto& slot = object.AddComponent<ControlItem>();
    slot.ImageBackground = &object.AddComponent<CImage>();
    Theme::ApplyItemSlot(*slot.ImageBackground);
    engine::GameObject& picture = Child("Picture", object, {0, 0}, kSlotSize);
    auto& loader = picture.AddComponent<ControlAddressableImageLoader>();
    auto& icon = Child("Icon", picture, {0, 0}, {ControlItem::MaxSize, ControlItem::MaxSize}).AddComponent<CImage>();
    icon.raycastTarget = false;
    // The loader sits on the holder and fills the icon below it, so both have to be linked here,
    // and the slot is then given the loader.
    loader.ImageSelf = &icon;
    slot.ControlAddressableImageLoader = &loader;
    slot.TextAmount = &ChildText("TextAmount", object, {0, -36}, {80, 20}, TextRole::Label);
    return slot;
}

// Lays a row out in three columns: item slot, texts, purchase button. The pointers stored in the
// row component are its way to fill them for a deal.
void BuildBackDealRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kRowSize);
    auto& card = root.AddComponent<engine::Image>();
    Theme::ApplyPanel(card, PanelStyle::Card);
    auto& row = root.AddComponent<ControlDuvedaBackDealItem>();
    row.ControlItem = &BackDealSlot(root);
    row.TextCategory = &SizedToFit(ChildText("TextCategory", root, {-40, 30}, {300, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist), 12);
    // The three text boxes are 300 wide around x -40, so they share a left edge at -190, which is
    // 16 past the slot. Left alignment makes the lines start there whatever their length.
    row.TextCategory->alignment = engine::TextAnchor::MiddleLeft;
    row.TextNameAndCount =
        &SizedToFit(ChildText("TextNameAndCount", root, {-40, -2}, {300, Theme::LineHeight(TextRole::Heading)}, TextRole::Heading), 14);
    row.TextNameAndCount->alignment = engine::TextAnchor::MiddleLeft;
    row.TextPurchaseLimit = &ChildText("TextPurchaseLimit", root, {-40, -34}, {300, Theme::LineHeight(TextRole::Label)}, TextRole::Label, Palette::Mist);
    row.TextPurchaseLimit->alignment = engine::TextAnchor::MiddleLeft;
    row.ControlPurchaseButton = &Shop::BuildShopPurchaseButton(root, kRowSize.x / 2 - 130, 10);
    // Placed at the same x as the purchase button, 320 - 130 = 190, so it takes the button's place
    // when the deal is sold out.
    engine::Image& sold = ChildPanel("RectSoldOut", root, {kRowSize.x / 2 - 130, 0}, {220, 64}, PanelStyle::Inset);
    SizedToFit(ChildCaption("Label", sold.GetGameObject(), {0, 0}, {200, Theme::LineHeight(TextRole::Heading)}, "popup.duvedabackdeal.soldout",
                            TextRole::Heading),
               12);
    row.RectSoldOut = &sold.GetGameObject();
    // A row starts as purchasable; its code has to show this panel when the limit is used up.
    row.RectSoldOut->SetActive(false);
}

void BuildPopupDuvedaBackDeal(engine::GameObject& root, PopupDuvedaBackDeal& popup) {
    // Sized up front because the two fades are set by index: 0 for the main panel here, 1 for the
    // back button near the end. Entry 1 stays empty until then.
    popup.AnimationControllerList.resize(2);
    engine::Image& ground = ChildPanel("RectMain", root, {0, -20}, {1240, 640}, PanelStyle::Popup);
    engine::GameObject& main = ground.GetGameObject();
    // The index of the clip name matches the index in the list; keep the two together when fades
    // are added or moved.
    popup.AnimationControllerList[0] = &ShopParts::FadeClip(main, PopupDuvedaBackDeal::AnimationClipName(0));
    ChildIcon("Awning", main, {190, 286}, {460, 86}, "sprite/shop/hub_awning");
    ChildCaption("TextTitle", main, {190, 290}, {600, Theme::LineHeight(TextRole::Title)}, "popup.duvedabackdeal.title", TextRole::Title);

    // Duveda on the left, her touch area over her and the bubble of the lines above.
    engine::GameObject& stage = Child("RectCharacter", main, {-390, -40}, {360, 560});
    engine::GameObject& figure = Child("CharacterDuveda", stage, {0, 0}, {300, 520});
    // Has to be set before the random dialogue is built below, which reads this field.
    popup.CharacterDuveda = &Story::CharacterViewHelper::BuildCharacterImageView(figure, "sprite/shop/duveda");
    CButton& touch = Child("ButtonCharacterDialog", stage, {0, 0}, {300, 480}).AddComponent<CButton>();
    auto& touchArea = touch.GetGameObject().AddComponent<engine::Image>();
    // The image is there to give the button an area that can be touched; being clear, it leaves
    // the character visible.
    touchArea.color = engine::Color::Clear();
    touch.targetGraphic = &touchArea;
    popup.ButtonCharacterDialog = &touch;
    engine::Image& bubble = ChildPanel("ControlCharacterDialog", main, {-390, 190}, {380, 110}, PanelStyle::Card);
    // The bubble is a button too, with its own panel as the target graphic, so a tap on the text
    // panel can be handled apart from a tap on the character.
    bubble.GetGameObject().AddComponent<CButton>().targetGraphic = &bubble;
    CRichText& line = ChildText("TextDialog", bubble.GetGameObject(), {0, 0}, {350, 90}, TextRole::Body);
    line.alignment = engine::TextAnchor::UpperLeft;
    engine::GameObject& end = ChildIcon("RectEnd", bubble.GetGameObject(), {172, -40}, {14, 14}, "sprite/icon/play", Palette::Tide).GetGameObject();
    engine::Component& dialog = Story::CharacterViewHelper::BuildCharacterDialog(bubble.GetGameObject(), line, &end);
    // Joins the character and the bubble's dialog under the stage, so both must exist by now.
    popup.ControlCharacterRandomDialogue = &Story::CharacterViewHelper::BuildCharacterRandomDialogue(stage, popup.CharacterDuveda.Get(), &dialog);

    // The deals.
    engine::ScrollRect& scroll = ChildScrollView("ScrollBackDeal", main, {190, -30}, {680, 520});
    engine::GameObject& content = scroll.content->GetGameObject();
    // Narrows the content to the row's 640 and keeps its height as it is, since the fitter below
    // works that out. In the 680-wide view this leaves 20 free on both sides.
    engine::RectTransformOf(content)->SetSizeDelta({kRowSize.x, engine::RectTransformOf(content)->SizeDelta().y});
    auto& stack = content.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = Spacing::M;
    stack.padding = {0, 0, 10, 10};
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    // Rows keep their own 640 by 124 size, and spare height is not shared out between a few rows.
    stack.childControlWidth = stack.childControlHeight = false;
    stack.childForceExpandWidth = stack.childForceExpandHeight = false;
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    // The content gets as tall as its rows, which sets the scroll range. Three rows take 3 x 124 =
    // 372, plus 20 of padding and two gaps. No horizontal fit is set, so the width given above
    // stays.
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    popup.ScrollBackDeal = &scroll;
    popup.RectRebuildLayout = &content.AddComponent<RectRebuildLayout>();
    engine::GameObject& templates = Child("Templates", main, {0, 0}, {1, 1});
    // Hidden before the row is built under it, so the pattern does not show up as a deal.
    templates.SetActive(false);
    engine::Ref<engine::GameObject> row = engine::Build("ControlDuvedaBackDealItem", BuildBackDealRow, &templates);
    popup.ControlDuvedaBackDealItemTemplate = row->GetComponent<ControlDuvedaBackDealItem>();

    CButton& back = ChildIconButton("ButtonBack", root, {-580, 310}, {64, 64}, "sprite/icon/back", ButtonStyle::Quiet);
    // The button belongs to the root and not to the main panel, so it needs this second fade to
    // appear along with it.
    popup.AnimationControllerList[1] = &ShopParts::FadeClip(back.GetGameObject(), PopupDuvedaBackDeal::AnimationClipName(1));
    popup.ButtonBack = &back;
    popup.ImagePreventTouch = &ShopParts::Blocker(root);
}

}  // namespace

// The flag passed with the builder selects the currency indicators shown for this popup.
void PopupDuvedaBackDeal::RegisterTemplate(engine::TemplateRegistry& registry) {
    PopupManager::RegisterPopupTemplate<PopupDuvedaBackDeal>(registry, BuildPopupDuvedaBackDeal,
                                                             VodiVoza::UI::IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
}

}  // namespace Tonvale::UI
