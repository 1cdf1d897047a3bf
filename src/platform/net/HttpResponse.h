#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpHeaders.h"

namespace platform {

// Why a transfer ended without a reply.
enum class HttpError {
    None,            // a reply came (whatever its status)
    Timeout,         // the request's time limit passed
    Refused,         // nobody accepted the connection
    Dns,             // the host name did not resolve
    Tls,             // the TLS handshake or the certificate check failed
    ConnectionLost,  // the connection broke before the whole reply had arrived
    Cancelled,       // cancelled by the caller
    TooLarge,        // the reply was longer than the request allowed
    BadRequest,      // a malformed URL or header, or a scheme other than https, http and file
    Other,
};

std::string_view ToString(HttpError error);

// The outcome of one transfer. Downloads stay bytes here; decoding them into a texture or an audio
// clip belongs to the engine's content types, which take Body().
class HttpResponse {
public:
    // Room the client leaves after a body whose length the reply states, for readers that load whole
    // blocks past a text's end (the JSON parser), so they read the body where it lies.
    static constexpr std::size_t BodySpareBytes = 64;

    // A connection error: no reply at all (status 0, no body).
    bool IsConnectionError() const { return Error != HttpError::None; }
    bool HasReply() const { return Error == HttpError::None; }

    // The status of the reply; 0 without one. A file read that worked answers 200.
    int64_t Status = 0;
    HttpError Error = HttpError::None;
    std::string ErrorMessage;
    HttpHeaders Headers;
    // The URL that answered, after redirects.
    std::string EffectiveUrl;

    std::span<const uint8_t> Body() const { return body; }
    std::vector<uint8_t>& BodyBuffer() { return body; }
    std::vector<uint8_t> TakeBody() { return std::move(body); }
    // The body as UTF-8 text, without a leading byte-order mark.
    std::string_view Text() const;
    // The value of a response header, by name in any case; empty when absent.
    std::string Header(std::string_view name) const { return Headers.Get(name); }

private:
    std::vector<uint8_t> body;
};

}  // namespace platform
