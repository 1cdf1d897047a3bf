#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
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

class AnimationController;

namespace Tonvale::UI {

// A gauge that fills while it is pressed and drains twice its size a second when let go; once full it
// bursts and the prompt is finished. This class has no press handlers of its own: its show only
// prepares the gauge.
class ControlUserActionHold : public ControlStoryAsset {
public:
    static constexpr std::string_view FullSound = "sfx/sfx_prologue_energy_full";

    engine::Ref<engine::RectTransform> RectTouch;
    engine::Ref<engine::RectTransform> RectFill;
    engine::Ref<engine::Image> ImageRound;
    engine::Ref<engine::Image> ImageFill1;
    engine::Ref<engine::Image> ImageFill2;
    engine::Ref<engine::ParticleSystem> ParticleEffect;
    engine::Ref<engine::Text> TextDescription;
    engine::Ref<engine::AudioSource> AduioSource;
    std::shared_ptr<engine::AudioClip> ClipHoldEnergyGain;
    std::shared_ptr<engine::AudioClip> ClipHoldEnergyLost;
    // Seconds of pressing that fill the gauge.
    float MaxValue = 2.0f;
    float PressValue = 0.0f;
    bool IsPress = false;
    bool PressEnd = false;
    bool PressReady = false;

    engine::Task<void> Show(ControlScriptItem2 row) override;
    virtual engine::Task<void> HoldAction();
    virtual void ProgressUpdate();
    virtual void PressValueUI();
    virtual void FinishUI();

    // The ring and fills shrink a little, then swell and fade out: scale 0.8 over 0.2 s, then 6, 6 and
    // 4 over 0.7 s. Shared by the tap prompt.
    static engine::Sequence Burst(engine::Image* round, engine::Image* fill1, engine::Image* fill2);
    // Plays the full sound, stops the source and the particles' looping.
    static void FinishSound(engine::AudioSource* source, engine::ParticleSystem* particles);

protected:
    void Update() override;
    void SetFill(float amount);
};

// The hold gauge over a chain seal: the chain closes in, the gauge must be held full by the finger that
// started the press, and the chain fades out.
class ControlUserActionHoldChain : public ControlUserActionHold, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    enum class AnimationType { CTR_USERACTION_HOLD_CHAIN = 0, CTR_USERACTION_HOLD_CHAIN_FADEOUT = 1 };
    static constexpr std::string_view CTR_USERACTION_HOLD_CHAIN = "CTR_USERACTION_HOLD_CHAIN";
    static constexpr std::string_view CTR_USERACTION_HOLD_CHAIN_FADEOUT = "CTR_USERACTION_HOLD_CHAIN_FADEOUT";
    static constexpr std::string_view ChainOnSound = "sfx/sfx_prologue_seal_chain_on";
    static constexpr std::string_view ChainOffSound = "sfx/sfx_prologue_seal_chain_off";

    int32_t PointerID = 0;
    engine::Ref<AnimationController> AnimationChain;

    engine::Task<void> Show(ControlScriptItem2 row) override;
    engine::Task<void> HoldAction() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};

}  // namespace Tonvale::UI
