#pragma once

namespace VodiVoza {
class WebResponse;
}

namespace Tonvale::Api {

// The replies of the astral-rating switches, applied in place to the current User's profile.

// Each deny flag is set when the reply's data leaves it out or sends 1.
void ApplyRatingDeny(const VodiVoza::WebResponse& response);
// The thumb or the multi-finger show flag: set when the reply's data sends 1.
void ApplyRatingShow(const VodiVoza::WebResponse& response, bool isThumb);

}  // namespace Tonvale::Api
