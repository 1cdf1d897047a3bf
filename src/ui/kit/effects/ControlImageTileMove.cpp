#include "ui/kit/effects/ControlImageTileMove.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void ControlImageTileMove::Awake() {
    if (!ImageChain) return;
    // A graphic without a material of its own draws with none; give it one the blur can be set on.
    if (!ImageChain->material) ImageChain->MaterialForRendering();
    Material = ImageChain->material;
}

void ControlImageTileMove::Update() {
    if (Material) Material->SetFloat(MotionBlurProperty, MotionBlurValue);
    if (TileMove) {
        currentMoveValue += engine::Time::DeltaTime() * Speed;
        if (currentMoveValue > MaxMoveValue) {
            currentMoveValue -= MaxMoveValue;
        } else if (currentMoveValue < -MaxMoveValue) {
            currentMoveValue += MaxMoveValue;
        }
    }
    if (!RectImage) return;
    RectImage->SetLocalPosition(isHorizonMove ? engine::Vector3{currentMoveValue, 0.0f, 0.0f} : engine::Vector3{0.0f, currentMoveValue, 0.0f});
}

}  // namespace Tonvale::UI
