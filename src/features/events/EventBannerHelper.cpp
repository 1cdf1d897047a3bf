/*
 * Answers questions about a single banner record and makes the carousel for other screens. The
 * questions read the record and, where time matters, the clock afresh at the call, so an answer
 * can change between calls. BuildViewer only makes and scales the carousel; its result is then
 * passed to SetupBanner.
 */
#include "features/events/EventBannerHelper.h"

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "features/events/ControlEventBannerViewer.h"
#include "frame/popups/PopupRoot.h"
#include "models/notices/EventBanner.h"

namespace Tonvale::UI {

bool EventBannerHelper::IsBannerReleased(const Models::EventBanner& banner) {
    if (banner.State != Models::StateType::RELEASED) return false;
    // One clock reading serves both comparisons.
    const engine::DateTime now = engine::Clock::UtcNow();
    return banner.OpenDate <= now && now <= banner.CloseDate;
}

double EventBannerHelper::GetRemainTime(const Models::EventBanner& banner) {
    return (banner.CloseDate - engine::Clock::UtcNow()).TotalSeconds();
}

std::string EventBannerHelper::GetPrefabStringKey(const Models::EventBanner& banner) {
    if (banner.NoticeBannerType == Models::NoticeBannerType::CUSTOM_PREFAB) return engine::Format("eventbanner_{0}", banner.PrefabKey);
    return "eventbanner_image";
}

bool EventBannerHelper::IsMembershipBanner(const Models::EventBanner& banner) {
    // The target id is read as a popup only under OPEN_POPUP, so both must match.
    return banner.NoticeBannerActionType == Models::NoticeBannerActionType::OPEN_POPUP &&
           banner.ActionTargetID == static_cast<int64_t>(PopupRoot::POPUP_MEMBERSHIP);
}

bool EventBannerHelper::IsShownBy(const Models::EventBanner& banner, EventBannerViewrType viewerType) {
    switch (viewerType) {
        case EventBannerViewrType::NOT_SHOW_MEMBERSHIP: return !IsMembershipBanner(banner);
        case EventBannerViewrType::ONLY_MEMBERSHIP: return IsMembershipBanner(banner);
        // NONE lands here and keeps every banner.
        default: return true;
    }
}

engine::Component& EventBannerHelper::BuildViewer(engine::GameObject& parent, engine::Vector2 position) {
    ControlEventBannerViewer& viewer = ControlEventBannerViewer::Build(parent, position);
    // At 0.45 a banner built 400 by 150 shows as 180 by 67.5.
    viewer.GetTransform().SetLocalScale({ViewerScale, ViewerScale, 1.0f});
    return viewer;
}

engine::Task<void> EventBannerHelper::SetupBanner(engine::Component* viewer) {
    // The cast gives null for a null viewer as well as for another kind of component.
    auto* carousel = dynamic_cast<ControlEventBannerViewer*>(viewer);
    if (!carousel) co_return;
    engine::Task<void> setup = carousel->SetupBanner();
    co_await setup;
}

}  // namespace Tonvale::UI
