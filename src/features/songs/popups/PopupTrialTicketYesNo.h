#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class PopupTrialTicketYesNo;
struct PopupTrialTicketYesNoArgs : VodiVoza::IPopupArgs<PopupTrialTicketYesNo> {};

// Asks before a play with a trial ticket: play with one, go and obtain some, or close. The opener
// reads the two choices from the closed popup; both false means the player closed it.
class PopupTrialTicketYesNo : public Popup, public VodiVoza::IPopupSetupAsync<PopupTrialTicketYesNo> {
public:
    static constexpr std::string_view TypeName = "PopupTrialTicketYesNo";

    std::string PopupTitle() const override { return "trialticket_play"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupTrialTicketYesNo>> popupArgs) override;
    // The held trial tickets: 0 without a holding or without the catalogue item.
    static int64_t HeldTrialTickets();

    bool IsGoObtain = false;
    bool IsGoPlayTrialticekt = false;

    engine::Ref<engine::Text> TextTrialTicket;
    engine::Ref<engine::Button> ButtonClose;
    engine::Ref<engine::Button> ButtonObtain;
    engine::Ref<engine::Button> ButtonOk;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
