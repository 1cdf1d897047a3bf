#pragma once

#include "platform/services/PushMessaging.h"

namespace platform {

// A test double of push messaging: the test hands out the token and the messages.
class FakePushMessaging : public IPushMessaging {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        ++CheckCount;
        if (done) done(Status);
    }
    std::optional<std::string> Token() const override { return token; }

    void ReceiveToken(const std::string& newToken) {
        token = newToken;
        ReportToken(newToken);
    }
    void Receive(const PushMessage& message) const { ReportMessage(message); }

    DependencyStatus Status = DependencyStatus::Available;
    int CheckCount = 0;

private:
    std::optional<std::string> token;
};

}  // namespace platform
