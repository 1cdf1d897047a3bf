#pragma once

#include <string>
#include <string_view>

namespace Tonvale {

// What of server traffic may reach the log: bodies cut short, with the values of token members
// ("token", "userToken", "accessToken", ...) blanked; URLs without their query.
class WebLog {
public:
    static constexpr std::size_t MaxBodyChars = 512;

    static std::string Body(std::string_view body);
    static std::string Url(std::string_view url);
};

}  // namespace Tonvale
