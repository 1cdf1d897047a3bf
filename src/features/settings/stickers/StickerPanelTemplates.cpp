// The templates of the sticker panel's entries, rows and touch targets, and of the filter popup.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "features/settings/stickers/PopupStickerSettingFilter.h"
#include "features/settings/stickers/StickerSettingLayout.h"
#include "features/settings/stickers/StickerTemplates.h"
#include "frame/popups/PopupManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::Stickers {

namespace {

// Creates the objects of the popup and hands them to its fields; the click handlers are attached
// later, in the Awake methods.
void BuildPopupStickerSettingFilter(engine::GameObject& root, UI::PopupStickerSettingFilter& popup) {
    engine::GameObject& frame = UI::Child("RectMain", root, {0, 0}, {640, 560});
    frame.AddComponent<engine::Image>().color = engine::Color::FromBytes(32, 32, 52, 240);
    popup.RectMain = engine::RectTransformOf(frame);
    // The order must match StickerFilterType, since the loop uses one index for the label and the
    // type. A type inserted in the middle without its label would give the toggles after it the
    // wrong text.
    const char* labels[] = {"popup.stickerfilter.possessed", "popup.stickerfilter.notpossessed", "popup.stickerfilter.originofstars",
                            "popup.stickerfilter.guardians", "popup.stickerfilter.livestars", "popup.stickerfilter.anotherworld",
                            "popup.stickerfilter.etc"};
    for (int i = 0; i < 7; ++i) {
        // The toggles go down in steps of 60 and are 50 high, which leaves gaps of 10. Toggle 0
        // sits at 210 and toggle 6 at 210 - 360 = -150, so its lower edge, -175, stays clear of
        // the buttons, whose upper edge is at -212.
        engine::GameObject& toggle = UI::Child(("Filter" + std::to_string(i)).c_str(), frame, {0, 210.0f - 60.0f * static_cast<float>(i)}, {520, 50});
        auto& button = toggle.AddComponent<UI::ControlStickerFilterButton>();
        button.FilterType = static_cast<UI::ControlStickerFilterButton::StickerFilterType>(i);
        auto& face = toggle.AddComponent<UI::CImage>();
        face.color = engine::Color::FromBytes(70, 70, 100, 255);
        button.ImageButton = &face;
        button.ButtonSelf = &toggle.AddComponent<UI::CButton>();
        auto& check = UI::Child("ImageCheckBox", toggle, {-230, 0}, {30, 30}).AddComponent<UI::CImage>();
        check.color = engine::Color::FromBytes(240, 200, 90, 255);
        // The check mark lies over the toggle and must let taps through to the button beneath it.
        check.raycastTarget = false;
        button.ImageCheckBox = &check;
        UI::CRichText& label = UI::ChildText("Label", toggle, {30, 0}, {420, 44}, 22);
        label.m_IsLocalizationEntry = true;
        label.m_LocalizationEntryKey = labels[i];
        popup.ControlStickerFilterButtonList.emplace_back(&button);
    }
    popup.ButtonClose = &UI::ChildButton("ButtonClose", frame, {-130, -240}, {200, 56}, "word.close", engine::Color::FromBytes(90, 70, 90, 255));
    popup.ButtonApply = &UI::ChildButton("ButtonApply", frame, {130, -240}, {200, 56}, "word.apply", engine::Color::FromBytes(80, 96, 160, 255));
}

}  // namespace

// StickerSettingLayout instantiates the first three templates by name while it builds the panel,
// so they have to be registered before that. If one is missing, the builder leaves out the
// template or rows that depend on it.
void RegisterPanelTemplates(engine::TemplateRegistry& registry) {
    registry.Register(UI::StickerSettingLayout::PreviewItemTemplate, UI::StickerSettingLayout::BuildPreviewItem);
    registry.Register(UI::StickerSettingLayout::LayerSlotTemplate, UI::StickerSettingLayout::BuildLayerSlot);
    registry.Register(UI::StickerSettingLayout::AddButtonTemplate, UI::StickerSettingLayout::BuildAddButton);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupStickerSettingFilter>(registry, BuildPopupStickerSettingFilter);
}

}  // namespace Tonvale::Stickers
