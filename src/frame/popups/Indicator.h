#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IndicatorFlags.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class ControlIndicatorCurrency;
class ControlIndicatorUserProfile;

// The top bar over every scene and popup, the one entry point to its currency and profile parts.
class Indicator : public engine::Component {
public:
    enum class IndicatorType : int32_t { CTR_INDICATOR_CURRENCY = 0, CTR_INDICATOR_USERPROFILE = 1, END = 2 };

    static inline engine::Ref<Indicator> singleton;

    // Hands the flags to the bar's parts.
    static void SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags);
    // Shows or hides the hard-fragment amount of the fragment slot.
    static void SetActiveFragmentHard(bool value);
    // Shows an item in an extra slot at once, without it being in the screen's list.
    static void AddMultiPurposeSlot(std::string itemKey, bool isTemporary, engine::DateTime dateTime);
    static void RemoveMultiPurposeSlot(std::string_view itemKey);
    // Rebuilds the extra item slots from the top popup's or the current scene's wishes.
    static void RefreshMultiPurposeSlot();
    // Redraws the profile part from the current user and waits for its loads.
    static engine::Task<void> RefreshProfile();
    static void ClearProfileItems();
    static void ClearAllMultiPurposeSlot();
    static void SetPreventTouchIndiciatorAll(bool value);
    static void SetPreventTouchCurrency(bool value);
    static void SetPreventTouchSetting(bool value);
    static void SetShowMultiAstral(bool value);
    static void SetShowThumbAstral(bool value);

    // Back to a tappable bar with no extra slots, before every scene switch.
    void RefreshIndicatorSetting();

    // Fade one part in or out, then call `actionOnEnd` (also for a type that names no part).
    engine::Task<void> AnimationFadeInIndicator(IndicatorType type, std::function<void()> actionOnEnd);
    engine::Task<void> AnimationFadeOutIndicator(IndicatorType type, std::function<void()> actionOnEnd);
    // Both parts together; ends when both have.
    engine::Task<void> AnimationFadeInAllIndicator();
    engine::Task<void> AnimationFadeOutAllIndicator();

    // The currency part's own block, or the whole bar's.
    bool IsPreventTouchCurrency();
    bool IsPreventTouchSetting();

    engine::Ref<UI::ControlIndicatorUserProfile> ControlIndicatorUserProfile;
    engine::Ref<UI::ControlIndicatorCurrency> ControlIndicatorCurrency;
    // The rect at the bar's right end; sliding comments start from it.
    engine::Ref<engine::RectTransform> RectRight;
    bool IsPreventTouchAll = false;
    // What the parts were last told to show, and how often they were told.
    VodiVoza::UI::IndicatorFlags shownFlags = VodiVoza::UI::IndicatorFlags::NONE;
    int32_t shownFlagsCount = 0;
    // Whether each part was last faded in (currency, profile).
    std::array<bool, 2> partFadedIn{true, true};

    static void Reset() { singleton = {}; }

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
