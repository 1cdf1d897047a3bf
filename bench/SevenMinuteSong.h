#pragma once

#include <cstdint>
#include <vector>

// A seven-minute stereo song at 44.1 kHz: two of the sample catalogue's tracks synthesised for seven
// minutes, one a channel, encoded as the content tool encodes the sample's audio. Made once, in a child
// process, so the synthesis's hundreds of megabytes never count in the benchmark's own memory.
const std::vector<uint8_t>& SevenMinuteSong();
