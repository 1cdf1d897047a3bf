#include "features/lobby/MainDialogHelper.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/lobby/ControlMainDialog.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

constexpr const char* kBubbleName = "ControlCharacterDialog";

}  // namespace

engine::Component& MainDialogHelper::BuildMainDialog(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = Child("ControlMainDialog", parent, position, size);
    auto& dialog = object.AddComponent<ControlMainDialog>();
    dialog.RectCharacterPivot = &Child("RectCharacterPivot", object, {0, -size.y * 0.07f}, {1, 1});
    // The dialogue box: the story's speech bubble, hidden until a line is typed into it.
    engine::Image& bubbleImage = ChildPanel(kBubbleName, object, {size.x * 0.4f, size.y * 0.37f}, {320, 90}, PanelStyle::Popup);
    engine::GameObject& bubbleObject = bubbleImage.GetGameObject();
    bubbleObject.AddComponent<CButton>();
    auto& text = Child("TextDialog", bubbleObject, {0, 0}, {300, 70}).AddComponent<engine::Text>();
    Theme::ApplyText(text, TextRole::Label, Palette::Text);
    engine::GameObject& end = ChildIcon("RectEnd", bubbleObject, {146, -32}, {14, 14}, "sprite/icon/play", Palette::Tide).GetGameObject();
    Story::CharacterViewHelper::BuildCharacterDialog(bubbleObject, text, &end);
    return dialog;
}

engine::Task<void> MainDialogHelper::LoadCharacterAsync(engine::Ref<engine::Component> dialog, std::string characterKey) {
    auto* stage = dynamic_cast<ControlMainDialog*>(dialog.Get());
    if (!stage) co_return;
    auto load = stage->LoadCharacterAsync(std::move(characterKey));
    co_await load;
}

engine::Ref<ControlCharacterBase> MainDialogHelper::CharacterOf(const engine::Component* dialog) {
    const auto* stage = dynamic_cast<const ControlMainDialog*>(dialog);
    return stage ? stage->ControlCharacter : engine::Ref<ControlCharacterBase>();
}

void MainDialogHelper::HideDialogButton(const engine::Component* dialog) {
    if (!dialog) return;
    if (engine::GameObject* bubble = dialog->GetGameObject().Find(kBubbleName))
        if (auto* button = bubble->GetComponent<CButton>()) button->GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
