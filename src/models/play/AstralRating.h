#pragma once

namespace Tonvale::Models {

class JsonReader;

// The player's astral ratings after a play, for thumb and for multi-finger play, and whether each
// differs from the profile's in its first two decimals.
class AstralRating {
public:
    // `node` is the reply's whole data object.
    explicit AstralRating(const JsonReader& node);

    // Two decimals, in single precision: the rating times 100, rounded half to even, divided by 100
    // (12.345 is 1234.5 after the multiplication and gives 12.34).
    static float RoundRating(float rating);

    float UpdatedThumbAstralRating = 0.0f;
    float UpdatedMultiAstralRating = 0.0f;
    // Never for a guest, nor without a signed-in user or profile, nor for a rating the reply leaves out.
    bool ThumbAstralRatingNeedUpdate = false;
    bool MultiAstralRatingNeedUpdate = false;
};

}  // namespace Tonvale::Models
