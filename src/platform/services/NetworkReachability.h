#pragma once

namespace platform {

// How the device reaches the internet now.
enum class Reachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;

    virtual Reachability Current() const = 0;
};

}  // namespace platform
