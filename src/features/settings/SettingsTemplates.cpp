/*
 * Builds the delete-account and credits popups from code and ties them, with the feature's other
 * popups, to the template registry. RegisterTemplates pairs each popup type with a builder, and
 * the sticker, charming and play-skin groups add their own after that. A builder receives an empty
 * root and the popup component, creates the children, and stores pointers to the ones the popup
 * will use. The builders here attach no click handlers.
 */
#include "features/settings/SettingsTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "features/settings/KeyboardTemplate.h"
#include "features/settings/PopupCredit.h"
#include "features/settings/PopupDeleteUser.h"
#include "features/settings/PlayCustomizeTemplate.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupSetting3.h"
#include "features/settings/PopupSettingKeyboard.h"
#include "features/settings/SettingPopupTemplate.h"
#include "features/settings/charming/CharmingTemplates.h"
#include "features/settings/playskin/PlaySkinEditorTemplates.h"
#include "features/settings/playskin/PlaySkinPartsPopupTemplate.h"
#include "features/settings/playskin/PopupPlaySkinPartsSetting.h"
#include "features/settings/stickers/StickerTemplates.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Settings {

namespace {

// Makes the panel that both builders below hang their controls on. Its alpha of 240 out of 255
// lets a little of what lies behind show through.
engine::GameObject& SettingsFrame(engine::GameObject& root, engine::Vector2 size) {
    engine::GameObject& frame = UI::Child("Frame", root, {0, 0}, size);
    frame.AddComponent<engine::Image>().color = engine::Color::FromBytes(32, 32, 52, 240);
    return frame;
}

// The heading gets a localisation key, while TextContent is created without text and handed to the
// popup to fill.
void BuildPopupDeleteUser(engine::GameObject& root, UI::PopupDeleteUser& popup) {
    engine::GameObject& frame = SettingsFrame(root, {720, 480});
    UI::CRichText& heading = UI::ChildText("Title", frame, {0, 190}, {660, 56}, 32);
    heading.m_IsLocalizationEntry = true;
    heading.m_LocalizationEntryKey = "popup.deleteuser.title";
    popup.TextContent = &UI::ChildText("TextContent", frame, {0, 80}, {660, 140}, 22);
    popup.InputFieldCheck = &UI::ChildInputField("InputFieldCheck", frame, {0, -40}, {480, 64}, false);
    // Cancel and Delete are each 240 wide with centres 280 apart (-140 and 140), so 40 units stay
    // free between them. Widening either one eats into that gap.
    popup.ButtonCancel = &UI::ChildButton("ButtonCancel", frame, {-140, -160}, {240, 64}, "word.close",
                                         engine::Color::FromBytes(80, 96, 160, 255));
    popup.ButtonDelete = &UI::ChildButton("ButtonDelete", frame, {140, -160}, {240, 64}, "popup.deleteuser.delete",
                                         engine::Color::FromBytes(190, 60, 70, 255));
    // Starts inactive, so deletion can't be pressed until something activates the button through
    // popup.ButtonDelete.
    popup.ButtonDelete->GetGameObject().SetActive(false);
    popup.ButtonBack = &UI::ChildButton("ButtonBack", frame, {310, 190}, {64, 64}, "word.back", engine::Color::FromBytes(90, 70, 90, 255));
}

// The credits text is a single localised entry, so its wording changes in the language data and
// not here.
void BuildPopupCredit(engine::GameObject& root, UI::PopupCredit& popup) {
    engine::GameObject& frame = SettingsFrame(root, {1040, 620});
    popup.ControlCharacterOruna =
        Story::CharacterViewHelper::BuildCharacterViewHandle(UI::Child("ControlCharacterOruna", frame, {-340, 0}, {300, 560}), "character.oruna");
    UI::CRichText& credits = UI::ChildText("TextCredits", frame, {160, 30}, {640, 480}, 24);
    credits.m_IsLocalizationEntry = true;
    credits.m_LocalizationEntryKey = "popup.credit.contents";
    popup.ButtonOk = &UI::ChildButton("ButtonOk", frame, {160, -250}, {240, 64}, "word.ok", engine::Color::FromBytes(80, 96, 160, 255));
    // Over everything, taking the touches while the achievement request runs.
    engine::GameObject& cover = UI::Child("ImagePreventTouch", root, {0, 0}, {4000, 4000});
    auto& image = cover.AddComponent<engine::Image>();
    // Alpha 0 keeps the cover invisible; the image is there only to catch touches.
    image.color = engine::Color::FromBytes(0, 0, 0, 0);
    popup.ImagePreventTouch = &image;
    // The cover must start inactive, or its 4000 by 4000 area would block the OK button from the
    // moment the popup opens.
    cover.SetActive(false);
}

}  // namespace

// A new popup of this feature needs its own line here, or a line in the group function it belongs
// to; the type given in angle brackets must match the popup type its builder takes.
void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupSetting3>(registry, UI::BuildPopupSetting3);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupPlayCustomize>(registry, UI::BuildPopupPlayCustomize);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupDeleteUser>(registry, BuildPopupDeleteUser);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupCredit>(registry, BuildPopupCredit);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupSettingKeyboard>(registry, UI::BuildPopupSettingKeyboard);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupPlaySkinPartsSetting>(registry, UI::BuildPopupPlaySkinPartsSetting);
    Stickers::RegisterTemplates(registry);
    Charming::RegisterTemplates(registry);
    PlaySkinEditor::RegisterTemplates(registry);
}

}  // namespace Tonvale::Settings
