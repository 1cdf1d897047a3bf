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
class PopupAlert;

struct PopupAlertArgs : VodiVoza::IPopupArgs<PopupAlert> {
    explicit PopupAlertArgs(std::string content) : Content(std::move(content)) {}
    // The final text; the alert does not look it up again.
    std::string Content;
};

// The one-button message dialog.
class PopupAlert : public Popup, public VodiVoza::IPopupSetupAsync<PopupAlert> {
public:
    static constexpr std::string_view TypeName = "PopupAlert";
    std::string PopupTitle() const override { return "alert"; }
    bool WaitsForAnswer() const override { return true; }
    // Plays the dialog sound and shows the content.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAlert>> popupArgs) override;

    engine::Ref<CRichText> TxtContent;
    engine::Ref<CButton> ButtonOk;
    // May be absent from a template.
    engine::Ref<CButton> ButtonBack;

protected:
    // OK closes at once; the back button only after the first second.
    void Awake() override;
};

}  // namespace Tonvale::UI
