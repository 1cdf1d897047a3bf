// Percent-encoded URL parts and form values.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/net/UrlEncoding.h"

namespace fuzz::Url {

// Raw input goes through both decoders first, where it only has to be survived; the round trips
// then start from the encoders.
void Run(Input data) {
    const std::string_view text = Text(data);
    (void)platform::PercentDecode(text);
    (void)platform::PercentDecode(text, /*plusIsSpace=*/true);
    const auto query = platform::PercentDecode(platform::EncodeQueryComponent(text));
    Require(query && *query == text, "a query component decodes back");
    const auto path = platform::PercentDecode(platform::EncodePathSegment(text));
    Require(path && *path == text, "a path segment decodes back");
    // Form encoding writes a space as "+", so this decode must turn it back.
    const auto form = platform::PercentDecode(platform::EncodeFormComponent(text), /*plusIsSpace=*/true);
    Require(form && *form == text, "a form value decodes back");
}

// "100%" and "%zz" hold escapes that are cut short or not hexadecimal.
std::vector<std::string> Seeds() { return {"", "a%20b+c", "%E2%9C%93", "100%", "%zz", "name=Ada&x=%2F"}; }

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::Url
