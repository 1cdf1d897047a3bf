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
class CRichText;

class PopupDeleteUser;
struct PopupDeleteUserArgs : VodiVoza::IPopupArgs<PopupDeleteUser> {};

// Deletes the signed-in account on the server: the delete button shows only while the player's own
// nickname is typed exactly, and a second question comes before the request. A deletion signs out and
// returns to the title scene; declining the second question closes every popup.
class PopupDeleteUser : public Popup, public VodiVoza::IPopupSetupAsync<PopupDeleteUser> {
public:
    static constexpr std::string_view TypeName = "PopupDeleteUser";
    static constexpr float BackGuardSeconds = 1.0f;

    std::string PopupTitle() const override { return "deleteUser"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupDeleteUser>>) override { co_return; }

    void OnClickBack();
    void OnClickCancel();
    void OnClickDelete();

    engine::Ref<engine::InputField> InputFieldCheck;
    engine::Ref<CRichText> TextContent;
    engine::Ref<CButton> ButtonDelete;
    engine::Ref<CButton> ButtonCancel;
    engine::Ref<CButton> ButtonBack;
    // Never set true here: a deletion leaves no popup to read it.
    bool Result = false;

protected:
    // The explanation with the nickname, and the buttons.
    void Awake() override;
    // The delete button shows exactly while the typed text is the nickname.
    void Update() override;

private:
    static engine::Task<void> DeleteUser();
};

}  // namespace Tonvale::UI
