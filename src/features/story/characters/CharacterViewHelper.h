#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace engine {
class Component;
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlCharacterBase;
}

namespace Tonvale::Story {

// The character templates, by skin key ("character.oruna"): the figures drawn for this game; and what
// other features do with a character view without knowing its class: load it, set it up, tint it and
// show its decorations.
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
    // The same view, for templates that hold it as a component.
    static engine::Component& BuildCharacterViewComponent(engine::GameObject& root, std::string_view skinKey);

    // The character view of the template of `characterKey`, made under `parent` at position zero and
    // scale one; empty, with the loader's log line, when the template gives none. A view made after its
    // owner is gone is destroyed.
    static engine::Task<engine::Ref<engine::Component>> InstantiateCharacterAsync(std::string characterKey, engine::Ref<engine::GameObject> parent);
    // Sets the view up for the character with that expression and decorations.
    static void Setup(engine::Component& view, const std::string& characterKey, int32_t emotionIndex, bool showDecoration);
    // The view behind a handle of its own class, for features that cannot name that class; empty when gone.
    static engine::Ref<engine::Component> AsView(const engine::Ref<UI::ControlCharacterBase>& view);
    // A copy of the view's object under `parent` at position zero and scale one, as its view; empty
    // without a view to copy.
    static engine::Ref<engine::Component> CopyCharacterView(const engine::Component& view, engine::GameObject& parent);
    // The key the view was set up with.
    static std::string CharacterKey(const engine::Component& view);
    // The figure and its decorations at once.
    static void SetCharacterAndDecorationColor(engine::Component& view, engine::Color color);
    static engine::Color CharacterAndDecorationColor(const engine::Component& view);
    static void SetDecoration(engine::Component& view, bool isOn);
    // Slides the view in from `addPostionValue` times its slide vector while it fades to `colorAfter`.
    static engine::Task<void> FadeShowCharacterAndDecoration(engine::Ref<engine::Component> view, engine::Color colorAfter, float duration,
                                                             float addPostionValue);
};

}  // namespace Tonvale::Story
