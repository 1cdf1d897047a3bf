/*
 * Fetches the player's albums, keeps both lists as results, queues announcements if asked to, and
 * then updates the current User. The results and the queue do not depend on a User being present.
 */
#include "net/album/ApiGetUserAlbum.h"

#include <utility>

#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

namespace {

std::vector<Models::UserAlbum> UserAlbumsOf(const Models::JsonReader& data, std::string_view key) {
    if (!data.HasArray(key)) return {};
    return data.Records<Models::UserAlbum>(key);
}

}  // namespace

ApiGetUserAlbum::ApiGetUserAlbum(const std::string& token, bool isShowNewAlbum)
    : WebRequestGet(ApiUrl(URL), token, TimeoutSeconds, false), isShowNewAlbum(isShowNewAlbum) {}

engine::Task<void> ApiGetUserAlbum::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Both lists are read before anything is kept, so a reply that does not read changes nothing.
    std::vector<Models::UserAlbum> userAlbums = UserAlbumsOf(data, "userAlbums");
    std::vector<Models::UserAlbum> unlocked = UserAlbumsOf(data, "unlockedUserAlbums");
    // Both lists must hold something: three albums with none unlocked gives false.
    IsNewAlbumUpdate = !userAlbums.empty() && !unlocked.empty();
    // Copied, not moved, because both lists are still needed for the User below.
    UserAlbums = userAlbums;
    UnlockUserAlbums = unlocked;
    if (IsNewAlbumUpdate && isShowNewAlbum) {
        std::vector<int32_t> announced;
        for (const Models::UserAlbum& album : unlocked)
            if (Routes::IsAlbumShowNewAlbum(album.AlbumID)) announced.push_back(album.AlbumID);
        // Saved even when no unlocked album passed the filter, in which case the list is empty.
        Routes::SaveUnlockedAlbumIDs(announced);
    }
    const auto user = Global::User();
    if (!user) co_return;
    user->UpdateUserAlbums(std::move(userAlbums));
    // Applied after the full list, so an album found in both ends with its unlocked record.
    for (Models::UserAlbum& album : unlocked) user->UpdateUserAlbum(std::move(album));
}

}  // namespace Tonvale::Api
