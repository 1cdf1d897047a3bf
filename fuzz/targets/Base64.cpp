// Base64 texts of both alphabets, as replies, settings and tokens carry them.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/Base64.h"

namespace fuzz::Base64 {

void Run(Input data) {
    const std::string_view text = Text(data);
    // Strict decoding: a text that decodes is the one encoding of its bytes.
    if (const auto bytes = platform::Base64::Decode(text))
        Require(platform::Base64::Encode(bytes.Value()) == text, "a decoded text encodes back as it was");
    if (const auto bytes = platform::Base64::DecodeUrl(text)) {
        std::string_view unpadded = text;
        while (!unpadded.empty() && unpadded.back() == '=') unpadded.remove_suffix(1);
        Require(platform::Base64::EncodeUrl(bytes.Value()) == unpadded, "a decoded URL text encodes back as it was");
    }
    const auto back = platform::Base64::Decode(platform::Base64::Encode(data));
    Require(back && back.Value() == platform::Bytes(data.begin(), data.end()), "any bytes encode and decode back");
    const auto urlBack = platform::Base64::DecodeUrl(platform::Base64::EncodeUrl(data));
    Require(urlBack && urlBack.Value() == platform::Bytes(data.begin(), data.end()), "any bytes encode and decode back");
}

std::vector<std::string> Seeds() { return {"", "TWFu", "TWE=", "TQ==", "-_8", "/+8=", "aGVsbG8gd29ybGQ"}; }

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::Base64
