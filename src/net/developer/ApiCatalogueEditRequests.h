/*
 * Declares the requests that fetch, create, update and delete catalogue records, and one that
 * uploads a chart's binary. Those with an id in the address keep a {0} in their URL, which the
 * constructor fills. Results exist only on the two gets; the other classes either refresh the
 * user's catalogue or ignore the reply. Pack changes belong to the second group, so a caller that
 * needs them shown must refresh for itself.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "net/WebRequest.h"
#include "platform/Bytes.h"

namespace Tonvale::Models {
// A forward declaration is enough, since the header only takes a Map by reference; the full type
// is needed where MapID() is called.
class Map;
}

namespace Tonvale::Api {

// The content editor's tracks, packs and charts. The updates post the whole record; a track or chart
// change that succeeded refreshes the signed-in user's catalogue before the caller hears of it.

class ApiTrackGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/track/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTrackGet(int64_t trackID, const std::string& token);

    // Set only from a succeeded reply, so an empty value means there is no track to edit.
    std::optional<Models::Track> Track;

protected:
    engine::Task<void> Finished() override;
};

// Does not refresh the catalogue on success, unlike the update and the delete.
class ApiTrackAdd : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/track/create";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTrackAdd(const std::string& title, int64_t artistID, int64_t packID, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

// Refreshes the tracks, then the charts.
class ApiTrackSet : public VodiVoza::WebRequestPostJson {
public:
    // Track 12 is posted to "/api/track/update/12". The JSON base takes no timeout, so none is
    // declared.
    static constexpr std::string_view URL = "/api/track/update/{0}";

    ApiTrackSet(const Models::Track& trackDetail, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

// Refreshes the tracks.
class ApiTrackDelete : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/track/delete/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTrackDelete(int64_t trackID, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

// Fetches one pack by id for editing; the user's own catalogue is neither read nor changed.
class ApiPackGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/pack/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiPackGet(int64_t packID, const std::string& token);

    std::optional<Models::Pack> Pack;

protected:
    engine::Task<void> Finished() override;
};

// Note the order: the token before the price.
class ApiPackAdd : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/pack/create";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiPackAdd(const std::string& title, const std::string& constellationName, const std::string& token, int64_t price);

protected:
    engine::Task<void> Finished() override { co_return; }
};

// The reply is ignored and no refresh follows, so the user's loaded catalogue is not updated by
// this class.
class ApiPackSet : public VodiVoza::WebRequestPostJson {
public:
    static constexpr std::string_view URL = "/api/pack/update/{0}";

    ApiPackSet(const Models::Pack& pack, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

// Refreshes the charts.
class ApiMapSet : public VodiVoza::WebRequestPostJson {
public:
    static constexpr std::string_view URL = "/api/map/update/{0}";

    // The record is used only while constructing, where its id goes into the address and its JSON
    // into the body.
    ApiMapSet(const Models::Map& map, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

// A chart binary in the part "data".
class ApiUploadTrackMapBinary : public VodiVoza::WebRequestPost {
public:
    // The chart's id travels in the address alone; the form part carries just the bytes.
    static constexpr std::string_view URL = "/api/file/map/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUploadTrackMapBinary(int64_t mapID, platform::Bytes data, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
