#pragma once

#include <string>
#include <string_view>

namespace Tonvale {

// Digests of texts, used as cache file names of downloaded URLs.
class Hash {
public:
    // The MD5 digest of the text's UTF-8 bytes as 32 upper-case hexadecimal digits.
    static std::string GetHash(std::string_view text);
};

}  // namespace Tonvale
