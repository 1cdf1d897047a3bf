#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// What a sign-in asks the games service for.
struct GamesServiceConfiguration {
    bool RequestServerAuthCode = false;
    // Ask for a new server authorisation code even when one was given already.
    bool ForceRefreshToken = false;
    bool RequestEmail = false;
    bool RequestIdToken = false;
};

// The platform's games service: a signed-in player and an identity token for the game's server.
class IGamesService {
public:
    virtual ~IGamesService() = default;

    // Prepares the client with what its sign-ins ask for.
    virtual void Initialize(const GamesServiceConfiguration& configuration) = 0;
    // The service's own debug log.
    virtual void SetDebugLog(bool enabled) = 0;
    // Makes it the platform through which social sign-ins go.
    virtual void Activate() = 0;
    virtual bool IsSignedIn() const = 0;
    // Starts a sign-in; `done` gets true when a player is signed in.
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    // The signed-in player's identity token; empty when no player is signed in.
    virtual std::optional<std::string> IdentityToken() const = 0;
    virtual void SignOut() = 0;
};

}  // namespace platform
