#include "net/ServerHosts.h"

#include "net/ServerHostsConfig.h"

namespace Tonvale {

namespace {

struct Hosts {
    std::string api = TONVALE_API_BASE_URL;
    std::string content = TONVALE_CONTENT_BASE_URL;
};

Hosts& Current() {
    static Hosts hosts;
    return hosts;
}

}  // namespace

const std::string& ServerHosts::ApiBaseUrl() { return Current().api; }
const std::string& ServerHosts::ContentBaseUrl() { return Current().content; }

void ServerHosts::Set(std::string apiBaseUrl, std::string contentBaseUrl) {
    Current() = Hosts{std::move(apiBaseUrl), std::move(contentBaseUrl)};
}

bool ServerHosts::IsApiUrl(std::string_view url) {
    return url.find(ApiBaseUrl() + "/api/") != std::string_view::npos;
}

bool ServerHosts::IsApiHost(std::string_view url) {
    const std::string& base = ApiBaseUrl();
    return !base.empty() && url.substr(0, base.size()) == base && (url.size() == base.size() || url[base.size()] == '/');
}

bool ServerHosts::IsContentUrl(std::string_view url) {
    return !ContentBaseUrl().empty() && url.find(ContentBaseUrl()) != std::string_view::npos;
}

void ServerHosts::Reset() { Current() = Hosts{}; }

}  // namespace Tonvale
