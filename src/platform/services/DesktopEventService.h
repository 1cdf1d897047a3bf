#pragma once

#include "platform/services/EventService.h"

namespace platform {

// The event service on a desktop: always available; events become lines of the analytics log.
class DesktopEventService : public IEventService {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const std::string& name) override;

private:
    bool collectionEnabled = true;
};

}  // namespace platform
