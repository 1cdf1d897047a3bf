#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/RewardItem.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class ControlIngamePanel;
class ControlLoading;

// A small living play field with chosen play-skin parts: the preview field's note demo runs on a canvas
// of its own, which the preview camera renders into a texture shown on an image of the host screen.
// It never reads the player's presets: every part is a default or one named by the caller.
class ControlPreviewPlaySkin : public engine::Component {
public:
    engine::Ref<engine::Canvas> CanvasPreview;
    engine::Ref<engine::CanvasScaler> CanvsScaler;
    engine::Ref<engine::RectTransform> RectPreviewRawImage;
    engine::Ref<ControlIngamePanel> ControlIngamePanelBase;
    engine::Ref<Tonvale::UI::ControlLoading> ControlLoading;
    // Optional: renders the canvas into its target texture.
    engine::Ref<engine::Camera> CamerePreview;
    // Size of the shown image for the default preview, in design units.
    float CustomWidth = 0.0f;
    float CustomHeight = 0.0f;

    // Default parts, replaced by the play-skin parts among the rewards (a later one of a category wins);
    // the layout of the setting PanelVertical; the image at half the converted screen size.
    engine::Task<void> SetupPreview(std::vector<Models::RewardItem> rewardList);
    // Default parts only, in the given layout; the image of CustomWidth by CustomHeight.
    engine::Task<void> SetupDefaultPreview(bool isVertical);
    // Destroys the detached canvas and releases the render texture; nothing when both are gone.
    void DestoryCanvas();

protected:
    // The note demo, which waits until the preview is ready.
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Task<void> SetupCore(engine::Ref<ControlPreviewPlaySkin> self, std::vector<Models::RewardItem> rewardList,
                                        bool isDefault, bool isVertical);
    // The texture and the scaler at the converted size, the image's size, not ready with the spinner on,
    // and the canvas detached so that it stands at the top of the scene.
    void PrepareCanvas(bool isDefault);
    void SetSpinner(bool on);
};

}  // namespace Tonvale::UI
