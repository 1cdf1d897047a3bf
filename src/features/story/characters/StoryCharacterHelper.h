#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Component;
class GameObject;
class Text;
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

    // Speech bubble, hovering keeper and random-line player, for screens of other features.
    // Makes `bubble` a speech bubble that types into `text` and shows `rectEnd` once typed; it starts hidden.
    static engine::Component& BuildCharacterDialog(engine::GameObject& bubble, engine::Text& text, engine::GameObject* rectEnd);
    static bool IsDialoging(const engine::Component* dialog);
    // Types the line into the bubble; ends once it is typed or cut short (at once without a bubble).
    static engine::Task<void> Dialog(engine::Ref<engine::Component> dialog, std::string narration);
    // The hovering witch keeper on `root` (an object with a rectangle): her picture over a shadow that
    // breathes with her height, as a view.
    static engine::Component& BuildWitchViziView(engine::GameObject& root, std::string_view picture, std::string_view shadowPicture);
    // A character shown as one picture on `root` (an object with a rectangle), as a view.
    static engine::Component& BuildCharacterImageView(engine::GameObject& root, std::string_view picture);
    // A player of a character's random line groups on `object`, speaking through `view` and `dialog`
    // (either may be null).
    static engine::Component& BuildCharacterRandomDialogue(engine::GameObject& object, engine::Component* view, engine::Component* dialog);
    // Plays one random line group of `characterKey` under `path`; ends at once while a group plays.
    static engine::Task<void> CharacterRandomDialogue(engine::Ref<engine::Component> player, std::string characterKey, std::string path);
    static bool IsRandomDialogueRunning(const engine::Component* player);
    // The character view on an object made from a template; null when it has none.
    static engine::Component* ViewOf(engine::GameObject& object);
    // Whether `Setup` keeps the template's scale.
    static void SetNotSetupScale(engine::Component& view, bool keepScale);
};

}  // namespace Tonvale::UI
