#include "net/LoginHelper.h"

#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/GamesService.h"

namespace Tonvale {

void LoginHelper::Logout(bool removeAutoLoginToken) {
    if (removeAutoLoginToken) {
        UserConfigs::RemoveUserToken();
        UserConfigs::AccountPlatform.SetValue(-1);
        UserConfigs::UserPIDString.SetValue(nullptr);
    }
    const auto user = Global::User();
    if (user && user->LoginSocialPlatform == LoginSocialPlatform::GOOGLE) platform::DeviceServices::Games().SignOut();
    Global::SetUser(nullptr);
    Log::Trace("logged out");
}

}  // namespace Tonvale
