/*
 * Lets other features build, load, copy and drive character views, speech bubbles and random-line
 * players without knowing their classes. Builders add components to a caller's object and hand
 * them back as plain components or handles. Later calls take these back, recover the real class
 * with a dynamic cast, and do nothing or return a neutral value when that fails. Handle overloads
 * test for an empty handle, then forward to the component overload where one exists. The state
 * lives in the components, and none is kept here. The asynchronous calls are coroutines that take
 * handles and strings by value, so their arguments stay valid across suspension.
 */
#include "features/story/characters/CharacterViewHelper.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/story/characters/CharacterBrambul.h"
#include "features/story/characters/CharacterWitchVizi.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "ui/kit/text/ControlCharacterDialog.h"
#include "features/story/characters/ControlCharacterImage.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "features/story/characters/ControlCharacterRandomDialogue.h"
#include "features/story/characters/InstantiateCharacter.h"
#include "features/story/player/ControlScriptItem2.h"
#include "features/story/player/StoryCommandHelper.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

using namespace Tonvale::UI;

namespace {

// Gives null for a component of another class, which is what turns the component overloads below
// into no-ops. The const twin serves the getters.
ControlCharacterBase* CharacterOf(engine::Component& view) { return dynamic_cast<ControlCharacterBase*>(&view); }
const ControlCharacterBase* CharacterOf(const engine::Component& view) { return dynamic_cast<const ControlCharacterBase*>(&view); }

// The rectangles of a character view made in code, each the size of `root`.
ControlCharacterUI& CharacterParts(engine::GameObject& root) {
    engine::RectTransform* rect = engine::RectTransformOf(root);
    // A root without a rectangle gets one here, because the size read next is copied to all four
    // child rectangles.
    if (!rect) rect = &root.AddComponent<engine::RectTransform>();
    const engine::Vector2 size = rect->SizeDelta();
    auto& parts = root.AddComponent<ControlCharacterUI>();
    // RectMain hangs under the root and the other three under RectMain, so moving or scaling
    // RectMain carries the back, character and front layers together.
    engine::GameObject& main = Child("RectMain", root, {0, 0}, size);
    parts.RectMain = engine::RectTransformOf(main);
    parts.RectBack = engine::RectTransformOf(Child("RectBack", main, {0, 0}, size));
    parts.RectCharacter = engine::RectTransformOf(Child("RectCharacter", main, {0, 0}, size));
    parts.RectFront = engine::RectTransformOf(Child("RectFront", main, {0, 0}, size));
    return parts;
}

// Shared builder for views that show one picture. `View` must offer the UI, CharacterFormatType,
// SpriteCharacters and ImageMain fields filled here. The layers are made first, since the view
// points at them and the image sits on RectCharacter.
template <class View>
View& ImageView(engine::GameObject& root, std::string_view picture) {
    ControlCharacterUI& parts = CharacterParts(root);
    auto& view = root.AddComponent<View>();
    view.UI = &parts;
    view.CharacterFormatType = CharacterFormatType::CHARACTER_IMAGE;
    view.SpriteCharacters.push_back(Theme::Picture(picture));
    auto& image = parts.RectCharacter->GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(view.SpriteCharacters.front());
    // The picture keeps its proportions inside the root's size, so a root of another shape does
    // not stretch it.
    image.preserveAspect = true;
    // The figure takes no pointer hits, so it does not block controls that share its area.
    image.raycastTarget = false;
    view.ImageMain = &image;
    return view;
}

}  // namespace

engine::Component& CharacterViewHelper::BuildCharacterViewComponent(engine::GameObject& root, std::string_view skinKey) {
    return BuildCharacterView(root, skinKey);
}

engine::Ref<ControlCharacterBase> CharacterViewHelper::BuildCharacterViewHandle(engine::GameObject& root, std::string_view skinKey) {
    return &BuildCharacterView(root, skinKey);
}

engine::Task<engine::Ref<ControlCharacterBase>> CharacterViewHelper::InstantiateCharacter(std::string characterKey) {
    // The loader is held in the coroutine's frame, so it is still there after the wait, when its
    // result is read.
    auto loader = std::make_shared<VodiVoza::InstantiateCharacter>(std::move(characterKey));
    co_await loader->Load();
    // ResultCharacter is read only after Load has finished. It may be empty, so callers test the
    // handle before using it.
    co_return loader->ResultCharacter;
}

engine::Task<engine::Ref<engine::Component>> CharacterViewHelper::InstantiateCharacterAsync(std::string characterKey,
                                                                                           engine::Ref<engine::GameObject> parent) {
    engine::Ref<ControlCharacterBase> view = co_await InstantiateCharacter(std::move(characterKey));
    if (!view) co_return engine::Ref<engine::Component>();
    // The parent is tested after the load because it can be destroyed while the load is pending.
    // The finished view then has no owner, so its object is destroyed and the caller gets an empty
    // handle.
    if (!parent) {
        engine::Destroy(&view->GetGameObject());
        co_return engine::Ref<engine::Component>();
    }
    engine::GameObject& object = view->GetGameObject();
    object.SetParent(parent.Get(), false);
    // Position and scale are reset after SetParent, as both are relative to the new parent.
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    co_return engine::Ref<engine::Component>(view.Get());
}

engine::Ref<engine::Component> CharacterViewHelper::AsView(const engine::Ref<ControlCharacterBase>& view) {
    return engine::Ref<engine::Component>(view.Get());
}

engine::Component* CharacterViewHelper::ViewOf(engine::GameObject& object) { return object.GetComponent<ControlCharacterBase>(); }

engine::GameObject* CharacterViewHelper::ObjectOf(const engine::Ref<ControlCharacterBase>& view) {
    return view ? &view->GetGameObject() : nullptr;
}

engine::Ref<engine::Component> CharacterViewHelper::CopyCharacterView(const engine::Component& view, engine::GameObject& parent) {
    // The whole game object is copied, children included, so the layers under the view come along
    // with it.
    engine::Ref<engine::GameObject> copy = engine::Instantiate(view.GetGameObject(), &parent);
    if (!copy) return {};
    copy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->GetTransform().SetLocalScale(engine::Vector3::One());
    // The view is looked up on the copy, so the handle returned refers to the new object and not
    // to the one passed in.
    return engine::Ref<engine::Component>(copy->GetComponent<ControlCharacterBase>());
}

void CharacterViewHelper::Setup(engine::Component& view, const std::string& characterKey, int32_t emotionIndex, bool showDecoration) {
    if (auto* character = CharacterOf(view)) character->Setup(characterKey, emotionIndex, showDecoration);
}

void CharacterViewHelper::Setup(const engine::Ref<ControlCharacterBase>& view, const std::string& characterKey, int32_t emotionIndex,
                                bool showDecoration) {
    // The cast selects the component overload, so both forms of the call run through the same
    // code. The other handle overloads do likewise.
    if (view) Setup(static_cast<engine::Component&>(*view), characterKey, emotionIndex, showDecoration);
}

std::string CharacterViewHelper::CharacterKey(const engine::Component& view) {
    const auto* character = CharacterOf(view);
    return character ? character->CharacterKey : std::string();
}

std::string CharacterViewHelper::CharacterKey(const engine::Ref<ControlCharacterBase>& view) {
    return view ? CharacterKey(static_cast<const engine::Component&>(*view)) : std::string();
}

void CharacterViewHelper::SetNotSetupScale(engine::Component& view, bool keepScale) {
    // This only stores the flag and rescales nothing, so set it before the `Setup` call it is
    // meant for.
    if (auto* character = CharacterOf(view)) character->IsNotSetupScale = keepScale;
}

void CharacterViewHelper::SetNotSetupScale(const engine::Ref<ControlCharacterBase>& view, bool keepScale) {
    if (view) SetNotSetupScale(static_cast<engine::Component&>(*view), keepScale);
}

void CharacterViewHelper::SetCharacterFacePostion(const engine::Ref<ControlCharacterBase>& view) {
    if (view) view->SetCharacterFacePostion();
}

void CharacterViewHelper::SetCharacterAndDecorationColor(engine::Component& view, engine::Color color) {
    if (auto* character = CharacterOf(view)) character->SetCharacterAndDecorationColor(color);
}

void CharacterViewHelper::SetCharacterAndDecorationColor(const engine::Ref<ControlCharacterBase>& view, engine::Color color) {
    if (view) SetCharacterAndDecorationColor(static_cast<engine::Component&>(*view), color);
}

engine::Color CharacterViewHelper::CharacterAndDecorationColor(const engine::Component& view) {
    const auto* character = CharacterOf(view);
    // Only the character's colour is read, and it stands for the decorations too, since the setter
    // gives both the same colour. White is the neutral answer for a component that is no character
    // view.
    return character ? character->GetCharacterColor() : engine::Color::White();
}

engine::Color CharacterViewHelper::CharacterAndDecorationColor(const engine::Ref<ControlCharacterBase>& view) {
    return view ? CharacterAndDecorationColor(static_cast<const engine::Component&>(*view)) : engine::Color::White();
}

void CharacterViewHelper::SetDecoration(engine::Component& view, bool isOn) {
    if (auto* character = CharacterOf(view)) character->SetDecoration(isOn);
}

engine::Task<void> CharacterViewHelper::FadeShowCharacterAndDecoration(engine::Ref<engine::Component> view, engine::Color colorAfter,
                                                                     float duration, float addPostionValue) {
    // The cast result goes into a handle, and an empty `view` is never dereferenced. A component
    // of another class leaves the handle empty, and the task ends at once.
    engine::Ref<ControlCharacterBase> character = view ? CharacterOf(*view) : nullptr;
    if (character) co_await character->FadeShowCharacterAndDecoration(colorAfter, duration, addPostionValue);
}

engine::Task<void> CharacterViewHelper::DoCharacterEffect(engine::Ref<ControlCharacterBase> view, std::string effectStatus, int32_t effectIndex) {
    if (view) co_await view->DoCharacterEffect(std::move(effectStatus), effectIndex);
}

void CharacterViewHelper::ActionEmotion(const engine::Ref<ControlCharacterBase>& view, int32_t index) {
    // The cast gives null both for an empty handle and for a view of another class, so one test
    // covers the two cases.
    if (auto* character = dynamic_cast<CharacterBrambul*>(view.Get())) character->ActionEmotion(index);
}

std::optional<StoryRowText> CharacterViewHelper::ReadRow(std::string_view key, std::string* error) {
    // TryBuild receives the caller's `error` pointer directly, so the reason for a refused key
    // comes from there. `error` may be null, the default in the declaration.
    const std::optional<ControlScriptItem2> row = ControlScriptItem2::TryBuild(key, error);
    if (!row) return std::nullopt;
    // The key is copied into a string of its own, so the result does not depend on the buffer
    // behind the caller's string view.
    return StoryRowText{std::string(key), row->ScriptActionType, row->CharacterKey, row->Script};
}

// The row is built directly instead of through TryBuild, so there is no error to report. Use
// `ReadRow` when a bad key must be noticed.
std::string CharacterViewHelper::ActionWordOf(std::string_view rowKey) { return ControlScriptItem2(rowKey).ScriptActionType; }

engine::Task<void> CharacterViewHelper::HomeDoScript(engine::Ref<ControlCharacterBase> view, std::string rowKey,
                                                     std::function<void()> onFinished) {
    // With an empty handle the task ends without calling `onFinished`, so a caller should wait on
    // the task and not on the callback alone.
    if (!view) co_return;
    auto step = view->HomeDoScript(ControlScriptItem2(rowKey), std::move(onFinished));
    co_await step;
}

engine::Task<void> CharacterViewHelper::DoScript(std::string rowKey, std::function<void()> onFinished) {
    // Needs no view, unlike `HomeDoScript`: the row goes to the common command helper, and the
    // task ends when that step does.
    auto step = StoryCommandHelper::DoScript(ControlScriptItem2(rowKey), std::move(onFinished));
    co_await step;
}

engine::Component& CharacterViewHelper::BuildCharacterDialog(engine::GameObject& bubble, engine::Text& text, engine::GameObject* rectEnd) {
    auto& dialog = bubble.AddComponent<ControlCharacterDialog>();
    dialog.ButtonDialog = bubble.GetComponent<CButton>();
    // A button already on the bubble is reused, keeping its settings. One is added only when there
    // is none, so ButtonDialog is always set.
    if (!dialog.ButtonDialog) dialog.ButtonDialog = &bubble.AddComponent<CButton>();
    dialog.TMPUIDialog = &text;
    dialog.RectEnd = rectEnd;
    // The end marker is optional. When given, it starts hidden so that it does not show before a
    // line has been typed.
    if (rectEnd) rectEnd->SetActive(false);
    bubble.SetActive(false);
    return dialog;
}

bool CharacterViewHelper::IsDialoging(const engine::Component* dialog) {
    // A null pointer passes through the cast as null, so no dialog and a component of another
    // class both count as not speaking.
    const auto* bubble = dynamic_cast<const ControlCharacterDialog*>(dialog);
    return bubble && bubble->IsDialoging();
}

engine::Task<void> CharacterViewHelper::Dialog(engine::Ref<engine::Component> dialog, std::string narration) {
    auto* bubble = dynamic_cast<ControlCharacterDialog*>(dialog.Get());
    if (!bubble) co_return;
    // The narration is moved into the bubble's own task, and waiting on that task makes this call
    // last as long as the typing.
    auto typed = bubble->Dialog(std::move(narration), nullptr);
    co_await typed;
}

engine::Component& CharacterViewHelper::BuildWitchViziView(engine::GameObject& root, std::string_view picture, std::string_view shadowPicture) {
    auto& view = ImageView<CharacterWitchVizi>(root, picture);
    // RectMain was given the root's size, so the shadow scales with the object the view is built
    // on.
    const engine::Vector2 size = view.UI->RectMain->SizeDelta();
    // For a view of 400 by 600 the shadow is placed at y = -300 + 24 = -276, near the bottom edge,
    // and measures 220 by 40. Its width follows the view while its height stays fixed. Being under
    // RectBack keeps it behind the picture in RectCharacter.
    engine::GameObject& shadow = Child("RectShadow", view.UI->RectBack->GetGameObject(), {0, -size.y / 2 + 24}, {size.x * 0.55f, 40});
    auto& shadowImage = shadow.AddComponent<engine::Image>();
    shadowImage.SetSprite(Theme::Picture(shadowPicture));
    shadowImage.raycastTarget = false;
    // The view needs this rectangle to change the shadow as she hovers, so it must be set before
    // the view is used.
    view.RectShadow = engine::RectTransformOf(shadow);
    return view;
}

engine::Component& CharacterViewHelper::BuildCharacterImageView(engine::GameObject& root, std::string_view picture) {
    return ImageView<ControlCharacterImage>(root, picture);
}

engine::Component& CharacterViewHelper::BuildCharacterRandomDialogue(engine::GameObject& object, engine::Component* view,
                                                                    engine::Component* dialog) {
    auto& player = object.AddComponent<ControlCharacterRandomDialogue>();
    // The name on the left is the player's field and the one in the cast is the class. A null
    // pointer or a component of another class is stored as null, so the player can be built
    // without a view or a dialog.
    player.ControlCharacterBase = dynamic_cast<ControlCharacterBase*>(view);
    player.ControlCharacterDialog = dynamic_cast<ControlCharacterDialog*>(dialog);
    return player;
}

engine::Task<void> CharacterViewHelper::CharacterRandomDialogue(engine::Ref<engine::Component> player, std::string characterKey,
                                                                std::string path) {
    auto* lines = dynamic_cast<ControlCharacterRandomDialogue*>(player.Get());
    // Without a player the task ends at once, so waiting on it is harmless.
    if (!lines) co_return;
    auto played = lines->CharacterRandomDiologue(std::move(characterKey), std::move(path));
    co_await played;
}

bool CharacterViewHelper::IsRandomDialogueRunning(const engine::Component* player) {
    const auto* lines = dynamic_cast<const ControlCharacterRandomDialogue*>(player);
    // Reads the player's own progress flag, so the answer holds only for the moment of the call. A
    // null or foreign component counts as not running.
    return lines && lines->DialogProgressing;
}

}  // namespace Tonvale::Story
