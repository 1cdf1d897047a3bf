#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tonvale {

// Where the game's servers are: the API host and the content host, as scheme and host
// ("https://api.example"), from the build's settings unless the run names one server for both (the
// game's --server or the environment's TONVALE_SERVER_URL); tests point them at their own servers.
// One server for both keeps them apart by path: the API under "/api/", the content beside it.
class ServerHosts {
public:
    static constexpr const char* ServerEnvironmentVariable = "TONVALE_SERVER_URL";

    static const std::string& ApiBaseUrl();
    static const std::string& ContentBaseUrl();
    // The socket server of the friend rooms; one server named for the run serves them too.
    static const std::string& SocketBaseUrl();
    static void Set(std::string apiBaseUrl, std::string contentBaseUrl);
    static void SetSocketBaseUrl(std::string socketBaseUrl);
    // One server for the API and the content: "http://" or "https://", a host, an optional port and path,
    // no query or fragment (a trailing "/" is dropped). False, changing nothing, for anything else.
    static bool SetServer(std::string_view url);
    // The server the environment names, when it names one.
    static std::optional<std::string> ServerFromEnvironment();

    // The URL is a path of the REST API ("{api base}/api/...").
    static bool IsApiUrl(std::string_view url);
    // The URL is on the API host and no content URL: only there does the account token go.
    static bool IsApiHost(std::string_view url);
    // The URL is on the content host and no API URL.
    static bool IsContentUrl(std::string_view url);

    static void Reset();
};

}  // namespace Tonvale
