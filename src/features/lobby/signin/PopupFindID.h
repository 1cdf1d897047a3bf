#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class InputField;
}

namespace Tonvale::UI {

class CButton;

class PopupFindID;
struct PopupFindIDArgs : VodiVoza::IPopupArgs<PopupFindID> {};

// Asks the server to mail the IDs registered under an e-mail address; the outcome is told in an alert.
// An address that is not one is ignored: the popup has no message line.
class PopupFindID : public Popup, public VodiVoza::IPopupSetupAsync<PopupFindID> {
public:
    static constexpr std::string_view TypeName = "PopupFindID";

    std::string PopupTitle() const override { return "find_id"; }
    // Binds the two buttons.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupFindID>> popupArgs) override;

    void OnClickFind();
    void OnClickClose();

    engine::Ref<engine::InputField> InputFieldEmail;
    engine::Ref<CButton> ButtonFind;
    engine::Ref<CButton> ButtonClose;

private:
    static engine::Task<void> FindAccount(engine::Ref<PopupFindID> self, std::string address);
};

}  // namespace Tonvale::UI
