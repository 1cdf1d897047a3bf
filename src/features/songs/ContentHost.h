#pragma once

#include <string>

namespace Tonvale::Api {

// The content host the downloads come from, a setting of the build ("https://host", no trailing
// slash); empty: nothing is fetched from the network.
struct ContentHost {
    static inline std::string BaseUrl;
    static void Reset() { BaseUrl.clear(); }
};

}  // namespace Tonvale::Api
