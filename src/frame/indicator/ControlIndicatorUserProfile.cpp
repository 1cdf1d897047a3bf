#include "frame/indicator/ControlIndicatorUserProfile.h"

namespace Tonvale::UI {

void ControlIndicatorUserProfile::SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) {
    using VodiVoza::UI::HasFlag;
    using VodiVoza::UI::IndicatorFlags;
    const bool showProfile = HasFlag(indicatorFlags, IndicatorFlags::VISIBLE_PROFILE_INDICATOR);
    GetGameObject().SetActive(HasFlag(indicatorFlags, IndicatorFlags::VISIBLE_RECT_LEFT_TOP_INDICATOR));
    if (engine::GameObject* profile = RectUserProfile.Get()) profile->SetActive(showProfile);
    if (engine::GameObject* rating = RectAstralRating.Get())
        rating->SetActive(HasFlag(indicatorFlags, IndicatorFlags::VISIBLE_RATING_INDICATOR));
    if (!showProfile) isProfileClosed = true;
    else if (isProfileClosed) isPrifleItemLoading = false;
}

engine::Task<void> ControlIndicatorUserProfile::AnimateFadeOut() {
    GetGameObject().SetActive(false);
    co_return;
}

}  // namespace Tonvale::UI
