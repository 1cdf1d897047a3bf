#include "models/play/AstralRating.h"

#include <cmath>
#include <memory>

#include "engine/base/MathUtil.h"
#include "models/account/RecordQueries.h"
#include "models/account/UserProfile.h"
#include "models/json/JsonReader.h"
#include "net/User.h"

namespace Tonvale::Models {

namespace {

// The hundredths of a rating, floored in single precision.
int32_t RatingHundredths(float rating) { return engine::MathUtil::FloorToInt(rating * 100.0f); }

}  // namespace

float AstralRating::RoundRating(float rating) {
    const float hundredths = rating * 100.0f;
    return std::nearbyint(hundredths) / 100.0f;
}

AstralRating::AstralRating(const JsonReader& node)
    : UpdatedThumbAstralRating(RoundRating(node.Float("thumbAstralRating", 0.0f))),
      UpdatedMultiAstralRating(RoundRating(node.Float("multiAstralRating", 0.0f))) {
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    if (!user || user->IsGuest || !user->Profile()) return;
    const UserProfile& profile = *user->Profile();
    // A reply that leaves a rating out says nothing of it: the profile keeps its own.
    ThumbAstralRatingNeedUpdate = node.Has("thumbAstralRating") &&
                                  RatingHundredths(profile.ThumbAstralRating) != RatingHundredths(UpdatedThumbAstralRating);
    MultiAstralRatingNeedUpdate = node.Has("multiAstralRating") &&
                                  RatingHundredths(profile.MultiAstralRating) != RatingHundredths(UpdatedMultiAstralRating);
}

}  // namespace Tonvale::Models
