#pragma once

namespace Tonvale {

// Signing out. (The social sign-in secret comes with the sign-in screens.)
class LoginHelper {
public:
    // Forgets the signed-in player; with `removeAutoLoginToken` also the stored token and account,
    // so the next start is a guest's. A games-service sign-in is ended too.
    static void Logout(bool removeAutoLoginToken);
};

}  // namespace Tonvale
