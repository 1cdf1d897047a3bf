#pragma once

#include <vector>

#include "engine/anim/Sequence.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace Tonvale {
class ResolutionRectScale;
}

namespace Tonvale::UI {

class ControlIdolEffectStick;
class ControlLightStickEffect;

// The idol stage: a coloured backdrop and two groups of light sticks behind the notes. Its tweens run
// through a pause.
class ControlIngameActionIdolEffect : public ControlIngameActionTriggerNoteBase {
public:
    static constexpr float BackgroundColorDuration = 0.5f;

    // The first step places and resets the stage; each step then runs to its end.
    engine::Task<void> IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) override;
    void StopAction() override {}
    void PlayAgain() override {}
    // Behind the notes, the particle effect plays.
    void StickParticleEffectPlay(engine::Ref<ControlIngameNotePanel> notePanel);
    // Behind the notes, the character's light-stick effect runs to its end.
    engine::Task<void> StickeImageEffectPlay(engine::Ref<ControlIngameNotePanel> notePanel);

    engine::Ref<engine::ParticleSystem> ParticleEffect;
    engine::Ref<ControlLightStickEffect> ControlLightStickeEffect;
    engine::Ref<engine::RectTransform> RectBg;
    engine::Ref<engine::Image> ImageBg;
    engine::Ref<engine::Image> ImageBgBlue;
    engine::Ref<Tonvale::ResolutionRectScale> ResolutionRectScale;
    engine::Sequence seqBackground;
    std::vector<engine::Ref<ControlIdolEffectStick>> LeftControlIdolEffectStickList;
    std::vector<engine::Ref<ControlIdolEffectStick>> RightControlIdolEffectStickList;
    bool isInit = false;

private:
    void InitIdolStage(ControlIngameNotePanel* notePanel);
    // Parents the action to the play screen's back layer at scale 1 and position 0.
    void PlaceBehindNotes(ControlIngameNotePanel* notePanel);
    engine::Task<void> FadeBackground(float alpha);
};

}  // namespace Tonvale::UI
