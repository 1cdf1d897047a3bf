/*
 * Runs a banner's press action and countdown, and loads the picture of an image banner. SetupAsync
 * stores the banner and decides whether to count; Update then subtracts the frame time until zero
 * is reached, where the carousel's callback is called. The image banner runs the base setup first
 * and then downloads its file.
 */
#include "features/events/ControlEventBannerBase.h"

#include <cmath>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/events/EventBannerHelper.h"
#include "features/lobby/notices/NoticeHelper.h"
#include "frame/localisation/L.h"
#include "frame/util/Log.h"
#include "net/downloads/ApiDownloadImages.h"
#include "platform/Files.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlEventBannerBase::Awake() {
    if (ButtonBanner) AddSubscription(ListenTo(*ButtonBanner, ButtonBanner->onClick, [this] { OnClickEventBanner(); }));
}

void ControlEventBannerBase::SetCountDownTextEnabled(bool enabled) {
    if (TextCountDown) TextCountDown->SetEnabled(enabled);
}

engine::Task<void> ControlEventBannerBase::SetupAsync(Models::EventBanner banner, std::function<void()> refresh) {
    EventBanner = std::move(banner);
    ActionRefresh = std::move(refresh);
    SetCountDownTextEnabled(EventBanner->IsShowRemainTime);
    RemainTime = EventBannerHelper::GetRemainTime(*EventBanner);
    // The placeholders are passed as their own replacements, so the localised text keeps them for
    // CountDownTime to fill with numbers.
    RemainText = L::Get("global.remaineventtime", "{0}", "{1:D2}", "{2:D2}", "{3:D2}");
    // A new format is written at the next count, whatever second it shows.
    countDownShown = {};
    // A banner already past its close does not start counting, or its first update would ask for
    // another rebuild straight away.
    RemainTimeCountDownStart = RemainTime > 0 && EventBanner->IsShowRemainTime;
    if (!RemainTimeCountDownStart && TextCountDown) TextCountDown->SetText("");
    co_return;
}

void ControlEventBannerBase::OnClickEventBanner() {
    if (EventBanner) Helper::NoticeHelper::NoticeAction(*EventBanner);
}

void ControlEventBannerBase::Update() { CountDownTime(engine::Time::DeltaTime()); }

void ControlEventBannerBase::CountDownTime(double elapsed) {
    if (!RemainTimeCountDownStart) return;
    RemainTime -= elapsed;
    if (RemainTime <= 0) {
        RemainTime = 0;
        // Cleared before the callback, so the next frames return above and the rebuild is asked
        // for once.
        RemainTimeCountDownStart = false;
        if (ActionRefresh) ActionRefresh();
    }
    if (!TextCountDown) return;
    countDownShown.Write(TextCountDown.Get(), static_cast<int64_t>(std::floor(RemainTime)), [this](int64_t seconds) {
        // Days are not wrapped, the smaller units are: 93784 seconds give 1, 2, 3 and 4, being
        // 86400 + 7200 + 180 + 4. A text that cannot be formatted is shown as it stands.
        return engine::TryFormat(RemainText, seconds / 86400, (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60)
            .value_or(RemainText);
    });
}

engine::Task<void> ControlEventBannerImage::SetupAsync(Models::EventBanner banner, std::function<void()> refresh) {
    engine::Ref<ControlEventBannerImage> self = this;
    engine::Task<void> base = ControlEventBannerBase::SetupAsync(std::move(banner), std::move(refresh));
    co_await base;
    // `banner` was moved into the base setup, so the name is read from the stored EventBanner.
    const std::string fileName = EventBanner->FileName;
    // One file of the banner folder, never a path; the content host is asked without the account's token.
    if (auto checked = platform::Files::CheckFileName(fileName); !checked) {
        Log::Warning("event banner image not loaded: " + checked.ErrorMessage());
        co_return;
    }
    Api::ApiDownloadEventBannerCacheImage request(fileName, std::nullopt);
    co_await request.Send();
    if (!self) co_return;
    if (request.IsSucceed() && ImageSelf) {
        ImageSelf->texture = request.Texture;
        ImageSelf->GetGameObject().SetActive(true);
    }
}

}  // namespace Tonvale::UI
