#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/ReactiveProperty.h"

namespace engine {
class Animation;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::UI {

// A full-screen loading panel with a spinner and a tip line, shown for its opening clip plus at least
// one second.
class ControlLoading2 : public engine::Component {
public:
    enum class loadingState : int32_t { ACTIVATING = 0, PENDING = 1, DEACTIVATABLE = 2, DEACTIVATING = 3, DEACTIVATED = 4 };

    static constexpr float ROTATION_SPEED_DEGREE = -36.0f;
    static constexpr std::string_view ClipName = "CTR_LOADING2";
    static constexpr std::string_view TipText = "팁입니다";

    engine::Ref<engine::Image> Image0;
    engine::Ref<engine::Image> Image1;
    engine::Ref<engine::Image> Image2;
    engine::Ref<engine::Animation> AnimationMain;
    engine::Ref<engine::RectTransform> RotationObject;
    engine::Ref<engine::Text> TextTip;
    loadingState state = loadingState::DEACTIVATED;
    // Nothing in the panel reads it.
    engine::ReactiveProperty<float> progress{0.0f};
    engine::EndOfFrame waitForEndOfFrame;
    engine::Delay waitForSeconds{1.0};
    // The running minimum-time wait.
    engine::TaskHandle iEnumeratorGuaranty;

    float Progress() const { return progress.Value(); }
    void Progress(float value) { progress.SetValue(value); }

    // Only from DEACTIVATED: shows the panel, plays the opening clip, then starts the minimum time.
    engine::Task<void> ActiveLoadingAsync();
    // Waits out the opening and the minimum time, plays the clip backwards and hides the panel.
    engine::Task<void> DeActiveLoadingAsync();
    void DeActiveLoadingImmediately();
    void MinimumGuarantyTime();
    void SetAnimDefault();
    engine::Task<void> ActiveAnim();
    engine::Task<void> DeActiveAnim();

protected:
    void Update() override;

private:
    static engine::Task<void> ActiveLoadingCore(engine::Ref<ControlLoading2> self);
    static engine::Task<void> DeActiveLoadingCore(engine::Ref<ControlLoading2> self);
    static engine::Task<void> Guaranty(engine::Ref<ControlLoading2> self);
    static engine::Task<void> WaitWhileClipPlays(engine::Ref<ControlLoading2> self);
};

}  // namespace Tonvale::UI
