#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/album/Album.h"

namespace engine {
class HorizontalLayoutGroup;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::Models {
class Pack;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLoading;
class ControlReziAlbumMapNotOwnItem;
class PopupAlbumMapNotOwn;

struct PopupAlbumMapNotOwnArgs : VodiVoza::IPopupArgs<PopupAlbumMapNotOwn> {
    explicit PopupAlbumMapNotOwnArgs(Models::Album album) : Album(std::move(album)) {}
    Models::Album Album;
};

// Before the play option: the album's charts whose packs the player lacks, what owning them would save
// of the ready price, a way to each pack, and play anyway. The back key does not close it.
class PopupAlbumMapNotOwn : public Popup, public VodiVoza::IPopupSetupAsync<PopupAlbumMapNotOwn> {
public:
    static constexpr std::string_view TypeName = "PopupAlbumMapNotOwn";
    static constexpr int32_t ViewWidth = 940;
    static constexpr int32_t ItemWidth = 160;
    static constexpr int32_t Spacing = 30;
    static constexpr int32_t SingleItemMargin = 390;

    std::string PopupTitle() const override { return "album_map_not_own"; }
    void ClosePopup() override {}
    // Keeps the album and starts the refresh without waiting for it.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAlbumMapNotOwn>> popupArgs) override;

    // The left and right margin of the rows for `count` rows shown.
    static int32_t GetItemMargin(int32_t count);

    // Set in the template.
    engine::Ref<CButton> ButtonPlay;
    engine::Ref<CButton> ButtonClose;
    std::vector<engine::Ref<ControlReziAlbumMapNotOwnItem>> ControlReziAlbumMapNotOwnItemList;
    engine::Ref<UI::ControlLoading> ControlLoading;
    engine::Ref<engine::HorizontalLayoutGroup> LayoutItems;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<CRichText> TextDescription2;

    // Read by the album scene once the popup has closed.
    bool IsRefresh = false;
    bool IsPlay = false;
    std::optional<Models::Album> album;

    engine::Task<void> RefreshUI();

protected:
    // Binds the two buttons.
    void Awake() override;

private:
    void ShowPackDetail(const Models::Pack& pack);
    void RefreshAfterPurchased();
    engine::Task<void> UpdateUserAlbumAsync();
};

}  // namespace Tonvale::UI
