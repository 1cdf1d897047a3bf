#include "features/album/ContentsHelper.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/Task.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/account/UserOpenContents.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/album/ApiContentsOpen.h"

namespace Tonvale::Helper {

bool ContentsHelper::IsContentsUnlock(std::string_view key) {
    const auto user = Global::User();
    return user && FirstOf(user->UserOpenContents, [&](const Models::UserOpenContents& c) { return c.OpenContents == key; }) != nullptr;
}

void ContentsHelper::ShowContentsLockPopup(std::string_view key) {
    if (key != KEY_REZI_ALBUM) return;
    UI::PopupManager::ShowPopup<UI::PopupAlert>(UI::PopupAlertArgs(L::Get("popup.asteguideunlock", engine::Format("{0}-{1}", 3, 4))),
                                                true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> ContentsHelper::OpenContentsAsync(std::string key, std::function<void(bool)> onFinished) {
    const auto user = Global::User();
    Api::ApiContentsOpen request(key, user ? user->Token : std::string());
    co_await request.Send();
    if (!request.Response || !request.Response->IsSucceed) {
        auto alert = UI::PopupManager::ShowPopupAsync<UI::PopupAlert>(
            UI::PopupAlertArgs(request.Response ? request.Response->Message : std::string()), true,
            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        if (onFinished) onFinished(false);
        co_return;
    }
    if (const auto signedIn = Global::User()) signedIn->UpdateUserOpenContents(Models::UserOpenContents(std::move(key)));
    if (onFinished) onFinished(true);
}

}  // namespace Tonvale::Helper
