/*
 * Shows or hides a screen's banner carousel around its asynchronous build; a guest or a missing
 * user gets no build at all.
 */
#include "features/events/ControlEventBannerViewer.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/events/ControlEventBanner.h"
#include "frame/util/Global.h"
#include "net/User.h"

namespace Tonvale::UI {

engine::Task<void> ControlEventBannerViewer::SetupBanner() {
    const auto user = Global::User();
    if (!user || user->IsGuest) {
        GetGameObject().SetActive(false);
        co_return;
    }
    engine::Task<void> refresh = RefreshBanner();
    co_await refresh;
}

engine::Task<void> ControlEventBannerViewer::RefreshBanner() {
    engine::Ref<ControlEventBannerViewer> self = this;
    if (RectMainRoot) RectMainRoot->GetGameObject().SetActive(false);
    if (CTR_EventBanner) {
        engine::Task<void> build = CTR_EventBanner->SetEventBanner();
        co_await build;
    }
    if (!self) co_return;
    if (RectMainRoot) RectMainRoot->GetGameObject().SetActive(true);
    // Read after the build has ended, when the list is filled. The root is shown again in either
    // case, and an empty or absent carousel hides the whole viewer.
    const bool shown = CTR_EventBanner && CTR_EventBanner->IsEventBannerOn();
    GetGameObject().SetActive(shown);
}

}  // namespace Tonvale::UI
