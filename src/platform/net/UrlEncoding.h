#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace platform {

// Percent-encoding of URL parts. Every byte outside the kept set becomes "%XX" with upper-case hex;
// UTF-8 text is encoded byte by byte.

// A query key or value: keeps only the unreserved characters (letters, digits, "-", ".", "_", "~").
std::string EncodeQueryComponent(std::string_view text);
// A path segment: keeps the unreserved characters, the sub-delimiters and ":" and "@"; "/" is encoded.
std::string EncodePathSegment(std::string_view text);
// "key=value&key=value" with both sides encoded as query components, in the order given.
std::string BuildQuery(const std::vector<FormField>& fields);
// Appends "?key=value" or "&key=value" (encoded) to a URL.
void AppendQuery(std::string& url, std::string_view key, std::string_view value);

// An application/x-www-form-urlencoded value: space becomes "+", "*-._" and alphanumerics are kept.
std::string EncodeFormComponent(std::string_view text);
// A whole form body in the order given.
std::string EncodeForm(const std::vector<FormField>& fields);

// Decodes "%XX" sequences (and "+" as a space when asked); nothing for a broken sequence.
std::optional<std::string> PercentDecode(std::string_view text, bool plusIsSpace = false);

}  // namespace platform
