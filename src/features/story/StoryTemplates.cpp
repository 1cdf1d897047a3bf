/*
 * Builds the object tree of the simple event popup and registers the story feature's templates.
 * BuildSimpleEvent creates the objects under the popup's root and stores pointers to the parts in
 * the popup's fields, which is how the popup reaches them later. The characters, dialogue plate,
 * end mark and narration start inactive, so a fresh popup shows none of them until they are
 * activated. RegisterTemplates is the entry point and hands the same registry to each group of
 * templates.
 */
#include "features/story/StoryTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/LabStoryTemplates.h"
#include "features/story/PopupSimpleEvent.h"
#include "features/story/assets/StoryAssetTemplates.h"
#include "features/story/mode/ZoveModeTemplates.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Story {

namespace {

engine::Image& SimpleEventImage(engine::GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    // These pictures are decoration: they must not catch the tap meant for the button behind them.
    image.raycastTarget = false;
    return image;
}

// A character view under its own object, showing the character's picture.
UI::ControlCharacterBase& SimpleEventCharacter(const char* name, engine::GameObject& parent, std::string_view skinKey) {
    engine::GameObject& object = UI::Child(name, parent, {0, 0}, {300, 520});
    UI::ControlCharacterBase& view = CharacterViewHelper::BuildCharacterView(object, skinKey);
    object.SetActive(false);
    return view;
}

// The whole screen takes the tap; the characters stand above the dialogue plate at the bottom.
void BuildSimpleEvent(engine::GameObject& root, UI::PopupSimpleEvent& popup) {
    // Far larger than the 1280 by 720 layout, so taps beyond its edges still count on wider or
    // taller screens.
    engine::GameObject& tapArea = UI::Child("ButtonDialog", root, {0, 0}, {4000, 4000});
    // The button needs a graphic to be hit, so this one is transparent but stays a raycast target,
    // unlike those from SimpleEventImage.
    tapArea.AddComponent<engine::Image>().color = engine::Color::Clear();
    popup.ButtonDialog = &tapArea.AddComponent<UI::CButton>();

    engine::GameObject& pivots = UI::Child("RectCharacterPivot", root, {0, 0}, {1280, 720});
    // The order gives the indices in RectCharacterPivot: 0 left, 1 centre, 2 right. At 300 wide
    // and 380 apart, neighbouring places keep a gap of 80.
    const float pivotX[] = {-380, 0, 380};
    const char* pivotNames[] = {"PivotLeft", "PivotCenter", "PivotRight"};
    for (int i = 0; i < 3; ++i)
        popup.RectCharacterPivot.push_back(engine::RectTransformOf(UI::Child(pivotNames[i], pivots, {pivotX[i], 80}, {300, 520})));
    // The characters are siblings of the pivots, not their children, so a pivot's local position
    // can be used for a character directly.
    popup.CharacterZuzu = &SimpleEventCharacter("CharacterZuzu", pivots, "character.zuzu");
    popup.CharacterVizi = &SimpleEventCharacter("CharacterVizi", pivots, "character.vizi");

    engine::GameObject& plate = UI::Child("ImageDialogue", root, {0, -250}, {1200, 190});
    popup.ImageDialogue = &SimpleEventImage(plate, engine::Color::White());
    UI::Theme::ApplyPanel(*popup.ImageDialogue, UI::PanelStyle::Popup);
    // Set after ApplyPanel so that the panel styling cannot replace this tint.
    popup.ImageDialogue->color = UI::Palette::Deep.WithAlpha(0.95f);
    plate.SetActive(false);
    // Sits across the plate's top edge: the plate reaches 95 above its centre, the name plate from
    // 84 to 136.
    engine::GameObject& namePlate = UI::Child("ImageName", plate, {-440, 110}, {260, 52});
    UI::Theme::ApplyFrame(SimpleEventImage(namePlate, engine::Color::White()), UI::Theme::Look(UI::ButtonStyle::Primary));
    popup.TMPUIName = &UI::ChildText("TMPUIName", namePlate, {0, 0}, {250, 48}, UI::TextRole::Heading);
    popup.TMPUIDialog = &UI::ChildText("TMPUIDialog", plate, {0, -5}, {1120, 150}, UI::TextRole::Body);
    popup.TMPUIDialog->fontSize = 26;
    popup.TMPUIDialog->alignment = engine::TextAnchor::UpperLeft;
    engine::GameObject& endMark = UI::Child("ImageDialogEnd", plate, {560, -65}, {28, 28});
    popup.ImageDialogEnd = &SimpleEventImage(endMark, UI::Palette::Sky);
    popup.ImageDialogEnd->SetSprite(UI::Theme::Picture("sprite/icon/play"));
    // A quarter turn clockwise, which makes a right-pointing icon point down.
    popup.ImageDialogEnd->GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    endMark.SetActive(false);

    // A child of the root, not of the plate, so narration can show while the plate is inactive.
    popup.TMPUINarration = &UI::ChildText("TMPUINarration", root, {0, 40}, {1000, 200}, UI::TextRole::Heading);
    popup.TMPUINarration->GetGameObject().SetActive(false);
    // Over the scene, not a panel: a face of its own, so nothing behind shows through it.
    popup.ButtonClose = &UI::ChildButton("ButtonClose", root, {560, 300}, {124, 64}, "word.close", UI::ButtonStyle::Secondary);
}

}  // namespace

void RegisterTemplates(engine::TemplateRegistry& registry) {
    RegisterZoveModeTemplates(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupSimpleEvent>(registry, BuildSimpleEvent);
    RegisterLabStoryTemplates(registry);
    RegisterStoryAssetTemplates(registry);
    CharacterViewHelper::RegisterCharacterTemplates(registry);
}

}  // namespace Tonvale::Story
