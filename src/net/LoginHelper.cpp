/*
 * Obtains the secret for a social sign-in and ends a session. The outcome lives in the static
 * `success` and `secret`, which every attempt overwrites, so a caller reads them after awaiting
 * GetSocialSecret and before another attempt starts. The games service answers through a callback,
 * and the task turns that into something awaitable by polling a shared flag.
 */
#include "net/LoginHelper.h"

#include <memory>

#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "net/SuperLoginSecret.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/GamesService.h"

namespace Tonvale {

namespace {

// The games service's own log talks about the player's sign-in: only builds for testing keep it.
bool GamesServiceDebugLog() { return Util::IsTestServer() || Util::IsStagingOrQA(); }

// Runs before every GOOGLE attempt, also when a player is signed in already. The configuration is
// handed over before the service is activated.
void PrepareGamesService(platform::IGamesService& games) {
    platform::GamesServiceConfiguration configuration;
    configuration.RequestServerAuthCode = true;
    configuration.ForceRefreshToken = false;
    configuration.RequestEmail = true;
    configuration.RequestIdToken = true;
    games.Initialize(configuration);
    games.SetDebugLog(GamesServiceDebugLog());
    games.Activate();
}

}  // namespace

engine::Task<void> LoginHelper::GetSocialSecret(LoginSocialPlatform loginSocialPlatform) {
    // Clears the previous attempt's outcome first, so a branch that sets nothing ends with
    // `success` false and an empty secret.
    success = false;
    secret.clear();
    // Shared with the sign-in's callback, which may answer after this task has gone.
    auto finished = std::make_shared<bool>(false);
    switch (loginSocialPlatform) {
        case LoginSocialPlatform::SUPER:
            secret = TONVALE_SUPER_LOGIN_SECRET;
            *finished = true;
            break;
        case LoginSocialPlatform::GOOGLE: {
            platform::IGamesService& games = platform::DeviceServices::Games();
            PrepareGamesService(games);
            if (games.IsSignedIn()) {
                // GetTokens sets `success` itself when it finds a token, so this branch does not.
                secret = GetTokens().value_or(std::string());
                *finished = true;
                break;
            }
            // Captures the flag by value and writes otherwise to static members, so the callback
            // refers to nothing in the task's frame.
            games.SignIn([finished](bool signedIn) {
                if (signedIn) {
                    success = true;
                    secret = GetTokens().value_or(std::string());
                } else {
                    success = false;
                    secret.clear();
                }
                *finished = true;
            });
            break;
        }
        default:
            *finished = true;
            break;
    }
    // Skipped when the flag is set already. Otherwise an answer after 0.5 seconds is noticed at
    // the third look, about 0.6 seconds in.
    while (!*finished) {
        Log::Trace("social sign-in: waiting for the games service");
        co_await engine::Delay(SignInPollSeconds);
    }
}

std::optional<std::string> LoginHelper::GetTokens() {
    std::optional<std::string> token = platform::DeviceServices::Games().IdentityToken();
    if (!token) {
        Log::Trace("social sign-in: no player is signed in to the games service");
        return std::nullopt;
    }
    success = true;
    return token;
}

void LoginHelper::Logout(bool removeAutoLoginToken) {
    if (removeAutoLoginToken) {
        UserConfigs::RemoveUserToken();
        UserConfigs::AccountPlatform.SetValue(-1);
        UserConfigs::UserPIDString.SetValue(nullptr);
    }
    // The user is fetched before it is cleared below, because its platform decides whether the
    // games service has to be signed out.
    const auto user = Global::User();
    if (user && user->LoginSocialPlatform == LoginSocialPlatform::GOOGLE) platform::DeviceServices::Games().SignOut();
    Global::SetUser(nullptr);
    Log::Trace("logged out");
}

// Touches the sign-in outcome alone; the current user and the games service's session stay as they
// are.
void LoginHelper::Reset() {
    success = false;
    secret.clear();
}

}  // namespace Tonvale
