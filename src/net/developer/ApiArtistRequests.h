/*
 * Declares four artist requests, each a class over the shared GET, form POST or JSON POST base. A
 * caller constructs one with the token and, for the gets, reads the optional result after the
 * reply. The two that write keep nothing from their replies.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/catalogue/Artist.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The content editor's artists: the list, one artist, a new one and a renamed one.
class ApiArtistGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/artist";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiArtistGetList(const std::string& token);

    // In reply order; none until a successful reply.
    std::optional<std::vector<Models::Artist>> Artists;

protected:
    engine::Task<void> Finished() override;
};

// Fetches a single artist by id, with the id placed in the address and not in a query.
class ApiArtistGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/artist/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiArtistGet(int64_t artistID, const std::string& token);

    // Stays unset when the request fails, so test it before use.
    std::optional<Models::Artist> Artist;

protected:
    engine::Task<void> Finished() override;
};

// Only the name is sent, and the class has no field for the new artist or its id.
class ApiArtistAdd : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/artist/create";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiArtistAdd(const std::string& name, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

// Posts the whole record.
class ApiArtistSet : public VodiVoza::WebRequestPostJson {
public:
    // No timeout constant goes with it, because the JSON base is constructed without a timeout
    // argument.
    static constexpr std::string_view URL = "/api/artist/update/{0}";

    ApiArtistSet(const Models::Artist& artist, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
