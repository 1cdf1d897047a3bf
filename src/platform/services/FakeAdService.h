#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdService.h"

namespace platform {

// A test double of the ad network: it records loads and shows, and the test decides which units are
// ready and which events arrive.
class FakeAdService : public IAdService {
public:
    using Unit = std::pair<AdFormat, std::string>;

    // Initialisation waits for CompleteInitialize().
    void Initialize(std::function<void()> initialized) override { pendingInitialized = std::move(initialized); }
    void SetDebuggerEnabled(bool enabled) override { DebuggerEnabled = enabled; }
    void CompleteInitialize() {
        auto initialized = std::move(pendingInitialized);
        pendingInitialized = nullptr;
        if (initialized) initialized();
    }
    bool IsInitializing() const { return static_cast<bool>(pendingInitialized); }

    void Load(AdFormat format, const std::string& unitId) override { Loads.emplace_back(format, unitId); }
    bool IsReady(AdFormat format, const std::string& unitId) const override { return ready.count({format, unitId}) > 0; }
    void Show(AdFormat format, const std::string& unitId) override { Shows.emplace_back(format, unitId); }

    void SetReady(AdFormat format, const std::string& unitId, bool isReady) {
        if (isReady)
            ready.insert({format, unitId});
        else
            ready.erase({format, unitId});
    }
    // Delivers an event as the network would.
    void Emit(const AdEvent& event) const { Report(event); }

    std::vector<Unit> Loads;
    std::vector<Unit> Shows;
    bool DebuggerEnabled = true;

private:
    std::set<Unit> ready;
    std::function<void()> pendingInitialized;
};

}  // namespace platform
