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

// The current dark moon of each finger mode (thumb and multi-finger) with the player's progress in it,
// and the next ones. Every result stays null or false until a reply succeeds.
class ApiDarkMoonAll : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/darkmoon/all";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiDarkMoonAll(const std::string& token);

    // A finger mode is released when the reply holds its dark moon; a released one always has a progress
    // record, an empty one when the reply sent none.
    bool IsThumbReleased = false;
    bool IsMultiReleased = false;
    std::shared_ptr<Models::DarkMoon> DarkMoonThumb;
    std::shared_ptr<Models::UserDarkMoon> UserDarkMoonThumb;
    std::shared_ptr<Models::DarkMoon> DarkMoonMulti;
    std::shared_ptr<Models::UserDarkMoon> UserDarkMoonMulti;
    // Kept as read; null when the reply has none.
    std::shared_ptr<Models::DarkMoon> NextDarkMoonThumb;
    std::shared_ptr<Models::DarkMoon> NextDarkMoonMulti;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
