/*
 * Compares the UTC clock with the event's two times. The fixed step only ever hides the object;
 * showing it is left to SetUI.
 */
#include "ui/kit/deco/EventTimer.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

int64_t EventTimer::Now() { return engine::Clock::UtcNow().ToUnixTimeSeconds(); }

bool EventTimer::IsEventStart() const {
    const int64_t now = Now();
    // With the default times, a start far ahead and an end of 0, this is false.
    return StartTime < now && now < EndTime;
}

void EventTimer::SetUI(bool isEventStart) { GetGameObject().SetActive(isEventStart); }

void EventTimer::FixedUpdate() {
    const int64_t now = Now();
    if (now > EndTime || now < StartTime) GetGameObject().SetActive(false);
}
