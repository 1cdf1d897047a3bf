#pragma once

#include "platform/services/GamesService.h"

namespace platform {

// The games service on a desktop: there is none, so a sign-in reports failure.
class DesktopGamesService : public IGamesService {
public:
    void Initialize(const GamesServiceConfiguration& configuration) override;
    void SetDebugLog(bool) override {}
    void Activate() override {}
    bool IsSignedIn() const override { return false; }
    void SignIn(std::function<void(bool success)> done) override;
    std::optional<std::string> IdentityToken() const override { return std::nullopt; }
    void SignOut() override {}
};

}  // namespace platform
