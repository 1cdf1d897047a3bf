/*
 * Percent-encodes text for URL paths, queries and form bodies, and decodes it again. AppendEncoded
 * does all the encoding; its callers differ only in the bytes they keep and in whether a space
 * becomes "+". JoinPairs builds whole queries and forms from the same component encoders. Input is
 * taken as raw text: "%" is in no kept set, so encoding "%20" again gives "%2520".
 */
#include "platform/net/UrlEncoding.h"

namespace platform {

namespace {

// Bytes from 0x80 up fall outside these ranges, so each byte of a multi-byte UTF-8 character gets
// encoded, whatever the locale.
bool IsAlphanumeric(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
bool IsUnreserved(unsigned char c) { return IsAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool IsSubDelimiter(unsigned char c) {
    switch (c) {
    case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
        return true;
    default:
        return false;
    }
}
bool IsPathCharacter(unsigned char c) { return IsUnreserved(c) || IsSubDelimiter(c) || c == ':' || c == '@'; }
// Differs from IsUnreserved in two characters: "*" is kept and "~" is not.
bool IsFormCharacter(unsigned char c) { return IsAlphanumeric(c) || c == '*' || c == '-' || c == '.' || c == '_'; }

template <class Keep>
void AppendEncoded(std::string& out, std::string_view text, Keep keep, bool spaceAsPlus) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (char ch : text) {
        // As a signed char, 0xC3 would be negative and the shift below would index outside `hex`.
        // As unsigned it gives hex[12] and hex[3], "%C3".
        auto c = static_cast<unsigned char>(ch);
        if (keep(c)) {
            out.push_back(ch);
        } else if (spaceAsPlus && c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        }
    }
}

template <class Encode>
std::string JoinPairs(const std::vector<FormField>& fields, Encode encode) {
    std::string out;
    for (const auto& field : fields) {
        // After the first field `out` holds at least "=", so the separator appears even when that
        // field's name and value are empty.
        if (!out.empty()) out.push_back('&');
        encode(out, field.Name);
        out.push_back('=');
        encode(out, field.Value);
    }
    return out;
}

void AppendQueryComponent(std::string& out, std::string_view text) { AppendEncoded(out, text, IsUnreserved, false); }
void AppendFormComponent(std::string& out, std::string_view text) { AppendEncoded(out, text, IsFormCharacter, true); }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string EncodeQueryComponent(std::string_view text) {
    std::string out;
    AppendQueryComponent(out, text);
    return out;
}

std::string EncodePathSegment(std::string_view text) {
    std::string out;
    AppendEncoded(out, text, IsPathCharacter, false);
    return out;
}

std::string BuildQuery(const std::vector<FormField>& fields) { return JoinPairs(fields, AppendQueryComponent); }

void AppendQuery(std::string& url, std::string_view key, std::string_view value) {
    // On "/a", adding k=v gives "/a?k=v"; adding x=y then finds the "?" and gives "/a?k=v&x=y".
    url.push_back(url.find('?') == std::string::npos ? '?' : '&');
    AppendQueryComponent(url, key);
    url.push_back('=');
    AppendQueryComponent(url, value);
}

std::string EncodeFormComponent(std::string_view text) {
    std::string out;
    AppendFormComponent(out, text);
    return out;
}

std::string EncodeForm(const std::vector<FormField>& fields) { return JoinPairs(fields, AppendFormComponent); }

std::optional<std::string> PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' && plusIsSpace) {
            out.push_back(' ');
        } else if (c != '%') {
            out.push_back(c);
        } else {
            // Both digits must exist: "%4" has size 2 and fails at 0 + 2 >= 2, while "%41" has
            // size 3 and goes on.
            if (i + 2 >= text.size()) return std::nullopt;
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // For "%41" this is 4 * 16 + 1 = 65, "A". The result is not scanned again, so "%2541"
            // decodes to "%41".
            out.push_back(static_cast<char>(high * 16 + low));
            // Skips the two digits; the loop's own step skips the "%".
            i += 2;
        }
    }
    return out;
}

}  // namespace platform
