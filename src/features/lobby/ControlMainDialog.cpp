/*
 * Stands a character on the home scene and plays its dialogue when tapped. RefreshCharacterAsync
 * chooses a key and LoadCharacterAsync swaps the view, which this component owns and destroys on
 * replacement or in OnDestroy. A tap starts DoDialog with either the profile's key or the shown
 * character's. `isDialogProgressing` spans the whole scene: OnClickTouch sets it, DoDialog clears
 * it after the last line has reported, and presses in between are ignored.
 */
#include "features/lobby/ControlMainDialog.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "features/characters/DialogueHelper.h"
#include "features/developer/CheatHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/ControlCharacterDialog.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

using Views = Story::CharacterViewHelper;

void RunMainDialogTask(engine::Task<void> task) {
    VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// "character.oruna" gives "oruna"; a key without a dot gives the empty name.
std::string MainDialogCharacterName(const std::string& characterKey) {
    const size_t dot = characterKey.find('.');
    if (dot == std::string::npos) return {};
    // A second dot ends the name: in "character.oruna.winter" the dots are at 9 and 15, so 15 - 9
    // - 1 = 5 letters are taken, "oruna". Without one the rest of the key is the name.
    const size_t next = characterKey.find('.', dot + 1);
    return characterKey.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
}

}  // namespace

void ControlMainDialog::Awake() {
    if (ButtonTouch)
        AddSubscription(ButtonTouch->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickTouch(); }));
    if (ControlCharacterDialog && ControlCharacterDialog->ButtonDialog)
        AddSubscription(ControlCharacterDialog->ButtonDialog->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { OnClickDialogBox(); }));
}

// The view is parented to the pivot only when one is assigned, so it is destroyed explicitly here.
void ControlMainDialog::OnDestroy() {
    if (engine::GameObject* object = Views::ObjectOf(ControlCharacter)) engine::Destroy(object);
}

// The cheat key wins; otherwise the profile's skin counts only if the user holds an item with that
// key. A skin that is not among the items leaves `key` empty, and DefaultCharacterKey is loaded.
engine::Task<void> ControlMainDialog::RefreshCharacterAsync(std::function<void()> onFinished) {
    std::optional<std::string> key;
    if (std::string cheat = Helper::CheatHelper::HomeCharacterKey(); !cheat.empty()) key = std::move(cheat);
    else if (const auto user = Global::User(); user && user->Profile()) {
        const std::string& skin = user->Profile()->CharacterSkinKey;
        if (const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& candidate) { return candidate.Key == skin; }))
            key = engine::strings::ToLowerInvariant(item->Key);
    }
    if (Views::ObjectOf(ControlCharacter) && key && Views::CharacterKey(ControlCharacter) == *key) co_return;
    engine::Ref<ControlMainDialog> self = this;
    co_await LoadCharacterAsync(key.value_or(std::string(DefaultCharacterKey)));
    // LoadCharacterAsync returns no result, so this also runs when the template was missing and
    // the old character stayed.
    if (self && onFinished) onFinished();
}

engine::Task<void> ControlMainDialog::LoadCharacterAsync(std::string key) {
    engine::Ref<ControlMainDialog> self = this;
    engine::Ref<ControlCharacterBase> view = co_await Views::InstantiateCharacter(key);
    // The new view is not yet stored in ControlCharacter, so OnDestroy could not have removed it;
    // it has to be destroyed here.
    if (!self) {
        if (engine::GameObject* object = Views::ObjectOf(view)) engine::Destroy(object);
        co_return;
    }
    if (!Views::ObjectOf(view)) co_return;  // a missing template keeps the character that stands
    // The old view goes only once the new one is known to exist, so a failed load never empties
    // the scene.
    if (engine::GameObject* old = Views::ObjectOf(self->ControlCharacter)) engine::Destroy(old);
    self->ControlCharacter = view;
    engine::GameObject& object = *Views::ObjectOf(view);
    if (self->RectCharacterPivot) object.SetParent(self->RectCharacterPivot.Get(), false);
    // Set after parenting, because local values are relative to the parent.
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Views::Setup(view, key, 0, true);
}

void ControlMainDialog::OnClickTouch() {
    if (isDialogProgressing) return;
    // Set before the task starts, so that a second tap cannot start another scene beside it.
    isDialogProgressing = true;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_next");
    RunMainDialogTask(IsCurrentCharacterDialog ? DoDialogCurrentCharacter() : DoDialogUserCharacter());
}

// The bubble can be dismissed only between scenes; while lines are playing the press does nothing.
void ControlMainDialog::OnClickDialogBox() {
    if (isDialogProgressing) return;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_next");
    if (ControlCharacterDialog && ControlCharacterDialog->ButtonDialog)
        ControlCharacterDialog->ButtonDialog->GetGameObject().SetActive(false);
}

// Not a coroutine itself: it passes on DoDialog's task. DoDialog takes the key by value, so the
// string outlives the locals here. Without a profile the key, and so the name, is empty.
engine::Task<void> ControlMainDialog::DoDialogUserCharacter() {
    if (std::string cheat = Helper::CheatHelper::HomeCharacterKey(); !cheat.empty()) return DoDialog(std::move(cheat));
    const auto user = Global::User();
    return DoDialog(user && user->Profile() ? user->Profile()->CharacterSkinKey : std::string());
}

engine::Task<void> ControlMainDialog::DoDialogCurrentCharacter() {
    return DoDialog(Views::CharacterKey(ControlCharacter));
}

// Starts all lines of a scene together and waits until each has called `finish`. A scene with one
// "dialogue", one "character" and one other line has a count of 3 and ends at the third call.
engine::Task<void> ControlMainDialog::DoDialog(std::string characterKey) {
    engine::Ref<ControlMainDialog> self = this;
    const std::string name = MainDialogCharacterName(characterKey);
    const std::vector<std::string> lines = TestDialog ? Helper::DialogueHelper::GetCharacterMainDialogueByIndex(name, TestIndex)
                                                      : Helper::DialogueHelper::GetCharacterRandomMainDialogue(name);
    const size_t count = lines.size();
    // Shared with the callbacks, since a line may still report after this coroutine has returned
    // for a destroyed component.
    auto done = std::make_shared<size_t>(0);
    const auto finish = [done] { ++*done; };
    for (const std::string& key : lines) {
        const std::string action = Views::ActionWordOf(key);
        // The first two branches need something to act on. The third catches the same words when
        // that is missing and reports at once; otherwise the count would never be reached and taps
        // would stay blocked.
        if (action == "dialogue" && ControlCharacterDialog)
            RunMainDialogTask(ControlCharacterDialog->Dialog(L::Get(key), finish));
        else if (action == "character" && Views::ObjectOf(ControlCharacter))
            RunMainDialogTask(Views::HomeDoScript(ControlCharacter, key, finish));
        else if (action == "dialogue" || action == "character")
            finish();  // nothing to speak or move with
        else
            RunMainDialogTask(Views::DoScript(key, finish));
    }
    // The frame is awaited before the first test, so even a scene without lines clears the flag no
    // sooner than the next frame. `self` is tested before any member is touched.
    while (true) {
        co_await engine::NextFrame();
        if (!self) co_return;
        if (*done >= count) break;
    }
    self->isDialogProgressing = false;
}

}  // namespace Tonvale::UI
