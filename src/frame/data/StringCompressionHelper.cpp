/*
 * Packs text with gzip and unpacks it again, handing a failed decompression back to the caller as
 * the error of the result.
 */
#include "frame/data/StringCompressionHelper.h"

#include "platform/Gzip.h"

namespace Tonvale {

platform::Bytes StringCompressionHelper::Zip(std::string_view str) { return platform::Gzip::Compress(str); }

platform::Result<std::string> StringCompressionHelper::Unzip(platform::ByteView buffer) {
    auto bytes = platform::Gzip::Decompress(buffer);
    if (!bytes) return std::move(bytes).TakeError();
    return platform::ToString(bytes.Value());
}

}  // namespace Tonvale
