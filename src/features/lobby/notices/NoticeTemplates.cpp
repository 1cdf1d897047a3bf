/*
 * Builds the notice popup as a tree of engine objects and hands the parts that the popup drives at
 * run time to it through the fields of PopupNotice. BuildPopupNotice makes the frame, then lets
 * one builder each add the tabs, the title list, the content area and the footer, all passing
 * through the small text and button makers above them. The parts that appear on demand, such as
 * the picture, the text view, the link button and the loading cover, are left inactive here, and
 * PopupNotice turns them on. Positions are offsets from the middle of the parent, except where
 * anchors are set explicitly.
 */
#include "features/lobby/notices/NoticeTemplates.h"

#include <cstdint>
#include <memory>

#include "engine/anim/UiEffects.h"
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
#include "engine/ui/Selectable.h"
#include "features/lobby/notices/ControlNoticeTabItem.h"
#include "features/lobby/notices/PopupNotice.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

namespace {

// Used for both the row and its highlight, so that the highlight covers the row exactly. At 300
// wide a row leaves 10 free on each side of the 320 wide title list.
constexpr engine::Vector2 kNoticeRowSize{300, 64};


// Base for the texts of this popup. It takes no raycasts, so a tap on the words reaches the button
// or row toggle they lie on.
UI::CRichText& NoticeText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                          int32_t fontSize, engine::TextAnchor alignment) {
    auto& text = UI::Child(name, parent, position, size).AddComponent<UI::CRichText>();
    text.alignment = alignment;
    text.fontSize = fontSize;
    text.color = UI::Palette::Text;
    text.raycastTarget = false;
    return text;
}

// A text that shows the localised text of `key` each time it is shown, shrinking to fit its box.
UI::CRichText& NoticeLabel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                           int32_t fontSize, engine::TextAnchor alignment, const char* key) {
    return UI::SizedToFit(UI::Localized(NoticeText(name, parent, position, size, fontSize, alignment), key), 11);
}

// A button in a style of the theme with the localised label of `labelKey`, none without a key; or, given a
// picture of the content, that picture and no label.
UI::CButton& NoticeButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                          UI::ButtonStyle style, const char* labelKey, std::string_view icon = {}) {
    if (!icon.empty()) return UI::ChildIconButton(name, parent, position, size, icon, style);
    engine::GameObject& object = UI::Child(name, parent, position, size);
    auto& image = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<UI::CButton>();
    // The label gets the full size of the button. Without a key the label is null; the tabs use
    // this to add a label of their own, because they must keep a reference to it and this function
    // returns only the button.
    UI::CRichText* label = labelKey ? &NoticeLabel("Label", object, {0, 0}, size, 20, engine::TextAnchor::MiddleCenter, labelKey) : nullptr;
    UI::Theme::ApplyButton(button, image, label, style);
    return button;
}

// Fills the template row that PopupNotice::GetNoticeTabItem copies whenever it has no hidden row
// to reuse.
void BuildNoticeTabRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kNoticeRowSize);
    UI::Theme::ApplyFrame(root.AddComponent<engine::Image>(), UI::Theme::Look(UI::ControlPart::Row));
    auto& row = root.AddComponent<UI::ControlNoticeTabItem>();
    // The toggle sits on the row's root, so the whole row can be tapped. Its change to on is what
    // makes the popup show the notice.
    row.self = &root.AddComponent<engine::Toggle>();
    row.self->colors = UI::Theme::StateColors();
    row.SpriteOn = UI::Theme::Picture("sprite/notice/row_on");
    row.SpriteOff = UI::Theme::Picture("sprite/notice/row_off");
    auto& highlight = UI::Child("ImageToggle", root, {0, 0}, kNoticeRowSize).AddComponent<engine::Image>();
    highlight.SetSprite(row.SpriteOff);
    highlight.type = engine::Image::Type::Sliced;
    // The highlight lies over the whole row and would take the tap meant for the toggle if it were
    // a raycast target.
    highlight.raycastTarget = false;
    row.ImageToggle = &highlight;
    row.TextTitle = &NoticeText("TextTitle", root, {0, 0}, {270, 56}, 20, engine::TextAnchor::MiddleLeft);
    row.TextTitle->fontStyle = engine::FontStyle::Bold;
    // The badge is 16 wide around x 136, so it ends at 144, which is 6 short of the row's right
    // edge at 150.
    auto& alarm = UI::Child("RectAlarm", root, {136, 20}, {16, 16}).AddComponent<engine::Image>();
    UI::Theme::ApplyFrame(alarm, UI::Theme::Look(UI::ControlPart::Badge));
    alarm.raycastTarget = false;
    row.RectAlarm = &alarm.GetGameObject();
}

// The list of titles: a column that stacks the rows from the top.
engine::RectTransform& BuildNoticeTitleList(engine::GameObject& frame, UI::PopupNotice& popup) {
    engine::GameObject& list = UI::Child("RectTitleParent", frame, {-380, -30}, {320, 480});
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 6;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // The layout places the rows but leaves their size alone, so they keep their 300 by 64. With
    // the spacing of 6, each row starts 70 below the one before.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    auto& group = list.AddComponent<engine::ToggleGroup>();
    // PopupNotice switches rows off while it reuses them, which can leave no row on for a moment.
    // The group has to permit that, or the last row would refuse to go off.
    group.allowSwitchOff = true;
    popup.ToggleGroup = &group;
    return *engine::RectTransformOf(list);
}

// Two tabs, 150 wide and 160 apart, which leaves a gap of 10. Both start in the same style;
// PopupNotice::ShowTabSelected gives them the selected and unselected look.
void BuildNoticeTabs(engine::GameObject& frame, UI::PopupNotice& popup) {
    UI::CButton& update = NoticeButton("ButtonUpdate", frame, {-460, 250}, {150, 52}, UI::ButtonStyle::Secondary, nullptr);
    popup.ButtonUpdate = &update;
    // This is the image NoticeButton put on the button's own object. The popup keeps it to swap
    // the sprite and tint when the tab changes.
    popup.ImageUpdateButton = update.GetGameObject().GetComponent<engine::Image>();
    popup.GradientUpdate = &update.GetGameObject().AddComponent<engine::UiGradient>();
    popup.TextUpdate = &NoticeLabel("TextUpdate", update.GetGameObject(), {0, 0}, {150, 52}, 22, engine::TextAnchor::MiddleCenter,
                                    "popup.notice.update");
    popup.TextUpdate->fontStyle = engine::FontStyle::Bold;
    UI::CButton& notice = NoticeButton("ButtonNotice", frame, {-300, 250}, {150, 52}, UI::ButtonStyle::Secondary, nullptr);
    popup.ButtonNotice = &notice;
    popup.ImageNoticeButton = notice.GetGameObject().GetComponent<engine::Image>();
    popup.GradientNotice = &notice.GetGameObject().AddComponent<engine::UiGradient>();
    popup.TextNotice = &NoticeLabel("TextNotice", notice.GetGameObject(), {0, 0}, {150, 52}, 22, engine::TextAnchor::MiddleCenter,
                                    "popup.notice.notice");
    popup.TextNotice->fontStyle = engine::FontStyle::Bold;
    // Both tabs share this pair of pictures, one for whichever tab is open and one for the other.
    popup.SpriteSelectedType = UI::Theme::Picture("sprite/notice/tab_on");
    popup.SpriteUnSlectedType = UI::Theme::Picture("sprite/notice/tab_off");
}

// The picture and the text view occupy the same area, and PopupNotice::Refresh shows the one that
// fits the notice's kind.
void BuildNoticeContent(engine::GameObject& frame, UI::PopupNotice& popup) {
    engine::GameObject& area = UI::Child("Content", frame, {170, -10}, {720, 500});
    UI::Theme::ApplyPanel(area.AddComponent<engine::Image>(), UI::PanelStyle::Inset);

    // The box is close to 16:9. Its lower edge lies at 40 - 191.5 = -151.5, and the link button
    // reaches up to -205 + 28 = -177, so the two do not touch.
    engine::GameObject& picture = UI::Child("RectRawImage", area, {0, 40}, {680, 383});
    popup.RectRawImage = engine::RectTransformOf(picture);
    popup.RawImage = &UI::Child("RawImage", picture, {0, 0}, {680, 383}).AddComponent<engine::RawImage>();
    popup.RawImageButton = popup.RawImage;
    popup.ButtonLink = &NoticeButton("ButtonLink", area, {0, -205}, {240, 56}, UI::ButtonStyle::Primary, "popup.notice.link");
    // Stays hidden until an image notice is shown, since only then does Refresh give the button an
    // action.
    popup.ButtonLink->GetGameObject().SetActive(false);

    engine::GameObject& view = UI::Child("ScrollRect", area, {0, 0}, {680, 460});
    // Clips the text to the view, because the content inside can grow far taller than 460.
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = UI::Child("RectContent", view, {0, 0}, {680, 460});
    auto* rect = engine::RectTransformOf(content);
    // Anchors and pivot at the top centre make the content grow downwards only. Refresh changes
    // its height for each text, and the first line has to stay at the upper edge.
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, 0});
    scroll.content = rect;
    popup.RectContent = rect;
    popup.ScrollRect = &scroll;
    UI::CRichText& body = NoticeText("TextContent", content, {0, -20}, {640, 420}, 22, engine::TextAnchor::UpperLeft);
    auto* bodyRect = engine::RectTransformOf(body.GetGameObject());
    // The text hangs from the top of the content in the same way, 20 below its edge, so a change
    // of the content's height does not move it.
    bodyRect->SetAnchorMin({0.5f, 1.0f});
    bodyRect->SetAnchorMax({0.5f, 1.0f});
    bodyRect->SetPivot({0.5f, 1.0f});
    popup.TextContent = &body;
    // Refresh hides everything in this list before it shows the next notice, so a new kind of
    // display belongs in here too.
    popup.ObjectNotices = {&picture, &view};
    picture.SetActive(false);
    view.SetActive(false);

    // Covers the whole content area with a half transparent scrim while Refresh works on a notice.
    engine::GameObject& loading = UI::Child("ControlContentsLoading", area, {0, 0}, {720, 500});
    loading.AddComponent<engine::Image>().color = UI::Palette::Scrim.WithAlpha(0.5f);
    loading.SetActive(false);
    popup.ControlContentsLoading = &loading;
}

void BuildNoticeFooter(engine::GameObject& frame, UI::PopupNotice& popup) {
    // The box and its label share one parent, so that PopupNotice::Awake can hide or show them
    // together.
    engine::GameObject& ignore = UI::Child("RectIgnoreToggle", frame, {-380, -290}, {320, 44});
    engine::GameObject& box = UI::Child("ToggleIgnore", ignore, {-130, 0}, {36, 36});
    auto& boxImage = box.AddComponent<engine::Image>();
    auto& toggle = box.AddComponent<engine::Toggle>();
    auto& check = UI::Child("Check", box, {0, 0}, {30, 30}).AddComponent<engine::Image>();
    UI::Theme::ApplyToggle(toggle, boxImage, check);
    // Sets the starting state without calling the change listeners.
    toggle.SetIsOnWithoutNotify(false);
    popup.ToggleIgnore = &toggle;
    NoticeLabel("Label", ignore, {30, 0}, {260, 40}, 18, engine::TextAnchor::MiddleLeft, "popup.notice.ignore");
    popup.RectIgnoreToggle = &ignore;

    // The outside links carry the settings popup's names of the same pages.
    popup.ButtonX = &NoticeButton("ButtonX", frame, {20, -290}, {110, 44}, UI::ButtonStyle::Secondary, "setting.twitter");
    // The four link buttons are 110 wide and 120 apart, which leaves 10 between neighbours.
    popup.ButtonYoutube = &NoticeButton("ButtonYoutube", frame, {140, -290}, {110, 44}, UI::ButtonStyle::Secondary, "setting.youtube");
    popup.ButtonDiscord = &NoticeButton("ButtonDiscord", frame, {260, -290}, {110, 44}, UI::ButtonStyle::Secondary, "setting.discord");
    popup.ButtonHomepage = &NoticeButton("ButtonHomepage", frame, {380, -290}, {110, 44}, UI::ButtonStyle::Secondary, "setting.homepage");
    // Takes a picture instead of a label, so no text key is passed.
    popup.ButtonClose = &NoticeButton("ButtonClose", frame, {510, 270}, {56, 56}, UI::ButtonStyle::Quiet, nullptr, "sprite/icon/close");
}

}  // namespace

void BuildPopupNotice(engine::GameObject& root, UI::PopupNotice& popup) {
    engine::Image& frameImage = UI::ChildPanel("Frame", root, {0, 0}, {1120, 660}, UI::PanelStyle::Popup);
    engine::GameObject& frame = frameImage.GetGameObject();
    // The parent is inactive, which keeps the template row out of sight. Its copies go under the
    // title list and are activated there.
    engine::GameObject& templates = UI::Child("Templates", frame, {0, 0}, {1, 1});
    templates.SetActive(false);

    BuildNoticeTabs(frame, popup);
    popup.RectTitleParent = &BuildNoticeTitleList(frame, popup);
    BuildNoticeContent(frame, popup);
    BuildNoticeFooter(frame, popup);
    auto row = engine::Build("ControlNoticeTabItem", BuildNoticeTabRow, &templates);
    popup.TabItemTemplate = row->GetComponent<UI::ControlNoticeTabItem>();
    // Built under the root and not the frame, so it does not belong to the content area's own
    // loading cover.
    auto loading = engine::Build("ControlLoading", UI::BuildControlLoading, &root);
    popup.ControlLoading = loading->GetComponent<UI::ControlLoading>();
}

}  // namespace Tonvale::Lobby
