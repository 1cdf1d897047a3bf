#include "platform/Gzip.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>

namespace platform::Gzip {

namespace {

// zlib's default level: the size and speed every gzip tool starts from.
constexpr int kCompressionLevel = 6;
// A member's header and trailer take at least this much.
constexpr std::size_t kSmallestMember = 18;
// DEFLATE cannot expand data by more than this factor, so no honest member grows past it.
constexpr std::size_t kMostExpansion = 1032;
constexpr std::size_t kFirstGuess = 64 * 1024;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

// The size a member says it unpacks to (its trailer's length modulo 2^32), for the stream's last member.
std::size_t StatedSize(ByteView gzip) {
    const std::size_t end = gzip.size();
    return static_cast<std::size_t>(gzip[end - 4]) | static_cast<std::size_t>(gzip[end - 3]) << 8 |
           static_cast<std::size_t>(gzip[end - 2]) << 16 | static_cast<std::size_t>(gzip[end - 1]) << 24;
}

}  // namespace

Bytes Compress(ByteView bytes) {
    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(libdeflate_alloc_compressor(kCompressionLevel));
    if (!compressor) return {};
    Bytes out(libdeflate_gzip_compress_bound(compressor.get(), bytes.size()));
    const std::size_t written = libdeflate_gzip_compress(compressor.get(), bytes.data(), bytes.size(), out.data(), out.size());
    out.resize(written);
    return out;
}

// Whole members at once. The output is sized from the size the stream states, capped by what its length
// could honestly unpack to and by `maximumSize`; a member that needs more is unpacked again into twice the
// room, so a false size costs time, never a wrong result.
Result<ByteView> DecompressInto(ByteView gzip, Bytes& out, std::size_t maximumSize) {
    if (gzip.size() < kSmallestMember || gzip[0] != 0x1F || gzip[1] != 0x8B) return Error{"not a gzip stream"};
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(libdeflate_alloc_decompressor());
    if (!decompressor) return Error{"gzip: the decompressor could not start"};
    std::size_t produced = 0;
    std::size_t offset = 0;
    std::size_t room = std::min({StatedSize(gzip), gzip.size() * kMostExpansion, maximumSize});
    while (offset < gzip.size()) {
        const ByteView member = gzip.subspan(offset);
        if (member.size() < kSmallestMember) return Error{"gzip stream is cut short"};
        room = std::min(room, maximumSize - produced);
        // The spare bytes also give the output an address when there is no room.
        if (out.size() < produced + room + SpareCapacity) out.resize(produced + room + SpareCapacity);
        std::size_t consumed = 0;
        std::size_t written = 0;
        const libdeflate_result result = libdeflate_gzip_decompress_ex(decompressor.get(), member.data(), member.size(),
                                                                       out.data() + produced, room, &consumed, &written);
        if (result == LIBDEFLATE_INSUFFICIENT_SPACE) {
            if (room >= maximumSize - produced) return Error{"gzip content is larger than allowed"};
            room = std::max(room * 2, kFirstGuess);
            continue;
        }
        if (result != LIBDEFLATE_SUCCESS) {
            // A member whose data ends before its trailer is cut short; anything else is damaged.
            return Error{result == LIBDEFLATE_BAD_DATA ? "gzip stream is damaged or cut short" : "gzip stream is damaged"};
        }
        produced += written;
        offset += consumed;
        // Another member follows: it states its own size only at its end, so start from what is left.
        room = std::min((gzip.size() - offset) * kMostExpansion, kFirstGuess);
    }
    return ByteView(out.data(), produced);
}

Result<Bytes> Decompress(ByteView gzip, std::size_t maximumSize) {
    Bytes out;
    auto unpacked = DecompressInto(gzip, out, maximumSize);
    if (!unpacked) return std::move(unpacked).TakeError();
    out.resize(unpacked.Value().size());
    return out;
}

}  // namespace platform::Gzip
