#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CImage;
class CRichText;
class PopupSpecialCharacterOpen;

struct PopupSpecialCharacterOpenArgs : VodiVoza::IPopupArgs<PopupSpecialCharacterOpen> {
    explicit PopupSpecialCharacterOpenArgs(std::string characterKey) : CharacterKey(std::move(characterKey)) {}
    std::string CharacterKey;
};

// The character's line that comes before a special character's reveal: it sweeps across the screen,
// then the screen flashes white and the popup closes itself. The back key cannot cut it short.
class PopupSpecialCharacterOpen : public Popup, public VodiVoza::IPopupSetupAsync<PopupSpecialCharacterOpen> {
public:
    static constexpr std::string_view TypeName = "PopupSpecialCharacterOpen";
    static constexpr float MoveDuration = 2.5f;
    static constexpr float MaskInterval = 0.2f;
    static constexpr float FadeImageDurationFast = 0.1f;
    static constexpr float WaitSeconds = 1.5f;

    std::string PopupTitle() const override { return "special_character_open"; }
    void ClosePopup() override {}
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSpecialCharacterOpen>> popupArgs) override;

    engine::Ref<engine::RectTransform> RectTextEffect;
    engine::Ref<CImage> ImageFade;
    engine::Ref<engine::RectTransform> RectEffect;
    engine::Ref<engine::RectTransform> RectMask;
    engine::Ref<CRichText> TextCharacter;

private:
    engine::Task<void> AnimationAsync();
};

}  // namespace Tonvale::UI
