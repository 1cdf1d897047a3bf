/*
 * Forwards calls from other features to a character view held by handle, or to a script row built
 * from its key. The view methods test the handle first: an empty one makes commands do nothing and
 * queries return a default. The row methods build a ControlScriptItem2 from the key on each call,
 * so no row is kept between calls.
 */
#include "features/story/StoryCharacterHelper.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "features/story/ControlCharacterBase.h"
#include "features/story/ControlScriptItem2.h"
#include "features/story/InstantiateCharacter.h"
#include "features/story/StoryCommandHelper.h"

namespace Tonvale::UI {

engine::Task<engine::Ref<ControlCharacterBase>> StoryCharacterHelper::InstantiateCharacter(std::string key) {
    auto loader = std::make_shared<VodiVoza::InstantiateCharacter>(std::move(key));
    // ResultCharacter is read only after Load has finished; the shared pointer in the coroutine
    // frame keeps the loader alive across the wait.
    co_await loader->Load();
    co_return loader->ResultCharacter;
}

engine::GameObject* StoryCharacterHelper::ObjectOf(const engine::Ref<ControlCharacterBase>& view) {
    return view ? &view->GetGameObject() : nullptr;
}

std::string StoryCharacterHelper::CharacterKeyOf(const engine::Ref<ControlCharacterBase>& view) {
    return view ? view->CharacterKey : std::string();
}

void StoryCharacterHelper::Setup(const engine::Ref<ControlCharacterBase>& view, std::string characterKey, int32_t emotionIndex,
                                 bool showDecoration) {
    if (view) view->Setup(std::move(characterKey), emotionIndex, showDecoration);
}

void StoryCharacterHelper::SetNotSetupScale(const engine::Ref<ControlCharacterBase>& view, bool keepScale) {
    if (view) view->IsNotSetupScale = keepScale;
}

void StoryCharacterHelper::SetCharacterFacePostion(const engine::Ref<ControlCharacterBase>& view) {
    if (view) view->SetCharacterFacePostion();
}

engine::Color StoryCharacterHelper::ColorOf(const engine::Ref<ControlCharacterBase>& view) {
    // White is the neutral tint, so a caller that reuses the colour of an empty handle tints
    // nothing.
    return view ? view->GetCharacterColor() : engine::Color::White();
}

void StoryCharacterHelper::SetCharacterAndDecorationColor(const engine::Ref<ControlCharacterBase>& view, engine::Color color) {
    if (view) view->SetCharacterAndDecorationColor(color);
}

// Takes the handle by value so that the coroutine frame has its own copy while the fade runs; a
// caller's reference could be gone by then.
engine::Task<void> StoryCharacterHelper::FadeShowCharacterAndDecoration(engine::Ref<ControlCharacterBase> view, engine::Color color,
                                                                        float duration, bool addPostionValue) {
    if (!view) co_return;
    auto step = view->FadeShowCharacterAndDecoration(color, duration, addPostionValue);
    co_await step;
}

std::optional<StoryRowText> StoryCharacterHelper::ReadRow(std::string_view key, std::string* error) {
    // A bad key comes back as an empty result here, and the text is copied out below so that
    // nothing refers to the local row.
    const std::optional<ControlScriptItem2> row = ControlScriptItem2::TryBuild(key, error);
    if (!row) return std::nullopt;
    return StoryRowText{std::string(key), row->ScriptActionType, row->CharacterKey, row->Script};
}

engine::Task<void> StoryCharacterHelper::HomeDoScript(engine::Ref<ControlCharacterBase> view, std::string rowKey) {
    if (!view) co_return;
    auto step = view->HomeDoScript(ControlScriptItem2(rowKey), nullptr);
    co_await step;
}

engine::Task<void> StoryCharacterHelper::DoScript(std::string rowKey) {
    auto step = StoryCommandHelper::DoScript(ControlScriptItem2(rowKey), nullptr);
    co_await step;
}

}  // namespace Tonvale::UI
