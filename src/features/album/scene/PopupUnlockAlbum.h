#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlUnlockAlbumItem;
class PopupUnlockAlbum;

struct PopupUnlockAlbumArgs : VodiVoza::IPopupArgs<PopupUnlockAlbum> {
    explicit PopupUnlockAlbumArgs(std::vector<int32_t> unlockAlbumIDList) : UnlockAlbumIDList(std::move(unlockAlbumIDList)) {}
    // In the order the server reported the unlocks; an id may come twice.
    std::vector<int32_t> UnlockAlbumIDList;
};

// The announcement of newly unlocked albums: one title row per id under a background that unfolds from
// its closed height, and a close button that shows only once it has unfolded.
class PopupUnlockAlbum : public Popup, public VodiVoza::IPopupSetupAsync<PopupUnlockAlbum> {
public:
    static constexpr std::string_view TypeName = "PopupUnlockAlbum";
    static constexpr float defaultHeight = 200.0f;
    static constexpr float openHeight = 400.0f;
    static constexpr float duration = 0.5f;

    std::string PopupTitle() const override { return "unlock_album"; }
    // Fills the rows and starts the unfolding on the frame runner without waiting for it.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupUnlockAlbum>> popupArgs) override;

    // Set in the template.
    engine::Ref<engine::RectTransform> RectBG;
    engine::Ref<engine::RectTransform> RectGrid;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<UI::ControlUnlockAlbumItem> ControlUnlockAlbumItem;

protected:
    // Binds the close button.
    void Awake() override;

private:
    static engine::Task<void> AnimationOpen(engine::Ref<PopupUnlockAlbum> self);

    engine::Tween tweenOpen;
};

}  // namespace Tonvale::UI
