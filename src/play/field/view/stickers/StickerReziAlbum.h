/*
 * Holds the parts, timings and poses of an animated album character and the switch between its
 * idle and fail states. The pivots, images and particles are references set from outside, and each
 * is tested before use. A missed note reaches Fail through the listener interface, and a delayed
 * call leads back to Idle.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "play/field/actions/IngameActionListeners.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// The album character: bobs in a looping idle, takes a fail pose on each miss and returns to the idle
// one second after the last miss.
class StickerReziAlbum : public ControlSticker, public IIngameActionNoteMiss {
public:
    // Used twice: as the time the fail pose is held and as the return swing of the head and right
    // arm. Changing it also changes the idle loop's length, which is 0.5 s plus this.
    static constexpr float Duration = 1.0f;
    // Time for one way only; the beat goes out and back, so it takes 0.3 s.
    static constexpr float FirstBeatDuration = 0.15f;
    // Has to stay at or after the end of the first beat, or two tweens would move the same pivots
    // at once.
    static constexpr float SecondBeatStart = 0.4f;
    static constexpr float SecondBeatDuration = 0.2f;

    // Ignores both arguments and just restarts the idle.
    void SetSticker(std::optional<Models::StickerInfo> info, ControlGamePlayUI& ui) override;
    using ControlSticker::SetSticker;
    // Each of its part images at that opacity.
    void SetStickerAlpha(float value) override;
    void ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e) override;

    void Idle();
    void Fail();
    // True from a miss until the idle starts again.
    bool IsFailing() const { return failing; }

    engine::Ref<engine::RectTransform> PivotBackHead;
    engine::Ref<engine::RectTransform> PivotBackHeadRotation;
    engine::Ref<engine::RectTransform> PivotFrontHead;
    engine::Ref<engine::RectTransform> PivotFace;
    engine::Ref<engine::RectTransform> PivotLeftArm;
    engine::Ref<engine::RectTransform> PivotLeftHand;
    engine::Ref<engine::RectTransform> PivotRightArm;
    engine::Ref<engine::RectTransform> RectBackHeadNeckRoation;
    engine::Ref<engine::Image> ImageFace;
    std::shared_ptr<engine::Sprite> SpriteIdleFace;
    std::shared_ptr<engine::Sprite> SpriteMissFace;
    engine::Ref<engine::ParticleSystem> ParticleIdle;
    engine::Ref<engine::ParticleSystem> ParticleMiss;
    // SetStickerAlpha fades this list and not ImageMain, so an image left out of it keeps its
    // opacity.
    std::vector<engine::Ref<engine::Image>> ImageReziParts;

    // An offset in position, scaled per beat; the other vectors here are rotations.
    engine::Vector3 vectorHeadDown{0.0f, -2.0f, 0.0f};
    engine::Vector3 vectorHeadRotation{0.0f, 0.0f, 3.0f};
    engine::Vector3 vectorRightArmRotation{0.0f, 0.0f, 1.0f};
    engine::Vector3 vectorMissLeftArm{0.0f, 0.0f, -10.0f};
    engine::Vector3 vectorMissRightArm{0.0f, 0.0f, 20.0f};
    engine::Vector3 vectorMissLeftHand{0.0f, 0.0f, -20.0f};
    // Turns both the neck and the front head in the fail pose.
    engine::Vector3 vectorMissHeadRotation{0.0f, 0.0f, 7.0f};

    engine::Sequence seqRezi;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowFace(const std::shared_ptr<engine::Sprite>& face);

    // The pending return from Fail to Idle, killed before a new one is set so that only the last
    // miss counts.
    engine::Tween failDelay;
    bool failing = false;
};

}  // namespace Tonvale::UI
