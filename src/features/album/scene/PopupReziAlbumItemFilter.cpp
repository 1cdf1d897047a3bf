/*
 * Runs the popups that choose the album list's finger mode and sort order. Opening one turns the
 * saved settings into a single choice, marks its button and remembers it as the starting point.
 * Presses change only the current choice and the marks; the settings are written on OK, and only
 * if the choice differs from the starting one. Close drops the choice. The sort popup's silent
 * variant shares all of this and differs in PlaysSound.
 */
#include "features/album/scene/PopupReziAlbumItemFilter.h"

#include "engine/core/Task.h"
#include "features/album/scene/ControlReziAlbumFilterButton.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

// Every button is on exactly when it stands for `value`.
void MarkChoice(const std::vector<engine::Ref<ControlReziAlbumFilterButton>>& buttons, ReziAlbumFilterType value) {
    // FilterType is optional, and an empty one compares unequal to any value, so a button without
    // a choice is turned off.
    for (const auto& button : buttons)
        if (button) button->SetUIButton(button->FilterType == value);
}

// A template because the popups share member names but no base class that declares them. The
// handlers hold the popup by reference, so they must not outlive it; the two button subscriptions
// are handed to the popup itself.
template <class P>
void BindChoices(P& popup, const std::vector<engine::Ref<ControlReziAlbumFilterButton>>& buttons,
                 std::function<void(ReziAlbumFilterType)> mark) {
    for (const auto& button : buttons)
        if (button) button->SetOnClick(mark);
    if (popup.ButtonClose) popup.AddSubscription(ListenTo(*popup.ButtonClose, popup.ButtonClose->onClick, [&popup] { popup.OnClickClose(); }));
    if (popup.ButtonOK) popup.AddSubscription(ListenTo(*popup.ButtonOK, popup.ButtonOK->onClick, [&popup] { popup.OnClickOK(); }));
}

}  // namespace

// ---- Finger-mode filter ----

void PopupReziAlbumItemFilter::Awake() {
    BindChoices(*this, ControlReziAlbumFilterButtonModeList, [this](ReziAlbumFilterType mode) { SetUIToMode(mode); });
}

engine::Task<void> PopupReziAlbumItemFilter::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReziAlbumItemFilter>>) {
    const bool thumb = UserConfigs::AlbumShowThumbMode.Value();
    const bool multi = UserConfigs::AlbumShowMultiFingerMode.Value();
    // Two flags become one choice: thumb on and multi off gives THUMB_MODE. Both off also shows as
    // MULTIFINGER_MODE, since the last branch doesn't look at multi.
    SetUIToMode(thumb && multi ? ReziAlbumFilterType::ALL_FINGER_MODE
                : thumb        ? ReziAlbumFilterType::THUMB_MODE
                               : ReziAlbumFilterType::MULTIFINGER_MODE);
    // Taken after SetUIToMode, which sets currentFilterMode; the other way round, Save would
    // compare against a stale mode.
    lastFilterMode = currentFilterMode;
    co_return;
}

void PopupReziAlbumItemFilter::SetUIToMode(ReziAlbumFilterType mode) {
    currentFilterMode = mode;
    MarkChoice(ControlReziAlbumFilterButtonModeList, mode);
}

void PopupReziAlbumItemFilter::OnClickClose() {
    SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

void PopupReziAlbumItemFilter::OnClickOK() {
    SceneManager::PlaySfx("sfx/sfx_close");
    Save();
    Close();
}

void PopupReziAlbumItemFilter::Save() {
    // Going to another mode and back before OK counts as no change, so nothing is written and
    // IsChanged stays as it was.
    if (currentFilterMode == lastFilterMode) return;
    IsChanged = true;
    switch (currentFilterMode) {
        case ReziAlbumFilterType::ALL_FINGER_MODE:
            UserConfigs::AlbumShowMultiFingerMode.SetValue(true);
            UserConfigs::AlbumShowThumbMode.SetValue(true);
            break;
        case ReziAlbumFilterType::THUMB_MODE:
            UserConfigs::AlbumShowMultiFingerMode.SetValue(false);
            UserConfigs::AlbumShowThumbMode.SetValue(true);
            break;
        case ReziAlbumFilterType::MULTIFINGER_MODE:
            UserConfigs::AlbumShowMultiFingerMode.SetValue(true);
            UserConfigs::AlbumShowThumbMode.SetValue(false);
            break;
        default: break;
    }
}

// ---- Sort ----

ReziAlbumFilterType PopupReziAlbumItemSort::SortFromSettings() {
    // Must stay the inverse of SaveSort. Key 1 with upper false reads as RATE_LOWER, and SaveSort
    // writes that choice back as 1 and false.
    const bool upper = UserConfigs::AlbumSortOrderUpper.Value();
    switch (UserConfigs::AlbumSortOrderType.Value()) {
        case 0: return upper ? ReziAlbumFilterType::DIFFICULTY_UPPER : ReziAlbumFilterType::DIFFICULTY_LOWER;
        case 1: return upper ? ReziAlbumFilterType::RATE_UPPER : ReziAlbumFilterType::RATE_LOWER;
        case 2: return upper ? ReziAlbumFilterType::LAMP_UPPER : ReziAlbumFilterType::LAMP_LOWER;
        default: return ReziAlbumFilterType::ALL_FINGER_MODE;
    }
}

void PopupReziAlbumItemSort::SaveSort(ReziAlbumFilterType sort) {
    // The -1 is never stored, because a choice that sets no key returns early. upper starts true,
    // so only the LOWER cases change it: LAMP_LOWER stores 2 and false.
    int32_t key = -1;
    bool upper = true;
    switch (sort) {
        case ReziAlbumFilterType::DIFFICULTY_UPPER: key = 0; break;
        case ReziAlbumFilterType::DIFFICULTY_LOWER: key = 0, upper = false; break;
        case ReziAlbumFilterType::RATE_UPPER: key = 1; break;
        case ReziAlbumFilterType::RATE_LOWER: key = 1, upper = false; break;
        case ReziAlbumFilterType::LAMP_UPPER: key = 2; break;
        case ReziAlbumFilterType::LAMP_LOWER: key = 2, upper = false; break;
        default: return;
    }
    UserConfigs::AlbumSortOrderType.SetValue(key);
    UserConfigs::AlbumSortOrderUpper.SetValue(upper);
}

void PopupReziAlbumItemSort::Awake() {
    BindChoices(*this, ControlReziAlbumFilterButtonSortList, [this](ReziAlbumFilterType sort) { SetUIToSort(sort); });
}

engine::Task<void> PopupReziAlbumItemSort::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReziAlbumItemSort>>) {
    SetupSort();
    co_return;
}

void PopupReziAlbumItemSort::SetupSort() {
    const ReziAlbumFilterType sort = SortFromSettings();
    // A sort key it does not know marks nothing.
    if (sort != ReziAlbumFilterType::ALL_FINGER_MODE) SetUIToSort(sort);
    // With an unknown key currentFilterSort keeps its earlier value, ALL_FINGER_MODE on a fresh
    // popup. OK without a press then finds no difference and leaves the stored key untouched.
    lastFilterSort = currentFilterSort;
}

void PopupReziAlbumItemSort::SetUIToSort(ReziAlbumFilterType sort) {
    currentFilterSort = sort;
    MarkChoice(ControlReziAlbumFilterButtonSortList, sort);
}

void PopupReziAlbumItemSort::OnClickClose() {
    // Asked through a virtual call, so the silent variant can inherit both button handlers and
    // Awake unchanged.
    if (PlaysSound()) SceneManager::PlaySfx("sfx/sfx_close");
    Close();
}

void PopupReziAlbumItemSort::OnClickOK() {
    if (PlaysSound()) SceneManager::PlaySfx("sfx/sfx_close");
    if (currentFilterSort != lastFilterSort) {
        IsChanged = true;
        SaveSort(currentFilterSort);
    }
    Close();
}

// ---- Sort without sounds ----

engine::Task<void> PopupReziAlbumFilter::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReziAlbumFilter>>) {
    // Opens exactly as the base popup does; the separate override exists because its argument type
    // differs.
    SetupSort();
    co_return;
}

}  // namespace Tonvale::UI
