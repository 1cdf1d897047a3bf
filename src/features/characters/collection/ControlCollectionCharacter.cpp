/*
 * Shows one character on the collection screen: it loads the view, tints it by ownership, plays
 * its dialogue and slides it sideways. RefreshCharacterAsync stores a copy of the character, waits
 * for its view and then lets RefreshUI pick the owned or locked look; the dialogue, lock and move
 * methods work on that copy and on controlCharacter, the view now shown. Views stay in
 * characterList once made and are found again by key. A method that uses members after a co_await
 * takes a Ref to itself first and tests it on resuming, because the component may be gone by then.
 */
#include "features/characters/collection/CollectionParts.h"
#include "features/characters/collection/ControlCollectionCharacter.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/CharacterRecords.h"
#include "features/characters/CollectionHelper.h"
#include "features/characters/DialogueHelper.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/characters/CharacterConnection.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/interactive/ControlAutoScrollDialog.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using Helper::CollectionHelper;

namespace {

// A Ref can be held while its object is missing, so a view counts as live only when ObjectOf finds
// the object.
bool IsLive(const engine::Ref<ControlCharacterBase>& view) { return Story::CharacterViewHelper::ObjectOf(view) != nullptr; }

// The view is taken by value so that both tween callbacks keep their own Ref for as long as the
// tween runs. With no object behind the view it ends at once, and the caller carries on as if the
// tint were done.
engine::Task<void> TintTo(engine::Ref<ControlCharacterBase> view, engine::Color target, float duration) {
    engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(view);
    if (object == nullptr) co_return;
    auto tint = engine::tweens::To<engine::Color>([view] { return Story::CharacterViewHelper::CharacterAndDecorationColor(view); },
                                                  [view](engine::Color color) { Story::CharacterViewHelper::SetCharacterAndDecorationColor(view, color); },
                                                  target, duration)
                    .SetTarget(*object);
    auto done = tint.WaitForCompletion();
    co_await done;
}

// Stands in for a dialogue row that has no dialog control to type in, so that the row still passes
// through Counted.
engine::Task<void> Nothing() { co_return; }

// The counter is shared rather than referenced because PlayDialogue may return early while its
// steps are still running.
engine::Task<void> Counted(engine::Task<void> task, std::shared_ptr<size_t> finished) {
    co_await task;
    ++*finished;
}

}  // namespace

void ControlCollectionCharacter::Awake() {
    if (ButtonCharacter)
        AddSubscription(ButtonCharacter->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickCharacterDialog(); }));
    if (ButtonObtainCharacter)
        AddSubscription(ButtonObtainCharacter->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickObtainCharacter(); }));
}

// The parameter is read only before the first co_await; everything later uses the stored copy, so
// the caller's object need not outlive the load.
engine::Task<void> ControlCollectionCharacter::RefreshCharacterAsync(const Models::ConstellationCharacter& character) {
    engine::Ref<ControlCollectionCharacter> self = this;
    ConstellationCharacter = std::make_shared<const Models::ConstellationCharacter>(character);
    auto load = LoadCharacterAsync();
    co_await load;
    if (self) RefreshUI();
}

// Reuses a listed view whose key equals the skin key, or makes one and lists it. Views without an
// object are passed over, so a character whose view has gone is made again.
engine::Task<void> ControlCollectionCharacter::LoadCharacterAsync() {
    engine::Ref<ControlCollectionCharacter> self = this;
    if (!ConstellationCharacter) co_return;
    const std::string key = CollectionHelper::GetUserConstellationCharacterSkin(*ConstellationCharacter);
    engine::Ref<ControlCharacterBase> found;
    for (const auto& view : characterList)
        if (IsLive(view) && Story::CharacterViewHelper::CharacterKey(view) == key) found = view;
    if (!IsLive(found)) {
        engine::Ref<ControlCharacterBase> made = co_await Story::CharacterViewHelper::InstantiateCharacter(key);
        if (!self) co_return;
        if (IsLive(made)) {
            engine::GameObject& object = *Story::CharacterViewHelper::ObjectOf(made);
            if (RectCharacter) object.SetParent(&RectCharacter->GetGameObject(), false);
            // Reset after parenting, so the view sits at the origin of RectCharacter at full scale
            // whatever it was created with.
            object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            characterList.push_back(made);
            found = made;
        } else {
            Log::Error("Error {0}", key);
        }
    }
    if (IsLive(found)) {
        ShowView(found);
        // Runs for reused views as well as new ones.
        Story::CharacterViewHelper::Setup(found, key, 0, false);
    }
    // Leaves the view transparent so that the fade in RefreshUI starts from nothing instead of
    // flashing the full picture first.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(controlCharacter, Util::ColorTransparentWhite);
}

// The former view is only deactivated, since characterList keeps it for later. When both are the
// same object it is not switched off and on again.
void ControlCollectionCharacter::ShowView(const engine::Ref<ControlCharacterBase>& view) {
    engine::GameObject* shown = Story::CharacterViewHelper::ObjectOf(controlCharacter);
    engine::GameObject* next = Story::CharacterViewHelper::ObjectOf(view);
    if (shown != nullptr && shown != next) shown->SetActive(false);
    controlCharacter = view;
    if (next != nullptr) next->SetActive(true);
}

// False also when there is no user or no character has been stored yet.
bool ControlCollectionCharacter::IsOwned() const {
    const auto user = Global::User();
    return user && ConstellationCharacter && Helper::CharacterRecords::OwnedOf(*user, ConstellationCharacter->ID) != nullptr;
}

// Expects the view to be in place already. Any running dialogue is stopped first, then the fade is
// started without being awaited, so this returns before the character is fully visible.
void ControlCollectionCharacter::RefreshUI() {
    if (ControlAutoScrollDialog) {
        ControlAutoScrollDialog->StopDialog();
        ControlAutoScrollDialog->GetGameObject().SetActive(false);
    }
    if (IsOwned()) {
        SetLock(false);
        VodiVoza::LoomTaskExtension::Run(
            Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Story::CharacterViewHelper::AsView(controlCharacter), engine::Color::White(), 0.3f, true));
        return;
    }
    SetLock(true);
    // Starts from the lock colour with zero alpha, so only the opacity changes during the fade and
    // no white shows through on the way.
    engine::Color hidden = colorCharacterLock;
    hidden.a = 0.0f;
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(controlCharacter, hidden);
    VodiVoza::LoomTaskExtension::Run(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Story::CharacterViewHelper::AsView(controlCharacter), colorCharacterLock, 0.3f, true));
}

// RectLock and RectRepresentative are opposites: one shows exactly when the other is hidden. The
// obtain text is rewritten in both states and falls back to the "cannotobtain" string when the
// user has no item whose Key is the character's root key.
void ControlCollectionCharacter::SetLock(bool value) {
    isLockCharacter = value;
    CollectionParts::Show(RectLock, value);
    if (TextObtainCharacter && ConstellationCharacter) {
        const auto user = Global::User();
        const Models::Item* item =
            user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == ConstellationCharacter->RootCharacterKey; }) : nullptr;
        TextObtainCharacter->SetText(item ? ItemHelper::GetIsGetItemDescriptionString(*item) : L::Get("popup.userprofile.cannotobtain"));
    }
    CollectionParts::Show(RectRepresentative, !value);
}

// Does nothing for an owned character. Otherwise the lock panel returns only after the 0.5 tint
// has ended.
engine::Task<void> ControlCollectionCharacter::CharacterResetLock() {
    engine::Ref<ControlCollectionCharacter> self = this;
    if (IsOwned()) co_return;
    auto tint = TintTo(controlCharacter, colorCharacterLock, 0.5f);
    co_await tint;
    if (self) SetLock(true);
}

// Sets the current view up again under its own key, with the same arguments as the load, so no new
// view is made.
void ControlCollectionCharacter::ResetCharacter() {
    Story::CharacterViewHelper::Setup(controlCharacter, Story::CharacterViewHelper::CharacterKey(controlCharacter), 0, false);
    if (ControlAutoScrollDialog) {
        ControlAutoScrollDialog->StopDialog();
        ControlAutoScrollDialog->GetGameObject().SetActive(false);
    }
}

// Read from the view on display, which during a load can still be that of the previous character.
std::string ControlCollectionCharacter::GetCharacterSkinKey() const { return Story::CharacterViewHelper::CharacterKey(controlCharacter); }

void ControlCollectionCharacter::OnClickCharacterDialog() {
    // Relies on the last SetLock call rather than asking IsOwned again; a locked character gives
    // neither sound nor dialogue.
    if (isLockCharacter) return;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_next");
    VodiVoza::LoomTaskExtension::Run(MainDialog());
}

engine::Task<void> ControlCollectionCharacter::MainDialog() {
    if (IsDialogProgressing || !ConstellationCharacter) co_return;
    const std::string skin = CollectionHelper::GetUserConstellationCharacterSkin(*ConstellationCharacter);
    auto play = PlayDialogue(Helper::DialogueHelper::GetCharacterRandomMainDialogue(Helper::CharacterHelper::CharacterWord(skin)), true);
    co_await play;
}

// Types directly into the dialog control, without the end mark that MainDialog asks for.
engine::Task<void> ControlCollectionCharacter::ConnectionDialog(const Models::CharacterConnection& connection) {
    if (IsDialogProgressing) co_return;
    auto play = PlayDialogue(Helper::DialogueHelper::GetCharacterConnectionDialogue(connection), false);
    co_await play;
}

// Launches all rows in one pass without awaiting them, then waits until the counter reaches the
// number of rows. Each row must therefore add exactly one: with three rows of which one is
// unreadable, the loop itself adds 1 and the two steps bring it to 3. With no rows the wait is
// skipped.
engine::Task<void> ControlCollectionCharacter::PlayDialogue(std::vector<std::string> rows, bool typeWithEndMark) {
    engine::Ref<ControlCollectionCharacter> self = this;
    IsDialogProgressing = true;
    if (ControlAutoScrollDialog) ControlAutoScrollDialog->GetGameObject().SetActive(true);
    auto finished = std::make_shared<size_t>(0);
    for (const std::string& key : rows) {
        std::string error;
        const std::optional<StoryRowText> row = Story::CharacterViewHelper::ReadRow(key, &error);
        if (!row) {
            Log::Error("collection dialogue {0}: {1}", key, error);
            // An unreadable row counts as finished, otherwise the wait below would never end.
            ++*finished;
            continue;
        }
        // Called on the spot to choose the task. It captures by reference, which holds only
        // because it is a plain function returning a task; with a co_await inside, it could resume
        // after row and key had ended.
        engine::Task<void> step = [&]() -> engine::Task<void> {
            if (row->ScriptActionType == "dialogue") {
                if (typeWithEndMark) return DoAutoDialog(row->Script, nullptr);
                if (ControlAutoScrollDialog) return ControlAutoScrollDialog->AutoScrollDialog(row->Script, nullptr);
                return Nothing();
            }
            if (row->ScriptActionType == "character") return Story::CharacterViewHelper::HomeDoScript(controlCharacter, key);
            return Story::CharacterViewHelper::DoScript(key);
        }();
        VodiVoza::LoomTaskExtension::Run(Counted(std::move(step), finished));
    }
    // Checked once a frame, with self tested after each resume and before IsDialogProgressing is
    // written.
    while (*finished < rows.size()) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    IsDialogProgressing = false;
}

// The end mark is hidden while the text types and shown afterwards. Without a dialog control the
// mark and the callback follow immediately; if the component goes away during typing, the callback
// is not called.
engine::Task<void> ControlCollectionCharacter::DoAutoDialog(std::string content, std::function<void()> actionFinished) {
    engine::Ref<ControlCollectionCharacter> self = this;
    CollectionParts::Show(RectDialogEnd, false);
    if (ControlAutoScrollDialog) {
        auto type = ControlAutoScrollDialog->AutoScrollDialog(std::move(content), nullptr);
        co_await type;
        if (!self) co_return;
    }
    CollectionParts::Show(RectDialogEnd, true);
    if (actionFinished) actionFinished();
}

void ControlCollectionCharacter::OnClickObtainCharacter() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_cons_navigate");
    const auto user = Global::User();
    if (!user || !ConstellationCharacter) return;
    // Both conditions are needed, so that an item of another category sharing the root key is not
    // picked.
    const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& i) {
        return i.RootCharacterKey == ConstellationCharacter->RootCharacterKey && i.Category == Models::ItemCategoryType::ROOT_CHARACTER;
    });
    if (item == nullptr) {
        Log::Error("no root item of {0}", ConstellationCharacter->RootCharacterKey);
        return;
    }
    VodiVoza::LoomTaskExtension::Run(ItemHelper::ObtainCategoryAskAndResult(*item, actionRefresh));
}

// Moves along x only, to the pivot's position. With no view or pivot the callback still runs, but
// not when the component disappears during the move.
engine::Task<void> ControlCollectionCharacter::CharacterMoveStoryPivot(std::function<void()> actionFinished) {
    engine::Ref<ControlCollectionCharacter> self = this;
    engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(controlCharacter);
    if (object != nullptr && RectStoryCharacterPivot) {
        auto move = engine::tweens::MoveX(object->GetTransform(), RectStoryCharacterPivot->Position().x, CharacterMoveDuration).SetTarget(*object);
        auto done = move.WaitForCompletion();
        co_await done;
        if (!self) co_return;
    }
    if (actionFinished) actionFinished();
}

engine::Task<void> ControlCollectionCharacter::CharacterMoveDefaultPivot(std::function<void()> actionFinished) {
    engine::Ref<ControlCollectionCharacter> self = this;
    engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(controlCharacter);
    if (object != nullptr) {
        // Local x 0 is where LoadCharacterAsync places a new view, so this undoes
        // CharacterMoveStoryPivot.
        auto move = engine::tweens::LocalMoveX(object->GetTransform(), 0.0f, CharacterMoveDuration).SetTarget(*object);
        auto done = move.WaitForCompletion();
        co_await done;
        if (!self) co_return;
    }
    if (actionFinished) actionFinished();
}

}  // namespace Tonvale::UI
