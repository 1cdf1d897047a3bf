/*
 * Keeps the three base URLs in one shared object, built from the build's settings on first use.
 * The setters overwrite its strings in place, so a reference taken from an accessor shows later
 * values. The URL tests compare text with the current bases; a URL holding both the content base
 * and the API path counts as API, which lets one server carry both.
 */
#include "net/ServerHosts.h"

#include <cstdlib>

#include "engine/base/Strings.h"
#include "net/ServerHostsConfig.h"

namespace Tonvale {

namespace {

struct Hosts {
    std::string api = TONVALE_API_BASE_URL;
    std::string content = TONVALE_CONTENT_BASE_URL;
    std::string socket = TONVALE_SOCKET_BASE_URL;
};

Hosts& Current() {
    static Hosts hosts;
    return hosts;
}

}  // namespace

const std::string& ServerHosts::ApiBaseUrl() { return Current().api; }
const std::string& ServerHosts::ContentBaseUrl() { return Current().content; }
const std::string& ServerHosts::SocketBaseUrl() { return Current().socket; }

void ServerHosts::Set(std::string apiBaseUrl, std::string contentBaseUrl) {
    Current().api = std::move(apiBaseUrl);
    Current().content = std::move(contentBaseUrl);
}

void ServerHosts::SetSocketBaseUrl(std::string socketBaseUrl) { Current().socket = std::move(socketBaseUrl); }

bool ServerHosts::SetServer(std::string_view url) {
    std::string_view rest;
    if (engine::strings::StartsWith(url, "http://"))
        rest = url.substr(7);
    else if (engine::strings::StartsWith(url, "https://"))
        rest = url.substr(8);
    else
        return false;
    while (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
        url.remove_suffix(1);
    }
    const std::string_view host = rest.substr(0, rest.find('/'));
    if (host.empty() || host.front() == ':') return false;
    for (const char c : rest) {
        // Without the cast, bytes above 0x7F would be negative where char is signed and count as
        // control characters.
        if (c == '?' || c == '#' || c == '@' || static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    }
    Set(std::string(url), std::string(url));
    SetSocketBaseUrl(std::string(url));
    return true;
}

std::optional<std::string> ServerHosts::ServerFromEnvironment() {
    const char* value = std::getenv(ServerEnvironmentVariable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

bool ServerHosts::IsApiUrl(std::string_view url) {
    return url.find(ApiBaseUrl() + "/api/") != std::string_view::npos;
}

bool ServerHosts::IsApiHost(std::string_view url) {
    const std::string& base = ApiBaseUrl();
    return !base.empty() && url.substr(0, base.size()) == base && (url.size() == base.size() || url[base.size()] == '/') &&
           !IsContentUrl(url);
}

bool ServerHosts::IsContentUrl(std::string_view url) {
    // An empty base would be found in every URL.
    return !ContentBaseUrl().empty() && url.find(ContentBaseUrl()) != std::string_view::npos && !IsApiUrl(url);
}

void ServerHosts::Reset() { Current() = Hosts{}; }

}  // namespace Tonvale
