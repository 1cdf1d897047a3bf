#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

class PopupSetNickName2;
struct PopupSetNickName2Args : VodiVoza::IPopupArgs<PopupSetNickName2> {
    explicit PopupSetNickName2Args(bool isFirst) : IsFirst(isFirst) {}
    // The account's first nickname: the one sign-in asks for.
    bool IsFirst = false;
};

// Stand-in until the account popups land: no input field or buttons yet; SubmitNickname takes the
// text the player would type.
class PopupSetNickName2 : public PopupStandIn<PopupSetNickName2> {
public:
    static constexpr std::string_view TypeName = "PopupSetNickName2";
    std::string PopupTitle() const override { return "setnickname"; }

    // Opened with IsFirst: sends the nickname; on success writes it into the current User, sets Result
    // and closes; on failure shows the server's message and stays open. Otherwise nothing.
    engine::Task<void> SubmitNickname(std::string nickname);

    // Read after the popup has closed.
    bool Result = false;
};

}  // namespace Tonvale::UI
