#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/WebRequest.h"

namespace Tonvale::Models {
class JsonReader;
}

namespace Tonvale::Api {

// The genres the server knows; the reply is a bare array of ids from 0 to 255.
class ApiGenreGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/track/genre";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiGenreGetList(const std::string& token);

    std::optional<std::vector<uint8_t>> GenreIDs;

protected:
    engine::Task<void> Finished() override;
};

// The genres of one track, read as ApiGenreGetList's.
class ApiTrackGenreGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/track/{0}/genre";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTrackGenreGetList(int64_t trackID, const std::string& token);

    std::optional<std::vector<uint8_t>> GenreIDs;

protected:
    engine::Task<void> Finished() override;
};

// Sets a track's genres: the ids as one byte each, in order, in the binary part "genreIDs".
class ApiTrackGenreSetList : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/track/{0}/genre";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiTrackGenreSetList(int64_t trackID, const std::vector<uint8_t>& genreIDs, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

// A bare array of numbers from 0 to 255; none for anything else.
std::optional<std::vector<uint8_t>> ReadGenreIDs(const Models::JsonReader& body);

}  // namespace Tonvale::Api
