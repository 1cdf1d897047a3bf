/*
 * Builds the paged strip: SetEventBanner clears the last build, picks and orders the banners,
 * starts one LoadBanner task for each and waits until all have reported to a shared Build. It then
 * fills the strip in banner order from what they left there. A banner whose countdown ends calls
 * RequestRefresh, which rebuilds through the viewer, and the viewer calls SetEventBanner on its
 * carousel. Update lights the page dot of the current page each frame.
 */
#include "features/events/ControlEventBanner.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/events/ControlEventBannerBase.h"
#include "features/events/ControlEventBannerViewer.h"
#include "features/events/InstantiateEventBanner.h"
#include "frame/util/Global.h"
#include "models/notices/EventBanner.h"
#include "net/User.h"
#include "ui/kit/scroll/ControlGridPointer.h"
#include "ui/kit/scroll/UIExtendScrollViewPaged.h"

namespace Tonvale::UI {

// Shared by the waiting build and its loads, so a load that ends after the carousel is gone still
// has a valid counter. `finished` counts ended loads with or without a widget; the number beside a
// widget is its banner's place.
struct ControlEventBanner::Build {
    int32_t finished = 0;
    std::vector<std::pair<engine::Ref<ControlEventBannerBase>, int32_t>> widgets;
};

engine::Task<void> ControlEventBanner::SetEventBanner() {
    engine::Ref<ControlEventBanner> self = this;
    for (const auto& pointer : ControlGridPointerList)
        if (pointer) pointer->GetGameObject().SetActive(false);
    for (const auto& widget : ControlEventBannerList)
        if (widget) engine::Destroy(&widget->GetGameObject());
    ControlEventBannerList.clear();
    bannerPlaces.clear();

    std::vector<Models::EventBanner> ordered;
    if (const auto user = Global::User(); user && user->EventBanners)
        for (const Models::EventBanner& banner : *user->EventBanners)
            if (banner.State == Models::StateType::RELEASED) ordered.push_back(banner);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Models::EventBanner& a, const Models::EventBanner& b) { return a.Order < b.Order; });
    BannerMaxItem = 0;
    PointerCount = 0;

    auto build = std::make_shared<Build>();
    for (size_t i = 0; i < ordered.size(); ++i) {
        const Models::EventBanner& banner = ordered[i];
        // The place is the index before this filter: if the second of three banners is skipped,
        // the others keep places 0 and 2 while BannerMaxItem is 2. The sort after loading needs
        // just their order.
        if (!EventBannerHelper::IsBannerReleased(banner) || !EventBannerHelper::IsShownBy(banner, EventBannerViewrType)) continue;
        ++BannerMaxItem;
        StartTask(LoadBanner(banner, static_cast<int32_t>(i), build));
        AddGridPointer();
    }
    const int32_t expected = BannerMaxItem;
    // Captures no member, so the test still works when the carousel is destroyed during the wait;
    // with no banners, 0 >= 0 holds from the start.
    engine::WaitUntil loaded([build, expected] { return build->finished >= expected; });
    co_await loaded;
    if (!self) co_return;

    // The strip follows the banners' order, whatever order their templates finished loading in.
    std::stable_sort(build->widgets.begin(), build->widgets.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    engine::GameObject* content = ScrollViewBanner && ScrollViewBanner->content ? &ScrollViewBanner->content->GetGameObject() : nullptr;
    for (const auto& [widget, place] : build->widgets) {
        if (!widget) continue;
        if (content) {
            widget->GetGameObject().SetParent(content, false);
            widget->GetGameObject().SetAsLastSibling();
        }
        ControlEventBannerList.push_back(widget);
        bannerPlaces.push_back(place);
    }
    if (ScrollViewBanner) ScrollViewBanner->index = 0;
    GetGameObject().SetActive(IsEventBannerOn());
}

engine::Task<void> ControlEventBanner::LoadBanner(Models::EventBanner banner, int32_t place, std::shared_ptr<Build> build) {
    engine::Ref<ControlEventBanner> self = this;
    VodiVoza::InstantiateEventBanner loader(EventBannerHelper::GetPrefabStringKey(banner));
    engine::Task<void> load = loader.Load();
    co_await load;
    engine::Ref<ControlEventBannerBase> widget = loader.BannerResult;
    if (self && widget) {
        engine::GameObject& object = widget->GetGameObject();
        if (ScrollViewBanner && ScrollViewBanner->content) object.SetParent(&ScrollViewBanner->content->GetGameObject(), false);
        object.GetTransform().SetLocalScale({1, 1, 1});
        object.GetTransform().SetLocalPosition({0, 0, 0});
        // The widget stays out of ControlEventBannerList until the loads have ended, so
        // IsEventBannerOn is false during a build.
        build->widgets.emplace_back(widget, place);
        engine::Task<void> setup = widget->SetupAsync(std::move(banner), [self] {
            if (self) self->RequestRefresh();
        });
        co_await setup;
        // Comes after the setup, which switches the text by the banner's own setting and would
        // undo this.
        if (widget && IsNotShowCountDown) widget->SetCountDownTextEnabled(false);
    } else if (widget) {
        engine::Destroy(&widget->GetGameObject());
    }
    // Reached with or without a widget; a path that skipped it would leave SetEventBanner waiting
    // forever.
    ++build->finished;
}

void ControlEventBanner::AddGridPointer() {
    const auto index = static_cast<size_t>(PointerCount);
    // Dots are reused by position: after a build with three dots, one with two banners shows two
    // of them again, and one with four adds a new dot.
    if (index < ControlGridPointerList.size() && ControlGridPointerList[index]) {
        ControlGridPointerList[index]->GetGameObject().SetActive(true);
    } else if (GridPointerTemplate && RectGridPointer) {
        engine::Ref<engine::GameObject> dot = engine::Instantiate(GridPointerTemplate->GetGameObject(), &RectGridPointer->GetGameObject());
        dot->GetTransform().SetLocalScale({1, 1, 1});
        dot->SetActive(true);
        ControlGridPointerList.emplace_back(dot->GetComponent<Extend::ControlGridPointer>());
    }
    ++PointerCount;
}

void ControlEventBanner::RequestRefresh() { StartTask(UpdateHomeBanner()); }

engine::Task<void> ControlEventBanner::UpdateHomeBanner() {
    // Several banners can run out while a rebuild is under way; their calls end here, so they
    // share that one rebuild.
    if (isUpdating || !CTR_HomeBanner) co_return;
    engine::Ref<ControlEventBanner> self = this;
    isUpdating = true;
    engine::Task<void> refresh = CTR_HomeBanner->RefreshBanner();
    co_await refresh;
    if (self) isUpdating = false;
}

void ControlEventBanner::Update() {
    if (!IsEventBannerOn() || !ScrollViewBanner) return;
    const int32_t current = ScrollViewBanner->index;
    for (int32_t i = 0; i < BannerMaxItem && i < static_cast<int32_t>(ControlGridPointerList.size()); ++i)
        if (const auto& dot = ControlGridPointerList[static_cast<size_t>(i)]) dot->SetImageColor(i == current);
}

}  // namespace Tonvale::UI
