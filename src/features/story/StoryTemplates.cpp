#include "features/story/StoryTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/story/ControlCharacterBase.h"
#include "features/story/LabStoryTemplates.h"
#include "features/story/PopupSimpleEvent.h"
#include "features/story/SceneZoveChapterSelect.h"
#include "features/story/SceneZovePartSelect.h"
#include "features/story/SceneZoveStageSelect.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

namespace {

engine::Image& SimpleEventImage(engine::GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// A character view under its own object, with a plain figure until the character art is drawn.
UI::ControlCharacterBase& SimpleEventCharacter(const char* name, engine::GameObject& parent, engine::Color figure) {
    engine::GameObject& object = UI::Child(name, parent, {0, 0}, {300, 520});
    SimpleEventImage(object, figure);
    object.SetActive(false);
    return object.AddComponent<UI::ControlCharacterBase>();
}

// The whole screen takes the tap; the characters stand above the dialogue plate at the bottom.
void BuildSimpleEvent(engine::GameObject& root, UI::PopupSimpleEvent& popup) {
    engine::GameObject& tapArea = UI::Child("ButtonDialog", root, {0, 0}, {4000, 4000});
    tapArea.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 0);
    popup.ButtonDialog = &tapArea.AddComponent<UI::CButton>();

    engine::GameObject& pivots = UI::Child("RectCharacterPivot", root, {0, 0}, {1280, 720});
    const float pivotX[] = {-380, 0, 380};
    const char* pivotNames[] = {"PivotLeft", "PivotCenter", "PivotRight"};
    for (int i = 0; i < 3; ++i)
        popup.RectCharacterPivot.push_back(engine::RectTransformOf(UI::Child(pivotNames[i], pivots, {pivotX[i], 80}, {300, 520})));
    popup.CharacterZuzu = &SimpleEventCharacter("CharacterZuzu", pivots, engine::Color::FromBytes(120, 170, 230, 200));
    popup.CharacterVizi = &SimpleEventCharacter("CharacterVizi", pivots, engine::Color::FromBytes(200, 130, 200, 200));

    engine::GameObject& plate = UI::Child("ImageDialogue", root, {0, -250}, {1200, 190});
    popup.ImageDialogue = &SimpleEventImage(plate, engine::Color::FromBytes(24, 26, 44, 235));
    plate.SetActive(false);
    engine::GameObject& namePlate = UI::Child("ImageName", plate, {-440, 110}, {260, 52});
    SimpleEventImage(namePlate, engine::Color::FromBytes(80, 96, 160, 255));
    popup.TMPUIName = &UI::ChildText("TMPUIName", namePlate, {0, 0}, {250, 48}, 26);
    popup.TMPUIDialog = &UI::ChildText("TMPUIDialog", plate, {0, -5}, {1120, 150}, 28);
    popup.TMPUIDialog->alignment = engine::TextAnchor::UpperLeft;
    engine::GameObject& endMark = UI::Child("ImageDialogEnd", plate, {560, -65}, {28, 28});
    popup.ImageDialogEnd = &SimpleEventImage(endMark, engine::Color::FromBytes(240, 240, 250, 255));
    endMark.SetActive(false);

    popup.TMPUINarration = &UI::ChildText("TMPUINarration", root, {0, 40}, {1000, 200}, 30);
    popup.TMPUINarration->GetGameObject().SetActive(false);
    popup.ButtonClose = &UI::ChildButton("ButtonClose", root, {560, 300}, {120, 60}, "word.close",
                                         engine::Color::FromBytes(90, 70, 90, 255));
}

}  // namespace

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneZoveChapterSelect>(registry, UI::BuildSceneStandIn);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneZoveStageSelect>(registry, UI::BuildSceneStandIn);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneZovePartSelect>(registry, UI::BuildSceneStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupSimpleEvent>(registry, BuildSimpleEvent);
    RegisterLabStoryTemplates(registry);
}

}  // namespace Tonvale::Story
