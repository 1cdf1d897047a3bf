#pragma once

#include <cstdint>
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

class PopupSetNickName2;
struct PopupSetNickName2Args : VodiVoza::IPopupArgs<PopupSetNickName2> {
    explicit PopupSetNickName2Args(bool isFirst) : IsFirst(isFirst) {}
    // The account's first nickname: the one sign-in asks for.
    const bool IsFirst = false;
};

// Asks for a nickname: the free first one that the sign-in requires (no close button, the back key
// leaves it open), or a later change paid with a nickname-change ticket or with fragments. The server
// decides what is spent; the popup only asks and sends the nickname.
class PopupSetNickName2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupSetNickName2> {
public:
    static constexpr std::string_view TypeName = "PopupSetNickName2";
    static constexpr int32_t NicknameMinLength = 2;
    static constexpr int32_t NicknameMaxLength = 8;
    static constexpr std::string_view TicketItemKey = "nicknamechangeticket";
    static constexpr std::string_view FragmentItemKey = "fragment";

    std::string PopupTitle() const override { return "set_nickname"; }
    // A first nickname cannot be skipped: the back key does nothing then.
    void ClosePopup() override;
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSetNickName2>> popupArgs) override;

    // The message key of the broken input rule, or empty when the nickname may be sent.
    static std::string CheckNickname(const std::string& nickname);

    void OnClickOk();

    engine::Ref<CButton> ButtonOk;
    // Shown only for a change.
    engine::Ref<CButton> ButtonClose;
    engine::Ref<engine::InputField> InputFieldNickname;
    // The server accepted the nickname; read after the popup has closed.
    bool Result() const { return result; }
    bool IsFirst() const { return isFirst; }

protected:
    void Awake() override;

private:
    // Picks the ticket, first or paid road.
    static engine::Task<void> SetNickName(engine::Ref<PopupSetNickName2> self, std::string nickname);
    static engine::Task<void> ChangeNicknameFreeTicket(engine::Ref<PopupSetNickName2> self, std::string nickname);
    static engine::Task<void> ChangeNickname(engine::Ref<PopupSetNickName2> self, std::string nickname);
    // The same in every road: locked confirm and the loading overlay while the request runs.
    static engine::Task<void> SendNickname(engine::Ref<PopupSetNickName2> self, std::string nickname);

    bool result = false;
    bool isFirst = false;
};

}  // namespace Tonvale::UI
