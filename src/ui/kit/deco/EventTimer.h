#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Shows its object only while an event runs, between two Unix times (seconds, UTC).
class EventTimer : public engine::Component {
public:
    int64_t StartTime = 9999999999;
    int64_t EndTime = 0;

    // Strictly between the start and the end.
    bool IsEventStart() const;
    // Shows or hides the object.
    virtual void SetUI(bool isEventStart);

    // The current UTC time in whole seconds since 1970-01-01.
    static int64_t Now();

protected:
    void Awake() override { SetUI(IsEventStart()); }
    // Hides the object once the time lies outside the event; the end itself still counts as inside.
    void FixedUpdate() override;
};
