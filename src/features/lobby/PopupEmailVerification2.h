#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupEmailVerification2;
struct PopupEmailVerification2Args : VodiVoza::IPopupArgs<PopupEmailVerification2> {
    explicit PopupEmailVerification2Args(bool changeEmail) : ChangeEmail(changeEmail) {}
    // A new address for a verified account, rather than the first verification.
    bool ChangeEmail = false;
};

// Stand-in until the account popups land: it neither sends nor verifies a code yet, so Result stays
// false unless it is set before the popup closes.
class PopupEmailVerification2 : public PopupStandIn<PopupEmailVerification2> {
public:
    static constexpr std::string_view TypeName = "PopupEmailVerification2";
    std::string PopupTitle() const override { return "email_verification"; }

    // The verification completed; read after the popup has closed.
    bool Result = false;
};

}  // namespace Tonvale::UI
