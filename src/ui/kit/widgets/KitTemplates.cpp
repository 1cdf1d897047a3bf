#include "ui/kit/widgets/KitTemplates.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/util/Log.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlTouchItem.h"
#include "ui/kit/widgets/TouchManager.h"

namespace Tonvale::UI {

namespace {

constexpr const char* kBurstSettings = "particles/touch_burst";
constexpr const char* kIndicatorSprite = "sprite/ui/spinner";

engine::RectTransform& StretchedRect(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.Stretch();
    return rect;
}

std::shared_ptr<engine::Sprite> IndicatorSprite() { return Theme::Picture(kIndicatorSprite); }

}  // namespace

engine::GameObject& Child(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    auto child = engine::GameObject::CreateUI(name, &parent);
    auto* rect = engine::RectTransformOf(*child);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return *child;
}

CRichText& ChildText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                     int32_t fontSize) {
    auto& text = Child(name, parent, position, size).AddComponent<CRichText>();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.fontSize = fontSize;
    text.color = Palette::Text;
    text.raycastTarget = false;
    return text;
}

CRichText& ChildText(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, TextRole role,
                     engine::Color colour) {
    // The box is at least a line of the role tall, so that a line shows whole in every language's font.
    CRichText& text = ChildText(name, parent, position, {size.x, std::max(size.y, Theme::LineHeight(role))}, Theme::FontSize(role));
    Theme::ApplyText(text, role, colour);
    return text;
}

engine::ScrollRect& ChildScrollView(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& view = Child(name, parent, position, size);
    Theme::ApplyPanel(view.AddComponent<engine::Image>(), PanelStyle::Inset);
    view.AddComponent<engine::RectMask2D>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::GameObject& content = Child("Content", view, {0, 0}, size);
    auto* rect = engine::RectTransformOf(content);
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, size.y});
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = rect;
    return scroll;
}

CRichText& Localized(CRichText& text, std::string_view key) {
    if (key.empty()) return text;
    text.m_IsLocalizationEntry = true;
    text.m_LocalizationEntryKey = key;
    // A text already enabled (built under a shown object) missed its enable: it shows the key's text now.
    if (text.IsActiveAndEnabled()) text.SetTextFromLocalizationEntryKey();
    return text;
}

CRichText& SizedToFit(CRichText& text, int32_t smallest) {
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = text.fontSize;
    text.resizeTextMinSize = std::min(smallest, text.fontSize);
    return text;
}

CButton& ChildButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                     const char* labelKey, ButtonStyle style) {
    engine::GameObject& object = Child(name, parent, position, size);
    auto& image = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<CButton>();
    CRichText& label = ChildText("Label", object, {0, 0}, {size.x - Spacing::M, size.y}, TextRole::Body);
    // One line: a long word shrinks to the button's width rather than wrapping.
    label.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    label.verticalOverflow = engine::VerticalWrapMode::Overflow;
    SizedToFit(Localized(label, labelKey), Theme::FontSize(TextRole::Caption) - 3);
    Theme::ApplyButton(button, image, &label, style);
    return button;
}

CButton& ChildButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                     const char* labelKey, engine::Color color) {
    CButton& button = ChildButton(name, parent, position, size, labelKey, ButtonStyle::Secondary);
    button.GetGameObject().GetComponent<engine::Image>()->color = color;
    return button;
}

CButton& ChildIconButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                         std::string_view iconKey, ButtonStyle style) {
    engine::GameObject& object = Child(name, parent, position, size);
    auto& image = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<CButton>();
    Theme::ApplyButton(button, image, nullptr, style);
    const float side = std::min(size.x, size.y) - Spacing::M;
    ChildIcon("Icon", object, {0, 0}, {side, side}, iconKey, Theme::Look(style).text);
    return button;
}

CRichText& ChildCaption(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* labelKey,
                        TextRole role) {
    CRichText& caption = ChildText(name, parent, position, size, role, Palette::Mist);
    // A caption is one line: it shows whole even where its rect is a little lower than its line.
    caption.verticalOverflow = engine::VerticalWrapMode::Overflow;
    return SizedToFit(Localized(caption, labelKey), Theme::FontSize(TextRole::Caption) - 3);
}

CButton& ChildTab(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, const char* labelKey) {
    CButton& tab = ChildButton(name, parent, position, size, labelKey, ButtonStyle::Secondary);
    Theme::ApplyTab(tab, *tab.GetGameObject().GetComponent<engine::Image>(), tab.GetGameObject().GetComponentInChildren<CRichText>());
    return tab;
}

engine::Toggle& ChildCheckBox(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = Child(name, parent, position, size);
    auto& box = object.AddComponent<engine::Image>();
    auto& toggle = object.AddComponent<engine::Toggle>();
    auto& mark = Child("Checkmark", object, {0, 0}, {size.x * 0.8f, size.y * 0.8f}).AddComponent<engine::Image>();
    Theme::ApplyToggle(toggle, box, mark);
    return toggle;
}

engine::Image& ChildPanel(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, PanelStyle style) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    Theme::ApplyPanel(image, style);
    return image;
}

engine::Image& ChildIcon(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key,
                         engine::Color colour) {
    auto& image = Child(name, parent, position, size).AddComponent<engine::Image>();
    image.SetSprite(Theme::Picture(key));
    image.preserveAspect = true;
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

engine::Image& ChildMark(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view picture,
                         engine::Color colour) {
    engine::Image& image = ChildIcon(name, parent, position, size, picture, colour);
    if (picture.starts_with("sprite/ui/frame") || picture == Theme::Look(ControlPart::Badge).frame) {
        image.preserveAspect = false;
        image.type = engine::Image::Type::Sliced;
    }
    image.GetGameObject().SetActive(false);
    return image;
}

engine::InputField& ChildInputField(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                    bool password) {
    engine::GameObject& object = Child(name, parent, position, size);
    const ControlLook look = Theme::Look(ControlPart::Field);
    Theme::ApplyFrame(object.AddComponent<engine::Image>(), look);
    auto& field = object.AddComponent<engine::InputField>();
    auto& text = Child("Text", object, {0, 0}, {size.x - 24, size.y}).AddComponent<engine::Text>();
    text.alignment = engine::TextAnchor::MiddleLeft;
    Theme::ApplyText(text, TextRole::Body, look.text);
    text.raycastTarget = false;
    field.textComponent = &text;
    if (password) field.contentType = engine::InputField::ContentType::Password;
    return field;
}

void BuildTouchItem(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    // Without its settings a burst still ends, so that it goes back to the pool.
    particles.loop = false;
    particles.duration = 0.5f;
    particles.startLifetime = engine::MinMax(0.5f);
    std::string error;
    auto settings = engine::Content::LoadResource<engine::TextAsset>(kBurstSettings);
    if (!settings)
        Log::Error("touch burst settings not found: {0}", kBurstSettings);
    else if (!particles.ApplySettings(settings->text, error))
        Log::Error("touch burst settings {0}: {1}", kBurstSettings, error);
    particles.playOnAwake = false;
    particles.sprite = Theme::Picture("sprite/ui/spark");
    root.AddComponent<engine::UiParticles>();
    root.AddComponent<ControlTouchItem>();
}

void BuildTouchManager(engine::GameObject& root) {
    StretchedRect(root);
    auto& manager = root.AddComponent<TouchManager>();
    auto pool = engine::GameObject::CreateUI("Items", &root);
    engine::RectTransformOf(*pool)->Stretch();
    manager.RectRoot = engine::RectTransformOf(*pool);
    auto item = engine::Build("TouchItem", BuildTouchItem, &root);
    item->SetActive(false);
    manager.TouchItem = item->GetComponent<ControlTouchItem>();
}

void BuildControlLoading(engine::GameObject& root) {
    StretchedRect(root);
    auto& cover = root.AddComponent<engine::Image>();
    cover.color = Palette::Scrim.WithAlpha(0.5f);
    auto& loading = root.AddComponent<ControlLoading>();
    auto sprite = IndicatorSprite();
    engine::GameObject& basic = Child("Basic", root, {}, {96, 96});
    auto& spinner = basic.AddComponent<engine::Image>();
    spinner.SetSprite(sprite);
    spinner.color = Palette::Sky;
    engine::GameObject& simple = Child("Simple", root, {0, 0}, {48, 48});
    auto* corner = engine::RectTransformOf(simple);
    corner->SetAnchorMin({1, 0});
    corner->SetAnchorMax({1, 0});
    corner->SetAnchoredPosition({-48, 48});
    auto& mark = simple.AddComponent<engine::Image>();
    mark.SetSprite(sprite);
    mark.color = Palette::Sky;
    loading.RectLoading = {engine::RectTransformOf(basic), corner};
    loading.RotationObject = engine::RectTransformOf(basic);
    root.SetActive(false);
}

void RegisterTemplates(engine::TemplateRegistry& registry) {
    registry.Register(kTouchManagerTemplate, BuildTouchManager);
    registry.Register(kTouchItemTemplate, BuildTouchItem);
    registry.Register(kLoadingTemplate, BuildControlLoading);
}

}  // namespace Tonvale::UI
