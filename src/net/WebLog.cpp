#include "net/WebLog.h"

#include "platform/Regex.h"

namespace Tonvale {

std::string WebLog::Body(std::string_view body) {
    // A quoted member whose name ends in "token" or "Token", and its string value.
    static const platform::Regex token =
        platform::Regex::Create(R"re(("[A-Za-z_]*[Tt]oken"\s*:\s*)"(?:[^"\\]|\\.)*")re").Value();
    std::string redacted = token.Replace(body, "$1\"***\"");
    if (redacted.size() > MaxBodyChars) {
        std::size_t cut = MaxBodyChars;
        // Never split a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(redacted[cut]) & 0xC0) == 0x80) --cut;
        redacted.resize(cut);
        redacted += "…";
    }
    return redacted;
}

std::string WebLog::Url(std::string_view url) {
    return std::string(url.substr(0, url.find('?')));
}

}  // namespace Tonvale
