#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/lobby/HomeButtonType.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

class AnimationController;

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class PopupUnlockHomeButton;

struct PopupUnlockHomeButtonArgs : VodiVoza::IPopupArgs<PopupUnlockHomeButton> {
    explicit PopupUnlockHomeButtonArgs(Tonvale::HomeButtonType homeButtonType) : HomeButtonType(homeButtonType) {}
    const Tonvale::HomeButtonType HomeButtonType;
};

// Announces an unlocked home button: its picture, two lines naming the content and an opening clip; the
// close button appears once the clip has played.
class PopupUnlockHomeButton : public Popup, public VodiVoza::IPopupSetupAsync<PopupUnlockHomeButton> {
public:
    static constexpr std::string_view TypeName = "PopupUnlockHomeButton";
    static constexpr std::string_view ClipName = "CTR_UNLOCKHOMEBUTTON";

    std::string PopupTitle() const override { return "home_button_unlock"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupUnlockHomeButton>> popupArgs) override;
    // The localisation key of the content's name; empty for the gacha and any other type.
    static std::string_view ContentNameKey(Tonvale::HomeButtonType type);

    engine::Ref<CImage> ImageButton;
    // Indexed by the button type's value.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteButtons;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CRichText> TopTitle;
    engine::Ref<CRichText> BottomTitle;
    engine::Ref<::AnimationController> AnimationUnlock;

protected:
    void Awake() override;

private:
    // The clip backwards, then close.
    engine::Task<void> CloseAnimated();
};

}  // namespace Tonvale::UI
