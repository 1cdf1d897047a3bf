/*
 * Gives transfer errors their display names and shows a reply's body as text in place, without
 * copying it.
 */
#include "platform/net/HttpResponse.h"

namespace platform {

std::string_view ToString(HttpError error) {
    switch (error) {
    case HttpError::None: return "none";
    case HttpError::Timeout: return "timeout";
    case HttpError::Refused: return "refused";
    case HttpError::Dns: return "dns";
    case HttpError::Tls: return "tls";
    case HttpError::ConnectionLost: return "connection lost";
    case HttpError::Cancelled: return "cancelled";
    case HttpError::TooLarge: return "too large";
    case HttpError::BadRequest: return "bad request";
    case HttpError::Other: return "other";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "other";
}

// The view points into body, so it holds only until the body is changed or taken.
std::string_view HttpResponse::Text() const {
    std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

}  // namespace platform
