#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/EventService.h"

namespace platform {

// A test double of the event service. Dependency checks answer at once with `Status`, or, with
// `AnswerLater`, wait for CompleteChecks() (as a real check that finishes later would).
class FakeEventService : public IEventService {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        if (AnswerLater)
            pendingChecks.push_back(std::move(done));
        else if (done)
            done(Status);
    }
    void SetCollectionEnabled(bool enabled) override { CollectionEnabled = enabled; }
    void LogEvent(const std::string& name) override { Events.push_back(name); }

    void CompleteChecks() {
        auto checks = std::move(pendingChecks);
        pendingChecks.clear();
        for (auto& done : checks)
            if (done) done(Status);
    }

    DependencyStatus Status = DependencyStatus::Available;
    bool AnswerLater = false;
    bool CollectionEnabled = true;
    std::vector<std::string> Events;

private:
    std::vector<std::function<void(DependencyStatus)>> pendingChecks;
};

}  // namespace platform
