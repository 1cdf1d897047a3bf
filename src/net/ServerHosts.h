#pragma once

#include <string>
#include <string_view>

namespace Tonvale {

// Where the game's servers are: the API host and the content host, as scheme and host
// ("https://api.example"), from the build's settings; tests point them at their own servers.
class ServerHosts {
public:
    static const std::string& ApiBaseUrl();
    static const std::string& ContentBaseUrl();
    static void Set(std::string apiBaseUrl, std::string contentBaseUrl);

    // The URL is a path of the REST API ("{api base}/api/...").
    static bool IsApiUrl(std::string_view url);
    // The URL is on the API host: only there does the account token go.
    static bool IsApiHost(std::string_view url);
    // The URL is on the content host.
    static bool IsContentUrl(std::string_view url);

    static void Reset();
};

}  // namespace Tonvale
