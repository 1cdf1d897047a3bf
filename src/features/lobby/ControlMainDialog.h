#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class ControlCharacterBase;
class ControlCharacterDialog;

// The character standing on the home scene: a tap plays one short scene of its main dialogue, the speech
// bubble typing its lines while the character moves alongside.
class ControlMainDialog : public engine::Component {
public:
    // Shows the profile's equipped character skin, or the default character without one.
    engine::Task<void> RefreshCharacterAsync(std::function<void()> onFinished);
    // Replaces the shown character by the character with that key.
    engine::Task<void> LoadCharacterAsync(std::string key);
    void OnClickTouch();
    void OnClickDialogBox();
    engine::Task<void> DoDialogUserCharacter();
    engine::Task<void> DoDialogCurrentCharacter();

    engine::Ref<UI::ControlCharacterDialog> ControlCharacterDialog;
    engine::Ref<CButton> ButtonTouch;
    engine::Ref<engine::GameObject> RectCharacterPivot;
    // The character view now shown; none before the first load.
    engine::Ref<ControlCharacterBase> ControlCharacter;
    bool isDialogProgressing = false;
    // Speak as the shown character rather than as the profile's skin.
    bool IsCurrentCharacterDialog = false;
    // Play group TestIndex instead of a random one.
    bool TestDialog = false;
    int32_t TestIndex = 0;

    static constexpr std::string_view DefaultCharacterKey = "character.oruna";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<void> DoDialog(std::string characterKey);
};

}  // namespace Tonvale::UI
