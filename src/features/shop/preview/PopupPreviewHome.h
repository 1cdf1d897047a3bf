#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class ControlBackgroundGenerator;
class ControlCharacterBase;
class ControlLoading;
class PopupPreviewHome;

struct PopupPreviewHomeArgs : VodiVoza::IPopupArgs<PopupPreviewHome> {
    explicit PopupPreviewHomeArgs(std::string itemKey) : ItemKey(std::move(itemKey)) {}
    std::string ItemKey;
};

// The player's home with one background or character skin in place; the rest stays the player's own.
class PopupPreviewHome : public Popup, public VodiVoza::IPopupSetupAsync<PopupPreviewHome> {
public:
    static constexpr std::string_view TypeName = "PopupPreviewHome";

    std::string PopupTitle() const override { return "preview_home"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupPreviewHome>> popupArgs) override;

    // Nothing when a character is shown already; an empty key is the profile's character.
    engine::Task<void> RefreshCharacter(std::string key);
    // Nothing when a background is shown already; an empty key is the profile's background.
    engine::Task<void> RefreshBackgroundAsync(std::string key);

    // The keys shown; empty until shown.
    const std::string& ShownCharacterKey() const { return shownCharacterKey; }
    const std::string& ShownBackgroundKey() const { return shownBackgroundKey; }

    engine::Ref<engine::GameObject> RectCharacterPivot;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<ControlLoading> CtrLoading;
    engine::Ref<ControlBackgroundGenerator> CtrBackground;
    engine::Ref<ControlCharacterBase> ControlCharacter;

protected:
    void Awake() override;

private:
    engine::Task<void> LoadDefaultObject();
    engine::Task<void> CloseNextFrame();

    bool isCharacterShown = false;
    bool isBackgroundShown = false;
    std::string shownCharacterKey;
    std::string shownBackgroundKey;
};

}  // namespace Tonvale::UI
