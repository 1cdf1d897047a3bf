#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "engine/render/Vector.h"

namespace engine {
class Component;
class GameObject;
}

namespace Tonvale::Models {
class EventBanner;
}

namespace Tonvale::UI {

// Which banners a carousel keeps, a setting of its template.
enum class EventBannerViewrType : int32_t {
    NONE = 0,
    // All but the banners that open the membership popup.
    NOT_SHOW_MEMBERSHIP = 1,
    // Only the banners that open the membership popup.
    ONLY_MEMBERSHIP = 2,
};

// The rules of event banners, and how other screens place the event-banner carousel and refresh it.
class EventBannerHelper {
public:
    // Template keys of the custom banners (values of a banner's PrefabKey).
    static constexpr std::string_view TRIALTICKET_GENERAL = "trialticket.general";
    static constexpr std::string_view TRIALTICKET_MASSRECALL = "trialticket.massrecall";
    static constexpr std::string_view SECOND_ANNIVERSARY = "celebration.2ndanniversary";
    static constexpr std::string_view CELEBRATION_SKYHOLLOW = "celebration.skyhollow";
    static constexpr std::string_view TASKEVENT_SKYHOLLOW = "taskevent.skyhollow";
    static constexpr std::string_view BIRTHDAY_ZEZO = "birthday.zezo";
    static constexpr std::string_view DAILY_FREE_PLAY = "freetrialsong";

    // Released, and now (UTC) within its open and close dates, both ends included.
    static bool IsBannerReleased(const Models::EventBanner& banner);
    // Seconds from now (UTC) to the close date; negative after it.
    static double GetRemainTime(const Models::EventBanner& banner);
    // "eventbanner_{PrefabKey}" for a custom banner, else "eventbanner_image".
    static std::string GetPrefabStringKey(const Models::EventBanner& banner);
    // The banner opens the membership popup.
    static bool IsMembershipBanner(const Models::EventBanner& banner);
    // Whether a carousel of that kind keeps the banner.
    static bool IsShownBy(const Models::EventBanner& banner, EventBannerViewrType viewerType);

    // The carousel on `parent` at `position`, at the small size the home shows it (`ViewerScale`), set up
    // by `SetupBanner`.
    static engine::Component& BuildViewer(engine::GameObject& parent, engine::Vector2 position);
    static constexpr float ViewerScale = 0.45f;
    // Refreshes the carousel `viewer` that `BuildViewer` made; anything else does nothing.
    static engine::Task<void> SetupBanner(engine::Component* viewer);
};

}  // namespace Tonvale::UI
