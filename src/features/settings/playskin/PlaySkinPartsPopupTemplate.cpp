/*
 * Builds the content of the play-skin parts popup and hands every piece that the popup works with
 * to its fields. It makes the preview first, then the slot column, the parts area, the back
 * button, the show button and at the end the touch blocker, all under one root. The three fading
 * groups enter AnimationList in the order slots, parts, back button, and the popup turns a list
 * index straight into an AnimationUiType, so that order is binding. Slots and list entries come
 * from the same builders as those of the play-skin panel, called directly and not through the
 * template registry.
 */
#include "features/settings/playskin/PlaySkinPartsPopupTemplate.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/settings/PlayCustomizeTemplate.h"
#include "features/settings/playskin/ControlPlaySkinParts.h"
#include "features/settings/playskin/PlaySkinEditorTemplates.h"
#include "features/settings/playskin/PopupPlaySkinPartsSetting.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

namespace {

using AnimationUiType = PopupPlaySkinPartsSetting::AnimationUiType;

const engine::Color kPartsPopupPanelColour = engine::Color::FromBytes(24, 26, 44, 230);
const engine::Color kPartsPopupButtonColour = engine::Color::FromBytes(80, 96, 160, 255);

// A button whose face is a CImage that takes the popup's sprites.
// A button with the text of `labelKey` (none when empty); a preset's number stands as it is.
CButton& PartsPopupButton(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, const std::string& labelKey,
                          engine::Ref<CImage>* face, bool number = false) {
    // The CImage is both the face and the target graphic of the button on the same object. An
    // empty key gives a button without a label, as the show and hide buttons have.
    auto& image = Child(name, parent, at, size).AddComponent<CImage>();
    image.color = kPartsPopupButtonColour;
    auto& button = image.GetGameObject().AddComponent<CButton>();
    button.targetGraphic = &image;
    if (number)
        ChildText("Label", image.GetGameObject(), {0, 0}, size, 20).SetText(labelKey);
    else if (!labelKey.empty())
        SizedToFit(Localized(ChildText("Label", image.GetGameObject(), {0, 0}, {size.x - 4, size.y}, 20), labelKey), 11);
    // Callers that swap the sprite later pass a Ref to be filled; the others pass nullptr.
    if (face) *face = &image;
    return button;
}

// The parts list: a scroll view whose content lays the entries out in rows of five.
engine::ScrollRect& BuildPartsPopupList(engine::GameObject& parent) {
    // Five cells of 64 and four gaps of 6 need 344 units, which fits in the view's 400. Six
    // columns would take 414 and overrun it.
    engine::ScrollRect& scroll = ChildScrollView("ScrollPlaySkinParts", parent, {0, 110}, {400, 220});
    auto& grid = scroll.content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {64, 64};
    grid.spacing = {6, 6};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    return scroll;
}

}  // namespace

void BuildPopupPlaySkinPartsSetting(engine::GameObject& root, PopupPlaySkinPartsSetting& popup) {
    popup.ControlIngamePanelBase = &BuildPlayFieldPreview(root);
    // These sprites are only stored here; the popup puts them on the buttons as its state changes.
    popup.SpriteButtonApply = Theme::Picture("sprite/ui/button_on");
    popup.SpriteButtonDisable = Theme::Picture("sprite/ui/button_off");
    popup.SpritePresetSelected = Theme::Picture("sprite/ui/chip_on");
    popup.SpritePresetUnSelected = Theme::Picture("sprite/ui/chip_off");
    popup.SpriteHideUI = Theme::Picture("sprite/icon/eye_off");
    popup.SpriteShowUI = Theme::Picture("sprite/icon/eye");

    // The slot column on the left, in the screen order of the categories.
    engine::GameObject& column = Child("CTR_PLAYSKINPART_SLOT", root, {-500, -20}, {240, 560});
    column.AddComponent<engine::Image>().color = kPartsPopupPanelColour;
    // The clip is named through ClipName, the same function the popup uses when it sets the
    // group's animation up, so the two names cannot differ.
    popup.AnimationList.emplace_back(&BuildFadeGroup(column, {PopupPlaySkinPartsSetting::ClipName(AnimationUiType::CTR_PLAYSKINPART_SLOT)}));
    const std::pair<const char*, engine::Ref<::ControlPlaySkinPartsSlot> PopupPlaySkinPartsSetting::*> slots[] = {
        {"SlotPlayNote", &PopupPlaySkinPartsSetting::PlaySkinPartsSlotPlayNote},
        {"SlotPlayHitEffect", &PopupPlaySkinPartsSetting::PlaySkinPartsHitEffect},
        {"SlotPlayGear", &PopupPlaySkinPartsSetting::PlaySkinPartsSlotPlayGear},
        {"SlotPlayBackground", &PopupPlaySkinPartsSetting::PlaySkinPartsSlotPlayBackground},
        {"SlotPlayPulseEffect", &PopupPlaySkinPartsSetting::PlaySkinPartsSlotPlayPulseEffect},
        {"SlotPlayScouter", &PopupPlaySkinPartsSetting::PlaySkinPartsSlotPlayScouter},
        {"SlotPlayComboJudge", &PopupPlaySkinPartsSetting::PlaySkinPartsSlotPlayComboJudge},
        {"SlotPlayOffsetSign", &PopupPlaySkinPartsSetting::PlaySkinPartsSlotPlayOffsetSign},
        {"SlotPlaySpeedChangeMarker", &PopupPlaySkinPartsSetting::PlaySkinPartsSlotPlaySpeedChangeMarker}};
    float y = 248.0f;
    // Each pair joins an object name to the popup field that receives the slot. This order is for
    // the screen only: the popup sets its slots up in another order, through their fields, so
    // lines can be moved here without touching that.
    for (const auto& [name, member] : slots) {
        engine::Ref<engine::GameObject> slot = engine::Build(name, PlaySkinEditor::BuildPartsSlot, &column);
        engine::RectTransformOf(*slot)->SetAnchoredPosition({0.0f, y});
        popup.*member = slot->GetComponent<::ControlPlaySkinPartsSlot>();
        y -= 62.0f;
    }

    // The parts list with the detail, the obtain and save buttons and the presets on the right.
    engine::GameObject& parts = Child("CTR_PLAYSKINPART_PARTS", root, {400, -40}, {440, 580});
    parts.AddComponent<engine::Image>().color = kPartsPopupPanelColour;
    popup.AnimationList.emplace_back(&BuildFadeGroup(parts, {PopupPlaySkinPartsSetting::ClipName(AnimationUiType::CTR_PLAYSKINPART_PARTS)}));
    popup.TextPartsTitle = &ChildText("TextPartsTitle", parts, {0, 258}, {400, 40}, 26);
    popup.ScrollPlaySkinParts = &BuildPartsPopupList(parts);
    engine::Ref<engine::GameObject> entry = engine::Build("TemplatePlaySkinPartsItem", PlaySkinEditor::BuildPartsItem, &parts);
    // The popup copies this entry for each new place in the list. It stays inactive, and so never
    // shows up as a part itself.
    entry->SetActive(false);
    popup.TemplatePlaySkinPartsItem = entry->GetComponent<::ControlPlaySkinPartsItem>();
    popup.TextDescription = &ChildText("TextDescription", parts, {0, -40}, {400, 90}, 18);
    popup.TextObtain = &ChildText("TextObtain", parts, {0, -110}, {400, 40}, 18);
    popup.ButtonObtain = &PartsPopupButton("ButtonObtain", parts, {-100, -170}, {180, 56}, "popup.playskin.obtain", &popup.ImageButtonObtain);
    // Hidden until a part the player does not own is chosen.
    popup.ButtonObtain->GetGameObject().SetActive(false);
    popup.ButtonSavePreset = &PartsPopupButton("ButtonSavePreset", parts, {100, -170}, {180, 56}, "popup.playskin.save", &popup.ImageButtonSavePreset);
    for (int i = 0; i < 3; ++i) {
        // A fresh Ref for each turn, filled by PartsPopupButton and then stored. Buttons and faces
        // are pushed together, so index i means the same preset in both lists.
        engine::Ref<CImage> face;
        const std::string label = std::to_string(i + 1);
        // Places the buttons at x -120, 0 and 120, named ButtonPreset0 to ButtonPreset2 and
        // labelled 1 to 3. The true at the end keeps the number from being looked up as a text
        // key.
        CButton& preset = PartsPopupButton(engine::Format("ButtonPreset{0}", i).c_str(), parts, {-120.0f + 120.0f * static_cast<float>(i), -245.0f},
                                           {100, 48}, label, &face, true);
        popup.ButtonPresetList.emplace_back(&preset);
        popup.ImageButtonPresetList.push_back(face);
    }
    // The hide button is a child of this place and not of the parts area directly, so the popup
    // can move it to another place and back without knowing any coordinates.
    engine::GameObject& shownPlace = Child("RectShowHideParts", parts, {180, 258}, {56, 56});
    popup.RectShowHideParts = engine::RectTransformOf(shownPlace);
    popup.ButtonHideAllUI = &PartsPopupButton("ButtonHideAllUI", shownPlace, {0, 0}, {56, 56}, "", &popup.ImageShowHide);

    engine::GameObject& back = Child("CTR_BACKBUTTON", root, {-580, 310}, {100, 60});
    // The back button is a group of its own and the last in the list, which makes it the last to
    // start in the staggered fade.
    popup.AnimationList.emplace_back(&BuildFadeGroup(back, {PopupPlaySkinPartsSetting::ClipName(AnimationUiType::CTR_BACKBUTTON)}));
    popup.ButtonBack = &PartsPopupButton("ButtonBack", back, {0, 0}, {100, 60}, "popup.playcustomize.back", nullptr);

    // While the controls are hidden the hide button waits below the top bar, with the show button over it.
    engine::GameObject& hiddenPlace = Child("RectShowHide", root, {580, 200}, {56, 56});
    popup.RectShowHide = engine::RectTransformOf(hiddenPlace);
    popup.ButtonShowAllUI = &PartsPopupButton("ButtonShowAllUI", root, {580, 200}, {56, 56}, "", nullptr);

    // Made after its siblings, at 4000 by 4000 units around the centre, to lie over all the
    // controls. Its colour has alpha 0, so it shows nothing while it is active. It starts
    // inactive, and the popup turns it on while its controls fade.
    engine::GameObject& blocker = Child("ImagePreventTouch", root, {0, 0}, {4000, 4000});
    auto& cover = blocker.AddComponent<engine::Image>();
    cover.color = engine::Color::FromBytes(0, 0, 0, 0);
    popup.ImagePreventTouch = &cover;
    blocker.SetActive(false);
}

}  // namespace Tonvale::UI
