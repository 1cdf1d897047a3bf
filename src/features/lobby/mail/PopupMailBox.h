#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "models/notices/Mail.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class ControlMailDetail;
class ControlMailItem;
class PopupMailBox;

struct PopupMailBoxArgs : VodiVoza::IPopupArgs<PopupMailBox> {};

// The mailbox: the player's mails, unread ones first, with a detail panel that views and claims one
// mail, and a button that asks the server to delete the read mails.
class PopupMailBox : public Popup, public VodiVoza::IPopupSetupAsync<PopupMailBox> {
public:
    static constexpr std::string_view TypeName = "PopupMailBox";
    // Delete-all presses after a passed one are dropped for this long.
    static constexpr double DeleteThrottleSeconds = 2.0;
    // The back button does nothing this long after the popup opened.
    static constexpr float BackButtonDelay = 1.0f;

    std::string PopupTitle() const override { return "mailbox"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMailBox>> popupArgs) override;

    // Fetches the mails and redraws the list; a failed fetch alerts and closes the mailbox.
    engine::Task<void> Refresh();
    // A row was tapped.
    void MailSelected(const Models::Mail& mail);
    engine::Task<void> DeleteAllReadMail();

    // The empty-mailbox notice.
    engine::Ref<engine::RectTransform> RectNoMail;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonDeleteReadAll;
    engine::Ref<UI::ControlMailItem> MailItemTemplate;
    engine::Ref<engine::RectTransform> RectParent;
    engine::Ref<UI::ControlMailDetail> ControlMailDetail;
    // Only grows; rows past the list are hidden.
    std::vector<engine::Ref<UI::ControlMailItem>> MailItems;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
