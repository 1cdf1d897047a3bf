#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"

namespace Tonvale {
class User;
}

namespace Tonvale::Models {

class Product;
class TrackList;

// The questions that records ask of the current user and of the localisation tables, in one place:
// forwards to the signed-in User's queries, and the shop's and song list's rules that records share.
// Without a current user every question answers no (false, 0, none). The user and the texts come
// through the frame's record routes (frame/routes/RecordRoutes.h).
class RecordQueries {
public:
    static std::shared_ptr<Tonvale::User> CurrentUser();

    // The localised text of `key` filled with `args`; "None " and the key when there is no text.
    template <class... Args>
    static std::string Localized(std::string_view key, const Args&... args) {
        const std::array<engine::FormatArg, sizeof...(Args)> packed{engine::MakeFormatArg(args)...};
        return LocalizedArgs(key, packed);
    }
    static std::string LocalizedArgs(std::string_view key, std::span<const engine::FormatArg> args);

    // -1 for a key no catalogue item has.
    static int64_t GetItemIDFromKey(std::string_view itemKey);
    // The first holding of the item decides: a deleted one is not held, a periodic one only between its
    // dates (UTC); no holding, or id -1, is not held.
    static bool GetItemUnlocked(int64_t itemID);
    static bool GetItemUnlocked(std::string_view itemKey);
    // Through the item named by the record's item key (see User).
    static bool GetTrackUnlock(int64_t trackID);
    static bool GetMapUnlock(int64_t mapID);
    static bool GetPackUnlock(int64_t packID);

    // The shop's purchase rules of one product.
    static bool IsProductPurchased(const Product& product);
    static bool IsRequirdItemUnlock(const Product& product);
    static int64_t GetUserProductPurchaseCount(const Product& product);
    // The first of the user's products with that key, or none.
    static const Product* FindProduct(std::string_view productKey);

    // How the chart of `mode` of the track list's track is locked: 0 none, 1 abyss, 2 chaos, 3 cosmos,
    // 6 pack, 7 track.
    static int32_t GetMapLockType(const TrackList& trackList, int32_t mode);
};

}  // namespace Tonvale::Models
