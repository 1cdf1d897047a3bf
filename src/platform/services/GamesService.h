#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The platform's games service: a signed-in player and an identity token for the game's server.
class IGamesService {
public:
    virtual ~IGamesService() = default;

    // Prepares the client to ask for an identity token and the player's e-mail.
    virtual void Initialize() = 0;
    virtual bool IsSignedIn() const = 0;
    // Starts a sign-in; `done` gets true when a player is signed in.
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    // The signed-in player's identity token; empty when no player is signed in.
    virtual std::optional<std::string> IdentityToken() const = 0;
    virtual void SignOut() = 0;
};

}  // namespace platform
