#include "features/story/characters/CharacterViewHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/characters/InstantiateCharacter.h"

namespace Tonvale::Story {

namespace {

UI::ControlCharacterBase* ViewOf(engine::Component& view) { return dynamic_cast<UI::ControlCharacterBase*>(&view); }

}  // namespace

engine::Task<engine::Ref<engine::Component>> CharacterViewHelper::InstantiateCharacterAsync(std::string characterKey,
                                                                                           engine::Ref<engine::GameObject> parent) {
    VodiVoza::InstantiateCharacter loader(std::move(characterKey));
    co_await loader.Load();
    engine::Ref<UI::ControlCharacterBase> view = loader.ResultCharacter;
    if (!view) co_return engine::Ref<engine::Component>();
    if (!parent) {
        engine::Destroy(&view->GetGameObject());
        co_return engine::Ref<engine::Component>();
    }
    engine::GameObject& object = view->GetGameObject();
    object.SetParent(parent.Get(), false);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    co_return engine::Ref<engine::Component>(view.Get());
}

engine::Component& CharacterViewHelper::BuildCharacterViewComponent(engine::GameObject& root, std::string_view skinKey) {
    return BuildCharacterView(root, skinKey);
}

void CharacterViewHelper::Setup(engine::Component& view, const std::string& characterKey, int32_t emotionIndex, bool showDecoration) {
    if (auto* character = ViewOf(view)) character->Setup(characterKey, emotionIndex, showDecoration);
}

engine::Ref<engine::Component> CharacterViewHelper::AsView(const engine::Ref<UI::ControlCharacterBase>& view) {
    return engine::Ref<engine::Component>(view.Get());
}

engine::Ref<engine::Component> CharacterViewHelper::CopyCharacterView(const engine::Component& view, engine::GameObject& parent) {
    engine::Ref<engine::GameObject> copy = engine::Instantiate(view.GetGameObject(), &parent);
    if (!copy) return {};
    copy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->GetTransform().SetLocalScale(engine::Vector3::One());
    return engine::Ref<engine::Component>(copy->GetComponent<UI::ControlCharacterBase>());
}

std::string CharacterViewHelper::CharacterKey(const engine::Component& view) {
    const auto* character = dynamic_cast<const UI::ControlCharacterBase*>(&view);
    return character ? character->CharacterKey : std::string();
}

void CharacterViewHelper::SetCharacterAndDecorationColor(engine::Component& view, engine::Color color) {
    if (auto* character = ViewOf(view)) character->SetCharacterAndDecorationColor(color);
}

engine::Color CharacterViewHelper::CharacterAndDecorationColor(const engine::Component& view) {
    const auto* character = dynamic_cast<const UI::ControlCharacterBase*>(&view);
    return character ? character->GetCharacterColor() : engine::Color::White();
}

void CharacterViewHelper::SetDecoration(engine::Component& view, bool isOn) {
    if (auto* character = ViewOf(view)) character->SetDecoration(isOn);
}

engine::Task<void> CharacterViewHelper::FadeShowCharacterAndDecoration(engine::Ref<engine::Component> view, engine::Color colorAfter,
                                                                     float duration, float addPostionValue) {
    engine::Ref<UI::ControlCharacterBase> character = view ? ViewOf(*view) : nullptr;
    if (character) co_await character->FadeShowCharacterAndDecoration(colorAfter, duration, addPostionValue);
}

}  // namespace Tonvale::Story
