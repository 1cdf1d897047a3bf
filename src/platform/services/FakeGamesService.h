/*
 * Queues sign-in callbacks until the test calls CompleteSignIn, which sets the signed-in state and
 * then answers the waiting ones. The identity token follows that state, and the other calls leave
 * counters or copies in public fields.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/services/GamesService.h"

namespace platform {

// A test double of the games service: a sign-in waits until the test finishes it with CompleteSignIn.
class FakeGamesService : public IGamesService {
public:
    void Initialize(const GamesServiceConfiguration& configuration) override {
        Configuration = configuration;
        ++InitializeCount;
    }
    void SetDebugLog(bool enabled) override { DebugLog = enabled; }
    void Activate() override { ++ActivateCount; }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(std::function<void(bool success)> done) override { pendingSignIns.push_back(std::move(done)); }
    std::optional<std::string> IdentityToken() const override {
        return signedIn ? std::optional<std::string>(Token) : std::nullopt;
    }
    void SignOut() override {
        signedIn = false;
        ++SignOutCount;
    }

    // Ends every waiting sign-in with `success`.
    void CompleteSignIn(bool success) {
        // Set before the callbacks run, so IsSignedIn() and IdentityToken() already match the
        // result inside them.
        signedIn = success;
        // The list is moved out first, so a callback that calls SignIn again queues for the next
        // CompleteSignIn instead of changing the vector being looped over.
        auto waiting = std::move(pendingSignIns);
        pendingSignIns.clear();
        for (auto& done : waiting)
            if (done) done(success);
    }
    std::size_t PendingSignIns() const { return pendingSignIns.size(); }

    std::string Token = "identity-token";
    GamesServiceConfiguration Configuration;
    bool DebugLog = false;
    int InitializeCount = 0;
    int ActivateCount = 0;
    int SignOutCount = 0;

private:
    bool signedIn = false;
    std::vector<std::function<void(bool)>> pendingSignIns;
};

}  // namespace platform
