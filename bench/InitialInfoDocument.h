#pragma once

#include <cstddef>
#include <string>

namespace bench {

// A generated initial-info "data" object of the real reply's shape: the catalogue tables (items, tracks,
// charts, packs, products, missions, lab, story, characters, lottery, albums, texts), the player's own
// records, the profile and the server constants, with counts of a live catalogue. The same text for the
// same size; `targetBytes` sets roughly how long it is (the tables grow together).
std::string InitialInfoData(std::size_t targetBytes);

// The whole HTTP body of the initial-info reply: the envelope with "data" as Base64 of the gzipped
// `data`, and the keys that any reply may carry beside it.
std::string InitialInfoReplyBody(const std::string& data);

}  // namespace bench
