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
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Lobby {

namespace {

constexpr engine::Vector2 kMailRowSize{500, 96};
constexpr engine::Vector2 kMailSlotSize{80, 80};

// The detail panel slides from its place beside the list off the right edge: the open pose is the clip's
// start.
constexpr float kMailDetailClosedX = 1100.0f;
constexpr const char* kMailDetailClip = R"({"name": "CTR_PRODUCTPACK_DETAIL", "length": 0.25, "curves": [
    {"path": "", "type": "RectTransform", "property": "anchoredPosition.x", "keys": [[0, 280], [0.25, 1100]]}]})";

std::shared_ptr<engine::Sprite> MailColourSprite(const char* name, uint8_t r, uint8_t g, uint8_t b) {
    return engine::Sprite::Create(engine::Texture::FromPixels(1, 1, {r, g, b, 255}, name), {}, {0.5f, 0.5f},
                                  engine::Sprite::kDefaultPixelsPerUnit, {}, name);
}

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
    text.raycastTarget = false;
    return text;
}

UI::CButton& MailButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                        engine::Color color, const char* label = nullptr) {
    engine::GameObject& object = UI::Child(name, parent, position, size);
    object.AddComponent<engine::Image>().color = color;
    auto& button = object.AddComponent<UI::CButton>();
    if (label) {
        UI::CRichText& text = MailText("Label", object, {0, 0}, size, 22, engine::TextAnchor::MiddleCenter);
        text.m_IsLocalizationEntry = true;
        text.m_LocalizationEntryKey = label;
    }
    return button;
}

// A vertical scroll view whose content stacks its children from the top.
engine::ScrollRect& MailScroll(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                               float spacing) {
    engine::GameObject& view = UI::Child(name, parent, position, size);
    view.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 40);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = UI::Child("Content", view, {0, 0}, size);
    auto* rect = engine::RectTransformOf(content);
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, size.y});
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.padding.top = spacing;
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    return scroll;
}

void BuildMailRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kMailRowSize);
    auto& row = root.AddComponent<UI::ControlMailItem>();
    row.ImageBackground = &root.AddComponent<UI::CImage>();
    row.ButtonOpen = &root.AddComponent<UI::CButton>();
    row.SpriteBackgroundNew = MailColourSprite("mail_row_new", 70, 86, 140);
    row.SpriteBackgroundOld = MailColourSprite("mail_row_old", 52, 56, 72);
    row.SpriteCategoryItem = MailColourSprite("mail_icon_item", 232, 176, 72);
    row.SpriteCategoryMail = MailColourSprite("mail_icon_mail", 150, 160, 180);
    row.ImageCategoryIcon = &UI::Child("ImageCategoryIcon", root, {-200, 0}, {64, 64}).AddComponent<UI::CImage>();
    row.ImageCategoryIcon->raycastTarget = false;
    row.TextTitle = &MailText("TextTitle", root, {40, 26}, {360, 34}, 22);
    // Two lines of the text at most, smaller where it is long.
    row.TextDescription = &UI::SizedToFit(MailText("TextDescription", root, {40, -4}, {360, 32}, 16), 10);
    row.TextDate = &MailText("TextDate", root, {40, -32}, {360, 22}, 14);
    auto& mark = UI::Child("ImageNew", root, {228, 32}, {20, 20}).AddComponent<UI::CImage>();
    mark.color = engine::Color::FromBytes(236, 72, 72, 255);
    mark.raycastTarget = false;
    row.ImageNew = &mark;
}

void BuildMailRewardSlot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(kMailSlotSize);
    auto& slot = root.AddComponent<UI::ControlItem>();
    slot.ImageBackground = &root.AddComponent<UI::CImage>();
    slot.ImageBackground->color = engine::Color::FromBytes(40, 44, 64, 255);
    engine::GameObject& picture = UI::Child("Picture", root, {0, 6}, kMailSlotSize);
    auto& loader = picture.AddComponent<UI::ControlAddressableImageLoader>();
    auto& icon = UI::Child("Icon", picture, {0, 0}, {UI::ControlItem::MaxSize, UI::ControlItem::MaxSize}).AddComponent<UI::CImage>();
    icon.raycastTarget = false;
    loader.ImageSelf = &icon;
    slot.ControlAddressableImageLoader = &loader;
    slot.TextAmount = &MailText("TextAmount", root, {0, -30}, {76, 20}, 16, engine::TextAnchor::MiddleCenter);
}

UI::ControlMailDetail& BuildMailDetail(engine::GameObject& parent, engine::GameObject& templates) {
    engine::GameObject& panel = UI::Child("ControlMailDetail", parent, {kMailDetailClosedX, -20}, {540, 580});
    panel.AddComponent<engine::Image>().color = engine::Color::FromBytes(36, 40, 60, 255);
    panel.AddComponent<engine::Animation>().AddClip(engine::AnimationClip::FromJson(kMailDetailClip));
    auto& detail = panel.AddComponent<UI::ControlMailDetail>();
    detail.TextTitle = &MailText("TextTitle", panel, {-20, 250}, {460, 44}, 26);
    detail.ButtonClose = &MailButton("ButtonClose", panel, {236, 256}, {48, 48}, engine::Color::FromBytes(120, 80, 96, 255));
    detail.ScrollRect = &MailScroll("ScrollRect", panel, {0, 70}, {500, 280}, 8);
    auto& body = MailText("TextDescription", detail.ScrollRect->content->GetGameObject(), {0, 0}, {480, 260}, 20,
                          engine::TextAnchor::UpperLeft);
    detail.TextDescription = &body;
    detail.TextReward = &MailText("TextReward", panel, {0, -100}, {500, 30}, 18, engine::TextAnchor::MiddleCenter);
    engine::GameObject& rewards = UI::Child("RectRewardParent", panel, {0, -170}, {500, 90});
    auto& row = rewards.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 10;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    detail.RectRewardParent = engine::RectTransformOf(rewards);
    detail.ButtonGetReward = &MailButton("ButtonGetReward", panel, {0, -250}, {240, 56}, engine::Color::FromBytes(80, 96, 160, 255));
    detail.TextGetReward = &MailText("Label", detail.ButtonGetReward->GetGameObject(), {0, 0}, {240, 56}, 22,
                                     engine::TextAnchor::MiddleCenter);
    auto slot = engine::Build("ControlItem", BuildMailRewardSlot, &templates);
    detail.RewardItemTemplate = slot->GetComponent<UI::ControlItem>();
    return detail;
}

void BuildMailBox(engine::GameObject& root, UI::PopupMailBox& popup) {
    engine::GameObject& frame = MailImage("Frame", root, {0, 0}, {1160, 660}, engine::Color::FromBytes(24, 28, 44, 245)).GetGameObject();
    engine::GameObject& templates = UI::Child("Templates", frame, {0, 0}, {1, 1});
    templates.SetActive(false);
    auto& title = MailText("TextTitle", frame, {0, 296}, {600, 48}, 30, engine::TextAnchor::MiddleCenter);
    title.m_IsLocalizationEntry = true;
    title.m_LocalizationEntryKey = "popup.mailbox.title";
    popup.ButtonBack = &MailButton("ButtonBack", frame, {-540, 296}, {56, 56}, engine::Color::FromBytes(72, 80, 110, 255));
    popup.ButtonClose = &MailButton("ButtonClose", frame, {540, 296}, {56, 56}, engine::Color::FromBytes(120, 80, 96, 255));
    engine::ScrollRect& list = MailScroll("ScrollMail", frame, {-290, -10}, {540, 520}, 8);
    popup.RectParent = list.content;
    auto& empty = MailText("RectNoMail", frame, {-290, -10}, {540, 60}, 24, engine::TextAnchor::MiddleCenter);
    empty.m_IsLocalizationEntry = true;
    empty.m_LocalizationEntryKey = "popup.mailbox.nomail";
    empty.GetGameObject().SetActive(false);
    popup.RectNoMail = engine::RectTransformOf(empty.GetGameObject());
    popup.ButtonDeleteReadAll = &MailButton("ButtonDeleteReadAll", frame, {-290, -296}, {260, 48},
                                            engine::Color::FromBytes(96, 72, 120, 255), "popup.mailbox.deleteall");
    auto row = engine::Build("ControlMailItem", BuildMailRow, &templates);
    popup.MailItemTemplate = row->GetComponent<UI::ControlMailItem>();
    UI::ControlMailDetail& detail = BuildMailDetail(frame, templates);
    popup.ControlMailDetail = &detail;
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

void BuildCommunityRewardText(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({170, 30});
    auto& entry = root.AddComponent<UI::ControlCommunityMailRewardStringItem>();
    entry.TextSize = &MailText("TextSize", root, {0, 0}, {170, 30}, 16, engine::TextAnchor::MiddleCenter);
    entry.TextSize->GetGameObject().SetActive(false);
    entry.TextReward = &MailText("TextReward", root, {0, 0}, {160, 30}, 16, engine::TextAnchor::MiddleCenter);
    entry.RectLineLeft = engine::RectTransformOf(MailImage("RectLineLeft", root, {-84, 0}, {2, 20}, engine::Color::FromBytes(200, 200, 210, 255)).GetGameObject());
    entry.RectLineRight = engine::RectTransformOf(MailImage("RectLineRight", root, {84, 0}, {2, 20}, engine::Color::FromBytes(200, 200, 210, 255)).GetGameObject());
}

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
    stamp.ImageStamp->color = engine::Color::FromBytes(220, 80, 80, 200);
    stamp.ImageStamp->raycastTarget = false;
    return stamp;
}

// A state mark with its word.
engine::RectTransform* MailMark(const char* name, engine::GameObject& parent, const char* key, engine::Color color) {
    engine::GameObject& object = MailImage(name, parent, {-270, 70}, {100, 30}, color).GetGameObject();
    UI::CRichText& text = MailText("Label", object, {0, 0}, {100, 30}, 16, engine::TextAnchor::MiddleCenter);
    text.m_IsLocalizationEntry = true;
    text.m_LocalizationEntryKey = key;
    return engine::RectTransformOf(object);
}

void BuildCommunityMailDetail(engine::GameObject& root, UI::PopupCommunityMailDetail& popup) {
    engine::GameObject& frame = MailImage("Frame", root, {0, 0}, {760, 560}, engine::Color::FromBytes(30, 34, 52, 250)).GetGameObject();
    engine::GameObject& templates = UI::Child("Templates", frame, {0, 0}, {1, 1});
    templates.SetActive(false);
    popup.TextTitle = &MailText("TextTitle", frame, {0, 230}, {640, 44}, 26, engine::TextAnchor::MiddleCenter);
    popup.TextDate = &MailText("TextDate", frame, {0, 190}, {640, 26}, 16, engine::TextAnchor::MiddleCenter);
    popup.TextDescription = &MailText("TextDescription", frame, {0, 70}, {660, 200}, 20, engine::TextAnchor::UpperLeft);
    popup.ControlCommunityMailRewardString = &CommunityRewardTexts(frame, templates, {0, -60}, {660, 34});
    engine::GameObject& rewards = UI::Child("RectRewardParent", frame, {0, -140}, {700, 90});
    MailRow(rewards, 10);
    popup.RectRewardParent = engine::RectTransformOf(rewards);
    auto slot = engine::Build("ControlItem", BuildMailRewardSlot, &templates);
    popup.RewardItemTemplate = slot->GetComponent<UI::ControlItem>();
    popup.ButtonReceive = &MailButton("ButtonReceive", frame, {0, -230}, {240, 56}, engine::Color::FromBytes(80, 96, 160, 255), "word.getreward");
    popup.ButtonClose = &MailButton("ButtonClose", frame, {350, 250}, {48, 48}, engine::Color::FromBytes(120, 80, 96, 255));
    popup.ControlCompleteStamp = &MailStamp(frame, {280, 150});
}

}  // namespace

void BuildCommunityMailCard(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({680, 200});
    auto& card = root.AddComponent<UI::ControlCommunityMailItem>();
    card.ImageBG = &root.AddComponent<UI::CImage>();
    engine::GameObject& templates = UI::Child("Templates", root, {0, 0}, {1, 1});
    templates.SetActive(false);
    card.RectNotRead = MailMark("RectNotRead", root, "popup.mailbox.notread", engine::Color::FromBytes(236, 72, 72, 255));
    card.RectRewardRemain = MailMark("RectRewardRemain", root, "popup.mailbox.rewardremain", engine::Color::FromBytes(232, 176, 72, 255));
    card.RectReadAll = MailMark("RectReadAll", root, "popup.mailbox.readall", engine::Color::FromBytes(120, 130, 150, 255));
    card.TextTitle = &MailText("TextTitle", root, {-40, 70}, {400, 30}, 22);
    card.TextDate = &MailText("TextDate", root, {240, 70}, {160, 26}, 14);
    card.TextDescription = &MailText("TextDescription", root, {-40, 30}, {560, 40}, 16, engine::TextAnchor::UpperLeft);
    card.ControlCommunityMailRewardString = &CommunityRewardTexts(root, templates, {-40, -10}, {560, 30});
    engine::GameObject& rewards = UI::Child("RectRewardParent", root, {-140, -60}, {300, 84});
    MailRow(rewards, 8);
    card.RectRewardParent = engine::RectTransformOf(rewards);
    auto slot = engine::Build("ControlItem", BuildMailRewardSlot, &templates);
    card.RewardItemTemplate = slot->GetComponent<UI::ControlItem>();
    card.ButtonShowDetail = &MailButton("ButtonShowDetail", root, {140, -60}, {140, 48}, engine::Color::FromBytes(72, 80, 110, 255), "word.check");
    card.ButtonReceive = &MailButton("ButtonReceive", root, {270, -60}, {110, 48}, engine::Color::FromBytes(80, 96, 160, 255), "word.getreward");
    card.ControlCompleteStamp = &MailStamp(root, {270, -40});
}

void RegisterMailTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupMailBox>(registry, BuildMailBox);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupCommunityMailDetail>(registry, BuildCommunityMailDetail);
}

}  // namespace Tonvale::Lobby
