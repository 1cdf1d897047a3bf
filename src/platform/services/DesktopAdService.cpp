/*
 * Simulates loading and showing ads with coroutines, and reports each step through the base
 * class's event handler. A load waits a frame and then puts its unit in the ready set. A show
 * takes the unit out, occupies the single on-screen slot and starts a countdown; the countdown's
 * end or a skip frees the slot again.
 */
#include "platform/services/DesktopAdService.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Logger.h"

namespace platform {

namespace {

const char* NameOf(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded" : "interstitial"; }

}  // namespace

DesktopAdService::~DesktopAdService() {
    // The tasks point at this service; stopping them destroys their frames before it goes.
    for (auto& task : tasks) task.Stop();
    countdown.Stop();
}

void DesktopAdService::Initialize(std::function<void()> initialized) {
    if (initialized) initialized();
}

void DesktopAdService::Load(AdFormat format, const std::string& unitId) {
    Keep(engine::Run(LoadNextFrame(this, {format, unitId})));
}

bool DesktopAdService::IsReady(AdFormat format, const std::string& unitId) const {
    return ready.count({format, unitId}) > 0;
}

void DesktopAdService::Show(AdFormat format, const std::string& unitId) {
    Unit unit{format, unitId};
    std::string failure;
    if (failShows)
        failure = "shows are set to fail";
    else if (showing)
        failure = "another ad is on screen";
    else if (!ready.count(unit))
        failure = "the unit is not loaded";
    // Only the first reason that applies is reported, and a refused show leaves a loaded unit
    // ready.
    if (!failure.empty()) {
        engine::Logger::Warning("ad: " + std::string(NameOf(format)) + " ad " + unitId + " cannot show: " + failure);
        Report({format, unitId, AdEventType::ShowFailed, failure});
        return;
    }
    // Taken out before Shown is reported, so a handler that asks IsReady already sees the unit as
    // used.
    ready.erase(unit);
    showing = unit;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", countdownSeconds);
    engine::Logger::Trace("ad: showing " + std::string(NameOf(format)) + " ad " + unitId + " for " + seconds + " s");
    Report({format, unitId, AdEventType::Shown, {}});
    // The Shown handler may have called Skip, which empties the slot; no countdown may start then.
    if (showing == unit) countdown = engine::Run(CountDown(this, unit));
}

void DesktopAdService::SetFailure(bool loads, bool shows) {
    failLoads = loads;
    failShows = shows;
}

void DesktopAdService::Skip() {
    if (!showing) return;
    // Stopped first, so the countdown cannot complete the same ad as well.
    countdown.Stop();
    Finish(AdEventType::Skipped);
}

engine::Task<void> DesktopAdService::LoadNextFrame(DesktopAdService* self, Unit unit) {
    co_await engine::NextFrame();
    // Read after the wait, so a SetFailure made between Load and the next frame still decides this
    // load.
    if (self->failLoads) {
        self->Report({unit.first, unit.second, AdEventType::LoadFailed, "loads are set to fail"});
        co_return;
    }
    self->ready.insert(unit);
    self->Report({unit.first, unit.second, AdEventType::Loaded, {}});
}

engine::Task<void> DesktopAdService::CountDown(DesktopAdService* self, Unit unit) {
    co_await engine::DelayRealtime(self->countdownSeconds);
    if (self->showing == unit) self->Finish(AdEventType::Completed);
}

// Holds load tasks so the destructor can stop them; finished ones are dropped on each call, which
// keeps the list from growing with every load.
void DesktopAdService::Keep(engine::TaskHandle handle) {
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [](const engine::TaskHandle& task) { return task.IsDone(); }),
                tasks.end());
    if (!handle.IsDone()) tasks.push_back(std::move(handle));
}

void DesktopAdService::Finish(AdEventType ending) {
    // Needs an ad on screen. The unit is copied and the slot freed before reporting, so handlers
    // find IsShowing false while both events still name the ended unit.
    Unit unit = *showing;
    showing.reset();
    Report({unit.first, unit.second, ending, {}});
    Report({unit.first, unit.second, AdEventType::Closed, {}});
}

}  // namespace platform
