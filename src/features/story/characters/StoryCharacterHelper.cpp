/*
 * Gives other screens static calls over character views, speech bubbles and script rows, using
 * handles, plain components and row keys in place of the concrete classes. Calls that take a
 * handle or a component pointer test or cast it first, so an empty one gives a neutral result:
 * null, an empty key, white, or a task that ends at once. The Build functions assemble bubbles,
 * views and players in code and return them as engine::Component, which later calls cast back.
 */
#include "features/story/characters/StoryCharacterHelper.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/story/characters/CharacterWitchVizi.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/characters/ControlCharacterDialog.h"
#include "features/story/characters/ControlCharacterImage.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "features/story/characters/ControlCharacterRandomDialogue.h"
#include "features/story/player/ControlScriptItem2.h"
#include "features/story/characters/InstantiateCharacter.h"
#include "features/story/player/StoryCommandHelper.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

engine::Task<engine::Ref<ControlCharacterBase>> StoryCharacterHelper::InstantiateCharacter(std::string key) {
    auto loader = std::make_shared<VodiVoza::InstantiateCharacter>(std::move(key));
    // ResultCharacter is read only after this wait, since the loader's Finished step is what fills
    // it.
    co_await loader->Load();
    co_return loader->ResultCharacter;
}

engine::GameObject* StoryCharacterHelper::ObjectOf(const engine::Ref<ControlCharacterBase>& view) {
    return view ? &view->GetGameObject() : nullptr;
}

std::string StoryCharacterHelper::CharacterKeyOf(const engine::Ref<ControlCharacterBase>& view) {
    return view ? view->CharacterKey : std::string();
}

void StoryCharacterHelper::Setup(const engine::Ref<ControlCharacterBase>& view, std::string characterKey, int32_t emotionIndex,
                                 bool showDecoration) {
    if (view) view->Setup(std::move(characterKey), emotionIndex, showDecoration);
}

void StoryCharacterHelper::SetNotSetupScale(const engine::Ref<ControlCharacterBase>& view, bool keepScale) {
    if (view) view->IsNotSetupScale = keepScale;
}

void StoryCharacterHelper::SetCharacterFacePostion(const engine::Ref<ControlCharacterBase>& view) {
    if (view) view->SetCharacterFacePostion();
}

engine::Color StoryCharacterHelper::ColorOf(const engine::Ref<ControlCharacterBase>& view) {
    return view ? view->GetCharacterColor() : engine::Color::White();
}

void StoryCharacterHelper::SetCharacterAndDecorationColor(const engine::Ref<ControlCharacterBase>& view, engine::Color color) {
    if (view) view->SetCharacterAndDecorationColor(color);
}

engine::Task<void> StoryCharacterHelper::FadeShowCharacterAndDecoration(engine::Ref<ControlCharacterBase> view, engine::Color color,
                                                                        float duration, bool addPostionValue) {
    // The handle is taken by value so that the coroutine owns its copy across the wait; a
    // reference could dangle once the caller's variable is gone.
    if (!view) co_return;
    auto step = view->FadeShowCharacterAndDecoration(color, duration, addPostionValue);
    co_await step;
}

std::optional<StoryRowText> StoryCharacterHelper::ReadRow(std::string_view key, std::string* error) {
    const std::optional<ControlScriptItem2> row = ControlScriptItem2::TryBuild(key, error);
    if (!row) return std::nullopt;
    // The result owns its strings, copying the key out of the string_view, so it stays valid after
    // the caller's buffer and the parsed row are gone.
    return StoryRowText{std::string(key), row->ScriptActionType, row->CharacterKey, row->Script};
}

engine::Task<void> StoryCharacterHelper::HomeDoScript(engine::Ref<ControlCharacterBase> view, std::string rowKey) {
    if (!view) co_return;
    // The row is built straight from the key, without the TryBuild check that ReadRow makes. No
    // completion callback is passed, because the awaited task itself marks the end.
    auto step = view->HomeDoScript(ControlScriptItem2(rowKey), nullptr);
    co_await step;
}

engine::Task<void> StoryCharacterHelper::DoScript(std::string rowKey) {
    auto step = StoryCommandHelper::DoScript(ControlScriptItem2(rowKey), nullptr);
    co_await step;
}

engine::Component& StoryCharacterHelper::BuildCharacterDialog(engine::GameObject& bubble, engine::Text& text, engine::GameObject* rectEnd) {
    auto& dialog = bubble.AddComponent<ControlCharacterDialog>();
    dialog.ButtonDialog = bubble.GetComponent<CButton>();
    // An existing button is reused, so a bubble that has one gets no second.
    if (!dialog.ButtonDialog) dialog.ButtonDialog = &bubble.AddComponent<CButton>();
    dialog.TMPUIDialog = &text;
    dialog.RectEnd = rectEnd;
    if (rectEnd) rectEnd->SetActive(false);
    bubble.SetActive(false);
    return dialog;
}

bool StoryCharacterHelper::IsDialoging(const engine::Component* dialog) {
    // The cast turns both null and a component of another class into null, which then reads as not
    // typing.
    const auto* bubble = dynamic_cast<const ControlCharacterDialog*>(dialog);
    return bubble && bubble->IsDialoging();
}

engine::Task<void> StoryCharacterHelper::Dialog(engine::Ref<engine::Component> dialog, std::string narration) {
    auto* bubble = dynamic_cast<ControlCharacterDialog*>(dialog.Get());
    if (!bubble) co_return;
    auto typed = bubble->Dialog(std::move(narration), nullptr);
    co_await typed;
}

namespace {

// The rectangles of a character view made in code, each the size of `root`.
ControlCharacterUI& CharacterParts(engine::GameObject& root) {
    engine::RectTransform* rect = engine::RectTransformOf(root);
    if (!rect) rect = &root.AddComponent<engine::RectTransform>();
    // Read once, after making sure there is a rectangle; the four children below are all created
    // with this value.
    const engine::Vector2 size = rect->SizeDelta();
    auto& parts = root.AddComponent<ControlCharacterUI>();
    engine::GameObject& main = Child("RectMain", root, {0, 0}, size);
    parts.RectMain = engine::RectTransformOf(main);
    // The three layers hang under RectMain, so moving or scaling it carries back, character and
    // front together.
    parts.RectBack = engine::RectTransformOf(Child("RectBack", main, {0, 0}, size));
    parts.RectCharacter = engine::RectTransformOf(Child("RectCharacter", main, {0, 0}, size));
    parts.RectFront = engine::RectTransformOf(Child("RectFront", main, {0, 0}, size));
    return parts;
}

// Works for any View that has UI, CharacterFormatType, SpriteCharacters and ImageMain. The
// rectangles are made first because the image is added to the object of RectCharacter.
template <class View>
View& ImageView(engine::GameObject& root, std::string_view picture) {
    ControlCharacterUI& parts = CharacterParts(root);
    auto& view = root.AddComponent<View>();
    view.UI = &parts;
    view.CharacterFormatType = CharacterFormatType::CHARACTER_IMAGE;
    // The only picture becomes entry 0, the one ControlCharacterImage falls back to, so such a
    // view keeps it for every emotion number.
    view.SpriteCharacters.push_back(Theme::Picture(picture));
    auto& image = parts.RectCharacter->GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(view.SpriteCharacters.front());
    image.preserveAspect = true;
    // The figure takes no pointer hits, leaving taps to what lies beneath it.
    image.raycastTarget = false;
    view.ImageMain = &image;
    return view;
}

}  // namespace

engine::Component& StoryCharacterHelper::BuildWitchViziView(engine::GameObject& root, std::string_view picture, std::string_view shadowPicture) {
    auto& view = ImageView<CharacterWitchVizi>(root, picture);
    const engine::Vector2 size = view.UI->RectMain->SizeDelta();
    // The shadow is placed half the figure's height down, less 24, and is 55 percent as wide: a
    // 400 by 600 figure gets a 220 by 40 shadow at y = -300 + 24 = -276.
    engine::GameObject& shadow = Child("RectShadow", view.UI->RectBack->GetGameObject(), {0, -size.y / 2 + 24}, {size.x * 0.55f, 40});
    auto& shadowImage = shadow.AddComponent<engine::Image>();
    shadowImage.SetSprite(Theme::Picture(shadowPicture));
    shadowImage.raycastTarget = false;
    view.RectShadow = engine::RectTransformOf(shadow);
    return view;
}

engine::Component& StoryCharacterHelper::BuildCharacterImageView(engine::GameObject& root, std::string_view picture) {
    return ImageView<ControlCharacterImage>(root, picture);
}

engine::Component& StoryCharacterHelper::BuildCharacterRandomDialogue(engine::GameObject& object, engine::Component* view,
                                                                    engine::Component* dialog) {
    auto& player = object.AddComponent<ControlCharacterRandomDialogue>();
    // A null argument or a component of another class leaves the field null; the player then
    // counts rows for it as finished without running them.
    player.ControlCharacterBase = dynamic_cast<ControlCharacterBase*>(view);
    player.ControlCharacterDialog = dynamic_cast<ControlCharacterDialog*>(dialog);
    return player;
}

engine::Task<void> StoryCharacterHelper::CharacterRandomDialogue(engine::Ref<engine::Component> player, std::string characterKey,
                                                                 std::string path) {
    // The raw pointer is needed only to start the call; CharacterRandomDiologue keeps its own
    // handle to notice the player being destroyed while it waits.
    auto* lines = dynamic_cast<ControlCharacterRandomDialogue*>(player.Get());
    if (!lines) co_return;
    auto played = lines->CharacterRandomDiologue(std::move(characterKey), std::move(path));
    co_await played;
}

bool StoryCharacterHelper::IsRandomDialogueRunning(const engine::Component* player) {
    const auto* lines = dynamic_cast<const ControlCharacterRandomDialogue*>(player);
    return lines && lines->DialogProgressing;
}

engine::Component* StoryCharacterHelper::ViewOf(engine::GameObject& object) { return object.GetComponent<ControlCharacterBase>(); }

void StoryCharacterHelper::SetNotSetupScale(engine::Component& view, bool keepScale) {
    // Serves a view held as a plain component, such as one from ViewOf or a Build function; a
    // component that is no character view is left alone. Set it before Setup for it to matter.
    if (auto* character = dynamic_cast<ControlCharacterBase*>(&view)) character->IsNotSetupScale = keepScale;
}

}  // namespace Tonvale::UI
