#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "features/songs/PlayListTypes.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace Tonvale::UI {

class PopupPlayListSort;

struct PopupPlayListSortArgs : VodiVoza::IPopupArgs<PopupPlayListSort> {
    PopupPlayListSortArgs(PlayListSortType type, bool upper) : orderType(type), Upper(upper) {}
    PlayListSortType orderType;
    bool Upper;
};

// The sort chooser: four keys in both directions. The choice is only kept when the popup closes with OK;
// the opener reads isChangeOrder, orderType and Upper afterwards.
class PopupPlayListSort : public Popup, public VodiVoza::IPopupSetupAsync<PopupPlayListSort> {
public:
    static constexpr std::string_view TypeName = "PopupPlayListSort";
    static constexpr float OpenDuration = 0.5f;

    // The button of a key and direction: two a key, ascending first.
    static int32_t ButtonIndexOf(PlayListSortType type, bool upper) {
        return 2 * static_cast<int32_t>(type) + (upper ? 0 : 1);
    }

    std::string PopupTitle() const override { return "editor"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlayListSort>> popupArgs) override;
    // The back key closes without sound.
    void ClosePopup() override { Close(); }

    // By position: TITLE ascending, TITLE descending, LEVEL ascending, ... SCORE descending.
    std::vector<engine::Ref<engine::Button>> ButtonSorts;
    engine::Ref<engine::Button> ButtonCancel;
    engine::Ref<engine::Button> ButtonOk;
    engine::Ref<engine::Button> ButtonBG;
    engine::Ref<engine::Image> ImageSelected;
    engine::Ref<engine::Transform> RectMain;

    PlayListSortType orderType = PlayListSortType::LEVEL;
    bool Upper = true;
    bool isChangeOrder = false;

protected:
    void Awake() override;

private:
    void OnClickSort(int32_t index);
    void MoveSelected(int32_t index);
};

}  // namespace Tonvale::UI
