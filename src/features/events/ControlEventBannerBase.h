#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/notices/EventBanner.h"
#include "ui/kit/text/TextFromValue.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace Tonvale::UI {

// One banner of a carousel: a press performs the banner's action, and a banner that shows its remaining
// time counts down to its close and then asks its carousel to rebuild, once.
class ControlEventBannerBase : public engine::Component {
public:
    // Keeps the banner and the rebuild callback and starts the countdown when the banner shows one.
    virtual engine::Task<void> SetupAsync(Models::EventBanner banner, std::function<void()> refresh);
    virtual void OnClickEventBanner();

    // A countdown text that is not there is skipped.
    void SetCountDownTextEnabled(bool enabled);

    engine::Ref<engine::Button> ButtonBanner;
    engine::Ref<engine::Text> TextCountDown;
    std::optional<Models::EventBanner> EventBanner;
    double RemainTime = 0.0;
    bool RemainTimeCountDownStart = false;
    // The countdown's format of days, hours, minutes and seconds.
    std::string RemainText;
    std::function<void()> ActionRefresh;

protected:
    void Awake() override;
    void Update() override;

private:
    void CountDownTime(double elapsed);

    // The whole seconds as last shown in `RemainText`'s format.
    TextFromValue<int64_t> countDownShown;
};

// A banner that shows the picture of its file from the content host's banner folder.
class ControlEventBannerImage : public ControlEventBannerBase {
public:
    engine::Task<void> SetupAsync(Models::EventBanner banner, std::function<void()> refresh) override;

    engine::Ref<engine::RawImage> ImageSelf;
};

}  // namespace Tonvale::UI
