#pragma once

#include "platform/services/NetworkReachability.h"

namespace platform {

// A desktop has no carrier network: it is on a local network while some interface other than the
// loopback is up and has an address.
class DesktopNetworkReachability : public INetworkReachability {
public:
    Reachability Current() const override;
};

}  // namespace platform
