#pragma once

#include <cstddef>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

// gzip streams (RFC 1952), packed and unpacked whole.
namespace Gzip {

// Decompression stops with an error once the output would pass this size, so a small hostile stream
// cannot take all memory.
constexpr std::size_t DefaultMaximumSize = 64 * 1024 * 1024;

Bytes Compress(ByteView bytes);
inline Bytes Compress(std::string_view text) { return Compress(AsBytes(text)); }

// The unpacked bytes keep at least this much spare capacity after them, so a parser that reads a little
// past the end (JsonDocument) can take them where they lie.
constexpr std::size_t SpareCapacity = 64;

// One gzip member or several in a row (their contents are joined). Anything that is not gzip, is cut
// short, fails its checksum or grows past `maximumSize` is an error.
Result<Bytes> Decompress(ByteView gzip, std::size_t maximumSize = DefaultMaximumSize);
// The same, unpacked into the first bytes of `buffer`, with at least SpareCapacity bytes of it after them.
// The buffer only grows: one kept for the next stream is neither allocated nor cleared again.
Result<ByteView> DecompressInto(ByteView gzip, Bytes& buffer, std::size_t maximumSize = DefaultMaximumSize);

}  // namespace Gzip

}  // namespace platform
