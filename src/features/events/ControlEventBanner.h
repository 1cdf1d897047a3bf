#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/events/EventBannerHelper.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::Models {
class EventBanner;
}

namespace Tonvale::UI::Extend {
class ControlGridPointer;
class UIExtendScrollViewPaged;
}  // namespace Tonvale::UI::Extend

namespace Tonvale::UI {

class ControlEventBannerBase;
class ControlEventBannerViewer;

// The paged strip of a screen's event banners, one page dot a banner. The banners' templates load
// together and are put in their banners' order once all have loaded.
class ControlEventBanner : public engine::Component {
public:
    // Destroys the old banner widgets and builds the released banners this carousel keeps.
    engine::Task<void> SetEventBanner();
    int32_t BannerCount() const { return static_cast<int32_t>(ControlEventBannerList.size()); }
    bool IsEventBannerOn() const { return !ControlEventBannerList.empty(); }
    // Rebuilds the viewer; a call while one runs does nothing.
    engine::Task<void> UpdateHomeBanner();

    // Template settings.
    bool IsNotShowCountDown = false;
    Tonvale::UI::EventBannerViewrType EventBannerViewrType = Tonvale::UI::EventBannerViewrType::NONE;
    engine::Ref<ControlEventBannerViewer> CTR_HomeBanner;
    engine::Ref<Extend::UIExtendScrollViewPaged> ScrollViewBanner;
    engine::Ref<engine::RectTransform> RectGridPointer;
    engine::Ref<Extend::ControlGridPointer> GridPointerTemplate;

    // Banner widgets, in banner order once a build has ended.
    std::vector<engine::Ref<ControlEventBannerBase>> ControlEventBannerList;
    int32_t BannerMaxItem = 0;
    // Page dots, kept between builds.
    std::vector<engine::Ref<Extend::ControlGridPointer>> ControlGridPointerList;
    int32_t PointerCount = 0;
    bool isUpdating = false;

protected:
    void Update() override;

private:
    struct Build;
    engine::Task<void> LoadBanner(Models::EventBanner banner, int32_t place, std::shared_ptr<Build> build);
    void AddGridPointer();
    void RequestRefresh();

    // Where each widget's banner stood in the ordered list.
    std::vector<int32_t> bannerPlaces;
};

}  // namespace Tonvale::UI
