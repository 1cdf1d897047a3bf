#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

namespace Tonvale::UI {

enum class BannerCategory : int32_t { DAILY_FREE = 0, NEW_TRACK = 1 };

// A banner tile of one track: its cover, and a press that calls the owner back.
class ControlBannerTrackItem : public engine::Component {
public:
    engine::Ref<engine::RawImage> RawImageCover;
    engine::Ref<engine::Button> ButtonSelf;

    BannerCategory bannerCategory = BannerCategory::DAILY_FREE;
    int32_t index = 0;
    int64_t trackID = 0;
    std::function<void()> ActionClick;

    // Keeps the four values and shows the track's cover; the transparent picture when it does not download.
    engine::Task<void> SetupAsync(int32_t index, int64_t trackID, BannerCategory bannerCategory, std::function<void()> actionClick);
    void OnClick();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
