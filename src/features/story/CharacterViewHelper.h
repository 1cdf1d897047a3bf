#pragma once

#include <string_view>

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlCharacterBase;
}

namespace Tonvale::Story {

// The character templates, by skin key ("character.oruna"): the figures drawn for this game.
class CharacterViewHelper {
public:
    // The skin keys that have a template, in the order they were drawn.
    static const std::string_view* SkinKeys(int& count);
    // Builds the view of `skinKey` on `root` (an object with a rectangle); an unknown key gets the
    // first character's figure.
    static UI::ControlCharacterBase& BuildCharacterView(engine::GameObject& root, std::string_view skinKey);
    static void RegisterCharacterTemplates(engine::TemplateRegistry& registry);
};

}  // namespace Tonvale::Story
