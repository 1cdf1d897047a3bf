/*
 * Declares a notice popup and the argument object that carries its two texts. The popup takes them
 * through the setup interface typed on its own class, so arguments made for another popup do not
 * fit.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupBigAlert;

struct PopupBigAlertArgs : VodiVoza::IPopupArgs<PopupBigAlert> {
    // An empty title becomes the localised "word.notice".
    PopupBigAlertArgs(std::string content, std::string title);
    std::string Title;
    std::string Content;
};

// The titled notice with one close button.
class PopupBigAlert : public Popup, public VodiVoza::IPopupSetupAsync<PopupBigAlert> {
public:
    static constexpr std::string_view TypeName = "PopupBigAlert";
    std::string PopupTitle() const override { return "big_alert"; }
    // While this popup is on top, PopupManager::PlaceSpinnerForTopPopup reads this and keeps the
    // loading spinner under the popup layer.
    bool WaitsForAnswer() const override { return true; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupBigAlert>> popupArgs) override;

    engine::Ref<CRichText> TxtTitle;
    engine::Ref<CRichText> TxtContent;
    engine::Ref<CButton> ButtonClose;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
