#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Models {
class DarkMoon;
class UserDarkMoon;
}  // namespace Tonvale::Models

namespace Tonvale::Api {

// Stand-in until the course feature lands: what the sign-in and the refresh of User read. The current
// dark moon of each play style (thumb and multi-finger) with the player's record, and the next ones.
class ApiDarkMoonAll : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/darkmoon/all";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDarkMoonAll(const std::string& token);

    // A play style is released when the reply holds its dark moon; its records are none otherwise, and
    // the player's record is none also when the reply has none.
    bool IsThumbReleased = false;
    std::shared_ptr<Models::DarkMoon> DarkMoonThumb;
    std::shared_ptr<Models::UserDarkMoon> UserDarkMoonThumb;
    bool IsMultiReleased = false;
    std::shared_ptr<Models::DarkMoon> DarkMoonMulti;
    std::shared_ptr<Models::UserDarkMoon> UserDarkMoonMulti;
    // None when the reply has none.
    std::shared_ptr<Models::DarkMoon> NextDarkMoonThumb;
    std::shared_ptr<Models::DarkMoon> NextDarkMoonMulti;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
