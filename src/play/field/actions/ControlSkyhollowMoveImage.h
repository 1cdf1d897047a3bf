#pragma once

#include <list>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "play/field/actions/ControlSkyhollowImage.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class SpriteSwapAnimationBase;

namespace Tonvale::UI {

// One drifting card: it fades in over 2 s, drifts at its velocity and fades out over 1 s.
class ControlSkyhollowMoveImage : public engine::Component {
public:
    static constexpr float duration = 2.0f;

    // Takes the record's first part, or its second.
    void Setup(const ControlSkyhollowImage::SkyhollowActionPivot& pivot, bool isSecond);
    engine::Task<void> Show();
    engine::Task<void> Hide();
    // Only while shown: freezes the drift, the fades and the sprite swap.
    void PauseAction();
    void PlayAgainAction();

    engine::Ref<engine::Image> ImageSelf;
    std::vector<engine::Ref<engine::Image>> ImageList;
    std::vector<engine::Ref<engine::Image>> AfterImageList;
    engine::Ref<engine::RectTransform> RectSelf;
    engine::Vector3 MoveVec;
    bool Pause = false;
    engine::Ref<::SpriteSwapAnimationBase> Animation;
    std::list<engine::Tween> TweenList;
    bool isShow = false;

protected:
    // Drifts unless paused.
    void Update() override;

private:
    void ShowAfterImages(bool show);
    engine::Tween FadeCard(engine::Image& image, float alpha, float seconds);
};

}  // namespace Tonvale::UI
