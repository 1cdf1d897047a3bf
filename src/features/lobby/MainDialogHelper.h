#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Tonvale::UI {

class ControlCharacterBase;

// The home's character stage with its dialogue box, for screens outside the home that show a character
// full size. The stage is handed around as its component.
class MainDialogHelper {
public:
    // A stage of `size` at `position` of `parent`: the character's pivot and its (hidden) dialogue box.
    static engine::Component& BuildMainDialog(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
    // Loads the character of the key onto the stage and sets it up; a missing template keeps the one there.
    static engine::Task<void> LoadCharacterAsync(engine::Ref<engine::Component> dialog, std::string characterKey);
    // The character on the stage; none before a load.
    static engine::Ref<ControlCharacterBase> CharacterOf(const engine::Component* dialog);
    // Hides the button of the stage's dialogue box.
    static void HideDialogButton(const engine::Component* dialog);
};

}  // namespace Tonvale::UI
