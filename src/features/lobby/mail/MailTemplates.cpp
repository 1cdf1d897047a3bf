/*
 * Builds the object trees of the mail screens in code: the mailbox popup with its rows and detail
 * panel, the community mail popup, and the community mail card and panel. Small helpers add a
 * child, set its look and return the component, which the builders store in the public fields of
 * the controllers that fill them later. The layout numbers read as offsets from the parent's
 * centre. Prototypes of rows, slots and reward texts go under an inactive "Templates" object, so
 * they are not shown themselves.
 */
#include "features/lobby/mail/MailTemplates.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "features/lobby/mail/ControlCommunityMailItem.h"
#include "features/lobby/mail/ControlCommunityMailManager.h"
#include "features/lobby/mail/ControlCommunityMailRewardString.h"
#include "features/lobby/mail/ControlCommunityMailRewardStringItem.h"
#include "features/lobby/mail/ControlMailDetail.h"
#include "features/lobby/mail/ControlMailItem.h"
#include "features/lobby/mail/PopupCommunityMailDetail.h"
#include "features/lobby/mail/PopupMailBox.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/effects/ControlCompleteStamp.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/items/RewardSlotLook.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

namespace {

// The list's layout does not resize its children, so a row keeps this size: 500 wide in the 540
// wide list leaves 20 on either side.
constexpr engine::Vector2 kMailRowSize{500, 96};
constexpr engine::Vector2 kMailSlotSize{80, 80};

// The detail panel slides from its place beside the list off the right edge: the open pose is the clip's
// start.
constexpr float kMailDetailClosedX = 1100.0f;
// The name has to equal ControlMailDetail::clipName, by which the panel looks the clip up; with
// another name nothing would play and the panel would stay at its closed place. The last key
// repeats kMailDetailClosedX, so change the two together. Played backwards, the clip moves x from
// 1100 to 280 in a quarter of a second.
constexpr const char* kMailDetailClip = R"({"name": "CTR_PRODUCTPACK_DETAIL", "length": 0.25, "curves": [
    {"path": "", "type": "RectTransform", "property": "anchoredPosition.x", "keys": [[0, 280], [0.25, 1100]]}]})";


engine::Image& MailImage(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         engine::Color color) {
    auto& image = UI::Child(name, parent, position, size).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

UI::CRichText& MailText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                        int32_t fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    auto& text = UI::Child(name, parent, position, size).AddComponent<UI::CRichText>();
    text.alignment = alignment;
    text.fontSize = fontSize;
    text.color = UI::Palette::Text;
    // Texts take no pointer hits, so a tap on a label reaches the row or button it lies on.
    text.raycastTarget = false;
    return text;
}

// A button in a style of the theme: its word from the localisation table, or else its picture.
UI::CButton& MailButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                        UI::ButtonStyle style, const char* label = nullptr, std::string_view icon = "sprite/icon/close") {
    // `icon` counts only when there is no label; with a label it is ignored.
    if (!label) return UI::ChildIconButton(name, parent, position, size, icon, style);
    return UI::ChildButton(name, parent, position, size, label, style);
}

// A vertical scroll view whose content stacks its children from the top.
engine::ScrollRect& MailScroll(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                               float spacing) {
    engine::GameObject& view = UI::Child(name, parent, position, size);
    UI::Theme::ApplyPanel(view.AddComponent<engine::Image>(), UI::PanelStyle::Inset);
    // Clips the content to the view, so rows scrolled past the edge are not drawn over the rest of
    // the popup.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = UI::Child("Content", view, {0, 0}, size);
    auto* rect = engine::RectTransformOf(content);
    // Anchors on the top edge and a pivot at the top make the content grow downwards as rows are
    // added, with its first row staying in place.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, 0});
    // The x anchors are stretched, so a width of 0 means exactly as wide as the view. The height
    // is only a start value, which the fitter below replaces.
    rect->SetSizeDelta({0, size.y});
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // Children keep their own sizes, so whatever goes into the list has to bring its width and
    // height.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    // The gap above the first row equals the gap between rows. With a spacing of 8, two mail rows
    // of 96 need 8 + 96 + 8 + 96 = 208.
    layout.padding.top = spacing;
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    // Takes the content's height from the layout above. Without it the content would stay as tall
    // as the view, and a long list could not be scrolled to its end.
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    return scroll;
}

// Builds the mailbox row's prototype. The button sits on the root, so the whole row is the tap
// target, and the icon, texts and new mark on top let taps through. On the 500 wide row the icon
// spans x -232 to -168, the texts -140 to 220, and the mark 217 to 239 near the right edge.
void BuildMailRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kMailRowSize);
    auto& row = root.AddComponent<UI::ControlMailItem>();
    row.ImageBackground = &root.AddComponent<UI::CImage>();
    row.ImageBackground->type = engine::Image::Type::Sliced;
    row.ButtonOpen = &root.AddComponent<UI::CButton>();
    row.ButtonOpen->colors = UI::Theme::StateColors();
    row.SpriteBackgroundNew = UI::Theme::Picture("sprite/mail/row_new");
    row.SpriteBackgroundOld = UI::Theme::Picture("sprite/mail/row_old");
    row.SpriteCategoryItem = UI::Theme::Picture("sprite/mail/category_item");
    row.SpriteCategoryMail = UI::Theme::Picture("sprite/mail/category_mail");
    // A starting picture only; ControlMailItem::Setup picks the new or old background by the
    // mail's state.
    row.ImageBackground->SetSprite(row.SpriteBackgroundOld);
    row.ImageCategoryIcon = &UI::Child("ImageCategoryIcon", root, {-200, 0}, {64, 64}).AddComponent<UI::CImage>();
    row.ImageCategoryIcon->preserveAspect = true;
    row.ImageCategoryIcon->raycastTarget = false;
    row.TextTitle = &MailText("TextTitle", root, {40, 26}, {360, 34}, 22);
    row.TextTitle->fontStyle = engine::FontStyle::Bold;
    // Two lines of the text at most, smaller where it is long.
    row.TextDescription = &UI::SizedToFit(MailText("TextDescription", root, {40, -4}, {360, 32}, 16), 10);
    row.TextDate = &MailText("TextDate", root, {40, -32}, {360, 22}, 14);
    row.TextDate->color = UI::Palette::Mist;
    auto& mark = UI::Child("ImageNew", root, {228, 32}, {22, 22}).AddComponent<UI::CImage>();
    mark.SetSprite(UI::Theme::Picture("sprite/icon/new"));
    mark.preserveAspect = true;
    mark.color = UI::Palette::Danger;
    mark.raycastTarget = false;
    row.ImageNew = &mark;
}

// The mail's reward slot: the item's icon boxed on a card, its amount bold on a dark strip; no tap, no marks.
constexpr UI::RewardSlotLook MailSlot{.side = kMailSlotSize.x, .tappable = false, .fittedPicture = false, .amountOnStrip = true, .completeMark = false};

// Binds the look to the slot, which gives engine::Build a builder that takes just the root. The
// detail panel, the community popup and the card share it, so a change to MailSlot shows in all
// three.
void BuildMailRewardSlot(engine::GameObject& root) { UI::BuildRewardSlot(root, MailSlot); }

// Builds the panel in its closed pose. In the 1160 wide frame, which spans x -580 to 580, the open
// panel at 280 covers 10 to 550, beside the list's -560 to -20; at 1100 it covers 830 to 1370,
// wholly outside the frame.
UI::ControlMailDetail& BuildMailDetail(engine::GameObject& parent, engine::GameObject& templates) {
    engine::GameObject& panel = UI::Child("ControlMailDetail", parent, {kMailDetailClosedX, -20}, {540, 580});
    UI::Theme::ApplyPanel(panel.AddComponent<engine::Image>(), UI::PanelStyle::Screen);
    // The animation has to sit on the same object as ControlMailDetail, which looks for it on its
    // own object.
    panel.AddComponent<engine::Animation>().AddClip(engine::AnimationClip::FromJson(kMailDetailClip));
    auto& detail = panel.AddComponent<UI::ControlMailDetail>();
    detail.TextTitle = &MailText("TextTitle", panel, {-20, 250}, {460, 44}, 26);
    detail.TextTitle->fontStyle = engine::FontStyle::Bold;
    detail.ButtonClose = &MailButton("ButtonClose", panel, {236, 256}, {48, 48}, UI::ButtonStyle::Quiet);
    detail.ScrollRect = &MailScroll("ScrollRect", panel, {0, 70}, {500, 280}, 8);
    // The body is a child of the scroll's content and moves with it, while the title, the reward
    // line and the buttons belong to the panel and stay put.
    auto& body = MailText("TextDescription", detail.ScrollRect->content->GetGameObject(), {0, 0}, {480, 260}, 20,
                          engine::TextAnchor::UpperLeft);
    detail.TextDescription = &body;
    detail.TextReward = &MailText("TextReward", panel, {0, -100}, {500, 30}, 18, engine::TextAnchor::MiddleCenter);
    detail.TextReward->color = UI::Palette::Gold;
    engine::GameObject& rewards = UI::Child("RectRewardParent", panel, {0, -170}, {500, 90});
    auto& row = rewards.AddComponent<engine::HorizontalLayoutGroup>();
    // Five slots with a side of 80 take 5 * 80 + 4 * 10 = 440 of the row's 500; a sixth would need
    // 530 and reach past its ends.
    row.spacing = 10;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    detail.RectRewardParent = engine::RectTransformOf(rewards);
    detail.ButtonGetReward = &UI::ChildButton("ButtonGetReward", panel, {0, -250}, {240, 56}, "", UI::ButtonStyle::Gold);
    // The button's word is the code's (claim, or done), so its label takes no key.
    detail.TextGetReward = detail.ButtonGetReward->GetGameObject().GetComponentInChildren<UI::CRichText>();
    detail.TextGetReward->m_IsLocalizationEntry = false;
    // This is the prototype that ControlMailDetail::SetRewards clones when a mail has more rewards
    // than there are slots.
    auto slot = engine::Build("ControlItem", BuildMailRewardSlot, &templates);
    detail.RewardItemTemplate = slot->GetComponent<UI::ControlItem>();
    return detail;
}

void BuildMailBox(engine::GameObject& root, UI::PopupMailBox& popup) {
    engine::GameObject& frame = UI::ChildPanel("Frame", root, {0, 0}, {1160, 660}, UI::PanelStyle::Popup).GetGameObject();
    engine::GameObject& templates = UI::Child("Templates", frame, {0, 0}, {1, 1});
    // The shared parent is switched off rather than the prototypes, so their own active flags stay
    // untouched for the clones made from them.
    templates.SetActive(false);
    auto& title = MailText("TextTitle", frame, {0, 294}, {600, 56}, 30, engine::TextAnchor::MiddleCenter);
    UI::Theme::ApplyText(title, UI::TextRole::Title);
    title.m_IsLocalizationEntry = true;
    title.m_LocalizationEntryKey = "popup.mailbox.title";
    popup.ButtonBack = &MailButton("ButtonBack", frame, {-540, 296}, {56, 56}, UI::ButtonStyle::Quiet, nullptr, "sprite/icon/back");
    popup.ButtonClose = &MailButton("ButtonClose", frame, {540, 296}, {56, 56}, UI::ButtonStyle::Quiet);
    // The list spans y -270 to 250, which leaves the strip below it, down to the frame's edge at
    // -330, for the delete button at -320 to -272.
    engine::ScrollRect& list = MailScroll("ScrollMail", frame, {-290, -10}, {540, 520}, 8);
    popup.RectParent = list.content;
    // The notice has the list's centre and width, so it appears in the middle of the empty list.
    // It starts hidden, and the popup gets its rect to switch it.
    auto& empty = MailText("RectNoMail", frame, {-290, -10}, {540, 60}, 24, engine::TextAnchor::MiddleCenter);
    empty.color = UI::Palette::Mist;
    empty.m_IsLocalizationEntry = true;
    empty.m_LocalizationEntryKey = "popup.mailbox.nomail";
    empty.GetGameObject().SetActive(false);
    popup.RectNoMail = engine::RectTransformOf(empty.GetGameObject());
    popup.ButtonDeleteReadAll = &MailButton("ButtonDeleteReadAll", frame, {-290, -296}, {260, 48}, UI::ButtonStyle::Quiet, "popup.mailbox.deleteall");
    auto row = engine::Build("ControlMailItem", BuildMailRow, &templates);
    popup.MailItemTemplate = row->GetComponent<UI::ControlMailItem>();
    UI::ControlMailDetail& detail = BuildMailDetail(frame, templates);
    popup.ControlMailDetail = &detail;
    // Built under the root and not under the frame, and after the frame's contents, because it has
    // to cover the whole mailbox. The popup's detail panel holds the reference and switches it.
    auto loading = engine::Build("ControlLoading", UI::BuildControlLoading, &root);
    detail.ControlLoading = loading->GetComponent<UI::ControlLoading>();
}

// A horizontal row of children, centred, at their own sizes.
engine::HorizontalLayoutGroup& MailRow(engine::GameObject& object, float spacing) {
    auto& row = object.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = spacing;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    return row;
}

// Builds the prototype of one reward text. The separators are 2 wide and centred at -84 and 84, so
// they end exactly at the edges of the 170 wide entry, and the 160 wide text leaves 3 free before
// each. Both lines start visible; the entry's Setup decides which of them remain.
void BuildCommunityRewardText(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({170, 30});
    auto& entry = root.AddComponent<UI::ControlCommunityMailRewardStringItem>();
    entry.TextSize = &MailText("TextSize", root, {0, 0}, {170, 30}, 16, engine::TextAnchor::MiddleCenter);
    // Only the object is switched off; the label still receives its padded text in Setup.
    entry.TextSize->GetGameObject().SetActive(false);
    entry.TextReward = &MailText("TextReward", root, {0, 0}, {160, 30}, 16, engine::TextAnchor::MiddleCenter);
    entry.RectLineLeft = engine::RectTransformOf(MailImage("RectLineLeft", root, {-84, 0}, {2, 20}, UI::Palette::Line).GetGameObject());
    entry.RectLineRight = engine::RectTransformOf(MailImage("RectLineRight", root, {84, 0}, {2, 20}, UI::Palette::Line).GetGameObject());
}

// Adds the row of reward texts to a card or to the popup. One object serves as layout row,
// controller and parent of the entries, so RectParent points back at the object itself. Three
// entries need 3 * 170 + 2 * 4 = 518, which fits both the card's 560 and the popup's 660.
UI::ControlCommunityMailRewardString& CommunityRewardTexts(engine::GameObject& parent, engine::GameObject& templates,
                                                           engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = UI::Child("ControlCommunityMailRewardString", parent, position, size);
    MailRow(object, 4);
    auto& texts = object.AddComponent<UI::ControlCommunityMailRewardString>();
    texts.RectParent = engine::RectTransformOf(object);
    texts.RectRebuildLayout = &object.AddComponent<UI::RectRebuildLayout>();
    auto entry = engine::Build("ControlCommunityMailRewardStringItem", BuildCommunityRewardText, &templates);
    texts.ItemTemplate = entry->GetComponent<UI::ControlCommunityMailRewardStringItem>();
    return texts;
}

UI::ControlCompleteStamp& MailStamp(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& object = UI::Child("ControlCompleteStamp", parent, position, {120, 120});
    auto& stamp = object.AddComponent<UI::ControlCompleteStamp>();
    stamp.ImageStamp = &object.AddComponent<UI::CImage>();
    stamp.ImageStamp->SetSprite(UI::Theme::Picture("sprite/mail/stamp"));
    stamp.ImageStamp->preserveAspect = true;
    // On the card the stamp lies over the receive button, covering x 210 to 330 against the
    // button's 215 to 325, so it must not catch taps.
    stamp.ImageStamp->raycastTarget = false;
    return stamp;
}

// A state mark with its word.
engine::RectTransform* MailMark(const char* name, engine::GameObject& parent, const char* key, engine::Color color) {
    // The place is fixed, so the card's three marks lie exactly on one another and only one can be
    // seen properly at a time. They are built active; choosing between them is left to the card's
    // controller.
    engine::Image& image = MailImage(name, parent, {-270, 70}, {100, 30}, color);
    UI::Theme::ApplyFrame(image, {"sprite/ui/frame_pill", color, UI::Palette::Text});
    engine::GameObject& object = image.GetGameObject();
    UI::CRichText& text = MailText("Label", object, {0, 0}, {100, 30}, 16, engine::TextAnchor::MiddleCenter);
    // The word is looked up by its key through the text component, so the card needs no reference
    // to this label.
    text.m_IsLocalizationEntry = true;
    text.m_LocalizationEntryKey = key;
    return engine::RectTransformOf(object);
}

// Builds the community mail popup from the same reward texts, slots and stamp as the card, only
// with more room. Unlike the mailbox's detail panel, its body text has no scroll view and gets a
// fixed 660 by 200 area.
void BuildCommunityMailDetail(engine::GameObject& root, UI::PopupCommunityMailDetail& popup) {
    engine::GameObject& frame = UI::ChildPanel("Frame", root, {0, 0}, {760, 560}, UI::PanelStyle::Popup).GetGameObject();
    engine::GameObject& templates = UI::Child("Templates", frame, {0, 0}, {1, 1});
    templates.SetActive(false);
    popup.TextTitle = &MailText("TextTitle", frame, {0, 230}, {640, 44}, 26, engine::TextAnchor::MiddleCenter);
    popup.TextDate = &MailText("TextDate", frame, {0, 190}, {640, 26}, 16, engine::TextAnchor::MiddleCenter);
    popup.TextDescription = &MailText("TextDescription", frame, {0, 70}, {660, 200}, 20, engine::TextAnchor::UpperLeft);
    popup.ControlCommunityMailRewardString = &CommunityRewardTexts(frame, templates, {0, -60}, {660, 34});
    engine::GameObject& rewards = UI::Child("RectRewardParent", frame, {0, -140}, {700, 90});
    // Seven slots need 7 * 80 + 6 * 10 = 620 of the 700 wide row; an eighth would bring it to 710.
    MailRow(rewards, 10);
    popup.RectRewardParent = engine::RectTransformOf(rewards);
    auto slot = engine::Build("ControlItem", BuildMailRewardSlot, &templates);
    popup.RewardItemTemplate = slot->GetComponent<UI::ControlItem>();
    popup.ButtonReceive = &MailButton("ButtonReceive", frame, {0, -230}, {240, 56}, UI::ButtonStyle::Gold, "word.getreward");
    popup.ButtonClose = &MailButton("ButtonClose", frame, {340, 240}, {52, 52}, UI::ButtonStyle::Quiet);
    popup.ControlCompleteStamp = &MailStamp(frame, {280, 150});
}

}  // namespace

// Builds the prototype of a community mail card: state mark, title and date on top, the body and
// reward texts below, then the slots on the left and the two buttons on the right.
void BuildCommunityMailCard(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({680, 200});
    auto& card = root.AddComponent<UI::ControlCommunityMailItem>();
    card.ImageBG = &root.AddComponent<UI::CImage>();
    UI::Theme::ApplyPanel(*card.ImageBG, UI::PanelStyle::Card);
    // The card holds its own prototypes, so the slot and text templates its controller refers to
    // belong to the card's own tree.
    engine::GameObject& templates = UI::Child("Templates", root, {0, 0}, {1, 1});
    templates.SetActive(false);
    card.RectNotRead = MailMark("RectNotRead", root, "popup.mailbox.notread", UI::Palette::Danger);
    card.RectRewardRemain = MailMark("RectRewardRemain", root, "popup.mailbox.rewardremain", UI::Palette::Ember);
    card.RectReadAll = MailMark("RectReadAll", root, "popup.mailbox.readall", UI::Palette::Faint);
    card.TextTitle = &MailText("TextTitle", root, {-40, 70}, {400, 30}, 22);
    card.TextDate = &MailText("TextDate", root, {240, 70}, {160, 26}, 14);
    card.TextDescription = &MailText("TextDescription", root, {-40, 30}, {560, 40}, 16, engine::TextAnchor::UpperLeft);
    card.ControlCommunityMailRewardString = &CommunityRewardTexts(root, templates, {-40, -10}, {560, 30});
    // The slots' row spans x -290 to 10 and the first button begins at 70. Three slots take 3 * 80
    // + 2 * 8 = 256 of its 300; four would take 344.
    engine::GameObject& rewards = UI::Child("RectRewardParent", root, {-140, -60}, {300, 84});
    MailRow(rewards, 8);
    card.RectRewardParent = engine::RectTransformOf(rewards);
    auto slot = engine::Build("ControlItem", BuildMailRewardSlot, &templates);
    card.RewardItemTemplate = slot->GetComponent<UI::ControlItem>();
    card.ButtonShowDetail = &MailButton("ButtonShowDetail", root, {140, -60}, {140, 48}, UI::ButtonStyle::Secondary, "word.check");
    card.ButtonReceive = &MailButton("ButtonReceive", root, {270, -60}, {110, 48}, UI::ButtonStyle::Gold, "word.getreward");
    card.ControlCompleteStamp = &MailStamp(root, {270, -40});
}

// Ties each popup type to its builder. The community card and panel are not registered here: the
// panel is built directly on a given root, and it builds the card.
void RegisterMailTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMailBox>(registry, BuildMailBox);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupCommunityMailDetail>(registry, BuildCommunityMailDetail);
}

// The friend popup's mail panel: its list of cards over the whole panel but a bottom row with the button
// that deletes the read mails.
engine::Component& BuildCommunityMailPanel(engine::GameObject& root) {
    // The root must already have a RectTransform with its size set, since the places below are
    // worked out from it. With stretched anchors SizeDelta would hold a difference from the parent
    // rather than a size.
    const engine::Vector2 size = engine::RectTransformOf(root)->SizeDelta();
    engine::GameObject& templates = UI::Child("Templates", root, {0, 0}, {1, 1});
    templates.SetActive(false);
    auto card = engine::Build("ControlCommunityMailItem", BuildCommunityMailCard, &templates);
    // Shorter by 68 and raised by half of that, the list keeps the panel's top edge and frees the
    // bottom row. In a panel of 700 by 600 it is 532 high and spans y -232 to 300.
    engine::ScrollRect& scroll = MailScroll("ScrollRect", root, {0, 34}, {size.x, size.y - 68}, 10);
    auto& manager = root.AddComponent<UI::ControlCommunityMailManager>();
    manager.RectMainRoot = engine::RectTransformOf(root);
    manager.ScrollRect = &scroll;
    manager.MailItemTemplate = card->GetComponent<UI::ControlCommunityMailItem>();
    // Placed from the bottom right corner: in the same 700 by 600 panel its centre is at (220,
    // -274), so it ends 10 before the right edge and 2 above the bottom, inside the row left free
    // by the list.
    manager.ButtonDeleteAllMail = &UI::ChildButton("ButtonDeleteAllMail", root, {size.x / 2 - 130, -size.y / 2 + 26}, {240, 48},
                                                   "popup.mailbox.deleteall", UI::ButtonStyle::Secondary);
    return manager;
}

}  // namespace Tonvale::Lobby
