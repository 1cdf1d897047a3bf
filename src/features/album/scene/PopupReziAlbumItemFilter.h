#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "features/album/scene/ReziAlbumFilterType.h"

namespace engine {
template <class T>
class Task;
}

namespace Tonvale::UI {

class CButton;
class ControlReziAlbumFilterButton;
class PopupReziAlbumFilter;
class PopupReziAlbumItemFilter;
class PopupReziAlbumItemSort;

struct PopupReziAlbumItemFilterArgs : VodiVoza::IPopupArgs<PopupReziAlbumItemFilter> {};
struct PopupReziAlbumItemSortArgs : VodiVoza::IPopupArgs<PopupReziAlbumItemSort> {};
struct PopupReziAlbumFilterArgs : VodiVoza::IPopupArgs<PopupReziAlbumFilter> {};

// The album list's finger-mode choice. OK saves a choice other than the opening one into
// "AlbumShowThumbMode" and "AlbumShowMultiFingerMode" and sets IsChanged.
class PopupReziAlbumItemFilter : public Popup, public VodiVoza::IPopupSetupAsync<PopupReziAlbumItemFilter> {
public:
    static constexpr std::string_view TypeName = "PopupReziAlbumItemFilter";
    std::string PopupTitle() const override { return "rezi_album_itemfilter"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReziAlbumItemFilter>> popupArgs) override;

    void SetUIToMode(ReziAlbumFilterType mode);
    void OnClickOK();
    void OnClickClose();

    // Set in the template.
    std::vector<engine::Ref<ControlReziAlbumFilterButton>> ControlReziAlbumFilterButtonModeList;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonOK;

    bool IsChanged = false;
    ReziAlbumFilterType lastFilterMode = ReziAlbumFilterType::ALL_FINGER_MODE;
    ReziAlbumFilterType currentFilterMode = ReziAlbumFilterType::ALL_FINGER_MODE;

protected:
    void Awake() override;

private:
    void Save();
};

// The album list's sort key and direction. OK saves a choice other than the opening one into
// "AlbumSortOrderType" and "AlbumSortOrderUpper" and sets IsChanged.
class PopupReziAlbumItemSort : public Popup, public VodiVoza::IPopupSetupAsync<PopupReziAlbumItemSort> {
public:
    static constexpr std::string_view TypeName = "PopupReziAlbumItemSort";
    std::string PopupTitle() const override { return "rezi_album_itemsort"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReziAlbumItemSort>> popupArgs) override;

    // Marks the choice the saved settings stand for and remembers it as the opening one.
    void SetupSort();
    void SetUIToSort(ReziAlbumFilterType sort);
    void OnClickOK();
    void OnClickClose();

    // Set in the template.
    std::vector<engine::Ref<ControlReziAlbumFilterButton>> ControlReziAlbumFilterButtonSortList;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonOK;

    bool IsChanged = false;
    ReziAlbumFilterType lastFilterSort = ReziAlbumFilterType::ALL_FINGER_MODE;
    ReziAlbumFilterType currentFilterSort = ReziAlbumFilterType::ALL_FINGER_MODE;

    // The sort choice the saved settings stand for; ALL_FINGER_MODE for a sort key it does not know.
    static ReziAlbumFilterType SortFromSettings();
    // Writes the settings of a sort choice; nothing for a choice that is no sort.
    static void SaveSort(ReziAlbumFilterType sort);

protected:
    void Awake() override;
    // The close and OK sounds.
    virtual bool PlaysSound() const { return true; }
};

// The same sort choice without sounds; no screen opens it.
class PopupReziAlbumFilter : public PopupReziAlbumItemSort, public VodiVoza::IPopupSetupAsync<PopupReziAlbumFilter> {
public:
    static constexpr std::string_view TypeName = "PopupReziAlbumFilter";
    using PopupReziAlbumItemSort::SetupAsync;
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReziAlbumFilter>> popupArgs) override;

protected:
    bool PlaysSound() const override { return false; }
};

}  // namespace Tonvale::UI
