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
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

namespace {

constexpr engine::Vector2 kNoticeRowSize{300, 64};

std::shared_ptr<engine::Sprite> NoticeColourSprite(const char* name, uint8_t r, uint8_t g, uint8_t b) {
    return engine::Sprite::Create(engine::Texture::FromPixels(1, 1, {r, g, b, 255}, name), {}, {0.5f, 0.5f},
                                  engine::Sprite::kDefaultPixelsPerUnit, {}, name);
}

UI::CRichText& NoticeText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                          int32_t fontSize, engine::TextAnchor alignment) {
    auto& text = UI::Child(name, parent, position, size).AddComponent<UI::CRichText>();
    text.alignment = alignment;
    text.fontSize = fontSize;
    text.raycastTarget = false;
    return text;
}

// A text that shows the localised text of `key` each time it is shown, shrinking to fit its box.
UI::CRichText& NoticeLabel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                           int32_t fontSize, engine::TextAnchor alignment, const char* key) {
    return UI::SizedToFit(UI::Localized(NoticeText(name, parent, position, size, fontSize, alignment), key), 11);
}

// A button with the localised label of `labelKey`; none without a key.
UI::CButton& NoticeButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                          engine::Color color, const char* labelKey) {
    engine::GameObject& object = UI::Child(name, parent, position, size);
    object.AddComponent<engine::Image>().color = color;
    auto& button = object.AddComponent<UI::CButton>();
    if (labelKey) NoticeLabel("Label", object, {0, 0}, size, 20, engine::TextAnchor::MiddleCenter, labelKey);
    return button;
}

void BuildNoticeTabRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kNoticeRowSize);
    root.AddComponent<engine::Image>().color = engine::Color::FromBytes(44, 48, 70, 255);
    auto& row = root.AddComponent<UI::ControlNoticeTabItem>();
    row.self = &root.AddComponent<engine::Toggle>();
    row.SpriteOn = NoticeColourSprite("notice_row_on", 110, 96, 190);
    row.SpriteOff = NoticeColourSprite("notice_row_off", 44, 48, 70);
    auto& highlight = UI::Child("ImageToggle", root, {0, 0}, kNoticeRowSize).AddComponent<engine::Image>();
    highlight.SetSprite(row.SpriteOff);
    highlight.raycastTarget = false;
    row.ImageToggle = &highlight;
    row.TextTitle = &NoticeText("TextTitle", root, {0, 0}, {270, 56}, 20, engine::TextAnchor::MiddleLeft);
    auto& alarm = UI::Child("RectAlarm", root, {136, 20}, {14, 14}).AddComponent<engine::Image>();
    alarm.color = engine::Color::FromBytes(236, 72, 72, 255);
    alarm.raycastTarget = false;
    row.RectAlarm = &alarm.GetGameObject();
}

// The list of titles: a column that stacks the rows from the top.
engine::RectTransform& BuildNoticeTitleList(engine::GameObject& frame, UI::PopupNotice& popup) {
    engine::GameObject& list = UI::Child("RectTitleParent", frame, {-380, -30}, {320, 480});
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 6;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    auto& group = list.AddComponent<engine::ToggleGroup>();
    group.allowSwitchOff = true;
    popup.ToggleGroup = &group;
    return *engine::RectTransformOf(list);
}

void BuildNoticeTabs(engine::GameObject& frame, UI::PopupNotice& popup) {
    UI::CButton& update = NoticeButton("ButtonUpdate", frame, {-460, 250}, {150, 52}, engine::Color::White(), nullptr);
    popup.ButtonUpdate = &update;
    popup.ImageUpdateButton = update.GetGameObject().GetComponent<engine::Image>();
    popup.GradientUpdate = &update.GetGameObject().AddComponent<engine::UiGradient>();
    popup.TextUpdate = &NoticeLabel("TextUpdate", update.GetGameObject(), {0, 0}, {150, 52}, 22, engine::TextAnchor::MiddleCenter,
                                    "popup.notice.update");
    UI::CButton& notice = NoticeButton("ButtonNotice", frame, {-300, 250}, {150, 52}, engine::Color::White(), nullptr);
    popup.ButtonNotice = &notice;
    popup.ImageNoticeButton = notice.GetGameObject().GetComponent<engine::Image>();
    popup.GradientNotice = &notice.GetGameObject().AddComponent<engine::UiGradient>();
    popup.TextNotice = &NoticeLabel("TextNotice", notice.GetGameObject(), {0, 0}, {150, 52}, 22, engine::TextAnchor::MiddleCenter,
                                    "popup.notice.notice");
    popup.SpriteSelectedType = NoticeColourSprite("notice_tab_on", 110, 96, 190);
    popup.SpriteUnSlectedType = NoticeColourSprite("notice_tab_off", 200, 200, 210);
}

void BuildNoticeContent(engine::GameObject& frame, UI::PopupNotice& popup) {
    engine::GameObject& area = UI::Child("Content", frame, {170, -10}, {720, 500});
    area.AddComponent<engine::Image>().color = engine::Color::FromBytes(16, 18, 30, 255);

    engine::GameObject& picture = UI::Child("RectRawImage", area, {0, 40}, {680, 383});
    popup.RectRawImage = engine::RectTransformOf(picture);
    popup.RawImage = &UI::Child("RawImage", picture, {0, 0}, {680, 383}).AddComponent<engine::RawImage>();
    popup.RawImageButton = popup.RawImage;
    popup.ButtonLink = &NoticeButton("ButtonLink", area, {0, -205}, {240, 56}, engine::Color::FromBytes(80, 96, 160, 255), "popup.notice.link");
    popup.ButtonLink->GetGameObject().SetActive(false);

    engine::GameObject& view = UI::Child("ScrollRect", area, {0, 0}, {680, 460});
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = UI::Child("RectContent", view, {0, 0}, {680, 460});
    auto* rect = engine::RectTransformOf(content);
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, 0});
    scroll.content = rect;
    popup.RectContent = rect;
    popup.ScrollRect = &scroll;
    UI::CRichText& body = NoticeText("TextContent", content, {0, -20}, {640, 420}, 22, engine::TextAnchor::UpperLeft);
    auto* bodyRect = engine::RectTransformOf(body.GetGameObject());
    bodyRect->SetAnchorMin({0.5f, 1.0f});
    bodyRect->SetAnchorMax({0.5f, 1.0f});
    bodyRect->SetPivot({0.5f, 1.0f});
    popup.TextContent = &body;
    popup.ObjectNotices = {&picture, &view};
    picture.SetActive(false);
    view.SetActive(false);

    engine::GameObject& loading = UI::Child("ControlContentsLoading", area, {0, 0}, {720, 500});
    loading.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 120);
    loading.SetActive(false);
    popup.ControlContentsLoading = &loading;
}

void BuildNoticeFooter(engine::GameObject& frame, UI::PopupNotice& popup) {
    engine::GameObject& ignore = UI::Child("RectIgnoreToggle", frame, {-380, -290}, {320, 44});
    engine::GameObject& box = UI::Child("ToggleIgnore", ignore, {-130, 0}, {36, 36});
    box.AddComponent<engine::Image>().color = engine::Color::FromBytes(70, 74, 96, 255);
    auto& toggle = box.AddComponent<engine::Toggle>();
    auto& check = UI::Child("Check", box, {0, 0}, {24, 24}).AddComponent<engine::Image>();
    check.color = engine::Color::FromBytes(240, 220, 120, 255);
    check.raycastTarget = false;
    toggle.graphic = &check;
    toggle.SetIsOnWithoutNotify(false);
    popup.ToggleIgnore = &toggle;
    NoticeLabel("Label", ignore, {30, 0}, {260, 40}, 18, engine::TextAnchor::MiddleLeft, "popup.notice.ignore");
    popup.RectIgnoreToggle = &ignore;

    // The outside links carry the settings popup's names of the same pages.
    const engine::Color link = engine::Color::FromBytes(60, 64, 90, 255);
    popup.ButtonX = &NoticeButton("ButtonX", frame, {20, -290}, {110, 44}, link, "setting.twitter");
    popup.ButtonYoutube = &NoticeButton("ButtonYoutube", frame, {140, -290}, {110, 44}, link, "setting.youtube");
    popup.ButtonDiscord = &NoticeButton("ButtonDiscord", frame, {260, -290}, {110, 44}, link, "setting.discord");
    popup.ButtonHomepage = &NoticeButton("ButtonHomepage", frame, {380, -290}, {110, 44}, link, "setting.homepage");
    // The close button carries a cross, the same in every language.
    popup.ButtonClose = &NoticeButton("ButtonClose", frame, {510, 270}, {56, 56}, engine::Color::FromBytes(120, 80, 96, 255), nullptr);
    NoticeText("Label", popup.ButtonClose->GetGameObject(), {0, 0}, {56, 56}, 20, engine::TextAnchor::MiddleCenter).SetText("X");
}

}  // namespace

void BuildPopupNotice(engine::GameObject& root, UI::PopupNotice& popup) {
    auto& frameImage = UI::Child("Frame", root, {0, 0}, {1120, 660}).AddComponent<engine::Image>();
    frameImage.color = engine::Color::FromBytes(24, 28, 44, 245);
    engine::GameObject& frame = frameImage.GetGameObject();
    engine::GameObject& templates = UI::Child("Templates", frame, {0, 0}, {1, 1});
    templates.SetActive(false);

    BuildNoticeTabs(frame, popup);
    popup.RectTitleParent = &BuildNoticeTitleList(frame, popup);
    BuildNoticeContent(frame, popup);
    BuildNoticeFooter(frame, popup);
    auto row = engine::Build("ControlNoticeTabItem", BuildNoticeTabRow, &templates);
    popup.TabItemTemplate = row->GetComponent<UI::ControlNoticeTabItem>();
    auto loading = engine::Build("ControlLoading", UI::BuildControlLoading, &root);
    popup.ControlLoading = loading->GetComponent<UI::ControlLoading>();
}

}  // namespace Tonvale::Lobby
