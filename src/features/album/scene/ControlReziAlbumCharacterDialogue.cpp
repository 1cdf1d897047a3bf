/*
 * Stages an album scene: picks the script rows for an album and place, puts up a character and a
 * backdrop, then runs the rows. SetReziAlbumScriptItem has to fill the row list before
 * ShowAutoScrollDialogue walks it. Character views stay in ControlCharacterList once made, and
 * controlCharacter is the one on show, which the fades and the character rows act on. The two core
 * coroutines take a counted handle to the component as self, and their wrappers call the finish
 * action afterwards, whichever way the core ended.
 */
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/scene/ControlAutoScrollReziAlbum.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/interactive/ControlBackgroundBase.h"
#include "ui/kit/interactive/ControlBackgroundGenerator.h"

namespace Tonvale::UI {

namespace {

// Keys match by a whole dot-separated part: album "a" does not take the lines of album "ba".
std::vector<std::string> AlbumDialogueKeys(const std::string& albumKey, const std::string& place) {
    // Album "a" at place "home" gives "a_home". The key "x.a_home.1" is kept, while "x.ba_home.1"
    // splits into "x", "ba_home" and "1" and is dropped.
    const std::string part = engine::Format("{0}_{1}", albumKey, place);
    std::vector<std::string> keys;
    for (std::string& key : L::GetKeyList(part)) {
        const std::vector<std::string> parts = engine::strings::Split(key, '.');
        if (std::find(parts.begin(), parts.end(), part) != parts.end()) keys.push_back(std::move(key));
    }
    return keys;
}

// The view's handle still names a live view.
bool IsLive(const engine::Ref<ControlCharacterBase>& view) { return Story::CharacterViewHelper::ObjectOf(view) != nullptr; }

}  // namespace

// Turns a bare key into the form the views carry: "abc" becomes "character.abc". SetCharacterCore
// compares and loads by this full form, so a bare key would match no view.
std::string ControlReziAlbumCharacterDialogue::CharacterViewKey(std::string_view characterKey) {
    return engine::Format("character.{0}", characterKey);
}

// Refills the row list. An album with no lines of its own falls back to the helper's list for the
// place alone. A row that cannot be read is logged and left out, and the others still count. If
// none remain, the list stays empty and characterKey keeps its earlier value.
void ControlReziAlbumCharacterDialogue::SetReziAlbumScriptItem(std::string albumKey, std::string place) {
    std::vector<std::string> keys = AlbumDialogueKeys(albumKey, place);
    if (keys.empty()) keys = Helper::ReziAlbumHelper::GetRandomDialogueList(place);
    ControlScriptItem2List.clear();
    for (const std::string& key : keys) {
        std::string error;
        if (auto row = Story::CharacterViewHelper::ReadRow(key, &error)) ControlScriptItem2List.push_back(std::move(*row));
        else Log::Error("album dialogue {0}: {1}", key, error);
    }
    if (ControlScriptItem2List.empty()) {
        Log::Error("스크립트가 없습니다");
        return;
    }
    // The first row that could be read decides the character; if it names none, the key becomes an
    // empty string.
    characterKey = ControlScriptItem2List.front().CharacterKey.value_or(std::string());
}

// The parameter hides the member of the same name, so showing a character here does not change the
// key chosen by SetReziAlbumScriptItem.
engine::Task<void> ControlReziAlbumCharacterDialogue::SetCharacter(std::string characterKey, bool isCharacterFacePosition,
                                                                   std::function<void()> onFinish) {
    auto step = SetCharacterCore(engine::Ref<ControlReziAlbumCharacterDialogue>(this), std::move(characterKey), isCharacterFacePosition);
    co_await step;
    // The album scene waits for both finish actions before it runs the lines, so every path reaches here.
    if (onFinish) onFinish();
}

engine::Task<void> ControlReziAlbumCharacterDialogue::SetCharacterCore(engine::Ref<ControlReziAlbumCharacterDialogue> self,
                                                                       std::string characterKey, bool isCharacterFacePosition) {
    const std::string viewKey = CharacterViewKey(characterKey);
    // The wanted character is already on show, so nothing is touched, its position included.
    // isCharacterFacePosition counts only for a view made further down.
    if (IsLive(self->controlCharacter) && Story::CharacterViewHelper::CharacterKey(self->controlCharacter) == viewKey) co_return;
    // A view made earlier is set up again and shown instead of loading a second one. Entries whose
    // object is gone are passed over.
    for (const engine::Ref<ControlCharacterBase>& made : self->ControlCharacterList) {
        if (!IsLive(made) || Story::CharacterViewHelper::CharacterKey(made) != viewKey) continue;
        const engine::Ref<ControlCharacterBase> found = made;
        Story::CharacterViewHelper::Setup(found, viewKey, 0, false);
        self->ShowView(found);
        co_return;
    }
    engine::Ref<ControlCharacterBase> view = co_await Story::CharacterViewHelper::InstantiateCharacter(viewKey);
    // Loading can outlast the component, so self is tested again before its members are used.
    if (!self || !IsLive(view)) co_return;  // a template that gave nothing leaves the current view
    engine::GameObject& object = *Story::CharacterViewHelper::ObjectOf(view);
    if (self->RectCharacterPivot) object.SetParent(&self->RectCharacterPivot->GetGameObject(), false);
    if (auto* rect = engine::RectTransformOf(object)) rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Handed over before Setup, so that the flag is already in place when Setup runs.
    Story::CharacterViewHelper::SetNotSetupScale(view, self->IsNotSetupScaleCharacter);
    Story::CharacterViewHelper::Setup(view, viewKey, 0, false);
    self->ControlCharacterList.push_back(view);
    self->ShowView(view);
    // Placement comes last, once the view has its parent and is active: either the helper's face
    // position or the parent's origin.
    if (isCharacterFacePosition)
        Story::CharacterViewHelper::SetCharacterFacePostion(view);
    else if (auto* rect = engine::RectTransformOf(object))
        rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// Puts one view on show in place of another. The old object is switched off, not destroyed, so
// SetCharacterCore can find it in the list and use it again. If both handles name the same object,
// it is not switched off in between.
void ControlReziAlbumCharacterDialogue::ShowView(const engine::Ref<ControlCharacterBase>& view) {
    engine::GameObject* shown = Story::CharacterViewHelper::ObjectOf(controlCharacter);
    engine::GameObject* next = Story::CharacterViewHelper::ObjectOf(view);
    if (shown != nullptr && shown != next) shown->SetActive(false);
    controlCharacter = view;
    if (next != nullptr) next->SetActive(true);
}

engine::Task<void> ControlReziAlbumCharacterDialogue::SetBackground(std::string characterKey, std::function<void()> onFinish) {
    auto step = SetBackgroundCore(engine::Ref<ControlReziAlbumCharacterDialogue>(this), std::move(characterKey));
    co_await step;
    // Without a generator there is no backdrop to show, but the waiting scene still goes on.
    if (onFinish) onFinish();
}

engine::Task<void> ControlReziAlbumCharacterDialogue::SetBackgroundCore(engine::Ref<ControlReziAlbumCharacterDialogue> self,
                                                                        std::string characterKey) {
    if (!self || !self->ControlBackground) co_return;
    const std::string backgroundKey = engine::Format("background.{0}", characterKey);
    engine::Ref<ControlBackgroundGenerator> generator = self->ControlBackground;
    // This backdrop is already up, so both the item lookup and the setup are skipped.
    if (generator->ControlBackgroundBase && generator->ControlBackgroundBase->BackgroundKey() == backgroundKey) co_return;
    const auto user = Global::User();
    // The backdrop must be among the user's items under its full key: "abc" is looked up as
    // "background.abc". With no user, or no such item, the default backdrop is set up instead.
    const bool known = user && FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == backgroundKey; }) != nullptr;
    auto step = generator->SetupAsync(known ? backgroundKey : std::string(BackgroundDefault));
    co_await step;
}

// Both loads are handed to the task runner with no finish action, which SetCharacter and
// SetBackground allow because they test it before calling.
void ControlReziAlbumCharacterDialogue::SetDefault() {
    VodiVoza::LoomTaskExtension::Run(SetCharacter(std::string(CharacterDefault), true, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
    VodiVoza::LoomTaskExtension::Run(SetBackground(std::string(BackgroundDefault), nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// Goes through the rows in list order without waiting for any to end. Dialogue rows go to the
// typing panel, character rows to the view on show, and every other type to the general script
// call.
void ControlReziAlbumCharacterDialogue::ShowAutoScrollDialogue() {
    // Switched on before the loop, so the panel is already active when a line starts typing.
    if (ControlAutoScrollDialogue) ControlAutoScrollDialogue->GetGameObject().SetActive(true);
    for (const StoryRowText& row : ControlScriptItem2List) {
        if (row.ScriptActionType == "dialogue") {
            if (ControlAutoScrollDialogue) ControlAutoScrollDialogue->ShowAutoScrollDialogue(row.Script);
        } else if (row.ScriptActionType == "character") {
            // Character rows need a live view, so they are skipped if SetCharacter has not put one
            // up yet.
            if (IsLive(controlCharacter))
                VodiVoza::LoomTaskExtension::Run(Story::CharacterViewHelper::HomeDoScript(controlCharacter, row.Key), VodiVoza::LoomTaskLevel::LEVEL_0);
        } else {
            VodiVoza::LoomTaskExtension::Run(Story::CharacterViewHelper::DoScript(row.Key), VodiVoza::LoomTaskLevel::LEVEL_0);
        }
    }
}

engine::Task<void> ControlReziAlbumCharacterDialogue::ShowCharacterFadeIn() {
    if (!IsLive(controlCharacter)) co_return;
    auto fade = Story::CharacterViewHelper::FadeShowCharacterAndDecoration(Story::CharacterViewHelper::AsView(controlCharacter), engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
                                                                     CharacterFadeDuration, true);
    co_await fade;
}

// Changes only the view's colour: the object is not switched off here and controlCharacter still
// names it. Without a live view it ends at once, so a waiting caller goes on.
engine::Task<void> ControlReziAlbumCharacterDialogue::HideCharacterFadeOut() {
    if (!IsLive(controlCharacter)) co_return;
    auto step = FadeCharacterTo(controlCharacter, Util::ColorTransparentWhite.a, CharacterFadeDuration);
    co_await step;
}

// The character view's own colour fade comes with the character views; this tints it frame by frame.
engine::Task<void> ControlReziAlbumCharacterDialogue::FadeCharacterTo(engine::Ref<ControlCharacterBase> view, float alpha, float duration) {
    // Red, green and blue all end at 1, so a view with another tint moves to white while its alpha
    // changes.
    const engine::Color target{1.0f, 1.0f, 1.0f, alpha};
    engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(view);
    if (object == nullptr) co_return;
    // Both lambdas hold their own copy of the handle, so the tween does not depend on this
    // coroutine's parameter.
    auto fade = engine::tweens::To<engine::Color>([view] { return Story::CharacterViewHelper::CharacterAndDecorationColor(view); },
                                                  [view](engine::Color color) { Story::CharacterViewHelper::SetCharacterAndDecorationColor(view, color); },
                                                  target, duration)
                    .SetTarget(*object);
    auto faded = fade.WaitForCompletion();
    co_await faded;
}

}  // namespace Tonvale::UI
