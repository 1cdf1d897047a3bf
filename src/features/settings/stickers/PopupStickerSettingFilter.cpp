/*
 * Lets the player switch the sticker filters and saves them on demand. Opening the popup loads the
 * toggles from the user settings; a tap changes just the toggle and its picture. Apply raises a
 * flag for the opener, writes the toggles back and closes, while the close button leaves the
 * settings as they were, so discarded taps are gone at the next setup.
 */
#include "features/settings/stickers/PopupStickerSettingFilter.h"

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "frame/settings/UserConfigs.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

// Gives null for a value outside the listed types. Setup and SaveFilterState then skip the
// setting, and the toggle still works on screen.
UserConfig::UserConfigBool* StickerFilterSetting(ControlStickerFilterButton::StickerFilterType type) {
    using Type = ControlStickerFilterButton::StickerFilterType;
    switch (type) {
        case Type::POSSESSED: return &UserConfigs::StickerFilterPossessed;
        case Type::NOT_POSSESSED: return &UserConfigs::StickerFilterNotPossessed;
        case Type::ORIGIN_OF_STARS: return &UserConfigs::StickerFilterOriginOfStarts;
        case Type::GUARDIANS: return &UserConfigs::StickerFilterGuardians;
        case Type::LIVE_STARS: return &UserConfigs::StickerFilterLiveStars;
        case Type::ANOTHER_WORLD: return &UserConfigs::StickerFilterAnotherWorld;
        case Type::ETC: return &UserConfigs::StickerFilterETC;
        default: return nullptr;
    }
}

}  // namespace

void ControlStickerFilterButton::Awake() {
    if (ButtonSelf) AddSubscription(ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickChangeFilterState(); }));
}

void ControlStickerFilterButton::Setup() {
    // Without a setting the toggle keeps the state it had.
    if (UserConfig::UserConfigBool* setting = StickerFilterSetting(FilterType)) isFilterOn = setting->Value();
    SetButton(isFilterOn);
}

void ControlStickerFilterButton::SetButton(bool on) {
    if (ImageButton) ImageButton->SetSprite(on ? SpriteFilterActive : SpriteFilterDisable);
    if (ImageCheckBox) ImageCheckBox->GetGameObject().SetActive(on);
}

void ControlStickerFilterButton::SaveFilterState() {
    if (UserConfig::UserConfigBool* setting = StickerFilterSetting(FilterType)) setting->SetValue(isFilterOn);
}

void ControlStickerFilterButton::OnClickChangeFilterState() {
    isFilterOn = !isFilterOn;
    SetButton(isFilterOn);
}

void PopupStickerSettingFilter::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
    if (ButtonApply) AddSubscription(ButtonApply->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickApplyFilter(); }));
}

engine::Task<void> PopupStickerSettingFilter::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupStickerSettingFilter>>) {
    // Cleared at setup, so closing without applying is reported as no change.
    Apply = false;
    RefreshUI();
    co_return;
}

void PopupStickerSettingFilter::RefreshUI() {
    for (const auto& button : ControlStickerFilterButtonList)
        if (button) button->Setup();
}

void PopupStickerSettingFilter::OnClickApplyFilter() {
    Apply = true;
    // The settings must be written before Close, because the opener rebuilds its list from them as
    // soon as the popup has ended.
    for (const auto& button : ControlStickerFilterButtonList)
        if (button) button->SaveFilterState();
    Close();
}

}  // namespace Tonvale::UI
