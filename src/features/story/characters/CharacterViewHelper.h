#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace engine {
class Component;
class GameObject;
class TemplateRegistry;
class Text;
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

}  // namespace Tonvale::UI

namespace Tonvale::Story {

// The character templates, by skin key ("character.oruna"): the figures drawn for this game; and what
// other features do with a character view and the script rows it plays without knowing their classes.
// A view is reached through its handle or as a component; every call is a no-op on an empty handle or
// on a component that is no character view.
class CharacterViewHelper {
public:
    // The template of the title character in her chains.
    static constexpr std::string_view SealedCharacterKey = "character.sealoruna";
    // The skin keys that have a template, in the order they were drawn.
    static const std::string_view* SkinKeys(int& count);
    // Builds the view of `skinKey` on `root` (an object with a rectangle); an unknown key gets the
    // first character's figure.
    static UI::ControlCharacterBase& BuildCharacterView(engine::GameObject& root, std::string_view skinKey);
    static void RegisterCharacterTemplates(engine::TemplateRegistry& registry);
    // The same view, for templates that hold it as a component or by its handle.
    static engine::Component& BuildCharacterViewComponent(engine::GameObject& root, std::string_view skinKey);
    static engine::Ref<UI::ControlCharacterBase> BuildCharacterViewHandle(engine::GameObject& root, std::string_view skinKey);

    // A view of the character template with that content key, through the character pool; empty when the
    // template gave none (logged by the loader).
    static engine::Task<engine::Ref<UI::ControlCharacterBase>> InstantiateCharacter(std::string characterKey);
    // The same view made under `parent` at position zero and scale one. A view made after its owner is
    // gone is destroyed.
    static engine::Task<engine::Ref<engine::Component>> InstantiateCharacterAsync(std::string characterKey, engine::Ref<engine::GameObject> parent);
    // The view behind a handle of its own class, for features that cannot name that class; empty when gone.
    static engine::Ref<engine::Component> AsView(const engine::Ref<UI::ControlCharacterBase>& view);
    // The character view on an object made from a template; null when it has none.
    static engine::Component* ViewOf(engine::GameObject& object);
    static engine::GameObject* ObjectOf(const engine::Ref<UI::ControlCharacterBase>& view);
    // A copy of the view's object under `parent` at position zero and scale one, as its view; empty
    // without a view to copy.
    static engine::Ref<engine::Component> CopyCharacterView(const engine::Component& view, engine::GameObject& parent);

    // Sets the view up for the character with that expression and decorations.
    static void Setup(engine::Component& view, const std::string& characterKey, int32_t emotionIndex, bool showDecoration);
    static void Setup(const engine::Ref<UI::ControlCharacterBase>& view, const std::string& characterKey, int32_t emotionIndex, bool showDecoration);
    // The key the view was set up with; empty without a view.
    static std::string CharacterKey(const engine::Component& view);
    static std::string CharacterKey(const engine::Ref<UI::ControlCharacterBase>& view);
    // Whether `Setup` keeps the template's scale.
    static void SetNotSetupScale(engine::Component& view, bool keepScale);
    static void SetNotSetupScale(const engine::Ref<UI::ControlCharacterBase>& view, bool keepScale);
    // Places the view at its key's face close-up offset with scale 1.
    static void SetCharacterFacePostion(const engine::Ref<UI::ControlCharacterBase>& view);
    // The figure and its decorations at once; white without a view.
    static void SetCharacterAndDecorationColor(engine::Component& view, engine::Color color);
    static void SetCharacterAndDecorationColor(const engine::Ref<UI::ControlCharacterBase>& view, engine::Color color);
    static engine::Color CharacterAndDecorationColor(const engine::Component& view);
    static engine::Color CharacterAndDecorationColor(const engine::Ref<UI::ControlCharacterBase>& view);
    static void SetDecoration(engine::Component& view, bool isOn);
    // Slides the view in from `addPostionValue` times its slide vector while it fades to `colorAfter`
    // (a handle of the view's own class goes through `AsView`).
    static engine::Task<void> FadeShowCharacterAndDecoration(engine::Ref<engine::Component> view, engine::Color colorAfter, float duration,
                                                             float addPostionValue);
    // Plays the character effect `effectStatus` ("go", "stop") of that index on the view.
    static engine::Task<void> DoCharacterEffect(engine::Ref<UI::ControlCharacterBase> view, std::string effectStatus, int32_t effectIndex);
    // Plays the emotion of that index on a view that has its own emotion motions (the collaboration
    // character); nothing on other views.
    static void ActionEmotion(const engine::Ref<UI::ControlCharacterBase>& view, int32_t index);

    // The row of a whole key; nullopt, with the reason in `error`, for a key that is no row.
    static std::optional<UI::StoryRowText> ReadRow(std::string_view key, std::string* error = nullptr);
    // The action word of a row's key, read as leniently as the rows a script plays.
    static std::string ActionWordOf(std::string_view rowKey);
    // Runs a "character" row on the view; `onFinished` is called at its end.
    static engine::Task<void> HomeDoScript(engine::Ref<UI::ControlCharacterBase> view, std::string rowKey,
                                           std::function<void()> onFinished = nullptr);
    // Runs the common commands of a row (sound, vibration, sleep); `onFinished` is called at its end.
    static engine::Task<void> DoScript(std::string rowKey, std::function<void()> onFinished = nullptr);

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
};

}  // namespace Tonvale::Story
