#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace Tonvale {

enum class LoginSocialPlatform : int32_t;

// The secret with which the server accepts a social sign-in, and signing out.
class LoginHelper {
public:
    // Seconds between two looks at a running games-service sign-in.
    static constexpr double SignInPollSeconds = 0.2;

    // The outcome of the last GetSocialSecret: a usable secret was obtained, and the secret itself.
    static inline bool success = false;
    static inline std::string secret;

    // Obtains the secret of `loginSocialPlatform` into `success` and `secret`. GOOGLE signs in to the
    // games service when no player is signed in and ends once that sign-in has answered; SUPER gives
    // the build's secret with `success` false; any other platform ends at once without one.
    static engine::Task<void> GetSocialSecret(LoginSocialPlatform loginSocialPlatform);
    // The identity token of the games service's signed-in player, and `success` set; none when no player
    // is signed in.
    static std::optional<std::string> GetTokens();

    // Forgets the signed-in player; with `removeAutoLoginToken` also the stored token and account,
    // so the next start is a guest's. A games-service sign-in is ended too.
    static void Logout(bool removeAutoLoginToken);

    // Back to the state at start.
    static void Reset();
};

}  // namespace Tonvale
