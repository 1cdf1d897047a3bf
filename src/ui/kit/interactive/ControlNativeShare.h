#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

class CButton;
class ControlPreventTouch;

// A button that captures the screen without overlays and hands the picture to the device's share sheet.
class ControlNativeShare : public engine::Component {
public:
    static constexpr float LoadingDelay = 0.6f;
    static constexpr std::string_view FileName = "shared img.png";
    static constexpr std::string_view Subject = "Oruna Result";

    engine::Ref<CButton> CButtonTakeScreenshotAndShare;
    // Optional: swallows touches while the share runs.
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;

    // Only a signed-in player outside the exhibition build shares.
    static bool CanActivateNativeShare();
    // Touches and touch effects are given back however the capture or the share ends.
    engine::Task<void> TakeScreenshotAndShare();

protected:
    // The click starts a share; the widget shows only where sharing is allowed.
    void Awake() override;

private:
    static engine::Task<void> ShareCore(engine::Ref<ControlNativeShare> self);
    static void CaptureAndShare();
};

}  // namespace Tonvale::UI
