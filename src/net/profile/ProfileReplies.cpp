/*
 * Copies the astral-rating switches of a reply into the current user's profile object, so every
 * holder of that object sees the change. Both entry points go through CurrentProfile first and do
 * nothing when it gives null: after a failed reply, with no user, or with no profile.
 */
#include "net/profile/ProfileReplies.h"

#include <string_view>

#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "net/WebResponse.h"

namespace Tonvale::Api {

namespace {

// A missing key reads as 0 and so gives false, as does any number other than 1.
bool RatingFlagIsOne(const Models::JsonReader& data, std::string_view key) { return data.IntOr(key, 0) == 1; }

std::shared_ptr<Models::UserProfile> CurrentProfile(const VodiVoza::WebResponse& response) {
    if (!response.IsSucceed) return nullptr;
    const auto user = Global::User();
    return user ? user->Profile() : nullptr;
}

}  // namespace

void ApplyRatingDeny(const VodiVoza::WebResponse& response) {
    const auto profile = CurrentProfile(response);
    if (!profile) return;
    const Models::JsonReader data(response.Data());
    // A missing key counts as denied: no key gives true, 1 gives true, 0 gives false. The Contains
    // test is needed because RatingFlagIsOne alone would turn a missing key into "not denied".
    profile->DenyThumbRating = !data.Contains("denyThumbRating") || RatingFlagIsOne(data, "denyThumbRating");
    profile->DenyMultiRating = !data.Contains("denyMultiRating") || RatingFlagIsOne(data, "denyMultiRating");
}

void ApplyRatingShow(const VodiVoza::WebResponse& response, bool isThumb) {
    const auto profile = CurrentProfile(response);
    if (!profile) return;
    const Models::JsonReader data(response.Data());
    // The flag not picked by isThumb keeps its value. Unlike the deny flags, a missing key clears
    // the picked one.
    if (isThumb)
        profile->ShowThumbRating = RatingFlagIsOne(data, "showThumbRating");
    else
        profile->ShowMultiRating = RatingFlagIsOne(data, "showMultiRating");
}

}  // namespace Tonvale::Api
