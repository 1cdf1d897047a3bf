#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/Ease.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"
#include "engine/ui/EventSystem.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::UI {

// A stave held for five seconds by a finger that stays on it: a marker glides along it and a mask
// reveals it; letting go or sliding off drops the hold, which the hand hint then invites again.
class ControlUserActionHoldStave : public ControlStoryAsset,
                                   public engine::IPointerEnterHandler,
                                   public engine::IPointerExitHandler,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
public:
    static constexpr float MaxMoveX = 550.0f;
    static constexpr float MaxMoveY = 230.0f;
    static constexpr float MaxDuration = 5.0f;
    static constexpr float MaskSizeWidth = 1200.0f;
    static constexpr std::string_view HoldSound = "sfx/sfx_prologue_stave_hold";

    engine::Ref<engine::RectTransform> RectMask;
    engine::Ref<engine::RectTransform> RectTouch;
    engine::Ref<engine::RectTransform> RectMoveMain;
    // Height of the marker along the stave, for progress 0 to 1.
    engine::EaseCurve PositionYCurve;
    engine::Ref<engine::ParticleSystem> ParticleSpread1;
    engine::Ref<engine::ParticleSystem> ParticleSpread2;
    engine::Ref<engine::ParticleSystem> ParticleSpread3;
    engine::Ref<engine::Image> ImageHand;
    engine::Ref<engine::Image> ImageHold;
    engine::Ref<engine::Image> ImageStave;
    engine::Ref<engine::Image> ImageStaveBlack;
    engine::Ref<engine::Image> ImageBG;
    engine::Ref<engine::Text> TextDescription;
    engine::Ref<engine::AudioSource> AudioSource;
    std::shared_ptr<engine::AudioClip> AudioClip;
    float currentPlaySeVolume = 0.0f;
    int32_t enterCount = 0;
    int32_t downCount = 0;
    float currentValue = 0.0f;
    bool EnterReady = false;
    bool HoldEnd = false;
    engine::Vector2 maskSize{0.0f, 360.0f};

    engine::Task<void> Show(ControlScriptItem2 row) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // Ends the hold as a success at once.
    void SuccessHold();

protected:
    void Update() override;

private:
    void Progress();
    void Display();
    void FailHold();
    void SetWaitingEffects(bool playing);
    void SetPromptShown(bool shown);
    engine::Task<void> ResetHold();
    engine::Task<void> Success();
};

}  // namespace Tonvale::UI
