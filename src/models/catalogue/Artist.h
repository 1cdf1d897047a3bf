/*
 * Holds an artist's name, which is public, and id, which outside code can only read.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tonvale::Models {

class JsonReader;

// The artist of a track.
class Artist {
public:
    Artist() = default;
    // Inside the initialiser's parentheses, artistID is the parameter, which hides the member.
    Artist(int64_t artistID, std::string name) : Name(std::move(name)), artistID(artistID) {}
    explicit Artist(const JsonReader& node);

    int64_t ArtistID() const { return artistID; }

    std::string Name;

private:
    int64_t artistID = 0;
};

}  // namespace Tonvale::Models
