#pragma once

#include <string>
#include <utility>

namespace Tonvale {

// One named event of the counting analytics service, made for one Send.
class CFirebaseEvent {
public:
    explicit CFirebaseEvent(std::string eventKey) : eventKey(std::move(eventKey)) {}

    // Nothing in the staging and QA builds. Otherwise logs the event once the service has found its
    // dependencies available, and an error line naming the status otherwise; that answer may come on
    // another thread.
    void Send();

    std::string eventKey;
};

}  // namespace Tonvale
