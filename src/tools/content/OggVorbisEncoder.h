#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Tonvale::Tools {

// An Ogg Vorbis stream of interleaved float samples (-1 to 1), variable bit rate at `quality` (-0.1 to 1),
// with the comments given as tag and value ("TITLE", "ARTIST"). Throws std::invalid_argument when the
// encoder refuses the channel count, rate or quality.
std::vector<uint8_t> EncodeOggVorbis(std::span<const float> interleaved, int32_t channels, int32_t rate, float quality,
                                     const std::vector<std::pair<std::string, std::string>>& comments = {});

}  // namespace Tonvale::Tools
