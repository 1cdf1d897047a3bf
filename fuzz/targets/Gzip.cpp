// Gzip streams, as compressed reply data and texts arrive.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "frame/data/StringCompressionHelper.h"
#include "platform/Gzip.h"

namespace fuzz::Gzip {

// Unpacks the input, sends the result through a pack and unpack round trip, and holds the text
// helper to the same success or failure as the byte reader.
void Run(Input data) {
    const auto unpacked = platform::Gzip::Decompress(data);
    if (unpacked) {
        // Only the unpacked bytes are compared, since one content has many valid packed forms.
        const auto again = platform::Gzip::Decompress(platform::Gzip::Compress(unpacked.Value()));
        Require(again && again.Value() == unpacked.Value(), "what unpacks packs and unpacks to the same bytes");
    }
    const auto text = Tonvale::StringCompressionHelper::Unzip(data);
    Require(text.IsOk() == unpacked.IsOk(), "a text unzips where its bytes do");
}

std::vector<std::string> Seeds() {
    const auto packed = [](std::string_view text) {
        const auto bytes = platform::Gzip::Compress(text);
        return std::string(bytes.begin(), bytes.end());
    };
    // The last seed is two gzip members back to back, which the format allows in one stream.
    return {packed(""), packed(R"({"tracks":[1,2,3],"name":"\uD55C"})"), packed(std::string(5000, 'a')),
            packed("first member ") + packed("second member")};
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::Gzip
