#pragma once

#include <functional>
#include <string>

namespace platform {

// What a service's dependency check found; Available lets the service be used.
enum class DependencyStatus { Available = 0, UnavailableDisabled, UnavailableMissing, UnavailableOther };

// An analytics service that counts named events.
class IEventService {
public:
    virtual ~IEventService() = default;

    // Checks (and where it can, fixes) what the service needs; `done` gets the outcome, perhaps later.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace platform
