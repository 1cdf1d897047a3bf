#pragma once

#include <string>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace Tonvale {

// Gzip of UTF-8 text, as some replies carry their data.
class StringCompressionHelper {
public:
    static platform::Bytes Zip(std::string_view str);
    // Fails on bytes that are not gzip or that unpack beyond the size limit.
    static platform::Result<std::string> Unzip(platform::ByteView buffer);
};

}  // namespace Tonvale
