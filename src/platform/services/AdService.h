#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

enum class AdEventType {
    Loaded,
    LoadFailed,
    Shown,       // the ad is on screen
    ShowFailed,  // it could not be shown (not loaded, or the network refused)
    Completed,   // watched to the end; for a rewarded ad the reward is earned
    Skipped,     // closed before the end; no reward
    Closed,      // off screen again, after Completed or Skipped
};

struct AdEvent {
    AdFormat Format = AdFormat::Rewarded;
    std::string UnitId;
    AdEventType Type = AdEventType::Loaded;
    std::string Error;  // for LoadFailed and ShowFailed
};

// An ad network: loads ad units and shows them. Its events arrive on the main thread, in a later frame
// than the call that caused them or in the same call.
class IAdService {
public:
    using EventHandler = std::function<void(const AdEvent&)>;

    virtual ~IAdService() = default;

    // Starts the network; `initialized` runs once it can load ads, perhaps within this call.
    virtual void Initialize(std::function<void()> initialized) = 0;
    // The network's own on-screen debugger for the ads it shows.
    virtual void SetDebuggerEnabled(bool enabled) = 0;
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    // Shows a loaded unit: Shown, then Completed or Skipped, then Closed; or ShowFailed. A shown unit
    // must be loaded again before its next show.
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    // Replaces the receiver of every event.
    void SetEventHandler(EventHandler handler) { eventHandler = std::move(handler); }

protected:
    void Report(const AdEvent& event) const {
        if (eventHandler) eventHandler(event);
    }

private:
    EventHandler eventHandler;
};

}  // namespace platform
