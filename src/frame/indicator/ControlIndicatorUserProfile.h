#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/indicator/ControlIndicatorBase.h"

namespace Tonvale::UI {

// The left part of the top bar: the signed-in user's profile and ratings. The profile drawing itself
// is not built yet; the part shows and hides its areas by the flags.
class ControlIndicatorUserProfile : public ControlIndicatorBase {
public:
    engine::Ref<engine::GameObject> RectAstralRating;
    engine::Ref<engine::GameObject> RectUserProfile;
    // The profile area has been hidden at least once by a flags value.
    bool isProfileClosed = false;
    bool isPrifleItemLoading = false;
    bool ShowMultiAstralRating = false;
    bool ShowThumbAstralRating = false;

    void SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) override;
    engine::Task<void> AnimateFadeIn() override { co_return; }
    // Deactivates the part.
    engine::Task<void> AnimateFadeOut() override;
    void SetMultiAstralRating(bool value) { ShowMultiAstralRating = value; }
    void SetThumbAstralRating(bool value) { ShowThumbAstralRating = value; }
    void ClearProfileItems() {}
};

}  // namespace Tonvale::UI
