#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/album/UserAlbum.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The player's album records and the albums the server has just unlocked; both go into User, and with
// `isShowNewAlbum` the released new ones are queued for the announcement.
class ApiGetUserAlbum : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/album";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiGetUserAlbum(const std::string& token, bool isShowNewAlbum);

    // Unset until a successful reply; a key that is absent or no array gives an empty list.
    std::optional<std::vector<Models::UserAlbum>> UserAlbums;
    std::optional<std::vector<Models::UserAlbum>> UnlockUserAlbums;
    bool IsNewAlbumUpdate = false;

protected:
    engine::Task<void> Finished() override;

private:
    bool isShowNewAlbum;
};

}  // namespace Tonvale::Api
