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
constexpr const char* kIndicatorSprite = "sprite/white";

engine::RectTransform& StretchedRect(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.Stretch();
    return rect;
}

// The indicator artwork is content; without it the placeholder shows, logged once.
std::shared_ptr<engine::Sprite> IndicatorSprite() {
    auto sprite = engine::Content::LoadResource<engine::Sprite>(kIndicatorSprite);
    return sprite ? sprite : engine::Sprite::Placeholder(kIndicatorSprite);
}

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
    text.raycastTarget = false;
    return text;
}

engine::ScrollRect& ChildScrollView(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& view = Child(name, parent, position, size);
    view.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 40);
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
    return text;
}

CRichText& SizedToFit(CRichText& text, int32_t smallest) {
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = text.fontSize;
    text.resizeTextMinSize = std::min(smallest, text.fontSize);
    return text;
}

CButton& ChildButton(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                     const char* labelKey, engine::Color color) {
    engine::GameObject& object = Child(name, parent, position, size);
    object.AddComponent<engine::Image>().color = color;
    auto& button = object.AddComponent<CButton>();
    SizedToFit(Localized(ChildText("Label", object, {0, 0}, size, 26), labelKey), 14);
    return button;
}

engine::InputField& ChildInputField(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                    bool password) {
    engine::GameObject& object = Child(name, parent, position, size);
    object.AddComponent<engine::Image>().color = engine::Color::FromBytes(240, 240, 248, 255);
    auto& field = object.AddComponent<engine::InputField>();
    auto& text = Child("Text", object, {0, 0}, {size.x - 24, size.y}).AddComponent<engine::Text>();
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.fontSize = 26;
    text.color = engine::Color::FromBytes(20, 20, 32, 255);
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
    cover.color = engine::Color::FromBytes(0, 0, 0, 128);
    auto& loading = root.AddComponent<ControlLoading>();
    auto sprite = IndicatorSprite();
    engine::GameObject& basic = Child("Basic", root, {}, {96, 96});
    basic.AddComponent<engine::Image>().SetSprite(sprite);
    engine::GameObject& simple = Child("Simple", root, {0, 0}, {48, 48});
    auto* corner = engine::RectTransformOf(simple);
    corner->SetAnchorMin({1, 0});
    corner->SetAnchorMax({1, 0});
    corner->SetAnchoredPosition({-48, 48});
    simple.AddComponent<engine::Image>().SetSprite(sprite);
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
