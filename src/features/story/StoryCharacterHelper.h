#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class ControlCharacterBase;

// A script row as other features read it: its key, action word, character and localised text.
struct StoryRowText {
    std::string Key;
    std::string ScriptActionType;
    std::optional<std::string> CharacterKey;
    std::string Script;
};

// What other features' screens use of the story's character views and script rows: a view is reached
// through its handle and a row through its key, so those screens depend on neither class.
class StoryCharacterHelper {
public:
    // A view of the character template with that content key, through the character pool; empty when the
    // template gave none (logged by the loader).
    static engine::Task<engine::Ref<ControlCharacterBase>> InstantiateCharacter(std::string key);
    static engine::GameObject* ObjectOf(const engine::Ref<ControlCharacterBase>& view);
    // The key the view was set up with; empty for an empty handle.
    static std::string CharacterKeyOf(const engine::Ref<ControlCharacterBase>& view);
    static void Setup(const engine::Ref<ControlCharacterBase>& view, std::string characterKey, int32_t emotionIndex, bool showDecoration);
    static engine::Color ColorOf(const engine::Ref<ControlCharacterBase>& view);
    // Whether `Setup` keeps the template's scale.
    static void SetNotSetupScale(const engine::Ref<ControlCharacterBase>& view, bool keepScale);
    // Places the view at its key's face close-up offset with scale 1.
    static void SetCharacterFacePostion(const engine::Ref<ControlCharacterBase>& view);
    static void SetCharacterAndDecorationColor(const engine::Ref<ControlCharacterBase>& view, engine::Color color);
    static engine::Task<void> FadeShowCharacterAndDecoration(engine::Ref<ControlCharacterBase> view, engine::Color color, float duration,
                                                             bool addPostionValue);

    // The row of a whole key; nullopt, with the reason in `error`, for a key that is no row.
    static std::optional<StoryRowText> ReadRow(std::string_view key, std::string* error = nullptr);
    // Runs a "character" row on the view.
    static engine::Task<void> HomeDoScript(engine::Ref<ControlCharacterBase> view, std::string rowKey);
    // Runs the common commands of a row (sound, vibration, sleep).
    static engine::Task<void> DoScript(std::string rowKey);
};

}  // namespace Tonvale::UI
