#include "features/lobby/PopupSetNickName2.h"

#include <memory>

#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/ApiNicknameSet.h"

namespace Tonvale::UI {

engine::Task<void> PopupSetNickName2::SubmitNickname(std::string nickname) {
    const auto* args = dynamic_cast<const PopupSetNickName2Args*>(OpenedWith.get());
    const auto user = Global::User();
    if (!args || !args->IsFirst || !user) co_return;
    Api::ApiNicknameSet request(nickname, user->Token);
    co_await request.Send();
    if (!request.Response->IsSucceed) {
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(request.Response->Message), true,
                                                              VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        co_return;
    }
    user->UpdateUserNickname(nickname);
    Result = true;
    Close();
}

}  // namespace Tonvale::UI
