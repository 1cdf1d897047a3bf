/*
 * Wires a fold-out bar of buttons to tasks that change the lobby character or open a story.
 * TestButtonInit attaches the handlers, and a click on the character or story button then starts a
 * new task. Both tasks wait on an input popup and go on only when its Result is set. The character
 * task hands its choice to the CheatManager singleton, whose panel it hides before the prompt and
 * shows again after the scene change.
 */
#include "features/developer/CheatButton.h"

#include <cstddef>
#include <optional>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Selectable.h"
#include "features/developer/CheatManager.h"
#include "features/lobby/SceneLobby.h"
#include "features/story/player/PopupStory2.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupInputString.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupSetNumber.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

constexpr const char* kCharacterLine = "{0}. {1}\n";
constexpr const char* kInsertKey = "Insert Key";
constexpr auto kPromptFlags = VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE;

// The second dot-separated part of a key; the rest of the key when it has one dot, empty with none.
std::string SecondPart(const std::string& key) {
    // "character.idol_iris" has its one dot at index 9 and gives "idol_iris"; "a.b.c" has dots at
    // 1 and 3 and gives "b".
    const std::size_t dot = key.find('.');
    if (dot == std::string::npos) return {};
    const std::size_t next = key.find('.', dot + 1);
    return key.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
}

}  // namespace

void CheatButton::TestButtonInit() {
    if (!Util::IsTestServer()) return;
    if (ToggleShowHide) {
        // The listener checks this reference on each change, since the toggle may still fire after
        // the component is gone. Switching on hides the main area and sets the toggle's rotation
        // to 0 degrees; switching off shows the area and turns the toggle to 180.
        engine::Ref<CheatButton> self = this;
        ToggleShowHide->onValueChanged.AddListener([self](bool isOn) {
            if (!self) return;
            if (self->RectCheatMain) self->RectCheatMain->SetActive(!isOn);
            if (self->ToggleShowHide)
                self->ToggleShowHide->GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, isOn ? 0.0f : 180.0f});
        });
    }
    // A button that is not assigned is skipped, so a panel may carry only some of them.
    const auto bind = [this](const engine::Ref<CButton>& button, std::function<void()> action) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([action = std::move(action)](const engine::Unit&) { action(); }));
    };
    bind(ButtonTest1, [this] { VodiVoza::LoomTaskExtension::Run(CheatPublic1()); });
    bind(ButtonTest2, [this] { VodiVoza::LoomTaskExtension::Run(CheatPublic2()); });
    bind(ButtonTest3, [] {});
    bind(ButtonCharacter, [this] { VodiVoza::LoomTaskExtension::Run(ChangeHomeCharacterSkin()); });
    bind(ButtonStory, [this] { VodiVoza::LoomTaskExtension::Run(ShowStory()); });
}

std::string CheatButton::CharacterPrompt() const {
    std::string prompt;
    for (std::size_t i = 0; i < CheatCharacterKeys.size(); ++i) prompt += engine::Format(kCharacterLine, i + 1, SecondPart(CheatCharacterKeys[i]));
    return prompt;
}

engine::Task<void> CheatButton::ChangeHomeCharacterSkin() {
    // The component may be destroyed while the popup is open, so the reference is tested after the
    // wait, before CheatCharacterKeys is read again.
    engine::Ref<CheatButton> self = this;
    CheatManager::SetCheatManagerActive(false);
    auto prompt = PopupManager::ShowPopupAsync<PopupInputString>(
        PopupInputStringArgs(CharacterPrompt(), PopupInputStringArgs::IntegerNumber), true, kPromptFlags);
    co_await prompt;
    if (!self) co_return;
    std::optional<int32_t> number;
    if (const PopupInputString* answer = prompt.Popup(); answer && answer->Result && answer->ResultString)
        number = PopupSetNumber::ParseNumber(*answer->ResultString);
    // Anything else leaves the panel hidden until the cheat list brings it back.
    if (!number || *number < 1 || static_cast<std::size_t>(*number) > CheatCharacterKeys.size()) co_return;
    // The prompt counts from 1 and the list from 0: answer 3 picks index 2,
    // "character.idol_libera". The key is stored before the scene change, so
    // CheatHelper::HomeCharacterKey can already return it when the lobby opens.
    if (CheatManager::singleton) CheatManager::singleton->SetHomeCharacterKey(CheatCharacterKeys[static_cast<std::size_t>(*number - 1)]);
    PopupManager::CloseAllPopup();
    VodiVoza::UI::SceneManager::SceneTo<SceneLobby>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
    CheatManager::SetCheatManagerActive(true);
}

engine::Task<void> CheatButton::ShowStory() {
    auto prompt = PopupManager::ShowPopupAsync<PopupInputString>(PopupInputStringArgs(kInsertKey, PopupInputStringArgs::Standard),
                                                                  true, kPromptFlags);
    // No member is touched after this wait, so unlike ChangeHomeCharacterSkin the task needs no
    // reference to its component.
    co_await prompt;
    const PopupInputString* answer = prompt.Popup();
    if (!answer || !answer->Result) co_return;
    // The key goes as entered, an empty one too.
    const std::string storyKey = answer->ResultString.value_or(std::string());
    // The story popup is not awaited; this task ends once it has been requested.
    PopupManager::ShowPopupAsync<PopupStory2>(PopupStory2Args(storyKey, false, true), true, kPromptFlags);
}

}  // namespace Tonvale::UI
