#pragma once

#include "platform/services/NetworkReachability.h"

namespace platform {

// A test double of the network state: it reports what the test set.
class FakeNetworkReachability : public INetworkReachability {
public:
    Reachability Current() const override { return State; }

    Reachability State = Reachability::ViaLocalAreaNetwork;
};

}  // namespace platform
