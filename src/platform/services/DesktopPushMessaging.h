#pragma once

#include "platform/services/PushMessaging.h"

namespace platform {

// Push messaging on a desktop: the service is there but never gets a token or a message.
class DesktopPushMessaging : public IPushMessaging {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    std::optional<std::string> Token() const override { return std::nullopt; }
};

}  // namespace platform
