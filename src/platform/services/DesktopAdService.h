#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"
#include "platform/services/AdService.h"

namespace platform {

// Ads on a desktop, with no ad network: a load succeeds in the next frame, a show counts down a short
// time on the host's clock and then completes. It can be told to fail, to try the game's fall-backs.
class DesktopAdService : public IAdService {
public:
    explicit DesktopAdService(double countdownSeconds = 1.0) : countdownSeconds(countdownSeconds) {}
    ~DesktopAdService() override;
    DesktopAdService(const DesktopAdService&) = delete;
    DesktopAdService& operator=(const DesktopAdService&) = delete;

    // Ready at once.
    void Initialize(std::function<void()> initialized) override;
    void SetDebuggerEnabled(bool) override {}
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    // From now on loads, or shows, fail (true) or succeed again (false).
    void SetFailure(bool failLoads, bool failShows);
    bool IsShowing() const { return showing.has_value(); }
    // Closes the ad on screen before its countdown ends: Skipped, then Closed.
    void Skip();

private:
    using Unit = std::pair<AdFormat, std::string>;
    static engine::Task<void> LoadNextFrame(DesktopAdService* self, Unit unit);
    static engine::Task<void> CountDown(DesktopAdService* self, Unit unit);
    void Keep(engine::TaskHandle handle);
    void Finish(AdEventType ending);

    double countdownSeconds;
    bool failLoads = false;
    bool failShows = false;
    std::set<Unit> ready;
    std::optional<Unit> showing;
    engine::TaskHandle countdown;
    std::vector<engine::TaskHandle> tasks;
};

}  // namespace platform
